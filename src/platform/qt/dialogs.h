#pragma once
// The modal dialogs the game asks for. Each one runs its own event loop;
// the dispatcher keeps the game's handlers from running inside it.

#include <QWidget>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "world/texts.h"

namespace vaskelith::qt {

// An empty title shows the application's name instead.
bool runMessageBox(const Texts& texts, QWidget* parent, const std::string& text, const std::string& title,
                   bool withCancel);
// Integer entry still takes any text: the game checks what was typed.
std::optional<std::string> runInputBox(const Texts& texts, QWidget* parent, const std::string& prompt,
                                       const std::string& title, const std::string& initial);
std::optional<std::string> runFileDialog(const Texts& texts, QWidget* parent, const FileDialogRequest& request);

}  // namespace vaskelith::qt
