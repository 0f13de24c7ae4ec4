<%@ page contentType="text/html; charset=UTF-8" %><div id="topmenu">Orvane end-to-end test</div>
