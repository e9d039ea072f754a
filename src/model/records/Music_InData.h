#pragma once
// The record of one music input channel, mirrored into music block m_nChannel of the preset image. Of its items
// the change pump sends the settings item 31, the threshold item 33 and the bands; the crossover, level and name
// items reach the device only inside whole-record writes.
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

class CMusic_InData {
public:
    static constexpr int kSchema = 1;

    CMusic_InData() = default;
    CMusic_InData(const CMusic_InData&) = delete;
    CMusic_InData& operator=(const CMusic_InData&) = delete;

    // Construction by the music route. The crossover always starts at 20 Hz and 20 kHz.
    void InitEQ(int nLast, int nXoverItem);
    void SetChannel(int n) { m_nChannel = n; }
    void SetColor(COLORREF cr) { m_crHandle = cr; }
    void SetCurveColor(const QColor& clr) { m_clrCurve = clr; }

    // Setters; with bUser the named changed flag takes g_bRecordChanges.
    void SetName(const QString& text, BOOL bUser = TRUE); // never sent by the pump
    void SetGain(int v, BOOL bUser = TRUE);               // item 31
    void SetOnOff(int v, BOOL bUser = TRUE);              // item 31
    void SetEQMode(int v, BOOL bUser = TRUE);             // item 31; G.EQ shows the bands' gain only
    void SetThreshold(int v, BOOL bUser = TRUE);          // item 33
    // Bypass of the 31 bands; the crossover is not touched.
    void SetAllBypass(BOOL bOn);

    QString GetName() const { return m_strName; }
    int GetGain() const { return m_bMuted ? 0 : m_nGain; }
    int GetOnOff() const { return m_nOnOff; }
    int GetEQMode() const { return m_nEQMode; }
    int GetThreshold() const { return m_nThreshold; }
    CKTVEQ& GetEQ() { return m_EQ; }
    const CKTVEQ& GetEQ() const { return m_EQ; }
    CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }
    CFilter* GetHPF() const { return CrossoverHpf(m_EQ); }
    CFilter* GetLPF() const { return CrossoverLpf(m_EQ); }
    COLORREF GetColor() const { return m_crHandle; }
    QColor GetCurveColor() const { return m_clrCurve; }
    // Recomputed over the 31 bands.
    BOOL IsAllBypassed();

    int GetBasicDirty() const { return m_bBasicDirty; }
    void SetBasicDirty(int v) { m_bBasicDirty = v; }
    int GetThresholdDirty() const { return m_bThresholdDirty; }
    void SetThresholdDirty(int v) { m_bThresholdDirty = v; }
    // The four changed flags := v, and each filter's octave walk with v as its pending value when done.
    void SetAllDirty(int v);

    // Image (g_PresetImage, music block m_nChannel) and the frames of its items.
    void LoadFromImage(const BYTE* area);
    void StoreToImage();
    std::optional<FrameRequest> StoreBasicBlock(BOOL bMakeFrame);     // item 31 bytes 1-7
    std::optional<FrameRequest> StoreThresholdBlock(BOOL bMakeFrame); // item 33 byte 0
    std::optional<FrameRequest> StoreLevelBlock(BOOL bMakeFrame);     // item 34 bytes 0-3
    std::optional<FrameRequest> StoreCrossoverBlock(BOOL bMakeFrame); // item 32
    FrameRequest StoreBandBlock(int band, int item);

    // Response graph.
    void SetCurveRect(const CRect& rc);
    void UpdateCurve();

    // The archived fields, then the filters: a load that runs short anywhere in them changes nothing.
    void Serialize(CArchive& ar);
    // The same as part of a larger table (the record tree's), loaded all or none with it.
    void AddToArchive(ArchiveTable& table);

    // Value texts of the parameter table.
    QString GetGainText() const;
    QString GetOnOffText() const { return OnOffText(m_nOnOff); }
    QString GetThresholdText() const { return GateThresholdText(m_nThreshold); }

    CurvePoints m_ptEqCurve{};
    CurvePointsF m_ptEqCurveF{};
    int m_nZeroLineY = 0;
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;

private:
    BYTE* ImageItem(int item) const;
    std::optional<FrameRequest> FrameIf(BOOL bMakeFrame, int item) const;
    static const ItemField<CMusic_InData> kBasicFields[];
    static const ItemField<CMusic_InData> kLevelFields[];

    CKTVEQ m_EQ;
    QString m_strName;
    int m_nOnOff = 1;
    int m_nPolarity = 0;
    int m_nGain = 600;
    int m_nEQMode = 1;
    int m_bMuted = 0;
    int m_nDelay = 0;
    int m_nBasicItem = 31;
    int m_nThreshold = 40;
    int m_nThresholdItem = 33;
    int m_nLevel = 500;
    int m_nLevelByte2 = 0;
    int m_nLevelByte3 = 0;
    int m_nLevelItem = 34;
    ChangedFlag m_bBasicDirty{0};
    ChangedFlag m_bNameDirty{0};
    ChangedFlag m_bThresholdDirty{0};
    ChangedFlag m_bLevelDirty{0};
    int m_nChannel = 0;
    COLORREF m_crHandle = 0;
    QColor m_clrCurve{0, 0, 0, 255};
    int m_bAllBypassed = 0;
};
