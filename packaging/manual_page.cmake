# Writes the launcher's manual page from its template and the catalogue:
# one entry per program, grouped by subject, with its menu entry and what it
# answers. The paths of the install stay as @...@ for documents.cmake, which
# fills them in at install time, when the prefix is known.
# Included from install.cmake; writes ${staging_dir}/number-theory-toolbox.1.in.

set(TOOLBOX_MAN_PROGRAMS "")
foreach(key ${TOOLBOX_SUBJECT_KEYS})
  toolbox_capitalised(subject "${TOOLBOX_SUBJECT_${key}}")
  toolbox_roff_escape(subject "${subject}")
  string(APPEND TOOLBOX_MAN_PROGRAMS ".SS ${subject}\n")
  foreach(name ${TOOLBOX_PROGRAMS})
    if(NOT TOOLBOX_PROGRAM_${name}_SUBJECT STREQUAL key)
      continue()
    endif()
    toolbox_capitalised(summary "${TOOLBOX_PROGRAM_${name}_SUMMARY}")
    toolbox_roff_escape(summary "${summary}.")
    toolbox_roff_escape(entry "${TOOLBOX_PROGRAM_${name}_MENU_NAME}")
    string(APPEND TOOLBOX_MAN_PROGRAMS ".TP\n.B ${name}\n${summary}\n.br\nMenu entry: \\(lq${entry}\\(rq.\n")
  endforeach()
endforeach()
string(STRIP "${TOOLBOX_MAN_PROGRAMS}" TOOLBOX_MAN_PROGRAMS)
# Each program in detail, from its help file: the same text as its F1 window
# (cmake/help_sections.cmake, which the top CMakeLists.txt includes).
toolbox_help_sections(TOOLBOX_MAN_HELP)
list(LENGTH TOOLBOX_PROGRAMS TOOLBOX_PROGRAM_COUNT)
# Filled in at install time.
set(TOOLBOX_MAN_PROGRAM_DIR "@man_program_dir@")
set(TOOLBOX_MAN_APPLICATIONS_DIR "@man_applications_dir@")
configure_file(${packaging_dir}/number-theory-toolbox.1.in ${staging_dir}/number-theory-toolbox.1.in
               @ONLY)
