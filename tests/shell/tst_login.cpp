/*
 * Drives the login dialog with key and mouse clicks against a TestDatabase, checking its layout,
 * which typed codes open it, and how a change of access code is asked for, confirmed and stored in
 * FParam and FparamU. Each test builds its own TestDatabase, seeds FParam with exec where needed,
 * then calls restart so the shared values come from that row before any LoginWindow exists.
 * Scripted answers are queued on db.dialogs before the click that asks for them, and the dialogs
 * and messages shown are compared afterwards.
 */
#include "common/sharedvalues.h"
#include "shell/loginwindow.h"
#include "storage/database.h"
#include "records.h"
#include "testsupport.h"
#include "utilities/backups.h"
#include "utilities/yearclosing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Expected entries of db.dialogs.messages(), which joins title and text with a bar; the trailing
// spaces are part of the exact comparison.
const QString wrongCode = QStringLiteral("Erreur...|Code d'accès incorrect ! ");
const QString replaced = QStringLiteral(
    "Confirmation...|Le mot de passe a été remplacé !. Cliquez sur le bouton VALIDER pour accéder au logiciel ! ");
const QString oldCodeFirst
    = QStringLiteral("Erreur...|Saisissez l'ancien mot de passe dans la case puis cliquez sur le bouton MODIFIER ! ");

// The start-up's reading of the parameters, as a restart would do it.
void restart()
{
    // Resetting to defaults first means nothing read by an earlier test or an earlier restart
    // survives; only what loadParameters finds in the current database counts.
    sharedValues() = SharedValues{};
    loadParameters();
}

} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so even tests that insert no row start from freshly loaded
    // shared values.
    void init() { restart(); }
    void layout();
    void validation_data();
    void validation();
    void returnElsewhereDoesNothing();
    void emptyCodeStillOpensAfterAClosing();
    void changeOfCodeIsAskedAfterRestart_data();
    void changeOfCodeIsAskedAfterRestart();
    void changeOfCodeRefusedOrAbandoned_data();
    void changeOfCodeRefusedOrAbandoned();
    void changeOfCodeStoredInBothTablesOrNeither_data();
    void changeOfCodeStoredInBothTablesOrNeither();
};

void TestLogin::layout()
{
    TestDatabase db;
    LoginWindow login;
    login.show();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QCOMPARE(login.size(), QSize(640, 330));
    QCOMPARE(login.windowTitle(), QStringLiteral("Selvano v.18 (Logiciel de gestion commerciale - Mai 2023)"));
    QCOMPARE(login.codeEdit->geometry(), QRect(120, 275, 100, 20));
    // The code field hides what is typed and must hold the focus on opening, so typing goes
    // straight into it.
    QCOMPARE(login.codeEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(login.focusWidget(), login.codeEdit);
    QCOMPARE(login.validateButton->geometry(), QRect(230, 270, 100, 30));
    QCOMPARE(login.cancelButton->geometry(), QRect(350, 270, 100, 30));
    QCOMPARE(login.changeCodeButton->geometry(), QRect(470, 270, 150, 30));
    QCOMPARE(login.codeEdit->accessibleName(), QStringLiteral("Code d'accès :"));
}

void TestLogin::validation_data()
{
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("accepted");
    // A null storedCode means no FParam row at all, which the rows use to check that only an empty
    // code opens such a database and a non-empty one is refused.
    QTest::newRow("empty FParam, empty code") << QString() << QString() << false << true;
    QTest::newRow("empty FParam, empty code, Return") << QString() << QString() << true << true;
    QTest::newRow("empty FParam, default code refused") << QString() << "907381" << false << false;
    QTest::newRow("right code") << "Secret"
                                << "Secret" << true << true;
    // The comparison is case-sensitive: "secret" does not open a database whose code is "Secret".
    QTest::newRow("other case refused") << "Secret"
                                        << "secret" << true << false;
    QTest::newRow("empty refused") << "Secret" << QString() << false << false;
}

void TestLogin::validation()
{
    QFETCH(QString, storedCode);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(bool, accepted);
    TestDatabase db;
    // Null, not merely empty, skips the insert; restart must follow so the inserted code becomes
    // the access code the window checks.
    if (!storedCode.isNull())
        exec(Db::param, "INSERT INTO FParam (MpUser, TauxTva) VALUES (?, '19')", {storedCode});
    restart();
    LoginWindow login;
    login.show();
    QTest::keyClicks(login.codeEdit, typed);
    if (byReturn)
        QTest::keyClick(login.codeEdit, Qt::Key_Return);
    else
        QTest::mouseClick(login.validateButton, Qt::LeftButton);
    // Acceptance hides the dialog with no message; refusal leaves it open with exactly one warning
    // box carrying wrongCode.
    QCOMPARE(login.result() == QDialog::Accepted, accepted);
    QCOMPARE(login.isVisible(), !accepted);
    QCOMPARE(db.dialogs.messages(), accepted ? QStringList() : QStringList{wrongCode});
    if (!accepted)
        QCOMPARE(db.dialogs.shown.last().messageKind, MessageKind::Warning);
}

// A year closed on a new Data folder writes the parameter row: the next start still opens with
// the empty code that opened this one, not with a code nobody chose.
void TestLogin::emptyCodeStillOpensAfterAClosing()
{
    TestDatabase db;
    // Closing needs at least one operation to act on; the closing then writes the parameter row,
    // and restart reads it back before the window is built.
    insertCashOperation(OperationRecord{.number = 1, .receipt = 1000});
    QVERIFY(closeYear(nextAutomaticBackupName(QDate(2026, 12, 12))).isDone());
    restart();
    LoginWindow login;
    login.show();
    QTest::mouseClick(login.validateButton, Qt::LeftButton);
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(db.dialogs.messages(), QStringList());
}

void TestLogin::returnElsewhereDoesNothing()
{
    TestDatabase db;
    LoginWindow login;
    login.show();
    // Return pressed on the focused VALIDER button must neither validate nor show any box; only
    // Return in the code field validates.
    login.validateButton->setFocus();
    QTest::keyClick(login.validateButton, Qt::Key_Return);
    QVERIFY(login.isVisible());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestLogin::changeOfCodeIsAskedAfterRestart_data()
{
    QTest::addColumn<QString>("storedCode");
    QTest::newRow("empty FParam") << QString();
    QTest::newRow("stored code") << "1234";
}

void TestLogin::changeOfCodeIsAskedAfterRestart()
{
    QFETCH(QString, storedCode);
    TestDatabase db;
    // Both rows start from the typed old code: empty when FParam has no row, "1234" otherwise.
    if (!storedCode.isNull())
        exec(Db::param,
            "INSERT INTO FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) VALUES (?,'7','ESPECE','CHEQUE','500','600')",
            {storedCode});
    restart();
    // Holds both quote characters so the round trip through both tables and back into the field is
    // checked with characters that SQL text quoting would break on.
    const QString newCode = QStringLiteral("n\"ew'Code");
    {
        LoginWindow login;
        login.show();
        QTest::keyClicks(login.codeEdit, storedCode);
        // Answers are consumed in order: the text for the new-code input box, then yes to the
        // confirmation.
        db.dialogs.answerInput(newCode);
        db.dialogs.answerYesNo(true);
        QTest::mouseClick(login.changeCodeButton, Qt::LeftButton);
        // Three boxes in order: the input box, the yes/no confirmation, then the message saying
        // the code was replaced.
        QCOMPARE(db.dialogs.shown.size(), 3);
        QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Nouveau mot de passe"));
        QCOMPARE(db.dialogs.shown[0].text, QStringLiteral("Saisissez le nouveau mot de passe!"));
        QCOMPARE(db.dialogs.shown[1].title, QStringLiteral("Confirmation"));
        QCOMPARE(db.dialogs.shown[1].text,
            QStringLiteral("Etes-vous sûr de vouloir remplacer l'ancien mot de passe par le nouveau ?"));
        QCOMPARE(db.dialogs.messages(), QStringList{replaced});
        // The new code is placed in the field, so the following VALIDER click is accepted without
        // retyping.
        QCOMPARE(login.codeEdit->text(), newCode);
        QTest::mouseClick(login.validateButton, Qt::LeftButton);
        QCOMPARE(login.result(), int(QDialog::Accepted));
    }
    QCOMPARE(readRows(Db::param, "SELECT Mp FROM FparamU"), (QList<QStringList>{{newCode}}));
    // The rest of the parameter row is kept, or the defaults written when there was none.
    const QStringList expectedRow = storedCode.isNull() ? QStringList{newCode, "19", "A TERME", "A TERME", "0", "0"}
                                                        : QStringList{newCode, "7", "ESPECE", "CHEQUE", "500", "600"};
    // With no prior row the change writes the defaults "19", "A TERME" and zeros; with a row, its
    // other fields are kept unchanged.
    QCOMPARE(readRows(Db::param, "SELECT * FROM FParam"), QList<QStringList>{expectedRow});

    restart();
    LoginWindow again;
    again.show();
    QTest::keyClicks(again.codeEdit, storedCode);
    QTest::keyClick(again.codeEdit, Qt::Key_Return);
    // After restart the old code no longer opens the dialog; only the new one does.
    QVERIFY(again.isVisible());
    again.codeEdit->clear();
    QTest::keyClicks(again.codeEdit, newCode);
    QTest::keyClick(again.codeEdit, Qt::Key_Return);
    QCOMPARE(again.result(), int(QDialog::Accepted));
}

void TestLogin::changeOfCodeRefusedOrAbandoned_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("old code not in the field") << "wrong" << QString() << false << QStringList{oldCodeFirst};
    QTest::newRow("empty new code") << "1234" << QString() << false << QStringList();
    QTest::newRow("not confirmed") << "1234"
                                   << "9999" << false << QStringList();
}

void TestLogin::changeOfCodeRefusedOrAbandoned()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, confirm);
    QFETCH(QStringList, messages);
    TestDatabase db;
    // The stored code is "1234", so only the rows that type "1234" reach the input box and have
    // answers queued.
    exec(Db::param, "INSERT INTO FParam (MpUser) VALUES ('1234')");
    restart();
    LoginWindow login;
    login.show();
    QTest::keyClicks(login.codeEdit, typed);
    if (typed == QLatin1String("1234")) {
        db.dialogs.answerInput(answer);
        // An empty new code ends the change before the confirmation, so no yes/no answer is
        // queued; allAnswersUsed then proves every queued answer was asked for.
        if (!answer.isEmpty())
            db.dialogs.answerYesNo(confirm);
    }
    QTest::mouseClick(login.changeCodeButton, Qt::LeftButton);
    QVERIFY(db.dialogs.allAnswersUsed());
    QCOMPARE(db.dialogs.messages(), messages);
    // In every row nothing changes: not the code in memory, nor FParam, nor FparamU, whose Mp
    // stays empty.
    QCOMPARE(sharedValues().accessCode, QStringLiteral("1234"));
    QCOMPARE(readRows(Db::param, "SELECT MpUser FROM FParam"), (QList<QStringList>{{"1234"}}));
    QCOMPARE(readRows(Db::param, "SELECT Mp FROM FparamU"), (QList<QStringList>{{""}}));
}

void TestLogin::changeOfCodeStoredInBothTablesOrNeither_data()
{
    QTest::addColumn<QString>("refusingTable");
    QTest::newRow("FparamU refuses") << "FparamU";
    QTest::newRow("FParam refuses") << "FParam";
}

void TestLogin::changeOfCodeStoredInBothTablesOrNeither()
{
    QFETCH(QString, refusingTable);
    TestDatabase db;
    exec(Db::param, "INSERT INTO FParam (MpUser) VALUES ('1234')");
    // The trigger aborts any update of one table; since both tables are then checked unchanged,
    // the other table's update must not persist either.
    if (refusingTable == QLatin1String("FparamU"))
        exec(Db::param, "CREATE TRIGGER refuse BEFORE UPDATE ON FparamU BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else
        exec(Db::param, "CREATE TRIGGER refuse BEFORE UPDATE ON FParam BEGIN SELECT RAISE(ABORT, 'refused'); END");
    restart();
    LoginWindow login;
    login.show();
    QTest::keyClicks(login.codeEdit, QStringLiteral("1234"));
    db.dialogs.answerInput(QStringLiteral("5678"));
    db.dialogs.answerYesNo(true);
    QTest::mouseClick(login.changeCodeButton, Qt::LeftButton);

    // One box saying what was refused, never "remplacé"; the old code still opens the program.
    QCOMPARE(db.dialogs.messages().size(), 1);
    // The box text starts with the trigger's RAISE message, so the database error reaches the
    // user.
    QVERIFY(db.dialogs.messages().constFirst().startsWith(QStringLiteral("Erreur|refused")));
    QCOMPARE(sharedValues().accessCode, QStringLiteral("1234"));
    // The field keeps the old code, which therefore still validates.
    QCOMPARE(login.codeEdit->text(), QStringLiteral("1234"));
    QCOMPARE(readRows(Db::param, "SELECT MpUser FROM FParam"), (QList<QStringList>{{"1234"}}));
    QCOMPARE(readRows(Db::param, "SELECT Mp FROM FparamU"), (QList<QStringList>{{""}}));
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
