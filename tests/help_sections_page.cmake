# Writes what the manual page would hold of the programs' help: a page of
# every program's section (OUT/page.1), and every name and text the sections
# quote, one to a line (OUT/quoted.txt), for help_sections_test.sh.
# cmake -DSOURCE=<tree> -DOUT=<folder> -P help_sections_page.cmake
cmake_minimum_required(VERSION 3.20)
set(CMAKE_SOURCE_DIR ${SOURCE})
set(TOOLBOX_NAME "Number Theory Toolbox")
set(PROJECT_VERSION 1.0)
set(TOOLBOX_LICENCE MIT)
include(${SOURCE}/catalogue/catalogue.cmake)
include(${SOURCE}/cmake/help_sections.cmake)

set(quoted "")
set(checks "")
foreach(name ${TOOLBOX_PROGRAMS})
  toolbox_read_help(${name} ${SOURCE}/tools/${name}/help.txt)
  foreach(i RANGE 1 ${TOOLBOX_HELP_${name}_COUNT})
    if(TOOLBOX_HELP_${name}_${i}_KIND STREQUAL "check")
      string(APPEND checks "${TOOLBOX_HELP_${name}_${i}_TEXT}\n")
    elseif(NOT TOOLBOX_HELP_${name}_${i}_LABEL STREQUAL "")
      string(APPEND quoted "${TOOLBOX_HELP_${name}_${i}_LABEL}\n")
    endif()
  endforeach()
endforeach()
toolbox_help_sections(sections)
file(WRITE ${OUT}/page.1 ".TH NUMBER-THEORY-TOOLBOX 1\n.nh\n.SH PROGRAMS\n${sections}\n")
file(WRITE ${OUT}/quoted.txt "${quoted}")
file(WRITE ${OUT}/checks.txt "${checks}")
