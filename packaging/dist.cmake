# The dist target: the release tarball number-theory-toolbox-<version>.tar.gz
# in the build folder (make_dist.cmake writes it), which distributions build
# by the plain recipe. Included from install.cmake.
find_program(TOOLBOX_TAR NAMES gtar tar)
find_program(TOOLBOX_GIT git)
set(TOOLBOX_DIST_NAME number-theory-toolbox-${PROJECT_VERSION})
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
          -DOUTPUT=${CMAKE_BINARY_DIR}/${TOOLBOX_DIST_NAME}.tar.gz -DNAME=${TOOLBOX_DIST_NAME}
          -DVERSION=${PROJECT_VERSION} -DRELEASE_DATE=${TOOLBOX_RELEASE_DATE}
          -DTAR=${TOOLBOX_TAR} -DGZIP=${TOOLBOX_GZIP} -DGIT=${TOOLBOX_GIT}
          -P ${CMAKE_CURRENT_LIST_DIR}/make_dist.cmake
  COMMENT "Writing ${TOOLBOX_DIST_NAME}.tar.gz" VERBATIM)
