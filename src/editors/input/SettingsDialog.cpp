/*
 * Loads the three language backgrounds at construction, creates the key filter in OnInitDialog,
 * swallows Enter and Escape, and paints the background for g_nLanguage.
 */
#include "editors/input/SettingsDialog.h"

#include "platform/Language.h"
#include "platform/ui/SkinService.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

CSettingsDialog::CSettingsDialog(UINT templateId, QWidget* parent, const SettingsBackgrounds& backgrounds)
    : SkinnedDialog(templateId, parent),
      m_backgrounds{platform::ui::LoadSkin(backgrounds.english), platform::ui::LoadSkin(backgrounds.chinese),
                    platform::ui::LoadSkin(backgrounds.traditional)}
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
    // Accepting the event keeps the base class from treating Enter or Escape as OK or Cancel.
    if (IsEnterOrEscape(event))
        event->accept();
    else
        SkinnedDialog::keyPressEvent(event);
}

void CSettingsDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int language = g_nLanguage;
    // A language outside 0-2 falls back to index 0, the English background.
    p.drawPixmap(0, 0, m_backgrounds[std::size_t(language >= 0 && language < 3 ? language : 0)]);
}
