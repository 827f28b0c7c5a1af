# The programs' help, from one file per program, tools/NAME/help.txt: the
# build makes of it the table that F1 shows in the program (a generated
# source, toolbox_help_source) and the program's section of the manual page
# (toolbox_help_roff, toolbox_help_sections).
#
# A help file is plain text, one entry after another:
#
#   answers: what the program answers
#   box "N =": what the box named so on the form takes, with its bounds
#   button "CLICK FOR PRIME NUMBERS": what a button beside RUN, CLEAR and EXIT does
#   shows "PRIME NUMBER": a text the answer can read, and what it means
#   message "NUMBER TOO LARGE": when this message box opens, and what it empties
#   example: a worked example with its answer, each text the form shows in quotes
#   check: type Text1 91
#   check: click Command1
#
# An entry goes on over the lines that begin with a blank; a blank line or
# a line that begins with # ends it. A quoted name or text is kept exactly,
# blanks and all. One answers and one example are required, and the example's
# check lines are the form-driver commands that work it: the tests run them
# and find every quoted text of the example on the form. Check lines are not
# shown. @TOOLBOX_NAME@, @PROJECT_VERSION@ and @TOOLBOX_LICENCE@ stand for
# the suite's name, version and licence.

include(${CMAKE_CURRENT_LIST_DIR}/text.cmake)

set(TOOLBOX_HELP_KINDS answers box button shows message example check)

# Reads FILE into TOOLBOX_HELP_<name>_COUNT entries, each as
# TOOLBOX_HELP_<name>_<i>_{KIND,LABEL,TEXT}, in the caller's scope. A line
# that fits no entry stops the configuration, naming the file and the line.
# The file is parsed once a configure, for its table and the manual page
# alike: its entries are kept in global properties of the same names.
function(toolbox_read_help name file)
  get_property(parsed GLOBAL PROPERTY TOOLBOX_HELP_${name}_COUNT SET)
  if(NOT parsed)
    toolbox_parse_help(${name} ${file})
  endif()
  get_property(count GLOBAL PROPERTY TOOLBOX_HELP_${name}_COUNT)
  foreach(i RANGE 1 ${count})
    foreach(part KIND LABEL TEXT)
      get_property(value GLOBAL PROPERTY TOOLBOX_HELP_${name}_${i}_${part})
      set(TOOLBOX_HELP_${name}_${i}_${part} "${value}" PARENT_SCOPE)
    endforeach()
  endforeach()
  set(TOOLBOX_HELP_${name}_COUNT ${count} PARENT_SCOPE)
endfunction()

# Parses FILE into the global properties that toolbox_read_help reads.
function(toolbox_parse_help name file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} content)
  string(CONFIGURE "${content}" content @ONLY)
  string(REPLACE "\r" "" content "${content}")
  set(count 0)
  set(number 0)
  set(open FALSE)
  set(answers 0)
  set(examples 0)
  set(checks 0)
  while(NOT content STREQUAL "")
    string(FIND "${content}" "\n" newline)
    if(newline EQUAL -1)
      set(line "${content}")
      set(content "")
    else()
      string(SUBSTRING "${content}" 0 ${newline} line)
      math(EXPR next "${newline} + 1")
      string(SUBSTRING "${content}" ${next} -1 content)
    endif()
    math(EXPR number "${number} + 1")
    set(where "${file}:${number}")
    if(line MATCHES "^[ \t]*$" OR line MATCHES "^#")
      set(open FALSE)
      continue()
    endif()
    if(line MATCHES "^[ \t]+(.*)$")
      if(NOT open)
        message(FATAL_ERROR "${where}: a line that begins with a blank continues no entry")
      endif()
      string(REGEX REPLACE "[ \t]+$" "" rest "${CMAKE_MATCH_1}")
      string(APPEND text_${count} " ${rest}")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    set(open TRUE)
    if(line MATCHES "^check: (.+)$")
      set(kind check)
      set(label "")
      set(text "${CMAKE_MATCH_1}")
      set(open FALSE)  # a command is one line
      math(EXPR checks "${checks} + 1")
    elseif(line MATCHES "^(answers|example):[ \t]*(.*)$")
      set(kind ${CMAKE_MATCH_1})
      set(label "")
      set(text "${CMAKE_MATCH_2}")
      if(kind STREQUAL "answers")
        math(EXPR answers "${answers} + 1")
      else()
        math(EXPR examples "${examples} + 1")
      endif()
    elseif(line MATCHES "^(box|button|shows|message) \"([^\"]+)\":[ \t]*(.*)$")
      set(kind ${CMAKE_MATCH_1})
      set(label "${CMAKE_MATCH_2}")
      set(text "${CMAKE_MATCH_3}")
    else()
      message(FATAL_ERROR "${where}: not an entry of a help file: ${line}\n"
                          "(answers:, box \"NAME\":, button \"CAPTION\":, shows \"TEXT\":, "
                          "message \"TEXT\":, example:, check:)")
    endif()
    if(NOT kind STREQUAL "check")
      string(REGEX REPLACE "[ \t]+$" "" text "${text}")
    endif()
    set(kind_${count} ${kind})
    set(label_${count} "${label}")
    set(text_${count} "${text}")
  endwhile()
  if(NOT answers EQUAL 1 OR NOT examples EQUAL 1 OR checks EQUAL 0)
    message(FATAL_ERROR "${file}: a help file has one answers:, one example: and the check: "
                        "lines that work the example")
  endif()
  foreach(i RANGE 1 ${count})
    if(text_${i} STREQUAL "")
      message(FATAL_ERROR "${file}: the ${kind_${i}} entry \"${label_${i}}\" says nothing")
    endif()
    set_property(GLOBAL PROPERTY TOOLBOX_HELP_${name}_${i}_KIND ${kind_${i}})
    set_property(GLOBAL PROPERTY TOOLBOX_HELP_${name}_${i}_LABEL "${label_${i}}")
    set_property(GLOBAL PROPERTY TOOLBOX_HELP_${name}_${i}_TEXT "${text_${i}}")
  endforeach()
  set_property(GLOBAL PROPERTY TOOLBOX_HELP_${name}_COUNT ${count})
endfunction()

# Writes <build>/generated/help/NAME_help.cpp, the table of FILE's entries
# that the program's F1 shows, and sets OUT to its path.
function(toolbox_help_source out name file)
  toolbox_read_help(${name} ${file})
  set(rows "")
  foreach(i RANGE 1 ${TOOLBOX_HELP_${name}_COUNT})
    toolbox_capitalised(kind ${TOOLBOX_HELP_${name}_${i}_KIND})
    foreach(part LABEL TEXT)
      set(value "${TOOLBOX_HELP_${name}_${i}_${part}}")
      if(value MATCHES "\\)help\"")
        message(FATAL_ERROR "${file}: a text may not hold )help\"")
      endif()
      set(${part} "R\"help(${value})help\"")
    endforeach()
    string(APPEND rows "    {Kind::k${kind}, ${LABEL},\n     ${TEXT}},\n")
  endforeach()
  file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${file})
  set(output ${CMAKE_BINARY_DIR}/generated/help/${name}_help.cpp)
  file(CONFIGURE OUTPUT ${output} CONTENT
"// Generated from @source@.
#include \"forms/help_text.h\"

namespace {

using Kind = toolbox::HelpEntry::Kind;

constexpr toolbox::HelpEntry kEntries[] = {
@rows@};

const toolbox::detail::HelpRegistration kRegistration(\"@name@\", kEntries);

}  // namespace
" @ONLY)
  set(${out} ${output} PARENT_SCOPE)
endfunction()

# Running text: what it quotes in bold between quotes, every blank of a run
# of blanks kept (quoted captions keep their spacing), single blanks left to
# fill the line.
function(toolbox_help_roff_text out text)
  toolbox_roff_escape(text "${text}")
  string(REGEX REPLACE "\"([^\"]*)\"" "\\\\(lq\\\\fB\\1\\\\fR\\\\(rq" text "${text}")
  string(REPLACE "  " "\\ \\ " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A quoted name or text: in bold between quotes, every blank kept and
# unbreakable, so that it reads exactly as the form shows it.
function(toolbox_help_roff_quoted out text)
  toolbox_roff_escape(text "${text}")
  string(REPLACE " " "\\ " text "${text}")
  set(${out} "\\(lq\\fB${text}\\fR\\(rq" PARENT_SCOPE)
endfunction()

# The manual page's section of program NAME, from FILE: a subsection headed
# by the program's name, then what it answers, its boxes, its buttons, what
# its answer can read, its messages and its example.
function(toolbox_help_roff out name file)
  toolbox_read_help(${name} ${file})
  set(roff ".SS ${name}\n")
  set(heading_box "Its boxes:")
  set(heading_button "Its buttons:")
  set(heading_shows "What the answer can read:")
  set(heading_message "Its messages:")
  foreach(kind answers box button shows message example)
    set(first TRUE)
    foreach(i RANGE 1 ${TOOLBOX_HELP_${name}_COUNT})
      if(NOT TOOLBOX_HELP_${name}_${i}_KIND STREQUAL kind)
        continue()
      endif()
      toolbox_help_roff_text(text "${TOOLBOX_HELP_${name}_${i}_TEXT}")
      if(kind STREQUAL "answers")
        string(APPEND roff "${text}\n")
      elseif(kind STREQUAL "example")
        string(APPEND roff ".PP\nExample: ${text}\n")
      else()
        if(first)
          string(APPEND roff ".PP\n${heading_${kind}}\n")
          set(first FALSE)
        endif()
        toolbox_help_roff_quoted(label "${TOOLBOX_HELP_${name}_${i}_LABEL}")
        string(APPEND roff ".TP\n${label}\n${text}\n")
      endif()
    endforeach()
  endforeach()
  set(${out} "${roff}" PARENT_SCOPE)
endfunction()

# Every program's section, in the catalogue's order (TOOLBOX_PROGRAMS, from
# catalogue/catalogue.cmake), for the programs whose folder has a help file;
# each headed by its file name (the PROGRAMS section beside them gives each
# menu name).
function(toolbox_help_sections out)
  set(sections "")
  foreach(name ${TOOLBOX_PROGRAMS})
    set(file ${CMAKE_SOURCE_DIR}/tools/${name}/help.txt)
    if(EXISTS ${file})
      toolbox_help_roff(section ${name} ${file})
      string(APPEND sections "${section}")
    endif()
  endforeach()
  # Not adjusted: a line stretched to the margin would widen the blanks of
  # what the sections quote.
  string(STRIP "${sections}" sections)
  set(${out} ".na\n${sections}\n.ad" PARENT_SCOPE)
endfunction()
