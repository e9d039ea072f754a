#pragma once
// The window operations the main view uses on every page, strip and dialog it hosts.
#include "platform/WinTypes.h"

#include <QRect>

class QWidget;

class IHostedWindow {
public:
    virtual ~IHostedWindow() = default;

    // Creates the window from its template as a child (or owned window) of parent; FALSE when it cannot.
    virtual BOOL Create(QWidget* parent) = 0;
    // The platform's show states: 0 hide, 5 show.
    virtual void ShowWindow(int showState) = 0;
    // Position and size in the parent's client coordinates.
    virtual void MoveWindow(const QRect& rect) = 0;
};
