// The emulator program as the README starts it: its device comes with the factory speaker map unless asked for
// none, and a port that an earlier emulator still holds is reported as taken, by whom.
#include "support/WaitUntil.h"
#include "support/emulator/ControlPort.h"
#include "support/emulator/MemoryDump.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using emulator::Bytes;
using namespace std::chrono_literals;

// Loopback address: put into the program's environment as its device address, matched in the lines
// it announces, and used for the control requests.
constexpr const char* kHost = "127.0.0.1";

// One emulator program on free loopback ports, killed at the end.
class EmulatorProgram {
public:
    // The program starts at once. Its device address comes from the environment, set to loopback
    // here, and the caller's arguments pick the ports.
    explicit EmulatorProgram(QStringList arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VRQA730_DEVICE_ADDRESS"), QString::fromLatin1(kHost));
        process.setProcessEnvironment(environment);
        // The program's path comes from the VRQA_EMULATOR_PROGRAM definition.
        process.start(QStringLiteral(VRQA_EMULATOR_PROGRAM), arguments);
    }
    // Killing and then waiting ends and reaps the process, so its ports are released before the
    // next case starts another program.
    ~EmulatorProgram()
    {
        process.kill();
        process.waitForFinished();
    }

    // The port announced on the line "<what> on 127.0.0.1:PORT", 0 when none comes.
    std::uint16_t Announced(const QString& what)
    {
        // The dots are escaped so they match only literal dots; group 1 captures the port digits.
        const QRegularExpression line(what + QStringLiteral(" on 127\\.0\\.0\\.1:(\\d+)"));
        std::uint16_t port = 0;
        testing_support::WaitUntil([&] {
            process.waitForReadyRead(50);
            // peek leaves the output unread, so each poll rescans the first 4096 bytes from the
            // start and can match a line once it is complete. An empty capture converts to 0,
            // which keeps the poll going.
            port = std::uint16_t(line.match(QString::fromUtf8(process.peek(4096))).captured(1).toUInt());
            // Polling also stops when the process has exited, so a program that failed returns 0
            // at once instead of waiting the full 20 seconds.
            return port != 0 || process.state() == QProcess::NotRunning;
        }, 20s);
        return port;
    }

    QProcess process;
};

// Asks the running program, over its announced control port, to write its memory dump to a file in
// dir, then reads that file back. Gives nullopt when no control port was announced or the reply is
// not exactly "ok".
std::optional<emulator::MemoryDump> DumpOf(EmulatorProgram& program, const QTemporaryDir& dir)
{
    const std::uint16_t control = program.Announced(QStringLiteral("control"));
    const std::string path = dir.filePath(QStringLiteral("memory.txt")).toStdString();
    // The || short-circuits, so no request is sent when no control port was announced.
    if (control == 0 || emulator::ControlRequest(kHost, control, "dump " + path) != "ok")
        return std::nullopt;
    return emulator::ReadMemoryDump(path);
}

} // namespace

TEST(EmulatorProgram, StartsWithTheFactorySpeakerMapUnlessAskedForNone)
{
    struct Case {
        QStringList arguments;
        Bytes item10, item11;
    };
    // Eight zero bytes: system items 10 and 11 holding no speaker map.
    const Bytes none(8, 0);
    // The first case has no arguments and must give the same items as "--speaker-map factory".
    for (const Case& c : {Case{{}, {6, 12, 15, 18, 0, 0, 0, 0}, {22, 23, 0, 0, 0, 0, 0, 0}},
                          Case{{"--speaker-map", "factory"}, {6, 12, 15, 18, 0, 0, 0, 0}, {22, 23, 0, 0, 0, 0, 0, 0}},
                          Case{{"--speaker-map", "empty"}, none, none}}) {
        // The label is empty for the no-argument case.
        const std::string label = c.arguments.join(' ').toStdString();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Both ports are asked for as 0; the control port is then read back from its announcement
        // by DumpOf.
        EmulatorProgram program(QStringList{"--port", "0", "--control", "0"} + c.arguments);
        const auto dump = DumpOf(program, dir);
        ASSERT_TRUE(dump) << label << ": no memory dump";
        EXPECT_EQ(dump->system.at(10), c.item10) << label;
        EXPECT_EQ(dump->system.at(11), c.item11) << label;
    }
}

TEST(EmulatorProgram, SaysThatAPortAnEarlierEmulatorHoldsIsInUseAndByWhom)
{
    // Only the device port is asked for; its real number is read from the "device emulator"
    // announcement.
    EmulatorProgram first({"--port", "0"});
    const std::uint16_t port = first.Announced(QStringLiteral("device emulator"));
    ASSERT_NE(port, 0);

    EmulatorProgram second({"--port", QString::number(port)});
    // The second program must give up on its own within 20 seconds, exit with code 1 and print one
    // line that names the first program's process id.
    ASSERT_TRUE(second.process.waitForFinished(20000));
    EXPECT_EQ(second.process.exitCode(), 1);
    const QString error = QString::fromUtf8(second.process.readAllStandardError()).trimmed();
    EXPECT_EQ(error, QStringLiteral("cannot listen on 127.0.0.1:%1: the port is in use by vrqa_device_emulator (pid %2)")
                         .arg(port)
                         .arg(first.process.processId()));
}

TEST(EmulatorProgram, RefusesAnAddressOffThisMachine)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A non-loopback address; the program must refuse it and exit 1.
    environment.insert(QStringLiteral("VRQA730_DEVICE_ADDRESS"), QStringLiteral("192.0.2.1:8899"));
    QProcess offMachine;
    offMachine.setProcessEnvironment(environment);
    // No arguments are passed, so only the environment's address is in play.
    offMachine.start(QStringLiteral(VRQA_EMULATOR_PROGRAM), {});
    ASSERT_TRUE(offMachine.waitForFinished(20000));
    EXPECT_EQ(offMachine.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(offMachine.readAllStandardError()).trimmed(),
              QStringLiteral("cannot listen on 192.0.2.1:8899: only 127.x.x.x addresses are served"));
}
