#include "benchcontext.h"
#include "common/conversions.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "entries.h"
#include "stock/receptionpage.h"
#include "stock/receptions.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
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
        // By hand: the product read, and its texts put in the fields, the list emptied.
        entry.limit.run = [statement] {
            ReceptionPage &page = *tab().page;
            const QTreeWidgetItem *row = page.selectionList->topLevelItem(0);
            statement->bind(1, row ? row->text(0).toLongLong() : 0);
            if (statement->next()) {
                const QSignalBlocker quiet[]{QSignalBlocker(page.designationEdit), QSignalBlocker(page.familyEdit),
                    QSignalBlocker(page.referenceEdit)};
                page.designationEdit->setText(row->text(1));
                page.familyEdit->setText(QString::fromUtf8(statement->text(fprod::fam)));
                page.referenceEdit->setText(QString::fromUtf8(statement->text(fprod::ref)).toUpper());
                page.unitBox->setEditText(QString::fromUtf8(statement->text(fprod::Um)).toUpper());
                page.unitPriceEdit->setText(insertDecimalPoint(QString::number(statement->integer(fprod::Pvg))));
            }
            statement->reset();
            page.selectionList->clear();
            page.quantityEdit->setFocus();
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
        auto supplier = std::make_shared<DirectStatement>(
            context.limitFile(Db::four).prepare("SELECT four, si FROM ffour where codefour=?"));
        auto received = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("SELECT SUM(ttc) FROM Fbr where codefour=?"));
        auto paid = std::make_shared<DirectStatement>(
            context.limitFile(Db::verFour).prepare("SELECT SUM(Mnt) FROM fverfour where codefour=?"));
        // By hand: the rows, the designations and the supplier with its balance read, and shown in
        // the same fields and list.
        entry.limit.run = [reception, designations, supplier, received, paid, number] {
            ReceptionPage &page = *tab().page;
            reception->bind(1, number);
            QByteArray codes("[");
            QList<QStringList> lines;
            qint64 supplierCode = 0;
            QStringList totals;
            while (reception->next()) {
                if (reception->integer(fbr::CodeProd) == codes::settlementProduct) {
                    supplierCode = reception->integer(fbr::CodeFour);
                    for (int column : {fbr::ht, fbr::frais, fbr::remise, fbr::ttc})
                        totals << formatAmount(reception->integer(column));
                    totals << QString::fromUtf8(reception->text(fbr::modep))
                           << QString::fromUtf8(reception->text(fbr::camion))
                           << QString::fromUtf8(reception->text(fbr::chauf))
                           << QString::fromUtf8(reception->text(fbr::mat));
                    continue;
                }
                codes += QByteArray::number(reception->integer(fbr::CodeProd)) + ',';
                lines << QStringList{QString::number(reception->integer(fbr::CodeProd)), QString(),
                    QString::fromUtf8(reception->text(fbr::Um)), formatAmount(reception->integer(fbr::Qte)),
                    formatAmount(reception->integer(fbr::Pu)), formatAmount(reception->integer(fbr::Mnt))};
            }
            reception->reset();
            codes.back() = ']';
            designations->bind(1, codes);
            QHash<qint64, QString> names;
            while (designations->next())
                names.insert(designations->integer(0), QString::fromUtf8(designations->text(1)));
            designations->reset();
            supplier->bind(1, supplierCode);
            const QString name = supplier->next() ? QString::fromUtf8(supplier->text(0)) : QString();
            const qint64 initial = supplier->integer(1);
            supplier->reset();
            received->bind(1, supplierCode);
            paid->bind(1, supplierCode);
            const qint64 balance
                = initial + (received->next() ? received->integer(0) : 0) - (paid->next() ? paid->integer(0) : 0);
            received->reset();
            paid->reset();

            const QSignalBlocker quiet(page.supplierEdit);
            page.linesList->clear();
            QList<QTreeWidgetItem *> rows;
            for (QStringList &line : lines) {
                line[1] = names.value(line[0].toLongLong());
                auto *row = new QTreeWidgetItem(line);
                for (int column : {0, 2})
                    row->setTextAlignment(column, Qt::AlignCenter);
                for (int column : {3, 4, 5})
                    row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
                rows << row;
            }
            page.linesList->addTopLevelItems(rows);
            page.supplierEdit->setText(name);
            const QList<QLineEdit *> fields{page.totalHtEdit, page.costsEdit, page.discountEdit, page.totalTtcEdit,
                page.paymentModeEdit, page.truckEdit, page.driverEdit, page.registrationEdit};
            for (int i = 0; i < fields.size() && i < totals.size(); ++i)
                fields[i]->setText(totals[i]);
            page.balanceEdit->setText(formatAmount(balance));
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
        // By hand: the supplier and the product found, the line, the total and the settlement line
        // in one transaction, the supplier's balance read, and the same fields and row shown.
        DirectConnection *file = &context.limitFile(Db::br);
        auto supplier = std::make_shared<DirectStatement>(
            context.limitFile(Db::four).prepare("SELECT codefour, si FROM ffour where four=?"));
        auto productCode = std::make_shared<DirectStatement>(
            context.limitFile(Db::prod).prepare("SELECT codeprod FROM fprod where fam=? and ref=? and prod=?"));
        auto line = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("update fbr set um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?"));
        auto sum = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("select sum(mnt) from fbr where numdoc=?"));
        auto settle = std::make_shared<DirectStatement>(context.limitFile(Db::br).prepare(
            "update fbr set ht=?, ttc=ht+frais-remise where numdoc=? and codeprod=9999"));
        auto spread = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("update fbr set datedoc=?, datenum=?, codefour=? where numdoc=?"));
        auto received = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("SELECT SUM(ttc) FROM Fbr where codefour=?"));
        auto paid = std::make_shared<DirectStatement>(
            context.limitFile(Db::verFour).prepare("SELECT SUM(Mnt) FROM fverfour where codefour=?"));
        add.limit.prepare = add.program.prepare;
        add.limit.run = [file, supplier, productCode, line, sum, settle, spread, received, paid, number] {
            ReceptionPage &page = *tab().page;
            supplier->bind(1, page.supplierEdit->text().toUtf8());
            const qint64 supplierCode = supplier->next() ? supplier->integer(0) : 0;
            const qint64 initial = supplier->integer(1);
            supplier->reset();
            productCode->bind(1, page.familyEdit->text().toUtf8());
            productCode->bind(2, page.referenceEdit->text().toUtf8());
            productCode->bind(3, page.designationEdit->text().toUtf8());
            const qint64 code = productCode->next() ? productCode->integer(0) : 0;
            productCode->reset();
            file->execute("BEGIN IMMEDIATE");
            line->execute({"U", "300", "1250", "3750", QByteArray::number(number), QByteArray::number(code)});
            sum->bind(1, number);
            const qint64 ht = sum->next() ? sum->integer(0) : 0;
            sum->reset();
            settle->execute({QByteArray::number(ht), QByteArray::number(number)});
            spread->execute({"05/03/2024", "74003", QByteArray::number(supplierCode), QByteArray::number(number)});
            file->execute("COMMIT");
            received->bind(1, supplierCode);
            paid->bind(1, supplierCode);
            const qint64 balance
                = initial + (received->next() ? received->integer(0) : 0) - (paid->next() ? paid->integer(0) : 0);
            received->reset();
            paid->reset();

            if (QTreeWidgetItem *row = page.linesList->topLevelItem(0)) {
                row->setText(2, QStringLiteral("U"));
                row->setText(3, formatAmount(300));
                row->setText(4, formatAmount(1250));
                row->setText(5, formatAmount(3750));
            }
            page.totalHtEdit->setText(formatAmount(ht));
            page.balanceEdit->setText(formatAmount(balance));
            const QSignalBlocker quiet[]{QSignalBlocker(page.familyEdit), QSignalBlocker(page.referenceEdit),
                QSignalBlocker(page.designationEdit)};
            for (QLineEdit *field :
                {page.familyEdit, page.referenceEdit, page.designationEdit, page.quantityEdit, page.unitPriceEdit})
                field->clear();
            page.designationEdit->setFocus();
        };
        entries.push_back(add);

        Entry save;
        save.name = QStringLiteral("saveReception");
        save.program.prepare = load;
        save.program.run = [] { tab().page->saveShownReception(); };
        save.limit.run = [file, sum, settle, spread, number] {
            file->execute("BEGIN IMMEDIATE");
            sum->bind(1, number);
            const qint64 ht = sum->next() ? sum->integer(0) : 0;
            sum->reset();
            settle->execute({QByteArray::number(ht), QByteArray::number(number)});
            spread->execute({"05/03/2024", "74003", "1", QByteArray::number(number)});
            file->execute("COMMIT");
        };
        entries.push_back(save);
    }
    return entries;
}
