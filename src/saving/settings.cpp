#include "saving/settings.h"

#include <sstream>

#include "platform/files.h"
#include "platform/platform.h"

namespace vaskelith {

namespace {
const char* const kDefaultStorePassword = "tavrelimbudoxy";
}

std::string storePassword(const Platform& platform) {
    std::istringstream in(readWholeFile(platform.userConfigDirectory() / "settings.ini").value_or(""));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string key = "save-password=";
        if (line.rfind(key, 0) == 0 && line.size() > key.size()) return line.substr(key.size());
    }
    return kDefaultStorePassword;
}

}  // namespace vaskelith
