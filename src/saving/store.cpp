/*
 * Reads and writes named sections of key=value lines inside a sealed store file, editing the
 * decrypted text in memory through a StoreFile cursor. Each public call resolves the file name,
 * opens the file through openFor, works on the lines with findHeader, setKey or getKey, and for a
 * write seals everything back with one close. findHeader always seeks to the start, so the helpers
 * share no cursor position between calls; setKey leaves the cursor wherever its edit ended.
 * Section names match without regard to ASCII case, while keys match exactly once the blanks
 * around them are trimmed.
 */
#include "saving/store.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/files.h"
#include "platform/platform.h"
#include "saving/store_file.h"

namespace vaskelith {

namespace fs = std::filesystem;

namespace {
// Only spaces and tabs count as blanks here; a trailing "\r" is already gone because
// StoreFile::readLine strips it.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool blank(const std::string& text) { return trim(text).empty(); }

// Only ASCII letters change; any other byte, including each byte of a UTF-8 sequence, passes
// through, so section names compare case-blind in their Latin letters only.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The whole line must equal the bracketed name: "[save]" matches section "Save", but " [save]"
// with a leading blank does not, because this line is not trimmed.
bool isHeader(const std::string& line, const std::string& section) { return upper(line) == upper("[" + section + "]"); }

// Any line that is bracketed after trimming closes the section, even one that names the same
// section again.
bool endsSection(const std::string& line) {
    const std::string t = trim(line);
    return !t.empty() && t.front() == '[' && t.back() == ']';
}

// Splits at every "=": "a=b=c" gives three parts, "a=" gives "a" and "", and a line without "="
// comes back whole as the only part.
std::vector<std::string> splitAtEquals(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find('=', start);
        if (at == std::string::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

// Moves to the line after the section's header; false when there is none.
bool findHeader(StoreFile& store, const std::string& section) {
    // Always from the start, so an earlier seek never hides a header; when a section appears
    // twice, the first header wins.
    store.seek(0);
    while (!store.atEnd())
        if (isHeader(store.readLine(), section)) return true;
    return false;
}

// There are three cases. With no section, a header and the pair go at the end. With the key in the
// section, its line is replaced in place. Without the key, the pair goes just before the next
// header, or at the end of the content.
void setKey(StoreFile& store, const std::string& section, const std::string& key, const std::string& value) {
    if (!findHeader(store, section)) {
        store.seekEnd();
        // A file whose last line lacks its break would glue the header to it.
        if (store.length() > 0 && store.content().back() != '\n') store.write("\r\n");
        store.insertLine("[" + section + "]");
        store.insertLine(key + "=" + value);
        return;
    }
    // Stays empty when the section runs to the end of the content.
    std::optional<std::size_t> sectionEnd;
    while (!store.atEnd()) {
        const std::size_t p = store.position();
        const std::string line = store.readLine();
        if (endsSection(line)) {
            sectionEnd = p;
            break;
        }
        if (line.find('=') == std::string::npos) continue;
        const std::vector<std::string> parts = splitAtEquals(line);
        // Unlike getKey, a line whose value holds "=" still matches here, and its whole value is
        // replaced.
        if (trim(parts[0]) != key) continue;
        store.seek(p);
        // The deletion takes the line together with its "\n", or the rest of the content when it
        // is the last line, so the reinserted line with its CRLF keeps the number of lines the
        // same.
        const std::size_t lineEnd = store.content().find('\n', p);
        store.deleteBytes(lineEnd == std::string::npos ? store.length() - p : lineEnd + 1 - p);
        store.seek(p);
        // parts[0] keeps the key exactly as written, with any blanks around it, so only the value
        // changes.
        store.insertLine(parts[0] + "=" + value);
        return;
    }
    if (sectionEnd) {
        // Inserting at the start of the next header puts the pair after any blank lines that close
        // this section.
        store.seek(*sectionEnd);
    } else {
        store.seekEnd();
        if (store.length() > 0 && store.content().back() != '\n') store.write("\r\n");
    }
    store.insertLine(key + "=" + value);
}

std::optional<std::string> getKey(StoreFile& store, const std::string& section, const std::string& key) {
    if (!findHeader(store, section)) return std::nullopt;
    while (!store.atEnd()) {
        const std::string line = store.readLine();
        if (endsSection(line)) break;
        if (line.find('=') == std::string::npos) continue;
        const std::vector<std::string> parts = splitAtEquals(line);
        // A value that itself holds "=" is never found: there are more parts.
        if (parts.size() == 2 && trim(parts[0]) == key) return parts[1];
    }
    return std::nullopt;
}

// An empty or all-blank section, key or value is refused, so no key can be stored with an empty
// value.
bool writable(const std::string& section, const std::string& key, const std::string& value) {
    return !blank(section) && !blank(key) && !blank(value);
}

std::optional<StoreFile> openFor(const fs::path& file, StoreMode mode, const std::string& password,
                                 StoreOpenError* error = nullptr, std::size_t maxBytes = kDefaultReadLimit) {
    // Directories are made before a write so that close can create the file; a read never creates
    // anything.
    if (mode != StoreMode::Read && file.has_parent_path()) makeDirectories(file.parent_path());
    return StoreFile::open(file, mode, password, error, maxBytes);
}
}  // namespace

fs::path resolveStoreFile(const Platform& platform, const std::string& fileName) {
    // The name is trimmed first: " save1 " becomes "save1" in the data directory, while
    // "saves/save1" has a parent path and is returned as given.
    const fs::path path = trim(fileName);
    if (!path.has_parent_path()) return platform.userDataDirectory() / path;
    return path;
}

bool writeStoreKey(Platform& platform, const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value) {
    if (blank(fileName) || !writable(section, key, value)) return false;
    std::optional<StoreFile> store = openFor(resolveStoreFile(platform, fileName), StoreMode::ReadWrite, password);
    if (!store) return false;
    setKey(*store, section, key, value);
    return store->close();
}

std::string readStoreKey(Platform& platform, const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key, const std::string& defaultValue) {
    std::optional<StoreFile> store = openFor(resolveStoreFile(platform, fileName), StoreMode::Read, password);
    // A file that cannot be opened gives "", not defaultValue; defaultValue comes back only when
    // the section or the key is absent.
    if (!store) return "";
    return getKey(*store, section, key).value_or(defaultValue);
}

bool changeStorePassword(Platform& platform, const std::string& fileName, const std::string& oldPassword,
                         const std::string& newPassword) {
    // Equal passwords succeed without touching the file, even when it does not exist.
    if (oldPassword == newPassword) return true;
    const fs::path file = resolveStoreFile(platform, fileName);
    fs::path backup = file;
    backup += ".bak";
    // The backup lets each later failure put the file back as it was; every path out of the
    // function deletes it.
    platform.copyFile(file, backup);
    std::optional<StoreFile> old = StoreFile::open(file, StoreMode::Read, oldPassword);
    if (!old) {
        platform.deleteFile(backup);
        return false;
    }
    const std::string content = old->readBytes(old->length());
    old->close();
    // Rewrite never reads the file and draws a fresh salt, so the new seal shares only the plain
    // content with the old one.
    std::optional<StoreFile> renewed = StoreFile::open(file, StoreMode::Rewrite, newPassword);
    if (!renewed) {
        platform.copyFile(backup, file);
        platform.deleteFile(backup);
        return false;
    }
    // Writing at position 0 of the empty content puts the whole text back.
    renewed->write(content);
    if (!renewed->close()) {
        platform.copyFile(backup, file);
        platform.deleteFile(backup);
        return false;
    }
    platform.deleteFile(backup);
    return true;
}

bool writeStoreKeys(Platform& platform, const std::string& fileName, const std::string& password,
                    const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs) {
    if (blank(fileName)) return false;
    std::optional<StoreFile> store = openFor(resolveStoreFile(platform, fileName), StoreMode::ReadWrite, password);
    if (!store) return false;
    // Pairs are applied in order, so a key given twice ends up with the later value.
    for (const auto& [key, value] : pairs)
        if (writable(section, key, value)) setKey(*store, section, key, value);
    return store->close();
}

bool replaceStoreSection(Platform& platform, const std::string& fileName, const std::string& password,
                         const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs,
                         std::size_t maxBytes) {
    if (blank(fileName)) return false;
    std::optional<StoreFile> store =
        openFor(resolveStoreFile(platform, fileName), StoreMode::ReadWrite, password, nullptr, maxBytes);
    if (!store) return false;
    // clear is called only after the open has succeeded, so a file that does not unseal with this
    // password is never emptied.
    store->clear();
    for (const auto& [key, value] : pairs)
        if (writable(section, key, value)) setKey(*store, section, key, value);
    return store->close();
}

bool readStoreKeys(Platform& platform, const std::string& fileName, const std::string& password,
                   const std::string& section, const std::vector<std::string>& keys, std::vector<std::string>& values,
                   StoreOpenError* error, std::size_t maxBytes) {
    // Filled first, so that a failure or a key that is never found leaves "" in its slot.
    values.assign(keys.size(), "");
    std::optional<StoreFile> store =
        openFor(resolveStoreFile(platform, fileName), StoreMode::Read, password, error, maxBytes);
    if (!store) return false;
    // One pass over the section instead of one per key (a load asks for
    // 200): each key takes the line getKey would find, the first that holds
    // it with a value free of "=".
    std::unordered_map<std::string, std::vector<std::size_t>> wanted;
    // A key asked for twice gets both indices: keys {"hp","gold","hp"} give hp→{0,2}, and one
    // matching line fills both slots.
    for (std::size_t i = 0; i < keys.size(); ++i) wanted[keys[i]].push_back(i);
    // A file without the section still counts as a successful read, with every value "".
    if (!findHeader(*store, section)) return true;
    while (!store->atEnd()) {
        const std::string line = store->readLine();
        if (endsSection(line)) break;
        if (line.find('=') == std::string::npos) continue;
        const std::vector<std::string> parts = splitAtEquals(line);
        if (parts.size() != 2) continue;
        const auto found = wanted.find(trim(parts[0]));
        if (found == wanted.end()) continue;
        for (std::size_t i : found->second) values[i] = parts[1];
        // Erasing the key after its first match keeps the first line, as getKey would, when a key
        // appears twice in the section.
        wanted.erase(found);
    }
    return true;
}

}  // namespace vaskelith
