#pragma once
// The seven fixed type tables and the chapter table: the content every game
// of a language is played with (world/content.h).

#include <string>

#include "world/content.h"
#include "world/texts.h"

namespace vaskelith {

// The content of the game in a language, built from that language's
// catalogue on its first use and shared by every game, check and tool.
const Content& builtInContent(Language language = Language::Chinese);
// A fresh copy to build a test's own tables from.
Content buildContent(Language language = Language::Chinese);

// The names come from the catalogue of the game's language.
void fillTypeTables(Content& c, const Texts& texts = builtInTexts());
void fillEnemyTypes(Content& c, const Texts& texts);
void fillWeaponTypes(Content& c, const Texts& texts);
void fillArmorTypes(Content& c, const Texts& texts);
void fillSupplyTypes(Content& c, const Texts& texts);
void fillTrapTypes(Content& c, const Texts& texts);
void fillToolTypes(Content& c, const Texts& texts);
void fillSwitchTypes(Content& c, const Texts& texts);
// The stories are read in the language given; the names from the catalogue.
void fillChapterTable(Content& c, const Texts& texts = builtInTexts(), Language language = Language::Chinese);

// A chapter's story as the player reads it: the player's name in its place.
std::string storyFor(const ChapterRecord& chapter, const std::string& playerName);

}  // namespace vaskelith
