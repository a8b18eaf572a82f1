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

QString BoardKeysHint(const std::vector<TFormCommand>& commands) {
    QStringList parts{QString::fromUtf8(kTableKeysHint)};
    for (const TFormCommand& command : commands) {
        if (command.HintKey != nullptr) {
            parts << QString::fromUtf8(command.HintKey) + QStringLiteral(" — ") +
                         QString::fromUtf8(command.HintWords);
        }
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace quintaro::ui
