/*
 * Keeps one process-wide table that turns each distinct text into a number and back. Writers go
 * through internText under the table's mutex, while textOf reads without a lock, loading the block
 * pointer with acquire order to pair with the release store in add. Strings live in heap blocks
 * that are freed only by the table's destructor, so the string_view keys of the lookup map stay
 * valid.
 */
#include "world/text_ref.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace vaskelith {

namespace {
// Texts live in fixed blocks that never move, so a reader needs no lock: a
// number is handed out only after its text is in place.
constexpr std::uint32_t kBlockSize = 256;
constexpr std::uint32_t kBlockCount = 4096;

struct Block {
    std::array<std::string, kBlockSize> texts;
};

struct Table {
    std::array<std::atomic<Block*>, kBlockCount> blocks{};
    std::unordered_map<std::string_view, std::uint32_t> numbers;
    std::uint32_t count = 0;
    std::mutex lock;

    Table() { add(""); }
    ~Table() {
        for (auto& block : blocks) delete block.load();
    }

    // Numbers are handed out in sequence, so number 300 lands in block 1, slot 44. A block is
    // allocated when its first number is given, and the map key views the stored copy, not the
    // caller's text.
    std::uint32_t add(std::string_view text) {
        const std::uint32_t id = count;
        if (id / kBlockSize >= kBlockCount) {
            std::fprintf(stderr, "vaskelith: more than %u distinct texts\n", kBlockSize * kBlockCount);
            std::abort();
        }
        Block* block = blocks[id / kBlockSize].load(std::memory_order_relaxed);
        if (block == nullptr) {
            block = new Block;
            blocks[id / kBlockSize].store(block, std::memory_order_release);
        }
        std::string& slot = block->texts[id % kBlockSize];
        slot = text;
        numbers.emplace(slot, id);
        ++count;
        return id;
    }
};

Table& table() {
    static Table t;
    return t;
}
}  // namespace

std::uint32_t internText(std::string_view text) {
    if (text.empty()) return 0;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    if (auto found = t.numbers.find(text); found != t.numbers.end()) return found->second;
    return t.add(text);
}

// An id whose block was never allocated, or one beyond the last block, aborts instead of returning
// a reference.
const std::string& textOf(std::uint32_t id) {
    Block* block =
        id / kBlockSize < kBlockCount ? table().blocks[id / kBlockSize].load(std::memory_order_acquire) : nullptr;
    if (block == nullptr) {
        std::fprintf(stderr, "vaskelith: no text numbered %u\n", id);
        std::abort();
    }
    return block->texts[id % kBlockSize];
}

std::size_t internedTextCount() {
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.count;
}

}  // namespace vaskelith
