# Reading Oracle DDL scripts into field rows, and the store's write of an import.
orvane_add_qtest(test_import ${CMAKE_CURRENT_LIST_DIR}/test_import.cpp)
orvane_add_qtest(test_import_roundtrip ${CMAKE_CURRENT_LIST_DIR}/test_import_roundtrip.cpp)
orvane_add_qtest(test_import_rules ${CMAKE_CURRENT_LIST_DIR}/test_import_rules.cpp)
orvane_add_qtest(test_import_pieces ${CMAKE_CURRENT_LIST_DIR}/test_import_pieces.cpp)
