-- Stands in for the generated Oracle script until the proof uses it.
CREATE TABLE UserInfo(
        "USERID" NUMBER(10)  NOT NULL,
        "LOGINNAME" VARCHAR2(30 byte)  NOT NULL,
        "USERNAME" VARCHAR2(50 byte) NULL,
        "AGE" NUMBER(3) NULL,
        "CREATETIME" DATE NULL,
        CONSTRAINT "USERID" PRIMARY KEY("USERID")
);
