// SPDX-License-Identifier: MIT
// Controls made under their fixed names at fixed places in their parent.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

namespace quintaro::ui {

// Creates a control owned by its parent, under its designer name, at a fixed
// place in the parent's client area.
template <class TControl>
TControl* Place(QWidget* parent, std::string_view name, const QRect& geometry) {
    auto* control = new TControl(parent);
    control->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    control->setGeometry(geometry);
    return control;
}

} // namespace quintaro::ui
