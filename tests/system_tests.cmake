# The system and long tiers (tests/CMakeLists.txt includes this file when
# TOOLBOX_SYSTEM_TESTS is on): what needs the whole build, and slower tests
# of the whole system. A test whose tools are not installed says it was
# skipped (status 77).

# Installing: staged under a prefix with a blank, every desktop entry must be
# valid and start its installed program; nothing else may be installed; the
# launcher finds the installed programs. In this build's layout (Debian's:
# libexec/), and in Arch's (lib/), in a small build of its own.
add_test(NAME install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES TIMEOUT ${TOOLBOX_TEST_TIMEOUT} LABELS system
                                        ENVIRONMENT QT_QPA_PLATFORM=offscreen)
add_test(NAME install.arch_layout
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_layout_test.sh ${CMAKE_BINARY_DIR} lib)
set_tests_properties(install.arch_layout PROPERTIES TIMEOUT ${TOOLBOX_TEST_TIMEOUT} LABELS system
                                                    ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The gallery in README.md must show the forms as they are built now; only a
# build of every tool can tell, and only with the fonts it was drawn with.
if(NOT TOOLBOX_TOOLS)
  add_test(NAME gallery COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/gallery.sh --check ${CMAKE_BINARY_DIR})
  set_tests_properties(gallery PROPERTIES TIMEOUT ${TOOLBOX_TEST_TIMEOUT} LABELS system
                                          SKIP_RETURN_CODE 77)
endif()

# The release tarball (make dist): its contents, and the papers of the
# release. The builds from it below take the tarball it leaves.
add_test(NAME dist COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/dist_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(dist PROPERTIES TIMEOUT ${TOOLBOX_TEST_TIMEOUT} LABELS system
                                     FIXTURES_SETUP release_tarball)

# The builds from the tarball, as distributions make them: by the plain
# recipe offline, the Debian packages, the RPM. Each builds the whole suite
# (the last two run its tests too), which takes minutes, hence their
# timeouts; one at a time, each with every job, and started first.
foreach(build tarball deb rpm)
  add_test(NAME ${build}_build
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${build}_build_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(${build}_build PROPERTIES TIMEOUT 1800 LABELS long SKIP_RETURN_CODE 77
                       FIXTURES_REQUIRED release_tarball RESOURCE_LOCK whole_build COST 2000)
endforeach()

# The packages as a distribution's reviewer checks them: lintian on the
# .deb, rpm's queries on the RPM. Slow (cpack twice), so in the long tier.
add_test(NAME package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package PROPERTIES TIMEOUT 120 LABELS long SKIP_RETURN_CODE 77)

# The real forms as Wayland clients under a headless compositor.
add_executable(wayland_test wayland_test.cpp)
toolbox_target(wayland_test)
target_link_libraries(wayland_test PRIVATE catalogue driver Qt6::Widgets Qt6::Test GTest::gtest)
target_compile_definitions(wayland_test PRIVATE TOOLBOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME wayland COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(wayland PROPERTIES TIMEOUT 120 LABELS long SKIP_RETURN_CODE 77)

# Every start shows its window: order, test and the launcher, 300 starts
# each under X servers with a reparenting window manager, on a loaded
# machine, some closed as their windows are framed (the probe, preloaded into
# those, never linked). 900 starts take longer than the usual limit.
add_library(close_probe MODULE close_probe.cpp)
toolbox_target(close_probe)
target_include_directories(close_probe PRIVATE ${XCB_INCLUDE_DIR})
target_link_libraries(close_probe PRIVATE ${XCB_LIBRARY} Threads::Threads ${CMAKE_DL_LIBS})
add_test(NAME starts_show COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/starts_show_test.sh
                                  ${CMAKE_BINARY_DIR} $<TARGET_FILE:close_probe>)
set_tests_properties(starts_show PROPERTIES TIMEOUT 300 LABELS long SKIP_RETURN_CODE 77)

# zeph's ten million lines and every tool that fills a list, under
# address-space limits, each in a fresh process: no crash, no abort, every
# failure said, a second one too. The tools' heaviest inputs are their bench
# rows. The sanitizers reserve more address space than any limit leaves, so
# only other builds run it.
if(NOT TOOLBOX_SANITIZE AND "zeph" IN_LIST built_tools)
  add_executable(memory_limit_test memory_limit_test.cpp)
  toolbox_target(memory_limit_test)
  target_link_libraries(memory_limit_test PRIVATE driver catalogue Qt6::Widgets GTest::gtest)
  target_compile_definitions(memory_limit_test PRIVATE
    BENCH_CASES_DIR="${PROJECT_SOURCE_DIR}/bench/cases")
  gtest_discover_tests(memory_limit_test NO_PRETTY_VALUES TEST_PREFIX memory.
                       PROPERTIES TIMEOUT ${TOOLBOX_TEST_TIMEOUT} LABELS long
                                  ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
