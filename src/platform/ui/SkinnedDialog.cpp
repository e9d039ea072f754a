/*
 * Builds a dialog from a res template and routes its events through the message target. Create
 * finds the template once and sets the window flags, font, base units, palette and a fixed size.
 * It then makes each item with CreateDialogItem and runs OnInitDialog. A push-button click is sent
 * back to the dialog as WM_COMMAND: OnMessage hands it to OnCommand, which sends ids 1 and 2 to
 * OnOK and OnCancel. Those end the dialog through EndDialog, and Escape, the close box and accept
 * take the same path.
 */
#include "platform/ui/SkinnedDialog.h"

#include "platform/LocalText.h"
#include "platform/ui/ControlId.h"
#include "platform/ui/SkinPushButton.h"
#include "platform/ui/WindowClasses.h"
#include "res/DialogTemplates.h"
#include "res/SkinTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace platform::ui {

namespace {

QWidget* MakeCustomControl(const char* windowClass, const res::DialogItem& item, QWidget* parent)
{
    // A custom kind is looked up in the window-class registry. An unknown class is logged and
    // gives nullptr, which CreateControls skips.
    QWidget* control = CreateWindowOfClass(QString::fromLatin1(windowClass), parent);
    if (!control) {
        qWarning() << "dialog control" << item.id << "has the unregistered window class" << windowClass;
        return nullptr;
    }
    // The border bit only takes effect when the registered widget is a QFrame.
    if (auto* frame = qobject_cast<QFrame*>(control); frame && (item.style & res::kItemBorder))
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    return control;
}

QWidget* MakeControl(const res::DialogItem& item, QWidget* parent)
{
    // The template text is localised once here; a combo box ignores it.
    const QString text = GetLocalText(item.text);
    switch (item.kind) {
    case res::DlgItemKind::DefPushButton:
    case res::DlgItemKind::PushButton: {
        auto* button = new SkinPushButton(text, parent);
        // Every button is auto-default, so the focused one takes Enter, but only a DefPushButton
        // starts as the dialog's default.
        button->setDefault(item.kind == res::DlgItemKind::DefPushButton);
        button->setAutoDefault(true);
        return button;
    }
    case res::DlgItemKind::Static: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        Qt::Alignment horizontal = Qt::AlignLeft;
        // Centre is tested first, so an item with both the centre and right bits is centred.
        if (item.style & res::kItemCentre)
            horizontal = Qt::AlignHCenter;
        else if (item.style & res::kItemRight)
            horizontal = Qt::AlignRight;
        label->setAlignment(horizontal | Qt::AlignTop);
        return label;
    }
    case res::DlgItemKind::Edit: {
        if (item.style & res::kItemMultiLine) {
            auto* edit = new QPlainTextEdit(text, parent);
            edit->setReadOnly(item.style & res::kItemReadOnly);
            return edit;
        }
        auto* edit = new QLineEdit(text, parent);
        edit->setReadOnly(item.style & res::kItemReadOnly);
        return edit;
    }
    case res::DlgItemKind::GroupBox: return new QGroupBox(text, parent);
    case res::DlgItemKind::CheckBox: return new QCheckBox(text, parent);
    case res::DlgItemKind::CellGridWindow: return MakeCustomControl("CellGridWindow", item, parent);
    case res::DlgItemKind::RadioButton: return new QRadioButton(text, parent);
    case res::DlgItemKind::ComboBox: return new QComboBox(parent);
    }
    return nullptr;
}

} // namespace

SkinnedDialog::SkinnedDialog(UINT templateId, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId)
{
}

bool SkinnedDialog::Create()
{
    // Repeated calls do nothing, so DoModal after Create does not build the controls twice.
    if (m_bCreated)
        return true;
    const res::DialogTemplate* tmpl = res::FindDialogTemplate(m_nTemplateId);
    if (!tmpl)
        return false;
    // The flag is set only once the template is found, so a failed call leaves a later one free to
    // try again.
    m_bCreated = true;

    // A child template becomes an embedded widget, and any other template becomes a top-level
    // dialog. The caption, system-menu and modal-frame bits add the title, close-box and
    // fixed-size hints.
    Qt::WindowFlags flags = (tmpl->style & res::kDlgChild) ? Qt::Widget : Qt::Dialog;
    if (tmpl->style & res::kDlgCaption)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tmpl->style & res::kDlgSysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl->style & res::kDlgModalFrame)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    setWindowTitle(GetLocalText(tmpl->caption));

    const QFont font = TemplateFont(tmpl->fontFace, tmpl->pointSize);
    setFont(font);
    // The font and base units must be set before the size and the controls, because MapDialogRect
    // converts every template rectangle with these units.
    m_units = TemplateBaseUnits(tmpl->fontFace, tmpl->pointSize);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, res::SkinColors::Face());
    pal.setColor(QPalette::WindowText, res::SkinColors::Text());
    pal.setColor(QPalette::ButtonText, res::SkinColors::Text());
    pal.setColor(QPalette::Disabled, QPalette::WindowText, res::SkinColors::TextDisabled());
    setPalette(pal);
    setAutoFillBackground(true);

    setFixedSize(MapDialogRect(m_units, 0, 0, tmpl->cx, tmpl->cy).size());
    CreateControls(*tmpl);
    // OnInitDialog runs after every control exists, so an override can reach the controls through
    // GetDlgItem.
    OnInitDialog();
    return true;
}

QWidget* CreateDialogItem(const res::DialogItem& item, const DialogBaseUnits& units, QWidget* parent)
{
    QWidget* control = MakeControl(item, parent);
    if (!control)
        return nullptr;
    SetControlId(control, item.id);
    control->setGeometry(MapDialogRect(units, item.x, item.y, item.cx, item.cy));
    // A control without the tab-stop bit never takes keyboard focus.
    control->setFocusPolicy((item.style & res::kItemTabStop) ? Qt::StrongFocus : Qt::NoFocus);
    if (item.style & res::kItemHidden)
        control->hide();
    if (item.style & res::kItemDisabled)
        control->setEnabled(false);
    return control;
}

void SkinnedDialog::CreateControls(const res::DialogTemplate& tmpl)
{
    for (const res::DialogItem& item : tmpl.items) {
        QWidget* control = CreateDialogItem(item, m_units, this);
        if (!control)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            const UINT id = item.id;
            // The click is sent synchronously to the dialog's own handle as WM_COMMAND with
            // BN_CLICKED. This way buttons reach OnCommand through OnMessage like any other
            // notification.
            QObject::connect(button, &QPushButton::clicked, this, [this, id] {
                platform::SendMessage(GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            });
        }
    }
}

int SkinnedDialog::DoModal()
{
    // -1 means the template was missing. Otherwise exec returns the code given to EndDialog, which
    // is 1 for OK and 2 for Cancel by default.
    if (!Create())
        return -1;
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

void SkinnedDialog::EndDialog(int result)
{
    done(result); // virtual: a dialog that must let go of something on closing overrides it
}

QWidget* SkinnedDialog::GetDlgItem(UINT id) const
{
    return FindControl(this, id);
}

void SkinnedDialog::SetDlgItemText(UINT id, const QString& text)
{
    // Labels, buttons and group titles are the program's texts and show through the localised-text helper;
    // an edit holds what the user typed or chose (a name, a path) and takes it as it is.
    QWidget* w = GetDlgItem(id);
    // QLabel is tested before QAbstractButton, which covers push, check and radio buttons. An
    // unknown id or any other kind of widget is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(GetLocalText(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(GetLocalText(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(w))
        lines->setPlainText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(GetLocalText(text));
}

void SkinnedDialog::changeEvent(QEvent* event)
{
    // Whoever sets a dialog's title, it shows through the localised-text helper (a shown title comes back as it
    // is, so this ends at once).
    if (event->type() == QEvent::WindowTitleChange) {
        const QString shown = GetLocalText(windowTitle());
        if (shown != windowTitle())
            setWindowTitle(shown);
    }
    QDialog::changeEvent(event);
}

QString SkinnedDialog::GetDlgItemText(UINT id) const
{
    QWidget* w = GetDlgItem(id);
    // For labels, buttons and group titles this returns the shown, localised text, not the text
    // passed in. An unknown id or other kind gives an empty string.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w))
        return lines->toPlainText();
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return group->title();
    return {};
}

bool SkinnedDialog::OnInitDialog()
{
    return true;
}

void SkinnedDialog::OnOK()
{
    EndDialog(1);
}

void SkinnedDialog::OnCancel()
{
    EndDialog(2);
}

void SkinnedDialog::OnTimer(std::uintptr_t)
{
}

bool SkinnedDialog::OnCommand(UINT id, WORD code)
{
    // Only clicks are handled. Ids 1 and 2 are OK and Cancel, and any other id is reported as
    // unhandled so derived dialogs can take it.
    if (code != BN_CLICKED)
        return false;
    if (id == 1) {
        OnOK();
        return true;
    }
    if (id == 2) {
        OnCancel();
        return true;
    }
    return false;
}

LRESULT SkinnedDialog::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    // A timer's id arrives in wParam. A WM_COMMAND's wParam holds the control id in its low word
    // and the code in its high word, and the handled flag becomes the result, 1 or 0.
    if (message == WM_TIMER)
        OnTimer(wParam);
    else if (message == WM_COMMAND)
        return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? 1 : 0;
    return 0;
}

void SkinnedDialog::reject()
{
    // OnCancel ends through EndDialog and done, not through QDialog::reject, so this never calls
    // itself again.
    OnCancel();
}

void SkinnedDialog::accept()
{
    OnOK();
}

void SetDialogTexts(SkinnedDialog& dialog, std::span<const DialogText> texts)
{
    // LocalPick chooses between the two strings. SetDlgItemText then passes labels, buttons and
    // group titles through the localiser once more.
    for (const DialogText& t : texts)
        dialog.SetDlgItemText(t.id, LocalPick(t.zh, t.en));
}

} // namespace platform::ui
