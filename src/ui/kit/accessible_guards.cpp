// SPDX-License-Identifier: MIT
// One accessibility factory for the classes whose toolkit interfaces fail a screen reader.
#include "ui/kit/accessible_guards.h"

#include "ui/kit/accessible_item_view.h"
#include "ui/kit/accessible_scroll_area.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QScrollArea>

#include <array>
#include <mutex>

namespace quintaro::ui {

namespace {

// A top-level widget is a window to a reader, whose name it announces; inside another it is the
// plain widget it always was. Asked each time, for a widget given another parent later.
class TPlainWindowAccessible : public QAccessibleWidget {
public:
    explicit TPlainWindowAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface* ScrollArea(QWidget* widget) {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    return area == nullptr ? nullptr : new TAccessibleScrollArea(area);
}

QAccessibleInterface* ItemView(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    return view == nullptr ? nullptr : new TAccessibleItemView(view);
}

// Only where no interface for a class nearer the widget's own was found: the toolkit's dialogs,
// main windows and menus keep theirs.
QAccessibleInterface* PlainWindow(QWidget* widget) {
    return widget->isWindow() ? new TPlainWindowAccessible(widget) : nullptr;
}

struct TGuard {
    const char* ClassName;
    QAccessibleInterface* (*Make)(QWidget*);
};

// The toolkit's classes by the names its factory knows them by: a class derived from one of them
// reaches it when no factory knows the derived class's own name.
constexpr std::array kGuards{
    TGuard{"QAbstractScrollArea", ScrollArea},
    TGuard{"QScrollArea", ScrollArea},
    TGuard{"QTableView", ItemView},
    TGuard{"QListView", ItemView},
    TGuard{"QWidget", PlainWindow},
};

// The toolkit's cache owns what is made here from the moment it is returned.
QAccessibleInterface* GuardedAccessible(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    for (const TGuard& guard : kGuards) {
        if (className == QLatin1String(guard.ClassName)) {
            return guard.Make(static_cast<QWidget*>(object));
        }
    }
    return nullptr;
}

} // namespace

void InstallAccessibleGuards() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(GuardedAccessible); });
}

} // namespace quintaro::ui
