# The build stamp follows the stamped headers by itself: a copy of the probe tree is configured
# once, and its program built again after each change, never configured again.
#   cmake -DPROBE=<tests/build_stamp/probe> -DKIT=<cmake/> -DWORK=<scratch> -DGENERATOR=<name>
#         -DCOMPILER=<c++> -P check_stamp.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${PROBE}/ DESTINATION ${WORK}/src)
file(WRITE ${WORK}/src/runtime/include/rt/probe.hpp "#pragma once\nint probe();\n")
file(WRITE ${WORK}/src/shell/Probe.hpp "#pragma once\nstruct Probe {};\n")

include(${CMAKE_CURRENT_LIST_DIR}/../support/run_or_fail.cmake)

function(stamp_after_build out)
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  execute_process(COMMAND ${WORK}/build/stamped OUTPUT_VARIABLE s OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT s MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "the program carries no stamp: '${s}'")
  endif()
  set(${out} ${s} PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
    -DCLINIC_KIT=${KIT})
stamp_after_build(first)

stamp_after_build(again)
if(NOT again STREQUAL first)
  message(FATAL_ERROR "the stamp changed with no header changed: ${first} -> ${again}")
endif()

file(APPEND ${WORK}/src/shell/Probe.hpp "struct Added {};\n")
stamp_after_build(shell_edit)
if(shell_edit STREQUAL first)
  message(FATAL_ERROR "an edit of a stamped shell header left the stamp at ${first}")
endif()

file(APPEND ${WORK}/src/runtime/include/rt/probe.hpp "int added();\n")
stamp_after_build(runtime_edit)
if(runtime_edit STREQUAL shell_edit)
  message(FATAL_ERROR "an edit of a stamped runtime header left the stamp at ${shell_edit}")
endif()

file(TOUCH ${WORK}/src/shell/Probe.hpp)
stamp_after_build(touched)
if(NOT touched STREQUAL runtime_edit)
  message(FATAL_ERROR "a header touched but unchanged changed the stamp")
endif()
message(STATUS "stamps: ${first} ${shell_edit} ${runtime_edit}")
