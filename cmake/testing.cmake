# Testing, as a distribution's build expects it: BUILD_TESTING (on by
# default, as CTest has it) builds the tests and the benchmark; off, the build
# needs neither GoogleTest nor Qt's test module. `make test`, `ninja test` and
# `ctest` in the build folder run the quick and sweep tiers;
# TOOLBOX_SYSTEM_TESTS adds the system and long tiers (installing, the
# gallery, the release tarball and the packages built from it), which
# ./run-tests and CI turn on.
# Included from the top CMakeLists.txt before the tests are added.
option(BUILD_TESTING "Build the tests and the benchmark" ON)
option(TOOLBOX_SYSTEM_TESTS "Also test the system and long tiers (./run-tests turns it on)" OFF)

# Testing is enabled in tests/, not here: enabled here, CMake would make a
# target called "test" that, in Ninja, clashes with the program called test
# (Ninja knows each program by its file name too). The target below takes
# its place and does what CMake's own does: runs ctest in the build folder,
# with make's ARGS (make test ARGS=-j4), or CTEST_PARALLEL_LEVEL and the like
# from the environment.
if(BUILD_TESTING)
  file(WRITE ${CMAKE_BINARY_DIR}/CTestTestfile.cmake "subdirs(tests)\n")
  set(ctest_arguments "")
  if(CMAKE_GENERATOR MATCHES "Make")
    set(ctest_arguments "$(ARGS)")
  endif()
  add_custom_target(test COMMAND ${CMAKE_CTEST_COMMAND} --force-new-ctest-process ${ctest_arguments}
                    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} USES_TERMINAL
                    COMMENT "Running the tests")
else()
  file(REMOVE ${CMAKE_BINARY_DIR}/CTestTestfile.cmake)
endif()
