#pragma once
// What the synchronisation sequences need of the main view, its pages and the progress dialog. The main view
// implements it; tests use a recorder. Every call comes from the user-interface thread.
class ISyncView {
public:
    virtual ~ISyncView() = default;

    // Sets g_bUiBusy and starts the view's 1500 ms timer that clears it.
    virtual void StartBusyTimer() = 0;
    // The view's own data progress bar: range 0 to upper.
    virtual void SetViewProgressRange(int upper) = 0;
    // The progress dialog's bar (published as g_pDataProgress): range 0 to upper.
    virtual void SetDataProgressRange(int upper) = 0;
    // The progress dialog: factory mode (range 0 to 110, position 0), and showing it on behalf of a dialog (1)
    // or of the view (0).
    virtual void SetProgressFactoryMode() = 0;
    virtual void ShowProgress(int fromDialog) = 0;
    // The connect button's action on an open link: closes it.
    virtual void CloseLink() = 0;
    // The mixing page lays out its controls for an input source code.
    virtual void LayoutMixingForSource(int source) = 0;
    // Lets the user choose the complete preset file; non-zero when a name was chosen.
    virtual int ChooseAllPresetsFile() = 0;
};
