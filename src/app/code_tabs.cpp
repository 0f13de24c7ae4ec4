// The code tabs of the window: one per output pane, and the template panes with their load and
// save buttons. Each pane has a find bar in the strip above it.
#include "code_tabs.h"

#include "code_pane.h"
#include "find_bar.h"
#include "template_bar.h"

#include "model/templates.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(CodeTabs)
};

QString items(const QStringList &lines)
{
    PaneText text;
    for (const QString &line : lines)
        text.append(line);
    return text.text();
}

// The language of an output pane, for its highlighting: its kind's.
CodePane::Language languageOf(OutputKind kind)
{
    switch (KindInfo(kind).syntax) {
    case Syntax::Java:
        return CodePane::Language::Java;
    case Syntax::Jsp:
        return CodePane::Language::Jsp;
    case Syntax::Xml:
        return CodePane::Language::Xml;
    case Syntax::Sql:
        return CodePane::Language::Sql;
    }
    return CodePane::Language::Jsp;
}

} // namespace

// One tab per output pane: an empty strip on top, the pane below, filled with its initial lines
// (each line one item followed by a line break).
void AddOutputTabs(QTabWidget *tabs, CodePanes &panes)
{
    // The panes' first lines are the window's words, in its language; what a run or a template
    // puts in a pane is output and never translated.
    const QString hint = Text::tr("请设置好数据库，然后按\"生成代码\"");
    const struct {
        const char *objectName;
        std::optional<OutputKind> pane; // none: the import template
        QString caption;
        QStringList lines;
    } outputs[] = {
        {"reVO", OutputKind::VO, QStringLiteral("VO"), {Text::tr("在这里生成java VO"), hint}},
        {"reDO", OutputKind::DAO, QStringLiteral("DO"), {Text::tr("在这里生成java DO"), hint, QString()}},
        {"reListJsp", OutputKind::List, QStringLiteral("List"), {Text::tr("在这里生成jsp list"), hint}},
        {"reServlet", OutputKind::Action, QStringLiteral("Struts"), {Text::tr("在这里生成struts servlet action"), hint}},
        {"reImport", std::nullopt, QStringLiteral("import"), {}},
        {"reEditJsp", OutputKind::Edit, QStringLiteral("EditJsp"), {Text::tr("在这里生成jsp edit"), hint}},
        {"reXML", OutputKind::Config, QStringLiteral("struts-config"), {Text::tr("在这里生成 struts-config.xml"), hint}},
        {"reOther", OutputKind::Select, QStringLiteral("otherJsp"), {QStringLiteral("RichEdit1")}},
        {"reOracle", OutputKind::Oracle, QStringLiteral("oracle"), {Text::tr("在这里生成oracle 建表语句 查询语句"), hint}},
    };
    for (const auto &p : outputs) {
        auto *page = new QWidget(tabs);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // The strip above the pane is as high as what it shows: nothing while the find bar is
        // closed, except on the import tab, whose template buttons stay.
        auto *panel = new QWidget(page);
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        layout->addWidget(panel);
        const QString name = QString::fromLatin1(p.objectName);
        // The import template is a block of Java imports.
        auto *pane = new CodePane(name, p.pane ? languageOf(*p.pane) : CodePane::Language::Java, page);
        if (p.pane)
            panes.outputs[static_cast<int>(*p.pane)] = pane;
        else
            panes.importTemplate = pane;
        layout->addWidget(pane, 1);
        if (name == QLatin1String("reImport"))
            pane->setPlainText(DefaultImportTemplate());
        else
            pane->setPlainText(items(p.lines));
        pane->clearHistory();
        // The strip above the pane holds its find bar; the import pane is a template, with its
        // load and save buttons too.
        auto *strip = new QHBoxLayout(panel);
        strip->setContentsMargins(0, 0, 0, 0);
        if (name == QLatin1String("reImport")) {
            auto *bar = new TemplateBar(pane, p.caption, panel);
            panes.bars << bar;
            strip->addWidget(bar);
        }
        strip->addWidget(new FindBar(pane, page, panel), 1);
        tabs->addTab(page, p.caption);
    }
}

// The template tabs: the strip of buttons and find bar on top, the pane below taking the rest of
// the tab's height, whatever the window's size.
void AddTemplateTabs(QTabWidget *tabs, CodePanes &panes)
{
    const struct {
        const char *objectName;
        QString caption;
        QString text;
    } templatePanes[] = {
        {"ListHead", QStringLiteral("ListHead"), DefaultListHeadTemplate()},
        {"reBottom", QStringLiteral("ListBottom"), DefaultBottomTemplate()},
    };
    CodePane **places[] = {&panes.listHead, &panes.bottom};
    int slot = 0;
    for (const auto &t : templatePanes) {
        auto *page = new QWidget(tabs);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        const QString name = QString::fromLatin1(t.objectName);
        auto *pane = new CodePane(name, CodePane::Language::Jsp, page); // the pages' head and bottom
        *places[slot++] = pane;
        pane->setPlainText(t.text);
        pane->clearHistory();
        // Above the pane: its load and save buttons and its find bar.
        auto *strip = new QHBoxLayout;
        strip->setContentsMargins(0, 0, 0, 0);
        auto *bar = new TemplateBar(pane, t.caption, page);
        panes.bars << bar;
        strip->addWidget(bar);
        strip->addWidget(new FindBar(pane, page, page), 1);
        layout->addLayout(strip);
        layout->addWidget(pane, 1);
        tabs->addTab(page, t.caption);
    }
}
} // namespace orvane
