#include "model/filters/ValueTables.h"
#include "platform/AppTitle.h"
#include "platform/Language.h"
#include "platform/Locale.h"
#include "platform/ui/AppMessageBox.h"
#include "platform/ui/SharedDrawing.h"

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

    // Every message box of the program, also those asked for by code without widgets, is the skinned box.
    platform::ui::MessageBoxHook messageBoxHook;

    QMainWindow window;
    window.setWindowTitle(g_strAppTitle);
    window.resize(1284, 732);
    window.show();
    return app.exec();
}
