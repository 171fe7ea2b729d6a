#pragma once
// The text of a settings file: "key=value" lines, read leniently and written
// back with every line the game did not change exactly as it was, so that a
// player's comments, blank lines and settings of other versions survive.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "world/texts.h"

namespace vaskelith {

struct SettingsText {
    // The file's lines without their line ends (a "\r" of a CRLF file stays).
    std::vector<std::string> lines;
    // The file began with a UTF-8 byte-order mark, and is written with one.
    bool byteOrderMark = false;
};

SettingsText parseSettings(const std::string& text);
// Every line followed by a line end, after the mark if the file had one (or
// if its first line begins with the mark's character, which the next read
// would otherwise take for a mark).
std::string formatSettings(const SettingsText& settings);
// The bytes the writer writes: formatSettings, when they read back as the
// very same lines and stay within the reader's limit; otherwise nothing, and
// `why` says why in words for the player. The game never writes a settings
// file it would read differently: the password of the saves is in it.
std::optional<std::string> settingsBytes(const SettingsText& settings, Text* why = nullptr);
// The numbers (from 1) of the lines whose key no setting can match: it holds
// a control character, an invisible or non-breaking blank, or bytes that are
// not UTF-8. Such a line is kept as it is, and the player is told.
std::vector<int> unreadableKeyLines(const SettingsText& settings);

// The bytes of a settings file as editors on any system save it: UTF-8 with
// or without a byte-order mark, or UTF-16 with its mark (it is written back
// as UTF-8). Nothing when the bytes are not text, or hold a NUL character in
// any encoding.
std::optional<SettingsText> decodeSettings(const std::string& bytes);

struct SettingsFile {
    SettingsText text;
    // Why a file that is there cannot be used, as the player is told it;
    // nothing when it is fine or missing (a missing file reads as empty).
    std::optional<Text> problem;
};

// The one way the settings file is read and the one way it is written.
SettingsFile readSettingsFile(const std::filesystem::path& file);
// Writes the whole file at once (atomically, through the files module),
// creating its directory. False when it could not be written.
std::optional<Text> writeSettingsFile(const std::filesystem::path& file, const SettingsText& settings);

// The value of the first line whose key is `key`, as written after the "="
// (a password may hold blanks); blanks around the key do not count, and "#"
// or ";" begins a comment line. Nothing when no line has the key.
std::optional<std::string> settingValue(const SettingsText& settings, const std::string& key);
// The same value as a whole number, blanks around it allowed; nothing when
// it is missing or not a number.
std::optional<int> settingNumber(const SettingsText& settings, const std::string& key);
// The same value as a switch: on, off, yes, no, true, false, 1 or 0 in any
// case, blanks around it allowed; nothing when it is missing or none of them.
std::optional<bool> settingSwitch(const SettingsText& settings, const std::string& key);
// Replaces the first line of `key` in place, or adds one at the end.
void setSetting(SettingsText& settings, const std::string& key, const std::string& value);

}  // namespace vaskelith
