# The window, driven offscreen on temporary stores.
if(TARGET orvane_window)
  orvane_add_qtest(test_window ${CMAKE_CURRENT_LIST_DIR}/test_window.cpp LIBS orvane_window)
  orvane_add_qtest(test_editing ${CMAKE_CURRENT_LIST_DIR}/test_editing.cpp LIBS orvane_window)
  orvane_add_qtest(test_keyboard ${CMAKE_CURRENT_LIST_DIR}/test_keyboard.cpp LIBS orvane_window)
  orvane_add_qtest(test_settings ${CMAKE_CURRENT_LIST_DIR}/test_settings.cpp LIBS orvane_window)
  orvane_add_qtest(test_language ${CMAKE_CURRENT_LIST_DIR}/test_language.cpp LIBS orvane_window)
  foreach(test test_editing test_language)
    orvane_test_runs(${test} ORVANE_GUI_PEER orvane-gui-peer)
  endforeach()
  # The core's messages in the window's language, against what orvane-gen prints.
  orvane_test_runs(test_language ORVANE_GEN orvane-gen)

  # Export, code panes, find, templates and the status bar.
  orvane_add_qtest(test_panes ${CMAKE_CURRENT_LIST_DIR}/test_panes.cpp LIBS orvane_window)
  orvane_add_qtest(test_export ${CMAKE_CURRENT_LIST_DIR}/test_export.cpp LIBS orvane_window)
  orvane_test_runs(test_export ORVANE_GEN orvane-gen)
  add_dependencies(test_export orvane_fault_rename)
  # A failed swap, made by the fault_rename library (tests/cli); it stays idle unless a case
  # sets ORVANE_FAULT_RENAME, so the other cases and the orvane-gen they start are untouched.
  set_property(TEST test_export APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:orvane_fault_rename>")

  # Export into a project (sync), against what orvane-gen sync writes.
  orvane_add_qtest(test_window_sync ${CMAKE_CURRENT_LIST_DIR}/test_window_sync.cpp LIBS orvane_window)
  orvane_test_runs(test_window_sync ORVANE_GEN orvane-gen)
  # A sync stopped at one of its renames, by the fault_sync library (tests/cli); idle unless a case
  # sets ORVANE_SYNC_STOP.
  add_dependencies(test_window_sync orvane_fault_sync)
  set_property(TEST test_window_sync APPEND PROPERTY ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:orvane_fault_sync>")

  # Import of Oracle DDL scripts, against what orvane-gen import stores.
  orvane_add_qtest(test_window_import ${CMAKE_CURRENT_LIST_DIR}/test_window_import.cpp LIBS orvane_window)
  orvane_test_runs(test_window_import ORVANE_GEN orvane-gen)

  # The check's findings under the grids, against what orvane-gen check prints.
  orvane_add_qtest(test_findings ${CMAKE_CURRENT_LIST_DIR}/test_findings.cpp LIBS orvane_window)
  orvane_test_runs(test_findings ORVANE_GEN orvane-gen)

  # Layout at the first size and in a taller window; what the window tells about tables.
  orvane_add_qtest(test_window_layout ${CMAKE_CURRENT_LIST_DIR}/test_window_layout.cpp LIBS orvane_window)
  orvane_add_qtest(test_table_names ${CMAKE_CURRENT_LIST_DIR}/test_table_names.cpp LIBS orvane_window)

  # UrlCatcher of gui_support.h has slots: moc sees the header only when it is a source.
  foreach(test test_window test_editing test_keyboard test_settings test_language test_panes test_export
               test_window_import test_findings test_window_sync test_window_layout test_table_names)
    target_sources(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gui_support.h)
  endforeach()

  # The second process of the two-window tests.
  add_executable(orvane-gui-peer ${CMAKE_CURRENT_LIST_DIR}/peer.cpp)
  target_link_libraries(orvane-gui-peer PRIVATE orvane_window Qt6::Test)

  # Writes docs/screenshot.png (see scripts/screenshot).
  add_executable(orvane-screenshot ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
  target_link_libraries(orvane-screenshot PRIVATE orvane_window)
endif()

# Every text of the window has its English translation, every message of the core's check and
# import its Chinese one, each with the placeholders of its source.
if(TARGET orvane_window AND TARGET Qt6::lupdate)
  find_package(Python3 COMPONENTS Interpreter)
  set(core ${PROJECT_SOURCE_DIR}/src/core)
  add_test(NAME translations_complete
           COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DPYTHON=${Python3_EXECUTABLE}
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/translations_complete
                   -DTS0=${PROJECT_SOURCE_DIR}/src/app/translations/orvane_en.ts
                   -DSOURCES0=${PROJECT_SOURCE_DIR}/src/app
                   -DTS1=${PROJECT_SOURCE_DIR}/src/app/translations/orvane_core_zh_CN.ts
                   -DSOURCES1=${core}/check,${core}/import,${core}/sync -DINCLUDES1=${core}
                   -P ${CMAKE_CURRENT_LIST_DIR}/scripts/translations_complete.cmake)
endif()
# Every text of the window, walked through its widget tree, in Chinese and in English.
if(TARGET orvane_window)
  orvane_add_qtest(test_window_texts ${CMAKE_CURRENT_LIST_DIR}/test_window_texts.cpp LIBS orvane_window)
  # Stores the window may not change, other stores, new ones, none.
  orvane_add_qtest(test_stores ${CMAKE_CURRENT_LIST_DIR}/test_stores.cpp LIBS orvane_window)
  orvane_test_runs(test_stores ORVANE_GUI_PEER orvane-gui-peer)
  foreach(test test_window_texts test_stores)
    target_sources(${test} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/gui_support.h)
  endforeach()
endif()
