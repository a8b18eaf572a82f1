// SPDX-License-Identifier: MIT
// The main window's commands: their keys and the key list made from their table.
#include "ui/form_commands.h"

#include "ui/kit/table_keys.h"

#include <QStringList>

namespace quintaro::ui {

QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& more) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : more) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

namespace {

QString HintKey(const TFormCommand& command) {
    if (command.HintKey != nullptr || command.Keys.isEmpty()) {
        return QString::fromUtf8(command.HintKey);
    }
    return command.Keys.first().toString(QKeySequence::NativeText);
}

} // namespace

QString BoardKeysHint(const std::vector<TFormCommand>& commands) {
    QStringList keys;
    for (const char* key : kTableKeysHints) {
        keys << QString::fromUtf8(key);
    }
    for (const TFormCommand& command : commands) {
        if (command.HintWords != nullptr) {
            keys << HintKey(command) + QStringLiteral(" — ") + QString::fromUtf8(command.HintWords);
        }
    }
    // Two keys a line, short lines that stay on the screen.
    QString hint = QString::fromUtf8("Клавиши:");
    for (qsizetype first = 0; first < keys.size(); first += 2) {
        hint += u'\n' + keys.mid(first, 2).join(QStringLiteral(" · "));
    }
    return hint;
}

} // namespace quintaro::ui
