# The store, the text helpers, the value object and the run.
orvane_add_qtest(test_text ${CMAKE_CURRENT_LIST_DIR}/test_text.cpp)
# A faulty line must stop the program: test_text runs this helper and watches it crash.
add_executable(orvane-emitter-fault ${CMAKE_CURRENT_LIST_DIR}/emitter_fault.cpp)
target_link_libraries(orvane-emitter-fault PRIVATE orvane_core)
orvane_test_runs(test_text ORVANE_EMITTER_FAULT orvane-emitter-fault)
orvane_add_qtest(test_store ${CMAKE_CURRENT_LIST_DIR}/test_store.cpp)
# A store that the build before the Scale column made: init --example and an import.
target_compile_definitions(test_store PRIVATE ORVANE_VERSION1_STORE="${CMAKE_CURRENT_LIST_DIR}/../support/version1.mdb")
orvane_add_qtest(test_value_object ${CMAKE_CURRENT_LIST_DIR}/test_value_object.cpp)
orvane_add_qtest(test_run ${CMAKE_CURRENT_LIST_DIR}/test_run.cpp)
