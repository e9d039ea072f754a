#include "app/PlainMessageBox.h"
#include "model/Globals.h"
#include "model/ValueTables.h"
#include "platform/Locale.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    // Laid out for 96 dots per inch: no high-DPI scaling.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);

    InitDelayStep();
    CreateSharedDrawingObjects();
    switch (platform::SystemLocaleId()) {
    case platform::kLocaleChineseSimplified: g_nLanguage = 1; break;
    case platform::kLocaleChineseTaiwan:
    case platform::kLocaleChineseHongKong: g_nLanguage = 2; break;
    default: g_nLanguage = 0; break;
    }

    PlainMessageBox messageBox;
    platform::SetMessageBoxService(&messageBox);

    QMainWindow window;
    window.setWindowTitle(g_strAppTitle);
    window.resize(1284, 732);
    window.show();
    const int result = app.exec();
    platform::SetMessageBoxService(nullptr);
    return result;
}
