-- Columns as real schemas have them: amounts with a scale, nullable whole numbers (a parent that
-- may be none, an order that may be unset), a picture, and a key of two columns.
CREATE TABLE MEASURE (
  MEASURE_ID NUMBER(9) NOT NULL,
  AMOUNT     NUMBER(10,4),
  RATE       DECIMAL(5,2),
  PARENT_ID  NUMBER(9),
  SORT_ORDER NUMBER(19),
  NOTE       VARCHAR2(40),
  PHOTO      BLOB,
  CONSTRAINT PK_MEASURE PRIMARY KEY (MEASURE_ID)
);

CREATE TABLE SESSION_ATTR (
  SESSION_ID VARCHAR2(36) NOT NULL,
  ATTR_NAME  VARCHAR2(200) NOT NULL,
  ATTR_VALUE VARCHAR2(100),
  CONSTRAINT PK_SESSION_ATTR PRIMARY KEY (SESSION_ID, ATTR_NAME)
);
