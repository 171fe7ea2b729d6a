#pragma once
// One character as UTF-8: the settings file read from UTF-16 and the headless
// platform's typed characters both come out in it.

#include <string>
#include <string_view>

namespace vaskelith {

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Whether the text holds a character of U+3000..U+9FFF (CJK punctuation,
// kana, ideographs) or U+FF00..U+FFEF (full-width forms), by its UTF-8
// lead bytes: how a text still in Chinese is told from its translation.
inline bool holdsChinese(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto n = static_cast<unsigned char>(text[i + 1]);
        if ((b >= 0xE3 && b <= 0xE9) || (b == 0xEF && n >= 0xBC && n <= 0xBF)) return true;
    }
    return false;
}

}  // namespace vaskelith
