// SPDX-License-Identifier: MIT
// "Справка Quintaro": the player's guide, read from the program's resources, in a window of its
// own.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace quintaro::ui {

// The guide's title, as the window and a screen reader name it.
inline constexpr char kGuideTitle[] = "Справка Quintaro";
// What a screen reader calls the guide's text.
inline constexpr char kGuideTextName[] = "Справка";
// Where the guide stands among the program's resources.
inline constexpr char kGuideSource[] = "qrc:/guide/guide.html";

// An ordinary window of the program, not kept above the main window: either comes to the front
// when clicked. It takes the focus when it opens, since it is there to be read and scrolled; Tab
// walks its links, Enter follows one, Esc closes it. Nothing in it computes or changes the game.
class TGuideWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the main window, which places it as every window it opens.
    explicit TGuideWindow(QWidget* owner);

    // Shows the guide where it was placed or left, or brings it to the front when it is open
    // behind another window.
    void Open();

    QTextBrowser& Text() const { return *FText; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowAnchor(const QUrl& link);

    QTextBrowser* FText = nullptr;
};

} // namespace quintaro::ui
