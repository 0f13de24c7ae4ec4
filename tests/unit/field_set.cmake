# The rule that splits field rows into the generators' sets.
orvane_add_qtest(test_field_set ${CMAKE_CURRENT_LIST_DIR}/test_field_set.cpp)
