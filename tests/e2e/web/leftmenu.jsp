<%@ page contentType="text/html; charset=UTF-8" %><div id="leftmenu"><a href="account.do">Account</a> <a href="note.do">Note</a></div>
