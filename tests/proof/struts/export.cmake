# Builds a store with STORE_TOOL and exports every table's files with GEN into OUT/gen.
# Usage: cmake -DSTORE_TOOL=... -DGEN=... -DOUT=... -P export.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${STORE_TOOL} ${OUT}/store.mdb RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${STORE_TOOL} failed: ${rc}")
endif()
execute_process(COMMAND ${GEN} --store ${OUT}/store.mdb export --all --out ${OUT}/gen RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "export failed: ${rc}")
endif()
