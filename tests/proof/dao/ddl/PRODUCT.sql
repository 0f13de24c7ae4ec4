-- Stands in for the generated Oracle script until the proof uses it.
CREATE TABLE PRODUCT(
        "CODE" VARCHAR2(8 byte)  NOT NULL,
        "VERSION" NUMBER(5)  NOT NULL,
        "TITLE" VARCHAR2(60 byte) NULL,
        "PRICE" NUMBER(10) NULL,
        "RELEASED" DATE NULL,
        CONSTRAINT "CODE" PRIMARY KEY("CODE")
);
