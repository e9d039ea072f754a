#pragma once
// The record tree of the working preset: the effect record, the microphone, music and output routes, and the
// preset name as the change pump last read it from the image. The tree copies its records out of g_PresetImage
// and back, resets the output link groups, and runs the change pump that turns one pending edit per call into
// the request for one device frame.
//
// Threads: the pages edit the records on the GUI thread while the I/O worker runs the pump. Both sides hold
// g_csQueue: the pump takes it itself around reading the flags, copying into the image and naming the frame,
// and its caller holds it from the pump call until the frame is built from the image. GUI code holds it around
// record edits while a link is up; the tree's own whole-tree operations take it themselves.
#include "model/image/PresetImage.h"
#include "model/records/Effect_Data.h"
#include "model/records/FrameRequest.h"
#include "model/records/KTV_Routes.h"
#include "platform/Messages.h"
#include "platform/Rect.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>

class CArchive;

// Posted by the pump to g_pNotifyWnd when it puts the default name in place of the working preset's name.
constexpr UINT WM_SHOW_PRESET_NAME = 0x4A2;

// The main view, target of the pump's notifications; 0 until the view sets it.
extern std::atomic<platform::Hwnd> g_pNotifyWnd;
// The output records in route order, filled by CKTV_Data::InitLinkGroups.
extern CKTV_OutData* g_OutChannel[kOutputCount];
// The crossover item of each output (sent frequencies), filled by CKTV_Data::CopyCrossoverToTable.
constexpr int kCrossoverMapSize = kOutputCount * kItemSize;
extern std::uint8_t g_CrossoverMap[kCrossoverMapSize];

// The shown preset name g_strPresetName is written by the pump on the I/O thread: every other reader and writer
// goes through this pair.
QString GetPresetName();
void SetPresetName(const QString& name);

class CKTV_Data {
public:
    static constexpr int kSchema = 1;

    // Built at start-up, while the record-change switch is off: the band-set builders would mark their filters
    // otherwise.
    CKTV_Data();
    ~CKTV_Data();
    CKTV_Data(const CKTV_Data&) = delete;
    CKTV_Data& operator=(const CKTV_Data&) = delete;

    // Every output alone in its link group, g_OutChannel filled, g_bLRLinked from the image's lock record.
    void InitLinkGroups();
    // Clears every changed and pending flag (v is the value a finished octave walk leaves), then requests
    // system item 5 when v is set and drops the request for system item 2.
    void ClearDirty(int v);
    // Loads every record from a preset image; the effect record only for selector 0 (current preset) and 6
    // (end of a bank read). Touches no changed flag.
    void LoadFromImage(const BYTE* image, int selector);
    void StoreAllToImage();

    // The change pump: the first pending change in the fixed order, copied into g_PresetImage, or the status
    // poll when nothing is pending. Its flag is cleared before the request is returned, so an edit made while the
    // frame travels is sent once more. Takes g_csQueue; the caller keeps holding it until the frame is built.
    FrameRequest SendNextChange();
    // Whether the pump still has an edit to send (a request, a changed item, a band or crossover on its walk),
    // without taking any of it. Takes g_csQueue.
    bool HasPendingChange() const;

    CEffect_Data* GetEffectData() { return &m_Effect; }
    CMIC_InData* GetMicInData(int i) { return m_MicRoute.GetAt(i); }
    CMusic_InData* GetMusicInData(int i) { return m_MusicRoute.GetAt(i); }
    CKTV_OutData* GetOutData(int i) { return m_OutRoute.GetAt(i); }

    void SetOutCurveRect(const CRect& rc);
    void SetMusicCurveRect(const CRect& rc);
    void SetCurveRect(const CRect& rc);

    void CopyCrossoverToTable();

    // Effect record, then the routes' records in index order (1, 4, 12); the name is not written. A load that
    // runs short anywhere changes no record.
    void Serialize(CArchive& ar);

private:
    // The pump's steps in their order; each names a frame or passes.
    std::optional<FrameRequest> SendRequestedSystemItem();
    std::optional<FrameRequest> SendNameSync();
    std::optional<FrameRequest> SendMusicChange(CMusic_InData& music);
    std::optional<FrameRequest> SendOutputChange(CKTV_OutData& out);

    CEffect_Data m_Effect;
    CKTV_MicRoute m_MicRoute;
    CKTV_MusicRoute m_MusicRoute;
    CKTV_OutRoute m_OutRoute;
    QString m_strName;
};
