#pragma once
// Skin images by resource id. Every image of the program is drawn by us from one row of the table (id, size, kind,
// state, caption) through one drawing routine, so the whole look changes in one place. Adding an image is one
// line in SkinTable.cpp.
#include "platform/WinTypes.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <span>

class QPainter;

namespace res {

enum class SkinKind {
    Panel,   // flat background area
    Button,  // push or toggle button face with its caption
    Channel, // fader groove
    Thumb,   // fader knob
    Lamp,    // status light
    Tab,     // tab or page selector
    DropButton, // dark face of a drop-down choice with its arrow at the right; the control writes the choice
    // Numeric edits and their steppers.
    NumEdit,      // edit box over a panel: clear when idle, dark with light text when highlighted (Checked)
    SpinUp,       // upper half of an up-down control: a button face with an up arrow
    SpinDown,     // lower half: a button face with a down arrow
    SpinBar,      // arrow bar over a read-only edit; Hover lights its middle
    SpinBarLeft,  // the same bar with its left (step down) arrow lit
    SpinBarRight, // the same bar with its right (step up) arrow lit
    Backdrop,   // the main view's window background: title bar with the model name and mark, top-row labels
    DarkField,  // the curve graphs' dark surround; a caption is a faint plate with the text on it
    // A curve legend's toggle. Given its curve's colour by its control, a dark face framed in that colour and
    // filled with it when checked, so the toggles read as the legend of the curves; given none, a Button face.
    LegendToggle,
    RemotePanel,  // the preset panel's and its password prompt's backgrounds (skins/PanelFaces.h)
    LockedNotice, // the locked-data picture over the page frame (skins/PanelFaces.h)
    // The mixing page's background: a band for each row of sources, the names of the row's two sources (the
    // caption's lines, left then right, row by row) before their controls.
    MixBackdrop,
    // A face on a dark panel, read with light text: dark at rest, lighter and framed in the accent under the
    // pointer, the accent when checked.
    DarkButton,
    // A frameless popup's whole face: a light title strip with the first caption line, a dark body with an
    // information mark and the next two lines as its hint (skins/PopupFaces.h).
    PopupBackdrop,
    OutputBackdrop, // the output page's background: its panels, car outline, band area and labels
    // The levels and delay dialog's background: the level groups' panels and names, the car interior under the
    // speaker positions (skins/LevelDelaySkins.h).
    LevelDelayBackdrop,
    // A picture of an input connector with its name below, on a card in the look of its state
    // (skins/ConnectorFaces.h).
    Connector,
    // A dialog's background with its labels: each caption line "x,y,text" puts the text's left end at x and its
    // middle at y (pixels); light with dark text (Normal) or dark with light text (Checked) (skins/DialogFaces.h).
    LabelPanel,
};

enum class SkinState { Normal, Hover, Down, Checked, CheckedHover, CheckedDown, Disabled, DisabledChecked };

struct SkinEntry {
    UINT id;
    int width;
    int height;
    SkinKind kind;
    SkinState state;
    const char* caption; // UTF-8, drawn on the face; may be empty
};

std::span<const SkinEntry> SkinTable();
const SkinEntry* FindSkin(UINT id);
// The caption a row's face shows: the table's text through the localised-text helper, so that a
// traditional-Chinese system draws it in traditional characters.
QString SkinCaption(const SkinEntry& entry);

// The colours of the look.
struct SkinColors {
    static QColor Face();         // RGB(0xE3,0xE4,0xEE), the dialog background
    static QColor FaceHover();    // lighter
    static QColor FaceDown();     // pressed
    static QColor Accent();       // checked / selected
    static QColor AccentHover();
    static QColor Disabled();     // dimmed face
    static QColor Border();
    static QColor Text();         // dark
    static QColor TextOnAccent();
    static QColor TextDisabled();

    // Colours of the skinned controls.
    static QColor ButtonShadow();      // the dark half of an etched line
    static QColor ButtonHighlight();   // its light half
    static QColor Alert();             // red: a blinking status text, a link under the pointer, active captions
    static QColor StatusField();       // the connection status caption's dark field
    static QColor StatusText();        // its light text
    static QColor LinkBackground();    // behind a link text
    static QColor MenuItemSelected();  // an owner-drawn menu item under the pointer
    static QColor MenuItemFrame();     // its outline
    static QColor ProgressStart();     // a progress bar's gradient at its origin
    static QColor ProgressEnd();       // and at its far end
    static QColor DropListBack();      // an open drop list's items and border
    static QColor DropListSelection(); // the item under the pointer in it
    static QColor TitleBar();          // the main view's title band
    static QColor TitleText();         // the model name on it

    // The level lamp, the mute switch and the list header.
    static QColor LampBack();      // between the lamp's segments
    static QColor LampDark();      // an unlit segment
    static QColor LampGreen();     // lit segments 0-8
    static QColor LampYellow();    // lit segment 9
    static QColor LampOrange();    // lit segment 10
    static QColor LampRed();       // lit segment 11
    static QColor MuteOnBack();    // the mute switch while on
    static QColor MuteOffBack();   // and while off
    static QColor MuteOnText();
    static QColor MuteOffText();
    static QColor ListHeaderTop(); // the first row of a list header's gradient
    static QColor ListHeaderText();

    // Curve legend toggles.
    static QColor LegendFace(); // resting, beside the dark graphs
    static QColor LegendText(); // its caption

    // Output strips and their phase panel.
    static QColor CurrentStripFrame();    // the frame round the strip of the current output
    static QColor StripCaption();         // a position name on the dark speaker-position button
    static QColor StripCaptionDisabled(); // the same while the button is disabled
    static QColor PanelTitleText();       // the phase panel's channel title
    // Dark popups: their body and the faces on it.
    static QColor PopupBody();
    static QColor DarkFace();
    static QColor DarkFaceHover();
};

// The text colour drawn on a face of that kind and state (for widgets that draw their own text over a face).
QColor SkinTextColor(SkinKind kind, SkinState state);

// The one drawing routine: a face of the given kind and state with its caption, filling rect. accent is the colour
// a LegendToggle takes from its control; other kinds ignore it.
void DrawSkinFace(QPainter& painter, const QRect& rect, SkinKind kind, SkinState state, const QString& caption,
                  const QFont& font, const QColor& accent = {});
// The font captions are drawn with: "Arial" 9 point at 96 dpi.
QFont SkinCaptionFont();

// The image of a table row, in the accent its control gives (see DrawSkinFace).
QImage RenderSkin(const SkinEntry& entry, const QColor& accent = {});
// A visible stand-in for an id that has no row: hatched, with the id written on it, of the requested size.
QImage RenderPlaceholder(UINT id, QSize size);

} // namespace res
