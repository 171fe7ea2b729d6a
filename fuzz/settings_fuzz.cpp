// Fuzzes the settings file's reader and writer: any bytes as settings.ini,
// read, changed as the settings menu changes it, and written. Whatever is
// written must read back as the very same lines, so the same keys with the
// same values (the password of the saves among them); and a file that reads
// as text is refused by the writer only for its size.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "saving/settings_file.h"

using namespace vaskelith;

namespace {
void require(bool holds) {
    if (!holds) std::abort();
}

// The keys the game writes and the one it only reads, and a key of its own.
const char* const kKeys[] = {"music-volume", "effects-volume", "music", "instant-info", "hit-point-report", "exits-on-entry",
                             "speech",       "busy-tick",      "save-password",  "x"};
const char* const kValues[] = {"on", "off", "0", "100", "71", ""};

void checkWrite(const SettingsText& settings) {
    const std::optional<std::string> bytes = settingsBytes(settings);
    if (!bytes) {
        require(formatSettings(settings).size() > 64 * 1024);
        return;
    }
    const std::optional<SettingsText> back = decodeSettings(*bytes);
    require(back.has_value());
    require(back->lines == settings.lines);
    for (const char* key : kKeys) require(settingValue(*back, key) == settingValue(settings, key));
    require(unreadableKeyLines(*back) == unreadableKeyLines(settings));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::optional<SettingsText> settings = decodeSettings(bytes);
    if (!settings) return 0;  // not text: the game never replaces it
    checkWrite(*settings);
    // The menu's changes, picked by the input's last bytes.
    const unsigned pick = size > 0 ? data[size - 1] : 0;
    for (unsigned k = 0; k < 3; ++k) {
        const unsigned choice = (pick >> (2 * k)) + k;
        setSetting(*settings, kKeys[choice % 6], kValues[(choice / 6) % 6]);
        checkWrite(*settings);
    }
    return 0;
}
