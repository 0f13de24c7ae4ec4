# The list page, the edit page and the selection-list fragment.
orvane_add_qtest(test_pages_list ${CMAKE_CURRENT_LIST_DIR}/test_pages_list.cpp)
orvane_add_qtest(test_pages_edit ${CMAKE_CURRENT_LIST_DIR}/test_pages_edit.cpp)
