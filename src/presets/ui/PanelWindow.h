#pragma once
// What the compact preset panel and its password prompt share: each is a window of its own with a task-bar entry
// and the model name as its caption, and Enter and Escape only take the focus back to the window.
class QKeyEvent;
class QWidget;

// A top-level application window without a frame, with minimize and maximize boxes, captioned with the model
// name.
void MakePanelWindow(QWidget& window);
// Enter or Escape, which such a window keeps to itself.
bool IsEnterOrEscape(const QKeyEvent& event);
