<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AskAboutCheckErrors</name>
    <message>
        <source>%1，字段 %2：%3</source>
        <translation>%1, field %2: %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n 个表有检查错误：它们生成的代码不能编译、加载或运行。</source>
        <translation>
            <numerusform>%n table has check errors: its generated code will not compile, load or run.</numerusform>
            <numerusform>%n tables have check errors: their generated code will not compile, load or run.</numerusform>
        </translation>
    </message>
    <message>
        <source>……另有 %1 个错误</source>
        <translation>… and %1 more errors</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>让第一个有错误的表成为当前表，并在表格下列出它的检查结果</source>
        <translation>Make the first table with errors the current one and list its findings under the grids</translation>
    </message>
</context>
<context>
    <name>CodeTabs</name>
    <message>
        <source>请设置好数据库，然后按&quot;生成代码&quot;</source>
        <translation>Set up the metadata, then press &quot;Generate&quot;</translation>
    </message>
    <message>
        <source>在这里生成java VO</source>
        <translation>The Java VO is generated here</translation>
    </message>
    <message>
        <source>在这里生成java DO</source>
        <translation>The Java DO is generated here</translation>
    </message>
    <message>
        <source>在这里生成jsp list</source>
        <translation>The JSP list page is generated here</translation>
    </message>
    <message>
        <source>在这里生成struts servlet action</source>
        <translation>The Struts servlet action is generated here</translation>
    </message>
    <message>
        <source>在这里生成jsp edit</source>
        <translation>The JSP edit page is generated here</translation>
    </message>
    <message>
        <source>在这里生成 struts-config.xml</source>
        <translation>The struts-config.xml is generated here</translation>
    </message>
    <message>
        <source>在这里生成oracle 建表语句 查询语句</source>
        <translation>The Oracle CREATE TABLE and query statements are generated here</translation>
    </message>
</context>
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
    <message>
        <source>导出表 %1 的八个文件。</source>
        <translation>Export the eight files of table %1.</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出全部 %1 个表的文件。</source>
        <translation>Export the files of all %1 tables.</translation>
    </message>
    <message>
        <source>写入项目（保留你的修改）</source>
        <translation>into a project (keeps your edits)</translation>
    </message>
    <message>
        <source>把文件合并到你的 Web 应用的源码树里：你改过的地方保留，表的变化合并进去</source>
        <translation>Merge the files into your web application&apos;s source tree: your edits stay, the table&apos;s changes are merged in</translation>
    </message>
    <message numerus="yes">
        <source>其中 %n 个表有检查错误，它们的代码不能正常使用。</source>
        <translation>
            <numerusform>%n of them has check errors: its code will not work as it is.</numerusform>
            <numerusform>%n of them have check errors: their code will not work as it is.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有可以打开这个文件夹的文件管理器。文件在：</source>
        <translation>No file manager could open this folder. The files are in:</translation>
    </message>
    <message>
        <source>仍然同步吗？</source>
        <translation>Sync anyway?</translation>
    </message>
    <message>
        <source>仍然同步</source>
        <translation>Sync anyway</translation>
    </message>
    <message>
        <source>不同步</source>
        <translation>Don&apos;t sync</translation>
    </message>
    <message>
        <source>仍然导出吗？</source>
        <translation>Export anyway?</translation>
    </message>
    <message>
        <source>仍然导出</source>
        <translation>Export anyway</translation>
    </message>
    <message>
        <source>不导出</source>
        <translation>Don&apos;t export</translation>
    </message>
    <message>
        <source>把当前表 %1 的八个文件同步到项目，还是全部 %2 个表的文件？</source>
        <translation>Sync the eight files of the current table %1 into a project, or the files of all %2 tables?</translation>
    </message>
    <message>
        <source>把表 %1 的八个文件同步到项目。</source>
        <translation>Sync the eight files of table %1 into a project.</translation>
    </message>
    <message>
        <source>把全部 %1 个表的文件同步到项目。</source>
        <translation>Sync the files of all %1 tables into a project.</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>表 %1（类名“%2”）的表名、类名、包名、字段名或类型里有生成的代码不能放在它所在位置的字符：名字会在那里结束，其余的部分会变成代码。检查把它列为错误。</source>
        <translation>The table name, class name, package, a field name or a field type of table %1 (class name “%2”) holds characters the generated code cannot hold where it writes them: the name would end there and the rest become code. The check lists it as an error.</translation>
    </message>
</context>
<context>
    <name>GridColumns</name>
    <message>
        <source>表名</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>类名</source>
        <translation>Class name</translation>
    </message>
    <message>
        <source>包名</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>文件头信息</source>
        <translation>File header</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>字段名</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>中文名</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Java类型</source>
        <translation>Java type</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>是否主键</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>第二主键</source>
        <translation>Second key</translation>
    </message>
    <message>
        <source>是否可空</source>
        <translation>Nullable</translation>
    </message>
    <message>
        <source>是否外键</source>
        <translation>Foreign key</translation>
    </message>
    <message>
        <source>Desca</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>小数位</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>ShownName</name>
    <message>
        <source>%1（TableID %2）</source>
        <translation>%1 (TableID %2)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>SyncFromWindow</name>
    <message>
        <source>新文件</source>
        <translation>new</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>updated</translation>
    </message>
    <message>
        <source>合并你的修改</source>
        <translation>merged with your edits</translation>
    </message>
    <message>
        <source>冲突</source>
        <translation>conflict</translation>
    </message>
    <message>
        <source>你已删除，不再写入</source>
        <translation>deleted by you, not written again</translation>
    </message>
    <message>
        <source>不是 Orvane 写的，不动</source>
        <translation>not Orvane&apos;s, left alone</translation>
    </message>
    <message>
        <source>接管</source>
        <translation>adopted</translation>
    </message>
    <message>
        <source>保留你的修改</source>
        <translation>kept (your edits)</translation>
    </message>
    <message>
        <source>不变</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>%1：%2 个</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>没有文件</source>
        <translation>no files</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请检查项目文件夹 %1 是否可以写入，是否有另一个同步正在进行。</source>
        <translation>Check that the project folder %1 can be written to and that no other sync is running in it.</translation>
    </message>
    <message>
        <source>表 %1 的类名、表名或包名不能用作文件夹和文件的名字。</source>
        <translation>The class, table or package name of table %1 cannot name folders and files.</translation>
    </message>
    <message>
        <source>表 %1 和表 %2 会写同一个文件。</source>
        <translation>Tables %1 and %2 would write the same file.</translation>
    </message>
    <message>
        <source>项目里的 %1 是一个链接：同步不通过链接写入。</source>
        <translation>%1 in the project is a symbolic link: sync does not write through links.</translation>
    </message>
    <message>
        <source>项目里的 %1 挡住了要写的文件。</source>
        <translation>%1 in the project stands where a file goes.</translation>
    </message>
    <message>
        <source>表已不在库里。</source>
        <translation>The table is no longer in the store.</translation>
    </message>
    <message>
        <source>请检查项目文件夹 %1。</source>
        <translation>Check the project folder %1.</translation>
    </message>
    <message>
        <source>选择项目文件夹</source>
        <translation>Choose the project folder</translation>
    </message>
    <message>
        <source>同步到项目</source>
        <translation>Sync into a project</translation>
    </message>
    <message>
        <source>同步到 %1，保留你在项目里的修改：</source>
        <translation>Sync into %1, keeping your edits in the project:</translation>
    </message>
    <message>
        <source>同步</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已同步：%1。</source>
        <translation>Synced: %1.</translation>
    </message>
    <message>
        <source>这些文件需要你处理（冲突处有 &lt;&lt;&lt;&lt;&lt;&lt;&lt; yours 和 &gt;&gt;&gt;&gt;&gt;&gt;&gt; generated 标记）：</source>
        <translation>These files need you (conflicts are marked &lt;&lt;&lt;&lt;&lt;&lt;&lt; yours and &gt;&gt;&gt;&gt;&gt;&gt;&gt; generated):</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>同步被拒绝，没有写入任何文件。</source>
        <translation>The sync was refused; no file was written.</translation>
    </message>
    <message>
        <source>同步没有完成：已写入 %1 个文件。再同步一次可以完成。</source>
        <translation>The sync did not finish: %1 files were written. Sync again to finish it.</translation>
    </message>
    <message>
        <source>同步失败，没有写入任何文件。</source>
        <translation>The sync failed; no file was written.</translation>
    </message>
    <message>
        <source>把不是 Orvane 写的文件当作你修改过的版本（以后表的变化合并进去）</source>
        <translation>Take the files Orvane did not write as your edited versions (the table&apos;s changes merge into them from now on)</translation>
    </message>
    <message>
        <source>表 %1 的表名、类名、包名、字段名或类型里有生成的代码不能放在它所在位置的字符。</source>
        <translation>The table name, class name, package, a field name or a field type of table %1 holds characters the generated code cannot hold where it writes them.</translation>
    </message>
    <message>
        <source>不是 %1，不动</source>
        <translation>not %1, left alone</translation>
    </message>
    <message>
        <source>只读，不动</source>
        <translation>read-only, left alone</translation>
    </message>
    <message>
        <source>回到上次同步前，重新合并</source>
        <translation>back as before the last sync, merged again</translation>
    </message>
    <message>
        <source>移到新位置，带着你的修改</source>
        <translation>moved to its new place, with your edits</translation>
    </message>
    <message>
        <source>跳过的选择片段（表缺少它调用的字段）：%1 个</source>
        <translation>selection fragments skipped (their table lacks the fields they call): %1</translation>
    </message>
    <message>
        <source>项目文件的编码：</source>
        <translation>Encoding of the project&apos;s files:</translation>
    </message>
    <message>
        <source>项目文件夹是只读的：不能同步。请先让它可以写入。</source>
        <translation>The project folder is read-only: nothing can be synced into it. Make it writable first.</translation>
    </message>
    <message>
        <source>系统打不开这个文件。</source>
        <translation>The system cannot open this file.</translation>
    </message>
    <message>
        <source>请自己打开 %1。</source>
        <translation>Open %1 yourself.</translation>
    </message>
    <message>
        <source>这个文件夹不像一个 Web 应用。Java 源文件放在（相对项目文件夹）：</source>
        <translation>This folder does not look like a web application. The Java sources go into (relative to the project folder):</translation>
    </message>
    <message>
        <source>网页放在（相对项目文件夹）：</source>
        <translation>The web pages go into (relative to the project folder):</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Orvane：根据表的描述生成 Struts、JSP 和 Oracle 的 Java 代码。</source>
        <translation>Orvane: Java code for Struts, JSP and Oracle from table descriptions.</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>元数据文件（默认：上次打开的元数据文件，或者默认的 Orvane.mdb，见 man orvane）。</source>
        <translation>The store (default: the store opened last, or the default Orvane.mdb, see man orvane).</translation>
    </message>
    <message>
        <source>要打开的元数据文件，同 --store 文件。</source>
        <translation>The store to open, as --store FILE.</translation>
    </message>
    <message>
        <source>[文件]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>orvane：只能打开一个元数据文件：给一个文件，或者 --store 文件。</source>
        <translation>orvane: one store only: give one FILE, or --store FILE.</translation>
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
    <message>
        <source>打开元数据文件…</source>
        <translation>Open store…</translation>
    </message>
    <message>
        <source>打开另一个元数据文件 (Ctrl+O)</source>
        <translation>Open another store (Ctrl+O)</translation>
    </message>
    <message>
        <source>新建元数据文件…</source>
        <translation>New store…</translation>
    </message>
    <message>
        <source>新建一个空的元数据文件并打开它 (Ctrl+N)</source>
        <translation>Create an empty store and open it (Ctrl+N)</translation>
    </message>
    <message>
        <source>没有打开元数据文件</source>
        <translation>No store is open</translation>
    </message>
    <message>
        <source>详细信息：%1</source>
        <translation>Details: %1</translation>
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
    <message>
        <source>只读：%1。这个元数据文件里的行不能插入、删除或修改。</source>
        <translation>Read-only: %1. Rows of this store cannot be inserted, deleted or changed.</translation>
    </message>
    <message>
        <source>%1：请输入 %2 到 %3 之间的整数</source>
        <translation>%1: enter an integer from %2 to %3</translation>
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
    <message>
        <source>%1 → %2 (%3)：%4</source>
        <translation>%1 → %2 (%3): %4</translation>
    </message>
    <message>
        <source>勾选“%1”</source>
        <translation>ticking “%1”</translation>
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
    <message>
        <source>产生代码</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>选中一个表，按“产生代码”，生成的代码在各页中</source>
        <translation>Choose a table, press “Generate”: the code is on the tabs</translation>
    </message>
    <message>
        <source>copy：复制当前表及它的全部字段</source>
        <translation>Copy: copies the current table with all its fields</translation>
    </message>
    <message>
        <source>没有打开元数据文件，所以没有可以显示、编辑或生成的内容。
请打开另一个元数据文件 (Ctrl+O)，或者新建一个 (Ctrl+N)。</source>
        <translation>No store is open, so there is nothing to show, edit or generate.
Open another store (Ctrl+O) or create a new one (Ctrl+N).</translation>
    </message>
    <message>
        <source>元数据文件</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>打开元数据文件…</source>
        <translation>Open store…</translation>
    </message>
    <message>
        <source>新建元数据文件…</source>
        <translation>New store…</translation>
    </message>
    <message>
        <source>最近打开的元数据文件</source>
        <translation>Stores opened last</translation>
    </message>
    <message>
        <source>元数据文件是只读的</source>
        <translation>the metadata file is read-only</translation>
    </message>
    <message>
        <source>它所在的文件夹不可写：SQLite 需要在那里写日志文件</source>
        <translation>its folder may not be written: SQLite writes its journal there</translation>
    </message>
    <message>
        <source>正在编辑的行无法保存。放弃它，换一个元数据文件吗？</source>
        <translation>The row in editing could not be stored. Discard it and change to another store?</translation>
    </message>
    <message>
        <source>打开元数据文件</source>
        <translation>Open store</translation>
    </message>
    <message>
        <source>元数据文件 (*.mdb);;所有文件 (*)</source>
        <translation>Stores (*.mdb);;All files (*)</translation>
    </message>
    <message>
        <source>新建元数据文件</source>
        <translation>New store</translation>
    </message>
    <message>
        <source>没有新建元数据文件：%1 已经存在，它没有被覆盖。</source>
        <translation>No store was created: %1 exists already and was not overwritten.</translation>
    </message>
    <message>
        <source>无法新建元数据文件 %1。</source>
        <translation>The store %1 could not be created.</translation>
    </message>
    <message>
        <source>只读：%1。这个元数据文件不能修改。</source>
        <translation>Read-only: %1. This store cannot be changed.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>它不是一个文件</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>它不是 Orvane 的元数据文件</source>
        <translation>it is not an Orvane store</translation>
    </message>
    <message>
        <source>它是更新版本的 Orvane 做的</source>
        <translation>a newer Orvane made it</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>另一个程序正在使用它</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>打开它需要写入，而它是只读的</source>
        <translation>opening it needs a write, and it is read-only</translation>
    </message>
    <message>
        <source>无法读取它</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>没有打开元数据文件：%1</source>
        <translation>No store is open: %1</translation>
    </message>
    <message>
        <source>无法打开 %1：%2。请打开另一个元数据文件，或者新建一个。</source>
        <translation>%1 cannot be opened: %2. Open another store or create a new one.</translation>
    </message>
    <message>
        <source>只读：%1</source>
        <translation>Read-only: %1</translation>
    </message>
    <message>
        <source>元数据文件：%1</source>
        <translation>Store: %1</translation>
    </message>
    <message>
        <source>没有打开元数据文件</source>
        <translation>No store is open</translation>
    </message>
    <message>
        <source>%1
只读：%2</source>
        <translation>%1
Read-only: %2</translation>
    </message>
    <message>
        <source>元数据文件里有会在背后改动行的触发器</source>
        <translation>it holds a trigger that changes rows behind the store&apos;s writes</translation>
    </message>
    <message>
        <source>已复制表“%1”：副本还需要类名和包名。</source>
        <translation>Table “%1” copied: the copy needs a class name and a package.</translation>
    </message>
    <message>
        <source>已复制表“%1”：副本还需要一个包名。</source>
        <translation>Table “%1” copied: the copy needs a package.</translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 个表</source>
        <translation>
            <numerusform>%1: %n table</numerusform>
            <numerusform>%1: %n tables</numerusform>
        </translation>
    </message>
    <message>
        <source>%1（只读）</source>
        <translation>%1 (read-only)</translation>
    </message>
    <message>
        <source>%1
没有打开元数据文件：请打开一个 (Ctrl+O)，或者新建一个 (Ctrl+N)。</source>
        <translation>%1
No store is open: open one (Ctrl+O), or make a new one (Ctrl+N).</translation>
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
    <message>
        <source>%1
只读：%2</source>
        <translation>%1
Read-only: %2</translation>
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
    <message>
        <source>模板 %1 已保存到 %2。</source>
        <translation>Template %1 saved to %2.</translation>
    </message>
</context>
</TS>
