# orvane-gen check and the findings of show and export, through the executable.
orvane_add_qtest(test_check_cli ${CMAKE_CURRENT_LIST_DIR}/test_check_cli.cpp)
target_compile_definitions(test_check_cli PRIVATE ORVANE_GEN="$<TARGET_FILE:orvane-gen>")
add_dependencies(test_check_cli orvane-gen)
