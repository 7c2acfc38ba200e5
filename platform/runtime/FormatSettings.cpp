#include "runtime/FormatSettings.h"

#include "runtime/HostLocale.h"

namespace runtime {

namespace {

// The length of the UTF-8 (or single-byte) character starting with `lead`.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The host writes the separator into its date format; the formatter's masks write "/" for it.
void separateWithSlash(FormatSettings& settings) {
    std::string& mask = settings.shortDateFormat;
    const auto first = mask.find_first_not_of("DMY");
    settings.dateSeparator =
        first == std::string::npos
            ? std::string("/")
            : mask.substr(first, characterLength(static_cast<unsigned char>(mask[first])));
    if (settings.dateSeparator == "/")
        return;
    for (auto at = mask.find(settings.dateSeparator); at != std::string::npos;
         at = mask.find(settings.dateSeparator, at + 1)) {
        mask.replace(at, settings.dateSeparator.size(), "/");
    }
}

// A short time shows hours and minutes: whatever follows the minutes goes.
std::string withoutSeconds(const std::string& mask) {
    const auto minutes = mask.find('N');
    if (minutes == std::string::npos)
        return mask;
    const auto end = mask.find_first_not_of('N', minutes);
    return end == std::string::npos ? mask : mask.substr(0, end);
}

std::optional<FormatSettings> readLocale(const std::string& name) {
    std::optional<FormatSettings> settings = readHostLocale(name);
    if (settings) {
        settings->shortTimeFormat = withoutSeconds(settings->shortTimeFormat);
        separateWithSlash(*settings);
    }
    return settings;
}

FormatSettings& process() {
    // The "C" locale exists on every POSIX host; the Windows user default always reads.
    static FormatSettings settings = [] {
        if (auto user = readLocale(""))
            return *user;
        return *readLocale("C");
    }();
    return settings;
}

} // namespace

std::optional<FormatSettings> FormatSettings::ofLocale(const std::string& name) {
    return readLocale(name);
}

const FormatSettings& FormatSettings::current() {
    return process();
}

void FormatSettings::setCurrent(const FormatSettings& settings) {
    process() = settings;
}

} // namespace runtime
