#pragma once

namespace orvane {

// Makes every message box of the program at least as wide as its title needs (the window's
// title, which is long), so that the title bar does not cut it. Installed once for the whole
// application; later calls do nothing.
void FitMessageBoxTitles();

} // namespace orvane
