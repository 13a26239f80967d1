#include "benchcontext.h"
#include "common/conversions.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "entries.h"
#include "stock/receptionpage.h"
#include "stock/receptions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

// The document entry on the reception tab as a user drives it: a keystroke in each kind of
// field, a proposal chosen, the number list opened, receptions shown, a line added and a
// reception saved.

namespace {

// The tab as the window builds it, shown offscreen, kept for every entry.
struct Tab {
    CurrentValues values;
    std::unique_ptr<ReceptionPage> page;

    Tab()
        : page(std::make_unique<ReceptionPage>(values))
    {
        fillReceptionNumbers(page->numberBox);
        page->resize(1400, 760);
        page->show();
    }
};

// Built on first use, and gone with the application's other windows before it ends.
std::unique_ptr<Tab> &sharedTab()
{
    static std::unique_ptr<Tab> shared;
    return shared;
}

Tab &tab()
{
    if (!sharedTab())
        sharedTab() = std::make_unique<Tab>();
    return *sharedTab();
}

// A reception with exactly `lines` product lines, as the generator makes one of each size.
qint64 receptionOf(const BenchContext &context, int lines)
{
    DirectStatement found = context.limitFile(Db::br).prepare(
        "select numdoc from fbr where codeprod<>9999 group by numdoc having count(*)=? limit 1");
    found.bind(1, qint64(lines));
    const qint64 number = found.next() ? found.integer(0) : 0;
    found.reset();
    return number;
}

// Typed texts that a user types one key at a time: every prefix of a few stored names.
QStringList prefixesOf(const BenchContext &context, Db::Connection file, const char *sql)
{
    DirectStatement names = context.limitFile(file).prepare(sql);
    QStringList prefixes;
    while (names.next() && prefixes.size() < 60) {
        const QString name = QString::fromUtf8(names.text(0)).toUpper();
        for (int length = 1; length <= std::min<int>(4, int(name.size())); ++length)
            prefixes << name.left(length);
    }
    names.reset();
    return prefixes;
}

// A keystroke in one field: the program refills the selection list from its lists in memory;
// the limit asks SQLite for the same rows through the column's index.
Entry keystroke(const BenchContext &context, const QString &name, QLineEdit *ReceptionPage::*field,
    const char *limitSql, const char *namesSql, Db::Connection file)
{
    auto prefixes = std::make_shared<QStringList>(prefixesOf(context, file, namesSql));
    auto next = std::make_shared<int>(0);
    auto statement = std::make_shared<DirectStatement>(context.limitFile(file).prepare(limitSql));
    Entry entry;
    entry.name = name;
    entry.worst = true;
    entry.program.prepare = [field] { (tab().page.get()->*field)->clear(); };
    entry.program.run
        = [field, prefixes, next] { (tab().page.get()->*field)->setText(prefixes->at(*next % prefixes->size())); };
    entry.program.finish = [next] { ++*next; };
    entry.limit.run = [statement, prefixes, next] {
        statement->bind(1, (prefixes->at(*next % prefixes->size()) + QLatin1Char('%')).toUtf8());
        QStringList texts;
        while (statement->next())
            texts << QString::fromUtf8(statement->text(1)).toUpper();
        statement->reset();
    };
    return entry;
}

} // namespace

void releaseDocumentEntries()
{
    sharedTab().reset();
}

std::vector<Entry> documentEntries(const BenchContext &context)
{
    std::vector<Entry> entries;
    entries.push_back(keystroke(context, QStringLiteral("type-ahead keystroke, Désignation:"),
        &ReceptionPage::designationEdit, "select codeprod, prod from fprod where prod like ? order by prod",
        "select prod from fprod order by codeprod", Db::prod));
    entries.push_back(keystroke(context, QStringLiteral("type-ahead keystroke, Famille:"), &ReceptionPage::familyEdit,
        "select distinct fam, fam from fprod where fam like ? order by fam", "select fam from fprod order by codeprod",
        Db::prod));
    entries.push_back(keystroke(context, QStringLiteral("type-ahead keystroke, Référence:"),
        &ReceptionPage::referenceEdit, "select distinct ref, ref from fprod where ref like ? order by ref",
        "select ref from fprod order by codeprod", Db::prod));
    entries.push_back(keystroke(context, QStringLiteral("type-ahead keystroke, Fournisseur:"),
        &ReceptionPage::supplierEdit, "select codefour, four from ffour where four like ? order by four",
        "select four from ffour order by codefour", Db::four));

    {
        // Choosing the first product proposed for "P": the fields filled from the product.
        auto statement = std::make_shared<DirectStatement>(
            context.limitFile(Db::prod).prepare("select * from fprod where codeprod=?"));
        Entry entry;
        entry.name = QStringLiteral("choosing a proposal");
        entry.program.prepare = [] {
            tab().page->designationEdit->clear();
            tab().page->designationEdit->setText(QStringLiteral("P"));
        };
        entry.program.run = [] {
            QTreeWidget *list = tab().page->selectionList;
            if (QTreeWidgetItem *row = list->topLevelItem(0))
                emit list->itemClicked(row, 0);
        };
        entry.limit.prepare = [] {
            tab().page->designationEdit->clear();
            tab().page->designationEdit->setText(QStringLiteral("P"));
        };
        entry.limit.run = [statement] {
            const QTreeWidgetItem *row = tab().page->selectionList->topLevelItem(0);
            statement->bind(1, row ? row->text(0).toLongLong() : 0);
            statement->next();
            statement->reset();
        };
        entries.push_back(entry);
    }

    {
        auto statement = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("SELECT DISTINCT numdoc FROM fbr order by numdoc"));
        Entry entry;
        entry.name = QStringLiteral("number drop-down opened");
        entry.program.run = [] { tab().page->numberBox->showPopup(); };
        entry.program.finish = [] { tab().page->numberBox->hidePopup(); };
        entry.limit.run = [statement] {
            QStringList numbers;
            while (statement->next())
                numbers << QString::number(statement->integer(0));
            statement->reset();
        };
        entries.push_back(entry);
    }

    for (const int lines : {10, 500}) {
        const qint64 number = receptionOf(context, lines);
        auto reception
            = std::make_shared<DirectStatement>(context.limitFile(Db::br).prepare("SELECT * FROM fbr where numdoc=?"));
        auto designations = std::make_shared<DirectStatement>(context.limitFile(Db::prod).prepare(
            "SELECT codeprod, prod FROM fprod where codeprod in (SELECT value FROM json_each(?))"));
        Entry entry;
        entry.name = QStringLiteral("showReception of %1 lines").arg(lines);
        entry.program.prepare = [number] { tab().page->numberBox->setEditText(QString::number(number)); };
        entry.program.run = [] { tab().page->showReception(); };
        entry.limit.run = [reception, designations, number] {
            reception->bind(1, number);
            QByteArray codes("[");
            while (reception->next()) {
                if (reception->integer(4) != 9999)
                    codes += QByteArray::number(reception->integer(4)) + ',';
            }
            reception->reset();
            codes.back() = ']';
            designations->bind(1, codes);
            while (designations->next()) { }
            designations->reset();
        };
        entries.push_back(entry);
    }

    {
        // A line replaced in a reception of 10 lines, so every run finds the same reception.
        const qint64 number = receptionOf(context, 10);
        DirectStatement first = context.limitFile(Db::br).prepare(
            "select codeprod from fbr where numdoc=? and codeprod<>9999 order by codeprod limit 1");
        first.bind(1, number);
        const qint64 product = first.next() ? first.integer(0) : 0;
        first.reset();
        DirectStatement names
            = context.limitFile(Db::prod).prepare("select fam, ref, prod from fprod where codeprod=?");
        names.bind(1, product);
        names.next();
        const QStringList productNames{
            QString::fromUtf8(names.text(0)), QString::fromUtf8(names.text(1)), QString::fromUtf8(names.text(2))};
        names.reset();
        const auto load = [number] {
            ReceptionPage &page = *tab().page;
            page.numberBox->setEditText(QString::number(number));
            page.showReception();
        };
        Entry add;
        add.name = QStringLiteral("addReceptionLine");
        add.program.prepare = [load, productNames] {
            load();
            ReceptionPage &page = *tab().page;
            page.familyEdit->setText(productNames[0]);
            page.referenceEdit->setText(productNames[1]);
            page.designationEdit->setText(productNames[2]);
            page.unitBox->setEditText(QStringLiteral("U"));
            page.quantityEdit->setText(QStringLiteral("3"));
            page.unitPriceEdit->setText(QStringLiteral("12.50"));
        };
        add.program.run = [] { tab().page->addLine(); };
        // By hand: the line, the total and the settlement line in one transaction.
        DirectConnection *file = &context.limitFile(Db::br);
        auto line = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("update fbr set um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?"));
        auto sum = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("select sum(mnt) from fbr where numdoc=?"));
        auto settle = std::make_shared<DirectStatement>(context.limitFile(Db::br).prepare(
            "update fbr set ht=?, ttc=ht+frais-remise where numdoc=? and codeprod=9999"));
        add.limit.run = [file, line, sum, settle, number, product] {
            file->execute("BEGIN IMMEDIATE");
            line->execute({"U", "300", "1250", "3750", QByteArray::number(number), QByteArray::number(product)});
            sum->bind(1, number);
            const qint64 ht = sum->next() ? sum->integer(0) : 0;
            sum->reset();
            settle->execute({QByteArray::number(ht), QByteArray::number(number)});
            file->execute("COMMIT");
        };
        entries.push_back(add);

        Entry save;
        save.name = QStringLiteral("saveReception");
        save.program.prepare = load;
        save.program.run = [] { tab().page->saveShownReception(); };
        auto spread = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("update fbr set datedoc=?, datenum=?, codefour=codefour where numdoc=?"));
        save.limit.run = [file, sum, settle, spread, number] {
            file->execute("BEGIN IMMEDIATE");
            sum->bind(1, number);
            const qint64 ht = sum->next() ? sum->integer(0) : 0;
            sum->reset();
            settle->execute({QByteArray::number(ht), QByteArray::number(number)});
            spread->execute({"05/03/2024", "74003", QByteArray::number(number)});
            file->execute("COMMIT");
        };
        entries.push_back(save);
    }
    return entries;
}
