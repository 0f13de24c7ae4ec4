---------------------------------------------
-- Export file for user BILLING@ORCL       --
-- Created by admin on 2026/12/20, 10:12:31 --
---------------------------------------------

set define off
spool billing.log

prompt
prompt Creating table ACCOUNT
prompt ======================
prompt
create table ACCOUNT
(
  account_id   NUMBER(19) not null,
  account_name VARCHAR2(60) not null,
  balance      NUMBER(12,2) default 0 not null,
  branch_no    NUMBER(10),
  opened_at    DATE
)
;
comment on table ACCOUNT
  is '账户';
comment on column ACCOUNT.account_id
  is '账户编号（雪花算法生成，超过 int 范围）';
comment on column ACCOUNT.balance
  is '余额，单位：元';
comment on column ACCOUNT.branch_no
  is '开户网点';
alter table ACCOUNT
  add constraint PK_ACCOUNT primary key (ACCOUNT_ID);

prompt
prompt Creating table PAYMENT
prompt ======================
prompt
create table PAYMENT
(
  payment_id NUMBER(19) not null,
  account_id NUMBER(19) not null,
  amount     NUMBER(12,2) not null,
  fee        NUMBER(12,2),
  batch_no   NUMBER(10),
  remark     VARCHAR2(200),
  paid_at    DATE
)
;
comment on table PAYMENT
  is '付款流水';
comment on column PAYMENT.amount
  is '金额（元），两位小数';
comment on column PAYMENT.remark
  is '备注: 例如 ''退款''';
alter table PAYMENT
  add constraint PK_PAYMENT primary key (PAYMENT_ID);
create index IX_PAYMENT_ACCOUNT on PAYMENT (ACCOUNT_ID);

prompt
prompt Creating table ACCOUNT_TAG
prompt ==========================
prompt
create table ACCOUNT_TAG
(
  account_id NUMBER(19) not null,
  tag_id     NUMBER(10) not null,
  weight     NUMBER(12,2),
  tagged_at  DATE
)
;
comment on table ACCOUNT_TAG
  is '账户标签（关联表，无主键）';
alter table ACCOUNT_TAG
  add constraint UK_ACCOUNT_TAG unique (ACCOUNT_ID, TAG_ID);

prompt
prompt Creating table ACCOUNT_ROLE
prompt ===========================
prompt
create table ACCOUNT_ROLE
(
  account_id NUMBER(19) not null,
  role_code  VARCHAR2(20) not null,
  granted_by VARCHAR2(30),
  quota      NUMBER(12,2)
)
;
comment on table ACCOUNT_ROLE
  is '账户角色';
comment on column ACCOUNT_ROLE.role_code
  is '角色代码';
alter table ACCOUNT_ROLE
  add constraint PK_ACCOUNT_ROLE primary key (ACCOUNT_ID, ROLE_CODE);

spool off
