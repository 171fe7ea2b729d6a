#pragma once
// The info window: a caption, a long text in 信息编辑框 that the player reads
// line by line, and 确定按钮 that closes it. Modeless; it deletes itself
// once closed.

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

#include "world/texts.h"

namespace vaskelith::qt {

class InfoWindow : public QDialog {
public:
    explicit InfoWindow(const Texts& texts);

    void fill(const std::string& title, const std::string& text);
    QPlainTextEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QPlainTextEdit* edit_;
    QPushButton* okButton_;
};

}  // namespace vaskelith::qt
