#pragma once
// The six-slot preset dialog: six skinned slot buttons captioned with the device's preset names, the current
// preset checked. In load mode a left click loads the slot, in save mode it stores the working preset into it under
// a new name; in both a right click deletes the slot. Every action is the main view's; the dialog stays open
// after each, and only its close button ends it.
#include "controls/buttons/BitButton.h"
#include "platform/ui/SkinnedDialog.h"

#include <QPixmap>
#include <QString>

#include <array>

class IMainView;

class CLoadSaveDlg final : public platform::ui::SkinnedDialog {
public:
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 270;

    // Raises g_bSlotRightClick: the slot buttons report right presses while the dialog exists.
    explicit CLoadSaveDlg(QWidget* parent = nullptr);
    ~CLoadSaveDlg() override;

    // 1 load from a device slot, 0 save into one.
    void SetMode(int mode) { m_nMode = mode; }
    // Checks the button of the device's current preset only (none for 0 or above 6).
    void UpdateSlotChecks();
    // The text broken into lines of width bytes of the system code page; a break never falls inside a
    // double-byte character, it moves before it.
    static QString WrapName(const QString& text, int width);
    // The background of the language and mode.
    const QPixmap& Background() const;

    CBitButton& SlotButton(int slot) { return m_btnSlots[std::size_t(slot - 1)]; }

    IMainView* m_pView = nullptr; // set by the view before the dialog runs
    CBitButton m_btnClose;
    int m_nMode = 1;
    int m_nWrapWidth = 13;
    QString m_strName; // what the view returned for the last left click

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(UINT id, WORD code) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void done(int result) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnSlot(int slot);
    void OnSlotRightClick(UINT id);
    static QString DefaultName(int slot);
    void SetSlotCaption(int slot, const QString& caption);

    std::array<CBitButton, 6> m_btnSlots; // slot k is button 2818 + k
    QPixmap m_bmpSaveCn, m_bmpSaveTw, m_bmpSaveEn;
    QPixmap m_bmpLoadCn, m_bmpLoadTw, m_bmpLoadEn;
};
