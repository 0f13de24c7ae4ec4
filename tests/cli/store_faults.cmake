# orvane-gen on damaged, locked, interrupted, foreign and newer stores.
orvane_add_qtest(test_store_faults ${CMAKE_CURRENT_LIST_DIR}/test_store_faults.cpp)
target_compile_definitions(test_store_faults PRIVATE ORVANE_GEN="$<TARGET_FILE:orvane-gen>")
add_dependencies(test_store_faults orvane-gen)
