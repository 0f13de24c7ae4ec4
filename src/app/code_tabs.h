#pragma once

#include "run/run.h"

#include <QList>
#include <array>

class QTabWidget;

namespace orvane {

class CodePane;
class TemplateBar;

// The window's code panes, as the tabs are built.
struct CodePanes {
    std::array<CodePane *, kOutputKindCount> outputs{}; // by output kind
    CodePane *importTemplate = nullptr;
    CodePane *listHead = nullptr;
    CodePane *bottom = nullptr;
    QList<TemplateBar *> bars; // the template panes' load and save buttons
};

// Adds a tab per output pane (VO … oracle), each pane with its first text; the import template
// sits among them, with its load and save buttons.
void AddOutputTabs(QTabWidget *tabs, CodePanes &panes);
// Adds the tabs of the list page's head and bottom templates, each with the built-in default
// and its load and save buttons.
void AddTemplateTabs(QTabWidget *tabs, CodePanes &panes);

} // namespace orvane
