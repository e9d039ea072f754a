// Every control of this library in each of its states, in English and Chinese, saved for a person to look at.
#include "ControlTestSupport.h"

#include "controls/buttons/BitButton.h"
#include "controls/buttons/BtnPng.h"
#include "controls/buttons/ButtonRadio.h"
#include "controls/buttons/XPButton.h"
#include "controls/buttons/xSkinButton.h"
#include "controls/common/ButtonStyle.h"
#include "controls/edits/ChEnEdit.h"
#include "controls/progress/GradientProgressCtrl.h"
#include "controls/statics/FontStatic.h"
#include "controls/statics/HyLink.h"
#include "controls/statics/Show_Link.h"
#include "controls/statics/SxGroupBox.h"
#include "controls/statics/TransparentStatic.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SharedDrawing.h"
#include "res/SkinTable.h"

#include <gtest/gtest.h>

#include <map>

#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QRadioButton>

using namespace controls_test;

namespace {

constexpr int kLabelWidth = 150;
constexpr int kCellWidth = 150;
constexpr int kRowHeight = 58;
constexpr int kNoteHeight = 14; // a note under a cell says what it shows
constexpr int kHeader = 28;
// Columns equals 5, the number of states. It bounds every per-state loop, and its enumerators
// index both the header titles and the column half of a notes key.
enum Column { Normal, Hover, Pressed, Checked, Disabled, Columns };

// The sheet: row names down the left, state names across the top, on the dialog background.
class Sheet : public RecordingPage {
public:
    // Row names in the order the rows are built. Index r is drawn at y = kHeader + r * kRowHeight,
    // so a name has to be appended while row still holds its index.
    QStringList rows;
    QStringList columns;
    // Keyed by (row, column). A cell with no entry simply has no note, and a key written twice
    // keeps the last text.
    std::map<std::pair<int, int>, QString> notes;

protected:
    // Draws the header, then the row labels 8 pixels in and vertically centred. Then it switches
    // to an 11-pixel font in the border colour and draws each note in the bottom kNoteHeight strip
    // of its cell. Example: note (0, Checked) lands at x 150 + 3 * 150 = 600, y 28 + 58 - 14 = 72.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintSheetHeader(p, *this, columns, kLabelWidth, kCellWidth, kHeader);
        for (int r = 0; r < rows.size(); ++r)
            p.drawText(QRect(8, kHeader + r * kRowHeight, kLabelWidth - 8, kRowHeight), Qt::AlignVCenter, rows[r]);
        QFont small = font();
        small.setPixelSize(11);
        p.setFont(small);
        p.setPen(res::SkinColors::Border());
        for (const auto& [cell, note] : notes)
            p.drawText(QRect(kLabelWidth + cell.second * kCellWidth, kHeader + (cell.first + 1) * kRowHeight - kNoteHeight,
                             kCellWidth, kNoteHeight),
                       Qt::AlignCenter, note);
    }
};

// Returns the top-left corner that centres a widget of the given size in the part of the cell
// above the note strip. Example: {32, 18} at row 0, column 0 gives x 150 + (150 - 32) / 2 = 209
// and y 28 + (58 - 14 - 18) / 2 = 41.
QPoint Cell(int row, int column, QSize size)
{
    return {kLabelWidth + column * kCellWidth + (kCellWidth - size.width()) / 2,
            kHeader + row * kRowHeight + (kRowHeight - kNoteHeight - size.height()) / 2};
}

// The widget is created as a child of the sheet, so it lives exactly as long as the sheet does
// inside Gallery.
template <typename W>
W* Place(Sheet& sheet, int row, int column, QSize size)
{
    auto* w = new W(&sheet);
    w->setGeometry(QRect(Cell(row, column, size), size));
    return w;
}

QString Tr(bool zh, const char* en, const char* chinese)
{
    return zh ? QString::fromUtf8(chinese) : QString::fromUtf8(en);
}

// Builds one row per control and one fresh control per state column. It then sizes, shows and
// grabs the sheet. language 0 gives English and any other value Chinese; the LanguageScope stays
// alive for the whole build, so every control is created under that language.
QImage Gallery(int language)
{
    LanguageScope scope(language);
    const bool zh = language != 0;
    Sheet sheet;
    // Chinese text needs a font with CJK glyphs; English uses Arial. The font also goes to the
    // sheet's header, labels and the link rows below.
    QFont font(zh ? QStringLiteral("WenQuanYi Micro Hei") : QStringLiteral("Arial"));
    font.setPixelSize(13);
    sheet.setFont(font);
    sheet.columns = {Tr(zh, "normal", "正常"), Tr(zh, "hover", "悬停"), Tr(zh, "pressed", "按下"),
                     Tr(zh, "checked", "选中"), Tr(zh, "disabled", "禁用")};
    // Index of the row being built. It goes up after each block and ends equal to the row count,
    // which the final resize uses.
    int row = 0;

    // Bitmap buttons: the CH1 toggle faces; pressed and checked share one picture by design.
    sheet.rows << "CBitButton";
    sheet.notes[{row, Checked}] = Tr(zh, "the pressed picture", "同按下图片");
    sheet.notes[{row, Disabled}] = Tr(zh, "no face: face colour", "无图片: 底色");
    // Hover and Pressed both turn on the hover look, so that Pressed shows hover plus press.
    // Checked only sets the check, and Disabled gets a caption before being disabled.
    for (int c = 0; c < Columns; ++c) {
        auto* b = Place<CBitButton>(sheet, row, c, {32, 18});
        b->SetBitmaps(969, 970, 971, 971, 971, 971);
        if (c == Hover || c == Pressed)
            b->SetHoverLook(TRUE);
        if (c == Pressed)
            Press(*b);
        if (c == Checked)
            b->SetCheck(TRUE);
        if (c == Disabled) {
            b->SetWindowText("CH1");
            b->setEnabled(false);
        }
    }
    ++row;

    sheet.rows << "CXPButton";
    sheet.notes[{row, Checked}] = Tr(zh, "the pressed picture", "同按下图片");
    sheet.notes[{row, Disabled}] = Tr(zh, "keeps its last face", "保留上一图片");
    for (int c = 0; c < Columns; ++c) {
        auto* b = Place<CXPButton>(sheet, row, c, {32, 18});
        b->SetBitmaps(971, 970, 971, 969, 970, 971);
        // The check state is set explicitly in every cell, not only in the Checked one.
        b->SetCheck(c == Checked);
        // The pointer is moved to (5, 5) so the button sees it inside; Pressed then presses at
        // that same point.
        if (c == Hover || c == Pressed)
            Move(*b, {5, 5});
        if (c == Pressed)
            Press(*b, {5, 5});
        // This button is disabled through its own SetDisabled, not through setEnabled.
        if (c == Disabled)
            b->SetDisabled(TRUE);
    }
    ++row;

    sheet.rows << "CBtnPng";
    sheet.notes[{row, Normal}] = Tr(zh, "English pictures", "中文图片 (CH2)");
    sheet.notes[{row, Disabled}] = Tr(zh, "face composed before", "前一合成图片");
    for (int c = 0; c < Columns; ++c) {
        auto* b = Place<CBtnPng>(sheet, row, c, {32, 18});
        // Three normal faces and three checked faces, besides the Chinese set on the next line.
        b->LoadPngs(969, 970, 971);
        b->LoadCheckedPngs(971, 971, 971);
        b->LoadChinesePngs(972, 973, 974, 974, 974, 974); // CH2 stands in for the Chinese pictures
        if (c == Hover || c == Pressed)
            b->SetHoverLook(TRUE);
        if (c == Pressed)
            Press(*b);
        if (c == Checked)
            b->SetCheck(TRUE);
        if (c == Disabled)
            b->setEnabled(false);
        b->grab(); // composes its faces over the sheet
    }
    ++row;

    sheet.rows << "CxSkinButton";
    for (int c = 0; c < Columns; ++c) {
        // A template item with a per-column control id (1781 to 1785). SubclassDlgItem then finds
        // it by that id on the sheet, so each column binds its own item.
        auto* item = new QRadioButton(&sheet);
        platform::ui::SetControlId(item, 1781 + c);
        item->setGeometry(QRect(Cell(row, c, {100, 28}), QSize(100, 28)));
        auto* b = new CxSkinButton;
        // WS_GROUP is added before subclassing, so the style is already in place when the item is
        // taken over.
        b->ModifyStyle(0, WS_GROUP);
        b->SubclassDlgItem(1781 + c, &sheet);
        b->SetWindowText(Tr(zh, "Start", "开始"));
        if (c == Hover)
            Move(*b, {20, 10});
        if (c == Pressed)
            Press(*b, {20, 10});
        if (c == Checked)
            b->SetCheck(TRUE);
        if (c == Disabled)
            b->setEnabled(false);
    }
    ++row;

    sheet.rows << "CButtonRadio";
    sheet.notes[{row, Hover}] = Tr(zh, "the platform's look", "系统外观");
    for (int c = 0; c < Columns; ++c) {
        auto* b = Place<CButtonRadio>(sheet, row, c, {120, 20});
        // Without this, checking the Checked cell's radio would uncheck its sibling radios on the
        // sheet.
        b->setAutoExclusive(false);
        b->setText(Tr(zh, "Link L/R", "左右联调"));
        b->setDown(c == Pressed);
        b->setChecked(c == Checked);
        b->setEnabled(c != Disabled);
        if (c == Hover) {
            // The enter event only yields a hover look if the widget has WA_Hover. Both are needed
            // for the Hover cell.
            b->setAttribute(Qt::WA_Hover);
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(b, &enter);
        }
    }
    ++row;

    // Statics: their states are their looks.
    sheet.rows << "CFontStatic";
    sheet.notes[{row, Normal}] = Tr(zh, "on the page", "透明");
    sheet.notes[{row, Hover}] = Tr(zh, "own background", "自带底色");
    sheet.notes[{row, Pressed}] = Tr(zh, "left, height 18", "左对齐, 高 18");
    sheet.notes[{row, Checked}] = Tr(zh, "blinking, light phase", "闪烁, 亮相");
    sheet.notes[{row, Disabled}] = Tr(zh, "grey text", "灰色文字");
    {
        // Every column here shows a different look rather than a state; the notes under the cells
        // say which.
        auto* plain = Place<CFontStatic>(sheet, row, Normal, {130, 24});
        plain->SetText(Tr(zh, "Limiter", "限幅器"));
        auto* coloured = Place<CFontStatic>(sheet, row, Hover, {130, 24});
        coloured->SetText(Tr(zh, "Threshold", "阈值"));
        coloured->SetTextColor(RGB(0xFF, 0xFF, 0xFF));
        coloured->SetBkColor(RGB(0x2A, 0x6C, 0xD6));
        auto* left = Place<CFontStatic>(sheet, row, Pressed, {130, 24});
        left->SetText(Tr(zh, "left, 18", "左对齐"));
        // The FontStatic tests show that flag 0x40 alone gives DT_LEFT alignment.
        left->SetStyleFlags(0x40);
        left->SetFontSize(18);
        auto* blink = Place<CFontStatic>(sheet, row, Checked, {130, 24});
        blink->SetText(Tr(zh, "blinking", "闪烁"));
        // The blink timer keeps running after this block, so the timed pump in the CShow_Link row
        // also runs while it blinks.
        blink->StartBlink();
        auto* off = Place<CFontStatic>(sheet, row, Disabled, {130, 24});
        off->SetText(Tr(zh, "grey", "灰色"));
        off->SetTextColor(RGB(0xA0, 0xA2, 0xAE));
    }
    ++row;

    sheet.rows << "CTransparentStatic";
    sheet.notes[{row, Hover}] = Tr(zh, "red text", "红色文字");
    {
        auto* status = Place<CTransparentStatic>(sheet, row, Normal, {140, 24});
        status->SetText(Tr(zh, "Erasing the chip", "正在擦除芯片"));
        auto* red = Place<CTransparentStatic>(sheet, row, Hover, {140, 24});
        red->SetTextColor(RGB(0xC0, 0, 0));
        red->SetText(Tr(zh, "Update failed", "升级失败"));
    }
    ++row;
    sheet.rows << "CHyLink";
    sheet.notes[{row, Hover}] = Tr(zh, "pointer over it", "鼠标在上");
    {
        auto* link = Place<CHyLink>(sheet, row, Normal, {120, 22});
        link->SetWindowText(Tr(zh, "Help", "帮助"));
        // Both links get the sheet font explicitly instead of whatever font CHyLink starts with.
        link->setFont(font);
        auto* hover = Place<CHyLink>(sheet, row, Hover, {120, 22});
        hover->SetWindowText(Tr(zh, "Help", "帮助"));
        hover->setFont(font);
        Move(*hover, {5, 5});
    }
    ++row;

    sheet.rows << "CShow_Link";
    sheet.notes[{row, Normal}] = Tr(zh, "steady", "常亮");
    sheet.notes[{row, Hover}] = Tr(zh, "blinking, red phase", "闪烁, 红相");
    QFont statusFont = font;
    // The status captions use the sheet font at 11 pixels.
    statusFont.setPixelSize(11);
    {
        auto* steady = Place<CShow_Link>(sheet, row, Normal, {146, 24});
        steady->SetText(Tr(zh, "Connected device", "已连接设备"));
        steady->setFont(statusFont);
        auto* blink = Place<CShow_Link>(sheet, row, Hover, {146, 24});
        blink->SetText(Tr(zh, "Not connected devices", "未连接设备"));
        blink->setFont(statusFont);
        blink->StartBlink();
        // Delivers events already posted before the timed pump starts.
        QCoreApplication::sendPostedEvents();
        Pump(std::chrono::milliseconds(1100)); // one tick: the red phase
    }
    ++row;

    sheet.rows << "CSxGroupBox";
    sheet.notes[{row, Hover}] = Tr(zh, "centred caption", "标题居中");
    // Only three boxes. c 0 goes to Normal, c 1 (centred) to Hover, and c 2 is moved to the
    // Disabled column. Pressed and Checked stay empty.
    for (int c = 0; c < 3; ++c) {
        auto* box = Place<CSxGroupBox>(sheet, row, c == 2 ? Disabled : c, {140, 40});
        box->SetText(Tr(zh, "Attack", "启动时间"), FALSE);
        if (c == 1)
            box->SetAlignment(CSxGroupBox::kAlignCentre);
        if (c == 2)
            box->setEnabled(false);
    }
    ++row;

    sheet.rows << "CGradientProgressCtrl";
    sheet.notes[{row, Normal}] = "0";
    sheet.notes[{row, Hover}] = "25";
    sheet.notes[{row, Pressed}] = Tr(zh, "45, percentage", "45, 百分比");
    sheet.notes[{row, Checked}] = Tr(zh, "100, percentage", "100, 百分比");
    // One bar per column 0 to 3, so the Disabled column stays empty. Only c >= 2 (45 and 100)
    // shows the percentage text.
    const int positions[] = {0, 25, 45, 100};
    for (int c = 0; c < 4; ++c) {
        auto* bar = Place<CGradientProgressCtrl>(sheet, row, c, {130, 18});
        bar->SetBkColor(0x808080); // as the main view sets it
        bar->SetShowPercent(c >= 2);
        bar->SetPos(positions[c]);
    }
    ++row;

    sheet.rows << "CChEnEdit";
    {
        auto* edit = Place<CChEnEdit>(sheet, row, Normal, {130, 24});
        // Only the enabled edit switches language; the disabled one always shows English text.
        edit->setText(zh ? QString::fromUtf8("A 中文名") : QStringLiteral("Preset 1"));
        auto* off = Place<CChEnEdit>(sheet, row, Disabled, {130, 24});
        off->setText(QStringLiteral("Preset 2"));
        off->setEnabled(false);
    }
    ++row;

    // The height follows the final row count. With 12 rows it is 28 + 12 * 58 + 10 = 734.
    sheet.resize(kLabelWidth + Columns * kCellWidth + 10, kHeader + row * kRowHeight + 10);
    sheet.show();
    // Lets the shown sheet handle its pending events before grab paints it into an image.
    QCoreApplication::processEvents();
    return sheet.grab().toImage();
}

} // namespace

TEST(Gallery, EveryControlInEachStateInEnglishAndChinese)
{
    // Creates the artifact directory if it is missing; save would fail without it.
    QDir().mkpath(VRQA_ARTIFACT_DIR);
    // Builds, saves and checks the sheet once per language: 0 English, 1 Chinese.
    for (int language : {0, 1}) {
        const QImage image = Gallery(language);
        ASSERT_FALSE(image.isNull());
        const QString file = QString(VRQA_ARTIFACT_DIR) + (language ? "/controls_gallery_zh.png" : "/controls_gallery_en.png");
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // The bitmap button's five states differ pixel by pixel: normal, hover, pressed, checked, disabled.
        auto cell = [&](int column) { return image.copy(QRect(Cell(0, column, {32, 18}), QSize(32, 18))); };
        // The cells are cut from the saved image with the same Cell geometry used to place the
        // row-0 buttons. A mismatch in layout would compare the wrong pixels.
        EXPECT_NE(cell(Normal), cell(Hover));
        EXPECT_NE(cell(Hover), cell(Pressed));
        EXPECT_NE(cell(Normal), cell(Disabled));
        EXPECT_NE(cell(Normal), cell(Checked));
    }
}
