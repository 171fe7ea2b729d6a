#pragma once
// The menu bar of the main window, shared by every platform so that captions
// and shortcuts are written once.

#include <span>
#include <string>

#include "platform/platform.h"
#include "world/texts.h"

namespace vaskelith {

struct MenuEntry {
    MenuItem item;
    // The same in every language ("NewGame"), for scripts.
    const char* id;
    Text menu;            // caption of the menu that holds the item
    Text caption;         // as the menu shows it, with its & accelerator
    char shortcutLetter;  // Ctrl + this letter, or 0
    bool checkable;
    // The key of the action list that runs the same command, shown beside
    // the caption (it is not a shortcut of the menu), or null.
    const char* keyHint;
    // Whether a checkable item starts checked when the window is made.
    bool checkedAtStart = true;
};

std::span<const MenuEntry> menuEntries();
const MenuEntry& menuEntry(MenuItem item);
// The caption as the menu shows it, with its accelerator ("(&X)" or "&").
const std::string& caption(const Texts& texts, MenuItem item);
// The caption as the player reads it, without its accelerator.
std::string plainCaption(const Texts& texts, MenuItem item);
// Finds an item by its id or its caption, with or without its accelerator.
const MenuEntry* findMenuEntry(const Texts& texts, const std::string& caption);

}  // namespace vaskelith
