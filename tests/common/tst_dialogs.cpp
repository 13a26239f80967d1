/*
 * Checks that the Qt dialog front end shows each message kind and each question with the matching
 * QMessageBox icon, title and text. It also checks that a reported refusal and a failed database
 * update are announced at the expected severity. readBox opens a real box and reads it from inside
 * the box's own modal loop. It answers questions No, so the calls under test return.
 */
#include "common/dialogs.h"
#include "common/outcome.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// QFETCH can carry MessageKind in a data column only once the enum is declared as a metatype.
Q_DECLARE_METATYPE(MessageKind)

namespace {

struct ShownBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Runs `show`, which opens a box, and reads the box as a person sees it before answering it.
ShownBox readBox(const std::function<void()> &show)
{
    ShownBox shown;
    // The zero-delay timer is queued before show() because show() blocks in the box's modal loop.
    // The timer fires inside that loop, while the box is the active modal widget. If no box is
    // found, the defaults (NoIcon, empty texts) stay and the comparisons report the mismatch.
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->icon(), box->windowTitle(), box->text()};
        // A question is answered No; a message is read and closed.
        if (QAbstractButton *no = box->button(QMessageBox::No))
            no->click();
        else
            box->accept();
    });
    show();
    return shown;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void messagesShowTheIconOfTheirKind_data();
    void messagesShowTheIconOfTheirKind();
    void questionsShowTheQuestionIcon();
    void refusalsAreWarningsAndFailuresCritical();
};

void TestDialogs::messagesShowTheIconOfTheirKind_data()
{
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("information") << MessageKind::Information << QMessageBox::Information;
    QTest::newRow("warning") << MessageKind::Warning << QMessageBox::Warning;
    QTest::newRow("critical") << MessageKind::Critical << QMessageBox::Critical;
}

void TestDialogs::messagesShowTheIconOfTheirKind()
{
    QFETCH(MessageKind, kind);
    QFETCH(QMessageBox::Icon, icon);
    QtDialogs screen;
    const ShownBox shown
        = readBox([&] { screen.message(kind, QStringLiteral("Erreur"), QStringLiteral("Date incorrecte !")); });
    QCOMPARE(shown.icon, icon);
    QCOMPARE(shown.title, QStringLiteral("Erreur"));
    QCOMPARE(shown.text, QStringLiteral("Date incorrecte !"));
}

void TestDialogs::questionsShowTheQuestionIcon()
{
    QtDialogs screen;
    const QString question = QStringLiteral("Etes-vous sûr de vouloir supprimer ce produit?");
    ShownBox shown = readBox([&] { QVERIFY(!screen.askYesNo(QStringLiteral("Confirmation"), question)); });
    QCOMPARE(shown.icon, QMessageBox::Question);
    QCOMPARE(shown.title, QStringLiteral("Confirmation"));
    QCOMPARE(shown.text, question);
    shown = readBox([&] {
        QCOMPARE(screen.askYesNoCancel(QStringLiteral("Suppression d'un produit"), question), Dialogs::Answer::No);
    });
    QCOMPARE(shown.icon, QMessageBox::Question);
    QCOMPARE(shown.title, QStringLiteral("Suppression d'un produit"));
}

void TestDialogs::refusalsAreWarningsAndFailuresCritical()
{
    TestDatabase db;
    // Both reports are expected in db.dialogs.shown in order, each titled "Erreur": the refusal as
    // a warning, then the failing update as critical.
    reportOutcome(Outcome::refused(QStringLiteral("Date début incorrecte ! ")));
    QVERIFY(!runUpdate(Db::prod, "insert into nowhere values (1)"));
    QCOMPARE(db.dialogs.shown.size(), 2);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
    QCOMPARE(db.dialogs.shown[0].messageKind, MessageKind::Warning);
    QCOMPARE(db.dialogs.shown[1].title, QStringLiteral("Erreur"));
    QCOMPARE(db.dialogs.shown[1].messageKind, MessageKind::Critical);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
