#pragma once
// The record of the device's effect block: echo and reverb settings, a name, and three bands with a crossover.
// The block is stored into the image with the rest of the tree; the group writes below say which frame a group
// would take, and nothing in the program asks for one.
#include "model/filters/KTVEQ.h"
#include "model/records/ChannelRecord.h"
#include "model/records/FrameRequest.h"
#include "model/records/RecordFlags.h"
#include "platform/WinTypes.h"

#include <QColor>
#include <QString>

#include <optional>

class ArchiveTable;
class CArchive;

class CEffect_Data {
public:
    static constexpr int kSchema = 1;
    static constexpr int kChannel = 0; // the effect block has no channels

    // The echo and reverb values, named by the item byte that carries each.
    enum Value { kEcho0, kEcho1, kEcho2, kEcho3, kEcho6, kReverb0, kReverb1, kReverb2, kReverb3, kReverb4, kReverb7 };

    CEffect_Data();
    CEffect_Data(const CEffect_Data&) = delete;
    CEffect_Data& operator=(const CEffect_Data&) = delete;

    // Setters; with bUser the group's pending flag takes g_bRecordChanges.
    void SetValue(Value v, int value, BOOL bUser = TRUE);
    int GetValue(Value v) const;
    void SetName(const QString& text, BOOL bUser = TRUE);
    QString GetName() const { return m_strName; }
    void SetColor(COLORREF cr) { m_crHandle = cr; }
    void SetCurveColor(const QColor& clr) { m_clrCurve = clr; }

    int GetNamePending() const { return m_bNamePending; }
    void SetNamePending(int v) { m_bNamePending = v; }
    int GetEchoPending() const { return m_bEchoPending; }
    void SetEchoPending(int v) { m_bEchoPending = v; }
    int GetReverbPending() const { return m_bReverbPending; }
    void SetReverbPending(int v) { m_bReverbPending = v; }
    // The three pending flags := a, and each filter's octave walk with a as its pending value when done.
    void ClearDirty(int a);

    CKTVEQ& GetEQ() { return m_EQ; }
    const CKTVEQ& GetEQ() const { return m_EQ; }
    int GetFilterCount() const { return m_EQ.GetSize(); }
    CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }
    CFilter* GetHPF() const { return CrossoverHpf(m_EQ); }
    CFilter* GetLPF() const { return CrossoverLpf(m_EQ); }
    COLORREF GetColor() const { return m_crHandle; }
    QColor* GetCurveColor(QColor* out) const;
    void SetAllBypass(BOOL bOn);
    // Recomputed over all five filters.
    BOOL IsAllBypassed();
    // One octave step of a pending crossover half; TRUE when one was pending.
    BOOL StepCrossover();

    // Image: loads from a 152-byte effect block, stores into the effect block of g_PresetImage.
    void LoadFromImage(const BYTE* block);
    void StoreToImage();
    // Group writes: a name that does not fit is refused with its message and leaves the name bytes as they were.
    std::optional<FrameRequest> StoreNameBlock(BOOL bMakeFrame);
    std::optional<FrameRequest> StoreEchoBlock(BOOL bMakeFrame);
    std::optional<FrameRequest> StoreReverbBlock(BOOL bMakeFrame);
    std::optional<FrameRequest> StoreCrossoverBlock(BOOL bMakeFrame);
    FrameRequest StoreBandBlock(int band);

    // Response graph.
    void SetCurveRect(const CRect& rc);
    void UpdateCurve();

    // The archived fields, then the filters: a load that runs short anywhere in them changes nothing.
    void Serialize(CArchive& ar);
    // The same as part of a larger table (the record tree's), loaded all or none with it.
    void AddToArchive(ArchiveTable& table);

    // Value texts of the parameter table.
    QString GetEchoLRText() const;
    QString GetEchoTimeText() const;
    QString GetEchoParam2Text() const;
    QString GetEchoParam3Text() const;
    QString GetEchoParam6Text() const;
    QString GetReverbTimeText() const;
    QString GetReverbParam1Text() const;
    QString GetReverbParam2Text() const;
    QString GetReverbParam3Text() const;
    QString GetReverbParam4Text() const;
    QString GetReverbDelayText() const;

    CurvePoints m_ptEqCurve{};
    CurvePointsF m_ptEqCurveF{};
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;

private:
    struct ValueSlot {
        int CEffect_Data::*field;
        int item;
        int byte;
    };
    static const ValueSlot kValueSlots[];
    ChangedFlag& PendingOf(int item);
    BYTE* ImageItem(int item) const;
    std::optional<FrameRequest> FrameIf(BOOL bMakeFrame, int item) const;
    std::optional<FrameRequest> StoreValues(int item, BOOL bMakeFrame);

    QString m_strName = QStringLiteral("Effect");
    int m_nEcho0 = 20;
    int m_nEcho1 = 84;
    int m_nEcho3 = 68;
    int m_nEcho6 = 0;
    int m_nEcho2 = 50;
    int m_nReverb4 = 50;
    int m_nReverb0 = 18;
    int m_nReverb1 = 50;
    int m_nReverb2 = 0;
    int m_nReverb3 = 40;
    int m_nReverb7 = 0;
    CKTVEQ m_EQ;
    COLORREF m_crHandle;
    QColor m_clrCurve;
    int m_bAllBypassed = 0;
    ChangedFlag m_bNamePending{0};
    ChangedFlag m_bEchoPending{0};
    ChangedFlag m_bReverbPending{0};
};
