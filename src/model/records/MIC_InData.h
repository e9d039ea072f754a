#pragma once
// The record of the microphone channel, mirrored into the microphone block of the preset image. The block never
// travels on its own: the record is loaded from the image and stored back with the rest of the tree, and its
// item writers only say which frame an item would take.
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

class CMIC_InData {
public:
    static constexpr int kSchema = 1;
    static constexpr int kNameSize = 8; // the name item's bytes; a full name has no terminator

    CMIC_InData() = default;
    CMIC_InData(const CMIC_InData&) = delete;
    CMIC_InData& operator=(const CMIC_InData&) = delete;

    // Construction by the microphone route.
    void InitEQ(int nLast, int nXoverItem, int nLpfHz);
    void SetChannel(int n) { m_nChannel = n; }
    void SetColor(COLORREF cr) { m_crHandle = cr; }
    void SetCurveColor(const QColor& clr) { m_clrCurve = clr; }

    // At most the 8 bytes of the name item; with bUser the name's changed flag takes g_bRecordChanges.
    void SetName(const QString& text, BOOL bUser = TRUE);
    // The name, read from at most its 8 bytes.
    QString GetName() const;

    CKTVEQ& GetEQ() { return m_EQ; }
    const CKTVEQ& GetEQ() const { return m_EQ; }
    CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }
    CFilter* GetHPF() const { return CrossoverHpf(m_EQ); }
    CFilter* GetLPF() const { return CrossoverLpf(m_EQ); }
    COLORREF GetColor() const { return m_crHandle; }
    QColor GetCurveColor() const { return m_clrCurve; }
    int GetVolume() const { return m_bMuted ? 0 : m_nVolume; }

    // The four changed flags := v, and each filter's octave walk with v as its pending value when done.
    void SetAllDirty(int v);

    // Image (g_PresetImage, microphone block); the name item is read but never written.
    void LoadFromImage(const BYTE* area);
    void StoreToImage();
    std::optional<FrameRequest> StoreBasicBlock(BOOL bMakeFrame);     // item 9
    std::optional<FrameRequest> StoreCrossoverBlock(BOOL bMakeFrame); // item 10
    std::optional<FrameRequest> StoreThresholdBlock(BOOL bMakeFrame); // item 11 byte 0
    std::optional<FrameRequest> StoreLevelBlock(BOOL bMakeFrame);     // item 12 bytes 0-3

    // Response graph: nothing gives the record a plot size, so the curve maps onto a plot of 0 x 0.
    void UpdateCurve();

    // The archived fields, then the filters: a load that runs short anywhere in them changes nothing.
    void Serialize(CArchive& ar);
    // The same as part of a larger table (the record tree's), loaded all or none with it.
    void AddToArchive(ArchiveTable& table);

    // Value texts of the parameter table.
    QString GetLevelText() const;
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
    void SetNameBytes(const BYTE* bytes, int count);
    static const ItemField<CMIC_InData> kBasicFields[];
    static const ItemField<CMIC_InData> kLevelFields[];

    CKTVEQ m_EQ;
    BYTE m_szName[kNameSize] = {};
    int m_nLevel = 0;
    int m_nOnOff = 1;
    int m_nMode = 1;
    int m_nPolarity = 0;
    int m_nDelay = 0;
    int m_nVolume = 400;
    int m_bMuted = 0;
    int m_nBasicItem = 9;
    int m_nThreshold = 40;
    int m_nThresholdItem = 11;
    WORD m_wLevel12 = 500;
    int m_nLevel12Byte2 = 0;
    int m_nLevel12Byte3 = 0;
    int m_nLevelItem = 12;
    int m_nChannel = 0;
    COLORREF m_crHandle = 0;
    QColor m_clrCurve{0, 0, 0, 255};
    ChangedFlag m_bBasicDirty{0};
    ChangedFlag m_bNameDirty{0};
    ChangedFlag m_bThresholdDirty{0};
    ChangedFlag m_bLevelDirty{0};
    int m_bAllBypassed = 0;
};
