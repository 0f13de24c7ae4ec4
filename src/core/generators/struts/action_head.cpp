// The action's package, imports, class line, logger and execute.
#include "generators/struts/action_sections.h"

namespace orvane::action {

// Writes the generated Java action class from its package line to the end of execute, leaving the
// class brace open for Handlers and Query, which follow on the same emitter. The generated execute
// reads Act, drops a change that is not a post from its own host, and puts the Order, CurPage and
// Condition of the request back as hidden inputs. It then dispatches on Act; a branch that does
// not return a forward falls through to findCond and the List page.
void Head(Emitter &e, const GenerationContext &ctx)
{
    e.line(1, "package «ActionPackName»;");
    e.line(1, "import com.struts.allbase.*;");
    e.line(1, "import org.apache.struts.action.*;");
    e.line(1, "import javax.servlet.http.*;");
    e.line(1, "import com.domain.*;");
    e.line(1, "import «PackName».*;");
    e.line(1, "import org.apache.commons.logging.Log;");
    e.line(1, "import org.apache.commons.logging.LogFactory;");
    e.line(1, "import java.sql.Timestamp;");
    // Query declares an unqualified BigDecimal local for such a column, so the flag must be set
    // whenever the table has one.
    if (ctx.ImportBigDecimal)
        e.line(1, "import java.math.BigDecimal;");
    e.line(1, "import org.tarnel.util.*;");
    e.line(1, "import java.util.*;");
    e.line(1, "public class «ActionClassName» extends AllBaseAction {");
    e.line(2, "private static Log log = LogFactory.getLog(\"«ActionClassName»\");");
    e.line(1, "public ActionForward execute(ActionMapping actionMapping, ActionForm actionForm, "
              "HttpServletRequest httpServletRequest, HttpServletResponse httpServletResponse) {");
    e.line(2, "super.execute(actionMapping,actionForm,httpServletRequest,httpServletResponse);");
    e.line(2, "HttpServletRequest request=httpServletRequest;");
    e.line(2, "String Act=request.getParameter(\"Act\");");
    e.line(2, "String OrderStr=nullToS(request.getParameter(\"Order\"));");
    e.line(2, "String CurPageStr=nullToS(request.getParameter(\"CurPage\"));");
    // Only the pages' own forms change data, and they post; a link or an image only lists.
    e.line(2, R"(if(Act!=null&&(Act.equals("Add")||Act.equals("Edit")||Act.equals("Del"))&&!"POST".equals(request.getMethod())))");
    // With Act null no branch below matches: a GET with Act=Del runs only findCond and lists.
    e.line(3, "Act=null;");
    // The message is static: each request starts without the last one's text.
    e.line(2, "«DaoClassName».Msg=\"\";");
    // A browser names the page a request comes from; a change from another host only lists. A
    // request that names none (a script, an old client) is served; "null" is named and refused.
    e.line(2, R"(String RequestOrigin=request.getHeader("Origin")!=null?request.getHeader("Origin"):request.getHeader("Referer");)");
    e.line(2, R"(String RequestHost=request.getHeader("X-Forwarded-Host")!=null?request.getHeader("X-Forwarded-Host").split(",")[0].trim():request.getHeader("Host");)");
    e.line(2, R"(if(Act!=null&&(Act.equals("Add")||Act.equals("Edit")||Act.equals("Del"))&&RequestOrigin!=null&&!RequestOrigin.replaceFirst("^[A-Za-z][A-Za-z0-9+.-]*://([^/?#]*).*$","$1").equalsIgnoreCase(RequestHost)))");
    e.line(3, "Act=null;");
    // The attribute value is unquoted, so only a name that matches in full is written. The raw
    // string needs its ~ delimiter because the Java text itself contains )".
    e.line(2, R"~(request.setAttribute("OrderInput", "<input type=hidden name='Order' value="+(OrderStr.matches("(?:«SearchNames»)")?OrderStr:"")+">");)~");
    e.line(2, R"(request.setAttribute("CurPageInput", "<input type=hidden name='CurPage' value="+(CurPageStr.matches("[0-9]+")?CurPageStr:"")+">");)");
    // The & goes first; replaced later, it would turn the &quot; just written into &amp;quot;.
    e.line(2, R"(request.setAttribute("ConditionInput","<Input type='hidden' name='Condition' value=\""+nullToS(request.getParameter("Condition")).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")+"\">");)");
    e.line(2, "if(Act!=null&&Act.equals(\"FindAdd\"))//进入增加画面");
    e.line(3, "return actionMapping.findForward(\"FindAdd\");");
    e.line(2, "if(Act!=null&&Act.equals(\"Add\")){//进入增加存盘");
    e.line(3, "if(add(request))");
    e.line(4, "return actionMapping.findForward(\"FindEdit\");");
    e.line(3, "else");
    e.line(4, "return actionMapping.findForward(\"FindAdd\");");
    e.line(2, "}");
    e.line(2, "if(Act!=null&&Act.equals(\"FindEdit\")){//进入修改画面");
    e.line(3, "findEdit(request);");
    e.line(3, "return actionMapping.findForward(\"FindEdit\");");
    e.line(2, "}");
    // A failed edit returns to the edit page; a successful one falls through to the list.
    e.line(2, "if(Act!=null&&Act.equals(\"Edit\"))//进入修改存盘");
    e.line(3, "if(!edit(request))");
    e.line(4, "return actionMapping.findForward(\"FindEdit\");");
    e.line(2, "if(Act!=null&&Act.equals(\"Detail\"))//明细");
    e.line(3, "detail(request);");
    // Runs before findCond, so the list is queried after the deletion.
    e.line(2, "if(Act!=null&&Act.equals(\"Del\"))//删除");
    e.line(3, "del(request);");
    e.line(2, "//request.setAttribute(\"a«ClassName»\",«DaoClassName».findAll());");
    e.line(2, "findCond(request);");
    e.line(2, "return actionMapping.findForward(\"List\");");
    e.line(1, "}");
}

} // namespace orvane::action
