# Proofs of imported tables: a script is imported into an empty store and every table is
# exported; the check finds no error in the store; the generated Oracle scripts run in H2 in
# Oracle mode; the value objects, DAOs and actions compile with javac; the DAOs run against H2
# in a table made by their own generated script (the harness of the data-access proofs); JspC
# compiles the pages and node parses their scripts. Three scripts: a hand-written SQL*Plus script
# with Chinese comments in GB18030, an export in the form of SQL Developer and DBMS_METADATA
# (UTF-8), and a PL/SQL Developer export whose tables the DAOs meet as that script made them.
find_program(ORVANE_IMPORT_BASH bash REQUIRED)
set(pi_jars /usr/share/java/servlet-api.jar /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)
list(JOIN pi_jars ":" pi_classpath)
file(GLOB_RECURSE pi_support ${CMAKE_CURRENT_LIST_DIR}/support/java/*.java
                              ${CMAKE_CURRENT_LIST_DIR}/struts/standins/*.java)

# PREFIX names the tests; the entries of TABLES are ClassName|TableName|key|key length|second
# key ("" when none)|DAO ("DAO": driven against H2, else compiled and created only).
# FROM_SCRIPT: the DAOs run in tables made by the imported script itself (UTF-8, runnable by H2),
# as in the user's database, with values that fill each column as that script declares it.
# NO_PAGES: no JspC.
function(orvane_import_proof prefix script encoding package)
  cmake_parse_arguments(PARSE_ARGV 4 pi "FROM_SCRIPT;NO_PAGES" "" "")
  set(entries ${pi_UNPARSED_ARGUMENTS})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${prefix})
  add_test(NAME ${prefix}_export
    COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:orvane-gen> -DSCRIPT=${script} -DENCODING=${encoding}
            -DPACKAGE=${package} -DOUT=${dir} -P ${CMAKE_CURRENT_LIST_DIR}/import/import_export.cmake)
  set_tests_properties(${prefix}_export PROPERTIES FIXTURES_SETUP ${prefix}_export)

  # A table imported from an ordinary script gets no error finding.
  add_test(NAME ${prefix}_check COMMAND $<TARGET_FILE:orvane-gen> --store ${dir}/store.mdb check --all)
  set_tests_properties(${prefix}_check PROPERTIES FIXTURES_REQUIRED ${prefix}_export)

  set(sources ${pi_support} ${CMAKE_CURRENT_LIST_DIR}/dao/DaoProof.java
              ${CMAKE_CURRENT_LIST_DIR}/struts/harness/OracleCheck.java)
  set(scripts)
  foreach(entry ${entries})
    string(REPLACE "|" ";" f "${entry}")
    list(GET f 0 cls)
    list(GET f 1 table)
    list(APPEND sources ${dir}/gen/${cls}/${cls}.java ${dir}/gen/${cls}/${cls}DAO.java
                        ${dir}/gen/${cls}/${cls}Action.java)
    list(APPEND scripts ${dir}/gen/${cls}/${table}.sql)
  endforeach()

  add_test(NAME ${prefix}_compile
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${dir}/classes -cp ${pi_classpath} ${sources})
  set_tests_properties(${prefix}_compile PROPERTIES FIXTURES_REQUIRED ${prefix}_export
                       FIXTURES_SETUP ${prefix}_compiled)

  # Every generated script in one schema, one after the other.
  add_test(NAME ${prefix}_oracle
    COMMAND ${Java_JAVA_EXECUTABLE} -cp ${dir}/classes:${pi_classpath} OracleCheck ${scripts})
  set_tests_properties(${prefix}_oracle PROPERTIES FIXTURES_REQUIRED ${prefix}_compiled)

  if(NOT pi_NO_PAGES)
    add_test(NAME ${prefix}_pages
      COMMAND ${ORVANE_IMPORT_BASH} ${CMAKE_CURRENT_LIST_DIR}/import/pages_proof.sh ${dir}/gen ${dir}/pages)
    set_tests_properties(${prefix}_pages PROPERTIES FIXTURES_REQUIRED ${prefix}_export TIMEOUT 300)
  endif()

  foreach(entry ${entries})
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
    set(url "jdbc:h2:mem:${prefix}_${cls}\;MODE=Oracle\;DB_CLOSE_DELAY=-1")
    if(pi_FROM_SCRIPT)
      set(ddl -Dorvane.proof.original=true DaoProof ${script})
    else()
      set(ddl DaoProof ${dir}/gen/${cls}/${table}.sql)
    endif()
    add_test(NAME ${prefix}_dao_${cls}
      COMMAND ${Java_JAVA_EXECUTABLE} -Dorvane.jdbc.url=${url}
              -cp ${dir}/classes:${pi_classpath} ${ddl} ${package}.${cls}
              ${table} ${key} ${keylen} ${second})
    set_tests_properties(${prefix}_dao_${cls} PROPERTIES FIXTURES_REQUIRED ${prefix}_compiled)
  endforeach()
endfunction()

orvane_import_proof(proof_import ${CMAKE_CURRENT_LIST_DIR}/import/shop_gb18030.sql GB18030 com.dao.shop
  "Customer|CUSTOMER|CUSTOMER_ID|9||DAO"
  "Goods|GOODS|GOODS_CODE|12|VERSION_NO|DAO"
  "ShopOrder|SHOP_ORDER|ORDER_NO|10|REGION|DAO"
  # NUMBER(12,2) becomes a BigDecimal column of Scale 2, which the generated script keeps.
  "OrderLine|order_line|line_id|9||DAO")

# The harness fills String columns with text and the second key with a word, which NUMBER(8,2),
# CHAR(1) and a DATE key do not take: those tables are compiled and created only.
orvane_import_proof(proof_import_hr ${CMAKE_CURRENT_LIST_DIR}/import/hr_export_utf8.sql UTF-8 com.dao.hr
  "Departments|DEPARTMENTS|DEPARTMENT_ID|4||DAO"
  "Employees|EMPLOYEES|EMPLOYEE_ID|6||"
  "Documents|DOCUMENTS|DOC_ID|9||"
  "JobHistory|JOB_HISTORY|EMPLOYEE_ID|6|START_DATE|"
  # A link table without a primary key: its unique constraint of NOT NULL columns is the key.
  "EmpProjects|EMP_PROJECTS|EMPLOYEE_ID|19|PROJECT_CODE|DAO")

# Snowflake-style NUMBER(19) ids, NUMBER(12,2) amounts and NUMBER(10) counters; a link table
# keyed by its unique constraint (no primary key) and one by a long and a String. Ids run from
# 9,000,000,000,000,000,001 and 5,000,000,001, amounts carry two decimals.
orvane_import_proof(proof_import_billing ${CMAKE_CURRENT_LIST_DIR}/import/billing_plsqldev.sql UTF-8
  com.dao.billing FROM_SCRIPT NO_PAGES
  "Account|ACCOUNT|account_id|19||DAO"
  "Payment|PAYMENT|payment_id|19||DAO"
  "AccountTag|ACCOUNT_TAG|account_id|19|tag_id|DAO"
  "AccountRole|ACCOUNT_ROLE|account_id|19|role_code|DAO")

# Real data through the generated DAOs: scales, NULLs of nullable whole numbers and a key of two
# columns in tables made by Orvane's own Oracle script, and a binary column the import leaves out,
# untouched by an update of a table made by the user's script.
set(rd ${CMAKE_CURRENT_BINARY_DIR}/proof_real_data)
add_test(NAME proof_real_data_export
  COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:orvane-gen> -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/import/real_data.sql
          -DENCODING=UTF-8 -DPACKAGE=com.dao.real -DOUT=${rd} -P ${CMAKE_CURRENT_LIST_DIR}/import/import_export.cmake)
set_tests_properties(proof_real_data_export PROPERTIES FIXTURES_SETUP proof_real_data_export)
add_test(NAME proof_real_data_compile
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${rd}/classes -cp ${pi_classpath} ${pi_support}
          ${CMAKE_CURRENT_LIST_DIR}/import/RealDataProof.java
          ${rd}/gen/Measure/Measure.java ${rd}/gen/Measure/MeasureDAO.java
          ${rd}/gen/SessionAttr/SessionAttr.java ${rd}/gen/SessionAttr/SessionAttrDAO.java)
set_tests_properties(proof_real_data_compile PROPERTIES FIXTURES_REQUIRED proof_real_data_export
                     FIXTURES_SETUP proof_real_data_compiled)
add_test(NAME proof_real_data_dao
  COMMAND ${Java_JAVA_EXECUTABLE} -cp ${rd}/classes:${pi_classpath} RealDataProof
          ${rd}/gen/Measure/MEASURE.sql ${rd}/gen/SessionAttr/SESSION_ATTR.sql
          ${CMAKE_CURRENT_LIST_DIR}/import/real_data.sql com.dao.real)
set_tests_properties(proof_real_data_dao PROPERTIES FIXTURES_REQUIRED proof_real_data_compiled)
