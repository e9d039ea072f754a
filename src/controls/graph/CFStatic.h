#pragma once
// The EQ response graph of the editor pages. It shows the band set of one record of the record tree: the summed
// curve, the selected band's area, markers and description, a label on every band handle and, on the output page,
// the curves of the other outputs switched on in g_bShowLine. It computes no response: curves, handles and band
// outlines come ready from the records and filters. The pointer selects and drags bands through the filters' drag
// routines; timer 3 reports the band to the page (WM_CURVE_BAND_CHANGED) at most every 200 ms: after a change,
// and once after a release.
#include "controls/common/ControlWnd.h"
#include "controls/graph/GraphAxes.h"
#include "platform/Rect.h"

#include <QColor>
#include <QCursor>

class CEffect_Data;
class CFilter;
class CKTVEQ;
class CKTV_Data;
class CKTV_OutData;
class CMIC_InData;
class CMusic_InData;
class PlotObstacles;
class QPainter;

class CFStatic : public CControlWnd {
public:
    enum Mode { kModeNone = 0, kModeEffect = 1, kModeMic = 2, kModeMusic = 3, kModeOutput = 4 };
    static constexpr std::uintptr_t kNoticeTimer = 3;
    static constexpr unsigned kNoticeTimerMs = 200;
    // Pointer picking in music mode reaches the first 15 filters only.
    static constexpr int kMusicPickCount = 15;

    explicit CFStatic(QWidget* parent = nullptr, UINT id = 0);
    ~CFStatic() override;

    // Repaints without erasing, then enables or disables the window.
    virtual void EnableWindow(BOOL bEnable);

    void SetNotifyWnd(platform::MessageTarget* wnd);
    // Keeps the tree and its routes, lays the graph out, and hands the plot to the music (nKind 3) or output
    // (nKind 4) records so that they place their curve points on it.
    void AttachData(CKTV_Data* pData, int nKind);
    // Rectangles and grid positions from the current size; starts timer 3.
    void InitLayout();
    void SelectEffect();
    void SelectMicChannel(int i);
    void SelectMusicChannel(int i);
    void SelectOutputChannel(int i);
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    // nBand >= 0 selects that band of the shown set; -1 keeps the selection. Redraws the plot.
    void Refresh(int nBand);
    // Clears the selection, enables or disables, and paints at once.
    void EnableGraph(BOOL bEnable);

    // What the pages and tests read.
    CRect PlotRect() const { return m_rcPlot; }
    int GridX(int i) const { return m_nGridX[std::size_t(i)]; }
    CKTVEQ* ShownEQ() const { return m_pShownEQ; }
    int ChannelCode() const { return m_nChannelCode; }
    int ReportedBand() const { return m_nReportedBand; }
    BOOL IsHover() const { return m_bHover; }
    BOOL IsChanged() const { return m_bChanged; }

    // Cleared by the pages: m_pSelBand to deselect, m_bReleased once a band notice is handled.
    CFilter* m_pSelBand = nullptr;
    CRect m_rcClient;
    CRect m_rcWindow;
    BOOL m_bReleased = FALSE;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct PlotStyle;
    PlotStyle StyleOf(int mode) const;

    // Painting passes (CFStaticPaint.cpp).
    void PaintFrame(QPainter& p) const;
    void PaintPlot(QPainter& p);
    void PaintEmptyPlot(QPainter& p) const;
    void PaintRecordPlot(QPainter& p, const PlotStyle& style);
    void PaintBandArea(QPainter& p, const PlotStyle& style) const;
    // With drawn given, what they draw is also noted there.
    void PaintCurves(QPainter& p, PlotObstacles* drawn);
    void PaintBandLabels(QPainter& p, const PlotStyle& style, PlotObstacles* drawn) const;
    void PaintSelectionMarks(QPainter& p, const PlotStyle& style, PlotObstacles& drawn);
    QRect DescriptionBox(const QRect& box, int textWidth) const;
    CFilter* DrawnBand(const PlotStyle& style) const;
    bool PlotIsDrawn() const;
    void ApplyBandToSelect();
    void UpdateShownCurve();
    void RedrawPlot();

    // Pointer (CFStaticMouse.cpp).
    bool EditsRecord() const;
    void BeginDrag(CPoint p);
    void EndDrag();
    void TrackPointer(CPoint p);
    bool TrackSelectedBand(CFilter& band, CPoint p, BOOL& hover);
    BOOL TrackCrossover(CFilter& band, CPoint p);
    void PickBand(CPoint p, BOOL& hover);
    // Keeps a drag routine's result; a change is noted for the next tick and redrawn. True when it changed.
    bool Change(int result);
    CFilter* CrossoverPartner(const CFilter& band) const;
    void UpdateCursor();
    void OnNoticeTimer();

    // Record tree.
    platform::Hwnd m_pNotifyWnd = 0;
    CKTV_Data* m_pData = nullptr;
    CEffect_Data* m_pEffect = nullptr;
    CMIC_InData* m_pShownMic = nullptr;
    CMusic_InData* m_pShownMusic = nullptr;
    CKTV_OutData* m_pShownOut = nullptr;
    CKTVEQ* m_pShownEQ = nullptr;

    // Cursors.
    QCursor m_curAll{Qt::SizeAllCursor};
    QCursor m_curWestEast{Qt::SizeHorCursor};
    QCursor m_curNorthSouth{Qt::SizeVerCursor};

    // Cached geometry.
    GridXs m_nGridX{};
    CRect m_rcPlot;

    // Interaction.
    BOOL m_bHover = FALSE;
    BOOL m_bLastDragResult = FALSE;
    BOOL m_bChanged = FALSE;
    BOOL m_bReleaseReported = FALSE; // the last release has had its notice
    int m_nReportedBand = 0;

    // Shown record.
    int m_nBandToSelect = -1;
    int m_nMode = kModeNone;
    int m_nChannelCode = 0;
    int m_nShownOut = 0;
};
