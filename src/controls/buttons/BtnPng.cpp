/*
 * Chooses and paints the face of the picture button. Load fills one resource slot per face. On the
 * first paint BuildStateImages snapshots the parent's background under the button, and
 * ComposeMissingFaces lays each loaded picture over it into m_states. After that, paintEvent only
 * copies the state that PngFaceOf picks from the enabled, check, hover, left-button and language
 * flags. Hover comes from WM_MOUSEHOVER and WM_MOUSELEAVE once OnPointerMove has asked for them,
 * and it reaches the linked buttons only while this button is unchecked.
 */
#include "controls/buttons/BtnPng.h"

#include "controls/common/ButtonStyle.h"
#include "controls/common/ControlMessages.h"
#include "platform/Language.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

namespace {

constexpr size_t At(PngFace face)
{
    return size_t(face);
}

// The GDI+ rotate-flip types: 0-3 turn clockwise by quarters; 4-7 do the same and then mirror across.
QImage RotateFlip(const QImage& image, int type)
{
    // Types outside 1-7 return the picture unchanged; type 6, for example, turns it 180 degrees
    // and then mirrors it left to right.
    if (type <= 0 || type > 7)
        return image;
    QImage turned = image.transformed(QTransform().rotate(90.0 * (type % 4)));
    return type >= 4 ? turned.mirrored(true, false) : turned;
}

} // namespace

PngFace PngFaceOf(const PngButtonFlags& f)
{
    if (!f.enabled)
        return f.checked ? PngFace::CheckedDisabled : PngFace::Disabled;
    // Faces come in runs of three (normal, hover, down), so hover adds 1 and hover with the left
    // button adds 2, and the Chinese set repeats the six enabled faces 8 places on: checked,
    // hovering, held and Chinese gives 3 + 2 + 8 = 13, ChineseCheckedDown. The left button alone
    // adds nothing, and disabled faces have no Chinese copy.
    int face = f.checked ? At(PngFace::CheckedNormal) : At(PngFace::Normal);
    if (f.hover)
        face += f.leftDown ? 2 : 1;
    if (f.chinese)
        face += At(PngFace::ChineseNormal);
    return PngFace(face);
}

CBtnPng::CBtnPng(QWidget* parent, UINT id) : CButtonWnd(parent, id)
{
    SetHandCursor(true);
}

void CBtnPng::PreSubclassWindow()
{
    // A non-zero draw mode makes paintEvent draw nothing.
    m_nDrawMode = OwnerDrawMode(GetStyle());
    ModifyStyle(0, BS_OWNERDRAW);
}

void CBtnPng::Load(PngFace face, UINT id)
{
    auto image = std::make_unique<CGdiPlusBitmapResource>();
    image->Load(id); // kept even when it fails: its face then repeats the face composed before it
    m_images[At(face)] = std::move(image);
}

void CBtnPng::LoadPngs(UINT normal, UINT hover, UINT down)
{
    Load(PngFace::Normal, normal);
    Load(PngFace::Hover, hover);
    Load(PngFace::Down, down);
    if (const QImage* image = m_images[At(PngFace::Normal)]->GetBitmap())
        resize(image->size());
    raise();
}

void CBtnPng::LoadCheckedPngs(UINT normal, UINT hover, UINT down)
{
    Load(PngFace::CheckedNormal, normal);
    Load(PngFace::CheckedHover, hover);
    Load(PngFace::CheckedDown, down);
}

void CBtnPng::LoadChinesePngs(UINT normal, UINT hover, UINT down, UINT checkedNormal, UINT checkedHover,
                              UINT checkedDown)
{
    Load(PngFace::ChineseNormal, normal);
    Load(PngFace::ChineseHover, hover);
    Load(PngFace::ChineseDown, down);
    Load(PngFace::ChineseCheckedNormal, checkedNormal);
    Load(PngFace::ChineseCheckedHover, checkedHover);
    Load(PngFace::ChineseCheckedDown, checkedDown);
    m_bChineseLoaded = true;
}

void CBtnPng::LoadDisabledPngs(UINT disabled, UINT checkedDisabled)
{
    Load(PngFace::Disabled, disabled);
    Load(PngFace::CheckedDisabled, checkedDisabled);
    if (m_images[At(PngFace::Normal)])
        if (const QImage* image = m_images[At(PngFace::Normal)]->GetBitmap())
            resize(image->size());
}

void CBtnPng::SetCheck(BOOL check)
{
    if (check == m_bChecked)
        return;
    m_bChecked = check;
    // Runs after the new state is stored, so checking leaves the linked buttons as they are, while
    // unchecking sets their hover look off.
    UpdateLinkedHover(check);
    update();
}

void CBtnPng::SetLinkedButtons(CBtnPng* first, CBtnPng* second)
{
    m_linked = {first, second};
}

void CBtnPng::SetHoverLook(BOOL hover)
{
    m_bHover = hover;
    update();
}

void CBtnPng::UpdateLinkedHover(BOOL hover)
{
    if (m_bChecked)
        return;
    for (const QPointer<CBtnPng>& linked : m_linked)
        if (linked)
            linked->SetHoverLook(hover);
}

int CBtnPng::ShowWindow(int nCmdShow)
{
    // Hiding drops the links for good; they must be set again after the button is shown.
    if (nCmdShow == SW_HIDE)
        m_linked = {};
    update();
    return CButtonWnd::ShowWindow(nCmdShow);
}

PngFace CBtnPng::CurrentFace() const
{
    return PngFaceOf({isEnabled(), m_bChecked != 0, m_bHover != 0, m_bLeftDown != 0,
                      m_bChineseLoaded && g_nLanguage.load() != 0});
}

QImage CBtnPng::PageUnderButton() const
{
    QImage page(size(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    if (QWidget* parent = parentWidget())
        parent->render(&page, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    return page;
}

// Faces are composed once, the first time the button is painted; images loaded later change nothing.
void CBtnPng::BuildStateImages()
{
    // The snapshot is taken once and reused by every later paint; m_work starts as the snapshot,
    // so a first face without a picture shows the bare page.
    if (m_background.isNull()) {
        m_background = PageUnderButton();
        m_work = m_background;
    }
    ComposeMissingFaces(true);
}

void CBtnPng::RebuildStateImages()
{
    // Without a snapshot, composing starts from a clear picture, and each picture is drawn
    // unturned over the faces composed before it.
    if (m_work.isNull()) {
        m_work = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_work.fill(Qt::transparent);
    }
    ComposeMissingFaces(false);
}

void CBtnPng::ComposeMissingFaces(bool overSnapshot)
{
    // Without the Chinese set only faces 0 to 7 are composed; once that set is loaded, the next
    // pass adds faces 8 to 13, because only empty states are filled.
    const size_t last = m_bChineseLoaded ? At(PngFace::Count) : At(PngFace::ChineseNormal);
    for (size_t face = 0; face < last; ++face) {
        if (!m_states[face].isNull())
            continue;
        // A face without a picture takes what the button holds now: the face composed just before it.
        const QImage* image = m_images[face] ? m_images[face]->GetBitmap() : nullptr;
        if (image) {
            // Over the snapshot each face starts from the bare page, so its transparent parts
            // never show the face before it; the picture is stretched to the whole button.
            if (overSnapshot)
                m_work = m_background;
            QPainter painter(&m_work);
            painter.drawImage(m_work.rect(), overSnapshot ? RotateFlip(*image, m_nRotateFlip) : *image);
        }
        m_states[face] = m_work.copy();
    }
}

void CBtnPng::paintEvent(QPaintEvent*)
{
    if (m_nDrawMode != 0)
        return;
    BuildStateImages();
    QPainter painter(this);
    painter.drawImage(0, 0, m_states[At(CurrentFace())]);
}

void CBtnPng::OnPointerMove(QMouseEvent& event)
{
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    const QPoint point = event.position().toPoint();
    // The parent hears of every move to a new point, not only of the entry.
    if (m_bHoverNotify && point != m_lastHoverPoint) {
        m_lastHoverPoint = point;
        SendToParent(WM_CTRL_HOVER, MouseKeyFlags(event.buttons(), event.modifiers()), LPARAM(GetDlgCtrlID()));
    }
}

LRESULT CBtnPng::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEHOVER:
        if (!m_bHover) {
            update();
            UpdateLinkedHover(TRUE);
            m_bHover = TRUE;
        }
        return 0;
    case WM_MOUSELEAVE:
        m_bHover = FALSE;
        update();
        UpdateLinkedHover(FALSE);
        return 0;
    default: return CButtonWnd::OnMessage(message, wParam, lParam);
    }
}

void CBtnPng::OnLButtonDown(QMouseEvent&)
{
    m_bLeftDown = TRUE;
    update();
}

void CBtnPng::OnLButtonUp(QMouseEvent&)
{
    m_bLeftDown = FALSE;
}
