// SPDX-License-Identifier: MIT
// A panel or picture that takes a click and a screen reader's press: the board's tiles, the banner.
#include "ui/kit/click_panel.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include <mutex>

namespace quintaro::ui {

namespace {

// What a screen reader sees of a click panel: its role, its name and
// description as set on the widget, and the press action.
class TClickPanelAccessible : public QAccessibleWidget {
public:
    explicit TClickPanelAccessible(TClickPanel* panel)
        : QAccessibleWidget(panel, panel->AccessibleRole()) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    // Asked each time: the role may be set after a screen reader first looked.
    QAccessible::Role role() const override {
        return static_cast<const TClickPanel*>(widget())->AccessibleRole();
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<TClickPanel*>(widget())->Click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
};

QAccessibleInterface* ClickPanelAccessible(const QString& className, QObject* object) {
    auto* panel = qobject_cast<TClickPanel*>(object);
    if (panel == nullptr || className != QLatin1String(TClickPanel::staticMetaObject.className())) {
        return nullptr;
    }
    return new TClickPanelAccessible(panel);
}

} // namespace

TClickPanel::TClickPanel(QWidget* parent) : QLabel(parent) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ClickPanelAccessible); });
}

void TClickPanel::Click() {
    emit clicked();
}

void TClickPanel::mousePressEvent(QMouseEvent* event) {
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = FPressed && event->button() == Qt::LeftButton;
    FPressed = false;
    event->accept();
    // Releasing outside the panel cancels the click, as on any button.
    if (wasPressed && rect().contains(event->position().toPoint())) {
        Click();
    }
}

} // namespace quintaro::ui
