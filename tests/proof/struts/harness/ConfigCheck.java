import java.io.File;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;
import org.w3c.dom.NodeList;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;

/**
 * Checks a generated struts-config.xml: well-formed, of the Struts 1.1 DTD (resolved locally,
 * never fetched), mapping "/<lower-case class>" to the action that was generated with it, and
 * carrying the five forwards in order.
 *
 * Usage: ConfigCheck CONFIG ACTION_SOURCE CLASSNAME [load]
 * With "load", the mapped type must also load from the class path as a Struts action.
 */
public class ConfigCheck {
    static final String PUBLIC_ID = "-//Apache Software Foundation//DTD Struts Configuration 1.1//EN";
    static final String SYSTEM_ID = "http://jakarta.apache.org/struts/dtds/struts-config_1_1.dtd";

    static void check(boolean ok, String what) {
        if (!ok)
            throw new AssertionError(what);
    }

    public static Document parse(File config) throws Exception {
        DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
        f.setValidating(false);
        f.setNamespaceAware(false);
        DocumentBuilder b = f.newDocumentBuilder();
        b.setEntityResolver((publicId, systemId) -> {
            if (PUBLIC_ID.equals(publicId) && SYSTEM_ID.equals(systemId))
                return new InputSource(new StringReader(""));
            throw new SAXException("unexpected external entity " + publicId + " " + systemId);
        });
        b.setErrorHandler(new org.xml.sax.helpers.DefaultHandler() {
            @Override
            public void error(org.xml.sax.SAXParseException e) throws SAXException { throw e; }
            @Override
            public void fatalError(org.xml.sax.SAXParseException e) throws SAXException { throw e; }
        });
        return b.parse(config);
    }

    static List<Element> children(Element parent, String name) {
        List<Element> out = new ArrayList<>();
        NodeList nodes = parent.getChildNodes();
        for (int i = 0; i < nodes.getLength(); i++) {
            Node n = nodes.item(i);
            if (n instanceof Element && ((Element) n).getTagName().equals(name))
                out.add((Element) n);
        }
        return out;
    }

    public static void main(String[] args) throws Exception {
        File config = new File(args[0]);
        String source = new String(Files.readAllBytes(new File(args[1]).toPath()), StandardCharsets.UTF_8);
        String className = args[2];
        boolean load = args.length > 3 && args[3].equals("load");

        Document doc = parse(config);
        check(doc.getDoctype() != null, "no document type");
        check(PUBLIC_ID.equals(doc.getDoctype().getPublicId()), "public id " + doc.getDoctype().getPublicId());
        check(SYSTEM_ID.equals(doc.getDoctype().getSystemId()), "system id " + doc.getDoctype().getSystemId());
        Element root = doc.getDocumentElement();
        check(root.getTagName().equals("struts-config"), "root " + root.getTagName());

        Matcher pkg = Pattern.compile("^\\s*package\\s+([\\w.]*)\\s*;", Pattern.MULTILINE).matcher(source);
        check(pkg.find(), "no package line in the action source");
        check(source.contains("public class " + className + "Action extends AllBaseAction {"),
              "the action source does not declare " + className + "Action");
        String expectedType = pkg.group(1) + "." + className + "Action";
        String expectedPath = "/" + className.toLowerCase(Locale.ROOT);

        List<Element> mappings = children(root, "action-mappings");
        check(mappings.size() == 1, "action-mappings: " + mappings.size());
        Element action = null;
        for (Element a : children(mappings.get(0), "action"))
            if (a.getAttribute("path").equals(expectedPath))
                action = a;
        check(action != null, "no action with path " + expectedPath);
        check(action.getAttribute("type").equals(expectedType),
              "type " + action.getAttribute("type") + ", expected " + expectedType);

        String[][] forwards = {{"FindAdd", "Form.jsp"}, {"FindEdit", "Form.jsp"}, {"Del", "List.jsp"},
                               {"Detail", "Form.jsp"}, {"List", "List.jsp"}};
        List<Element> fw = children(action, "forward");
        check(fw.size() == forwards.length, "forwards: " + fw.size());
        for (int i = 0; i < forwards.length; i++) {
            check(fw.get(i).getAttribute("name").equals(forwards[i][0]), "forward " + i + ": " + fw.get(i).getAttribute("name"));
            check(fw.get(i).getAttribute("path").endsWith("/" + className + forwards[i][1]),
                  "forward " + forwards[i][0] + " path " + fw.get(i).getAttribute("path"));
        }

        if (load) {
            Class<?> type = Class.forName(action.getAttribute("type"));
            check(org.apache.struts.action.Action.class.isAssignableFrom(type), type + " is no Struts action");
        }
        System.out.println("ok: " + expectedPath + " -> " + expectedType);
    }
}
