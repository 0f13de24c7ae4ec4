# orvane-gen driven through its executable, the way scripts use it.
orvane_add_qtest(test_cli ${CMAKE_CURRENT_LIST_DIR}/test_cli.cpp)
target_compile_definitions(test_cli PRIVATE ORVANE_GEN="$<TARGET_FILE:orvane-gen>")
add_dependencies(test_cli orvane-gen)
