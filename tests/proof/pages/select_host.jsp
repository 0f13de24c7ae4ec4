<%@ page contentType="text/html; charset=UTF-8" %>
<%@ page import="@PACKAGE@.*" %>
<html>
<body>
<form name="form1" method="post" action="pick.do">
<%@ include file="@FRAGMENT@" %>
</form>
</body>
</html>
