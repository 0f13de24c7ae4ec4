<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>main</name>
    <message>
        <source>Orvane：根据表的描述生成 Struts、JSP 和 Oracle 的 Java 代码。</source>
        <translation>Orvane: Java code for Struts, JSP and Oracle from table descriptions.</translation>
    </message>
    <message>
        <source>元数据文件（默认：程序旁边的 Orvane.mdb）。</source>
        <translation>The metadata store (default: Orvane.mdb beside the program).</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
</context>
<context>
    <name>orvane::GridDataSet</name>
    <message>
        <source>没有打开元数据文件。</source>
        <translation>No store is open.</translation>
    </message>
    <message>
        <source>%1：最多 %2 个字符</source>
        <translation>%1: at most %2 characters</translation>
    </message>
    <message>
        <source>%1：请输入整数</source>
        <translation>%1: enter an integer</translation>
    </message>
    <message>
        <source>%1：请输入 -2147483648 到 2147483647 之间的整数</source>
        <translation>%1: enter an integer from -2147483648 to 2147483647</translation>
    </message>
    <message>
        <source>%1：请输入 true 或 false</source>
        <translation>%1: enter true or false</translation>
    </message>
    <message>
        <source>元数据文件正被另一个程序使用，这一行没有保存。请稍后再试。</source>
        <translation>Another program is using the store, so the row was not stored. Please try again in a moment.</translation>
    </message>
    <message>
        <source>这一行没有保存。</source>
        <translation>The row was not stored.</translation>
    </message>
    <message>
        <source>删除这一行？</source>
        <translation>Delete this row?</translation>
    </message>
    <message>
        <source>无法读取元数据文件。</source>
        <translation>The store could not be read.</translation>
    </message>
</context>
<context>
    <name>orvane::MainWindow</name>
    <message>
        <source>为当前表生成代码 (Ctrl+Return, F5)</source>
        <translation>Generate the code of the current table (Ctrl+Return, F5)</translation>
    </message>
    <message>
        <source>复制当前表及它的全部字段 (Ctrl+D)</source>
        <translation>Copy the current table with all its fields (Ctrl+D)</translation>
    </message>
    <message>
        <source>无法打开元数据文件 %1。</source>
        <translation>The store %1 could not be opened.</translation>
    </message>
    <message>
        <source>正在编辑的行无法保存。关闭并放弃它吗？</source>
        <translation>The row in editing could not be stored. Close and discard it?</translation>
    </message>
    <message>
        <source>表没有删除。</source>
        <translation>The table was not deleted.</translation>
    </message>
    <message>
        <source>当前的表还没有保存（或者没有当前的表）：请先保存一个表，再为它添加字段。</source>
        <translation>The current table is not stored yet (or there is none): store a table before adding its fields.</translation>
    </message>
    <message>
        <source>字段没有删除。</source>
        <translation>The field was not deleted.</translation>
    </message>
    <message>
        <source>没有打开元数据文件，所以没有可以显示、编辑或生成的内容。
要使用另一个文件，请用 --store 文件 启动 Orvane。</source>
        <translation>No store is open, so there is nothing to show, edit or generate.
To use another store, start Orvane with --store FILE.</translation>
    </message>
    <message>
        <source>删除这个没有表名的表吗？</source>
        <translation>Delete this table without a name?</translation>
    </message>
    <message>
        <source>删除表“%1”吗？</source>
        <translation>Delete the table “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>它的 %n 个字段也会一起删除。</source>
        <translation>
            <numerusform>Its %n field goes too.</numerusform>
            <numerusform>Its %n fields go too.</numerusform>
        </translation>
    </message>
    <message>
        <source>删除这个没有字段名的字段吗？</source>
        <translation>Delete this field without a name?</translation>
    </message>
    <message>
        <source>删除字段“%1”吗？</source>
        <translation>Delete the field “%1”?</translation>
    </message>
    <message>
        <source>代码没有生成完。</source>
        <translation>The code was not generated completely.</translation>
    </message>
    <message>
        <source>没有可以复制的当前表。</source>
        <translation>There is no current table to copy.</translation>
    </message>
    <message>
        <source>表没有复制。</source>
        <translation>The table was not copied.</translation>
    </message>
    <message>
        <source>已复制表“%1”：副本还需要一个类名。</source>
        <translation>Table “%1” copied: the copy needs a class name.</translation>
    </message>
</context>
<context>
    <name>orvane::RecordNavigator</name>
    <message>
        <source>第一条记录</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>上一条记录</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <source>下一条记录</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>最后一条记录</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>插入记录 (Insert)</source>
        <translation>Insert record (Insert)</translation>
    </message>
    <message>
        <source>删除记录 (Delete)</source>
        <translation>Delete record (Delete)</translation>
    </message>
    <message>
        <source>编辑记录 (F2)</source>
        <translation>Edit record (F2)</translation>
    </message>
    <message>
        <source>保存修改 (Enter)</source>
        <translation>Post edit (Enter)</translation>
    </message>
    <message>
        <source>取消修改 (Esc)</source>
        <translation>Cancel edit (Esc)</translation>
    </message>
    <message>
        <source>刷新数据</source>
        <translation>Refresh data</translation>
    </message>
</context>
</TS>
