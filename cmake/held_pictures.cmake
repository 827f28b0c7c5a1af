# toolbox_held_pictures(NAME): the fixed pictures of tool NAME's form, drawn
# when it is built, as its picture boxes show them at one device pixel per
# pixel, into a source that program NAME holds them by
# (shell/forms/held_pictures.h): the program's start then reads no vectors
# and renders no picture, and a screen of another density draws from the
# vectors as before. Called from a tool's tool.cmake; the test of the
# screens holds every tool's, to compare them with their drawing.
function(toolbox_held_pictures name)
  set(drawer draw_held_pictures_${name})
  add_executable(${drawer} ${CMAKE_SOURCE_DIR}/shell/forms/drawer/draw_held_pictures.cpp)
  toolbox_target(${drawer})
  target_compile_definitions(${drawer} PRIVATE TOOLBOX_TOOL=${name})
  # Qt itself, as the driver: the drawer reaches the live form's picture boxes.
  target_link_libraries(${drawer} PRIVATE tool_${name} Qt6::Widgets)
  set_target_properties(${drawer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
  set(held ${CMAKE_BINARY_DIR}/generated/held_pictures_${name}.cpp)
  add_custom_command(OUTPUT ${held}
                     # A sanitized build's drawer reports none of Qt's caches as leaks.
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                             $<TARGET_FILE:${drawer}> ${held}
                     DEPENDS ${drawer}
                     COMMENT "Drawing the pictures of ${name}" VERBATIM)
  # For program NAME, made after its tool.cmake is read, and for the tests.
  set_property(GLOBAL PROPERTY TOOLBOX_HELD_PICTURES_${name} ${held})
  set_property(GLOBAL APPEND PROPERTY TOOLBOX_HELD_PICTURES ${held})
endfunction()
