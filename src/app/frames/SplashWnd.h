#pragma once
// The splash window: a picture from a file in a pop-up window centred over its owner, gone after a time-out or at
// the first key or mouse press. Start-up only records whether the command line wants one; nothing shows it.
#include "platform/WinTypes.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QEvent;

class CSplashWnd final : public QWidget {
public:
    // Whether splashing is wanted (the command line's flag).
    static void EnableSplashScreen(BOOL enable);
    static BOOL IsSplashEnabled();
    // FALSE when splashing is off, one already shows, no file is named or the picture cannot be read.
    static BOOL ShowSplashScreen(UINT timeoutMs, const QString& fileName, QWidget* parent);
    // A key or mouse press while a splash shows hides it and is consumed (TRUE).
    static BOOL PreTranslateAppMessage(const QEvent& event);
    // The splash window while one shows; null otherwise.
    static CSplashWnd* Current();

    void SetBitmapFile(const QString& fileName);
    void HideSplashScreen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit CSplashWnd(QWidget* owner);
    ~CSplashWnd() override;

    QPixmap m_bitmap;
    QTimer m_timer;
};
