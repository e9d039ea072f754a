// The 24 speaker-position buttons: one per speaker code, shown while an output has the code, standing for that
// output (the later output when two share a code), checked for the current output. A click makes its output the
// current output of every editor, as the strips' channel buttons do.
#include "editors/output/OutputDlg.h"

#include "editors/view/MainView.h"
#include "editors/view/MixingPage.h"
#include "editors/view/OutputStrip.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"

#include <mutex>

namespace {

// One button per speaker code: its dialog control id and the first of three consecutive image ids.
struct SpeakerButtonRow {
    int code;
    UINT id;
    UINT firstImage; // normal, hover, down; the checked faces are the down image
};

// By speaker code 1-24; the buttons stand where the page's template puts them.
constexpr SpeakerButtonRow kSpeakerButtons[] = {
    {1, 4605, 7100},  {2, 4604, 7103},  {3, 4603, 7106},  {4, 4606, 7103},  {5, 4607, 7103},  {6, 4608, 7103},
    {7, 4611, 7110},  {8, 4610, 7113},  {9, 4609, 7116},  {10, 4612, 7113}, {11, 4613, 7113}, {12, 4614, 7113},
    {13, 4616, 7100}, {14, 4615, 7106}, {15, 4619, 7106}, {16, 4618, 7110}, {17, 4617, 7116}, {18, 4620, 7116},
    {19, 4601, 7120}, {20, 4600, 7123}, {21, 4602, 7123}, {22, 4621, 585},  {23, 4622, 588},  {24, 4623, 582},
};
// Guarantees one row for each code up to kMaxSpeakerCode, which SpeakerButton's code - 1 indexing
// relies on.
static_assert(std::size(kSpeakerButtons) == kMaxSpeakerCode);

// Any other code has no button. SpeakerButton then returns null, and the check, hide and show
// calls do nothing.
bool IsButtonCode(int code) { return code >= 1 && code <= kMaxSpeakerCode; }

} // namespace

// Images firstImage, +1 and +2 are the normal, hover and down faces. Several codes share a set;
// for example, codes 2, 4, 5 and 6 all use 7103. Each button starts hidden until
// ShowAllSpeakerButtons.
void COutputDlg::InitSpeakerButtons()
{
    for (const SpeakerButtonRow& row : kSpeakerButtons) {
        CBtnPng& button = m_btnSpeakers[std::size_t(row.code - 1)];
        button.SubclassDlgItem(row.id, this);
        button.LoadPngs(row.firstImage, row.firstImage + 1, row.firstImage + 2);
        button.LoadCheckedPngs(row.firstImage + 2, row.firstImage + 2, row.firstImage + 2);
        button.EnableHoverNotify(TRUE);
        button.SetLinkedButtons(nullptr, nullptr);
        button.ShowWindow(SW_HIDE);
    }
}

CBtnPng* COutputDlg::SpeakerButton(int code)
{
    return IsButtonCode(code) ? &m_btnSpeakers[std::size_t(code - 1)] : nullptr;
}

bool COutputDlg::OnSpeakerButtonCommand(UINT id)
{
    for (const SpeakerButtonRow& row : kSpeakerButtons)
        if (row.id == id) {
            OnSpeakerButton(row.code);
            return true;
        }
    return false;
}

void COutputDlg::CheckSpeakerButton(int code, BOOL check)
{
    if (CBtnPng* button = SpeakerButton(code))
        button->SetCheck(check);
}

void COutputDlg::HideSpeakerButton(int code)
{
    if (CBtnPng* button = SpeakerButton(code))
        button->ShowWindow(SW_HIDE);
}

void COutputDlg::ShowSpeakerButton(int code, BOOL check, int output)
{
    CBtnPng* button = SpeakerButton(code);
    if (!button)
        return;
    button->SetCheck(check);
    // The output index stored here is what OnSpeakerButton later reads back as its target.
    button->SetUserData(output);
    button->ShowWindow(SW_SHOW);
}

// Every button is first hidden and unchecked. Outputs are then shown in ascending order, so a
// shared code ends with the later output. Example: outputs 2 and 5 both have code 7 and 2 is
// current; the button ends unchecked with user data 5.
void COutputDlg::ShowAllSpeakerButtons()
{
    for (CBtnPng& button : m_btnSpeakers) {
        button.SetCheck(FALSE);
        button.ShowWindow(SW_HIDE);
    }
    for (int i = 0; i < kOutputCount; ++i)
        ShowSpeakerButton(SpeakerCodeOfOutput(i), i == g_nCurOutCh, i);
}

// The view's strips of output's link group (itself included) marked or unmarked as the edited outputs.
void COutputDlg::MarkGroupStrips(int output, BOOL mark)
{
    if (!m_pView)
        return;
    // Outputs with an equal link mask are in the same group, which includes output itself.
    for (int i = 0; i < kOutputCount; ++i)
        if (g_LinkGroupTable[i] == g_LinkGroupTable[output])
            if (IOutputStrip* strip = m_pView->OutputStrip(i)) {
                strip->SetChannelCheck(mark);
                strip->SetHighlight(mark);
            }
}

void COutputDlg::OnSpeakerButton(int code)
{
    // code comes from a table row, so the pointer is not null.
    CBtnPng& button = *SpeakerButton(code);
    const int target = button.GetUserData();
    // Clicking the checked button of the output that is already current does nothing.
    if (target < 0 || target >= kOutputCount || (button.GetCheck() && target == g_nCurOutCh))
        return;
    IMixingPage* mixing = m_pView ? m_pView->MixingPage() : nullptr;
    for (int i = 0; i < kOutputCount; ++i) {
        if (IOutputStrip* strip = m_pView ? m_pView->OutputStrip(i) : nullptr) {
            strip->SetChannelCheck(FALSE);
            strip->SetHighlight(FALSE);
        }
        if (mixing)
            mixing->BeginChannelChange(i);
    }
    m_nNewChannel = target;
    // The old output's button and its partners are unchecked before g_nCurOutCh changes, because
    // these calls read the old output.
    CheckSpeakerButton(SpeakerCodeOfOutput(g_nCurOutCh), FALSE);
    UncheckLinkedOutputs(g_nCurOutCh);
    g_nCurOutCh = m_nNewChannel;
    CheckSpeakerButton(SpeakerCodeOfOutput(g_nCurOutCh), TRUE);
    RefreshChannel();
    MarkGroupStrips(g_nCurOutCh, TRUE);
    // Every strip is unmarked and every channel change begun before the switch. Each change is
    // ended only after the page and the group's marks show the new output.
    if (mixing) {
        for (int i = 0; i < kOutputCount; ++i)
            mixing->EndChannelChange(i);
        // The mixing page edits the current output: it follows the new one.
        mixing->RefreshChannel();
    }
    if (m_pView)
        m_pView->RedrawStripArea();
}

void COutputDlg::ShowSpeakerButtonByCode(int code, int showState)
{
    if (CBtnPng* button = SpeakerButton(code))
        button->ShowWindow(showState);
}

// The other members of output's group lose their marks: the strips' joint state, the graph, the position buttons.
void COutputDlg::UncheckLinkedOutputs(int output)
{
    for (int i : LinkPartners(output)) {
        if (auto* strip = dynamic_cast<COutRoute_Dlg*>(m_pView ? m_pView->OutputStrip(i) : nullptr))
            strip->SetJointState(0);
        m_graph.Refresh(-1);
        CheckSpeakerButton(SpeakerCodeOfOutput(i), FALSE);
    }
}

void COutputDlg::CheckLinkedOutputs(int output)
{
    for (int i : LinkPartners(output)) {
        if (IOutputStrip* strip = m_pView ? m_pView->OutputStrip(i) : nullptr) {
            strip->SetChannelCheck(TRUE);
            strip->SetHighlight(TRUE);
        }
        m_graph.Refresh(-1);
        CheckSpeakerButton(SpeakerCodeOfOutput(i), TRUE);
    }
}

void COutputDlg::SetOutputSpeakerType(int output, int code)
{
    if (output < 0 || output >= kOutputCount || code < kSpeakerNone || code > kMaxSpeakerCode)
        return;
    {
        // The code is assigned under the queue lock. The view is told only after the lock is
        // released.
        std::scoped_lock lock(g_csQueue);
        AssignSpeakerCode(output, code);
    }
    if (m_pView)
        m_pView->SendSpeakerTypes(output, 0);
    // The crossover controls are reloaded only when the changed output is the one shown.
    if (output == g_nCurOutCh)
        RefreshCrossover();
    m_graph.Refresh(-1);
}

// This only acts in LR link mode. If no output has a speaker type, the mode is switched off and
// its button unchecked. Otherwise, if the current output has no code, the lowest-numbered output
// that has one becomes current.
void COutputDlg::CheckLRLink()
{
    if (!g_bLRLinkMode)
        return;
    if (!AnySpeakerTypeAssigned()) {
        g_bLRLinkMode = 0;
        m_dlgDelayUnit.LRLinkButton().SetCheck(FALSE);
        return;
    }
    if (SpeakerCodeOfOutput(g_nCurOutCh) != kSpeakerNone)
        return;
    for (int i = 0; i < kOutputCount; ++i)
        if (SpeakerCodeOfOutput(i) != kSpeakerNone) {
            SelectOutputByLink(i);
            return;
        }
}

void COutputDlg::SelectOutputByLink(int output)
{
    if (output == g_nCurOutCh || output < 0 || output >= kOutputCount)
        return;
    // The old group's strips are unmarked before g_nCurOutCh changes, and the new group's are
    // marked after the reload.
    MarkGroupStrips(g_nCurOutCh, FALSE);
    g_nCurOutCh = output;
    RefreshChannel();
    MarkGroupStrips(output, TRUE);
    if (IMixingPage* mixing = m_pView ? m_pView->MixingPage() : nullptr)
        mixing->RefreshChannel();
}

// Reads each enabled pair's source on/off byte; nothing is changed.
void COutputDlg::ReadLRPairSources(int direction)
{
    for (const LRPair& pair : g_LRPairTable) {
        if (!pair.m_nUsed)
            continue;
        // Direction 0 reads each pair's first output and any other value its second.
        // m_nScratchOnOff ends up holding the value from the last enabled pair whose source is
        // valid.
        const int source = direction == 0 ? pair.m_nFirst : pair.m_nSecond;
        if (source >= 0 && source < kOutputCount && m_outputs[std::size_t(source)])
            m_nScratchOnOff = m_outputs[std::size_t(source)]->GetOnOff();
    }
}
