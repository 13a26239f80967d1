/*
 * Declares the installer's window, which builds its controls in code and drives installation steps
 * through the dialogs and places it is given. The steps run in a fixed order from install(), and
 * the installing flag ties them to close handling.
 */
#pragma once

#include "setup/setupplaces.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class SetupDialogs;

namespace installation {
struct CopyFailure;
}

// The installer's one window: the destination, the "Installer" button and the progress of the
// installation. It closes itself once the installation has ended.
class SetupWindow : public QWidget {
    Q_OBJECT
public:
    SetupWindow(SetupDialogs &dialogs, SetupPlaces places, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void chooseFolder();
    void install();
    bool confirmOverwrite(const QString &destination);
    bool copyApplication(const QString &destination);
    void listCopiedEntries();
    void writeConfiguration(const QString &destination);
    void createIcons(const QString &destination);
    void finish();
    void stop(const installation::CopyFailure &failure);
    void setButtonsEnabled(bool enabled);
    void showStatus(const QString &text);
    void advance(int amount);
    void advanceRandomly();
    void pause(int milliseconds);

    // Held by reference: the dialogs object must outlive the window.
    SetupDialogs &dialogs;
    const SetupPlaces places;
    // True from install's first step until stop or finish; closeEvent refuses to close while it is
    // set.
    bool installing = false;

    QLabel *bannerLabel = nullptr;
    QFrame *separatorLine = nullptr;
    QLabel *destinationLabel = nullptr;
    QLineEdit *destinationEdit = nullptr;
    QPushButton *chooseFolderButton = nullptr;
    QPushButton *installButton = nullptr;
    QGroupBox *progressGroup = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *statusLabel = nullptr;
};
