# Proofs of imported tables: a SQL*Plus script with Chinese comments (GB18030) is imported into
# an empty store, every table is exported, the generated Oracle scripts run in H2 in Oracle
# mode, the value objects and DAOs compile with javac, and the DAOs run against H2 in a table
# made by their own generated script (the harness of the data-access proofs).
find_package(Java 11 QUIET COMPONENTS Runtime Development)
if(NOT Java_JAVAC_EXECUTABLE OR NOT Java_JAVA_EXECUTABLE)
  message(STATUS "import proofs skipped: no JDK")
  return()
endif()
set(pi_jars /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)
list(JOIN pi_jars ":" pi_classpath)
set(pi_dir ${CMAKE_CURRENT_BINARY_DIR}/proof_import)
set(pi_package com.dao.shop)

add_test(NAME proof_import_export
  COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:orvane-gen> -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/import/shop_gb18030.sql
          -DENCODING=GB18030 -DPACKAGE=${pi_package} -DOUT=${pi_dir} -P ${CMAKE_CURRENT_LIST_DIR}/import/import_export.cmake)
set_tests_properties(proof_import_export PROPERTIES FIXTURES_SETUP proof_import_export LABELS proof)

# ClassName, TableName, key, key length, second key ("" when none); DAO: driven against H2.
set(pi_tables
  "Customer|CUSTOMER|CUSTOMER_ID|9||DAO"
  "Goods|GOODS|GOODS_CODE|12|VERSION_NO|DAO"
  "ShopOrder|SHOP_ORDER|ORDER_NO|10|REGION|DAO"
  # NUMBER(12,2) becomes a String column, which the harness fills with text: compiled and
  # created only.
  "OrderLine|order_line|line_id|9||")

file(GLOB_RECURSE pi_support ${CMAKE_CURRENT_LIST_DIR}/support/java/*.java)
set(pi_sources ${pi_support} ${CMAKE_CURRENT_LIST_DIR}/dao/DaoProof.java
               ${CMAKE_CURRENT_LIST_DIR}/struts/harness/OracleCheck.java)
set(pi_scripts)
foreach(entry ${pi_tables})
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 cls)
  list(GET f 1 table)
  list(APPEND pi_sources ${pi_dir}/gen/${cls}/${cls}.java ${pi_dir}/gen/${cls}/${cls}DAO.java)
  list(APPEND pi_scripts ${pi_dir}/gen/${cls}/${table}.sql)
endforeach()

add_test(NAME proof_import_compile
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${pi_dir}/classes -cp ${pi_classpath} ${pi_sources})
set_tests_properties(proof_import_compile PROPERTIES FIXTURES_REQUIRED proof_import_export
                     FIXTURES_SETUP proof_import_compiled LABELS proof)

# Every generated script in one schema, one after the other.
add_test(NAME proof_import_oracle
  COMMAND ${Java_JAVA_EXECUTABLE} -cp ${pi_dir}/classes:${pi_classpath} OracleCheck ${pi_scripts})
set_tests_properties(proof_import_oracle PROPERTIES FIXTURES_REQUIRED proof_import_compiled LABELS proof)

foreach(entry ${pi_tables})
  string(REPLACE "|" ";" f "${entry}")
  list(GET f 0 cls)
  list(GET f 1 table)
  list(GET f 2 key)
  list(GET f 3 keylen)
  list(GET f 4 second)
  list(GET f 5 dao)
  if(NOT dao)
    continue()
  endif()
  set(url "jdbc:h2:mem:import_${cls}\;MODE=Oracle\;DB_CLOSE_DELAY=-1")
  add_test(NAME proof_import_dao_${cls}
    COMMAND ${Java_JAVA_EXECUTABLE} -Dorvane.jdbc.url=${url}
            -cp ${pi_dir}/classes:${pi_classpath} DaoProof ${pi_dir}/gen/${cls}/${table}.sql ${pi_package}.${cls}
            ${table} ${key} ${keylen} ${second})
  set_tests_properties(proof_import_dao_${cls} PROPERTIES FIXTURES_REQUIRED proof_import_compiled LABELS proof)
endforeach()
