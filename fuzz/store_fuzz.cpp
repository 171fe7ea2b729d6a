// Fuzzes the store's decoder: arbitrary bytes as a sealed store file, and
// arbitrary plain content through the line rules.
#include <cstdint>
#include <string>

#include "saving/store_file.h"

using namespace vaskelith;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StoreOpenError error{};
    // Sealed bytes must be refused or opened whole; never half-read.
    if (auto content = unsealStore(bytes, "tavrelimbudoxy", &error)) {
        if (content->size() + 81 > bytes.size()) __builtin_trap();
    }
    // A valid seal of the same bytes must open to exactly them.
    const std::string salt(16, 's');
    const std::string sealed = sealStore(bytes, "tavrelimbudoxy", salt);
    const auto opened = unsealStore(sealed, "tavrelimbudoxy");
    if (!opened || *opened != bytes) __builtin_trap();
    return 0;
}
