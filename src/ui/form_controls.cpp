// SPDX-License-Identifier: MIT
// The main window's controls, built back to front into its client area, and their Tab chain.
#include "ui/form_controls.h"

#include "ui/board/board.h"
#include "ui/kit/click_panel.h"
#include "ui/kit/fonts.h"
#include "ui/kit/place.h"
#include "ui/kit/reader_description.h"
#include "ui/pictures/fitted_picture.h"
#include "ui/readout/readout_groups.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace quintaro::ui {

namespace {

// The background is the only control that follows the window's size: it sits
// alone in the client area's layout, every other control at a fixed place.
QLabel* BuildBackground(QWidget* client) {
    auto* background = new TFittedPicture(client, QStringLiteral(":/background.jpg"));
    background->setObjectName(QStringLiteral("Image1"));
    background->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QGridLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background, 0, 0);
    return background;
}

TClickPanel* BuildBanner(QWidget* client) {
    auto* banner = Place<TClickPanel>(client, "Image2", {808, 24, 161, 497});
    // Start-up puts the banner file in its place; the built-in one is decoded only if it is
    // painted before that, or if the file cannot be shown.
    ShowStretchedWhenPainted(*banner, QStringLiteral(":/banner.jpg"));
    banner->setCursor(Qt::PointingHandCursor);
    banner->setAccessibleName(QStringLiteral("Баннер"));
    banner->SetAccessibleRole(QAccessible::Link);
    return banner;
}

QPushButton* BuildButton(QWidget* client, const char* name, const QRect& geometry,
                         const QString& caption, const QFont& font) {
    auto* button = Place<QPushButton>(client, name, geometry);
    button->setText(caption);
    button->setFont(font);
    button->setAutoDefault(true);
    // A click leaves the focus where it was, on the board as a rule, so a result typed after a
    // click on "СБРОС" goes to the board and Enter does not press the button again; Tab still
    // stops here.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// The window's Tab chain joins each part's own: the board, the two buttons, the readout's stops.
void SetFocusOrder(const TFormControls& controls) {
    std::vector<QWidget*> chain{controls.Panel1, controls.Button2, controls.Button3};
    for (QWidget* stop : controls.Readout->TabChain()) {
        chain.push_back(stop);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

} // namespace

TFormControls BuildControls(QWidget* client, const QString& website) {
    TFormControls controls;
    controls.Image1 = BuildBackground(client);
    controls.Image2 = BuildBanner(client);
    controls.Panel1 = new TBoardPanel(client);
    // An ampersand in the address is text, not a shortcut marker.
    const QString websiteCaption = QString(website).replace(u'&', QStringLiteral("&&"));
    controls.Button2 = BuildButton(client, "Button2", {32, 240, 369, 41}, websiteCaption,
                                   MakeFont(TFace::Arial, 24, {.Italic = true, .Underline = true}));
    controls.Button3 = BuildButton(client, "Button3", {416, 240, 369, 41}, QStringLiteral("СБРОС "),
                                   MakeFont(TFace::Arial, 19));
    controls.Readout = new TReadoutGroups(client);
    SetFocusOrder(controls);
    return controls;
}

void DescribeBanner(TClickPanel& banner, const QString& link) {
    DescribeForReader(banner, link.isEmpty() ? QStringLiteral("Никуда не ведёт")
                                             : QStringLiteral("Ведёт на ") + link);
}

} // namespace quintaro::ui
