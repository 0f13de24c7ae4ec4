# One table's data-access proof: build the fixture store, export the table, compile its value
# object and DAO with the stand-ins and the harness, and run the harness against H2.
# Usage: cmake -DSTORE_TOOL=... -DGEN=... -DJAVAC=... -DJAVA=... -DJARS=a.jar:b.jar
#              -DSUPPORT=dir -DHARNESS=file -DWORK=dir -DTABLE_ID=n -DCLASS=... -DPACKAGE=...
#              -DTABLE=... -DKEY=... -DKEY_LENGTH=n [-DSECOND=...] -P run_proof.cmake
foreach(tool JAVAC JAVA)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found: install default-jdk-headless (scripts/deps)")
  endif()
endforeach()
string(REPLACE ":" ";" jar_list "${JARS}")
foreach(jar ${jar_list})
  if(NOT EXISTS "${jar}")
    message(FATAL_ERROR "${jar} missing: install libcommons-logging-java and libh2-java (scripts/deps)")
  endif()
endforeach()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc})")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/classes)
run("orvane-proof-store" ${STORE_TOOL} ${WORK}/store.mdb)
run("export of table ${TABLE_ID}" ${GEN} --store ${WORK}/store.mdb export ${TABLE_ID} --out ${WORK}/gen)

file(GLOB_RECURSE support_sources ${SUPPORT}/*.java)
set(gen ${WORK}/gen/${CLASS})
# The table comes from the generated Oracle script, as the user would create it.
set(DDL ${gen}/${TABLE}.sql)
run("javac" ${JAVAC} -encoding UTF-8 -nowarn -d ${WORK}/classes -cp ${JARS}
    ${support_sources} ${HARNESS} ${gen}/${CLASS}.java ${gen}/${CLASS}DAO.java)

# Quoted, so that the semicolons of the H2 URL stay inside the one argument.
execute_process(COMMAND ${JAVA} "-Dorvane.jdbc.url=jdbc:h2:mem:proof_dao;MODE=Oracle;DB_CLOSE_DELAY=-1"
                -cp ${WORK}/classes:${JARS} DaoProof ${DDL} ${PACKAGE}.${CLASS} ${TABLE} ${KEY} ${KEY_LENGTH} ${SECOND}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the DAO run failed (${rc})")
endif()
