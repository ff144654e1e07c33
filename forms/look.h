#pragma once

namespace forms {

/// Gives whatever Qt draws by itself (dialogs, tooltips, a text box's menu) a light palette, our
/// sans font and Russian words, whatever the desktop's theme and locale. Call it before any window.
void installLook();

} // namespace forms
