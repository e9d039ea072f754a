// The input source volume dialog: its rows of edit, spin and fader, the one change routine behind all of them,
// and the edit ring of its keys.
#include "editors/input/InputSourceVolume.h"

#include "controls/common/ControlMessages.h"
#include "controls/common/DlgItemPlace.h"
#include "controls/edits/HeldValue.h"
#include "editors/input/EditNavigation.h"
#include "editors/input/SystemBytes.h"
#include "editors/view/MainView.h"
#include "platform/Language.h"
#include "platform/LocalText.h"
#include "platform/ui/SharedDrawing.h"
#include "platform/ui/SkinService.h"
#include "res/InputSettingsTemplates.h"

#include <QKeyEvent>

namespace {

// The top of the 0-60 range of spins and faders, and the edit's offset: a byte of 45 shows as 45 -
// 60 = -15 dB.
constexpr int kMaxVolume = 60;
constexpr int kVolumeType = 25;
// The byte of each row in system item 2: the volume of source code c is byte 2 + c.
constexpr int kRowByte[CInputSourceVolume::kRows] = {3, 5, 2, 4, 7};
// The shown edits in the order the keys move through them.
constexpr UINT kEditRing[] = {res::kIdSourceVolumeEdit + 0, res::kIdSourceVolumeEdit + 1,
                              res::kIdSourceVolumeEdit + 3, res::kIdSourceVolumeEdit + 4};
constexpr UINT kChannel = 1386, kChannelActive = 1387, kThumb = 611, kThumbActive = 613;

} // namespace

CInputSourceVolume::CInputSourceVolume(QWidget* parent)
    : CSettingsDialog(res::kDlgSourceVolume, parent,
                      {res::kBmpSourceVolumeEn, res::kBmpSourceVolumeZh, res::kBmpSourceVolumeTw})
{
}

// Sets up every row's controls first, then puts each row's stored byte on its spin and fader;
// nothing is written or sent here.
bool CInputSourceVolume::OnInitDialog()
{
    CSettingsDialog::OnInitDialog();
    setWindowTitle(g_nLanguage == 0 ? QStringLiteral("Input source volume") : GetLocalText("输入音源音量"));
    for (int k = 0; k < kRows; ++k) {
        CNumEdit& edit = m_edit[std::size_t(k)];
        CNumSpin& spin = m_spin[std::size_t(k)];
        CBitmapSlider& slider = m_slider[std::size_t(k)];
        TakeDlgItemPlace(&edit, this, res::kIdSourceVolumeEdit + UINT(k));
        TakeDlgItemPlace(&spin, this, res::kIdSourceVolumeSpin + UINT(k));
        TakeDlgItemPlace(&slider, this, res::kIdSourceVolumeFader + UINT(k));
        spin.SetBuddy(&edit);
        spin.SetRange32(0, kMaxVolume);
        edit.SetScale(1.0);
        edit.SetOffset(kMaxVolume);
        edit.SetValueType(kVolumeType);
        edit.setFont(g_fontArial14B);
        edit.setAlignment(Qt::AlignCenter);
        // Links the edit to its fader as well as to the spin.
        edit.SetBuddySlider(&slider);
        slider.SetBitmapChannel(kChannel, kChannelActive, FALSE, 0xFF000000, 0, 0);
        slider.SetBitmapThumb(kThumb, kThumbActive, FALSE, 0xFF000000, 0, 0);
        slider.SetRange(0, kMaxVolume, FALSE);
        slider.SetMargin(9, 5, 3, 3);
        slider.SetVertical(TRUE);
    }
    for (int k = 0; k < kRows; ++k) {
        const int volume = ReadSystemByte(kSysItem2 + kRowByte[k]);
        m_spin[std::size_t(k)].SetPos(volume);
        m_slider[std::size_t(k)].SetPos(volume);
    }
    return true;
}

// Returns at once for a row outside 0 to kRows - 1; the fader messages pass an id offset that is
// not checked before this call.
void CInputSourceVolume::ApplyRow(int nRow, BOOL bFromEdit)
{
    if (nRow < 0 || nRow >= kRows)
        return;
    const std::size_t k = std::size_t(nRow);
    const int stored = ReadSystemByte(kSysItem2 + kRowByte[nRow]);
    // A click into the edit or on the thumb leaves a volume shown held to the range: nothing to write.
    int volume = 0;
    if (bFromEdit) {
        // No value means the user gave none, so no byte is stored and nothing is sent.
        const std::optional<int> given = ReadUserValue(m_spin[k], stored);
        if (!given)
            return;
        volume = *given;
        m_slider[k].SetPos(volume);
    } else {
        volume = m_slider[k].GetPos();
        // The thumb's position may only be the stored byte held to the range; only when it is not
        // does the spin take it and the byte get written.
        if (ShowsHeldRecord(m_spin[k], volume, stored))
            return;
        m_spin[k].SetPos(volume);
    }
    // Also stored and sent when the volume equals the stored byte.
    WriteSystemByte(kSysItem2 + kRowByte[nRow], volume);
    if (m_pView)
        m_pView->SendSystemCommand(2, 0);
}

bool CInputSourceVolume::OnCommand(UINT id, WORD code)
{
    // The edits and the spins each fill kRows ids from their first, so kIdSourceVolumeSpin + 3 is
    // row 3. Only code 0 applies the row, and any other code stops here rather than reaching the
    // base class.
    for (UINT first : {res::kIdSourceVolumeEdit, res::kIdSourceVolumeSpin})
        if (id >= first && id < first + kRows) {
            if (code == 0)
                ApplyRow(int(id - first), TRUE);
            return true;
        }
    return CSettingsDialog::OnCommand(id, code);
}

LRESULT CInputSourceVolume::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SLIDER_MOVED:
    // wParam is the fader's id, so its offset from the first fader id is the row. Dragging and
    // release take the same path, so every step of a drag is stored and sent.
    case WM_SLIDER_MOVING: ApplyRow(int(wParam) - int(res::kIdSourceVolumeFader), FALSE); return TRUE;
    case WM_EDIT_NAVIGATE: FocusRingNeighbour(*this, kEditRing, UINT(wParam), lParam); return 0;
    // A committed edit moves the focus to the next edit in the ring.
    case WM_EDIT_COMMIT: FocusRingNeighbour(*this, kEditRing, UINT(wParam), kNavigateNext); return 0;
    default: return CSettingsDialog::OnMessage(message, wParam, lParam);
    }
}

BOOL CInputSourceVolume::PreTranslateMessage(QKeyEvent* event)
{
    return PreTranslateEditKeys(*this, event);
}
