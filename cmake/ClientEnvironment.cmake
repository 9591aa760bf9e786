# vorn_client_environment(<out>): the environment a test needs to load the C interface's shared
# library into another runtime (Python, Mono). With the sanitizers the library needs their
# runtimes loaded first, and leaks of the runtime itself are not ours.
function(vorn_client_environment out)
  set(env)
  if(VORN_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                    OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
                    OUTPUT_VARIABLE ubsan OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(env "LD_PRELOAD=${asan}:${ubsan}"
            "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
  endif()
  set(${out} ${env} PARENT_SCOPE)
endfunction()
