#pragma once
// The lock code entry: in lock mode the user chooses a code of six characters, in unlock mode gives it again, or
// asks with the second button to reset the outputs to their factory defaults. The view that runs the lock flow
// sets m_nMode before DoModal and reads m_strCode after OK, m_bReset after any other end.
#include "presets/ui/CodeEntryDlg.h"

class CUnEncryption final : public CCodeEntryDlg {
public:
    static constexpr int kCodeBytes = 6;
    static constexpr int kModeUnlock = 1; // any other value: lock

    explicit CUnEncryption(QWidget* parent = nullptr);

    BOOL m_bReset = FALSE; // the user asked for the reset
    int m_nMode = 0;

protected:
    bool OnInitDialog() override;
    // Raises m_bReset only while the data is locked and the lock button was used, then cancels.
    void OnBtnCancel() override;
    QString WrongLengthText() const override;
};
