# orvane-gen import driven through its executable.
orvane_add_qtest(test_import_cli ${CMAKE_CURRENT_LIST_DIR}/test_import_cli.cpp)
orvane_test_runs(test_import_cli ORVANE_GEN orvane-gen)
target_compile_definitions(test_import_cli PRIVATE ORVANE_IMPORT_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/../proof/import")
orvane_add_qtest(test_import_hostile ${CMAKE_CURRENT_LIST_DIR}/test_import_hostile.cpp)
orvane_test_runs(test_import_hostile ORVANE_GEN orvane-gen)
