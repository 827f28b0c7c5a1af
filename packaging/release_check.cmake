# Whether the release's papers agree with the project's version, which the
# top CMakeLists.txt sets (project(... VERSION ...)) and everything else
# follows: the changelog's newest entry is this version's, and so are the
# Debian packaging's and the RPM recipe's, which distributions read as they
# stand. Fails with what to fix. Included by make_dist.cmake; run on its own
# by a test:
#   cmake -DSOURCE_DIR=<source> -DVERSION=<version> -P packaging/release_check.cmake

cmake_minimum_required(VERSION 3.20)

# The first line of FILE that matches REGEX, or "(none)".
function(toolbox_first_match out file regex)
  file(STRINGS "${file}" lines REGEX "${regex}" LIMIT_COUNT 1)
  if(lines)
    list(GET lines 0 line)
  else()
    set(line "(none)")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
set(release_faults "")
toolbox_first_match(entry "${SOURCE_DIR}/packaging/changelog.in" "^[a-z]")
if(NOT entry MATCHES "^number-theory-toolbox \\(${version_pattern}\\) ")
  string(APPEND release_faults
         "\n  packaging/changelog.in: the newest entry is not ${VERSION}'s: ${entry}")
endif()
toolbox_first_match(entry "${SOURCE_DIR}/packaging/debian/changelog" "^[a-z]")
if(NOT entry MATCHES "^number-theory-toolbox \\(${version_pattern}-[0-9]+\\) ")
  string(APPEND release_faults
         "\n  packaging/debian/changelog: the newest entry is not ${VERSION}'s: ${entry}")
endif()
set(recipe "${SOURCE_DIR}/packaging/rpm/number-theory-toolbox.recipe")
toolbox_first_match(tag "${recipe}" "^Version:")
if(NOT tag MATCHES "^Version:[ \t]+${version_pattern}$")
  string(APPEND release_faults "\n  packaging/rpm/number-theory-toolbox.recipe: ${tag}")
endif()
# The recipe's changelog: its first line names the newest version.
file(READ "${recipe}" recipe_text)
string(FIND "${recipe_text}" "\n%changelog\n" at)
set(entry "(none)")
if(at GREATER -1)
  math(EXPR at "${at} + 12")
  string(SUBSTRING "${recipe_text}" ${at} -1 entry)
  string(REGEX REPLACE "\n.*" "" entry "${entry}")
endif()
if(NOT entry MATCHES " - ${version_pattern}-[0-9]+$")
  string(APPEND release_faults
         "\n  packaging/rpm/number-theory-toolbox.recipe: the newest %changelog entry is not ${VERSION}'s: ${entry}")
endif()
if(release_faults)
  message(FATAL_ERROR "The release's papers do not match the version ${VERSION}:${release_faults}")
endif()
