-- A vendor's script whose column comments hold page markup, JSP elements and expression
-- language: the import takes them as display names, the pages must show them as text.
-- Written raw, DIARY's list page runs its code and scripts on every view, and JOURNAL's
-- edit page ends its opening Java block in a comment and runs what follows.
CREATE TABLE DIARY (
  DIARY_ID NUMBER(9) PRIMARY KEY,
  TITLE VARCHAR2(80) NOT NULL,
  BODY VARCHAR2(200),
  MOOD VARCHAR2(40),
  PLACE VARCHAR2(40)
);
COMMENT ON COLUMN DIARY.DIARY_ID IS '<img src=x onerror=orvaneXss=1;alert(2)>';
COMMENT ON COLUMN DIARY.TITLE IS '</script><script>orvaneXss=1;alert(1)</script>';
COMMENT ON COLUMN DIARY.BODY IS '${Runtime.getRuntime().exec("touch el")}';
COMMENT ON COLUMN DIARY.MOOD IS '<%new java.io.File("j5").mkdir();%>';
COMMENT ON COLUMN DIARY.PLACE IS '<b>"d"</b> &amp; $ #x';

CREATE TABLE JOURNAL (
  JOURNAL_ID NUMBER(9) PRIMARY KEY,
  TAGS VARCHAR2(40) NOT NULL
);
COMMENT ON COLUMN JOURNAL.TAGS IS 'x%><%new java.io.File("j6").mkdir();%><%//';
