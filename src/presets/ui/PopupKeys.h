#pragma once
// The keyboard of the skinned preset popups: keys go to the focused control and never to the dialog's own key
// handling, so Enter and Escape close nothing; each of them only moves the focus to the dialog itself. The
// caption's close box still ends the dialog.
class QWidget;

enum class PopupTabKey { ToControl, Ignored };

// Call once the dialog's controls exist. With Ignored, Tab and Back-tab move nowhere either.
void FilterPopupKeys(QWidget& dialog, PopupTabKey tab);
