# The window, driven offscreen on temporary stores.
if(TARGET orvane_window)
  orvane_add_qtest(test_window ${CMAKE_CURRENT_LIST_DIR}/test_window.cpp LIBS orvane_window)
  orvane_add_qtest(test_editing ${CMAKE_CURRENT_LIST_DIR}/test_editing.cpp LIBS orvane_window)
  orvane_add_qtest(test_keyboard ${CMAKE_CURRENT_LIST_DIR}/test_keyboard.cpp LIBS orvane_window)
  target_compile_definitions(test_editing PRIVATE ORVANE_GUI_PEER="$<TARGET_FILE:orvane-gui-peer>")
  add_dependencies(test_editing orvane-gui-peer)

  # The second process of the two-window tests.
  add_executable(orvane-gui-peer ${CMAKE_CURRENT_LIST_DIR}/peer.cpp)
  target_link_libraries(orvane-gui-peer PRIVATE orvane_window Qt6::Test)

  # Writes docs/screenshot.png (see scripts/screenshot).
  add_executable(orvane-screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
  target_link_libraries(orvane-screenshot PRIVATE orvane_window)
endif()
