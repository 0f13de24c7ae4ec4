-- Stands in for the generated Oracle script until the proof uses it.
CREATE TABLE DEPT(
        "DEPTID" NUMBER(10)  NOT NULL,
        "DEPTNAME" VARCHAR2(40 byte)  NOT NULL,
        "BUDGET" NUMBER(10) NULL,
        CONSTRAINT "DEPTID" PRIMARY KEY("DEPTID")
);
