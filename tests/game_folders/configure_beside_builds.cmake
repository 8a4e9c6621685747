# A build folder of any name inside the checkout is no game folder: a copy of the tree, with
# another build's folder (an IDE's) and this build's own holding the small tree the build-stamp
# test writes, configures with its game folders found, and configures again.
#   cmake -DSOURCE=<checkout> -DPROBE=<tests/build_stamp/probe> -DWORK=<scratch>
#         -DGENERATOR=<name> -DCOMPILER=<c++> -P configure_beside_builds.cmake
file(REMOVE_RECURSE ${WORK})
set(tree ${WORK}/tree)

# The checkout without its history and its build trees.
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry ${entries})
  file(GLOB caches ${SOURCE}/${entry}/CMakeCache.txt ${SOURCE}/${entry}/*/CMakeCache.txt)
  if(entry STREQUAL "build" OR caches)
    continue()
  endif()
  file(COPY ${SOURCE}/${entry} DESTINATION ${tree})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/../support/run_or_fail.cmake)

# What the build-stamp test leaves in a build folder: a tree with a CMakeLists.txt of its own.
function(stamp_probe_in build)
  file(COPY ${PROBE}/ DESTINATION ${build}/tests/build_stamp/src)
endfunction()

set(configure ${CMAKE_COMMAND} -S ${tree} -B ${tree}/out -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCLINIC_TESTS=OFF -DCLINIC_BENCH=OFF)

file(WRITE ${tree}/cmake-build-release/CMakeCache.txt "# another build's cache\n")
stamp_probe_in(${tree}/cmake-build-release)
run(${configure})
stamp_probe_in(${tree}/out)
run(${configure})

if(NOT EXISTS ${tree}/out/menu OR NOT EXISTS ${tree}/out/treatments/framework)
  message(FATAL_ERROR "the game folders were not found beside the build folders")
endif()
