/*
 * A skinned dialog of six preset slot buttons. The constructor loads the six backgrounds and
 * raises g_bSlotRightClick; OnInitDialog subclasses the buttons, captions each with the device
 * bank's name or a default, and checks the current preset. Left clicks arrive through OnCommand
 * and go to the view's load or save. Right clicks arrive through OnMessage as WM_BITBUTTON_RCLICK
 * and go to the view's delete. OnOK, done and the destructor each clear the flag, so it stays
 * raised only while the dialog lives.
 */
#include "presets/ui/LoadSaveDlg.h"

#include "controls/common/ControlMessages.h"
#include "controls/common/DrawText.h"
#include "editors/view/MainView.h"
#include "model/document/SessionState.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/RecordFlags.h"
#include "model/text/TextFields.h"
#include "platform/CodePage.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/MessageBoxService.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "presets/ui/PopupKeys.h"
#include "res/PresetSlotDialogTemplates.h"
#include "res/skins/PresetSlotSkins.h"

#include <QPainter>

#include <mutex>
#include <string>

namespace {

constexpr int kMultiLineSpare = 4;
constexpr int kCaptionBorder = 2;         // the slot picture's frame, on each side
constexpr int kSmallestCaptionPixels = 7; // 15 wide capitals still fit the button at this size

int CurrentPreset()
{
    // The system block is read under g_csQueue, the same lock BankName takes for the bank.
    std::scoped_lock lock(g_csQueue);
    return g_SystemBlock[kSysItem52];
}

QString BankName(int slot)
{
    std::scoped_lock lock(g_csQueue); // the worker files the device's slot names into the bank
    return BytesToString(PresetBankSlot(slot), kPresetNameSize);
}

} // namespace

CLoadSaveDlg::CLoadSaveDlg(QWidget* parent) : SkinnedDialog(res::kDlgLoadSave, parent)
{
    const QSize size(kWidth, kHeight);
    m_bmpSaveCn = platform::ui::LoadSkin(res::kBmpSaveSlotsCn, size);
    m_bmpSaveTw = platform::ui::LoadSkin(res::kBmpSaveSlotsTw, size);
    m_bmpSaveEn = platform::ui::LoadSkin(res::kBmpSaveSlotsEn, size);
    m_bmpLoadCn = platform::ui::LoadSkin(res::kBmpLoadSlotsCn, size);
    m_bmpLoadTw = platform::ui::LoadSkin(res::kBmpLoadSlotsTw, size);
    m_bmpLoadEn = platform::ui::LoadSkin(res::kBmpLoadSlotsEn, size);
    g_bSlotRightClick = 1;
}

CLoadSaveDlg::~CLoadSaveDlg()
{
    // Cleared here as well as in done and OnOK, so the flag also drops for a dialog destroyed
    // without ending through them.
    g_bSlotRightClick = 0;
}

bool CLoadSaveDlg::OnInitDialog()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_strName.clear();
    m_btnClose.SubclassDlgItem(res::kIdLoadSaveClose, this);
    m_btnClose.SetBitmaps(res::kBmpSlotCloseNormal, res::kBmpSlotCloseHover, res::kBmpSlotCloseDown);
    // Bank names are read, and captions wrapped, only while g_bRecordChanges is set; otherwise
    // every slot shows its unwrapped default name.
    const bool online = g_bRecordChanges != 0;
    for (int slot = 1; slot <= kPresetSlotCount; ++slot) {
        CBitButton& button = SlotButton(slot);
        button.SubclassDlgItem(res::kIdSlotFirst + UINT(slot - 1), this);
        button.SetMultiLineText(TRUE, kMultiLineSpare);
        button.SetBitmaps(res::kBmpSlotNormal, res::kBmpSlotHover, res::kBmpSlotHover, res::kBmpSlotChecked,
                          res::kBmpSlotChecked, res::kBmpSlotChecked);
        QString caption = DefaultName(slot);
        if (online) {
            // An empty bank name keeps the default caption.
            if (const QString name = BankName(slot); !name.isEmpty())
                caption = name;
            caption = WrapName(caption, m_nWrapWidth);
        }
        SetSlotCaption(slot, g_nLanguage != 0 ? GetLocalText(caption) : caption);
    }
    UpdateSlotChecks();
    // Runs after every slot button is subclassed, because FilterPopupKeys only reaches children
    // that exist when it is called.
    FilterPopupKeys(*this, PopupTabKey::Ignored);
    return true;
}

QString CLoadSaveDlg::DefaultName(int slot)
{
    return (g_nLanguage != 0 ? QString::fromUtf8("场景%1") : QStringLiteral("Memory%1")).arg(slot);
}

void CLoadSaveDlg::UpdateSlotChecks()
{
    const int current = CurrentPreset();
    for (int slot = 1; slot <= kPresetSlotCount; ++slot)
        SlotButton(slot).SetCheck(current == slot);
}

QString CLoadSaveDlg::WrapName(const QString& text, int width)
{
    // Length is counted in bytes of the system code page, so a double-byte character counts as two
    // toward width.
    const int codePage = platform::SystemCodePage();
    const std::string bytes = platform::EncodeText(text, codePage);
    if (text.isEmpty() || width <= 0 || int(bytes.size()) <= width)
        return text;
    // The end of the line that starts at `from`: width bytes on, or before a double-byte character cut there.
    const auto lineEnd = [&bytes, width](std::size_t from) {
        std::size_t end = from;
        while (end < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            // A lead byte carries its trail byte with it, unless it is the last byte of the text.
            const std::size_t next = end + (platform::IsDBCSLeadByte(byte) && end + 1 < bytes.size() ? 2 : 1);
            // A character that would cross the limit ends the line before it; for example, with
            // width 13 and a lead byte at offset 12, the line ends after 12 bytes.
            if (next > from + std::size_t(width))
                break;
            end = next;
        }
        return end;
    };
    const std::string_view all(bytes);
    QString result;
    std::size_t from = 0;
    // The number of broken lines is fixed in advance at size / width. For example, 30 bytes at
    // width 13 give two lines of 13 plus a last line of 4. Where a break moved back, the last line
    // carries the extra bytes.
    const int lines = int(bytes.size()) / width;
    for (int i = 0; i < lines; ++i) {
        const std::size_t end = lineEnd(from);
        result += platform::DecodeText(all.substr(from, end - from), codePage) + QLatin1Char('\n');
        from = end;
    }
    return result + platform::DecodeText(all.substr(from), codePage);
}

void CLoadSaveDlg::SetSlotCaption(int slot, const QString& caption)
{
    // Two lines of the usual face fill the button up to its border: a wrapped name takes the smaller one. A line
    // of wide letters is too long even so (13 bytes of capitals stay on one line), and the face shrinks until the
    // widest line fits, rather than the name being cut at both ends.
    CBitButton& button = SlotButton(slot);
    const QFont& face = caption.contains(QLatin1Char('\n')) ? g_fontArial14 : g_fontArial16;
    button.setFont(FontFittingWidth(face, caption, button.width() - 2 * kCaptionBorder, kSmallestCaptionPixels));
    button.SetWindowText(caption);
}

const QPixmap& CLoadSaveDlg::Background() const
{
    // Any non-zero mode selects the load backgrounds. Language 1 and 2 select their own skins, and
    // every other value selects the English one.
    const bool load = m_nMode != 0;
    switch (g_nLanguage.load()) {
    case 1: return load ? m_bmpLoadCn : m_bmpSaveCn;
    case 2: return load ? m_bmpLoadTw : m_bmpSaveTw;
    default: return load ? m_bmpLoadEn : m_bmpSaveEn;
    }
}

void CLoadSaveDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& background = Background();
    painter.drawPixmap(QPoint(0, 0), background);
}

bool CLoadSaveDlg::OnCommand(UINT id, WORD code)
{
    // Slot ids are contiguous from kIdSlotFirst, so the third id maps to 2 + 1 = slot 3.
    if (code == BN_CLICKED && id >= res::kIdSlotFirst && id <= res::kIdSlotLast) {
        OnSlot(int(id - res::kIdSlotFirst) + 1);
        return true;
    }
    return SkinnedDialog::OnCommand(id, code);
}

LRESULT CLoadSaveDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_BITBUTTON_RCLICK) {
        // The right-clicked button's id comes in lParam; OnSlotRightClick rejects ids outside the
        // slot range.
        OnSlotRightClick(UINT(lParam));
        return 0;
    }
    return SkinnedDialog::OnMessage(message, wParam, lParam);
}

void CLoadSaveDlg::OnSlot(int slot)
{
    if (!m_pView)
        return;
    // The view carries out the load or save and returns a name. The checks are refreshed either
    // way, since the device's current preset may have changed.
    m_strName = m_pView->LoadOrSaveDevicePreset(m_nMode, slot);
    UpdateSlotChecks();
    // An empty name leaves the caption as it was. A new name is wrapped but not passed through
    // GetLocalText, unlike the captions set in OnInitDialog.
    if (!m_strName.isEmpty()) {
        m_strName = WrapName(m_strName, m_nWrapWidth);
        SetSlotCaption(slot, m_strName);
    }
}

void CLoadSaveDlg::OnSlotRightClick(UINT id)
{
    if (!m_pView || id < res::kIdSlotFirst || id > res::kIdSlotLast)
        return;
    const int slot = int(id - res::kIdSlotFirst) + 1;
    CBitButton& button = SlotButton(slot);
    // The button's current caption, including any inserted line breaks, goes to the view as the
    // slot's name. A false result leaves the caption and the checks untouched.
    if (!m_pView->DeleteDevicePreset(button.GetWindowText(), slot))
        return;
    // After a delete the caption returns to the default name, wrapped and passed through
    // GetLocalText whatever the language.
    SetSlotCaption(slot, GetLocalText(WrapName(DefaultName(slot), m_nWrapWidth)));
    UpdateSlotChecks();
}

void CLoadSaveDlg::OnOK()
{
    g_bSlotRightClick = 0;
    EndDialog(platform::IDOK);
}

void CLoadSaveDlg::done(int result)
{
    // However the dialog ends (its close button, the window manager), other windows' buttons 2819-2824 must stop
    // posting right clicks.
    g_bSlotRightClick = 0;
    SkinnedDialog::done(result);
}
