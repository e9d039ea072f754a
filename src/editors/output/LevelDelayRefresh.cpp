// The dialog reloaded from the records, the system bytes and the speaker tables: levels, output columns, the
// speaker positions with their delays, the group links, the unit, the input buttons and the current output.
#include "editors/output/Level_Delay_Dlg.h"

#include "editors/output/LevelDelayGroups.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_Data.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/Music_InData.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"
#include "platform/Language.h"

#include <QApplication>

#include <algorithm>

#include <mutex>

using namespace level_delay;

namespace {

// These must stay equal to the offsets in the handlers file, because both files read and write the
// same bytes.
constexpr int kMasterLow = kSysItem5 + 0, kMasterHigh = kSysItem5 + 1, kUnmuteByte = kSysItem5 + 6;
constexpr int kInputOffByte = kSysItem5 + 4;

} // namespace

// Reloads every control from the records. m_bUpdating stays set throughout, so the controls'
// notices are ignored instead of being written back.
void CLevel_Delay_Dlg::RefreshAll()
{
    if (!m_pData)
        return;
    m_bUpdating = true;
    RefreshMaster();
    m_stLRLinked.ShowWindow(g_bLRLinked ? SW_SHOW : SW_HIDE);
    RefreshMusic();
    ShowMusicColumnsForMode();
    // Forgets the selection before the columns change, so SetCurrentOutput does not uncheck
    // buttons that belong to the old layout.
    m_nCurOut = -1;
    RefreshOutputColumns();
    ShowOutputColumnsByCode();
    RefreshPositions();
    // Must follow RefreshPositions, because SetGroupReadOnly reaches the edits through the
    // m_outCtl entries that PlaceOutput fills.
    RefreshGroupLinkButtons();
    SetDelayUnit(g_nLevelDelayUnit);
    m_bUpdating = false;
}

void CLevel_Delay_Dlg::RefreshMaster()
{
    int unmute = 0;
    {
        std::scoped_lock lock(g_csQueue);
        m_nValue = g_SystemBlock[kMasterLow] | (g_SystemBlock[kMasterHigh] << 8);
        unmute = g_SystemBlock[kUnmuteByte];
    }
    m_spinMaster.SetPos(m_nValue);
    // The slider copies the spin's position, not the raw byte, so both show the same value even
    // when the stored level lies outside the spin's range.
    m_sliderMaster.SetPos(m_spinMaster.GetPos());
    m_btnUnmute.SetCheck(unmute != 0);
}

void CLevel_Delay_Dlg::RefreshMusic()
{
    for (int n = 0; n < kMusicInputs; ++n) {
        const std::size_t k = std::size_t(n);
        m_spinMusic[k].SetPos(m_pData->GetMusicInData(n)->GetGain());
        m_sliderMusic[k].SetPos(m_spinMusic[k].GetPos());
        m_spinMusic[k].setEnabled(true);
        m_sliderMusic[k].Enable(TRUE);
    }
}

void CLevel_Delay_Dlg::RefreshOutputColumns()
{
    const bool zh = g_nLanguage != 0;
    for (int n = 0; n < kColumns; ++n) {
        const std::size_t k = std::size_t(n);
        const CKTV_OutData& out = *m_pData->GetOutData(n);
        m_spinGain[k].SetPos(out.GetGain());
        m_sliderGain[k].SetPos(m_spinGain[k].GetPos());
        m_editGain[k].ShowWindow(SW_SHOW);
        m_sliderGain[k].setVisible(true);
        m_btnOnOff[k].ShowWindow(SW_SHOW);
        m_btnOnOff[k].SetCheck(out.GetOnOff() != 0);
        m_btnPolarity[k].ShowWindow(SW_SHOW);
        m_btnPolarity[k].SetCheck(out.GetPolarity() != 0);
        // The face image id is 4200 or 4230 plus the speaker code. An output without a valid code
        // gets base + 0.
        const UINT face = (zh ? 4230 : 4200) + UINT(SafeCode(SpeakerCodeOfOutput(n)));
        m_btnSpeakerImage[k].SetDisabledBitmaps(face, face);
    }
}

void CLevel_Delay_Dlg::ShowOutputColumnsByCode()
{
    for (int n = 0; n < kColumns; ++n) {
        const std::size_t k = std::size_t(n);
        // Outputs without a valid code show a placeholder instead of their image, and their gain,
        // on/off and polarity controls are hidden.
        const bool placed = SafeCode(SpeakerCodeOfOutput(n)) != 0;
        m_lamps[k].setVisible(placed);
        m_btnPlaceholder[k].ShowWindow(placed ? SW_HIDE : SW_SHOW);
        m_btnSpeakerImage[k].ShowWindow(placed ? SW_SHOW : SW_HIDE);
        if (!placed) {
            m_editGain[k].ShowWindow(SW_HIDE);
            m_sliderGain[k].setVisible(false);
            m_btnOnOff[k].ShowWindow(SW_HIDE);
            m_btnPolarity[k].ShowWindow(SW_HIDE);
        }
    }
}

void CLevel_Delay_Dlg::ShowMusicColumnsForMode()
{
    int shown = 0;
    // Mode 0 shows columns 4 and 5, mode 1 only column 4, and mode 2 neither. Any other mode
    // leaves the columns as they are.
    switch (g_nInputMode) {
    case 0: shown = 2; break;
    case 1: shown = 1; break;
    case 2: shown = 0; break;
    default: return;
    }
    for (int n = 4; n < kMusicColumns; ++n) {
        const std::size_t k = std::size_t(n);
        const int show = n - 4 < shown ? SW_SHOW : SW_HIDE;
        m_editMusic[k].ShowWindow(show);
        m_sliderMusic[k].setVisible(show == SW_SHOW);
        m_btnChannel[k].ShowWindow(show);
    }
}

void CLevel_Delay_Dlg::ArrangeMusicColumns()
{
    // Columns 0 and 2 are hidden. Columns 1, 3, 4 and 5 take the slider, edit and button
    // rectangles of places 0-3.
    static constexpr int kHidden[] = {0, 2};
    static constexpr int kMoved[][2] = {{1, 0}, {3, 1}, {4, 2}, {5, 3}};
    for (int n : kHidden) {
        const std::size_t k = std::size_t(n);
        m_sliderMusic[k].setVisible(false);
        m_editMusic[k].ShowWindow(SW_HIDE);
        m_btnChannel[k].ShowWindow(SW_HIDE);
    }
    for (const auto& [from, to] : kMoved) {
        const auto& place = m_rcMusic[std::size_t(to)];
        m_sliderMusic[std::size_t(from)].setGeometry(place[0]);
        m_editMusic[std::size_t(from)].setGeometry(place[1]);
        m_btnChannel[std::size_t(from)].setGeometry(place[2]);
    }
    update();
}

void CLevel_Delay_Dlg::RefreshPositions()
{
    // Every delay edit and position button starts hidden and unchecked, so only positions that
    // some output uses reappear.
    for (std::size_t k = 0; k < m_editDelay.size(); ++k) {
        m_editDelay[k].ShowWindow(SW_HIDE);
        m_editDelay[k].SetReadOnly(FALSE);
    }
    for (CBtnPng& button : m_btnPosition) {
        button.ShowWindow(SW_HIDE);
        button.SetCheck(FALSE);
    }
    for (int o = 0; o < kOutputCount; ++o) {
        m_nDelay = m_pData->GetOutData(o)->GetDelay();
        PlaceOutput(SpeakerCodeOfOutput(o), o);
        // Outputs whose codes share a delay slot overwrite each other's spin value, and the last
        // such output wins.
        if (CNumSpin* spin = m_outCtl[std::size_t(o)].spin)
            spin->SetPos(m_nDelay);
    }
}

// Binds an output to the delay edit, spin and position button of its speaker code. For example,
// code 2 uses slot 1 and button 6041. Code 0 clears the entry, leaving the output without delay
// controls.
void CLevel_Delay_Dlg::PlaceOutput(int nCode, int nOut)
{
    OutputControls& entry = m_outCtl[std::size_t(nOut)];
    const int code = SafeCode(nCode);
    if (code == 0) {
        entry = {};
        return;
    }
    const SpeakerPosition& p = kPositions[std::size_t(code)];
    const std::size_t slot = std::size_t(p.delaySlot);
    entry = {&m_editDelay[slot], &m_spinDelay[slot], &m_btnPosition[std::size_t(p.button - 6040)]};
    entry.spin->SetUserData(nOut);
    entry.edit->ShowWindow(SW_SHOW);
    entry.button->ShowWindow(SW_SHOW);
}

void CLevel_Delay_Dlg::RefreshGroupLinkButtons()
{
    for (const GroupFields& g : GroupTable()) {
        // All of the group's candidate buttons are hidden first, so a change of front way kind
        // does not leave the old button showing.
        for (UINT id : g.buttons)
            if (id)
                GroupButtonById(id).ShowWindow(SW_HIDE);
        const int flag = g_SpeakerSummary.*g.flag;
        const UINT shown = ShownGroupButton(g);
        // Flag -1 means the group has no button. Kind 0 also shows no button.
        if (flag < 0 || shown == 0)
            continue;
        CBtnPng& button = GroupButtonById(shown);
        button.ShowWindow(SW_SHOW);
        button.SetCheck(flag == 1);
        // A linked group makes its members' delay edits read-only.
        if (flag == 1)
            SetGroupReadOnly(g_SpeakerSummary.*g.outputs, TRUE);
    }
}

// The id must be in kGroupButtonIds. An unknown id would index one past the button array.
CBtnPng& CLevel_Delay_Dlg::GroupButtonById(UINT id)
{
    const auto at = std::find(kGroupButtonIds.begin(), kGroupButtonIds.end(), id);
    return m_btnGroup[std::size_t(at - kGroupButtonIds.begin())];
}

void CLevel_Delay_Dlg::SetGroupReadOnly(const int* outputs, BOOL bReadOnly)
{
    // Entries outside 0 to kOutputCount-1, such as -1, are skipped, as are outputs that have no
    // delay edit.
    for (int i = 0; i < kOutputCount; ++i)
        if (outputs[i] >= 0 && outputs[i] < kOutputCount)
            if (CNumEdit* edit = m_outCtl[std::size_t(outputs[i])].edit)
                edit->SetReadOnly(bReadOnly);
}

void CLevel_Delay_Dlg::SetDelayUnit(int nUnit)
{
    // An out-of-range unit is stored as given, but no button or edit changes.
    if (nUnit < 1 || nUnit > 3) {
        g_nLevelDelayUnit = nUnit;
        return;
    }
    if (g_nLevelDelayUnit >= 1 && g_nLevelDelayUnit <= 3)
        m_btnUnit[std::size_t(g_nLevelDelayUnit - 1)].SetCheck(FALSE);
    g_nLevelDelayUnit = nUnit;
    m_btnUnit[std::size_t(nUnit - 1)].SetCheck(TRUE);
    for (CNumEdit& edit : m_editDelay) {
        // Units 1-3 become value types 0-2. ShowValue then redraws each edit in the new unit.
        edit.SetValueType(nUnit - 1);
        edit.ShowValue();
    }
}

void CLevel_Delay_Dlg::UpdateInputButtonImages()
{
    const bool zh = g_nLanguage != 0;
    const bool inputOff = [] {
        std::scoped_lock lock(g_csQueue);
        return g_SystemBlock[kInputOffByte] != 0;
    }();
    for (int n = 0; n < kMusicInputs; ++n) {
        const UINT i = UINT(n);
        const UINT base = zh ? 4850 : 4810;
        // Each input n uses base+n, base+10+n and base+20+n for its plain states. When the
        // input-off flag is set, the checked states use base+30+n instead of base+20+n. For
        // English input 1, this gives 4811, 4821 and 4831, with checked images 4841 when off.
        const UINT checked = inputOff ? base + 30 + i : base + 20 + i;
        m_btnChannel[std::size_t(n)].SetBitmaps(base + i, base + 10 + i, base + 20 + i, checked, checked, checked);
    }
}

void CLevel_Delay_Dlg::CheckInputButtons()
{
    for (int n = 0; n < kMusicInputs; ++n)
        m_btnChannel[std::size_t(n)].SetCheck(n == g_nInputChannel);
}

void CLevel_Delay_Dlg::RefreshInputButtons()
{
    ArrangeMusicColumns();
    UpdateInputButtonImages();
    CheckInputButtons();
}

void CLevel_Delay_Dlg::SetOutputLevels()
{
    std::array<int, kColumns> levels{};
    {
        std::scoped_lock lock(g_csQueue); // the worker files each status answer
        // The readback levels start at index 6. They are copied under the lock and applied to the
        // lamps after it is released.
        std::copy_n(g_SystemReadback + 6, kColumns, levels.begin());
    }
    for (int n = 0; n < kColumns; ++n)
        m_lamps[std::size_t(n)].SetLevel(UINT(levels[std::size_t(n)]));
}

void CLevel_Delay_Dlg::ClearOutputLevels()
{
    for (CSLamp& lamp : m_lamps)
        lamp.ClearLevel();
}

// Maps an output through its speaker code to its position button. Outputs out of range, or without
// a valid code, are ignored.
void CLevel_Delay_Dlg::SetPositionCheck(int nOut, BOOL check)
{
    if (nOut < 0 || nOut >= kOutputCount)
        return;
    const int code = SafeCode(SpeakerCodeOfOutput(nOut));
    if (code != 0)
        m_btnPosition[std::size_t(kPositions[std::size_t(code)].button - 6040)].SetCheck(check);
}

void CLevel_Delay_Dlg::CheckPosition(int nOut) { SetPositionCheck(nOut, TRUE); }
void CLevel_Delay_Dlg::UncheckPosition(int nOut) { SetPositionCheck(nOut, FALSE); }

void CLevel_Delay_Dlg::SetCurrentOutput(int nOut)
{
    // Unchecks the previous output and all of its link peers, but only the new output itself is
    // checked below. SyncLinkedGains is what checks the peers.
    if (m_nCurOut >= 0) {
        UncheckPosition(m_nCurOut);
        for (int o = 0; o < kOutputCount; ++o)
            if (o != m_nCurOut && g_LinkGroupTable[o] == g_LinkGroupTable[m_nCurOut])
                UncheckPosition(o);
    }
    // A negative output forgets the current one, so that choosing it again checks its button.
    m_nCurOut = nOut >= 0 && nOut < kOutputCount ? nOut : -1;
    if (m_nCurOut >= 0)
        CheckPosition(m_nCurOut);
}

void CLevel_Delay_Dlg::ChangeCurrentOutput(int nOut)
{
    // Reselecting the same output is skipped, so its button is not unchecked and rechecked.
    if (nOut != m_nCurOut)
        SetCurrentOutput(nOut);
}

void CLevel_Delay_Dlg::EnsureEditFocus()
{
    // When focus is on anything other than a numeric edit, it goes to the master edit and the
    // selection is cleared.
    if (!dynamic_cast<CNumEdit*>(QApplication::focusWidget())) {
        m_editMaster.setFocus(Qt::OtherFocusReason);
        SetCurrentOutput(-1);
    }
}
