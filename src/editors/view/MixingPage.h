#pragma once
// The mixing page as the main view drives it: a child of the page frame with the sixteen source levels of the
// current output.
#include "editors/view/HostedWindow.h"

class CKTV_Data;
class IMainView;

class IMixingPage : public IHostedWindow {
public:
    virtual void SetView(IMainView* view) = 0;
    virtual void SetRecordTree(CKTV_Data* data) = 0;
    // The one-time set-up, after the window exists and the view and record tree are set.
    virtual void InitControls() = 0;
    // Loads the current output's levels; FALSE stops the view's full refresh.
    virtual BOOL RefreshChannel() = 0;
    virtual void ApplyLanguage() = 0;
    // Lays out the source controls for an input source code.
    virtual void LayoutForSource(int source) = 0;
    // The default source levels of speaker role `code` into the output's record and, for the current output, the
    // page.
    virtual void ApplyDefaultMix(int output, int code) = 0;
    // Its mixing strip of output `strip` around a change of the current output.
    virtual void BeginChannelChange(int strip) = 0;
    virtual void EndChannelChange(int strip) = 0;
};
