# Runs at install time (cmake --install, cpack): writes the suite's documents
# as a distribution ships them, compressed with gzip -9n (no name, no time
# stamp, so that two builds give the same bytes). The manual page names the
# folders of this install's prefix.

# toolbox_install_gzipped(SOURCE NAME DESTINATION): SOURCE with the prefix's
# folders filled in, gzipped as NAME.gz into DESTINATION (relative to the
# prefix). Needs desktop_entry.cmake's toolbox_installed_path.
function(toolbox_install_gzipped source name destination)
  toolbox_installed_path(man_program_dir "${TOOLBOX_PROGRAM_DIR}")
  toolbox_installed_path(man_applications_dir "${TOOLBOX_APPLICATIONS_DIR}")
  file(READ "${source}" text)
  string(CONFIGURE "${text}" text @ONLY)
  set(staged "${TOOLBOX_DOCUMENT_STAGING}/${name}")
  file(WRITE "${staged}" "${text}")
  execute_process(COMMAND "${TOOLBOX_GZIP}" -9nf "${staged}" COMMAND_ERROR_IS_FATAL ANY)
  toolbox_installed_path(folder "${destination}")
  file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${staged}.gz")
endfunction()
