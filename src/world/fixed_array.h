#pragma once
// Fixed-size arrays indexed from 1, as every table of the game is numbered.
// Indexing outside 1..N is a programming error, never a game outcome, so it
// stops the program with a message instead of touching foreign memory.

#include <array>
#include <cstdio>
#include <cstdlib>

namespace vaskelith {

[[noreturn]] inline void indexOutOfRange(int index, int size) {
    std::fprintf(stderr, "vaskelith: index %d outside 1..%d\n", index, size);
    std::abort();
}

template <typename T, int N>
struct Array1 {
    static_assert(N > 0);
    std::array<T, N> items{};

    static constexpr int size() { return N; }
    static constexpr bool inRange(int i) { return i >= 1 && i <= N; }

    T& operator[](int i) {
        if (!inRange(i)) indexOutOfRange(i, N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        if (!inRange(i)) indexOutOfRange(i, N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& value) { items.fill(value); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    bool operator==(const Array1&) const = default;
};

}  // namespace vaskelith
