# The store that every proof test generates from.
add_executable(orvane-proof-store ${CMAKE_CURRENT_LIST_DIR}/fixture/make_store.cpp)
target_include_directories(orvane-proof-store PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
target_link_libraries(orvane-proof-store PRIVATE orvane_core)

# The list of fixture tables (fixture/tables.cmake) says what the fixture store holds.
include(${CMAKE_CURRENT_LIST_DIR}/fixture/tables.cmake)
set(fixture_listing)
foreach(entry ${orvane_proof_tables})
  orvane_proof_table("${entry}" t)
  string(APPEND fixture_listing "${t_id}\t${t_table}\t${t_class}\t${t_package}\n")
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/proof_fixture/expected-tables.txt "${fixture_listing}")
add_test(NAME proof_fixture_tables
  COMMAND ${CMAKE_COMMAND} -DSTORE_TOOL=$<TARGET_FILE:orvane-proof-store> -DGEN=$<TARGET_FILE:orvane-gen>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/proof_fixture -P ${CMAKE_CURRENT_LIST_DIR}/fixture/check_tables.cmake)
