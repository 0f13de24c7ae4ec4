# cmake -DLUPDATE=... -DSOURCE_DIR=src/app -DTS=orvane_en.ts -DWORK=dir -P translations_complete.cmake
# Fails when a text of the window has no English translation: lupdate runs on a copy of the
# .ts, so a text added to the sources and not translated shows as unfinished (or as new).
file(GLOB sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
file(MAKE_DIRECTORY ${WORK})
configure_file(${TS} ${WORK}/check.ts COPYONLY)
execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none ${sources} -ts ${WORK}/check.ts
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${out}")
endif()
file(STRINGS ${WORK}/check.ts unfinished ENCODING UTF-8 REGEX "type=\"unfinished\"|<source>")
set(missing "")
set(last "")
foreach(line ${unfinished})
  if(line MATCHES "<source>")
    set(last "${line}")
  else()
    string(APPEND missing "${last}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "texts without an English translation in ${TS}:\n${missing}"
                      "Run `cmake --build build --target update_translations` and translate them.")
endif()
