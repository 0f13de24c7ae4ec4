<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ExportFromWindow</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导出当前表 %1 的八个文件，还是全部 %2 个表的文件？</source>
        <translation>Export the eight files of the current table %1, or the files of all %2 tables?</translation>
    </message>
    <message>
        <source>当前表</source>
        <translation>Current table</translation>
    </message>
    <message>
        <source>全部表</source>
        <translation>All tables</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出到文件夹</source>
        <translation>Export to folder</translation>
    </message>
    <message>
        <source>……另有 %1 个</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>文件夹里已有 %1 个要导出的文件。替换它们吗？</source>
        <translation>Files already in the folder that the export would write: %1. Replace them?</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>已写入 %1 个文件（%2 个表）。</source>
        <translation>Files written: %1 (tables: %2).</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>无法读取表的定义，没有导出。</source>
        <translation>The table definitions cannot be read; nothing was exported.</translation>
    </message>
    <message>
        <source>还没有表，没有可导出的文件。</source>
        <translation>There are no tables yet, so there is nothing to export.</translation>
    </message>
    <message>
        <source>导出被拒绝，没有写入任何文件。</source>
        <translation>The export was refused; no file was written.</translation>
    </message>
    <message>
        <source>正在导出 %1 个表…</source>
        <translation>Exporting %1 tables…</translation>
    </message>
    <message>
        <source>导出已取消，没有写入任何文件。</source>
        <translation>The export was cancelled; no file was written.</translation>
    </message>
    <message>
        <source>导出失败，没有写入任何文件。</source>
        <translation>The export failed; no file was written.</translation>
    </message>
    <message>
        <source>表 %1（类名“%2”）的类名或表名不能用作文件夹和文件的名字：它们不能为空，不能含 /、\、.. 或控制字符，也不能以 .orvane- 开头。</source>
        <translation>The class name or table name of table %1 (class name “%2”) cannot name a folder or file: they may not be empty, hold /, \, .. or control characters, or start with .orvane-.</translation>
    </message>
    <message>
        <source>表 %1 和表 %2 的类名都是“%3”，会写进同一个文件夹。</source>
        <translation>Tables %1 and %2 both have the class name “%3” and would write into one folder.</translation>
    </message>
    <message>
        <source>文件夹 %1 里有导出不能替换的东西（链接，或者文件该在的地方是一个文件夹）。</source>
        <translation>The folder %1 holds something the export cannot replace (a link, or a folder where a file goes).</translation>
    </message>
    <message>
        <source>导出没有完成：%1 个表的 %2 个文件已写入，其余的没有写入。</source>
        <translation>The export did not finish: %2 files of %1 tables were written, the rest were not.</translation>
    </message>
    <message>
        <source>请检查文件夹 %1 是否可以写入。</source>
        <translation>Check that the folder %1 can be written to.</translation>
    </message>
</context>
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
    <name>orvane::FindBar</name>
    <message>
        <source>查找：</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>下一个匹配 (F3)</source>
        <translation>Next match (F3)</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>上一个匹配 (Shift+F3)</source>
        <translation>Previous match (Shift+F3)</translation>
    </message>
    <message>
        <source>找不到</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>关闭查找 (Esc)</source>
        <translation>Close find (Esc)</translation>
    </message>
</context>
<context>
    <name>orvane::FindingsPanel</name>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>检查当前表的元数据：生成的代码会在哪里出错 (F7)</source>
        <translation>Check the current table&apos;s metadata: where the generated code will fail (F7)</translation>
    </message>
    <message>
        <source>%1 的检查结果</source>
        <translation>Findings for %1</translation>
    </message>
    <message>
        <source>没有发现问题：%1 的代码可以生成。</source>
        <translation>No findings: the code of %1 can be generated.</translation>
    </message>
    <message>
        <source>%1 的检查结果：%2 个错误，%3 个警告</source>
        <translation>Findings for %1: errors %2, warnings %3</translation>
    </message>
    <message>
        <source>表</source>
        <translation>table</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>检查结果</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>按“产生代码”或“检查”后，这里列出当前表的问题。</source>
        <translation>After Generate or Check, the problems of the current table are listed here.</translation>
    </message>
    <message>
        <source>%1  %2：%3</source>
        <translation>%1  %2: %3</translation>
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
    <name>orvane::ImportDialog</name>
    <message>
        <source>导入 Oracle 建表脚本</source>
        <translation>Import Oracle DDL scripts</translation>
    </message>
    <message>
        <source>脚本：</source>
        <translation>Scripts:</translation>
    </message>
    <message>
        <source>新表的包名；替换字段的表保留自己的包名</source>
        <translation>The package of new tables; a table whose fields are replaced keeps its own</translation>
    </message>
    <message>
        <source>包名：</source>
        <translation>Package:</translation>
    </message>
    <message>
        <source>脚本的编码：UTF-8，或者中文 Windows 工具写的 GB18030</source>
        <translation>The scripts&apos; encoding: UTF-8, or GB18030 as Chinese Windows tools write it</translation>
    </message>
    <message>
        <source>编码：</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>替换已有的同名表的字段（表的类名、包名和文件头保持不变）</source>
        <translation>Replace the fields of tables of the same name already in the store (their class name, package and file header stay)</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法读取元数据文件里已有的表。</source>
        <translation>The tables already in the store cannot be read.</translation>
    </message>
    <message>
        <source>这些脚本无法导入：%1</source>
        <translation>These scripts cannot be imported: %1</translation>
    </message>
    <message>
        <source>这些脚本无法导入，没有导入任何表。</source>
        <translation>These scripts cannot be imported; no table was imported.</translation>
    </message>
    <message numerus="yes">
        <source>替换 TableID %1 的 %n 个字段</source>
        <translation>
            <numerusform>replaces the fields of TableID %1 with %n field</numerusform>
            <numerusform>replaces the fields of TableID %1 with %n fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>新表，%n 个字段</source>
        <translation>
            <numerusform>new table, %n field</numerusform>
            <numerusform>new table, %n fields</numerusform>
        </translation>
    </message>
    <message>
        <source>这些脚本里没有 CREATE TABLE，没有可导入的表。</source>
        <translation>These scripts hold no CREATE TABLE: there is no table to import.</translation>
    </message>
    <message>
        <source>没有警告。</source>
        <translation>No warnings.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个警告（导入照样进行）：</source>
        <translation>
            <numerusform>%n warning (the import goes ahead):</numerusform>
            <numerusform>%n warnings (the import goes ahead):</numerusform>
        </translation>
    </message>
    <message>
        <source>表没有导入。</source>
        <translation>No table was imported.</translation>
    </message>
    <message>
        <source>SQL 脚本 (*.sql);;所有文件 (*)</source>
        <translation>SQL scripts (*.sql);;All files (*)</translation>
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
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>无法读取这个表的定义，代码没有生成。</source>
        <translation>The definition of this table cannot be read; no code was generated.</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message numerus="yes">
        <source>已导入 %n 个表。</source>
        <translation>
            <numerusform>%n table imported.</numerusform>
            <numerusform>%n tables imported.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有当前表，没有可以检查的内容。</source>
        <translation>There is no current table, so there is nothing to check.</translation>
    </message>
    <message>
        <source>当前表已经不在元数据文件里。</source>
        <translation>The current table is no longer in the store.</translation>
    </message>
    <message>
        <source>无法读取这个表的定义，没有检查。</source>
        <translation>The definition of this table cannot be read; nothing was checked.</translation>
    </message>
    <message>
        <source>从 Oracle 建表脚本（*.sql）读入表的定义，先预览再导入 (Ctrl+I)</source>
        <translation>Read table definitions from Oracle DDL scripts (*.sql), with a preview before importing (Ctrl+I)</translation>
    </message>
    <message>
        <source>把当前表或全部表的八个文件写入一个文件夹 (Ctrl+E)</source>
        <translation>Write the eight files of the current table or of all tables into a folder (Ctrl+E)</translation>
    </message>
    <message>
        <source>检查过的表已经删除。</source>
        <translation>The checked table has been deleted.</translation>
    </message>
</context>
<context>
    <name>orvane::PaneStatus</name>
    <message>
        <source>%1：已生成</source>
        <translation>%1: generated</translation>
    </message>
    <message>
        <source>%1：表已修改，各页的代码已过时，请重新生成</source>
        <translation>%1: the table has changed; the code in the panes is out of date, generate again</translation>
    </message>
    <message>
        <source>%1：表已删除，各页的代码已过时</source>
        <translation>%1: the table was deleted; the code in the panes is out of date</translation>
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
<context>
    <name>orvane::TemplateBar</name>
    <message>
        <source>模板 (*.txt *.java *.jsp *.html *.htm);;所有文件 (*)</source>
        <translation>Templates (*.txt *.java *.jsp *.html *.htm);;All files (*)</translation>
    </message>
    <message>
        <source>载入模板…</source>
        <translation>Load template…</translation>
    </message>
    <message>
        <source>从文件读入这个模板（UTF-8 文本）</source>
        <translation>Read this template from a file (UTF-8 text)</translation>
    </message>
    <message>
        <source>保存模板…</source>
        <translation>Save template…</translation>
    </message>
    <message>
        <source>把这个模板写入文件（UTF-8 文本）</source>
        <translation>Write this template to a file (UTF-8 text)</translation>
    </message>
    <message>
        <source>无法写入模板 %1：%2</source>
        <translation>Cannot write the template %1: %2</translation>
    </message>
    <message>
        <source>载入模板 %1</source>
        <translation>Load template %1</translation>
    </message>
    <message>
        <source>保存模板 %1</source>
        <translation>Save template %1</translation>
    </message>
    <message>
        <source>模板 %1 已修改。下次启动时模板仍从默认文本开始。关闭前把修改保存到文件吗？</source>
        <translation>The template %1 has been edited. The next start begins again with the default text. Save the edits to a file before closing?</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 不是普通文件。模板须是不超过 1 MiB 的 UTF-8 文本文件。</source>
        <translation>%1 is not a regular file. A template must be a UTF-8 text file of at most 1 MiB.</translation>
    </message>
    <message>
        <source>%1 大于 1 MiB。模板须是不超过 1 MiB 的 UTF-8 文本文件。</source>
        <translation>%1 is larger than 1 MiB. A template must be a UTF-8 text file of at most 1 MiB.</translation>
    </message>
    <message>
        <source>%1 不是 UTF-8 文本。模板须是不超过 1 MiB 的 UTF-8 文本文件。</source>
        <translation>%1 is not UTF-8 text. A template must be a UTF-8 text file of at most 1 MiB.</translation>
    </message>
    <message>
        <source>无法读取模板 %1。</source>
        <translation>Cannot read the template %1.</translation>
    </message>
    <message>
        <source>模板 %1 没有载入，窗格里的文本没有变。</source>
        <translation>The template %1 was not loaded; the pane&apos;s text is unchanged.</translation>
    </message>
</context>
</TS>
