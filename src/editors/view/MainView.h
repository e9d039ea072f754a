#pragma once
// What the pages, strips and dialogs reach of the main view. The view implements it; a page's test hosts the page
// with a recorder of its own.
#include "platform/Messages.h"

class CKTV_Data;

class IMainView {
public:
    virtual ~IMainView() = default;

    // Where the pages post their notices.
    virtual platform::Hwnd ViewHwnd() const = 0;
    // The document's record tree.
    virtual CKTV_Data* RecordTree() const = 0;
    // Shows the preset image's name (after a device preset was loaded or saved).
    virtual void ShowPresetName() = 0;
};
