// The status reply read into conditions, as the monitoring reads it: which emulation reports
// what, and where a raised head shows.

#include "pages/printer_status.h"

#include <gtest/gtest.h>

namespace tessaline {
namespace {

using F = StatusFlag;

// Two host status strings: paper out at s1[5], pause at s1[7]; head up at s2[7], ribbon at s2[9],
// waiting at s2[17], labels remaining at s2[19..26].
std::string hostStatus(char paper, char headUp) {
    std::string s1 = "\x02"
                     "030,0,0,1234,000,0,000,0,0,0\x03\r\n";
    s1[5] = paper;
    std::string s2 = "\x02"
                     "001,0,0,0,0,0,0,0,00000000,0,1234,0\x03\r\n";
    s2[7] = headUp;
    return s1 + s2;
}

TEST(PrinterStatusReading, EachEmulationReportsItsConditions) {
    struct Case {
        const char* name;
        EmulationKind emulation;
        std::string reply;
        F paper, ribbon, headUp, pause, printing;
        const char* code;
    };
    const Case cases[] = {
        {"flags: paper out, pause", EmulationKind::Native, "NYNNNYNN\r", F::Yes, F::No, F::Unknown,
         F::Yes, F::No, ""},
        {"flags: unreadable printing flag", EmulationKind::Native, "NNNNXNNNN", F::No, F::No,
         F::Unknown, F::No, F::Unknown, ""},
        {"host status: idle", EmulationKind::Zebra, hostStatus('0', '0'), F::No, F::No, F::No,
         F::No, F::No, ""},
        // The page shows a raised head as a paper error; the monitoring tells it apart.
        {"host status: head up", EmulationKind::Zebra, hostStatus('0', '1'), F::Yes, F::No, F::Yes,
         F::No, F::No, ""},
        {"host status: paper out", EmulationKind::Zebra, hostStatus('1', '0'), F::Yes, F::No, F::No,
         F::No, F::No, ""},
        {"EPL: no error", EmulationKind::Eltron, "00\r\n", F::No, F::No, F::No, F::No, F::No, "00"},
        {"EPL: paper or ribbon end", EmulationKind::Eltron, "07\r\n", F::Yes, F::Yes, F::No, F::No,
         F::No, "07"},
        {"EPL: head up", EmulationKind::Eltron, "11\r\n", F::No, F::No, F::Yes, F::No, F::No, "11"},
        {"EPL: pause", EmulationKind::Eltron, "12", F::No, F::No, F::No, F::Yes, F::No, "12"},
        {"EPL: busy", EmulationKind::Eltron, "17", F::No, F::No, F::No, F::No, F::Yes, "17"},
        // "00" anywhere means no error, whatever stands first.
        {"EPL: 00 wins", EmulationKind::Eltron, "1100", F::No, F::No, F::No, F::No, F::No, "00"},
        {"EPL: unknown code", EmulationKind::Eltron, "99", F::No, F::No, F::No, F::No, F::No, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto status = ReadPrinterStatus(c.emulation, c.reply);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->paperError, c.paper);
        EXPECT_EQ(status->ribbonError, c.ribbon);
        EXPECT_EQ(status->headUp, c.headUp);
        EXPECT_EQ(status->pause, c.pause);
        EXPECT_EQ(status->printing, c.printing);
        EXPECT_EQ(status->matchedCode, c.code);
    }
    EXPECT_EQ(EplErrorMessage("11", false), "Head up");
    EXPECT_EQ(EplErrorMessage("", false), "Other error");
}

TEST(PrinterStatusReading, UnanchoredRepliesGiveNothing) {
    EXPECT_FALSE(ReadPrinterStatus(EmulationKind::Native, "no flags here"));
    EXPECT_FALSE(ReadPrinterStatus(EmulationKind::Native, std::string(120, ' ') + "NNNNNNNNN"));
    EXPECT_FALSE(ReadPrinterStatus(EmulationKind::Zebra, "\x02only one string\x03"));
    EXPECT_FALSE(ReadPrinterStatus(EmulationKind::Eltron, ""));
    // The reply ends at its first zero byte.
    EXPECT_FALSE(ReadPrinterStatus(EmulationKind::Eltron, std::string("\0"
                                                                      "00",
                                                                      3)));
}

} // namespace
} // namespace tessaline
