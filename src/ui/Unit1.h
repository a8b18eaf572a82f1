#pragma once

#include "game/game_history.h"
#include "game/spin_game.h"
#include "ui/form_controls.h"
#include "ui/form_options.h"

#include <QMainWindow>

class QAction;

namespace quintaro::ui {

class TTableKeys;
class TTileMark;

// The program's one window: the number board, the three readout groups, the
// threshold slider, the buttons, the banner and the menu. It holds the game
// and draws the game's readout after every operation; it computes nothing of
// the game itself.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(TFormOptions options, QWidget* parent = nullptr);

public slots:
    // The start-up sequence. It runs once, on the window's first activation;
    // later calls do nothing, since running it again would zero the tallies in
    // the middle of a game and move the window.
    void frm1act();

    // The one path behind every tile's handler (clz, cl1 ... cl36) and every
    // result typed on the keyboard.
    void RecordTile(int number);

    void Button3Click();
    void trbch(int position);
    void Button2Click();
    void N3Click();
    void N4Click();
    void Bnrcl();

    // Take back the last result or reset, and bring it back again (Ctrl+Z,
    // Ctrl+Shift+Z and Ctrl+Y). The slider is a setting and stays where it is.
    void Undo();
    void Redo();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void WireControls();
    void WireKeys();
    void MarkPending(int number);
    void CentreOnScreen();
    bool LoadBanner();
    void DrawReadout();
    void ShowGame();
    void StepHistory(bool (TGameHistory::*step)(TSpinGame&));
    QString ProgramFile(const char* name) const;

    TFormOptions FOptions;
    TSpinGame FGame;
    TGameHistory FHistory;
    TFormControls FControls;
    TTableKeys* FKeys = nullptr;
    TTileMark* FTileMark = nullptr;
    QString FBannerLink;
    bool FStartUpDone = false;
};

} // namespace quintaro::ui
