/*
 * Login dialog: the login banner on top and, below it, a framed row with a masked code field and
 * three buttons. validate accepts the dialog only when the typed text equals the access code held
 * in the shared values. changeAccessCode first requires the current code in the field, then asks
 * for a new one and a confirmation, stores it through storeAccessCode and changes the shared value
 * only once storage succeeded.
 */
#include "shell/loginwindow.h"

#include "common/dialogs.h"
#include "common/forms.h"
#include "common/sharedvalues.h"
#include "shell/parameterswindow.h"
#include "shell/pictures.h"
#include "storage/database.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int windowWidth = 640;
constexpr int windowHeight = 330;

} // namespace

LoginWindow::LoginWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Selvano v.18 (Logiciel de gestion commerciale - Mai 2023)"));
    // Centred after the resize, so rect() already measures 640 × 330 when its centre is placed on
    // the screen's centre.
    resize(windowWidth, windowHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    const QPixmap &banner = pictures::picture(pictures::Login);
    auto *picture = new QLabel(this);
    picture->setPixmap(banner);
    picture->setGeometry(0, 0, banner.width(), banner.height());
    // Controls start right under the banner: with its 255 height the frame spans y 255 to 305
    // inside the 330-high window.
    const int h = banner.height();

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(5, h, 630, 50);
    codeEdit = addLabelledField(this, QStringLiteral("Code d'accès :"), {20, h + 20, 100, 20}, {120, h + 20, 100, 20});
    codeEdit->setEchoMode(QLineEdit::Password);
    validateButton = addButton(this, QStringLiteral("Valider"), {230, h + 15, 100, 30});
    cancelButton = addButton(this, QStringLiteral("Annuler"), {350, h + 15, 100, 30});
    changeCodeButton = addButton(this, QStringLiteral("Modifier le mot de passe"), {470, h + 15, 150, 30});
    nameWidgets({{codeEdit, "codeEdit"}, {validateButton, "validateButton"}, {cancelButton, "cancelButton"},
        {changeCodeButton, "changeCodeButton"}});

    // Return in the code field validates, like the button.
    returnKeys.onReturn(codeEdit, [this] { validate(); });
    connect(validateButton, &QPushButton::clicked, this, &LoginWindow::validate);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(changeCodeButton, &QPushButton::clicked, this, &LoginWindow::changeAccessCode);
    codeEdit->setFocus();
}

void LoginWindow::validate()
{
    if (codeEdit->text() == sharedValues().accessCode) {
        accept();
        return;
    }
    dialogs().message(MessageKind::Warning, QStringLiteral("Erreur..."), QStringLiteral("Code d'accès incorrect ! "));
}

void LoginWindow::changeAccessCode()
{
    SharedValues &shared = sharedValues();
    // The current code must be typed first, so only someone who knows it can replace it.
    if (codeEdit->text() != shared.accessCode) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Erreur..."),
            QStringLiteral("Saisissez l'ancien mot de passe dans la case puis cliquez sur le bouton "
                           "MODIFIER ! "));
        return;
    }
    const QString code = dialogs().input(
        QStringLiteral("Nouveau mot de passe"), QStringLiteral("Saisissez le nouveau mot de passe!"), QString());
    // An empty answer leaves the code unchanged.
    if (code.isEmpty())
        return;
    if (!dialogs().askYesNo(QStringLiteral("Confirmation"),
            QStringLiteral("Etes-vous sûr de vouloir remplacer l'ancien mot de passe par le nouveau ?")))
        return;
    // Both tables hold the code, or neither does; memory follows only what is stored.
    if (!storeAccessCode(code))
        return;
    shared.accessCode = code;
    // The field is set to the new code so that Valider accepts straight away.
    codeEdit->setText(code);
    dialogs().message(MessageKind::Information, QStringLiteral("Confirmation..."),
        QStringLiteral("Le mot de passe a été remplacé !. Cliquez sur le bouton VALIDER pour accéder au "
                       "logiciel ! "));
}
