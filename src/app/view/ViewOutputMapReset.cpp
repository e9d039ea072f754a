// The output-map reset: every output without a speaker position, or the default positions back, with their
// crossovers and default mixes; the codes queued to the device as system items 10 and 11; left/right linking ended.
#include "app/view/HMT512View.h"

#include "app/dialogs/ReMapDlg.h"
#include "device/protocol/FrameBuilders.h"
#include "device/protocol/FrameFormat.h"
#include "model/image/PresetImage.h"
#include "model/image/QueueLock.h"
#include "model/records/KTV_OutData.h"
#include "model/records/LinkGroups.h"
#include "model/records/PumpRequests.h"
#include "model/records/ViewState.h"
#include "model/speakers/SpeakerPairs.h"
#include "model/speakers/SpeakerType.h"

#include <mutex>

void CHMT512View::ResetSpeakerButtons()
{
    for (int i = 0; i < kOutputCount; ++i) {
        const int code = SpeakerCodeOfOutput(i);
        ReleaseSpeakerType(code, i);
        if (m_pages.output) {
            m_pages.output->HideSpeakerButton(code);
            m_pages.output->ShowSpeakerButton(kSpeakerNone, i == g_nCurOutCh, i);
        }
    }
}

void CHMT512View::OnResetMap()
{
    CReMap_Dlg dialog;
    dialog.DoModal();
    const int choice = dialog.Result();
    if (choice == CReMap_Dlg::kCancel)
        return;
    ApplySpeakerMap(choice == CReMap_Dlg::kDefault);
    EndLRLinking();
}

void CHMT512View::ApplySpeakerMap(bool useDefaults)
{
    IOutputPage* page = m_pages.output.get();
    {
        std::scoped_lock lock(g_csQueue);
        // Emptied outputs have their mix-level items sent before the crossover items.
        g_bOutScanOrder = useDefaults ? 0 : 1;
        ResetSpeakerButtons();
        for (int i = 0; i < kOutputCount; ++i) {
            const int previous = SpeakerCodeOfOutput(i);
            // Only the codes of the default table: its state bytes stay as the allocation rules left them.
            const int code = useDefaults ? g_SpeakerTypeDefault[kSpeakerOutputCodes + i] : kSpeakerNone;
            ReleaseSpeakerType(previous, i);
            if (page)
                page->HideSpeakerButton(previous);
            SpeakerCodeOfOutput(i) = std::uint8_t(code);
            if (page)
                page->ShowSpeakerButton(code, i == g_nCurOutCh, i);
            SelectSpeakerType(code, 0);
            if (IOutputStrip* strip = m_pages.strips[std::size_t(i)].get())
                strip->ShowSpeakerType();
            m_pData->GetOutData(i)->SetSpeakerType(BYTE(code));
            g_SystemBlock[kSysSpeakerCodes + i] = BYTE(code);
        }
        // Queued also while no device is connected: opening a link empties the queue first.
        m_link.m_Command.AddCommand(MakeSystemFrame(frame::kSysSpeakers0to7, 0));
        m_link.m_Command.AddCommand(MakeSystemFrame(frame::kSysSpeakers8to11, 0));
    }
    // The loop hid an old code after a later output had taken it as its new one: the buttons follow the final map.
    if (page)
        page->ShowAllSpeakerButtons();
    for (int i = 0; i < kOutputCount; ++i)
        ApplyDefaultMix(i, SpeakerCodeOfOutput(i));
    ApplyDefaultMix(g_nCurOutCh, SpeakerCodeOfOutput(g_nCurOutCh));
    if (page)
        page->RefreshCrossover();
}

void CHMT512View::EndLRLinking()
{
    SetImageLRLinkFlag(0);
    g_bLRLinked = 0;
    if (g_bLRLinkMode) {
        g_bLRLinkMode = 0;
        m_btnLink.SetCheck(FALSE);
        ApplyLinkModeToStrips();
    }
    if (m_pages.output)
        m_pages.output->RefreshGraph();
    MarkLockRecordChanged();
    m_btnLink.SetCheck(FALSE);
    {
        std::scoped_lock lock(g_csQueue);
        for (int i = 0; i < kOutputCount; ++i)
            g_LinkGroupTable[i] = i;
    }
    for (int i = 0; i < kOutputCount; ++i)
        MarkStrip(i, i == g_nCurOutCh);
}
