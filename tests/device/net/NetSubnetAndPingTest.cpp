/*
 * Checks the adapter subnet test, the adapter listing and the ping helpers. AdapterInDeviceSubnet
 * compares the adapter and device addresses only in octets whose mask octet is 255, fails when no
 * octet is 255, and fails on malformed input. PingOnce returns false for anything that is not a
 * dotted IPv4 address, and PingOutputAnswered accepts only a reply line.
 */
#include "device/net/NetAdapters.h"
#include "device/net/Ping.h"

#include <gtest/gtest.h>

TEST(NetSubnet, OnlyOctetsUnderA255MaskAreCompared)
{
    const struct {
        const char *ip, *mask, *device;
        bool passes;
    } cases[] = {
        {"127.0.0.1", "255.0.0.0", "127.0.0.9", true},
        {"127.4.5.6", "255.255.0.0", "127.4.200.1", true},
        {"127.5.5.6", "255.255.0.0", "127.4.200.1", false},
        {"127.0.0.1", "255.255.255.0", "127.0.0.200", true},
        {"127.0.1.1", "255.255.255.0", "127.0.0.200", false},
        {"127.0.0.1", "254.0.0.0", "127.0.0.1", false}, // no 255 octet: never passes
        {"127.0.0.1", "0.0.0.0", "127.0.0.1", false},
        {"127.0.0.1", "255.255.255.255", "127.0.0.1", true},
        {"127.0.0", "255.0.0.0", "127.0.0.1", false},   // malformed adapter address
        {"127.0.0.1", "255.0.0.0", "127.0.0.x", false}, // malformed device address
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdapterInDeviceSubnet(c.ip, c.mask, c.device), c.passes) << c.ip << " " << c.mask << " " << c.device;
}

TEST(NetSubnet, LoopbackIsAmongTheAdapters)
{
    bool loopback = false;
    for (const AdapterAddress& a : ListIPv4Adapters())
        loopback |= a.ip == "127.0.0.1" && a.mask == "255.0.0.0";
    EXPECT_TRUE(loopback);
}

TEST(Ping, OnlyDottedAddressesAreRunAndOnlyReplyLinesCount)
{
    // Cases include empty, a host name, shell metacharacters, an octet above 255, a leading option
    // and three octets; PingOnce returns false for each.
    for (const char* bad : {"", "localhost", "127.0.0.1; touch /tmp/x", "127.0.0.256", "-c 5 127.0.0.1", "1.2.3"})
        EXPECT_FALSE(PingOnce(bad, 100)) << bad;
    EXPECT_TRUE(IsDottedIPv4("127.0.0.1"));

    // Both the Unix-style and the Windows-style reply lines count as answered; a summary line with
    // zero received does not.
    EXPECT_TRUE(PingOutputAnswered("64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.03 ms"));
    EXPECT_TRUE(PingOutputAnswered("Reply from 127.0.0.1: bytes=32 time<1ms TTL=128"));
    EXPECT_FALSE(PingOutputAnswered("1 packets transmitted, 0 received, 100% packet loss"));
}

TEST(Ping, LoopbackAnswers)
{
    QByteArray output;
    // The output is captured so a sandbox that forbids ping leads to a skip rather than a failure.
    const bool answered = PingOnce("127.0.0.1", 3000, &output);
    if (!answered && output.contains("Operation not permitted"))
        GTEST_SKIP() << "this machine forbids ping: " << output.constData();
    EXPECT_TRUE(answered) << output.constData();
}
