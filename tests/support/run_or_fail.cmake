# run(COMMAND...): runs a command in a cmake -P script and stops the script with its output when
# it fails.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${out}\n${err}")
  endif()
endfunction()
