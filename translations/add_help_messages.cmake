# Adds to each language's help translation (number-theory-toolbox-help_LANG.ts)
# every text of the programs' help files (tools/NAME/help.txt) that it has no
# message for, as an unfinished message in the program's context, and names
# each message whose text no help file holds any more, for its translator to
# move to the new text and remove. From the top of the tree:
#
#   cmake -P translations/add_help_messages.cmake
#
# The help window's own texts (context HelpWindow) are added by hand.
cmake_minimum_required(VERSION 3.20)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(CMAKE_SOURCE_DIR ${root})

# The names that help files may stand for, as the top CMakeLists.txt sets them.
file(READ ${root}/CMakeLists.txt top)
string(REGEX MATCH "project\\([A-Za-z]+ VERSION ([0-9.]+)" found "${top}")
set(PROJECT_VERSION ${CMAKE_MATCH_1})
string(REGEX MATCH "set\\(TOOLBOX_NAME \"([^\"]*)\"\\)" found "${top}")
set(TOOLBOX_NAME "${CMAKE_MATCH_1}")
string(REGEX MATCH "set\\(TOOLBOX_LICENCE \"([^\"]*)\"\\)" found "${top}")
set(TOOLBOX_LICENCE "${CMAKE_MATCH_1}")
string(REGEX MATCH "set\\(TOOLBOX_LANGUAGES ([a-z ]+)\\)" found "${top}")
string(REPLACE " " ";" languages "${CMAKE_MATCH_1}")

include(${root}/catalogue/catalogue.cmake)
include(${root}/cmake/help_sections.cmake)

# A text as a .ts file holds it: with the markup characters escaped, and a
# semicolon, which CMake reads as a list's separator, in a stand-in.
string(ASCII 1 semicolon)
function(escaped out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE ";" "${semicolon}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

foreach(language IN LISTS languages)
  set(path ${root}/translations/number-theory-toolbox-help_${language}.ts)
  file(READ ${path} ts)
  string(REPLACE ";" "${semicolon}" ts "${ts}")
  set(added 0)
  foreach(name IN LISTS TOOLBOX_PROGRAMS)
    if(NOT EXISTS ${root}/tools/${name}/help.txt)
      continue()
    endif()
    toolbox_read_help(${name} ${root}/tools/${name}/help.txt)
    # The context's messages, as the file has them ("" where it has none).
    string(FIND "${ts}" "<name>${name}</name>" start)
    set(body "")
    if(start GREATER -1)
      string(SUBSTRING "${ts}" ${start} -1 rest)
      string(FIND "${rest}" "</context>" length)
      string(SUBSTRING "${rest}" 0 ${length} body)
    endif()
    # Linguist writes quotes as &quot;: the file's sources are read as both.
    string(REPLACE "&quot;" "\"" plain_body "${body}")
    string(REPLACE "&apos;" "'" plain_body "${plain_body}")
    set(sources "")
    set(messages "")
    foreach(i RANGE 1 ${TOOLBOX_HELP_${name}_COUNT})
      set(kind ${TOOLBOX_HELP_${name}_${i}_KIND})
      if(kind STREQUAL "check")
        continue()
      endif()
      escaped(source "${TOOLBOX_HELP_${name}_${i}_TEXT}")
      list(APPEND sources "<source>${source}</source>")
      string(FIND "${plain_body}" "<source>${source}</source>" at)
      string(FIND "${messages}" "<source>${source}</source>" again)
      if(at GREATER -1 OR again GREATER -1)
        continue()
      endif()
      set(comment ${kind})
      if(NOT TOOLBOX_HELP_${name}_${i}_LABEL STREQUAL "")
        escaped(label "${TOOLBOX_HELP_${name}_${i}_LABEL}")
        set(comment "${kind} \"${label}\"")
      endif()
      string(APPEND messages "    <message>\n        <source>${source}</source>\n"
                             "        <extracomment>${comment}</extracomment>\n"
                             "        <translation type=\"unfinished\"></translation>\n"
                             "    </message>\n")
      math(EXPR added "${added} + 1")
    endforeach()
    # The messages of texts that no help file holds any more.
    string(REGEX MATCHALL "<source>[^<]*</source>" held "${plain_body}")
    foreach(source IN LISTS held)
      if(NOT source IN_LIST sources)
        string(REGEX REPLACE "^<source>(.*)</source>$" "\\1" shown "${source}")
        string(REPLACE "${semicolon}" ";" shown "${shown}")
        message(STATUS "${language}, ${name}: no help text any more: ${shown}")
      endif()
    endforeach()
    if(messages STREQUAL "")
      continue()
    endif()
    if(start GREATER -1)
      string(LENGTH "${body}" length)
      math(EXPR end "${start} + ${length}")
      string(SUBSTRING "${ts}" 0 ${end} before)
      string(SUBSTRING "${ts}" ${end} -1 after)
      set(ts "${before}${messages}${after}")
    else()
      string(REPLACE "</TS>" "<context>\n    <name>${name}</name>\n${messages}</context>\n</TS>"
                     ts "${ts}")
    endif()
  endforeach()
  string(REPLACE "${semicolon}" ";" ts "${ts}")
  file(WRITE ${path} "${ts}")
  message(STATUS "${language}: ${added} texts added, unfinished")
endforeach()
