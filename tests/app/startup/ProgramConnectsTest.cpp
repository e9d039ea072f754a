// The program as a user starts it: the emulator program on a loopback port, the program pointed at it by
// VRQA730_DEVICE_ADDRESS with fresh settings, and nothing else. It finds the device and connects by itself: the
// emulator's frame log shows the handshake, the identity request and the start-up read of the current preset.
#include "support/WaitUntil.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class ProgramConnectsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QProcess* p : {&program, &emulator}) {
            p->kill();
            p->waitForFinished();
        }
    }
    QString Log() const
    {
        QFile file(dir.filePath(QStringLiteral("frames.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    QProcess emulator, program;
};

TEST_F(ProgramConnectsTest, TheProgramConnectsToTheEmulatorProgramByItself)
{
    ASSERT_TRUE(dir.isValid());
    emulator.start(QStringLiteral(VRQA_EMULATOR_PROGRAM),
                   {"--port", "0", "--log", dir.filePath(QStringLiteral("frames.log"))});
    ASSERT_TRUE(emulator.waitForStarted());
    QString address;
    ASSERT_TRUE(testing_support::WaitUntil([&] {
        emulator.waitForReadyRead(50);
        const auto match = QRegularExpression(QStringLiteral("device emulator on (127\\.[0-9.]+:[0-9]+)"))
                               .match(QString::fromUtf8(emulator.peek(4096)));
        address = match.captured(1);
        return !address.isEmpty();
    }, 10s));

    // Fresh settings: an empty home and configuration folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VRQA730_DEVICE_ADDRESS"), address);
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VRQA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    const auto sent = [&](const char* frame) { return Log().contains(QString::fromLatin1(frame)); };
    EXPECT_TRUE(testing_support::WaitUntil([&] {
        return sent("pc>dev read slot=0 type=9 sub=204") && sent("pc>dev read slot=0 type=9 sub=4 ")
            && sent("pc>dev read slot=0 type=4 ");
    }, 30s)) << "program " << (program.state() == QProcess::Running ? "running" : "ended") << ", frames:\n"
              << Log().toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
}

} // namespace
