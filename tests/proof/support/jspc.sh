# Sourced by the page proofs: jasper_classpath sets JASPER_CLASSPATH to the jars of Jasper's JSP
# compiler; run_jspc compiles every page of ./web into ./gen in one run, its output in
# ./jspc.log (a page that fails does not stop the others; -compile has Jasper's own compiler
# turn each generated servlet into a class).
jasper_classpath() {
  local j d found
  JASPER_CLASSPATH=""
  for j in tomcat9-jasper tomcat9-jasper-el tomcat9-juli tomcat9-servlet-api tomcat9-jsp-api tomcat9-el-api \
           tomcat9-api tomcat9-util tomcat9-util-scan ant eclipse-jdt-core; do
    found=""
    for d in /usr/share/java /usr/share/tomcat9/lib; do
      if [ -f "$d/$j.jar" ]; then found="$d/$j.jar"; break; fi
    done
    if [ -z "$found" ]; then
      echo "$(basename "$0"): $j.jar not found (Debian: libtomcat9-java, ant, libeclipse-jdt-core-java)" >&2
      return 1
    fi
    JASPER_CLASSPATH="$JASPER_CLASSPATH${JASPER_CLASSPATH:+:}$found"
  done
}

run_jspc() {
  java -cp "$JASPER_CLASSPATH" org.apache.jasper.JspC -webapp web -d gen -compile -javaEncoding UTF-8 > jspc.log 2>&1
}
