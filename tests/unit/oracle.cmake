# The Oracle script generator.
orvane_add_qtest(test_oracle ${CMAKE_CURRENT_LIST_DIR}/test_oracle.cpp)
