#pragma once
// A text of the level data kept as a small number. The same few names,
// kinds and sounds fill thousands of map cells, so a cell holds the number
// of its text in one table shared by the whole program; reading gives the
// text back as a const std::string&, so rules read and compare it as text.
// The table only grows: a number, once given, means the same text for the
// rest of the run, and copying a cell copies four bytes per text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vaskelith {

// The number of a text in the table, giving it a number on first sight; the
// empty text is always 0.
std::uint32_t internText(std::string_view text);
// The text of a number internText gave.
const std::string& textOf(std::uint32_t id);
// How many distinct texts the table holds (the empty text included).
std::size_t internedTextCount();

class TextRef {
public:
    TextRef() = default;
    TextRef(std::string_view text) : id_(internText(text)) {}
    TextRef(const std::string& text) : id_(internText(text)) {}
    TextRef(const char* text) : id_(internText(text)) {}

    const std::string& str() const { return textOf(id_); }
    operator const std::string&() const { return str(); }
    bool empty() const { return id_ == 0; }
    std::size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    std::uint32_t id() const { return id_; }

    // One number per text, so equal texts have equal numbers.
    friend bool operator==(TextRef a, TextRef b) { return a.id_ == b.id_; }
    friend bool operator==(TextRef a, const std::string& b) { return a.str() == b; }
    friend bool operator==(TextRef a, const char* b) { return a.str() == b; }
    friend std::string operator+(const std::string& a, TextRef b) { return a + b.str(); }
    friend std::string operator+(const char* a, TextRef b) { return a + b.str(); }
    friend std::string operator+(TextRef a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(TextRef a, const char* b) { return a.str() + b; }

private:
    std::uint32_t id_ = 0;
};

}  // namespace vaskelith
