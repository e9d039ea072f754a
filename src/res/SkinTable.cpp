/*
 * Keeps the table of skin images (id, size, kind, state, caption) and paints each entry's face
 * with QPainter rather than loading pictures. AllSkins joins this file's rows with the families
 * declared in other headers, once. SkinTable and FindSkin read that joined table. RenderSkin fills
 * an image with the colour the face stands on. It then calls DrawSkinFace, which picks a FaceLook
 * (fill, frame, text, frame width) by kind and state and draws that kind's shape and caption.
 * Every face shares the SkinColors palette and SkinCaptionFont. RenderPlaceholder draws a marked
 * image that carries only an id.
 */
#include "res/SkinTable.h"

#include "platform/LocalText.h"
#include "res/GraphColors.h"
#include "res/skins/AdvSettingSkins.h"
#include "res/skins/DialogFaces.h"
#include "res/skins/GraphSkins.h"
#include "res/skins/ConnectorFaces.h"
#include "res/skins/InputPageSkins.h"
#include "res/skins/InputSettingsSkins.h"
#include "res/skins/InputSkins.h"
#include "res/skins/MainViewSkins.h"
#include "res/skins/OutputStripSkins.h"
#include "res/skins/PanelFaces.h"
#include "res/skins/PopupFaces.h"
#include "res/skins/PresetPanelSkins.h"
#include "res/skins/PresetSlotSkins.h"
#include "res/skins/OutputPageSkins.h"
#include "res/skins/LevelDelaySkins.h"

#include <QPainter>
#include <QFontMetrics>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace res {

namespace {

// One line per image: {id, width, height, kind, state, caption}.
const std::vector<SkinEntry> kSkins = {
    // Channel curve toggles CH1-CH12: resting, under the pointer, pressed (also the checked face).
    {969, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH1"},
    {970, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH1"},
    {971, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH1"},
    {972, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH2"},
    {973, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH2"},
    {974, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH2"},
    {975, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH3"},
    {976, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH3"},
    {977, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH3"},
    {978, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH4"},
    {979, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH4"},
    {980, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH4"},
    {981, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH5"},
    {982, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH5"},
    {983, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH5"},
    {984, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH6"},
    {985, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH6"},
    {987, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH6"},
    {988, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH7"},
    {989, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH7"},
    {986, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH7"},
    {990, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH8"},
    {991, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH8"},
    {992, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH8"},
    {1193, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH9"},
    {1194, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH9"},
    {1195, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH9"},
    {1196, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH10"},
    {1197, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH10"},
    {1198, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH10"},
    {1199, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH11"},
    {1200, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH11"},
    {1201, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH11"},
    {1202, 32, 18, SkinKind::LegendToggle, SkinState::Normal, "CH12"},
    {1203, 32, 18, SkinKind::LegendToggle, SkinState::Hover, "CH12"},
    {1204, 32, 18, SkinKind::LegendToggle, SkinState::Checked, "CH12"},
    // Drop-down choice buttons: the input and mixer source selectors, the master strip's unit list.
    {1273, 96, 21, SkinKind::DropButton, SkinState::Normal, ""},
    {1274, 96, 21, SkinKind::DropButton, SkinState::Hover, ""},
    {1148, 78, 21, SkinKind::DropButton, SkinState::Normal, ""},
    {1147, 78, 21, SkinKind::DropButton, SkinState::Hover, ""},
    // Faders: the level strip's and the bands' channel and thumb faces.
    {1386, 30, 126, SkinKind::Channel, SkinState::Normal, ""},
    {1387, 30, 126, SkinKind::Channel, SkinState::Checked, ""},
    {611, 13, 13, SkinKind::Thumb, SkinState::Normal, ""},
    {612, 13, 13, SkinKind::Thumb, SkinState::Disabled, ""},
    {613, 13, 13, SkinKind::Thumb, SkinState::Checked, ""},
    // The arrow bar over a read-only delay edit: idle, left, middle and right part lit.
    {804, 90, 22, SkinKind::SpinBar, SkinState::Normal, ""},
    {805, 90, 22, SkinKind::SpinBarLeft, SkinState::Hover, ""},
    {806, 90, 22, SkinKind::SpinBar, SkinState::Hover, ""},
    {807, 90, 22, SkinKind::SpinBarRight, SkinState::Hover, ""},
    // Application: the main frame's icon.
    {273, 32, 32, SkinKind::Button, SkinState::Checked, "V"},
    // The About box's picture.
    {275, 64, 64, SkinKind::Button, SkinState::Checked, "DSP"},
};

// The rows above and the families kept in files of their own.
const std::vector<SkinEntry>& AllSkins()
{
    // The join runs once, on the first call, inside a function-local static. Later calls return
    // the same vector, so spans and pointers taken from it stay valid for the program's life.
    static const std::vector<SkinEntry> all = [] {
        // This file's rows come first, then each family in the order listed. FindSkin returns the
        // first match, so for an id that appears twice the earlier row wins.
        std::vector<SkinEntry> rows = kSkins;
        for (std::span<const SkinEntry> family :
             {MainViewSkins(), GraphSkins(), PresetPanelSkins(), InputSkins(), InputPageSkins(), OutputStripSkins(),
              PresetSlotSkins(), OutputPageSkins(), LevelDelaySkins(),
              InputSettingsSkins(), AdvSettingSkins()})
            rows.insert(rows.end(), family.begin(), family.end());
        return rows;
    }();
    return all;
}

} // namespace

// A read-only view of the joined static vector. It does not copy the table and stays valid as long
// as the program runs.
std::span<const SkinEntry> SkinTable()
{
    return AllSkins();
}

// Searches the whole joined table linearly by id. Returns a pointer into the static vector, or
// nullptr when no entry carries the id. The cost grows with the table on every call.
const SkinEntry* FindSkin(UINT id)
{
    const auto& skins = AllSkins();
    auto it = std::find_if(skins.begin(), skins.end(), [id](const SkinEntry& e) { return e.id == id; });
    return it == skins.end() ? nullptr : &*it;
}

// The light palette. Face, FaceHover and FaceDown are the resting, pointer and pressed fills of
// LookOf. Accent fills checked faces, and Border and Text are the resting frame and caption.
QColor SkinColors::Face() { return QColor(0xE3, 0xE4, 0xEE); }
QColor SkinColors::FaceHover() { return QColor(0xF5, 0xF6, 0xFC); }
QColor SkinColors::FaceDown() { return QColor(0xC4, 0xC7, 0xD8); }
QColor SkinColors::Accent() { return QColor(0x2A, 0x6C, 0xD6); }
QColor SkinColors::AccentHover() { return QColor(0x4E, 0x8A, 0xEA); }
QColor SkinColors::Disabled() { return QColor(0xEE, 0xEE, 0xF2); }
QColor SkinColors::Border() { return QColor(0x8E, 0x91, 0xA8); }
QColor SkinColors::Text() { return QColor(0x1E, 0x1F, 0x2A); }
QColor SkinColors::TextOnAccent() { return QColor(0xFF, 0xFF, 0xFF); }
QColor SkinColors::TextDisabled() { return QColor(0xA0, 0xA2, 0xAE); }

// ButtonShadow follows Border, so changing Border moves both.
QColor SkinColors::ButtonShadow() { return Border(); }
QColor SkinColors::ButtonHighlight() { return QColor(0xFF, 0xFF, 0xFF); }
QColor SkinColors::Alert() { return QColor(0xFF, 0x00, 0x00); }
QColor SkinColors::StatusField() { return QColor(0x4C, 0x4C, 0x4C); }
QColor SkinColors::StatusText() { return QColor(0xFA, 0xFA, 0xFA); }
QColor SkinColors::LinkBackground() { return QColor(0xE5, 0xE5, 0xE5); }
QColor SkinColors::MenuItemSelected() { return QColor(0xB6, 0xBD, 0xD2); }
QColor SkinColors::MenuItemFrame() { return QColor(0x0A, 0x24, 0x6A); }
QColor SkinColors::ProgressStart() { return QColor(0xFF, 0x00, 0x00); }
QColor SkinColors::ProgressEnd() { return QColor(0x00, 0x00, 0xFF); }
QColor SkinColors::DropListBack() { return QColor(27, 34, 50); }
QColor SkinColors::DropListSelection() { return QColor(13, 133, 138); }
QColor SkinColors::TitleBar() { return QColor(0x2B, 0x30, 0x45); }
QColor SkinColors::TitleText() { return QColor(0xF2, 0xF3, 0xF8); }

QColor SkinColors::LampBack() { return QColor(0x7F, 0x7F, 0x7F); }
QColor SkinColors::LampDark() { return QColor(0x66, 0x66, 0x66); }
QColor SkinColors::LampGreen() { return QColor(0x00, 0xC8, 0x33); }
QColor SkinColors::LampYellow() { return QColor(0xFF, 0xCC, 0x4A); }
QColor SkinColors::LampOrange() { return QColor(0xFF, 0x7F, 0x27); }
QColor SkinColors::LampRed() { return QColor(0xED, 0x00, 0x00); }
QColor SkinColors::MuteOnBack() { return QColor(0x64, 0x69, 0x6D); }
QColor SkinColors::MuteOffBack() { return QColor(0xC8, 0xC9, 0xCD); }
QColor SkinColors::MuteOnText() { return QColor(0xFF, 0xFF, 0xFF); }
QColor SkinColors::MuteOffText() { return QColor(0xFF, 0x00, 0x00); }
QColor SkinColors::ListHeaderTop() { return QColor(180, 179, 179); }
QColor SkinColors::ListHeaderText() { return QColor(0, 0, 0); }

// The resting fill and caption of the curve toggles in LegendLookOf. Checked toggles use the
// curve's own colour instead.
QColor SkinColors::LegendFace() { return QColor(0x3A, 0x3E, 0x48); }
QColor SkinColors::LegendText() { return QColor(0xD2, 0xD4, 0xDC); }

QColor SkinColors::CurrentStripFrame() { return QColor(231, 46, 37); }
QColor SkinColors::StripCaption() { return QColor(220, 220, 220); }
QColor SkinColors::StripCaptionDisabled() { return QColor(210, 210, 210); }
QColor SkinColors::PanelTitleText() { return QColor(41, 41, 41); }
// PopupBody is also the background RenderSkin lays under a DarkButton, and DarkLookOf's fill when
// pressed or disabled. It holds the same value as TitleBar.
QColor SkinColors::PopupBody() { return QColor(0x2B, 0x30, 0x45); }
QColor SkinColors::DarkFace() { return QColor(0x47, 0x4E, 0x6A); }
QColor SkinColors::DarkFaceHover() { return QColor(0x5E, 0x67, 0x8A); }

// Sized in pixels rather than points, so the caption's size does not follow the screen's dpi. Each
// call builds a new QFont, so callers may change its size, weight or style freely.
QFont SkinCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12); // 9 point at 96 dpi
    return font;
}

namespace {

// What a state changes on a face: the fill brush, the frame pen colour, the caption colour, and
// the frame pen width in pixels.
struct FaceLook {
    QColor fill;
    QColor border;
    QColor text;
    int borderWidth;
};

// The look of ordinary buttons, tabs, thumbs, lamps and spin halves. The pressed states get a 2
// pixel frame. The checked states fill with Accent, with a frame from QColor::darker (a factor of
// 130 divides the brightness by 1.3).
FaceLook LookOf(SkinState state)
{
    switch (state) {
    case SkinState::Normal: return {SkinColors::Face(), SkinColors::Border(), SkinColors::Text(), 1};
    case SkinState::Hover: return {SkinColors::FaceHover(), SkinColors::Accent(), SkinColors::Text(), 1};
    case SkinState::Down: return {SkinColors::FaceDown(), SkinColors::Border(), SkinColors::Text(), 2};
    case SkinState::Checked: return {SkinColors::Accent(), SkinColors::Accent().darker(130), SkinColors::TextOnAccent(), 1};
    case SkinState::CheckedHover:
        return {SkinColors::AccentHover(), SkinColors::Accent().darker(130), SkinColors::TextOnAccent(), 1};
    case SkinState::CheckedDown:
        return {SkinColors::Accent().darker(125), SkinColors::Accent().darker(150), SkinColors::TextOnAccent(), 2};
    case SkinState::Disabled: return {SkinColors::Disabled(), SkinColors::TextDisabled(), SkinColors::TextDisabled(), 1};
    case SkinState::DisabledChecked:
        return {SkinColors::Accent().lighter(170), SkinColors::TextDisabled(), SkinColors::Disabled(), 1};
    }
    // Reached only when state holds a value that no case names. It falls back to the resting look.
    return {SkinColors::Face(), SkinColors::Border(), SkinColors::Text(), 1};
}

// An edit's look: clear over the panel when idle, a light wash under the pointer, dark with light text when
// highlighted, dimmed text when disabled.
FaceLook EditLookOf(SkinState state)
{
    // Normal and Down fall to the default: a transparent fill, so the panel shows through. All
    // three checked states share one dark fill (the Text colour) with light text.
    switch (state) {
    case SkinState::Hover: return {SkinColors::FaceHover(), SkinColors::Accent(), SkinColors::Text(), 1};
    case SkinState::Checked:
    case SkinState::CheckedHover:
    case SkinState::CheckedDown: return {SkinColors::Text(), SkinColors::Text(), SkinColors::TextOnAccent(), 1};
    case SkinState::Disabled:
    case SkinState::DisabledChecked:
        return {QColor(Qt::transparent), SkinColors::TextDisabled(), SkinColors::TextDisabled(), 1};
    default: return {QColor(Qt::transparent), SkinColors::Border(), SkinColors::Text(), 1};
    }
}

// Insetting the rect by half a pixel puts the 1 pixel pen exactly on whole pixels inside rect,
// rather than straddling its edge and blurring under antialiasing.
void DrawEditFace(QPainter& p, const QRect& rect, SkinState state)
{
    const FaceLook look = EditLookOf(state);
    p.setPen(QPen(look.border, look.borderWidth));
    p.setBrush(look.fill);
    p.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
}

// A filled arrow head in box pointing up, down, left or right.
void DrawArrow(QPainter& p, const QRectF& box, Qt::ArrowType direction, const QColor& color)
{
    // s is 35% of the box's shorter side. A 20 x 10 box gives s = 3.5, so an up or down head is 7
    // wide and 3.5 tall, and a left or right head is 3.5 wide and 7 tall. Any direction other than
    // up, down or left draws a right arrow.
    const qreal s = std::min(box.width(), box.height()) * 0.35;
    const QPointF c = box.center();
    QPolygonF head;
    switch (direction) {
    case Qt::UpArrow: head << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2)
                           << QPointF(c.x(), c.y() - s / 2); break;
    case Qt::DownArrow: head << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2)
                             << QPointF(c.x(), c.y() + s / 2); break;
    case Qt::LeftArrow: head << QPointF(c.x() + s / 2, c.y() - s) << QPointF(c.x() + s / 2, c.y() + s)
                             << QPointF(c.x() - s / 2, c.y()); break;
    default: head << QPointF(c.x() - s / 2, c.y() - s) << QPointF(c.x() - s / 2, c.y() + s)
                  << QPointF(c.x() + s / 2, c.y()); break;
    }
    // The head is filled without a stroke, so its size does not grow by a pen width.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

// One half of an up-down spin: a rounded frame in LookOf's colours, with the arrow drawn in that
// look's text colour.
void DrawSpinHalf(QPainter& p, const QRect& rect, SkinState state, Qt::ArrowType direction)
{
    const FaceLook look = LookOf(state);
    p.setPen(QPen(look.border, look.borderWidth));
    p.setBrush(look.fill);
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    DrawArrow(p, rect, direction, look.text);
}

// The bar's ends are a fixed share of its width, as the control hit-tests them: w / 5.5 each.
void DrawSpinBar(QPainter& p, const QRect& rect, SkinKind kind, SkinState state)
{
    // Only the kind SpinBar in Hover lights the middle frame. SpinBarLeft and SpinBarRight keep
    // the resting frame and light one end instead, and every disabled state takes the disabled
    // frame.
    const bool disabled = state == SkinState::Disabled || state == SkinState::DisabledChecked;
    const bool middleLit = kind == SkinKind::SpinBar && state == SkinState::Hover;
    const FaceLook look = LookOf(disabled ? SkinState::Disabled : middleLit ? SkinState::Hover : SkinState::Normal);
    p.setPen(QPen(look.border, 1));
    p.setBrush(look.fill);
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // Each end is w / 5.5 wide: the 90 pixel bars in the table get ends of about 16.4 pixels. The
    // right end starts at right() + 1 - end, because QRect::right() is left + width - 1.
    const qreal end = rect.width() / 5.5;
    const QRectF left(rect.left(), rect.top(), end, rect.height());
    const QRectF right(rect.right() + 1 - end, rect.top(), end, rect.height());
    // A lit end gets an inset accent box and a light arrow. An unlit end gets only its arrow,
    // dimmed when disabled.
    auto drawEnd = [&](const QRectF& box, bool lit, Qt::ArrowType direction) {
        if (lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(SkinColors::Accent());
            p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        }
        DrawArrow(p, box, direction, lit ? SkinColors::TextOnAccent() : disabled ? SkinColors::TextDisabled()
                                                                                 : SkinColors::Text());
    };
    // An end is lit only by its own kind and never while disabled. The state is not otherwise
    // checked, so SpinBarLeft lights its left end in any enabled state.
    drawEnd(left, kind == SkinKind::SpinBarLeft && !disabled, Qt::LeftArrow);
    drawEnd(right, kind == SkinKind::SpinBarRight && !disabled, Qt::RightArrow);
}

// A label as it fits its box: at the largest size from the normal one down, on one line, or else (given the room of
// two lines) broken at its middle space onto two lines.
struct FittedLabel {
    QString text;
    QFont font;
};

// Tries pixel sizes from the font's own size downwards while it is above 8, so 9 is the last size
// tried. At each size the one-line form wins if its width fits. Otherwise the broken form is used
// if a space exists and it fits both the width and twoLineHeight. A font sized in points reports a
// pixel size of -1, so the loop never runs and the text comes back unchanged.
FittedLabel FitLabel(const QString& text, QFont font, const QSize& box, int twoLineHeight)
{
    // Broken at the space nearest the middle, so that the two lines come out about even.
    int middle = -1;
    // Picks the space whose index is nearest half the length. Ties keep the earlier space, because
    // the comparison is strict. For "Input Source A" (14 characters), the spaces are at 5 and 12,
    // with distances |10-14| = 4 and |24-14| = 10, giving "Input\nSource A".
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
        if (middle < 0 || std::abs(2 * i - text.size()) < std::abs(2 * middle - text.size()))
            middle = i;
    QString broken = text;
    if (middle >= 0)
        broken[middle] = QLatin1Char('\n');
    for (; font.pixelSize() > 8; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width())
            return {text, font};
        // Measuring against an empty rect with no flags treats the '\n' as a line break. The size
        // is then the longer line's width by both lines' height.
        const QSize lines = metrics.boundingRect(QRect(), 0, broken).size();
        // DrawCaption passes a twoLineHeight of 0, which rejects every broken form, so its
        // captions are only shrunk and never wrapped.
        if (middle >= 0 && lines.width() <= box.width() && lines.height() <= twoLineHeight)
            return {broken, font};
    }
    // After the loop the font sits at 8 pixels (when it started above that), and the one-line text
    // is returned even if it is still too wide.
    return {text, font};
}

// A caption stands clear of its face's border, which is up to 2 pixels wide: one too wide for that room ("CH10" on
// a curve toggle) is drawn in a smaller face rather than running into the border.
void DrawCaption(QPainter& p, const QRect& rect, const QString& caption, const QColor& color, const QFont& font)
{
    // An empty caption draws nothing and leaves the painter's font and pen as they were.
    if (caption.isEmpty())
        return;
    // Three pixels on each side clear a frame up to 2 pixels wide with one to spare. A 32 pixel
    // curve toggle leaves 26 pixels for its caption.
    constexpr int kInset = 3;
    const QRect room = rect.adjusted(kInset, 0, -kInset, 0);
    // Only the fitted font is used: the caption is always drawn as given, on one line, centred.
    p.setFont(FitLabel(caption, font, room.size(), 0).font);
    p.setPen(color);
    p.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

// The dark text or the light one, whichever stands out more on fill.
QColor ReadableOn(const QColor& fill)
{
    // The relative luminance of sRGB: each channel is linearised, then weighted 0.2126, 0.7152 and
    // 0.0722. The contrast ratios below follow the (L1 + 0.05) / (L2 + 0.05) form.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // On a white fill, onFill is 1.05. The dark Text colour has a luminance of about 0.014, giving
    // a contrast of about 16, while the white text gives 1, so dark text is chosen. Equal
    // contrasts pick the light text.
    const double onFill = luminance(fill) + 0.05;
    const double darkContrast = onFill / (luminance(SkinColors::Text()) + 0.05);
    const double lightContrast = (luminance(SkinColors::TextOnAccent()) + 0.05) / onFill;
    return darkContrast > lightContrast ? SkinColors::Text() : SkinColors::TextOnAccent();
}

// A legend toggle in its curve's colour: resting dark with a faint frame of the colour, framed in it under the
// pointer, filled with it when checked.
FaceLook LegendLookOf(SkinState state, const QColor& curve)
{
    // The resting frame is the curve colour at alpha 120 of 255, so it blends with the dark face
    // below it.
    QColor faint = curve;
    faint.setAlpha(120);
    switch (state) {
    case SkinState::Normal: return {SkinColors::LegendFace(), faint, SkinColors::LegendText(), 1};
    case SkinState::Hover: return {SkinColors::LegendFace().lighter(130), curve, SkinColors::LegendText(), 2};
    case SkinState::Down: return {curve.darker(170), curve, SkinColors::LegendText(), 2};
    // Every checked state's caption colour comes from ReadableOn, applied to the very fill it sits
    // on, so both bright and dark curve colours keep a legible caption.
    case SkinState::Checked: return {curve, curve.darker(140), ReadableOn(curve), 1};
    case SkinState::CheckedHover: return {curve.lighter(115), curve.darker(140), ReadableOn(curve.lighter(115)), 2};
    case SkinState::CheckedDown: return {curve.darker(125), curve.darker(150), ReadableOn(curve.darker(125)), 2};
    case SkinState::Disabled:
        // Lighter than the resting face, so a disabled toggle reads as greyed out at a glance.
        return {SkinColors::LegendFace().lighter(170), SkinColors::TextDisabled(), SkinColors::TextDisabled(), 1};
    case SkinState::DisabledChecked:
        return {curve.darker(200), SkinColors::TextDisabled(), SkinColors::TextDisabled(), 1};
    }
    // Reached only when state holds a value that no case names. It falls back to the resting look.
    return {SkinColors::LegendFace(), faint, SkinColors::LegendText(), 1};
}

// The main view's background: its title band with the model name at the left and our mark, the top-row labels
// right-aligned before their controls.
void DrawBackdrop(QPainter& p, const QRect& rect, const QString& caption)
{
    // The title band is the top 32 pixels. The caption carries several lines split at '\n': the
    // title at kBackdropTitle, the brand word at kBackdropMark, and the labels from
    // kBackdropFirstLabel on.
    p.fillRect(rect, SkinColors::Face());
    const QRect band(rect.left(), rect.top(), rect.width(), 32);
    p.fillRect(band, SkinColors::TitleBar());
    const QStringList lines = caption.split(QLatin1Char('\n'));
    // An index past the last line yields an empty string, so a short caption just leaves those
    // places blank.
    const auto line = [&lines](int i) { return i < lines.size() ? lines[i] : QString(); };

    QFont title = SkinCaptionFont();
    title.setPixelSize(18);
    title.setBold(true);
    p.setFont(title);
    p.setPen(SkinColors::TitleText());
    p.drawText(QRect(band.left() + 8, band.top(), 90, band.height()), Qt::AlignVCenter | Qt::AlignLeft, line(kBackdropTitle));

    // The mark: an accent disc with three rising bars and the brand word beside it.
    const QPointF centre(band.left() + 600, band.center().y() + 0.5);
    // The mark is centred 600 pixels from the band's left edge, half a pixel below its middle, in
    // a disc of radius 11.
    p.setPen(Qt::NoPen);
    p.setBrush(SkinColors::Accent());
    p.drawEllipse(centre, 11, 11);
    p.setBrush(SkinColors::TitleText());
    // The bars are 3 pixels wide and 6, 10 and 14 tall. Their left edges sit at centre - 6, - 1.5
    // and + 3, and all their bottoms sit at centre + 6, so they rise left to right inside the
    // disc.
    for (int i = 0; i < 3; ++i) {
        const qreal h = 6 + 4 * i;
        p.drawRect(QRectF(centre.x() - 6 + 4.5 * i, centre.y() + 6 - h, 3, h));
    }
    QFont mark = SkinCaptionFont();
    mark.setPixelSize(16);
    mark.setItalic(true);
    mark.setBold(true);
    p.setFont(mark);
    p.setPen(SkinColors::TitleText());
    // The brand word's 80 pixel box starts 16 pixels right of the disc's centre, which is 5 pixels
    // past the disc's edge.
    p.drawText(QRectF(centre.x() + 16, band.top(), 80, band.height()), Qt::AlignVCenter | Qt::AlignLeft, line(kBackdropMark));

    // Label boxes of the top row (x, width), each ending a few pixels before its control.
    static constexpr int kLabels[][2] = {{4, 50}, {146, 94}, {342, 58}, {503, 44}, {786, 78}};
    QFont label = SkinCaptionFont();
    label.setBold(true);
    p.setPen(SkinColors::Text());
    for (int i = 0; i < int(std::size(kLabels)); ++i) {
        // Each box is 22 tall and starts 38 pixels from the top, 6 below the 32 pixel band. The
        // two-line box grows 4 pixels each way to 30 pixels, covering y 34 to 64. FitLabel takes
        // the narrow box's width and the grown box's height as its two-line limit.
        const QRect box(rect.left() + kLabels[i][0], rect.top() + 38, kLabels[i][1], 22);
        const QRect twoLineBox = box.adjusted(0, -4, 0, 4); // still below the title band and above the pages
        const FittedLabel fitted = FitLabel(line(kBackdropFirstLabel + i), label, box.size(), twoLineBox.height());
        p.setFont(fitted.font);
        p.drawText(twoLineBox, Qt::AlignVCenter | Qt::AlignRight, fitted.text);
    }
}

// The mixing page's background: a light band behind each of its five rows, split into the left and right column,
// and the names of the row's two sources right-aligned before their on/off buttons.
void DrawMixBackdrop(QPainter& p, const QRect& rect, const QString& caption)
{
    p.fillRect(rect, SkinColors::Face());
    const QStringList names = caption.split(QLatin1Char('\n'));
    // Row centres down the page and each column's band (x, width) and name box (x, width).
    static constexpr int kRowCentres[] = {100, 214, 333, 445, 561};
    static constexpr int kBands[2][2] = {{6, 604}, {616, 624}};
    static constexpr int kNameBoxes[2][2] = {{10, 136}, {620, 150}};
    constexpr int kBandHalf = 40, kNameHeight = 24;
    QFont font = SkinCaptionFont();
    font.setPixelSize(14);
    font.setBold(true);
    for (int row = 0; row < int(std::size(kRowCentres)); ++row) {
        const int y = rect.top() + kRowCentres[row];
        for (int column = 0; column < 2; ++column) {
            const QRectF band(rect.left() + kBands[column][0], y - kBandHalf, kBands[column][1], 2 * kBandHalf);
            p.setPen(QPen(SkinColors::Border(), 1));
            p.setBrush(SkinColors::FaceHover());
            p.drawRoundedRect(band.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            const int index = 2 * row + column;
            // A missing name skips only the text: its band has already been drawn.
            if (index >= names.size())
                continue;
            const QRect box(rect.left() + kNameBoxes[column][0], y - kNameHeight / 2, kNameBoxes[column][1], kNameHeight);
            // The name box is 24 tall, but the two-line limit is 48. The text is drawn in the box
            // grown 12 pixels each way, so a broken name stays centred on its row.
            const FittedLabel fitted = FitLabel(names[index], font, box.size(), 2 * kNameHeight);
            p.setFont(fitted.font);
            p.setPen(SkinColors::Text());
            p.drawText(box.adjusted(0, -kNameHeight / 2, 0, kNameHeight / 2), Qt::AlignVCenter | Qt::AlignRight,
                       fitted.text);
        }
    }
}

// The graphs' dark surround; with a caption, a plate a shade lighter with the text large and faint on it.
void DrawDarkField(QPainter& p, const QRect& rect, const QString& caption)
{
    // Without a caption, this is a plain fill with the graph backdrop colour. With a caption, the
    // fill is lightened by a factor of 112 and the text is lightened by 150.
    const QColor field = GraphColors::Backdrop();
    if (caption.isEmpty()) {
        p.fillRect(rect, field);
        return;
    }
    p.fillRect(rect, field.lighter(112));
    QFont font = SkinCaptionFont();
    font.setBold(true);
    // The text is two thirds of the rect's height with 120% letter spacing: a 30 pixel tall rect
    // gets a 20 pixel font.
    font.setPixelSize(rect.height() * 2 / 3);
    font.setLetterSpacing(QFont::PercentageSpacing, 120);
    p.setFont(font);
    p.setPen(field.lighter(150));
    p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

// A face on a dark panel: light text in every state, the states told apart by fill and frame.
FaceLook DarkLookOf(SkinState state)
{
    // Every state keeps the light text. Hover, pressed and checked get 2 pixel frames, while
    // resting and disabled get 1 pixel frames.
    const QColor light = SkinColors::TextOnAccent();
    switch (state) {
    case SkinState::Hover: return {SkinColors::DarkFaceHover(), SkinColors::AccentHover(), light, 2};
    case SkinState::Down: return {SkinColors::PopupBody(), SkinColors::AccentHover(), light, 2};
    case SkinState::Checked:
    case SkinState::CheckedHover:
    case SkinState::CheckedDown: return {SkinColors::Accent(), SkinColors::AccentHover().lighter(130), light, 2};
    case SkinState::Disabled:
    case SkinState::DisabledChecked:
        return {SkinColors::PopupBody(), SkinColors::TextDisabled(), SkinColors::TextDisabled(), 1};
    default: return {SkinColors::DarkFace(), SkinColors::DarkFace().lighter(140), light, 1};
    }
}

} // namespace

// DarkButton, NumEdit and the spin bars take their colour from the same look functions
// DrawSkinFace uses for them. Every other kind, legend toggles included, gets LookOf's text
// colour, which does not depend on any curve colour.
QColor SkinTextColor(SkinKind kind, SkinState state)
{
    switch (kind) {
    case SkinKind::DarkButton: return DarkLookOf(state).text;
    case SkinKind::NumEdit: return EditLookOf(state).text;
    case SkinKind::SpinBar:
    case SkinKind::SpinBarLeft:
    case SkinKind::SpinBarRight:
        return state == SkinState::Disabled || state == SkinState::DisabledChecked ? SkinColors::TextDisabled()
                                                                                     : SkinColors::Text();
    default: return LookOf(state).text;
    }
}

// A legend toggle takes its curve look only when accent is valid; otherwise it is drawn as a plain
// button. Painter state is saved and restored around the whole face, so the clip, pen, brush, font
// and antialiasing set here do not leak to the caller.
void DrawSkinFace(QPainter& p, const QRect& rect, SkinKind kind, SkinState state, const QString& caption,
                  const QFont& font, const QColor& accent)
{
    const bool legend = kind == SkinKind::LegendToggle && accent.isValid();
    const FaceLook look = legend                          ? LegendLookOf(state, accent)
                          : kind == SkinKind::DarkButton ? DarkLookOf(state)
                                                         : LookOf(state);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (kind) {
    case SkinKind::Panel:
        p.fillRect(rect, state == SkinState::Disabled ? SkinColors::Disabled() : SkinColors::Face());
        DrawCaption(p, rect, caption, look.text, font);
        break;
    case SkinKind::Button:
    case SkinKind::LegendToggle:
    case SkinKind::DarkButton:
    case SkinKind::Tab: {
        // The pen is centred on its path, so insetting by half the frame width keeps the whole
        // frame inside rect: a 2 pixel frame is inset by 1.
        const qreal half = look.borderWidth / 2.0;
        QRectF r = QRectF(rect).adjusted(half, half, -half, -half);
        p.setPen(QPen(look.border, look.borderWidth));
        p.setBrush(look.fill);
        // A tab's rounded rect reaches 4 pixels below rect and is clipped to rect. Only its top
        // corners show round, and its bottom edge runs off, open towards the page below. The clip
        // lasts until p.restore().
        if (kind == SkinKind::Tab) {
            QPainterPath path;
            path.addRoundedRect(r.adjusted(0, 0, 0, 4), 4, 4);
            p.setClipRect(rect);
            p.drawPath(path);
        } else {
            p.drawRoundedRect(r, 3, 3);
        }
        DrawCaption(p, rect, caption, look.text, font);
        break;
    }
    case SkinKind::Channel: {
        p.fillRect(rect, SkinColors::Face());
        // The groove is 4 pixels wide, runs along the longer side, and stops 2 pixels short of
        // each end. A square rect counts as vertical.
        const bool vertical = rect.height() >= rect.width();
        QRectF groove = vertical ? QRectF(rect.center().x() - 2, rect.top() + 2, 4, rect.height() - 4)
                                 : QRectF(rect.left() + 2, rect.center().y() - 2, rect.width() - 4, 4);
        p.setPen(Qt::NoPen);
        // Checked lights the groove with Accent and Disabled dims it. Every other state uses
        // Border.
        p.setBrush(state == SkinState::Disabled ? SkinColors::TextDisabled()
                   : state == SkinState::Checked ? SkinColors::Accent()
                                                 : SkinColors::Border());
        p.drawRoundedRect(groove, 2, 2);
        break;
    }
    case SkinKind::Thumb: {
        p.setPen(QPen(look.border, 1));
        p.setBrush(look.fill);
        p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(QPen(look.text, 1));
        const int y = rect.center().y();
        p.drawLine(rect.left() + 3, y, rect.right() - 3, y);
        break;
    }
    case SkinKind::DropButton: {
        // The drop button ignores look. Hover and Down share the hot frame and fill, and a
        // disabled fill overrides hot.
        const bool hot = state == SkinState::Hover || state == SkinState::Down;
        const bool off = state == SkinState::Disabled || state == SkinState::DisabledChecked;
        p.setPen(QPen(hot ? SkinColors::DropListSelection() : SkinColors::Border(), 1));
        p.setBrush(off ? SkinColors::TextDisabled() : hot ? SkinColors::DropListBack().lighter(150) : SkinColors::DropListBack());
        p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // The arrow sits in the 10 pixels the caption leaves free.
        const qreal cx = rect.right() - 5.5;
        const qreal cy = rect.center().y() + 0.5;
        QPainterPath arrow;
        arrow.moveTo(cx - 3.5, cy - 2);
        arrow.lineTo(cx + 3.5, cy - 2);
        arrow.lineTo(cx, cy + 2.5);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(SkinColors::TextOnAccent());
        p.drawPath(arrow);
        DrawCaption(p, rect.adjusted(0, 0, -10, 0), caption, SkinColors::TextOnAccent(), font);
        break;
    }
    // These kinds paint whole backgrounds with their own helpers and do not use look. Connector is
    // the only one passed the state and font.
    case SkinKind::Backdrop:
        DrawBackdrop(p, rect, caption);
        break;
    case SkinKind::DarkField:
        DrawDarkField(p, rect, caption);
        break;
    case SkinKind::RemotePanel:
        DrawRemotePanel(p, rect, caption);
        break;
    case SkinKind::LockedNotice:
        DrawLockedNotice(p, rect, caption);
        break;
    case SkinKind::MixBackdrop:
        DrawMixBackdrop(p, rect, caption);
        break;
    case SkinKind::PopupBackdrop:
        DrawPopupBackdrop(p, rect, caption);
        break;
    case SkinKind::Connector:
        DrawConnectorFace(p, rect, state, caption, font);
        break;
    case SkinKind::OutputBackdrop:
        DrawOutputBackdrop(p, rect, caption);
        break;
    case SkinKind::LevelDelayBackdrop:
        DrawLevelDelayBackdrop(p, rect, caption);
        break;
    case SkinKind::LabelPanel:
        DrawLabelPanel(p, rect, state == SkinState::Checked, caption);
        break;
    // The dot is 2 pixels smaller than the shorter side and centred, coloured by LookOf. A Checked
    // lamp therefore shows an Accent dot.
    case SkinKind::Lamp: {
        p.fillRect(rect, SkinColors::Face());
        const int d = std::min(rect.width(), rect.height()) - 2;
        QRectF dot(rect.center().x() - d / 2.0 + 0.5, rect.center().y() - d / 2.0 + 0.5, d, d);
        p.setPen(QPen(look.border, 1));
        p.setBrush(look.fill);
        p.drawEllipse(dot);
        break;
    }
    case SkinKind::NumEdit:
        DrawEditFace(p, rect, state);
        DrawCaption(p, rect, caption, SkinTextColor(kind, state), font);
        break;
    // The spin halves draw no caption.
    case SkinKind::SpinUp: DrawSpinHalf(p, rect, state, Qt::UpArrow); break;
    case SkinKind::SpinDown: DrawSpinHalf(p, rect, state, Qt::DownArrow); break;
    case SkinKind::SpinBar:
    case SkinKind::SpinBarLeft:
    case SkinKind::SpinBarRight:
        DrawSpinBar(p, rect, kind, state);
        DrawCaption(p, rect, caption, SkinTextColor(kind, state), font);
        break;
    }
    p.restore();
}

// The caption every rendered face draws: the table's caption after GetLocalText.
QString SkinCaption(const SkinEntry& entry)
{
    return GetLocalText(entry.caption);
}

QImage RenderSkin(const SkinEntry& entry, const QColor& accent)
{
    // Width and height are at least 1, so a zero or negative size in the table still gives a valid
    // image. The fill is what the rounded corners reveal: the graph backdrop under a legend,
    // PopupBody under a DarkButton, and Face under everything else.
    QImage image(std::max(entry.width, 1), std::max(entry.height, 1), QImage::Format_ARGB32_Premultiplied);
    // A legend's corners show the dark field it stands on.
    const bool legend = entry.kind == SkinKind::LegendToggle && accent.isValid();
    image.fill(legend                                ? GraphColors::Backdrop()
               : entry.kind == SkinKind::DarkButton ? SkinColors::PopupBody()
                                                    : SkinColors::Face());
    QPainter p(&image);
    // Each render gets a fresh 12 pixel Arial caption font.
    DrawSkinFace(p, image.rect(), entry.kind, entry.state, SkinCaption(entry), SkinCaptionFont(), accent);
    return image;
}

QImage RenderPlaceholder(UINT id, QSize size)
{
    // An invalid or empty size falls back to 48 x 24.
    QImage image(size.isValid() && !size.isEmpty() ? size : QSize(48, 24), QImage::Format_ARGB32_Premultiplied);
    // A magenta fill, a hatched black frame and the id in bold make the image stand out wherever
    // it is shown.
    image.fill(QColor(0xFF, 0x00, 0xFF));
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    // The rect is shrunk by one because a 1 pixel pen on a QRect of w x h covers w + 1 x h + 1
    // pixels. Without the shrink, the right and bottom edges would fall outside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    QFont font = SkinCaptionFont();
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(id));
    return image;
}

} // namespace res
