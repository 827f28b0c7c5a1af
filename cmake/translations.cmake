# Translations held in a program: translations/NAME_LANG.ts for each
# language of TOOLBOX_LANGUAGES, built by Qt's lrelease into NAME_LANG.qm and
# held as the Qt resource :/PREFIX/NAME_LANG.qm, so that a build runs
# translated uninstalled too. Without Qt's LinguistTools nothing is held,
# and the texts stay English.
find_package(Qt6 QUIET COMPONENTS LinguistTools)

# toolbox_held_translations(TARGET NAME PREFIX [FINISHED]): builds the
# translations NAME into TARGET as the resource PREFIX (which the code keeps
# with Q_INIT_RESOURCE(PREFIX), as a static library's resource), and
# defines TOOLBOX_TRANSLATIONS in TARGET's sources. A text left unfinished
# is left out, and shows in English; with FINISHED, it stops the
# configuration instead.
function(toolbox_held_translations target name prefix)
  cmake_parse_arguments(PARSE_ARGV 3 held "FINISHED" "" "")
  if(NOT TARGET Qt6::lrelease)
    message(STATUS "Qt's LinguistTools not found: ${target} is built in English only")
    return()
  endif()
  set(qm_entries "")
  foreach(language IN LISTS TOOLBOX_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/${name}_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${prefix}/${name}_${language}.qm)
    if(held_FINISHED)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
      file(READ ${ts} ts_text)
      if(ts_text MATCHES "type=\"unfinished\"")
        message(FATAL_ERROR "${ts}: a text is not translated yet")
      endif()
    endif()
    add_custom_command(OUTPUT ${qm} COMMAND Qt6::lrelease -silent -nounfinished ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    string(APPEND qm_entries "    <file alias=\"${name}_${language}.qm\">${qm}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${prefix}/${prefix}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
  <qresource prefix=\"/${prefix}\">
@qm_entries@  </qresource>
</RCC>
" @ONLY)
  qt6_add_resources(sources ${qrc})
  target_sources(${target} PRIVATE ${sources})
  target_compile_definitions(${target} PRIVATE TOOLBOX_TRANSLATIONS)
endfunction()
