# orvane-gen import driven through its executable.
orvane_add_qtest(test_import_cli ${CMAKE_CURRENT_LIST_DIR}/test_import_cli.cpp)
target_compile_definitions(test_import_cli PRIVATE ORVANE_GEN="$<TARGET_FILE:orvane-gen>"
                           ORVANE_IMPORT_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/../proof/import")
add_dependencies(test_import_cli orvane-gen)
