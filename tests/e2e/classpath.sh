# Sourced: E2E_CLASSPATH, the Debian jars that the test server and the generated code need.
E2E_CLASSPATH=""
for j in tomcat9-catalina tomcat9-coyote tomcat9-jasper tomcat9-jasper-el tomcat9-juli tomcat9-util \
         tomcat9-util-scan tomcat9-api tomcat9-servlet-api tomcat9-jsp-api tomcat9-el-api tomcat9-jaspic-api \
         tomcat9-annotations-api eclipse-jdt-core commons-logging h2; do
  if [ ! -f "/usr/share/java/$j.jar" ]; then
    echo "classpath.sh: /usr/share/java/$j.jar missing (scripts/deps installs it)" >&2
    return 1
  fi
  E2E_CLASSPATH="$E2E_CLASSPATH${E2E_CLASSPATH:+:}/usr/share/java/$j.jar"
done
