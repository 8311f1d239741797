# Compiles one include in the include roots of one library and checks the result:
# EXPECT=fail wants the header not found (a layer reaching above itself or a
# backend it does not link), EXPECT=compile wants it to compile.
# cmake -DCOMPILER=c++ -DTARGET=lib -DROOTS=a;b -DHEADER=x/y.h -DEXPECT=fail|compile -DOUT=dir -P include_probe.cmake
# Each probe has a file of its own, as probes run side by side.
string(MAKE_C_IDENTIFIER "${TARGET}-${HEADER}-${EXPECT}" id)
set(probe ${OUT}/${id}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
set(flags)
foreach(root ${ROOTS})
  list(APPEND flags -I${root})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "fail")
  if(code EQUAL 0)
    message(FATAL_ERROR "\"${HEADER}\" compiles here, though this layer may not reach it")
  endif()
  if(NOT out MATCHES "${HEADER}: No such file or directory")
    message(FATAL_ERROR "\"${HEADER}\" failed for another reason:\n${out}")
  endif()
  message(STATUS "\"${HEADER}\" is out of reach, as it should be")
else()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "\"${HEADER}\" does not compile:\n${out}")
  endif()
  message(STATUS "\"${HEADER}\" compiles")
endif()
