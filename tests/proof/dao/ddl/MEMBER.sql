-- Stands in for the generated Oracle script until the proof uses it.
CREATE TABLE MEMBER(
        "MEMBERNO" CHAR(6 byte)  NOT NULL,
        "REGION" VARCHAR2(10 byte)  NOT NULL,
        "NICK" NVARCHAR2(30) NULL,
        "JOINED" DATE NULL,
        CONSTRAINT "MEMBERNO" PRIMARY KEY("MEMBERNO")
);
