# Runs at install time (cmake --install, cpack): writes a desktop entry whose
# Exec= names the program under the prefix of this install, so that an entry
# installed with --prefix ~/.local, or by a package into /usr, starts the
# program that was installed beside it. DESTDIR is honoured by file(INSTALL).

# A path as an Exec= value: quoted when it holds a character the desktop
# entry format reserves, then escaped once more as a string value.
function(toolbox_exec_value out path)
  set(value "${path}")
  string(REGEX MATCH "[^A-Za-z0-9_./+,:@=-]" special "${value}")
  if(NOT special STREQUAL "")
    foreach(char "\\" "\"" "`" "$")
      string(REPLACE "${char}" "\\${char}" value "${value}")
    endforeach()
    set(value "\"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Under the install prefix unless already absolute.
function(toolbox_installed_path out path)
  if(IS_ABSOLUTE "${path}")
    set(${out} "${path}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${path}" PARENT_SCOPE)
  endif()
endfunction()

# toolbox_install_entry(TEMPLATE FILE_ID NAME COMMENT ICON KEYWORDS PROGRAM):
# PROGRAM is the program's path, relative to the install prefix. A further
# argument holds lines added at the end (the translated names and comments).
function(toolbox_install_entry template file_id entry_name entry_comment entry_icon entry_keywords
         program)
  toolbox_installed_path(program_path "${program}")
  toolbox_exec_value(entry_exec "${program_path}")
  # A program's windows carry its file name as their class (the launcher's,
  # number-theory-toolbox, too): the application name each one sets.
  get_filename_component(entry_wmclass "${program}" NAME)
  file(READ "${template}" text)
  string(CONFIGURE "${text}" text @ONLY)
  if(ARGC GREATER 7)
    string(APPEND text "${ARGV7}")
  endif()
  set(staged "${TOOLBOX_ENTRY_STAGING}/${file_id}.desktop")
  file(WRITE "${staged}" "${text}")
  toolbox_installed_path(applications "${TOOLBOX_APPLICATIONS_DIR}")
  file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${staged}")
endfunction()
