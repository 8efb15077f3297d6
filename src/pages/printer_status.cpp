#include "pages/printer_status.h"

#include <algorithm>
#include <array>

namespace tessaline {

namespace {

constexpr std::size_t kFlagWindow = 128; // status flags: the first bytes of the reply
constexpr std::size_t kFlagCount = 9;    // bytes needed from the first flag on
constexpr std::size_t kHostStatusWindow = 256;
constexpr char kStx = 0x02;

// The EPL error codes in search order, with their English and Japanese messages.
struct EplError {
    std::string_view code;
    std::string_view english;
    std::string_view japanese;
};
constexpr std::string_view kOtherEn = "Other error";
constexpr std::string_view kOtherJa = "その他のエラー";
constexpr EplError kEplErrors[] = {
    {"00", "No error", "エラーなし"},
    {"01", kOtherEn, kOtherJa},
    {"02", kOtherEn, kOtherJa},
    {"03", kOtherEn, kOtherJa},
    {"04", kOtherEn, kOtherJa},
    {"05", kOtherEn, kOtherJa},
    {"06", kOtherEn, kOtherJa},
    {"07", "Paper end / Ribbon end", "用紙切れ／リボン切れ"},
    {"08", kOtherEn, kOtherJa},
    {"09", kOtherEn, kOtherJa},
    {"10", kOtherEn, kOtherJa},
    {"11", "Head up", "ヘッドアップ"},
    {"12", "Pause / Waiting for peeling", "ポーズ中／剥離待ち中"},
    {"13", kOtherEn, kOtherJa},
    {"14", kOtherEn, kOtherJa},
    {"15", kOtherEn, kOtherJa},
    {"16", kOtherEn, kOtherJa},
    {"17", "Printer is busy", "プリンタービジー"},
    {"51", kOtherEn, kOtherJa},
    {"93", kOtherEn, kOtherJa},
};

StatusFlag flagOf(char c) {
    return c == 'Y' ? StatusFlag::Yes : c == 'N' ? StatusFlag::No : StatusFlag::Unknown;
}

StatusFlag yesWhen(bool condition) {
    return condition ? StatusFlag::Yes : StatusFlag::No;
}

// A byte shown as one character (bytes above 127 as the Latin-1 character of that number).
void appendByte(std::string& out, unsigned char b) {
    if (b < 0x80) {
        out += static_cast<char>(b);
    } else {
        out += static_cast<char>(0xC0 | (b >> 6));
        out += static_cast<char>(0x80 | (b & 0x3F));
    }
}

std::optional<PrinterStatus> readFlags(std::string_view reply) {
    std::array<char, kFlagWindow> window{};
    std::copy_n(reply.begin(), std::min(reply.size(), kFlagWindow), window.begin());
    const auto first =
        std::find_if(window.begin(), window.end(), [](char c) { return c == 'Y' || c == 'N'; });
    const auto q = static_cast<std::size_t>(first - window.begin());
    if (first == window.end() || kFlagWindow - q < kFlagCount) return std::nullopt;
    const char* f = window.data() + q;
    PrinterStatus status;
    status.emulation = EmulationKind::Native;
    status.paperError = flagOf(f[1]);
    status.ribbonError = flagOf(f[2]);
    status.printing = (f[3] == 'Y' || f[4] == 'Y')   ? StatusFlag::Yes
                      : (f[3] == 'N' && f[4] == 'N') ? StatusFlag::No
                                                     : StatusFlag::Unknown;
    status.pause = flagOf(f[5]);
    status.waitingForPeeling = flagOf(f[6]);
    return status;
}

std::optional<PrinterStatus> readHostStatus(std::string_view reply) {
    std::array<char, kHostStatusWindow> window{};
    std::copy_n(reply.begin(), std::min(reply.size(), kHostStatusWindow), window.begin());
    // Any position beyond the window reads as a zero byte.
    auto at = [&window](std::size_t pos) { return pos < window.size() ? window[pos] : '\0'; };
    const auto stx = [&window](std::size_t from) {
        for (std::size_t pos = from; pos < window.size(); ++pos)
            if (window[pos] == kStx) return pos;
        return window.size();
    };
    const std::size_t p = stx(0);
    if (p == window.size()) return std::nullopt;
    auto s1 = [&](std::size_t n) { return at(p + n); };
    const bool paperOut = s1(5) == '1';
    const bool pause = s1(7) == '1';
    // A comma at 13 marks a four-digit label length; the formats count follows it.
    const std::size_t formats = s1(13) == ',' ? 14 : 15;
    bool printing = s1(formats) != '0' || s1(formats + 1) != '0' || s1(formats + 2) != '0' ||
                    s1(formats + 4) == '1';
    const std::size_t p2 = stx(p + 1);
    if (p2 == window.size()) return std::nullopt;
    auto s2 = [&](std::size_t n) { return at(p2 + n); };
    const bool headUp = s2(7) == '1';
    for (std::size_t n = 19; n <= 26; ++n)
        printing = printing || s2(n) != '0'; // labels remaining in the batch
    PrinterStatus status;
    status.emulation = EmulationKind::Zebra;
    status.paperError = yesWhen(paperOut || headUp);
    status.headUp = yesWhen(headUp);
    status.ribbonError = yesWhen(s2(9) == '1');
    status.printing = yesWhen(printing);
    status.pause = yesWhen(pause);
    status.waitingForPeeling = yesWhen(s2(17) == '1');
    return status;
}

std::optional<PrinterStatus> readEplError(std::string_view reply) {
    if (reply.empty()) return std::nullopt;
    PrinterStatus status;
    status.emulation = EmulationKind::Eltron;
    for (std::size_t k = 0; k < std::min<std::size_t>(reply.size(), 2); ++k)
        appendByte(status.errorCode, static_cast<unsigned char>(reply[k]));
    // "00" anywhere wins; otherwise the first code of the table found anywhere in the reply. A
    // reply with none of the codes is some other error.
    for (const EplError& e : kEplErrors) {
        if (reply.find(e.code) != std::string_view::npos) {
            status.matchedCode = e.code;
            break;
        }
    }
    const std::string_view code = status.matchedCode;
    status.paperError = yesWhen(code == "07");
    status.ribbonError = yesWhen(code == "07");
    status.headUp = yesWhen(code == "11");
    status.pause = yesWhen(code == "12");
    status.waitingForPeeling = yesWhen(code == "12");
    status.printing = yesWhen(code == "17");
    return status;
}

} // namespace

std::optional<PrinterStatus> ReadPrinterStatus(EmulationKind emulation, std::string_view reply) {
    // The reply ends at its first zero byte; bytes after it are not part of the status.
    reply = reply.substr(0, reply.find('\0'));
    switch (emulation) {
    case EmulationKind::Native:
        return readFlags(reply);
    case EmulationKind::Zebra:
        return readHostStatus(reply);
    case EmulationKind::Eltron:
        return readEplError(reply);
    }
    return std::nullopt;
}

std::string_view EplErrorMessage(std::string_view matchedCode, bool japanese) {
    for (const EplError& e : kEplErrors) {
        if (e.code == matchedCode) return japanese ? e.japanese : e.english;
    }
    return japanese ? kOtherJa : kOtherEn;
}

} // namespace tessaline
