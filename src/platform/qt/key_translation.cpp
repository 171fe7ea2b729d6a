/*
 * Turns toolkit key events, modifier flags, typed text and '|'-separated filter strings into the
 * game's codes and the toolkit's filter notation. Each function stands alone and keeps no state.
 */
#include "platform/qt/key_translation.h"

#include <QStringList>

#include "platform/platform.h"

namespace vaskelith::qt {

std::optional<int> gameKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Up: return kKeyUp;
        case Qt::Key_Down: return kKeyDown;
        case Qt::Key_Left: return kKeyLeft;
        case Qt::Key_Right: return kKeyRight;
        case Qt::Key_Space: return kKeySpace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return kKeyEnter;
        case Qt::Key_Delete: return kKeyDelete;
        case Qt::Key_Escape: return kKeyEscape;
        case Qt::Key_Backspace: return kKeyBackspace;
        case Qt::Key_PageUp: return kKeyPageUp;
        case Qt::Key_PageDown: return kKeyPageDown;
        case Qt::Key_End: return kKeyEnd;
        case Qt::Key_Home: return kKeyHome;
        case Qt::Key_Insert: return kKeyInsert;
        default: break;
    }
    // Letters, digits and F1–F12 map by offset from the start of their range: Qt::Key_C is Key_A +
    // 2, so it gives 'C'; Key_F3 gives kKeyF1 + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return kKeyF1 + (qtKey - Qt::Key_F1);
    return std::nullopt;
}

int gameModifiers(Qt::KeyboardModifiers modifiers) {
    // Keypad and group-switch flags are cleared first, so keypad Enter alone gives kNoModifier,
    // while Ctrl+Shift gives kOtherModifiers.
    modifiers &= ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers == Qt::NoModifier) return kNoModifier;
    if (modifiers == Qt::ControlModifier) return kCtrl;
    if (modifiers == Qt::ShiftModifier) return kShift;
    return kOtherModifiers;
}

std::u32string typedCharacters(const QKeyEvent& event) {
    std::u32string out;
    for (char32_t c : event.text().toStdU32String())
        if (c >= 0x20 && c != 0x7F) out += c;
    return out;
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList filters;
    // Steps over description/pattern pairs: "A|*.a|B|*.b" reads pairs at i = 0 and i = 2.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // The description may already show its pattern in brackets; the
        // toolkit wants the pattern there, separated by a space.
        const qsizetype open = description.lastIndexOf(u'(');
        // open > 0 keeps a description that is nothing but a bracket; "配置文件(*.scfg)" becomes
        // "配置文件".
        if (open > 0 && description.endsWith(u')')) description = description.left(open).trimmed();
        QString patterns = parts[i + 1].trimmed();
        // "*.a;*.b" becomes "*.a *.b".
        patterns.replace(u';', u' ');
        filters << description + QStringLiteral(" (") + patterns + u')';
    }
    // A leftover, unpaired last part is added unchanged if it has text.
    if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty()) filters << parts.last().trimmed();
    return filters.join(QStringLiteral(";;"));
}

}  // namespace vaskelith::qt
