#pragma once
// The dynamics plot of one output: output level against input level, both -30 dB to +12 dB on a 420-step scale,
// with its labels, 10 dB grid and, once an output is shown, the dashed unity guide. The output's dynamics item
// holds only the limiter's attack and release codes and two mix levels: nothing in it places a knee or a ratio,
// so the plot draws no transfer curve and has no handle to drag; a click only takes the focus.
#include "controls/common/ControlWnd.h"
#include "platform/Rect.h"

#include <QColor>
#include <QPointF>

#include <array>

class CKTV_Data;
class CKTV_OutData;
class CNumEdit;
class CNumSpin;

class CCOM_EXT_LIMStatic : public CControlWnd {
public:
    static constexpr int kScaleSteps = 420; // 0.1 dB each
    static constexpr int kLevelScaleMode = 3;

    explicit CCOM_EXT_LIMStatic(QWidget* parent = nullptr, UINT id = 0);

    // Client and plot rectangles from the window's size.
    void InitLayout();
    // Mode 3 is the 420-step scale, the only one that paints and follows the mouse.
    void SetScaleMode(int mode);
    void AttachData(CKTV_Data* data) { m_pData = data; }
    // Shows output i (0-11) in its colour; outputs 9-12 keep the colour shown before.
    void SelectOutput(int i);
    // Reads the shown output's dynamics item again and draws.
    void Refresh();
    // Kept for the dialog; nothing reads them.
    void SetSpinEditPair1(CNumSpin* spin, CNumEdit* edit);
    void SetSpinEditPair2(CNumSpin* spin, CNumEdit* edit);

    const CRect& PlotRect() const { return m_rcPlot; }
    double StepX() const { return m_dStepX; }
    double StepY() const { return m_dStepY; }
    int ScaleMode() const { return m_nScaleMode; }
    int ShownOutputIndex() const { return m_nOutput; }
    const CKTV_OutData* ShownOutput() const { return m_pOutData; }
    const std::array<BYTE, 8>& DynamicsBlock() const { return m_byDynBlock; }
    QColor CurveColor() const { return m_clrCurve; }
    QPointF GuideStart() const { return m_ptStart; }
    QPointF GuideEnd() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ReadDynamicsBlock();
    void DrawLabels(QPainter& painter) const;
    void DrawGrid(QPainter& painter) const;
    void DrawGuide(QPainter& painter) const;

    // data
    CKTV_Data* m_pData = nullptr;
    CKTV_OutData* m_pOutData = nullptr;
    std::array<BYTE, 8> m_byDynBlock{};
    int m_nOutput = 0;
    QColor m_clrCurve = QColor(0, 0, 0, 255);

    // geometry
    int m_nScaleMode = 0;
    double m_dStepY = 0;
    double m_dStepX = 0;
    CRect m_rcClient;
    CRect m_rcPlot;
    QPointF m_ptStart;

    // the dialog's value pairs
    CNumSpin* m_pSpin1 = nullptr;
    CNumEdit* m_pEdit1 = nullptr;
    CNumSpin* m_pSpin2 = nullptr;
    CNumEdit* m_pEdit2 = nullptr;
};
