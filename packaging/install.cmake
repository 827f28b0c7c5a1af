# Installing: the programs, a desktop entry for each, their icons, the
# suite's AppStream metainfo, the launcher's manual page and the licence and
# changelog, and nothing else; and a Debian package and an RPM of the same
# (cpack). The programs go to a directory of their own, off the
# PATH: a program called "test" must not stand in for the system's test.
# Included from the top CMakeLists.txt once every tool is defined.
# The desktop ids, the icons' names and their sizes come from icons.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/install_dirs.cmake)
set(TOOLBOX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/number-theory-toolbox)
set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(staging_dir ${CMAKE_BINARY_DIR}/packaging)
# This version's release: the metainfo, the changelog and the manual page
# carry its date. The packages name the project's team as maintainer; it
# keeps no mailbox, and the .invalid domain (RFC 2606) says so.
set(TOOLBOX_RELEASE_DATE 2026-12-22)
set(TOOLBOX_RELEASE_STAMP "Tue, 22 Dec 2026 12:00:00 +0000")
set(TOOLBOX_MAINTAINER "${TOOLBOX_NAME} developers <developers@number-theory-toolbox.invalid>")
# The documents are installed gzipped, as distributions ship them.
find_program(TOOLBOX_GZIP gzip REQUIRED)

# The icons are drawn and installed by icons.cmake.

# The entries are written at install time, when the prefix is known: the
# generated script below holds one call per program, with its menu name,
# what the catalogue (catalogue/programs.txt) says it answers, its icon
# (icons.cmake) and the words a desktop search finds it by.
function(toolbox_quoted out text)
  foreach(char "\\" "\"" "$")
    string(REPLACE "${char}" "\\${char}" text "${text}")
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/entry_translations.cmake)
set(entry_calls "")
foreach(name ${built_tools})
  set(summary "${TOOLBOX_PROGRAM_${name}_SUMMARY}")
  # The comment is the summary as a sentence: "Whether N is prime, ...".
  toolbox_capitalised(comment "${summary}")
  set(icon ${TOOLBOX_PROGRAM_${name}_ICON})
  install(TARGETS program_${name} RUNTIME DESTINATION ${TOOLBOX_PROGRAM_DIR})
  set(keywords ${name} ${TOOLBOX_PROGRAM_${name}_KEYWORDS} "number theory")
  list(REMOVE_DUPLICATES keywords)
  string(JOIN ";" keywords ${keywords} "")
  string(JOIN "," words ${TOOLBOX_PROGRAM_${name}_KEYWORDS})
  toolbox_entry_translations(translated "${TOOLBOX_PROGRAM_${name}_MENU_NAME}" "${summary}"
                             "${words}" "${keywords}")
  set(arguments "")
  foreach(value "${packaging_dir}/tool.desktop.in" "${TOOLBOX_ID}.${name}"
                "${TOOLBOX_PROGRAM_${name}_MENU_NAME}" "${comment}" "${icon}"
                "${keywords}" "${TOOLBOX_PROGRAM_DIR}/${name}" "${translated}")
    toolbox_quoted(quoted "${value}")
    string(APPEND arguments " ${quoted}")
  endforeach()
  string(APPEND entry_calls "toolbox_install_entry(${arguments})\n")
endforeach()

# The suite's launcher, once it is built: on the PATH under its own name,
# once; it finds the programs from there (install_dirs.cmake).
if(TARGET launcher)
  install(TARGETS launcher RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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

# The launcher's manual page lists the catalogue's programs; the changelog
# is that of a Debian package's own.
include(${packaging_dir}/manual_page.cmake)
configure_file(${packaging_dir}/changelog.in ${staging_dir}/changelog @ONLY)

file(CONFIGURE OUTPUT ${staging_dir}/install_entries.cmake CONTENT
"# Generated: the desktop entries and documents of this build, written at
# install time.
include(\"${packaging_dir}/desktop_entry.cmake\")
include(\"${packaging_dir}/documents.cmake\")
# One staging folder per destination, so that two installs at once (the
# tests, cpack) never write each other's files.
string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
set(TOOLBOX_ENTRY_STAGING \"${staging_dir}/entries/\${destination}\")
set(TOOLBOX_DOCUMENT_STAGING \"${staging_dir}/documents/\${destination}\")
set(TOOLBOX_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
set(TOOLBOX_PROGRAM_DIR \"${TOOLBOX_PROGRAM_DIR}\")
set(TOOLBOX_GZIP \"${TOOLBOX_GZIP}\")
@entry_calls@
toolbox_install_gzipped(\"${staging_dir}/number-theory-toolbox.1.in\" number-theory-toolbox.1
                        \"${CMAKE_INSTALL_MANDIR}/man1\")
toolbox_install_gzipped(\"${staging_dir}/changelog\" changelog \"${TOOLBOX_DOC_DIR}\")
" @ONLY)
install(SCRIPT ${staging_dir}/install_entries.cmake)
install(FILES ${packaging_dir}/copyright DESTINATION ${TOOLBOX_DOC_DIR})

# A stripped install (cmake --install --strip, and the packages) drops the
# compiler's notes (.comment, .note) with the symbols, as distributions do.
set(stripped "")
foreach(name ${built_tools})
  list(APPEND stripped "${TOOLBOX_PROGRAM_DIR}/${name}")
endforeach()
if(TARGET launcher)
  list(APPEND stripped "${CMAKE_INSTALL_BINDIR}/number-theory-toolbox")
endif()
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
  foreach(program ${stripped})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()")

# The metainfo provides the desktop ids of the programs and the launcher.
set(TOOLBOX_PROVIDED_IDS "")
foreach(name ${built_tools})
  string(APPEND TOOLBOX_PROVIDED_IDS "    <id>${TOOLBOX_ID}.${name}.desktop</id>\n")
endforeach()
if(TARGET launcher)
  string(APPEND TOOLBOX_PROVIDED_IDS "    <id>${TOOLBOX_SUITE_ID}.desktop</id>\n")
endif()
# Its summary in each language of the launcher's translations.
file(READ ${packaging_dir}/${TOOLBOX_SUITE_ID}.metainfo.xml.in metainfo)
string(REGEX MATCH "<summary>([^<]*)</summary>" summary "${metainfo}")
toolbox_metainfo_summaries(TOOLBOX_TRANSLATED_SUMMARIES "${CMAKE_MATCH_1}")
configure_file(${packaging_dir}/${TOOLBOX_SUITE_ID}.metainfo.xml.in
               ${staging_dir}/${TOOLBOX_SUITE_ID}.metainfo.xml @ONLY)
install(FILES ${staging_dir}/${TOOLBOX_SUITE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack in the build folder: a Debian package and an RPM of the above (cpack
# -G DEB or -G RPM for one), their dependencies computed from the programs'
# libraries.
set(CPACK_GENERATOR DEB RPM)
set(CPACK_PACKAGE_NAME number-theory-toolbox)
set(CPACK_PACKAGE_VENDOR "${TOOLBOX_NAME}")
set(CPACK_PACKAGE_CONTACT "${TOOLBOX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small desktop programs of elementary number theory")
set(CPACK_PACKAGE_DESCRIPTION
    "Small programs, one window each, that answer questions of elementary\n"
    "number theory: whether N is prime, the next prime, prime factors, twin\n"
    "primes, A^B mod C, quadratic residues, divisors and amicable numbers,\n"
    "sums of two squares, continued fractions of square roots, the digits of\n"
    "pi and more. Each has a desktop menu entry, and the launcher\n"
    "number-theory-toolbox lists them all.")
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
# On a Wayland desktop Qt's Wayland plugin makes the windows native clients;
# without it they run through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The RPM: the libraries' dependencies come from rpmbuild; the font by the
# name that Fedora's and openSUSE's font packages provide; and the folders
# that the system's own packages own are left to them.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# RPM summaries begin with a capital, as Debian's synopses do not.
set(CPACK_RPM_PACKAGE_SUMMARY "Small desktop programs of elementary number theory")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# Its entries and manual page name the programs under /usr: not relocatable.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_LICENSE "${TOOLBOX_LICENCE}")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
set(CPACK_RPM_PACKAGE_REQUIRES "font(liberationsans)")
# CPack has no variable for a weak dependency stronger than Suggests, nor for
# the packager; the RPM's header takes the tag as it is, and rpmbuild the
# packager from its macro. Fedora and openSUSE name Qt's Wayland plugin
# differently. No build-id links: the package ships no debugging symbols to
# find by them.
set(CPACK_RPM_SPEC_MORE_DEFINE "Recommends: (qt6-qtwayland or qt6-wayland)
%define packager ${TOOLBOX_MAINTAINER}
%define _build_id_links none")
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/libexec /usr/share/applications /usr/share/man /usr/share/man/man1 /usr/share/metainfo
    /usr/share/icons /usr/share/icons/hicolor /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps)
foreach(size ${TOOLBOX_ICON_SIZES})
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${size}x${size}
       /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
include(CPack)

# make dist: the release tarball.
include(${packaging_dir}/dist.cmake)
