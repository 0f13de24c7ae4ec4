#pragma once

// The import's warnings and errors are written in English; the window installs their Chinese
// translation, the command line none.

#include <QCoreApplication>

namespace orvane {

struct ImportText {
    Q_DECLARE_TR_FUNCTIONS(orvane::Import)
};

} // namespace orvane
