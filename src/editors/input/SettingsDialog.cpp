#include "editors/input/SettingsDialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

CSettingsDialog::CSettingsDialog(UINT templateId, QWidget* parent) : SkinnedDialog(templateId, parent)
{
}

CSettingsDialog::~CSettingsDialog() = default;

bool CSettingsDialog::OnInitDialog()
{
    m_keys = std::make_unique<DialogKeyFilter>(*this, *this);
    return true;
}

void CSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterOrEscape(event))
        event->accept();
    else
        SkinnedDialog::keyPressEvent(event);
}

void CSettingsDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Background());
}
