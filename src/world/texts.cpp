/*
 * Holds the player-facing text catalogue: one text for each key of VASKELITH_TEXTS, and each key
 * declares a comma-separated list of placeholder names. parseTexts reads a Key=text file,
 * unescapes each text and checks that its placeholders match the declared ones, failing on the
 * first fault with the file name and line number. Texts are then read with operator[] for keys
 * without placeholders and with format for the others, and either one aborts when a call does not
 * fit the declaration. builtInTexts parses the embedded file for a language once.
 */
#include "world/texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "world/embedded_data.h"

namespace vaskelith {

namespace {
struct KeyInfo {
    std::string_view name;
    std::string_view placeholders;
};

#define VASKELITH_TEXT_INFO(key, placeholders) {#key, placeholders},
// kKeys comes from the same list as the keys, so info indexes it by the enumerator's value, which
// requires Text to declare its keys in this order.
constexpr KeyInfo kKeys[] = {VASKELITH_TEXTS(VASKELITH_TEXT_INFO)};
#undef VASKELITH_TEXT_INFO

constexpr int kKeyCount = static_cast<int>(std::size(kKeys));

const KeyInfo& info(Text key) { return kKeys[static_cast<int>(key)]; }

// Splits at commas: "count,name" gives {count, name}, and the empty list gives none.
std::vector<std::string_view> split(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        names.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

bool declares(const KeyInfo& key, std::string_view name) {
    const std::vector<std::string_view> names = split(key.placeholders);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The placeholders a text uses, in order; an error for a brace that does
// not enclose a name.
std::variant<std::vector<std::string_view>, std::string> placeholdersOf(std::string_view text) {
    std::vector<std::string_view> used;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every matched "}" is skipped by setting i to close, so a "}" reached here has no "{"
        // before it.
        if (text[i] == '}') return std::string("a \"}\" without its \"{\"");
        if (text[i] != '{') continue;
        const auto close = text.find('}', i);
        if (close == std::string_view::npos) return std::string("a \"{\" without its \"}\"");
        const std::string_view name = text.substr(i + 1, close - i - 1);
        // A name must be non-empty and made only of ASCII lower-case letters or digits, so "{}"
        // and "{Name}" are errors, and a text cannot hold a literal brace.
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        });
        if (!plain) return "\"{" + std::string(name) + "}\" is not a placeholder (lower-case letters and digits)";
        used.push_back(name);
        i = close;
    }
    return used;
}

// "\n", "\r" and "\\" stand for a line break, a carriage return and a
// backslash; "\s" is a blank a text ends in on purpose (one the game puts
// something right after, such as a password's digits), which a plain blank
// at the end of a line may not be. A text has no other escape. The fault, if any.
std::optional<std::string> unescape(std::string_view raw, std::string& out) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        // A backslash at the very end reads as '\0' and is reported as an unknown escape with
        // nothing after it.
        const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        if (next == 'n')
            out += '\n';
        else if (next == 'r')
            out += '\r';
        else if (next == '\\')
            out += '\\';
        else if (next == 's')
            out += ' ';
        else
            return std::string("unknown escape \"\\") + (next ? std::string(1, next) : "") + "\" (\\n \\r \\s \\\\)";
        // Skips the escape's second character, so a doubled backslash followed by n gives a
        // backslash and an n, not a line break.
        ++i;
    }
    return std::nullopt;
}

// Aborts when a call does not match the key's declared placeholders; faults in a text file are
// returned by parseTexts instead.
[[noreturn]] void misuse(Text key, const std::string& what) {
    std::fprintf(stderr, "vaskelith: text %s: %s\n", std::string(info(key).name).c_str(), what.c_str());
    std::abort();
}
}  // namespace

std::string_view textKeyName(Text key) { return info(key).name; }
std::string_view textPlaceholders(Text key) { return info(key).placeholders; }
int textKeyCount() { return kKeyCount; }

const std::string& Texts::operator[](Text key) const {
    // A key with placeholders would show its raw braces, so it must go through format.
    if (!info(key).placeholders.empty()) misuse(key, "has placeholders; format it");
    return texts_[static_cast<int>(key)];
}

// Both checks run before any output is built. The scan can then trust each "{" to have its "}",
// because parseTexts accepted only well-formed placeholders. With the text "Lost {n} hp" and the
// argument {n, "5"}, the result is "Lost 5 hp".
std::string Texts::format(Text key, std::initializer_list<TextArg> args) const {
    const KeyInfo& k = info(key);
    for (const TextArg& arg : args)
        if (!declares(k, arg.first)) misuse(key, "has no placeholder {" + std::string(arg.first) + "}");
    for (std::string_view name : split(k.placeholders))
        if (std::none_of(args.begin(), args.end(), [&](const TextArg& a) { return a.first == name; }))
            misuse(key, "was given no {" + std::string(name) + "}");
    const std::string& text = texts_[static_cast<int>(key)];
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        const auto close = text.find('}', i);
        const std::string_view name = std::string_view(text).substr(i + 1, close - i - 1);
        for (const TextArg& arg : args)
            if (arg.first == name) out += arg.second;
        i = close;
    }
    return out;
}

// Line numbers count every line, blank and comment lines included. A trailing "\r" is dropped so
// CRLF files parse. The key is everything before the first "=", taken unchanged, so "Key = x"
// names the unknown key "Key " and a text may itself contain "=".
std::variant<Texts, std::string> parseTexts(std::string_view fileName, std::string_view content) {
    Texts texts;
    texts.texts_.resize(kKeyCount);
    std::vector<int> definedAt(kKeyCount, 0);
    auto fail = [&](int line, const std::string& what) {
        return std::string(fileName) + ":" + std::to_string(line) + ": " + what;
    };
    int line = 0;
    while (!content.empty()) {
        ++line;
        const auto end = content.find('\n');
        std::string_view row = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        if (row.empty() || row.front() == '#') continue;
        const auto equals = row.find('=');
        if (equals == std::string_view::npos) return fail(line, "expected \"Key=text\"");
        const std::string_view name = row.substr(0, equals);
        const std::string_view raw = row.substr(equals + 1);
        const auto found =
            std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyInfo& k) { return k.name == name; });
        if (found == std::end(kKeys)) return fail(line, "unknown key \"" + std::string(name) + "\"");
        const int index = static_cast<int>(found - std::begin(kKeys));
        if (definedAt[index] != 0)
            return fail(line, "key \"" + std::string(name) + "\" again (first on line " +
                                  std::to_string(definedAt[index]) + ")");
        definedAt[index] = line;
        if (raw.empty()) return fail(line, "the text of \"" + std::string(name) + "\" is empty");
        // This runs on the raw text before unescaping, so a text meant to end in a blank writes
        // "\s" instead.
        if (raw.back() == ' ' || raw.back() == '\t')
            return fail(line, "the text of \"" + std::string(name) + "\" ends in a blank");
        std::string text;
        if (const std::optional<std::string> error = unescape(raw, text)) return fail(line, *error);
        auto used = placeholdersOf(text);
        if (auto* error = std::get_if<std::string>(&used)) return fail(line, *error);
        const auto& names = std::get<std::vector<std::string_view>>(used);
        // Checks both directions: no placeholder outside the declaration, and each declared one
        // used at least once; a repeated placeholder is allowed.
        for (std::string_view p : names)
            if (!declares(*found, p))
                return fail(
                    line,
                    "\"" + std::string(name) + "\" has no placeholder {" + std::string(p) + "}" +
                        (found->placeholders.empty() ? "" : " (it has {" + std::string(found->placeholders) + "})"));
        for (std::string_view p : split(found->placeholders))
            if (std::find(names.begin(), names.end(), p) == names.end())
                return fail(line, "\"" + std::string(name) + "\" lacks its placeholder {" + std::string(p) + "}");
        texts.texts_[index] = std::move(text);
    }
    std::string missing;
    // Missing keys are listed in declaration order, so a file that parses has a text for every
    // key.
    for (int i = 0; i < kKeyCount; ++i)
        if (definedAt[i] == 0) missing += (missing.empty() ? "" : ", ") + std::string(kKeys[i].name);
    if (!missing.empty()) return std::string(fileName) + ": no text for " + missing;
    return texts;
}

// Any value outside the two languages falls back to the Chinese file.
std::string textFileName(Language language) {
    switch (language) {
        case Language::Chinese: return "text/zh.txt";
        case Language::English: return "text/en.txt";
    }
    return "text/zh.txt";
}

namespace {
// A missing or invalid embedded file ends the program with EXIT_FAILURE, and the error names the
// path under data/.
Texts loadBuiltIn(Language language) {
    const std::string name = textFileName(language);
    const auto file = embeddedFile(name);
    if (!file) {
        std::fprintf(stderr, "vaskelith: data/%s is not built into the program\n", name.c_str());
        std::exit(EXIT_FAILURE);
    }
    auto parsed = parseTexts("data/" + name, *file);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "vaskelith: %s\n", error->c_str());
        std::exit(EXIT_FAILURE);
    }
    return std::get<Texts>(std::move(parsed));
}
}  // namespace

// The function-local statics get C++'s thread-safe initialisation, and any language other than
// English gets the Chinese catalogue.
const Texts& builtInTexts(Language language) {
    // Each catalogue is parsed once, on its first use, and never changed.
    switch (language) {
        case Language::Chinese: break;
        case Language::English: {
            static const Texts english = loadBuiltIn(Language::English);
            return english;
        }
    }
    static const Texts chinese = loadBuiltIn(Language::Chinese);
    return chinese;
}

}  // namespace vaskelith
