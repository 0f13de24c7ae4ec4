<%@ page contentType="text/html; charset=UTF-8" %><div id="topmenu">Orvane end-to-end test</div>
<%-- The test's control: orvaneControl is echoed exactly as it comes, so that the test can show
     that a script which does get onto a page is caught by its marker and dialog checks. --%>
<% if (request.getParameter("orvaneControl") != null) { %><div id="control"><%=request.getParameter("orvaneControl")%></div><% } %>
