// Entry point of the headless test programs: a core application so that posted messages and timers work.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <QStandardPaths>

int main(int argc, char** argv)
{
    // Discovery runs the program outside CTest's environment: keep the device on loopback there too.
    if (qEnvironmentVariableIsEmpty("VRQA730_DEVICE_ADDRESS"))
        qputenv("VRQA730_DEVICE_ADDRESS", "127.0.0.1:18899");
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // never touch the user's own settings
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
