// SPDX-License-Identifier: MIT
// The main window's start-up (centred on the screen, the banner file and its link) and the links it
// opens.
#include "ui/Unit1.h"

#include "ui/journal/journal_keeper.h"

#include "ui/centring.h"
#include "ui/desktop/banner_file.h"
#include "ui/desktop/links.h"
#include "ui/kit/click_panel.h"
#include "ui/pictures/fitted_picture.h"
#include "ui/readout/readout_groups.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace quintaro::ui {

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The desktop activates the window again whenever it gets the focus back;
    // only the first activation starts the program up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        frm1act();
    }
}

// Queued rather than run here: the window is only being shown, and start-up
// moves it and may open an error box over it.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FStartUpDone && !FStartUpQueued) {
        FStartUpQueued = true;
        QMetaObject::invokeMethod(this, &TForm1::frm1act, Qt::QueuedConnection);
    }
}

void TForm1::frm1act() {
    if (FStartUpDone) {
        return;
    }
    FStartUpDone = true;
    CentreOnScreen();
    FBannerLink = ReadBannerLink(ProgramFile(kBannerLinkFileName));
    DescribeBanner(*FControls.Image2, FBannerLink);
    FGame.ZeroCounters();
    // A journal the player turned on before goes on where it ended.
    Journal().ContinueRemembered();
    if (!LoadBanner()) {
        return;
    }
    FControls.Readout->NarrowThreshold();
}

void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The primary screen need not stand at the desktop's origin.
    move(screen->geometry().topLeft() + CentredTopLeft(screen->size(), frameGeometry().size()));
}

// False when the banner file cannot be opened: start-up ends there.
bool TForm1::LoadBanner() {
    const TBannerLoad load =
        LoadBannerFile(ProgramFile(kBannerFileName), ShownSize(*FControls.Image2));
    if (load.Status == TBannerStatus::Loaded) {
        FControls.Image2->setPixmap(QPixmap::fromImage(load.Picture));
        return true;
    }
    // Either way the built-in banner stays.
    ShowPendingPicture(*FControls.Image2);
    if (FOptions.ReportError) {
        FOptions.ReportError(this, load.Message);
    }
    return load.Status != TBannerStatus::CannotOpen;
}

QString TForm1::ProgramFile(const char* name) const {
    return QDir::cleanPath(
        QDir(FOptions.ProgramFolder).absoluteFilePath(QString::fromLatin1(name)));
}

void TForm1::Button2Click() {
    OpenLink(FOptions.OpenLink, FOptions.Website, FOptions.ProgramFolder, this);
}

void TForm1::N3Click() {
    OpenLink(FOptions.OpenLink, FOptions.Website + QString::fromLatin1(kHelpPath),
             FOptions.ProgramFolder, this);
}

void TForm1::Bnrcl() {
    OpenLink(FOptions.OpenLink, FBannerLink, FOptions.ProgramFolder, this);
}

} // namespace quintaro::ui
