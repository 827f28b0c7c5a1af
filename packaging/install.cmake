# Installing: the programs, a desktop entry for each, their icons and the
# suite's AppStream metainfo, and nothing else; and a Debian package of the
# same (cpack -G DEB). The programs go to a directory of their own, off the
# PATH: a program called "test" must not stand in for the system's test.
# Included from the top CMakeLists.txt once every tool is defined.
include(GNUInstallDirs)
set(TOOLBOX_ID org.numbertheorytoolbox)
set(TOOLBOX_SUITE_ID ${TOOLBOX_ID}.toolbox)
set(TOOLBOX_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/number-theory-toolbox)
set(TOOLBOX_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(TOOLBOX_ICON_SIZES 16 24 32 48 64 128 256)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(staging_dir ${CMAKE_BINARY_DIR}/packaging)

# The icon renderer draws the PNG sizes from the SVG at build time, so they
# are never stale. A build-time tool: not installed.
add_executable(render_icon ${packaging_dir}/render_icon.cpp)
toolbox_target(render_icon)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(render_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${staging_dir})

# toolbox_icon(TARGET SVG ICON): installs SVG as the scalable icon ICON and
# the PNG sizes drawn from it.
function(toolbox_icon target svg icon)
  set(arguments "")
  set(pngs "")
  foreach(size ${TOOLBOX_ICON_SIZES})
    set(png ${staging_dir}/icons/${size}x${size}/${icon}.png)
    list(APPEND arguments ${size} ${png})
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${TOOLBOX_ICON_DIR}/${size}x${size}/apps)
  endforeach()
  set(folders ${pngs})
  list(TRANSFORM folders REPLACE "/[^/]*$" "")
  add_custom_command(OUTPUT ${pngs}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
                     COMMAND render_icon ${svg} ${arguments}
                     DEPENDS render_icon ${svg}
                     COMMENT "Drawing the icon ${icon}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION ${TOOLBOX_ICON_DIR}/scalable/apps RENAME ${icon}.svg)
endfunction()

toolbox_icon(icon_toolbox ${packaging_dir}/number-theory-toolbox.svg ${TOOLBOX_SUITE_ID})

# The entries are written at install time, when the prefix is known: the
# generated script below holds one call per program, with what the
# catalogue (catalogue/programs.txt) says the program answers and the words
# a desktop search finds it by.
function(toolbox_quoted out text)
  foreach(char "\\" "\"" "$")
    string(REPLACE "${char}" "\\${char}" text "${text}")
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A tool's own icon, when its folder holds one; a new one is seen at the
# next build.
file(GLOB tool_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*/icon.svg)

set(entry_calls "")
foreach(name ${built_tools})
  set(summary "${TOOLBOX_PROGRAM_${name}_SUMMARY}")
  # The comment is the summary as a sentence: "Whether N is prime, ...".
  string(SUBSTRING "${summary}" 0 1 first)
  string(SUBSTRING "${summary}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(icon ${TOOLBOX_SUITE_ID})
  if(${CMAKE_SOURCE_DIR}/tools/${name}/icon.svg IN_LIST tool_icons)
    set(icon ${TOOLBOX_ID}.${name})
    toolbox_icon(icon_${name} ${CMAKE_SOURCE_DIR}/tools/${name}/icon.svg ${icon})
  endif()
  install(TARGETS program_${name} RUNTIME DESTINATION ${TOOLBOX_PROGRAM_DIR})
  string(JOIN ";" keywords ${name} ${TOOLBOX_PROGRAM_${name}_KEYWORDS} "number theory" "")
  set(arguments "")
  foreach(value "${packaging_dir}/tool.desktop.in" "${TOOLBOX_ID}.${name}"
                "${name} (${TOOLBOX_NAME})" "${first}${rest}" "${icon}"
                "${keywords}" "${TOOLBOX_PROGRAM_DIR}/${name}")
    toolbox_quoted(quoted "${value}")
    string(APPEND arguments " ${quoted}")
  endforeach()
  string(APPEND entry_calls "toolbox_install_entry(${arguments})\n")
endforeach()

# The suite's launcher, once it is built: on the PATH under its own name, and
# beside the programs.
if(TARGET launcher)
  install(TARGETS launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS launcher RUNTIME DESTINATION ${TOOLBOX_PROGRAM_DIR})
  set(arguments "")
  foreach(value "${packaging_dir}/${TOOLBOX_SUITE_ID}.desktop.in" "${TOOLBOX_SUITE_ID}"
                "${TOOLBOX_NAME}" "" "${TOOLBOX_SUITE_ID}"
                "number theory;prime;divisor;modular;mathematics;"
                "${CMAKE_INSTALL_BINDIR}/number-theory-toolbox")
    toolbox_quoted(quoted "${value}")
    string(APPEND arguments " ${quoted}")
  endforeach()
  string(APPEND entry_calls "toolbox_install_entry(${arguments})\n")
endif()

file(CONFIGURE OUTPUT ${staging_dir}/install_entries.cmake CONTENT
"# Generated: the desktop entries of this build, written at install time.
include(\"${packaging_dir}/desktop_entry.cmake\")
set(TOOLBOX_ENTRY_STAGING \"${staging_dir}/entries\")
set(TOOLBOX_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
@entry_calls@" @ONLY)
install(SCRIPT ${staging_dir}/install_entries.cmake)

install(FILES ${packaging_dir}/${TOOLBOX_SUITE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB in the build folder: a Debian package of the above, its
# dependencies computed from the programs' libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME number-theory-toolbox)
set(CPACK_PACKAGE_VENDOR "Number Theory Toolbox")
set(CPACK_PACKAGE_CONTACT "Number Theory Toolbox developers <developers@numbertheorytoolbox.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop programs of elementary number theory")
set(CPACK_PACKAGE_DESCRIPTION
    "Twenty-seven small programs, one window each, that answer questions of elementary number\n"
    "theory: whether N is prime, the next prime, prime factors, twin primes, A^B mod C,\n"
    "quadratic residues, divisors and amicable numbers, sums of two squares, continued\n"
    "fractions of square roots, the digits of pi and more. Each has a desktop menu entry.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# CPack stages the package with DESTDIR, so the entries' Exec= paths are
# those of the installed package (/usr/libexec/...).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The forms ask for Liberation Sans, whose metrics match the forms' fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
