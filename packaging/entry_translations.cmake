# toolbox_entry_translations(OUT NAME SUMMARY WORDS KEYWORDS): the lines
# Name[LANG]=, Comment[LANG]= and Keywords[LANG]= of a desktop entry, for
# each language the launcher speaks (TOOLBOX_LANGUAGES, from
# translations/number-theory-toolbox_LANG.ts, context "catalogue"): NAME is
# the menu name, SUMMARY what it answers, which the comment gives as a
# sentence, WORDS the catalogue's search words as they stand, as the launcher
# holds them ("prime,twin"), KEYWORDS the entry's own (Keywords=), which the
# translated words come before. A text without a translation gets no line.
# toolbox_metainfo_summaries(OUT SUMMARY): the same for the metainfo's
# summary, from the same files (context "metainfo").

# Each language's file, read once for every entry.
foreach(language IN LISTS TOOLBOX_LANGUAGES)
  set(ts_file ${PROJECT_SOURCE_DIR}/translations/number-theory-toolbox_${language}.ts)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts_file})
  file(READ ${ts_file} TOOLBOX_ENTRY_TS_${language})
endforeach()

# The translation of TEXT in the .ts text TS, or an empty one.
function(toolbox_ts_translation out ts text)
  foreach(pair "&;&amp;" "<;&lt;" ">;&gt;" "';&apos;" "\";&quot;")
    list(GET pair 0 plain)
    list(GET pair 1 escaped)
    string(REPLACE "${plain}" "${escaped}" text "${text}")
  endforeach()
  set(result "")
  string(FIND "${ts}" "<source>${text}</source>" at)
  if(at GREATER -1)
    string(SUBSTRING "${ts}" ${at} -1 rest)
    string(REGEX MATCH "</source>[ \t\r\n]*<translation>([^<]*)</translation>" found "${rest}")
    set(result "${CMAKE_MATCH_1}")
    foreach(pair "&apos;;'" "&quot;;\"" "&lt;;<" "&gt;;>" "&amp;;&")
      list(GET pair 0 escaped)
      list(GET pair 1 plain)
      string(REPLACE "${escaped}" "${plain}" result "${result}")
    endforeach()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(toolbox_entry_translations out name summary words keywords)
  set(lines "")
  foreach(language IN LISTS TOOLBOX_LANGUAGES)
    set(ts "${TOOLBOX_ENTRY_TS_${language}}")
    toolbox_ts_translation(shown_name "${ts}" "${name}")
    toolbox_ts_translation(shown_summary "${ts}" "${summary}")
    toolbox_ts_translation(shown_words "${ts}" "${words}")
    if(NOT shown_name STREQUAL "")
      string(APPEND lines "Name[${language}]=${shown_name}\n")
    endif()
    if(NOT shown_summary STREQUAL "")
      toolbox_capitalised(shown_comment "${shown_summary}")
      string(APPEND lines "Comment[${language}]=${shown_comment}\n")
    endif()
    if(NOT shown_words STREQUAL "")
      string(REGEX REPLACE "[ \t]*,[ \t]*" ";" shown_words "${shown_words}")
      string(APPEND lines "Keywords[${language}]=${shown_words};${keywords}\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(toolbox_metainfo_summaries out summary)
  set(lines "")
  foreach(language IN LISTS TOOLBOX_LANGUAGES)
    toolbox_ts_translation(shown "${TOOLBOX_ENTRY_TS_${language}}" "${summary}")
    if(NOT shown STREQUAL "")
      foreach(pair "&;&amp;" "<;&lt;" ">;&gt;")
        list(GET pair 0 plain)
        list(GET pair 1 escaped)
        string(REPLACE "${plain}" "${escaped}" shown "${shown}")
      endforeach()
      string(APPEND lines "  <summary xml:lang=\"${language}\">${shown}</summary>\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
