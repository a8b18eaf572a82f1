// SPDX-License-Identifier: MIT
// One accessibility factory for every class given a role, installed once.
#include "ui/kit/readable_widgets.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <mutex>
#include <vector>

namespace quintaro::ui {

namespace {

struct TAccessibleRole {
    const QMetaObject* Class;
    QAccessible::Role Role;
};

// Filled on the user-interface thread only, as the windows are made.
std::vector<TAccessibleRole>& Roles() {
    static std::vector<TAccessibleRole> roles;
    return roles;
}

QAccessibleInterface* RoleAccessible(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    for (const TAccessibleRole& role : Roles()) {
        if (className == QLatin1String(role.Class->className())) {
            return new QAccessibleWidget(static_cast<QWidget*>(object), role.Role);
        }
    }
    return nullptr;
}

} // namespace

void SetAccessibleRole(const QMetaObject& widgetClass, QAccessible::Role role) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(RoleAccessible); });
    for (const TAccessibleRole& known : Roles()) {
        if (known.Class == &widgetClass) {
            return;
        }
    }
    Roles().push_back({&widgetClass, role});
}

void MakeReadable(QLabel& label, const char* name) {
    label.setObjectName(QString::fromLatin1(name));
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label.setFocusPolicy(Qt::StrongFocus); // after the flags, which would make it ClickFocus
}

QLabel* ReadableLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    MakeReadable(*label, name);
    return label;
}

} // namespace quintaro::ui
