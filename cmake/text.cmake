# Texts as the build writes them into the manual page, the desktop entries
# and the help tables. Included by help_sections.cmake, which the top
# CMakeLists.txt includes before the packaging.

# TEXT with its first letter in upper case: a summary ("whether N is
# prime, ...") as a sentence.
function(toolbox_capitalised out text)
  string(SUBSTRING "${text}" 0 1 first)
  string(SUBSTRING "${text}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# TEXT escaped for roff: backslashes and hyphens, a leading dot or quote
# kept from reading as a request, and the signs beyond ASCII that the
# catalogue and the forms use named.
function(toolbox_roff_escape out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  foreach(pair "²|\\(S2" "³|\\(S3" "√|\\(sr" "≡|\\(==" "×|\\(mu" "≤|\\(<=" "≥|\\(>=")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 sign)
    list(GET pair 1 name)
    string(REPLACE "${sign}" "${name}" text "${text}")
  endforeach()
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
