// Entry point of the widget test programs: an offscreen application laid out at 96 dpi.
#include <QApplication>
#include <gtest/gtest.h>

#include <QStandardPaths>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VRQA730_DEVICE_ADDRESS"))
        qputenv("VRQA730_DEVICE_ADDRESS", "127.0.0.1:18899");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // never touch the user's own settings
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
