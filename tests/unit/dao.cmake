# The data-access class generators.
orvane_add_qtest(test_dao_insert ${CMAKE_CURRENT_LIST_DIR}/test_dao_insert.cpp)
orvane_add_qtest(test_dao_update ${CMAKE_CURRENT_LIST_DIR}/test_dao_update.cpp)
orvane_add_qtest(test_dao_find ${CMAKE_CURRENT_LIST_DIR}/test_dao_find.cpp)
