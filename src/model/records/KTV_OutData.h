#pragma once
// The record of one output channel: everything the program knows about it, mirrored item by item into output
// block m_byChannel of the preset image. Setters of values that travel in an output item stamp that item's
// changed flag; the crossover and the bands are marked by their filters' pending flags. The change pump reads
// and clears the flags and asks the Store* routines for one item at a time. The record never copies an edit to
// the other outputs of its link group: the pages call every member's setter.
#include "model/filters/KTVEQ.h"
#include "model/records/ChannelRecord.h"
#include "model/records/FrameRequest.h"
#include "model/records/ItemFields.h"
#include "model/records/RecordFlags.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QString>

#include <optional>

class ArchiveTable;
class CArchive;

class CKTV_OutData {
public:
    static constexpr int kSchema = 1;
    static constexpr int kMixSourceCount = 18; // sources 0-15 in items 33 and 34, 16 and 17 in item 35

    CKTV_OutData();
    CKTV_OutData(const CKTV_OutData&) = delete;
    CKTV_OutData& operator=(const CKTV_OutData&) = delete;

    // Construction by the output route.
    void InitEQ(int nLast, int nXoverItem, int nHpfDragKind, int nHpfHz, int nLpfHz);
    // Own output number, and the input defaults of the channel.
    void SetChannelIndex(int n);
    void SetColor(COLORREF cr) { m_crHandle = cr; }
    void SetCurveColor(const QColor& clr) { m_clrCurve = clr; }

    // Setters; with bUser the named changed flag takes g_bRecordChanges.
    void SetName(const QString& text, BOOL bUser = TRUE);     // item 36
    void SetGain(WORD v, BOOL bUser = TRUE);                  // item 31; 0 mutes
    void SetDelay(WORD v, BOOL bUser = TRUE);                 // item 31
    void SetOnOff(BYTE v, BOOL bUser = TRUE);                 // item 31
    void SetPolarity(BYTE v, BOOL bUser = TRUE);              // item 31
    void SetEQMode(BYTE v, BOOL bUser = TRUE);                // item 31; G.EQ shows the bands' gain only
    // Takes the code and the code's crossover preset (the crossover filters become pending with bUser).
    void SetSpeakerType(BYTE code, BOOL bUser = TRUE);
    // Takes the code and the matching high-pass drag kind; the crossover stays.
    void SetSpeakerTypeNoPreset(BYTE code);
    void ApplySpeakerTypePreset(int code, BOOL bUser = TRUE);
    // Mix level of source 0-17 (items 33, 34, 35); an unchanged value marks nothing.
    void SetMixLevel(int source, BYTE v, BOOL bUser = TRUE);
    void SetMixLevel0(BYTE v, BOOL bUser = TRUE) { SetMixLevel(0, v, bUser); }
    void SetMixLevel1(BYTE v, BOOL bUser = TRUE) { SetMixLevel(1, v, bUser); }
    void SetMixLevel2(BYTE v, BOOL bUser = TRUE) { SetMixLevel(2, v, bUser); }
    void SetMixLevel3(BYTE v, BOOL bUser = TRUE) { SetMixLevel(3, v, bUser); }
    void SetMixLevel4(BYTE v, BOOL bUser = TRUE) { SetMixLevel(4, v, bUser); }
    void SetMixLevel5(BYTE v, BOOL bUser = TRUE) { SetMixLevel(5, v, bUser); }
    void SetMixLevel6(BYTE v, BOOL bUser = TRUE) { SetMixLevel(6, v, bUser); }
    void SetMixLevel7(BYTE v, BOOL bUser = TRUE) { SetMixLevel(7, v, bUser); }
    void SetMixLevel8(BYTE v, BOOL bUser = TRUE) { SetMixLevel(8, v, bUser); }
    void SetMixLevel9(BYTE v, BOOL bUser = TRUE) { SetMixLevel(9, v, bUser); }
    void SetMixLevel10(BYTE v, BOOL bUser = TRUE) { SetMixLevel(10, v, bUser); }
    void SetMixLevel11(BYTE v, BOOL bUser = TRUE) { SetMixLevel(11, v, bUser); }
    void SetMixLevel14(BYTE v, BOOL bUser = TRUE) { SetMixLevel(14, v, bUser); }
    void SetMixLevel15(BYTE v, BOOL bUser = TRUE) { SetMixLevel(15, v, bUser); }
    void SetMixLevel16(BYTE v, BOOL bUser = TRUE) { SetMixLevel(16, v, bUser); }
    void SetMixLevel17(BYTE v, BOOL bUser = TRUE) { SetMixLevel(17, v, bUser); }
    // Item 35; an unchanged value marks nothing.
    void SetLimitAttack(WORD v, BOOL bUser = TRUE);
    void SetLimitRelease(WORD v, BOOL bUser = TRUE);
    // "IN L" / "IN R" source switches of the limiter dialog; never sent.
    void SetInLMute(BOOL bMute, BOOL bUser = TRUE);
    void SetInRMute(BOOL bMute, BOOL bUser = TRUE);
    // Bypass of all 33 filters; each filter keeps its own bypass to restore.
    void SetAllBypass(BOOL bOn);
    // The device has no compressor and no limiter threshold: the limiter dialog's values are accepted and dropped.
    void SetCompThreshold(int) {}
    void SetCompAttack(int) {}
    void SetCompRelease(int) {}
    void SetCompRatio(int) {}
    void SetLimitThreshold(int) {}

    // Getters.
    QString GetName() const { return m_strName; }
    BOOL IsMuted() const { return m_bMuted; }
    WORD GetGain() const { return m_bMuted ? WORD(0) : m_wGain; }
    WORD GetDelay() const { return m_wDelay; }
    BYTE GetSpeakerType() const { return m_bySpeakerType; }
    BYTE GetOnOff() const { return m_byOnOff; }
    BYTE GetPolarity() const { return m_byPolarity; }
    BYTE GetEQMode() const { return m_byEQMode; }
    BYTE GetMixLevel(int source) const;
    BYTE GetMixLevel0() const { return GetMixLevel(0); }
    BYTE GetMixLevel1() const { return GetMixLevel(1); }
    BYTE GetMixLevel2() const { return GetMixLevel(2); }
    BYTE GetMixLevel3() const { return GetMixLevel(3); }
    BYTE GetMixLevel4() const { return GetMixLevel(4); }
    BYTE GetMixLevel5() const { return GetMixLevel(5); }
    BYTE GetMixLevel6() const { return GetMixLevel(6); }
    BYTE GetMixLevel7() const { return GetMixLevel(7); }
    BYTE GetMixLevel8() const { return GetMixLevel(8); }
    BYTE GetMixLevel9() const { return GetMixLevel(9); }
    BYTE GetMixLevel10() const { return GetMixLevel(10); }
    BYTE GetMixLevel11() const { return GetMixLevel(11); }
    BYTE GetMixLevel14() const { return GetMixLevel(14); }
    BYTE GetMixLevel15() const { return GetMixLevel(15); }
    BYTE GetMixLevel16() const { return GetMixLevel(16); }
    BYTE GetMixLevel17() const { return GetMixLevel(17); }
    WORD GetLimitAttack() const { return m_wAttack; }
    WORD GetLimitRelease() const { return m_wRelease; }
    int GetCompThreshold() const { return 0; }
    int GetCompAttack() const { return 0; }
    int GetCompRelease() const { return 0; }
    int GetLimitThreshold() const { return 0; }
    CKTVEQ& GetEQ() { return m_EQ; }
    const CKTVEQ& GetEQ() const { return m_EQ; }
    CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }
    CFilter* GetHPF() const { return m_EQ.GetAt(GetHPFIndex()); }
    CFilter* GetLPF() const { return m_EQ.GetAt(GetLPFIndex()); }
    int GetHPFIndex() const;
    int GetLPFIndex() const;
    COLORREF GetColor() const { return m_crHandle; }
    QColor GetCurveColor() const { return m_clrCurve; }
    // Bytes 0-5 of item 35 and the whole crossover item 32 (sent frequencies).
    void GetLimiterBlock(BYTE* out) const;
    void GetCrossoverBlock(BYTE* out) const;
    BOOL IsAllBypassed();

    // Changed flags.
    int GetNameDirty() const { return m_bNameDirty; }
    void SetNameDirty(int v) { m_bNameDirty = v; }
    int GetBasicDirty() const { return m_bBasicDirty; }
    void SetBasicDirty(int v) { m_bBasicDirty = v; }
    int GetLimiterDirty() const { return m_bLimiterDirty; }
    void SetLimiterDirty(int v) { m_bLimiterDirty = v; }
    int GetMixBlock1Dirty() const { return m_bMixBlock1Dirty; }
    void SetMixBlock1Dirty(int v) { m_bMixBlock1Dirty = v; }
    int GetMixBlock2Dirty() const { return m_bMixBlock2Dirty; }
    void SetMixBlock2Dirty(int v) { m_bMixBlock2Dirty = v; }
    // Every flag but the name's := v, and each filter's octave walk with v as its pending value when done.
    void SetAllDirty(int v);

    // Image (g_PresetImage, output block m_byChannel) and the frames of its items.
    void LoadFromImage(const BYTE* area);
    void StoreToImage();
    std::optional<FrameRequest> StoreBasicBlock(BOOL bMakeFrame);     // item 31
    std::optional<FrameRequest> StoreCrossoverBlock(BOOL bMakeFrame); // item 32
    std::optional<FrameRequest> StoreMixBlock1(BOOL bMakeFrame);      // item 33
    std::optional<FrameRequest> StoreMixBlock2(BOOL bMakeFrame);      // item 34
    std::optional<FrameRequest> StoreLimiterBlock(BOOL bMakeFrame);   // item 35 bytes 0-5
    FrameRequest StoreBandBlock(int band, int item);
    // The crossover at its targets at once (no octave walk); both halves end not pending.
    FrameRequest StoreCrossoverBlockDirect();
    // Item 36 goes out as the image holds it.
    FrameRequest MakeNameBlockFrame() const;
    void LoadCrossoverBlock(const BYTE* item);
    void CopyEQFrom(const CKTV_OutData* other);
    // The change pump's crossover step: TRUE when either half was pending (then item 32 goes out).
    BOOL StepCrossover();

    // Response graph.
    void SetCurveRect(const CRect& rc);
    void UpdateCurve();

    // The archived fields, then the filters: a load that runs short anywhere in them changes nothing.
    void Serialize(CArchive& ar);
    // The same as part of a larger table (the record tree's), loaded all or none with it.
    void AddToArchive(ArchiveTable& table);

    // Value texts of the parameter table.
    QString GetGainText() const;
    QString GetPolarityText() const;
    QString GetOnOffText() const;
    QString GetDelayText() const;
    QString GetLimitThresholdText() const { return {}; }
    QString GetLimitAttackText() const;
    QString GetLimitReleaseText() const;
    QString GetInLText() const;
    QString GetInRText() const;
    QString GetIn3Text() const;
    QString GetExtraText1() const { return {}; }
    QString GetExtraText2() const { return {}; }

    CurvePoints m_ptEqCurve{};
    CurvePointsF m_ptEqCurveF{};
    int m_nZeroLineY = 0;
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;

private:
    BYTE* ImageItem(int item) const;
    FrameRequest ItemFrame(int item) const;
    std::optional<FrameRequest> FrameIf(BOOL bMakeFrame, int item) const;
    BYTE* MixLevelField(int source);
    ChangedFlag* MixLevelFlag(int source);
    static const ItemField<CKTV_OutData> kBasicFields[];
    static const ItemField<CKTV_OutData> kLimiterFields[];

    QString m_strName;
    CKTVEQ m_EQ;
    BYTE m_byPolarity = 0;
    BYTE m_byOnOff = 1;
    WORD m_wGain = 600;
    int m_bMuted = 0;
    WORD m_wDelay = 0;
    BYTE m_byEQMode = 0;
    BYTE m_bySpeakerType = 0;
    BYTE m_byMix16 = 100;
    BYTE m_byMix17 = 100;
    WORD m_wAttack = 20;
    WORD m_wRelease = 20;
    BYTE m_byInL = 50;
    BYTE m_byInR = 50;
    BYTE m_byIn3 = 80;
    BYTE m_byInRatio = 50;
    BYTE m_byMixLevel[16] = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    int m_bInLMute = 1;
    int m_bInRMute = 1;
    int m_bIn3Mute = 0;
    ChangedFlag m_bNameDirty{0};
    ChangedFlag m_bInputDirty{0};
    ChangedFlag m_bBasicDirty{0};
    ChangedFlag m_bLimiterDirty{0};
    ChangedFlag m_bMixBlock2Dirty{0};
    ChangedFlag m_bMixBlock1Dirty{0};
    BYTE m_byChannel = 0;
    COLORREF m_crHandle = 0;
    QColor m_clrCurve{0, 0, 0, 255};
    int m_bAllBypassed = 0;
};
