# The icons of the suite and of its programs: drawn at build time, installed
# into the hicolor theme, and built into the launcher and the programs.
# Included from the top CMakeLists.txt once the catalogue is read and every
# tool is defined, before the launcher and the tests, which hold icons too.
#
# Each subject has an icon, packaging/icons/number-theory-toolbox-KEY.svg,
# named so in the icon theme. A program's entry and windows carry its
# subject's icon, or the icon.svg of its own folder where it has one (named
# org.numbertheorytoolbox.NAME). TOOLBOX_SUBJECT_<key>_ICON and
# TOOLBOX_PROGRAM_<name>_ICON are the names, TOOLBOX_PROGRAM_<name>_ICON_SVG
# the drawing, and TOOLBOX_PROGRAM_<name>_OWN_ICON is true where the
# program's icon is its own.
include(${CMAKE_CURRENT_LIST_DIR}/install_dirs.cmake)
set(TOOLBOX_ID org.numbertheorytoolbox)
set(TOOLBOX_SUITE_ID ${TOOLBOX_ID}.toolbox)
set(TOOLBOX_ICONS_DIR ${CMAKE_CURRENT_LIST_DIR}/icons)
set(TOOLBOX_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The sizes of the hicolor theme that menus, panels and docks look up; and
# those that the launcher and the programs hold: a title bar's and a list's
# 16 px, the same on a screen twice as dense, and a window switcher's 64 px
# (a size between is drawn from the next larger).
set(TOOLBOX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(TOOLBOX_HELD_ICON_SIZES 16 32 64)
set(icon_staging ${CMAKE_BINARY_DIR}/packaging/icons)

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
    set(TOOLBOX_PROGRAM_${name}_ICON ${TOOLBOX_SUBJECT_${TOOLBOX_PROGRAM_${name}_SUBJECT}_ICON})
    set(TOOLBOX_PROGRAM_${name}_ICON_SVG ${TOOLBOX_ICONS_DIR}/${TOOLBOX_PROGRAM_${name}_ICON}.svg)
    set(TOOLBOX_PROGRAM_${name}_OWN_ICON FALSE)
  endif()
endforeach()

# The icon renderer draws the PNG sizes from the SVG at build time, so they
# are never stale. A build-time tool: not installed.
add_executable(render_icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
toolbox_target(render_icon)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)

# toolbox_icon(SVG ICON): draws SVG as the PNGs of icon ICON and as the bare
# pixels of the sizes held (target draw_ICON), and installs the PNGs and SVG,
# the scalable one, into the theme.
function(toolbox_icon svg icon)
  set(arguments "")
  set(drawn "")
  foreach(size ${TOOLBOX_ICON_SIZES})
    set(png ${icon_staging}/${size}x${size}/${icon}.png)
    list(APPEND arguments ${size} ${png})
    list(APPEND drawn ${png})
    install(FILES ${png} DESTINATION ${TOOLBOX_ICON_DIR}/${size}x${size}/apps)
  endforeach()
  foreach(size ${TOOLBOX_HELD_ICON_SIZES})
    set(pixels ${icon_staging}/held/${icon}/${size}.rgba)
    list(APPEND arguments ${size} ${pixels})
    list(APPEND drawn ${pixels})
  endforeach()
  set(folders ${drawn})
  list(TRANSFORM folders REPLACE "/[^/]*$" "")
  list(REMOVE_DUPLICATES folders)
  add_custom_command(OUTPUT ${drawn}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
                     COMMAND render_icon ${svg} ${arguments}
                     DEPENDS render_icon ${svg}
                     COMMENT "Drawing the icon ${icon}" VERBATIM)
  add_custom_target(draw_${icon} ALL DEPENDS ${drawn})
  install(FILES ${svg} DESTINATION ${TOOLBOX_ICON_DIR}/scalable/apps RENAME ${icon}.svg)
endfunction()

toolbox_icon(${CMAKE_CURRENT_LIST_DIR}/number-theory-toolbox.svg ${TOOLBOX_SUITE_ID})
# Every subject's, which the programs' entries and the launcher's headings show.
foreach(key IN LISTS TOOLBOX_SUBJECT_KEYS)
  toolbox_icon(${TOOLBOX_ICONS_DIR}/${TOOLBOX_SUBJECT_${key}_ICON}.svg ${TOOLBOX_SUBJECT_${key}_ICON})
endforeach()
foreach(name IN LISTS built_tools)
  if(TOOLBOX_PROGRAM_${name}_OWN_ICON)
    toolbox_icon(${TOOLBOX_PROGRAM_${name}_ICON_SVG} ${TOOLBOX_PROGRAM_${name}_ICON})
  endif()
endforeach()

# toolbox_held_icons(TARGET PREFIX ALIAS ICON [ALIAS ICON]...): builds into
# TARGET, as a Qt resource, each icon ICON drawn at the sizes held, as
# :/PREFIX/ALIAS/SIZE.rgba, bare pixels (render_icon.cpp). Drawn already, so
# that an icon costs a program's start no SVG parsing and no picture
# decoding, whose plugins Qt would look up first.
function(toolbox_held_icons target prefix)
  set(files "")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs alias icon)
    foreach(size ${TOOLBOX_HELD_ICON_SIZES})
      string(APPEND files
             "    <file alias=\"${alias}/${size}.rgba\">${icon_staging}/held/${icon}/${size}.rgba</file>\n")
    endforeach()
    # Drawn first, by their own target: no other target draws them again.
    add_dependencies(${target} draw_${icon})
  endwhile()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/held_icons_${target}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/${prefix}\">
@files@  </qresource>
</RCC>
" @ONLY)
  qt6_add_resources(sources ${qrc})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# toolbox_window_icons(TARGET NAME...): the window icon of each program NAME,
# :/window-icons/NAME/SIZE.rgba, which the forms layer gives the windows of
# the program of that name. Each program holds its own; a test may hold
# several.
function(toolbox_window_icons target)
  set(pairs "")
  foreach(name IN LISTS ARGN)
    list(APPEND pairs ${name} ${TOOLBOX_PROGRAM_${name}_ICON})
  endforeach()
  toolbox_held_icons(${target} window-icons ${pairs})
endfunction()

foreach(name IN LISTS built_tools)
  toolbox_window_icons(program_${name} ${name})
endforeach()
