/*
 * The parameters dialog and storeAccessCode, which both write FParam in the param database.
 * showParameters reads the stored row, falls back to the defaults when none is found, stops when
 * the read fails, shares the values and fills the fields. saveParameters checks and normalises the
 * input, replaces the FParam row in one transaction and copies the saved values into the shared
 * values only after the commit. storeAccessCode changes just the code, in FParam and FparamU
 * together; openParametersWindow builds a fresh dialog, fills it and runs it modally.
 */
#include "shell/parameterswindow.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/screenfonts.h"
#include "common/sharedvalues.h"
#include "storage/columns.h"
#include "storage/database.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int windowWidth = 800;
constexpr int windowHeight = 400;
const QStringList paymentModes{
    QStringLiteral("ESPECE"), QStringLiteral("CHEQUE"), QStringLiteral("VIREMENT BANCAIRE"), QStringLiteral("A TERME")};

// No selection (index −1, as after a stored mode not in the list) gives the default reception
// mode, for either box.
QString chosenMode(const QComboBox *box)
{
    return box->currentIndex() < 0 ? defaultParameters().receptionMode : box->currentText();
}

QString amountOrZero(const QString &typed)
{
    // An amount that fails isValidAmount is saved as "0".
    return QString::number(isValidAmount(typed) ? amountValue(typed) : 0);
}

void addSeparator(QWidget *parent, int y)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(15, y, 770, 1);
}

QLabel *addSectionLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    QLabel *label = addLabel(parent, text, geometry);
    label->setFont(screenFont(ScreenFont::VerdanaBold10));
    return label;
}

QComboBox *addModeBox(QWidget *parent, const QString &caption, const QRect &labelGeometry, const QRect &boxGeometry)
{
    auto *box = new QComboBox(parent);
    box->addItems(paymentModes);
    placeWithCaption(box, caption, labelGeometry, boxGeometry);
    return box;
}

} // namespace

bool storeAccessCode(const QString &code)
{
    // Nothing is written when the transaction could not start.
    Transaction transaction(Db::param);
    if (!transaction.ok())
        return false;
    const std::optional<bool> hasRow = readHasRow(Db::param, "SELECT * FROM FParam");
    // No answer means the read failed; stop before writing.
    if (!hasRow)
        return false;
    const StoredParameters &defaults = defaultParameters();
    // An existing row gets only its code replaced; an empty table gets the full default row
    // carrying the new code.
    const bool stored = *hasRow
        ? runUpdate(Db::param, "UPDATE FParam SET MpUser=?", {code})
        : runUpdate(Db::param, "Insert into fparam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values(?,?,?,?,?,?)",
            {code, defaults.vatRate, defaults.receptionMode, defaults.invoiceMode, defaults.initialCashBalance,
                defaults.initialBankBalance});
    // Short-circuited: the commit runs only when both updates succeeded, and FparamU rows whose mp
    // is 'x' keep their value.
    return stored && runUpdate(Db::param, "UPDATE FparamU SET Mp=? where mp<>'x'", {code}) && transaction.commit();
}

ParametersWindow::ParametersWindow(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Selvano v.18 (Logiciel de gestion facturation réelle - Mai 2023) - Paramètres..."));
    resize(windowWidth, windowHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    buildControls();
    connect(saveButton, &QPushButton::clicked, this, &ParametersWindow::saveParameters);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ParametersWindow::buildControls()
{
    QLabel *title = addLabel(this, QStringLiteral("PARAMETRES DE GESTION"), {250, 20, 300, 25});
    title->setFont(screenFont(ScreenFont::Title));
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(10, 50, 780, 210);

    addSectionLabel(this, QStringLiteral("Code d'accès au logiciel:"), {20, 70, 200, 20});
    oldCodeEdit = addLabelledField(this, QStringLiteral("Ancien code:"), {250, 70, 100, 20}, {340, 70, 100, 20});
    // The old fields only show what is stored.
    oldCodeEdit->setReadOnly(true);
    newCodeEdit = addLabelledField(this, QStringLiteral("Nouveau code:"), {500, 70, 100, 20}, {600, 70, 100, 20});
    for (QLineEdit *code : {oldCodeEdit, newCodeEdit})
        code->setEchoMode(QLineEdit::Password);
    addSeparator(this, 98);

    addSectionLabel(this, QStringLiteral("Solde initial:"), {20, 110, 200, 20});
    cashEdit = addLabelledField(this, QStringLiteral("Caisse:"), {250, 110, 100, 20}, {340, 110, 100, 20});
    bankEdit = addLabelledField(this, QStringLiteral("Banque:"), {500, 110, 100, 20}, {600, 110, 100, 20});
    // Shown until showParameters replaces them.
    cashEdit->setText(QStringLiteral("0.00"));
    bankEdit->setText(QStringLiteral("0.00"));
    addSeparator(this, 138);

    addSectionLabel(this, QStringLiteral("Taux TVA par défaut :"), {20, 150, 200, 20});
    oldRateEdit = addLabelledField(this, QStringLiteral("Ancien taux:"), {250, 150, 100, 20}, {340, 150, 20, 20});
    oldRateEdit->setReadOnly(true);
    addLabel(this, QStringLiteral("%"), {370, 150, 20, 20});
    newRateEdit = addLabelledField(this, QStringLiteral("Nouveau taux:"), {500, 150, 100, 20}, {600, 150, 20, 20});
    addLabel(this, QStringLiteral("%"), {630, 150, 20, 20});
    addSeparator(this, 178);

    addSectionLabel(this, QStringLiteral("Mode de payement par défaut:"), {20, 190, 230, 20});
    receptionModeBox = addModeBox(this, QStringLiteral("Bon de réception"), {340, 190, 100, 20}, {340, 212, 140, 20});
    invoiceModeBox = addModeBox(this, QStringLiteral("Facture"), {610, 190, 100, 20}, {610, 212, 140, 20});

    saveButton = addButton(this, QStringLiteral("Enregistrer les paramètres"), {640, 267, 150, 30});
    doneButton = addButton(this, QStringLiteral("Terminé"), {10, 267, 100, 30});

    nameWidgets({{oldCodeEdit, "oldCodeEdit"}, {newCodeEdit, "newCodeEdit"}, {cashEdit, "cashEdit"},
        {bankEdit, "bankEdit"}, {oldRateEdit, "oldRateEdit"}, {newRateEdit, "newRateEdit"}, {saveButton, "saveButton"},
        {receptionModeBox, "receptionModeBox"}, {invoiceModeBox, "invoiceModeBox"}, {doneButton, "doneButton"}});
}

void ParametersWindow::showParameters()
{
    const Lookup<StoredParameters> stored = readParameters();
    if (stored.isFailed())
        return;
    // With no stored row, the defaults are shown and shared.
    const StoredParameters &parameters = stored.isFound() ? stored.value() : defaultParameters();
    shareParameters(parameters);
    oldCodeEdit->setText(parameters.accessCode);
    newCodeEdit->setText(parameters.accessCode);
    oldRateEdit->setText(parameters.vatRate);
    newRateEdit->setText(parameters.vatRate);
    // findText gives −1 for a mode outside the four, leaving the box without a selection.
    receptionModeBox->setCurrentIndex(receptionModeBox->findText(parameters.receptionMode));
    invoiceModeBox->setCurrentIndex(invoiceModeBox->findText(parameters.invoiceMode));
    cashEdit->setText(formatAmount(parameters.initialCashBalance));
    bankEdit->setText(formatAmount(parameters.initialBankBalance));
}

void ParametersWindow::saveParameters()
{
    const QString code = newCodeEdit->text();
    if (code.isEmpty()) {
        dialogs().message(
            MessageKind::Warning, QStringLiteral("Erreur"), QStringLiteral("Vous devez saisir un mot de passe ! "));
        return;
    }
    // The rate is kept as typed when valid, else "0".
    const QString rate = isValidAmount(newRateEdit->text()) ? newRateEdit->text() : QStringLiteral("0");
    const QString cash = amountOrZero(cashEdit->text());
    const QString bank = amountOrZero(bankEdit->text());

    // The row is replaced as a whole; a failed insert must not leave the table empty.
    Transaction transaction(Db::param);
    // Delete, insert and commit run in that order and stop at the first failure.
    const bool saved = runUpdate(Db::param, "Delete from FParam")
        && runUpdate(Db::param, "Insert into fparam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values(?,?,?,?,?,?)",
            {code, rate, chosenMode(receptionModeBox), chosenMode(invoiceModeBox), cash, bank})
        && transaction.commit();
    // On failure the shared values stay as they were and the dialog stays open.
    if (!saved)
        return;

    SharedValues &shared = sharedValues();
    shared.accessCode = code;
    shared.vatRate = rate;
    shared.initialCashBalance = cash;
    shared.initialBankBalance = bank;
    dialogs().message(
        MessageKind::Information, QStringLiteral("Confirmation"), QStringLiteral("Paramètres enregistrés ! "));
    accept();
}

// The screen number is not used.
void openParametersWindow(int)
{
    ParametersWindow window;
    // Filled before exec, so the dialog opens with the stored values.
    window.showParameters();
    window.exec();
}
