#include "pages/information_page.h"

#include "pages/printer_status.h"
#include "text/text_tables.h"

#include <algorithm>

namespace tessaline {

namespace {

constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
constexpr std::string_view kUnknown = "?";

// ItemTexts rows of the captions.
constexpr int kCounterLabels = 146; // 146..149
constexpr int kStatusLabels = 150;  // 150..155
constexpr int kStatusOnlyText = 156;
constexpr int kPrinterInformationText = 157;
constexpr int kPrinterStatusText = 158;
constexpr int kEplStatusText = 159;

std::string_view flagText(StatusFlag flag) {
    return flag == StatusFlag::Yes ? kYes : flag == StatusFlag::No ? kNo : kUnknown;
}

std::string label(int row, Region region) {
    return std::string(ItemTextsRow(row).label(0, region));
}

} // namespace

InformationPage::InformationPage(ConfigurationRecordSet& records) : records_(records) {}

void InformationPage::clearTexts() {
    for (int k = 0; k < 4; ++k) {
        counters_[k].clear();
        records_.record(kCounterSerialRecord + k).valueText.clear();
    }
    for (std::string& s : status_)
        s.clear();
}

void InformationPage::reset() {
    clearTexts();
    statusOnly_ = false;
}

void InformationPage::clearForReceive() {
    clearTexts();
}

void InformationPage::enableStatusGroup(EmulationKind emulation) {
    eplStatusEnabled_ = emulation == EmulationKind::Eltron;
    printerStatusEnabled_ = !eplStatusEnabled_;
}

void InformationPage::showCounters() {
    for (int k = 0; k < 4; ++k)
        counters_[k] = records_.record(kCounterSerialRecord + k).valueText;
}

bool InformationPage::readStatus(EmulationKind emulation, std::string_view reply, Region region) {
    if (emulation != EmulationKind::Native && emulation != EmulationKind::Zebra &&
        emulation != EmulationKind::Eltron)
        return false;
    // A reply that cannot be read leaves the texts as the receive emptied them.
    const std::optional<PrinterStatus> status = ReadPrinterStatus(emulation, reply);
    if (!status) return true;
    if (emulation == EmulationKind::Eltron) {
        text(StatusText::ErrorCode) = status->errorCode;
        text(StatusText::ErrorMessage) =
            EplErrorMessage(status->matchedCode, region == Region::Japanese);
        return true;
    }
    text(StatusText::PaperError) = flagText(status->paperError);
    text(StatusText::RibbonError) = flagText(status->ribbonError);
    text(StatusText::Printing) = flagText(status->printing);
    text(StatusText::Pause) = flagText(status->pause);
    text(StatusText::WaitingForPeeling) = flagText(status->waitingForPeeling);
    return true;
}

TextColour InformationPage::colour(StatusText t) const {
    if (t == StatusText::ErrorCode || t == StatusText::ErrorMessage)
        return status(StatusText::ErrorCode).find("00") != std::string::npos ? TextColour::Blue
                                                                             : TextColour::Red;
    return status(t).find(kYes) != std::string::npos ? TextColour::Red : TextColour::Blue;
}

std::string InformationPage::printerInformationCaption() const {
    return label(kPrinterInformationText, region_);
}
std::string InformationPage::printerStatusCaption() const {
    return label(kPrinterStatusText, region_);
}
std::string InformationPage::eplStatusCaption() const {
    return label(kEplStatusText, region_);
}
std::string InformationPage::counterLabel(int k) const {
    return label(kCounterLabels + k, region_);
}
std::string InformationPage::statusLabel(StatusText t) const {
    const int k = std::min(static_cast<int>(t), static_cast<int>(StatusText::ErrorCode));
    return label(kStatusLabels + k, region_);
}
std::string InformationPage::statusOnlyLabel() const {
    return label(kStatusOnlyText, region_);
}

} // namespace tessaline
