// The grid window: construction, window creation and take-over, fonts, system colours, sizing, the cursor,
// redraw control and notifications.
#include "grid/GridCtrl.h"

#include "grid/GridDC.h"
#include "grid/InPlaceEdit.h"
#include "grid/TitleTip.h"
#include "platform/Language.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Menus.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/SkinnedWindow.h"
#include "platform/ui/WinUi.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClasses.h"
#include "res/StringTable.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cxxabi.h>
#include <stdexcept>

using namespace platform::ui;

namespace {

// The placeholder factory is registered under this name, so a dialog template that names the class
// gets a frame that SubclassWindow can later replace.
constexpr const char* kGridClass = "CellGridWindow";

// The placeholder a dialog template makes for the class: a plain window in the 3-D face colour.
QWidget* MakeGridPlaceholder(QWidget* parent)
{
    auto* window = new QFrame(parent);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, ToQColor(GetSysColor(COLOR_3DFACE)));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setCursor(Qt::ArrowCursor);
    return window;
}

// Gives the dynamic type, so a subclass logs its own name; when demangling fails, the raw typeid
// name is used, and freeing a null result does nothing.
QString RuntimeClassName(const CGridCtrl& grid)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(grid).name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : typeid(grid).name());
    std::free(name);
    return result;
}

} // namespace

// Registers the placeholder only on the first call, since every constructor calls this. Always
// returns true.
bool CGridCtrl::RegisterGridClass()
{
    if (!IsWindowClassRegistered(kGridClass))
        RegisterWindowClass(kGridClass, MakeGridPlaceholder);
    return true;
}

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    RegisterGridClass();
    m_bOleStarted = FALSE;

    // The system colours are captured first as a snapshot; the cell colours below start equal to
    // it, and OnSysColorChange treats any colour still equal to the snapshot as following the
    // system.
    m_clrSysText = GetSysColor(COLOR_WINDOWTEXT);
    m_clrSysWindow = GetSysColor(COLOR_WINDOW);
    m_clrSysFace = GetSysColor(COLOR_BTNFACE);
    m_clrSysShadow = GetSysColor(COLOR_BTNSHADOW);
    m_clrLines = 0x00C0C0C0;
    m_nWheelLines = QApplication::wheelScrollLines();
    m_lfCells = StockSystemLogFont();

    SetNumRows(nRows);
    SetNumCols(nCols);
    SetNumFixedRows(nFixedRows);
    SetNumFixedCols(nFixedCols);

    m_clrCellText = m_clrSysText;
    m_clrFixedText = m_clrSysText;
    m_clrCellBack = m_clrSysWindow;
    m_clrOuterBack = m_clrSysShadow;
    m_clrFixedBack = m_clrSysFace;
    m_mapSelected.clear();
    m_mapPrevSelected.clear();

    m_mnuCell = std::make_unique<QMenu>();
    // Any non-zero language selects string ids 6100 and 6101; zero selects 6120 and 6121.
    const bool chinese = g_nLanguage != 0;
    AppendMenu(*m_mnuCell, ID_GRID_LOAD_PRESET, res::LoadString(chinese ? 6100 : 6120));
    AppendMenu(*m_mnuCell, ID_GRID_SAVE_PRESET, res::LoadString(chinese ? 6101 : 6121));
    AppendMenu(*m_mnuCell, ID_GRID_DELETE_PRESET, QString());

    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::ClickFocus);
    // The grid paints every viewport pixel itself, so Qt need not clear the viewport first; mouse
    // tracking delivers moves with no button pressed so that the cursor can change over dividers.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // Every request of the bars goes through the grid's own scroll handling.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnScrollBarAction(SB_VERT, action); });
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnScrollBarAction(SB_HORZ, action); });
}

CGridCtrl::~CGridCtrl()
{
    // The title tip and the menu go first, then the cells; clearing the flag makes NotifyOwner and
    // OnSize return early for any later call.
    m_wndTitleTip.reset();
    m_mnuCell.reset();
    RemoveAllCells();
    m_bHasWindow = false;
}

CGridCtrl* CGridCtrl::CreateObject()
{
    return new CGridCtrl;
}

BOOL CGridCtrl::Create(const CRect& rect, QWidget* pParent, UINT nID, DWORD dwStyle)
{
    // A grid gets its window once: a second Create, or a Create after SubclassWindow, returns
    // FALSE and changes nothing.
    if (m_bHasWindow)
        return FALSE;
    setParent(pParent);
    setGeometry(ToQRect(rect));
    SetControlId(this, nID);
    setFrameStyle((dwStyle & WS_BORDER) ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setFocusPolicy((dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // The flag is set before PreSubclassWindow so that the repaint in OnSetFont goes ahead.
    m_bHasWindow = true;
    PreSubclassWindow();
    setVisible(dwStyle & WS_VISIBLE);
    m_dropTarget.Register(this);
    CreateTitleTip();

    // Every row and column is reset to the defaults that PreSubclassWindow has just computed; with
    // the OnSetFont example below, every row becomes 21 pixels high.
    m_aRowHeights.assign(m_nRowCount, m_nDefRowHeight);
    m_aColWidths.assign(m_nColCount, m_nDefColWidth);
    UpdateScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SubclassWindow(QWidget* placeholder)
{
    // A null placeholder, the grid itself or a grid that already has a window is refused with
    // FALSE, and nothing is moved.
    if (!placeholder || placeholder == this || m_bHasWindow)
        return FALSE;
    QWidget* parent = placeholder->parentWidget();
    // The parent and the focus-chain predecessor are read now because the placeholder is deleted
    // below.
    QWidget* before = placeholder->previousInFocusChain();
    setParent(parent);
    setGeometry(placeholder->geometry());
    SetControlId(this, GetControlId(placeholder));
    const auto* frame = qobject_cast<const QFrame*>(placeholder);
    setFrameStyle(frame ? frame->frameStyle() : int(QFrame::NoFrame));
    // A placeholder that takes no focus still leaves the grid focusable by click.
    setFocusPolicy(placeholder->focusPolicy() == Qt::NoFocus ? Qt::ClickFocus : placeholder->focusPolicy());
    // isHidden reads the placeholder's own flag, so a dialog that is not yet shown still counts as
    // visible.
    const bool visible = !placeholder->isHidden();
    // Stacking under the placeholder before deleting it leaves the grid in the placeholder's place
    // among its siblings.
    stackUnder(placeholder);
    delete placeholder;
    // The tab order is restored only when the predecessor is another widget in the same top-level
    // window.
    if (before && before != this && before->window() == window())
        QWidget::setTabOrder(before, this);
    m_bHasWindow = true;
    PreSubclassWindow();
    setVisible(visible);
    m_dropTarget.Register(this);
    CreateTitleTip();
    return TRUE;
}

void CGridCtrl::CreateTitleTip()
{
    // Creates the tip at most once and only while tips are enabled.
    if (!m_bTipsEnabled || m_wndTitleTip)
        return;
    m_wndTitleTip = std::make_unique<CTitleTip>();
    m_wndTitleTip->Create(this);
}

void CGridCtrl::PreSubclassWindow()
{
    OnSetFont(m_lfCells);
    UpdateScrollBars();
}

void DDX_GridCtrl(CDataExchange* pDX, int nIDC, CGridCtrl& rGrid)
{
    // Only the first exchange takes the control over, so a save pass after the first load returns
    // before the assertion.
    if (rGrid.HasWindow())
        return;
    Q_ASSERT(!pDX->m_bSaveAndValidate);
    // A missing control gives null, which SubclassWindow refuses, so that case throws as well.
    QWidget* control = FindControl(pDX->m_pDlgWnd, UINT(nIDC));
    if (!rGrid.SubclassWindow(control))
        throw std::logic_error("DDX_GridCtrl: the dialog control cannot be taken over");
}

UINT CGridCtrl::GetDlgCtrlID() const
{
    return GetControlId(this);
}

CRect CGridCtrl::GetClientRect() const
{
    // The viewport excludes the frame and any visible scroll bars.
    return FromQRect(viewport()->rect());
}

void CGridCtrl::SetEditEnabled(BOOL bEnable)
{
    m_bEditEnabled = bEnable;
    SetCurrentCell(m_cellCurrent);
}

void CGridCtrl::SetFont(const QFont& font)
{
    OnSetFont(LogFontFromFont(font));
}

void CGridCtrl::OnSetFont(const LOGFONT& lf)
{
    m_lfCells = lf;
    for (int row = 0; row < m_nRowCount; ++row)
        for (int col = 0; col < m_nColCount; ++col)
            SetItemFont(row, col, &m_lfCells);

    m_fontCells = FontFromLogFont(m_lfCells);
    const QFontMetrics metrics(m_fontCells);
    // Example: a 4-pixel space, height 13, leading 0 and average width 6 give a margin of 4, a
    // default row of 13 + 0 + 8 = 21 and a default column of 12*6 + 8 = 80.
    m_nCellMargin = metrics.horizontalAdvance(QLatin1Char(' '));
    m_nDefRowHeight = metrics.height() + metrics.leading() + 2 * m_nCellMargin;
    m_nDefColWidth = 12 * metrics.averageCharWidth() + 2 * m_nCellMargin;
    // Before a window exists, only the values change.
    if (m_bHasWindow)
        viewport()->update();
}

void CGridCtrl::OnSysColorChange()
{
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    // A colour still equal to the old snapshot follows the new system colour, and a colour set to
    // anything else is kept. The snapshot is replaced only after all five comparisons.
    if (m_clrCellText == m_clrSysText)
        m_clrCellText = text;
    if (m_clrFixedText == m_clrSysText)
        m_clrFixedText = text;
    if (m_clrCellBack == m_clrSysWindow)
        m_clrCellBack = window;
    if (m_clrOuterBack == m_clrSysShadow)
        m_clrOuterBack = shadow;
    if (m_clrFixedBack == m_clrSysFace)
        m_clrFixedBack = face;
    m_clrSysText = text;
    m_clrSysWindow = window;
    m_clrSysFace = face;
    m_clrSysShadow = shadow;
}

void CGridCtrl::OnSettingChange()
{
    OnSysColorChange();
    m_nWheelLines = QApplication::wheelScrollLines();
}

void CGridCtrl::OnSize()
{
    // The flag is static, so while any grid is inside OnSize, a nested call on any grid returns at
    // once.
    static bool inside = false; // one guard for the whole process
    if (inside || !m_bHasWindow)
        return;
    inside = true;
    setFocus();
    UpdateScrollBars();
    inside = false;
}

void CGridCtrl::OnSetCursor()
{
    switch (m_nMouseMode) {
    case GMM_OVERROWDIVIDE: viewport()->setCursor(Qt::SizeVerCursor); break;
    case GMM_OVERCOLDIVIDE: viewport()->setCursor(Qt::SizeHorCursor); break;
    // During a drag, the cursor already set is left unchanged.
    case GMM_DRAGGING: break;
    default: viewport()->setCursor(Qt::ArrowCursor); break;
    }
}

void CGridCtrl::SetRedraw(BOOL bAllow, BOOL bResetScrollBars)
{
    qDebug().noquote() << QStringLiteral("%1: Setting redraw to %2")
                              .arg(RuntimeClassName(*this), bAllow ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // A repaint is scheduled only on the switch from off to on while a window exists; turning
    // redraw off schedules nothing.
    if (bAllow && !m_bRedrawOn && m_bHasWindow)
        viewport()->update();
    m_bRedrawOn = bAllow;
    if (bResetScrollBars)
        UpdateScrollBars();
}

LRESULT CGridCtrl::NotifyOwner(int row, int col, int code)
{
    if (!m_bHasWindow)
        return 0;
    // With no window or no message parent, 0 is returned.
    const platform::Hwnd owner = MessageParentOf(this);
    if (owner == 0)
        return 0;
    // The record's address stays valid only until this function returns.
    NM_GRIDVIEW record;
    record.hdr = {GetSafeHwnd(), GetDlgCtrlID(), code};
    record.iRow = row;
    record.iColumn = col;
    return platform::SendMessage(owner, platform::WM_NOTIFY, GetDlgCtrlID(), LPARAM(&record));
}

LRESULT CGridCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Edit-command ids; a handled command returns 1, and any other command or message returns 0.
    constexpr UINT ID_EDIT_COPY = 57634;
    constexpr UINT ID_EDIT_CUT = 57635;
    constexpr UINT ID_EDIT_PASTE = 57637;
    constexpr UINT ID_EDIT_SELECT_ALL = 57642;
    switch (message) {
    case WM_VSCROLL: OnVScroll(LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam)); return 0;
    // Keys and characters are passed with a repeat count of 1 and no flags.
    case WM_KEYDOWN: OnKeyDown(UINT(wParam), 1, 0); return 0;
    case WM_CHAR: OnChar(UINT(wParam), 1, 0); return 0;
    case WM_TIMER: OnTimer(UINT(wParam)); return 0;
    case platform::WM_NOTIFY: {
        const auto* header = reinterpret_cast<const platform::NMHDR*>(lParam);
        // Only the end-of-edit notice from the in-place editor's id is handled.
        if (header && header->idFrom == IDC_GRID_EDITOR && header->code == GCN_ENDEDIT)
            return OnEndInPlaceEdit(header);
        return 0;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ID_EDIT_CUT: OnEditCut(); return 1;
        case ID_EDIT_COPY: OnEditCopy(); return 1;
        case ID_EDIT_PASTE: OnEditPaste(); return 1;
        case ID_EDIT_SELECT_ALL: OnEditSelectAll(); return 1;
        default: return 0;
        }
    default: return 0;
    }
}

namespace {

DWORD DragKeys(const QDropEvent* event)
{
    // Only the Control modifier is reported; any other key leaves the state at 0.
    return (event->modifiers() & Qt::ControlModifier) ? grid::MK_CONTROL : 0;
}

CPoint DropPoint(const QDropEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

void Answer(QDropEvent* event, DROPEFFECT effect)
{
    // DROPEFFECT_COPY maps to a copy action and any other accepted effect to a move.
    if (effect == DROPEFFECT_NONE) {
        event->ignore();
        return;
    }
    event->setDropAction(effect == DROPEFFECT_COPY ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

} // namespace

void CGridCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    Answer(event, m_dropTarget.OnDragEnter(this, event->mimeData(), DragKeys(event), DropPoint(event)));
}

void CGridCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    Answer(event, m_dropTarget.OnDragOver(this, event->mimeData(), DragKeys(event), DropPoint(event)));
}

void CGridCtrl::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dropTarget.OnDragLeave(this);
}

void CGridCtrl::dropEvent(QDropEvent* event)
{
    // Any drop action other than copy is handed on as a move; a drop the target refuses is
    // ignored.
    const DROPEFFECT effect = event->dropAction() == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    if (m_dropTarget.OnDrop(this, event->mimeData(), effect, DropPoint(event)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CGridCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect clip = event->rect();
    if (!m_bBuffered) {
        grid::GridDC dc(painter, FromQRect(clip));
        OnDraw(dc);
        return;
    }
    // Off screen first, starting from the window's background, then one copy to the screen.
    QImage buffer(clip.size(), QImage::Format_RGB32);
    buffer.fill(ToQColor(GetSysColor(COLOR_3DFACE)));
    {
        QPainter off(&buffer);
        // The translation lets OnDraw work in client coordinates: with a clip at (100, 50), the
        // client point (100, 50) lands at the image's (0, 0).
        off.translate(-clip.topLeft());
        grid::GridDC dc(off, FromQRect(clip));
        OnDraw(dc);
    }
    // The off-screen painter ended with its block, so the finished image is copied at the clip's
    // position in one draw.
    painter.drawImage(clip.topLeft(), buffer);
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    OnSize();
}

void CGridCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        OnSysColorChange();
    QAbstractScrollArea::changeEvent(event);
}

bool CGridCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
        OnSetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}

void CGridCtrl::scrollContentsBy(int, int)
{
    // Whatever moved a bar, the cells follow the new position on the next paint.
    viewport()->update();
}

// Copies the sizes, the fixed counts, both scroll positions and the client size as they are at the
// call; later changes to the grid do not reach the copy.
grid::GridLayout CGridCtrl::Layout() const
{
    grid::GridLayout g;
    g.rowHeights = m_aRowHeights;
    g.colWidths = m_aColWidths;
    g.fixedRows = m_nFixedRowCount;
    g.fixedCols = m_nFixedColCount;
    g.vScrollPos = GetScrollPosition(SB_VERT);
    g.hScrollPos = GetScrollPosition(SB_HORZ);
    const CRect client = GetClientRect();
    g.clientWidth = client.Width();
    g.clientHeight = client.Height();
    return g;
}
