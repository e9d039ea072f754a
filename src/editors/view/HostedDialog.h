#pragma once
// A skinned dialog the main view hosts through one of its page, strip or overlay interfaces: created from its
// template as a child of the view's frame, then shown, hidden and moved there by the view.
#include "editors/view/HostedWindow.h"
#include "platform/ui/SkinnedDialog.h"

#include <concepts>

template <class Interface>
    requires std::derived_from<Interface, IHostedWindow>
class HostedDialog : public platform::ui::SkinnedDialog, public Interface {
public:
    using SkinnedDialog::SkinnedDialog;

    BOOL Create(QWidget* parent) override
    {
        setParent(parent);
        return SkinnedDialog::Create() ? TRUE : FALSE;
    }
    void ShowWindow(int showState) override { setVisible(showState != SW_HIDE); }
    // Fixed at the frame's size: a template larger than the frame shows its top-left part.
    void MoveWindow(const QRect& rect) override
    {
        setFixedSize(rect.size());
        move(rect.topLeft());
    }
};
