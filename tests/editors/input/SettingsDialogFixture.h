#pragma once
// Hosting a settings dialog alone over the recording view: opened as the program opens it, pictured for the
// reviewers, and its visible controls checked against its background.
#include "InputTestSupport.h"

#include <QDir>

namespace input_test {

class SettingsDialogFixture : public HostFixture {
protected:
    template <class Dialog>
    void Open(Dialog& dialog)
    {
        dialog.m_pView = &view;
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }
    static void Save(QWidget& widget, const QString& name)
    {
        QDir().mkpath(VRQA_ARTIFACT_DIR);
        EXPECT_TRUE(widget.grab().toImage().save(QString(VRQA_ARTIFACT_DIR) + "/" + name));
    }
    // Every visible control lies inside the background.
    static void ExpectInside(const QWidget& dialog, QSize background)
    {
        for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) {
                SCOPED_TRACE(child->metaObject()->className());
                EXPECT_TRUE(QRect(QPoint(0, 0), background).contains(child->geometry())) << child->geometry().x()
                                                                                         << "," << child->geometry().y();
            }
    }
};

} // namespace input_test
