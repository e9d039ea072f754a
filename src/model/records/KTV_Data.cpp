/*
 * Owns the working preset's record tree and the globals other code reads it through. Construction
 * points g_OutChannel at the tree's output records and resets link groups; destruction unhooks
 * them. Whole-tree load, store, crossover copy and archive each run under g_csQueue so the I/O
 * worker's pump never sees a half-done pass.
 */
#include "model/records/KTV_Data.h"

#include "model/document/ArchiveFields.h"
#include "model/image/QueueLock.h"
#include "model/records/LinkGroups.h"
#include "model/records/PumpRequests.h"
#include "model/speakers/SpeakerPairs.h"

#include <mutex>

// Zero means no view is registered to be notified.
std::atomic<platform::Hwnd> g_pNotifyWnd{0};
CKTV_OutData* g_OutChannel[kOutputCount] = {};
std::uint8_t g_CrossoverMap[kCrossoverMapSize] = {};

namespace {

// Selector values for which LoadFromImage also loads the effect record.
constexpr int kSelectorCurrentPreset = 0;
constexpr int kSelectorBankEnd = 6;

} // namespace

CKTV_Data::CKTV_Data()
{
    // Runs at construction, so g_OutChannel points into this tree from the start.
    InitLinkGroups();
}

// The records go with the tree: nothing may reach them through g_OutChannel afterwards.
CKTV_Data::~CKTV_Data()
{
    // Only entries still pointing at this tree's records are cleared; entries another tree has
    // taken over stay.
    for (int i = 0; i < kOutputCount; ++i)
        if (g_OutChannel[i] == m_OutRoute.GetAt(i))
            g_OutChannel[i] = nullptr;
}

void CKTV_Data::InitLinkGroups()
{
    for (int i = 0; i < kOutputCount; ++i) {
        // Each output starts in its own group, numbered by its index.
        g_LinkGroupTable[i] = i;
        g_OutChannel[i] = m_OutRoute.GetAt(i);
    }
    // Only 1 links: any other byte of a damaged device or file reads as not linked, as a speaker code above 24
    // reads as no position, and so copies no output onto another.
    g_bLRLinked = g_PresetImage[kLockRecordOffset + kLockLRLinkFlag] == 1 ? 1 : 0;
}

void CKTV_Data::ClearDirty(int v)
{
    // One hold covers every record and both system requests, so the pump sees all or none of the
    // clearing.
    std::lock_guard lock(g_csQueue);
    m_Effect.ClearDirty(0);
    m_MicRoute.SetAllDirty(0);
    m_MusicRoute.SetAllDirty(0);
    m_OutRoute.SetAllDirty(0);
    g_bSendSys5Pending = v;
    g_bSendSys2Pending = 0;
}

void CKTV_Data::LoadFromImage(const BYTE* image, int selector)
{
    std::lock_guard lock(g_csQueue);
    // Other selectors leave the effect record as it was.
    if (selector == kSelectorCurrentPreset || selector == kSelectorBankEnd)
        m_Effect.LoadFromImage(image + kEffectBlockOffset);
    // Only mic record 0 is loaded.
    m_MicRoute.LoadFromImage(0, image + kMicBlockOffset);
    for (int i = 0; i < m_MusicRoute.GetSize(); ++i)
        m_MusicRoute.LoadFromImage(i, MusicBlock(image, i));
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        m_OutRoute.LoadFromImage(j, OutputBlock(image, j));
}

void CKTV_Data::StoreAllToImage()
{
    // Held across the whole tree, so the pump cannot send an item while the image is only partly
    // filled.
    std::lock_guard lock(g_csQueue);
    m_Effect.StoreToImage();
    m_MicRoute.GetAt(0)->StoreToImage();
    for (int i = 0; i < m_MusicRoute.GetSize(); ++i)
        m_MusicRoute.GetAt(i)->StoreToImage();
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        m_OutRoute.GetAt(j)->StoreToImage();
}

void CKTV_Data::SetOutCurveRect(const CRect& rc)
{
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        m_OutRoute.GetAt(j)->SetCurveRect(rc);
}

void CKTV_Data::SetMusicCurveRect(const CRect& rc)
{
    for (int i = 0; i < m_MusicRoute.GetSize(); ++i)
        m_MusicRoute.GetAt(i)->SetCurveRect(rc);
}

void CKTV_Data::SetCurveRect(const CRect& rc)
{
    // Effect and mic curves are not resized here.
    SetOutCurveRect(rc);
    SetMusicCurveRect(rc);
}

void CKTV_Data::CopyCrossoverToTable()
{
    std::lock_guard lock(g_csQueue);
    for (int j = 0; j < m_OutRoute.GetSize(); ++j)
        m_OutRoute.GetAt(j)->GetCrossoverBlock(g_CrossoverMap + j * kItemSize);
}

void CKTV_Data::Serialize(CArchive& ar)
{
    std::lock_guard lock(g_csQueue);
    // One table gathers every record, so a short load can be rejected for the whole tree at once.
    ArchiveTable table;
    m_Effect.AddToArchive(table);
    m_MicRoute.AddToArchive(table);
    m_MusicRoute.AddToArchive(table);
    m_OutRoute.AddToArchive(table);
    table.Serialize(ar);
}
