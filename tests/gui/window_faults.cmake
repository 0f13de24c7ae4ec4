# The window on damaged stores.
if(TARGET orvane_window)
  orvane_add_qtest(test_window_faults ${CMAKE_CURRENT_LIST_DIR}/test_window_faults.cpp LIBS orvane_window)
endif()
