# The generated application run for real: embedded Tomcat serves its pages and actions, H2 in
# Oracle mode holds its data, headless Chromium drives it like a user (and an attacker).
find_program(ORVANE_E2E_JAVA java)
find_program(ORVANE_E2E_JAVAC javac)
find_program(ORVANE_E2E_BASH bash)
# Debian's own Python, which python3-selenium installs into.
find_program(ORVANE_E2E_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(ORVANE_E2E_CHROMEDRIVER chromedriver)
find_program(ORVANE_E2E_CHROMIUM chromium)
# Without one of them the test fails with that message, rather than silently not running.
set(e2e_missing)
foreach(tool JAVA JAVAC BASH PYTHON CHROMEDRIVER CHROMIUM)
  if(NOT ORVANE_E2E_${tool})
    list(APPEND e2e_missing ${tool})
  endif()
endforeach()
if(e2e_missing)
  string(REPLACE ";" ", " e2e_missing "${e2e_missing}")
  message(STATUS "end-to-end test cannot run: ${e2e_missing} not found (scripts/deps installs it)")
  add_test(NAME e2e_requirements
    COMMAND sh -c "echo 'the end-to-end test cannot run: ${e2e_missing} not found (scripts/deps installs it)'; exit 1")
  return()
endif()

add_executable(orvane-e2e-store ${CMAKE_CURRENT_LIST_DIR}/make_store.cpp)
target_include_directories(orvane-e2e-store PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)
target_link_libraries(orvane-e2e-store PRIVATE orvane_core)

set(e2e_work ${CMAKE_CURRENT_BINARY_DIR}/e2e_app)

add_test(NAME e2e_setup
  COMMAND ${ORVANE_E2E_BASH} ${CMAKE_CURRENT_LIST_DIR}/e2e_setup.sh ${e2e_work}
          $<TARGET_FILE:orvane-e2e-store> $<TARGET_FILE:orvane-gen>)
set_tests_properties(e2e_setup PROPERTIES FIXTURES_SETUP e2e_app TIMEOUT 300)

add_test(NAME e2e_browser
  COMMAND ${ORVANE_E2E_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/e2e_browser.py ${e2e_work}
          ${ORVANE_E2E_JAVA} ${ORVANE_E2E_CHROMIUM} ${ORVANE_E2E_CHROMEDRIVER})
set_tests_properties(e2e_browser PROPERTIES FIXTURES_REQUIRED e2e_app TIMEOUT 300)

add_test(NAME e2e_long_condition
  COMMAND ${ORVANE_E2E_BASH} -c ". ${CMAKE_CURRENT_LIST_DIR}/classpath.sh && exec ${ORVANE_E2E_JAVA} -cp ${e2e_work}/classes:$E2E_CLASSPATH LongCondition ${e2e_work}/out Account Owner")
set_tests_properties(e2e_long_condition PROPERTIES FIXTURES_REQUIRED e2e_app TIMEOUT 300)

# A project kept by orvane-gen sync (two tables, synced one after the other, a user's edit in
# between), deployed as one web application from its own tree.
set(e2e_sync_work ${CMAKE_CURRENT_BINARY_DIR}/e2e_sync_app)
add_test(NAME e2e_sync_setup
  COMMAND ${ORVANE_E2E_BASH} ${CMAKE_CURRENT_LIST_DIR}/e2e_sync_setup.sh ${e2e_sync_work}
          $<TARGET_FILE:orvane-e2e-store> $<TARGET_FILE:orvane-gen>)
set_tests_properties(e2e_sync_setup PROPERTIES FIXTURES_SETUP e2e_sync_app TIMEOUT 300)
add_test(NAME e2e_sync_browser
  COMMAND ${ORVANE_E2E_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/e2e_sync_browser.py ${e2e_sync_work}
          ${ORVANE_E2E_JAVA} ${ORVANE_E2E_CHROMIUM} ${ORVANE_E2E_CHROMEDRIVER})
set_tests_properties(e2e_sync_browser PROPERTIES FIXTURES_REQUIRED e2e_sync_app TIMEOUT 300)
# The same project in GBK (sync --encoding GBK): its Java sources in GBK, a list page the user
# made a GBK page, the generated pages in UTF-8 as they declare.
set(e2e_sync_gbk_work ${CMAKE_CURRENT_BINARY_DIR}/e2e_sync_gbk_app)
add_test(NAME e2e_sync_gbk_setup
  COMMAND ${ORVANE_E2E_BASH} ${CMAKE_CURRENT_LIST_DIR}/e2e_sync_setup.sh ${e2e_sync_gbk_work}
          $<TARGET_FILE:orvane-e2e-store> $<TARGET_FILE:orvane-gen> GBK)
set_tests_properties(e2e_sync_gbk_setup PROPERTIES FIXTURES_SETUP e2e_sync_gbk_app TIMEOUT 300)
add_test(NAME e2e_sync_gbk_browser
  COMMAND ${ORVANE_E2E_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/e2e_sync_browser.py ${e2e_sync_gbk_work}
          ${ORVANE_E2E_JAVA} ${ORVANE_E2E_CHROMIUM} ${ORVANE_E2E_CHROMEDRIVER})
set_tests_properties(e2e_sync_gbk_browser PROPERTIES FIXTURES_REQUIRED e2e_sync_gbk_app TIMEOUT 300)
