#pragma once
// Enter and Escape pressed anywhere in a dialog are swallowed: only its buttons (and its close box) end it.
class QWidget;

// Call once the dialog's controls exist.
void SwallowEnterAndEscape(QWidget& dialog);
