# Proofs of the action class, struts-config.xml and the Oracle script: javac compiles the
# generated action against the servlet API and stand-ins for Struts, the JDK's XML parser reads
# the configuration, and H2 in Oracle mode runs the scripts and backs the action's requests.
include(${CMAKE_CURRENT_LIST_DIR}/fixture/tables.cmake)
set(orvane_struts_jars /usr/share/java/servlet-api.jar /usr/share/java/commons-logging.jar /usr/share/java/h2.jar)

add_executable(orvane-proof-samekey-store ${CMAKE_CURRENT_LIST_DIR}/struts/make_same_key_store.cpp)
target_link_libraries(orvane-proof-samekey-store PRIVATE orvane_core)

set(ps_dir ${CMAKE_CURRENT_BINARY_DIR}/proof_struts)
set(ps_gen ${ps_dir}/fixture/gen)
set(ps_standins ${ps_dir}/standins)
list(JOIN orvane_struts_jars ":" ps_jars)
# The property that the data-access support's DbConn reads its JDBC URL from.
set(ps_dbconn_property orvane.jdbc.url)

file(GLOB_RECURSE ps_standin_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/struts/standins/*.java ${CMAKE_CURRENT_LIST_DIR}/struts/harness/*.java)
file(GLOB_RECURSE ps_support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/support/java/*.java)
# The generated action imports org.tarnel.util.*; bring the stand-in package only when the
# shared support does not have it.
foreach(src ${ps_support_sources})
  if(src MATCHES "/org/tarnel/util/")
    list(FILTER ps_standin_sources EXCLUDE REGEX "/org/tarnel/util/")
  endif()
endforeach()

add_test(NAME proof_struts_export
  COMMAND ${CMAKE_COMMAND} -DSTORE_TOOL=$<TARGET_FILE:orvane-proof-store> -DGEN=$<TARGET_FILE:orvane-gen>
          -DOUT=${ps_dir}/fixture -P ${CMAKE_CURRENT_LIST_DIR}/struts/export.cmake)
set_tests_properties(proof_struts_export PROPERTIES FIXTURES_SETUP proof_struts_export)

add_test(NAME proof_struts_samekey_export
  COMMAND ${CMAKE_COMMAND} -DSTORE_TOOL=$<TARGET_FILE:orvane-proof-samekey-store> -DGEN=$<TARGET_FILE:orvane-gen>
          -DOUT=${ps_dir}/samekey -P ${CMAKE_CURRENT_LIST_DIR}/struts/export.cmake)
set_tests_properties(proof_struts_samekey_export PROPERTIES FIXTURES_SETUP proof_struts_samekey)

add_test(NAME proof_struts_standins
  COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${ps_standins} -cp ${ps_jars} ${ps_standin_sources})
set_tests_properties(proof_struts_standins PROPERTIES FIXTURES_SETUP proof_struts_standins)

set(ps_java ${Java_JAVA_EXECUTABLE} -Djava.awt.headless=true)

set(ps_acts FindAdd Add FindEdit Edit Detail Del none BadOrder)
# The fixture tables with an int, long or BigDecimal field that is no key.
set(ps_number_tables UserInfo Dept Product Ledger Transfer)

foreach(entry ${orvane_proof_tables})
  orvane_proof_table("${entry}" t)
  set(cls ${t_class})
  set(table ${t_table})
  set(key ${t_key})
  set(second ${t_second})
  set(dir ${ps_gen}/${cls})
  set(classes ${ps_dir}/classes/${cls})

  add_test(NAME proof_struts_config_${cls}
    COMMAND ${ps_java} -cp ${ps_standins} ConfigCheck ${dir}/struts-config.xml ${dir}/${cls}Action.java ${cls})
  set_tests_properties(proof_struts_config_${cls} PROPERTIES
    FIXTURES_REQUIRED "proof_struts_export;proof_struts_standins")

  add_test(NAME proof_oracle_create_select_${cls}
    COMMAND ${ps_java} -cp ${ps_standins}:${ps_jars} OracleCheck ${dir}/${table}.sql)
  set_tests_properties(proof_oracle_create_select_${cls} PROPERTIES
    FIXTURES_REQUIRED "proof_struts_export;proof_struts_standins")

  add_test(NAME proof_struts_compile_${cls}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -nowarn -d ${classes} -cp ${ps_standins}:${ps_jars}
            ${ps_support_sources} ${dir}/${cls}.java ${dir}/${cls}DAO.java ${dir}/${cls}Action.java)
  set_tests_properties(proof_struts_compile_${cls} PROPERTIES
    FIXTURES_REQUIRED "proof_struts_export;proof_struts_standins" FIXTURES_SETUP proof_struts_compiled_${cls})

  add_test(NAME proof_struts_config_loads_${cls}
    COMMAND ${ps_java} -cp ${ps_standins}:${classes}:${ps_jars}
            ConfigCheck ${dir}/struts-config.xml ${dir}/${cls}Action.java ${cls} load)
  set_tests_properties(proof_struts_config_loads_${cls} PROPERTIES FIXTURES_REQUIRED proof_struts_compiled_${cls})

  set(acts ${ps_acts})
  # A number field beside the keys: an Add with a text that is no number there must throw.
  if(cls IN_LIST ps_number_tables)
    list(APPEND acts BadNumber)
  endif()
  foreach(act ${acts})
    set(url "jdbc:h2:mem:${cls}_${act}\;MODE=Oracle\;DB_CLOSE_DELAY=-1")
    add_test(NAME proof_struts_execute_${cls}_${act}
      COMMAND ${ps_java} -D${ps_dbconn_property}=${url} -Dorvane.proof.url=${url}
              -cp ${ps_standins}:${classes}:${ps_jars} ActionProof ${dir} ${act} ${key} ${second})
    set_tests_properties(proof_struts_execute_${cls}_${act} PROPERTIES FIXTURES_REQUIRED proof_struts_compiled_${cls})
  endforeach()
endforeach()

# Two tables keyed by columns of the same name, created one after the other in one schema.
add_test(NAME proof_oracle_same_key_name
  COMMAND ${ps_java} -cp ${ps_standins}:${ps_jars} OracleCheck
          ${ps_dir}/samekey/gen/Customer/CUSTOMER.sql ${ps_dir}/samekey/gen/Supplier/SUPPLIER.sql)
set_tests_properties(proof_oracle_same_key_name PROPERTIES
  FIXTURES_REQUIRED "proof_struts_samekey;proof_struts_standins")
