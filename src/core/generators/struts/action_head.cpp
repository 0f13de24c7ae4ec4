#include "text/text.h"
#include "generators/naming.h"
#include "generators/struts/action_sections.h"

namespace orvane::action {

void AppendHead(QString &out, const GenerationContext &ctx)
{
    const QString &cls = ctx.ClassName;
    const auto line = [&out](int level, const QString &text) { AppendLine(out, level, text); };

    line(1, "package " + ActionPackName(ctx) + ";");
    line(1, "import com.struts.allbase.*;");
    line(1, "import org.apache.struts.action.*;");
    line(1, "import javax.servlet.http.*;");
    line(1, "import com.domain.*;");
    line(1, "import " + ctx.PackName + ".*;");
    line(1, "import org.apache.commons.logging.Log;");
    line(1, "import org.apache.commons.logging.LogFactory;");
    line(1, "import java.sql.Timestamp;");
    line(1, "import org.tarnel.util.*;");
    line(1, "import java.util.*;");
    line(1, "public class " + cls + "Action extends AllBaseAction {");
    line(2, "private static Log log = LogFactory.getLog(\"" + cls + "Action\");");
    line(1, "public ActionForward execute(ActionMapping actionMapping, ActionForm actionForm, "
            "HttpServletRequest httpServletRequest, HttpServletResponse httpServletResponse) {");
    line(2, "super.execute(actionMapping,actionForm,httpServletRequest,httpServletResponse);");
    line(2, "HttpServletRequest request=httpServletRequest;");
    line(2, "String Act=request.getParameter(\"Act\");");
    line(2, "String OrderStr=nullToS(request.getParameter(\"Order\"));");
    line(2, "String CurPageStr=nullToS(request.getParameter(\"CurPage\"));");
    line(2, R"(request.setAttribute("OrderInput", "<input type=hidden name='Order' value="+(OrderStr.matches("[\\p{L}\\p{Nd}_]+")?OrderStr:"")+">");)");
    line(2, R"(request.setAttribute("CurPageInput", "<input type=hidden name='CurPage' value="+(CurPageStr.matches("[0-9]+")?CurPageStr:"")+">");)");
    line(2, R"(request.setAttribute("ConditionInput","<Input type='hidden' name='Condition' value=\""+nullToS(request.getParameter("Condition")).replace("&","&amp;").replace("\"","&quot;").replace("<","&lt;")+"\">");)");
    line(2, "if(Act!=null&&Act.equals(\"FindAdd\"))//进入增加画面");
    line(3, "return actionMapping.findForward(\"FindAdd\");");
    line(2, "if(Act!=null&&Act.equals(\"Add\")){//进入增加存盘");
    line(3, "if(add(request))");
    line(4, "return actionMapping.findForward(\"FindEdit\");");
    line(3, "else");
    line(4, "return actionMapping.findForward(\"FindAdd\");");
    line(2, "}");
    line(2, "if(Act!=null&&Act.equals(\"FindEdit\")){//进入修改画面");
    line(3, "findEdit(request);");
    line(3, "return actionMapping.findForward(\"FindEdit\");");
    line(2, "}");
    line(2, "if(Act!=null&&Act.equals(\"Edit\"))//进入修改存盘");
    line(3, "if(!edit(request))");
    line(4, "return actionMapping.findForward(\"FindEdit\");");
    line(2, "if(Act!=null&&Act.equals(\"Detail\"))//明细");
    line(3, "detail(request);");
    line(2, "if(Act!=null&&Act.equals(\"Del\"))//删除");
    line(3, "del(request);");
    line(2, "//request.setAttribute(\"a" + cls + "\"," + ctx.DaoClassName + ".findAll());");
    line(2, "findCond(request);");
    line(2, "return actionMapping.findForward(\"List\");");
    line(1, "}");
}

} // namespace orvane::action
