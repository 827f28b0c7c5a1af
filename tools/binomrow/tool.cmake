# The form's icon: icon.svg (also the desktop icon) built into the program as
# a string.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/icon.svg ${dir}/icon.cpp.in)
file(READ ${dir}/icon.svg icon_svg)
configure_file(${dir}/icon.cpp.in ${CMAKE_BINARY_DIR}/generated/binomrow_icon.cpp @ONLY)
target_sources(tool_${name} PRIVATE ${CMAKE_BINARY_DIR}/generated/binomrow_icon.cpp)
