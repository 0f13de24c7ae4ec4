<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>orvane::Check</name>
    <message>
        <source>; </source>
        <comment>between the clauses of one finding</comment>
        <translation>；</translation>
    </message>
    <message>
        <source>the value object</source>
        <translation>值对象</translation>
    </message>
    <message>
        <source>the data-access class</source>
        <translation>数据访问类</translation>
    </message>
    <message>
        <source>the action</source>
        <translation>Action 类</translation>
    </message>
    <message>
        <source>the edit page</source>
        <translation>编辑页</translation>
    </message>
    <message>
        <source>the data-access class imports %1 by name (the import template) (javac)</source>
        <translation>数据访问类按名字导入了 %1（导入模板）（javac）</translation>
    </message>
    <message>
        <source>the action imports %1 by name (javac)</source>
        <translation>Action 类按名字导入了 %1（javac）</translation>
    </message>
    <message>
        <source>the action imports java.util.*, javax.servlet.http.* and org.apache.struts.action.*, so %1 there is ambiguous (javac)</source>
        <translation>Action 类导入了 java.util.*、javax.servlet.http.* 和 org.apache.struts.action.*，所以 %1 在那里有歧义（javac）</translation>
    </message>
    <message>
        <source>Jasper imports javax.servlet.*, javax.servlet.http.* and javax.servlet.jsp.* into the list and edit pages, so %1 there is ambiguous (JSP compiler)</source>
        <translation>Jasper 在列表页和编辑页里导入了 javax.servlet.*、javax.servlet.http.* 和 javax.servlet.jsp.*，所以 %1 在那里有歧义（JSP 编译器）</translation>
    </message>
    <message>
        <source>The table has no key field (no row with Prim): the data-access class&apos;s find, delete and update and the action&apos;s getBean are written without a key and do not compile (javac), and the list page&apos;s FindEdit script does not parse.</source>
        <translation>表没有主键字段（没有一行设了“是否主键”）：数据访问类的 find、delete、update 和 Action 类的 getBean 写出来都没有主键，无法编译（javac），列表页的 FindEdit 脚本也无法解析。</translation>
    </message>
    <message>
        <source>ClassName is empty: every generated class is declared without a name and does not compile (javac).</source>
        <translation>类名为空：生成的每个类都声明得没有名字，无法编译（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 is a Java keyword: &quot;public class %2&quot; of the value object does not compile (javac).</source>
        <translation>类名 %1 是 Java 关键字：值对象的 &quot;public class %2&quot; 无法编译（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 is not a Java identifier: the value object&apos;s class does not compile or does not match its file %2.java (javac).</source>
        <translation>类名 %1 不是 Java 标识符：值对象的类无法编译，或者与它的文件 %2.java 不符（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 may not name a class in Java 17: &quot;public class %2&quot; of the value object does not compile (javac).</source>
        <translation>类名 %1 在 Java 17 里不能用作类名：值对象的 &quot;public class %2&quot; 无法编译（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 is also a class that %2 names without its package: there it means the value object or is ambiguous, and it does not compile (javac).</source>
        <translation>类名 %1 也是%2不带包名使用的一个类：在那里它指的是值对象，或者有歧义，因而无法编译（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 is also the name of a class the generated code imports: %2.</source>
        <translation>类名 %1 也是生成的代码导入的一个类的名字：%2。</translation>
    </message>
    <message>
        <source>the value object imports java.math.BigDecimal by name for its BigDecimal fields (javac)</source>
        <translation>值对象为它的 BigDecimal 字段按名字导入 java.math.BigDecimal（javac）</translation>
    </message>
    <message>
        <source>ClassName %1 makes the action class AllBaseAction, which then extends itself (javac).</source>
        <translation>类名 %1 使 Action 类成为 AllBaseAction，它于是继承它自己（javac）。</translation>
    </message>
    <message>
        <source>PackName is empty: &quot;package  ;&quot; of the value object does not compile (javac).</source>
        <translation>包名为空：值对象的 &quot;package  ;&quot; 无法编译（javac）。</translation>
    </message>
    <message>
        <source>PackName %1 is not a Java package name (%2 is a Java keyword): the package line of every generated class does not compile (javac).</source>
        <translation>包名 %1 不是 Java 包名（%2 是 Java 关键字）：生成的每个类的 package 行都无法编译（javac）。</translation>
    </message>
    <message>
        <source>PackName %1 is not a Java package name (%2 is not a Java identifier): the package line of every generated class does not compile (javac).</source>
        <translation>包名 %1 不是 Java 包名（%2 不是 Java 标识符）：生成的每个类的 package 行都无法编译（javac）。</translation>
    </message>
    <message>
        <source>FieldName is empty: the value object declares a field without a name and does not compile (javac).</source>
        <translation>字段名为空：值对象声明了一个没有名字的字段，无法编译（javac）。</translation>
    </message>
    <message>
        <source>FieldName %1 starts with a blank: the value object&apos;s accessor &quot;get%2()&quot; splits in two and does not compile (javac).</source>
        <translation>字段名 %1 以空白开头：值对象的访问方法 &quot;get%2()&quot; 被分成两半，无法编译（javac）。</translation>
    </message>
    <message>
        <source>FieldName %1 is a Java keyword: the value object&apos;s &quot;private %2  %3;&quot; does not compile (javac).</source>
        <translation>字段名 %1 是 Java 关键字：值对象的 &quot;private %2  %3;&quot; 无法编译（javac）。</translation>
    </message>
    <message>
        <source>FieldName %1 is not a Java identifier: the value object&apos;s &quot;private %2  %3;&quot; does not compile (javac).</source>
        <translation>字段名 %1 不是 Java 标识符：值对象的 &quot;private %2  %3;&quot; 无法编译（javac）。</translation>
    </message>
    <message>
        <source>ClassName %1 in lower case is %2, which the JSP compiler declares itself: the edit page&apos;s &quot;%3 %2=...&quot; does not compile (JSP compiler)%4.</source>
        <translation>类名 %1 的小写形式是 %2，这是 JSP 编译器自己声明的名字：编辑页的 &quot;%3 %2=...&quot; 无法编译（JSP 编译器）%4。</translation>
    </message>
    <message>
        <source>, nor do the action&apos;s add, edit and getBean, whose parameter is request (javac)</source>
        <translation>，Action 类的 add、edit 和 getBean 也无法编译，它们的参数就叫 request（javac）</translation>
    </message>
    <message>
        <source>ClassName %1 is also a name the data-access class&apos;s insert(%1 %1) declares or uses itself, so it does not compile (javac).</source>
        <translation>类名 %1 也是数据访问类的 insert(%1 %1) 自己声明或使用的名字，因此无法编译（javac）。</translation>
    </message>
    <message>
        <source>the value object declares Msg itself (&quot;public String Msg;&quot;) and does not compile (javac)</source>
        <translation>值对象自己声明了 Msg（&quot;public String Msg;&quot;），无法编译（javac）</translation>
    </message>
    <message>
        <source>the value object&apos;s accessor getClass() would override Object&apos;s final getClass() (javac)</source>
        <translation>值对象的访问方法 getClass() 会覆盖 Object 的 final 方法 getClass()（javac）</translation>
    </message>
    <message>
        <source>the edit page declares %1 itself, so its String  %1=&quot;&quot; does not compile (JSP compiler)</source>
        <translation>编辑页自己声明了 %1，所以它的 String  %1=&quot;&quot; 无法编译（JSP 编译器）</translation>
    </message>
    <message>
        <source>the JSP compiler declares %1 in every page, so the edit page&apos;s String  %1=&quot;&quot; does not compile (JSP compiler)</source>
        <translation>JSP 编译器在每个页面里都声明了 %1，所以编辑页的 String  %1=&quot;&quot; 无法编译（JSP 编译器）</translation>
    </message>
    <message>
        <source>the edit page and the action&apos;s getBean name the value object %1, so &quot;String  %1&quot; is declared twice (JSP compiler, javac)</source>
        <translation>编辑页和 Action 类的 getBean 把值对象命名为 %1，所以 &quot;String  %1&quot; 声明了两次（JSP 编译器，javac）</translation>
    </message>
    <message>
        <source>the action&apos;s getBean takes the parameter request and declares it again (javac)</source>
        <translation>Action 类的 getBean 有参数 request，又把它声明了一次（javac）</translation>
    </message>
    <message>
        <source>FieldName %1 is a name the generated code declares itself: %2.</source>
        <translation>字段名 %1 是生成的代码自己声明的名字：%2。</translation>
    </message>
    <message>
        <source>The field is the key and the second key at once: the data-access class&apos;s delete and find take %1 twice as a parameter and do not compile (javac).</source>
        <translation>这个字段同时是主键和第二主键：数据访问类的 delete 和 find 两次以 %1 作参数，无法编译（javac）。</translation>
    </message>
    <message>
        <source>the data-access class&apos;s delete or find takes it as a parameter and declares a local %1 too (javac)</source>
        <translation>数据访问类的 delete 或 find 以它作参数，又声明了局部变量 %1（javac）</translation>
    </message>
    <message>
        <source>the data-access class&apos;s delete or find takes it as a parameter, which hides the class&apos;s own %1 that the method uses (javac)</source>
        <translation>数据访问类的 delete 或 find 以它作参数，这会遮住方法要用的、类自己的 %1（javac）</translation>
    </message>
    <message>
        <source>the data-access class&apos;s delete(String[]) takes it as a parameter and counts with a local i too (javac)</source>
        <translation>数据访问类的 delete(String[]) 以它作参数，又用局部变量 i 计数（javac）</translation>
    </message>
    <message>
        <source>the list page&apos;s FindEdit script takes it as a parameter, and %1 is a reserved word of JavaScript, so the script does not parse (browser)</source>
        <translation>列表页的 FindEdit 脚本以它作参数，而 %1 是 JavaScript 的保留字，所以脚本无法解析（浏览器）</translation>
    </message>
    <message>
        <source>the list page&apos;s FindEdit script takes it as a parameter, which hides the %1 the script uses, so a click on a key fails (browser)</source>
        <translation>列表页的 FindEdit 脚本以它作参数，这会遮住脚本要用的 %1，所以点击主键会出错（浏览器）</translation>
    </message>
    <message>
        <source>the action&apos;s findEdit and detail declare a%1 for its values and %2 for the value object, the same name (javac)</source>
        <translation>Action 类的 findEdit 和 detail 为它的值声明 a%1，为值对象声明 %2，两个名字相同（javac）</translation>
    </message>
    <message>
        <source>Key field %1 clashes with a name the generated code declares: %2.</source>
        <translation>主键字段 %1 与生成的代码声明的名字冲突：%2。</translation>
    </message>
    <message>
        <source>FieldName %1 is used twice: the value object declares the field %2 twice and does not compile (javac).</source>
        <translation>字段名 %1 用了两次：值对象把字段 %2 声明了两次，无法编译（javac）。</translation>
    </message>
    <message>
        <source>FieldNames %1 and %2 differ only in case: the Oracle script declares the column %3 twice, which Oracle refuses.</source>
        <translation>字段名 %1 和 %2 只有大小写不同：Oracle 脚本把列 %3 声明了两次，Oracle 不接受。</translation>
    </message>
    <message>
        <source>JavaType %1 is not exactly int, long, String, Timestamp or BigDecimal: the action&apos;s getBean has no way to read the request parameter into it and does not compile (javac).</source>
        <translation>Java类型 %1 不完全是 int、long、String、Timestamp 或 BigDecimal：Action 类的 getBean 没有办法把请求参数读成这个类型，因而无法编译（javac）。</translation>
    </message>
    <message>
        <source>The key is not an int or a long and has no Length: the data-access class&apos;s insertMax pads the new key with &quot;getMax(rs.getInt(1),)&quot; and does not compile (javac).</source>
        <translation>主键不是 int 或 long，也没有长度：数据访问类的 insertMax 用 &quot;getMax(rs.getInt(1),)&quot; 填充新主键，无法编译（javac）。</translation>
    </message>
    <message>
        <source>The key is a %1: the action&apos;s getBean assigns it the request&apos;s text and the data-access class&apos;s delete(String[]) passes it on as text, which do not compile (javac); a key is an int, a long or a String.</source>
        <translation>主键是 %1：Action 类的 getBean 把请求的文本赋给它，数据访问类的 delete(String[]) 把它当作文本传下去，都无法编译（javac）；主键应是 int、long 或 String。</translation>
    </message>
    <message>
        <source>The second key is a %1: the action&apos;s findEdit and detail and the data-access class&apos;s delete(String[]) pass the request&apos;s text for it, which does not compile (javac); a key is an int, a long or a String.</source>
        <translation>第二主键是 %1：Action 类的 findEdit、detail 和数据访问类的 delete(String[]) 为它传的是请求的文本，无法编译（javac）；主键应是 int、long 或 String。</translation>
    </message>
    <message>
        <source>FieldType is empty: the Oracle script declares the column %1 without a type, which Oracle refuses.</source>
        <translation>类型为空：Oracle 脚本声明的列 %1 没有类型，Oracle 不接受。</translation>
    </message>
    <message>
        <source>FieldType %1 takes no length: the Oracle script declares %2 %3, which Oracle refuses.</source>
        <translation>类型 %1 不带长度：Oracle 脚本声明了 %2 %3，Oracle 不接受。</translation>
    </message>
    <message>
        <source>FieldType %1 needs a Length: the Oracle script declares %2 %3, which Oracle refuses.</source>
        <translation>类型 %1 需要长度：Oracle 脚本声明了 %2 %3，Oracle 不接受。</translation>
    </message>
    <message>
        <source>Length %1 is outside %2 to %3, what Oracle allows for %4: the Oracle script&apos;s %5 %6 is refused by Oracle.</source>
        <translation>长度 %1 不在 Oracle 允许 %4 使用的 %2 到 %3 之间：Oracle 不接受 Oracle 脚本的 %5 %6。</translation>
    </message>
    <message>
        <source>the list and edit pages&apos; forms get an input named submit, which hides the form&apos;s submit() from their scripts, so no button does anything (browser).</source>
        <translation>列表页和编辑页的表单会有一个名为 submit 的输入框，它对页面脚本遮住了表单的 submit()，所以按钮都不起作用（浏览器）。</translation>
    </message>
    <message>
        <source>the list page&apos;s search box for it has the id form1, so form1 in the page&apos;s scripts is no longer the form and every button fails (browser).</source>
        <translation>列表页里它的搜索框的 id 是 form1，页面脚本里的 form1 于是不再是表单，每个按钮都会出错（浏览器）。</translation>
    </message>
    <message>
        <source>the list and edit pages then have two inputs named Act, so their scripts cannot set form1.Act and the action gets no Act: adding, editing and deleting do nothing (browser).</source>
        <translation>列表页和编辑页于是有两个名为 Act 的输入框，页面脚本无法设置 form1.Act，Action 类也收不到 Act：添加、编辑和删除都不起作用（浏览器）。</translation>
    </message>
    <message>
        <source>FieldName %1 is a name the pages&apos; scripts use: %2</source>
        <translation>字段名 %1 是页面脚本要用的名字：%2</translation>
    </message>
    <message>
        <source>TableName is empty: the Oracle script&apos;s &quot;CREATE TABLE (&quot; and the data-access SQL name no table, which Oracle refuses.</source>
        <translation>表名为空：Oracle 脚本的 &quot;CREATE TABLE (&quot; 和数据访问类的 SQL 都没有写出表，Oracle 不接受。</translation>
    </message>
    <message>
        <source>TableName %1 is an Oracle reserved word: the Oracle script and the data-access SQL name the table unquoted, which Oracle refuses.</source>
        <translation>表名 %1 是 Oracle 保留字：Oracle 脚本和数据访问类的 SQL 不加引号地写出这个表名，Oracle 不接受。</translation>
    </message>
    <message>
        <source>TableName %1 is not a nonquoted Oracle identifier (a letter, then letters, digits, _, $ or #): the Oracle script and the data-access SQL name it unquoted, which Oracle refuses.</source>
        <translation>表名 %1 不是不加引号的 Oracle 标识符（字母开头，其后是字母、数字、_、$ 或 #）：Oracle 脚本和数据访问类的 SQL 不加引号地写出它，Oracle 不接受。</translation>
    </message>
    <message>
        <source>FieldName %1 is an Oracle reserved word: the data-access SQL and the Oracle script&apos;s select name columns unquoted, which Oracle refuses.</source>
        <translation>字段名 %1 是 Oracle 保留字：数据访问类的 SQL 和 Oracle 脚本的 select 语句不加引号地写出列名，Oracle 不接受。</translation>
    </message>
    <message>
        <source>FieldName %1 is not a nonquoted Oracle identifier (a letter, then letters, digits, _, $ or #): the data-access SQL and the Oracle script&apos;s select name columns unquoted, which Oracle refuses.</source>
        <translation>字段名 %1 不是不加引号的 Oracle 标识符（字母开头，其后是字母、数字、_、$ 或 #）：数据访问类的 SQL 和 Oracle 脚本的 select 语句不加引号地写出列名，Oracle 不接受。</translation>
    </message>
    <message>
        <source>FieldName %1 holds $ or #: legal in Oracle, but the list page can neither search nor sort by it (the action drops a condition or an order that names it).</source>
        <translation>字段名 %1 含有 $ 或 #：Oracle 允许，但列表页不能按它搜索或排序（Action 类会丢掉用到它的条件或排序）。</translation>
    </message>
    <message>
        <source>A second key (NextPrim) without a key: it only works together with a key field (Prim).</source>
        <translation>有第二主键却没有主键：第二主键只能和主键字段（“是否主键”）一起起作用。</translation>
    </message>
    <message>
        <source>More than one row has Prim: only the first, %1, is the key; this field is left out of the data-access class&apos;s insert, insertMax and update and of the action&apos;s getBean.</source>
        <translation>不止一行设了“是否主键”：只有第一行 %1 是主键；这个字段不会出现在数据访问类的 insert、insertMax、update 和 Action 类的 getBean 里。</translation>
    </message>
    <message>
        <source>The key is not an int or a long: the data-access class&apos;s insertMax reads the largest key as a number (rs.getInt) and fails at run time once a key is not numeric.</source>
        <translation>主键不是 int 或 long：数据访问类的 insertMax 把最大的主键当作数字读取（rs.getInt），一旦有主键不是数字，运行时就会出错。</translation>
    </message>
    <message>
        <source>The key is an int, but its column %1 holds numbers of %2 digits: the data-access class&apos;s insertMax reads the largest key with rs.getInt and counts on from it, which fails once a key passes 2,147,483,647; a long holds 18 digits.</source>
        <translation>主键是 int，但它的列 %1 能存 %2 位数字：数据访问类的 insertMax 用 rs.getInt 读取最大的主键再加一，一旦有主键超过 2,147,483,647 就会出错；long 能存 18 位数字。</translation>
    </message>
    <message>
        <source>The key is a long, but its column %1 holds numbers of %2 digits: the data-access class&apos;s insertMax reads the largest key with rs.getLong and counts on from it, which fails once a key passes 9,223,372,036,854,775,807.</source>
        <translation>主键是 long，但它的列 %1 能存 %2 位数字：数据访问类的 insertMax 用 rs.getLong 读取最大的主键再加一，一旦有主键超过 9,223,372,036,854,775,807 就会出错。</translation>
    </message>
    <message>
        <source>JavaType Timestamp on a column of type %1: the data-access class reads and writes it with getTimestamp/setTimestamp, which expects DATE or TIMESTAMP.</source>
        <translation>类型为 %1 的列的 Java类型是 Timestamp：数据访问类用 getTimestamp/setTimestamp 读写它，而它们要求 DATE 或 TIMESTAMP。</translation>
    </message>
    <message>
        <source>Seq %1 is also the Seq of %2: their order in the generated code follows the order the rows were added.</source>
        <translation>序号 %1 也是 %2 的序号：它们在生成的代码里的先后取决于添加行的先后。</translation>
    </message>
    <message>
        <source>TableName %1 is longer than 30 bytes, which Oracle before 12.2 refuses.</source>
        <translation>表名 %1 超过 30 个字节，12.2 之前的 Oracle 不接受。</translation>
    </message>
    <message>
        <source>The key constraint %1 of the Oracle script is longer than 30 bytes, which Oracle before 12.2 refuses.</source>
        <translation>Oracle 脚本的主键约束 %1 超过 30 个字节，12.2 之前的 Oracle 不接受。</translation>
    </message>
    <message>
        <source>Column %1 is longer than 30 bytes, which Oracle before 12.2 refuses.</source>
        <translation>列 %1 超过 30 个字节，12.2 之前的 Oracle 不接受。</translation>
    </message>
    <message>
        <source>The selection fragment calls get%1ID() and get%1Name(), but the table lacks the field %2: a page that includes the fragment does not compile.</source>
        <translation>选择片段调用 get%1ID() 和 get%1Name()，但表里没有字段 %2：包含这个片段的页面无法编译。</translation>
    </message>
    <message>
        <source>FieldName %1 ends in blanks: the Oracle script creates the column %2 with them, but the data-access SQL names it unquoted as %3, which Oracle does not find (and the edit page sends the value as %4, which the action does not read).</source>
        <translation>字段名 %1 以空白结尾：Oracle 脚本建的列 %2 带着这些空白，而数据访问类的 SQL 不加引号地写成 %3，Oracle 找不到这一列（编辑页还会以 %4 发送这个值，Action 类不读取它）。</translation>
    </message>
    <message>
        <source>FieldName %1 is also a request parameter the generated pages send themselves: the action reads the page&apos;s value for the field (an int, long or BigDecimal field fails to parse it).</source>
        <translation>字段名 %1 也是生成的页面自己发送的请求参数：Action 类会把页面发送的这个值当作字段的值读取（int、long 或 BigDecimal 字段无法解析它）。</translation>
    </message>
    <message>
        <source>JavaType Object compiles, but the action stores the request&apos;s text as it comes and the data-access class binds it with setObject, so the database converts it.</source>
        <translation>Java类型 Object 可以编译，但 Action 类原样保存请求的文本，数据访问类用 setObject 绑定它，由数据库来转换。</translation>
    </message>
    <message>
        <source>Table %1 (TableID %2) has the same ClassName and PackName: the generated classes of the two replace each other in one application.</source>
        <translation>表 %1（TableID %2）的类名和包名与这个表相同：在同一个应用里，两者生成的类会相互替换。</translation>
    </message>
    <message>
        <source>ClassName</source>
        <comment>a table&apos;s class name in a finding</comment>
        <translation>类名</translation>
    </message>
    <message>
        <source>TableName</source>
        <comment>a table&apos;s name in a finding</comment>
        <translation>表名</translation>
    </message>
    <message>
        <source>%1 %2 %3: export refuses the table and writes nothing.</source>
        <translation>%1 %2 %3：导出拒绝这个表，什么也不写。</translation>
    </message>
    <message>
        <source>ClassName %1 is chosen twice (table %2 has it too): the two are one folder where letter case or Unicode normalisation does not count, and an export of both refuses them and writes nothing.</source>
        <translation>类名 %1 被选用了两次（表 %2 也用它）：在不区分大小写或 Unicode 规范化的文件系统上两者是同一个文件夹，同时导出这两个表时导出拒绝它们，什么也不写。</translation>
    </message>
    <message>
        <source>PackName</source>
        <comment>a table&apos;s package in a finding</comment>
        <translation>包名</translation>
    </message>
    <message>
        <source>page folder</source>
        <comment>the folder of a table&apos;s pages in a finding</comment>
        <translation>页面文件夹</translation>
    </message>
    <message>
        <source>%1 %2 %3: sync refuses the table and writes nothing.</source>
        <translation>%1 %2 %3：同步拒绝这个表，什么也不写。</translation>
    </message>
    <message>
        <source>Tables %1 and %2 both write %3 in a project: sync refuses them and writes nothing.</source>
        <translation>表 %1 和表 %2 都要写项目里的 %3：同步拒绝它们，什么也不写。</translation>
    </message>
    <message>
        <source>FieldType %1 is not a type name (parts of letters, digits, _, $ or # joined by dots, as words separated by single blanks): the Oracle script writes it as it stands into the column&apos;s declaration, where the rest becomes statements of its own; export and sync refuse the table and write nothing.</source>
        <translation>类型 %1 不是类型名（由字母、数字、_、$ 或 # 组成、以点连接的部分，构成以单个空格分隔的词）：Oracle 脚本把它原样写进列的声明，其余的部分会成为独立的语句；导出和同步会拒绝这个表，不写入任何文件。</translation>
    </message>
    <message>
        <source>FieldType %1 holds bytes, which the generated code reads and writes as text: a save corrupts them.</source>
        <translation>类型 %1 存放字节，生成的代码却把它当作文本读写：保存一次就会损坏数据。</translation>
    </message>
    <message>
        <source>JavaType %1 on a nullable column: its NULLs are read as 0 and an edit writes the 0 back (BigDecimal keeps NULL).</source>
        <translation>可空列的 Java 类型是 %1：它的 NULL 读出来是 0，编辑后又把 0 写回去（BigDecimal 能保留 NULL）。</translation>
    </message>
    <message>
        <source>Every field is a key: the data-access class&apos;s update has nothing to set (&quot;update %1 set  where ...&quot;), so Edit always fails.</source>
        <translation>所有字段都是主键：数据访问类的 update 没有可设置的列（&quot;update %1 set  where ...&quot;），因此编辑总是失败。</translation>
    </message>
</context>
<context>
    <name>orvane::Import</name>
    <message>
        <source>%1 cut to %2 characters, the store&apos;s limit</source>
        <translation>%1 截短为 %2 个字符，即元数据文件的上限</translation>
    </message>
    <message>
        <source>ClassName</source>
        <translation>类名</translation>
    </message>
    <message>
        <source>ClassName &apos;%1&apos; is no Java name: change it before generating</source>
        <translation>类名 &apos;%1&apos; 不是 Java 名字：生成代码之前请修改它</translation>
    </message>
    <message>
        <source>table comment (Desca)</source>
        <translation>表注释（说明）</translation>
    </message>
    <message>
        <source>no Java name: the generated classes will not compile with it</source>
        <translation>不是 Java 名字：生成的类用它无法编译</translation>
    </message>
    <message>
        <source>FieldType</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>virtual column: the data-access class writes it like any other</source>
        <translation>虚拟列：数据访问类像其他列一样写入它</translation>
    </message>
    <message>
        <source>CName: a quote or backslash of the comment written as ’ or ＼ (CName stands in a quoted script string and // comments of the generated code)</source>
        <translation>中文名：注释里的单引号或反斜杠写成了 ’ 或 ＼（中文名出现在生成代码的带引号的脚本字符串和 // 注释里）</translation>
    </message>
    <message>
        <source>comment (Desca): a backslash written as ＼ (javac reads \u escapes even in the // comments the generated code puts it in)</source>
        <translation>注释（Desca）：反斜杠写成了 ＼（生成的代码把它放进 // 注释，而 javac 连注释里的 \u 转义也会读取）</translation>
    </message>
    <message>
        <source>CName</source>
        <translation>中文名</translation>
    </message>
    <message>
        <source>comment (Desca)</source>
        <translation>注释（Desca）</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;</source>
        <translation>未知的编码 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a NUL byte: not a text script in the encoding %1 (a UTF-16 file needs --encoding UTF-16)</source>
        <translation>含有 NUL 字节：不是编码为 %1 的文本脚本（UTF-16 文件需要 --encoding UTF-16）</translation>
    </message>
    <message>
        <source>bytes invalid for the encoding %1</source>
        <translation>有不符合编码 %1 的字节</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>package name longer than %1 characters, the store&apos;s limit</source>
        <translation>包名超过 %1 个字符，即元数据文件的上限</translation>
    </message>
    <message>
        <source>table is in the store already (TableID %1); %2 replaces its columns</source>
        <translation>元数据文件里已有这个表（TableID %1）；%2 会替换它的字段</translation>
    </message>
    <message>
        <source>%1 tables of the store have this name: the columns of TableID %2 are replaced</source>
        <translation>元数据文件里有 %1 个表叫这个名字：替换的是 TableID %2 的字段</translation>
    </message>
    <message>
        <source>no CREATE TABLE in this script: nothing imported</source>
        <translation>这个脚本里没有 CREATE TABLE：什么也没有导入</translation>
    </message>
    <message>
        <source>unterminated comment: /* is never closed</source>
        <translation>注释没有结束：/* 没有闭合</translation>
    </message>
    <message>
        <source>unterminated quoted name: &quot; is never closed</source>
        <translation>带引号的名字没有结束：&quot; 没有闭合</translation>
    </message>
    <message>
        <source>unterminated string: &apos; is never closed</source>
        <translation>字符串没有结束：&apos; 没有闭合</translation>
    </message>
    <message>
        <source>unterminated string: q&apos; is never closed</source>
        <translation>字符串没有结束：q&apos; 没有闭合</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>语句结尾</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>此处应为%1，却遇到 %2</translation>
    </message>
    <message>
        <source>empty quoted name</source>
        <translation>带引号的名字为空</translation>
    </message>
    <message>
        <source>name longer than %1 characters, the store&apos;s limit</source>
        <translation>名字超过 %1 个字符，即元数据文件的上限</translation>
    </message>
    <message>
        <source>unbalanced parentheses: &apos;(&apos; is never closed</source>
        <translation>括号不配对：&apos;(&apos; 没有闭合</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>表名</translation>
    </message>
    <message>
        <source>object table (CREATE TABLE … OF): skipped</source>
        <translation>对象表（CREATE TABLE … OF）：已跳过</translation>
    </message>
    <message>
        <source>CREATE TABLE … AS SELECT has no column definitions: skipped</source>
        <translation>CREATE TABLE … AS SELECT 没有列定义：已跳过</translation>
    </message>
    <message>
        <source>expected &apos;(&apos; after the table name, found %1</source>
        <translation>表名后应为 &apos;(&apos;，却遇到 %1</translation>
    </message>
    <message>
        <source>a table without columns</source>
        <translation>表没有列</translation>
    </message>
    <message>
        <source>table defined twice (first at %1:%2); %3 keeps the last definition</source>
        <translation>表定义了两次（第一次在 %1:%2）；%3 会保留最后一次定义</translation>
    </message>
    <message>
        <source>unbalanced parentheses: &apos;)&apos; without &apos;(&apos;</source>
        <translation>括号不配对：&apos;)&apos; 前面没有 &apos;(&apos;</translation>
    </message>
    <message>
        <source>expected a column definition, found %1</source>
        <translation>此处应为列定义，却遇到 %1</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;)&apos;, found %1</source>
        <translation>此处应为 &apos;,&apos; 或 &apos;)&apos;，却遇到 %1</translation>
    </message>
    <message>
        <source>a column name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>column defined twice</source>
        <translation>列定义了两次</translation>
    </message>
    <message>
        <source>column without a type</source>
        <translation>列没有类型</translation>
    </message>
    <message>
        <source>expected a type, found %1</source>
        <translation>此处应为类型，却遇到 %1</translation>
    </message>
    <message>
        <source>unreadable type arguments at %1</source>
        <translation>类型参数无法读取（在 %1 处）</translation>
    </message>
    <message>
        <source>a second primary key: ignored</source>
        <translation>又一个主键约束：已忽略</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not understood: skipped up to the next clause</source>
        <translation>无法理解 &apos;%1&apos;：跳到下一个子句</translation>
    </message>
    <message>
        <source>expected &apos;(&apos; and column names, found %1</source>
        <translation>此处应为 &apos;(&apos; 和列名，却遇到 %1</translation>
    </message>
    <message>
        <source>expected &apos;,&apos; or &apos;)&apos; in the column names, found %1</source>
        <translation>列名之间应为 &apos;,&apos; 或 &apos;)&apos;，却遇到 %1</translation>
    </message>
    <message>
        <source>%1 names a column the table does not have</source>
        <translation>%1 写了表里没有的列</translation>
    </message>
    <message>
        <source>ALTER TABLE … ADD of a column: skipped</source>
        <translation>用 ALTER TABLE … ADD 添加列：已跳过</translation>
    </message>
    <message>
        <source>ALTER TABLE of a table this import does not define: skipped</source>
        <translation>ALTER TABLE 修改的表不是这次导入定义的：已跳过</translation>
    </message>
    <message>
        <source>ALTER TABLE … MODIFY of a column the table does not have: skipped</source>
        <translation>ALTER TABLE … MODIFY 修改了表里没有的列：已跳过</translation>
    </message>
    <message>
        <source>ALTER TABLE … MODIFY: only NULL and NOT NULL are read</source>
        <translation>ALTER TABLE … MODIFY：只读取 NULL 和 NOT NULL</translation>
    </message>
    <message>
        <source>COMMENT ON %1: skipped</source>
        <translation>COMMENT ON %1：已跳过</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>COMMENT without IS &apos;…&apos;: skipped</source>
        <translation>COMMENT 没有 IS &apos;…&apos;：已跳过</translation>
    </message>
    <message>
        <source>COMMENT ON COLUMN without its table: skipped</source>
        <translation>COMMENT ON COLUMN 没有写表名：已跳过</translation>
    </message>
    <message>
        <source>comment on a view or a table this import does not define: skipped</source>
        <translation>注释的是视图，或者不是这次导入定义的表：已跳过</translation>
    </message>
    <message>
        <source>comment on a column the table does not have: skipped</source>
        <translation>注释的是表里没有的列：已跳过</translation>
    </message>
    <message>
        <source>%1 is NUMBER(38): values beyond the range of int are lost</source>
        <translation>%1 即 NUMBER(38)：超出 int 范围的值会丢失</translation>
    </message>
    <message>
        <source>%1 without a length: the script writes it so and Oracle refuses it</source>
        <translation>%1 没有长度：脚本照样写出，Oracle 不接受</translation>
    </message>
    <message>
        <source>CHAR length semantics: written back as %1 bytes</source>
        <translation>CHAR 长度语义：写回时按 %1 个字节</translation>
    </message>
    <message>
        <source>%1 read as String</source>
        <translation>%1 读作 String</translation>
    </message>
    <message>
        <source>a column without a type</source>
        <translation>没有类型的列</translation>
    </message>
    <message>
        <source>its arguments are not kept: the script writes %1 without them</source>
        <translation>它的参数没有保留：脚本写出不带参数的 %1</translation>
    </message>
    <message>
        <source>precision %1 dropped: the script cannot write it back inside the type</source>
        <translation>去掉了精度 %1：脚本无法把它写回类型内部</translation>
    </message>
    <message>
        <source>the key travels as text (String)</source>
        <translation>主键以文本（String）传递</translation>
    </message>
    <message>
        <source>length %1 is beyond what the store holds: dropped</source>
        <translation>长度 %1 超出元数据文件能保存的范围：已去掉</translation>
    </message>
    <message>
        <source>the key needs a Length for its padding: %1 taken; the script writes %2(%1)</source>
        <translation>主键填充需要长度：取 %1；脚本写出 %2(%1)</translation>
    </message>
    <message>
        <source>larger than 256 MiB</source>
        <translation>超过 256 MiB</translation>
    </message>
    <message>
        <source>DEFAULT ON NULL: kept as a plain DEFAULT (a NULL written by the generated code stays NULL)</source>
        <translation>DEFAULT ON NULL：按普通 DEFAULT 保存（生成的代码写入的 NULL 仍为 NULL）</translation>
    </message>
    <message>
        <source>INVISIBLE: not kept (the generated code reads and writes the column like any other)</source>
        <translation>INVISIBLE：未保存（生成的代码像其他列一样读写该列）</translation>
    </message>
    <message>
        <source>COLLATE %1: not kept</source>
        <translation>COLLATE %1：未保存</translation>
    </message>
    <message>
        <source>the unique constraint on (%1)</source>
        <translation>(%1) 上的唯一约束</translation>
    </message>
    <message>
        <source>the unique constraint %1 (%2)</source>
        <translation>唯一约束 %1 (%2)</translation>
    </message>
    <message>
        <source>no primary key: %1 of NOT NULL columns gives the key</source>
        <translation>没有主键：由 NOT NULL 列的%1作为键</translation>
    </message>
    <message>
        <source>no primary key and no unique constraint of NOT NULL columns: imported without a key, which the generated code needs; give the script a PRIMARY KEY and import it again (%1), or set Prim (and NextPrim) on the key&apos;s columns in the window</source>
        <translation>没有主键，也没有 NOT NULL 列的唯一约束：导入为无键的表，而生成的代码需要键；请在脚本中加上 PRIMARY KEY 后重新导入（%1），或在窗口中为键列设置 Prim（和 NextPrim）</translation>
    </message>
    <message>
        <source>quoted names not in upper case: %1; Oracle keeps their case, but the generated SQL writes them unquoted, so Oracle looks for %2</source>
        <translation>带引号且不全是大写的名称：%1；Oracle 保留其大小写，但生成的 SQL 不加引号地写出它们，因此 Oracle 会查找 %2</translation>
    </message>
    <message>
        <source>GENERATED ALWAYS AS IDENTITY on a key: the generated insertMax writes its own key value, which Oracle refuses for this column (GENERATED BY DEFAULT takes it)</source>
        <translation>键上的 GENERATED ALWAYS AS IDENTITY：生成的 insertMax 自己写入键值，Oracle 对此列拒绝（GENERATED BY DEFAULT 则接受）</translation>
    </message>
    <message>
        <source>%1 statements or clauses skipped</source>
        <translation>跳过了 %1 条语句或子句</translation>
    </message>
    <message>
        <source>%1 words in column definitions not understood: skipped</source>
        <translation>列定义中有 %1 个词无法识别：已跳过</translation>
    </message>
    <message>
        <source>%1 texts cut to the store&apos;s limits</source>
        <translation>%1 段文字按元数据文件的长度限制截断</translation>
    </message>
    <message>
        <source>%1 warnings about types the store or the generated code cannot keep as written</source>
        <translation>%1 条类型警告：元数据文件或生成的代码无法按原样保存这些类型</translation>
    </message>
    <message>
        <source>%1 names that are no Java names</source>
        <translation>%1 个名称不是合法的 Java 名称</translation>
    </message>
    <message>
        <source>%1 tables without a primary key keyed by a unique constraint</source>
        <translation>%1 个没有主键的表由唯一约束作为键</translation>
    </message>
    <message>
        <source>%1 tables imported without a key: the generated code needs one</source>
        <translation>%1 个表导入时没有键：生成的代码需要键</translation>
    </message>
    <message>
        <source>%1 tables with quoted names not in upper case</source>
        <translation>%1 个表含有带引号且不全是大写的名称</translation>
    </message>
    <message>
        <source>%1 keys GENERATED ALWAYS AS IDENTITY: Oracle refuses insertMax&apos;s key values</source>
        <translation>%1 个键为 GENERATED ALWAYS AS IDENTITY：Oracle 拒绝 insertMax 写入的键值</translation>
    </message>
    <message>
        <source>%1 tables created by EXECUTE IMMEDIATE: not read</source>
        <translation>%1 个表由 EXECUTE IMMEDIATE 创建：未读取</translation>
    </message>
    <message>
        <source>%1 column options not kept (DEFAULT ON NULL, INVISIBLE, COLLATE, virtual columns)</source>
        <translation>%1 个列选项未保存（DEFAULT ON NULL、INVISIBLE、COLLATE、虚拟列）</translation>
    </message>
    <message>
        <source>%1 comments written otherwise (a quote or backslash)</source>
        <translation>%1 条注释改写了引号或反斜杠</translation>
    </message>
    <message>
        <source>the bytes look like %1, not %2: --encoding %1 reads them</source>
        <translation>这些字节看起来是 %1，而不是 %2：请用 --encoding %1 读取</translation>
    </message>
    <message>
        <source>a NUL byte: not a text script in the encoding %1 (the bytes look like %2 without a BOM: --encoding %2 reads them)</source>
        <translation>NUL 字节：不是编码为 %1 的文本脚本（这些字节看起来是不带 BOM 的 %2：请用 --encoding %2 读取）</translation>
    </message>
    <message>
        <source>the script is valid UTF-8 with characters beyond ASCII, but --encoding %1 reads it otherwise: if its names or comments look garbled, import it without --encoding</source>
        <translation>该脚本是含非 ASCII 字符的有效 UTF-8，但 --encoding %1 会按另一种方式读取：如果名称或注释显示为乱码，请不带 --encoding 导入</translation>
    </message>
    <message>
        <source>no CREATE TABLE, and most characters read in the encoding %1 are unassigned or replacement characters: the script is in another encoding (--encoding)</source>
        <translation>没有 CREATE TABLE，并且按编码 %1 读出的大多数字符是未分配字符或替换字符：该脚本使用的是另一种编码（--encoding）</translation>
    </message>
    <message>
        <source>a statement of more than %1 words and symbols: more than the import reads in one statement</source>
        <translation>一条语句中的词和符号超过 %1 个：超出了导入对单条语句的读取上限</translation>
    </message>
    <message>
        <source>more than %1 tables in one import: more than it reads at once (import the scripts in parts)</source>
        <translation>一次导入超过 %1 个表：超出了一次读取的上限（请分批导入脚本）</translation>
    </message>
    <message>
        <source>more than %1 columns in one import: more than it reads at once (import the scripts in parts)</source>
        <translation>一次导入超过 %1 列：超出了一次读取的上限（请分批导入脚本）</translation>
    </message>
    <message>
        <source>EXECUTE IMMEDIATE &apos;CREATE TABLE …&apos; in PL/SQL: the table is not read</source>
        <translation>PL/SQL 中的 EXECUTE IMMEDIATE &apos;CREATE TABLE …&apos;：未读取该表</translation>
    </message>
    <message>
        <source>NUMBER(%1) key read as long: values beyond 9,223,372,036,854,775,807 do not fit</source>
        <translation>NUMBER(%1) 键按 long 读取：超过 9,223,372,036,854,775,807 的值无法容纳</translation>
    </message>
    <message>
        <source>NUMBER key without precision read as long: values beyond 9,223,372,036,854,775,807 do not fit</source>
        <translation>没有精度的 NUMBER 键按 long 读取：超过 9,223,372,036,854,775,807 的值无法容纳</translation>
    </message>
    <message>
        <source>the primary key holds the binary column %1, which the generated code reads and writes as text: imported without that key</source>
        <translation>主键含有二进制列 %1，生成的代码会把它当作文本读写：导入时不带这个主键</translation>
    </message>
    <message>
        <source>a primary key of %1 columns (%2): imported without a key, since the generated delete and update by two of them would touch every row sharing those two</source>
        <translation>主键有 %1 列（%2）：导入时不带主键，因为生成的按其中两列删除和更新会影响这两列相同的所有行</translation>
    </message>
    <message>
        <source>binary columns left out: %1 (the generated code would read and write their bytes as text, and a save would corrupt them)</source>
        <translation>没有导入二进制列：%1（生成的代码会把它们的字节当作文本读写，保存一次就会损坏数据）</translation>
    </message>
    <message>
        <source>; %1 NOT NULL without DEFAULT: the generated insert fails</source>
        <translation>；%1 为 NOT NULL 且没有 DEFAULT：生成的 insert 会失败</translation>
    </message>
    <message>
        <source>%1 primary keys the generated code cannot hold: imported without them</source>
        <translation>%1 个生成的代码无法使用的主键：导入时不带它们</translation>
    </message>
    <message>
        <source>%1 tables with binary columns left out</source>
        <translation>%1 个表没有导入其二进制列</translation>
    </message>
    <message>
        <source>%1 nullable whole-number columns as BigDecimal so that NULL stays NULL</source>
        <translation>%1 个可空整数列作为 BigDecimal，使 NULL 仍为 NULL</translation>
    </message>
    <message>
        <source>scale %1 dropped: the script writes a scale for NUMBER, DECIMAL, DEC and NUMERIC only</source>
        <translation>去掉了小数位数 %1：脚本只为 NUMBER、DECIMAL、DEC 和 NUMERIC 写出小数位数</translation>
    </message>
    <message>
        <source>scale %1 is outside -84 to 127, what Oracle allows: dropped</source>
        <translation>小数位数 %1 不在 Oracle 允许的 -84 到 127 之间：已去掉</translation>
    </message>
</context>
<context>
    <name>orvane::Sync</name>
    <message>
        <source>%1 root: %2 (was %3)</source>
        <translation>%1 根目录：%2（原来是 %3）</translation>
    </message>
    <message>
        <source>layout: %1 (java %2, web %3, sql %4)</source>
        <translation>布局：%1（java %2，web %3，sql %4）</translation>
    </message>
    <message>
        <source>layout: (java %1, web %2, sql %3)</source>
        <translation>布局：（java %1，web %2，sql %3）</translation>
    </message>
    <message>
        <source>table %1 is no longer in the store: it leaves the project, its files stay</source>
        <translation>表 %1 已不在元数据文件里：它离开项目，它的文件留下</translation>
    </message>
    <message>
        <source>encoding: %1 (was %2)</source>
        <translation>编码：%1（原来是 %2）</translation>
    </message>
    <message>
        <source>warning: git ignores .orvane/, where the sync keeps what it merges against; commit .orvane/ with the sources, or a clone or a checkout of older sources loses your changes or the generator&apos;s</source>
        <translation>警告：git 忽略了 .orvane/，同步在那里保存合并所依据的文本；请把 .orvane/ 和源文件一起提交，否则克隆或检出旧的源文件会丢掉你的修改或生成器的修改</translation>
    </message>
</context>
</TS>
