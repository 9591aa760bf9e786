# Installs the NuGet package Vorn.Net from the local folder FEED with nuget, as a tool author
# installs it, checks that it holds the files it was packed from where .NET looks for them,
# then builds the C# example EXAMPLE against the installed assembly with mcs, puts the package's
# assets for linux-x64 beside the program as a build for that runtime does, and runs it under
# Mono: CompareOffset.cmake holds it to the C++ example REFERENCE on the selection SAMPLE.
#
# cmake -DNUGET=... -DMCS=... -DMONO=... -DFEED=... -DVERSION=... -DASSEMBLY=Vorn.Net.dll
#       -DLIBRARY=libvorn-c.so -DWINDOWS_DLL=vorn.dll -DEXAMPLE=Offset.cs -DARGS=10,-5
#       -DREFERENCE=... -DSAMPLE=... -DCOMPARE=CompareOffset.cmake -DWORK=... -P PackageTest.cmake
file(REMOVE_RECURSE ${WORK})
# A configuration of its own, so that no source but FEED is asked and no user setting counts.
file(WRITE ${WORK}/NuGet.Config
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration>\n  <packageSources>\n"
     "    <clear />\n  </packageSources>\n</configuration>\n")
execute_process(COMMAND ${NUGET} install Vorn.Net -Version ${VERSION} -Source ${FEED}
                        -OutputDirectory ${WORK}/packages -ConfigFile ${WORK}/NuGet.Config
                        -NoCache -NonInteractive
                RESULT_VARIABLE installed OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(package ${WORK}/packages/Vorn.Net.${VERSION})
if(NOT installed EQUAL 0 OR NOT IS_DIRECTORY ${package})
  message(FATAL_ERROR "nuget install failed (${installed}): ${out}")
endif()

# Each file as it was packed, where .NET Framework and the runtimes look for it.
foreach(pair lib/net47/Vorn.Net.dll=${ASSEMBLY}
             runtimes/linux-x64/native/libvorn-c.so=${LIBRARY}
             runtimes/win-x64/native/vorn.dll=${WINDOWS_DLL})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 source)
  if(NOT EXISTS ${package}/${name})
    message(FATAL_ERROR "the package lacks ${name}")
  endif()
  file(SHA256 ${package}/${name} got)
  file(SHA256 ${source} expected)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "the package's ${name} is not ${source}")
  endif()
endforeach()
foreach(name lib/net47/Vorn.Net.xml lib/net47/Vorn.Net.dll.config LICENSE)
  if(NOT EXISTS ${package}/${name})
    message(FATAL_ERROR "the package lacks ${name}")
  endif()
endforeach()

# The program, compiled against the installed assembly, with the assets beside it.
set(app ${WORK}/app)
file(MAKE_DIRECTORY ${app})
get_filename_component(name ${EXAMPLE} NAME_WE)
execute_process(COMMAND ${MCS} -nologo -warnaserror -r:${package}/lib/net47/Vorn.Net.dll
                        -out:${app}/${name}.exe ${EXAMPLE}
                RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "${name}.exe does not compile against the package: ${out}")
endif()
file(GLOB assets ${package}/lib/net47/* ${package}/runtimes/linux-x64/native/*)
file(COPY ${assets} DESTINATION ${app})

execute_process(COMMAND ${CMAKE_COMMAND} -DWORK=${WORK}/compare -DINPUT=${SAMPLE} -DARGS=${ARGS}
                        -DEXPECT=0 -DREFERENCE=${REFERENCE} "-DCLIENT=${MONO}|${app}/${name}.exe"
                        -P ${COMPARE}
                RESULT_VARIABLE compared)
if(NOT compared EQUAL 0)
  message(FATAL_ERROR "${name}.exe built from the package does not do what the C++ example does")
endif()
