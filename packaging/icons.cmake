# The icons of the suite and of its programs, read by the install rules, the
# launcher, the programs and the tests. Included from the top CMakeLists.txt
# after the catalogue is read and every tool is defined.
#
# Each subject has an icon, packaging/icons/number-theory-toolbox-KEY.svg,
# named so in the desktop's icon theme. A program's entry and windows carry
# its subject's icon, or the icon.svg of its own folder where it has one
# (named org.numbertheorytoolbox.NAME). TOOLBOX_SUBJECT_<key>_ICON and
# TOOLBOX_PROGRAM_<name>_ICON are the names, TOOLBOX_PROGRAM_<name>_ICON_SVG
# the drawing, and TOOLBOX_PROGRAM_<name>_OWN_ICON is true where the
# program's icon is its own.
set(TOOLBOX_ID org.numbertheorytoolbox)
set(TOOLBOX_SUITE_ID ${TOOLBOX_ID}.toolbox)
set(TOOLBOX_ICONS_DIR ${CMAKE_CURRENT_LIST_DIR}/icons)

foreach(key IN LISTS TOOLBOX_SUBJECT_KEYS)
  set(TOOLBOX_SUBJECT_${key}_ICON number-theory-toolbox-${key})
  if(NOT EXISTS ${TOOLBOX_ICONS_DIR}/${TOOLBOX_SUBJECT_${key}_ICON}.svg)
    message(FATAL_ERROR "the subject ${key} has no icon ${TOOLBOX_SUBJECT_${key}_ICON}.svg in ${TOOLBOX_ICONS_DIR}")
  endif()
endforeach()

# A tool's own icon; a new one is seen at the next build.
file(GLOB tool_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/icon.svg)
foreach(name IN LISTS TOOLBOX_PROGRAMS)
  if(${CMAKE_SOURCE_DIR}/tools/${name}/icon.svg IN_LIST tool_icons)
    set(TOOLBOX_PROGRAM_${name}_ICON ${TOOLBOX_ID}.${name})
    set(TOOLBOX_PROGRAM_${name}_ICON_SVG ${CMAKE_SOURCE_DIR}/tools/${name}/icon.svg)
    set(TOOLBOX_PROGRAM_${name}_OWN_ICON TRUE)
  else()
    set(TOOLBOX_PROGRAM_${name}_OWN_ICON FALSE)
    set(TOOLBOX_PROGRAM_${name}_ICON ${TOOLBOX_SUBJECT_${TOOLBOX_PROGRAM_${name}_SUBJECT}_ICON})
    set(TOOLBOX_PROGRAM_${name}_ICON_SVG ${TOOLBOX_ICONS_DIR}/${TOOLBOX_PROGRAM_${name}_ICON}.svg)
  endif()
endforeach()

# toolbox_window_icons(TARGET NAME...): builds into TARGET, as a Qt resource,
# the window icon of each program NAME, :/window-icons/NAME.svg, which the
# forms layer gives the windows of the program of that name. Each program
# holds its own; a test may hold several.
function(toolbox_window_icons target)
  set(files "")
  foreach(name IN LISTS ARGN)
    string(APPEND files "    <file alias=\"${name}.svg\">${TOOLBOX_PROGRAM_${name}_ICON_SVG}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/window_icons_${target}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/window-icons\">
@files@  </qresource>
</RCC>
" @ONLY)
  qt6_add_resources(sources ${qrc})
  target_sources(${target} PRIVATE ${sources})
endfunction()

foreach(name IN LISTS built_tools)
  toolbox_window_icons(program_${name} ${name})
endforeach()
