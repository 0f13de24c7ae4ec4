# Imports a script into a new store and exports every table's files into OUT/gen.
# Usage: cmake -DGEN=... -DSCRIPT=... -DENCODING=... -DPACKAGE=... -DOUT=... -P import_export.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()
run("init" ${GEN} --store ${OUT}/store.mdb init)
run("import" ${GEN} --store ${OUT}/store.mdb import ${SCRIPT} --encoding ${ENCODING} --package ${PACKAGE})
run("export" ${GEN} --store ${OUT}/store.mdb export --all --out ${OUT}/gen)
