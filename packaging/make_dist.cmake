# Writes the release tarball: the tracked sources alone, under one folder
# number-theory-toolbox-<version>/, with a MANIFEST that lists them, so that
# the tarball unpacked makes the same tarball again without git. Run by the
# dist target (dist.cmake) as
#   cmake -DSOURCE_DIR=... -DOUTPUT=<file.tar.gz> -DNAME=<top folder> -DVERSION=...
#         -DRELEASE_DATE=<YYYY-MM-DD> -DTAR=... -DGZIP=... [-DGIT=...] -P make_dist.cmake
# The archive is the same byte for byte from the same sources: sorted, owned
# by root, every file dated at the release (or at SOURCE_DATE_EPOCH), and
# gzipped without a name or time.
include(${CMAKE_CURRENT_LIST_DIR}/release_check.cmake)

# The files: git's tracked files when the source folder is the top of a git
# work tree, else those of the MANIFEST of the tarball it was unpacked from.
set(from_git FALSE)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status
                  ERROR_QUIET)
  file(REAL_PATH "${SOURCE_DIR}" source_real)
  if(status EQUAL 0 AND top STREQUAL source_real)
    set(from_git TRUE)
  endif()
endif()
if(from_git)
  execute_process(COMMAND "${GIT}" -c core.quotepath=off ls-files
                  WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE listed
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" listed "${listed}")
  string(REPLACE "\n" ";" files "${listed}")
elseif(EXISTS "${SOURCE_DIR}/MANIFEST")
  file(STRINGS "${SOURCE_DIR}/MANIFEST" files)
else()
  message(FATAL_ERROR "${SOURCE_DIR} is neither a git work tree nor an unpacked release "
                      "(it has no MANIFEST): there is no list of its files")
endif()
list(REMOVE_ITEM files MANIFEST)
foreach(file IN LISTS files)
  # git quotes a name it cannot print as it is; CMake lists cannot hold one
  # with a semicolon.
  if(file MATCHES "^\"|\\\\")
    message(FATAL_ERROR "a file name the tarball cannot list: ${file}")
  endif()
  if(NOT EXISTS "${SOURCE_DIR}/${file}" AND NOT IS_SYMLINK "${SOURCE_DIR}/${file}")
    message(FATAL_ERROR "${file} is listed (git ls-files or MANIFEST) but missing")
  endif()
endforeach()
list(APPEND files MANIFEST)
list(SORT files)
list(LENGTH files count)

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
set(work "${output_dir}/dist-work")
file(REMOVE_RECURSE "${work}")
string(JOIN "\n" manifest ${files})
file(WRITE "${work}/MANIFEST" "${manifest}\n")
list(REMOVE_ITEM files MANIFEST)
string(JOIN "\n" sources ${files})
file(WRITE "${work}/sources" "${sources}\n")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC)
else()
  set(date "${RELEASE_DATE} 12:00:00")
endif()
execute_process(
  COMMAND "${TAR}" --create --file "${work}/archive.tar" --format=gnu --sort=name
          "--mtime=${date} UTC" --owner=0 --group=0 --numeric-owner "--mode=u+rw,go+r,go-w"
          "--transform=s,^,${NAME}/,S" --directory "${SOURCE_DIR}" --verbatim-files-from
          --files-from "${work}/sources" --directory "${work}" MANIFEST
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${GZIP}" -9n "${work}/archive.tar" COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${work}/archive.tar.gz" "${OUTPUT}")
file(REMOVE_RECURSE "${work}")
file(SIZE "${OUTPUT}" size)
math(EXPR kilobytes "${size} / 1024")
get_filename_component(output_name "${OUTPUT}" NAME)
message(STATUS "Wrote ${output_name}: ${count} files, ${kilobytes} KiB")
