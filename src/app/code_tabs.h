#pragma once

#include <QList>

class QTabWidget;

namespace orvane {

class TemplateBar;

// Adds a tab per output pane (VO … oracle), each pane with its first text; the import template
// sits among them, with its load and save buttons. Appends the template bars to `bars`.
void AddOutputTabs(QTabWidget *tabs, QList<TemplateBar *> &bars);
// Adds the tabs of the list page's head and bottom templates, each with the built-in default
// and its load and save buttons. Appends their bars to `bars`.
void AddTemplateTabs(QTabWidget *tabs, QList<TemplateBar *> &bars);

} // namespace orvane
