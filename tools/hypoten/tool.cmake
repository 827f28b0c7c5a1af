# The triple is computed on exact integers of any size.
target_link_libraries(tool_${name} PUBLIC GMP::gmp)
