// The program: the application object's start-up, message loop and exit.
#include "app/startup/HMT512App.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Laid out for 96 dots per inch: no high-DPI scaling, fonts at 96 dpi.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    // Taken before Qt removes the options it knows from argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication application(argc, argv);
    if (theApp.InitInstance(arguments))
        theApp.Run();
    return theApp.ExitInstance();
}
