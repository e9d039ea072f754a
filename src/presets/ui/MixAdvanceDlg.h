#pragma once
// A prompt for a code of eight characters. It checks only the length; whatever the code unlocks is its caller's
// business, who reads m_strCode and m_bEntered after DoModal.
#include "presets/ui/CodeEntryDlg.h"

class CMixAdvanceDlg final : public CCodeEntryDlg {
public:
    static constexpr int kCodeBytes = 8;

    explicit CMixAdvanceDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    QString WrongLengthText() const override;
};
