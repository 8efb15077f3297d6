#pragma once

#include "transport/request_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

// A status flag as the printer reported it; `Unknown` where its byte was neither yes nor no.
enum class StatusFlag { Unknown, No, Yes };

// The printer's status reply, read in the language of its emulation. The flag printers
// (native) and the host status printers (Zebra emulation) report the five conditions; the host
// status also tells a raised head apart, which the Information page counts as a paper error.
// EPL printers (Eltron emulation) report one error code instead.
struct PrinterStatus {
    EmulationKind emulation = EmulationKind::Native;
    StatusFlag paperError = StatusFlag::Unknown;
    StatusFlag ribbonError = StatusFlag::Unknown;
    StatusFlag printing = StatusFlag::Unknown;
    StatusFlag pause = StatusFlag::Unknown;
    StatusFlag waitingForPeeling = StatusFlag::Unknown;
    StatusFlag headUp = StatusFlag::Unknown; // host status and EPL code "11" only
    // EPL only: the reply's first two bytes, each shown as one character, and the code of the
    // error table that the reply matched ("" for none: some other error).
    std::string errorCode;
    std::string_view matchedCode;
};

// Reads a status reply (up to its first zero byte). Empty when the reply cannot be anchored:
// no yes/no flag early enough, fewer than two STX strings, or an empty EPL reply.
std::optional<PrinterStatus> ReadPrinterStatus(EmulationKind emulation, std::string_view reply);

// The EPL error table's message for a matched code ("" for some other error), in English or
// Japanese.
std::string_view EplErrorMessage(std::string_view matchedCode, bool japanese);

} // namespace tessaline
