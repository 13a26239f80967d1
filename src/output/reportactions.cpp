/*
 * Carries out the print and export buttons of the report pages. Each action first checks the list
 * for detail rows, then either sets up an A4 printer and hands it to printList, or proposes a file
 * name and hands the chosen path to writeWorkbook. Failures and empty reports are told to the user
 * through the dialogs interface. The path of the last successful export is the only shared state:
 * it sets the folder proposed next time, and openLastExport, lastExportPath and forgetLastExport
 * read or clear it.
 */
#include "output/reportactions.h"

#include "common/dialogs.h"
#include "common/listmodel.h"
#include "output/pagecanvas.h"
#include "output/xlsxexport.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kPrintTitle = QStringLiteral("Print-Doc");
const QString kExportTitle = QStringLiteral("Exporter vers fichier excel");
const QString kWorkbookFilter = QStringLiteral("Classeur Excel (*.xlsx)");
const QString kWorkbookSuffix = QStringLiteral(".xlsx");

// One path for the whole process, built on first use; set only after a successful export and
// emptied by forgetLastExport.
QString &lastExport()
{
    static QString path;
    return path;
}

// Falls back from the last export's folder to the user's documents folder, then to the home folder
// when the platform reports none.
QString exportFolder()
{
    if (!lastExport().isEmpty())
        return QFileInfo(lastExport()).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString withWorkbookSuffix(const QString &path)
{
    // The check ignores case, so "Ventes.XLSX" is kept as it is while "Ventes" becomes
    // "Ventes.xlsx".
    return path.endsWith(kWorkbookSuffix, Qt::CaseInsensitive) ? path : path + kWorkbookSuffix;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void showNothingToPrint()
{
    dialogs().message(MessageKind::Information, kPrintTitle, QStringLiteral("Il n'y a rien à imprimer ! "));
}

bool printWithDialog(
    const QString &documentName, QPageLayout::Orientation orientation, const std::function<bool(QPrinter &)> &print)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set up before the dialog, so the dialog opens on A4 in the chosen orientation with the
    // document's name.
    preparePrinter(printer, orientation, documentName);
    if (!dialogs().choosePrinter(printer, kPrintTitle))
        return false;
    if (!print(printer)) {
        // A printer writing to a file is named by that file's path, any other by its printer name.
        const QString where
            = printer.outputFileName().isEmpty() ? printer.printerName() : shownPath(printer.outputFileName());
        dialogs().message(MessageKind::Critical, QStringLiteral("Erreur"),
            QStringLiteral("L'impression sur %1 n'a pas pu se faire ! ").arg(where));
        return false;
    }
    return true;
}

bool printReport(const ReportHeading &heading, const ListModel &list)
{
    // A list holding only total rows counts as having nothing to print.
    if (list.detailRowCount() == 0) {
        showNothingToPrint();
        return false;
    }
    return printWithDialog(heading.title, listOrientation(list),
        [&heading, &list](QPrinter &printer) { return printList(printer, heading, list); });
}

bool exportReport(const ReportHeading &heading, const ListModel &list)
{
    if (list.detailRowCount() == 0) {
        dialogs().message(
            MessageKind::Information, QStringLiteral("Info"), QStringLiteral("Il n'y a rien à exporter ! "));
        return false;
    }
    const QString proposed = QDir(exportFolder()).filePath(proposedExportName(heading.title, QDate::currentDate()));
    const QString chosen = dialogs().chooseSaveFile(kExportTitle, proposed, kWorkbookFilter);
    if (chosen.isEmpty())
        return false;
    const QString path = withWorkbookSuffix(chosen);
    QString error;
    if (!writeWorkbook(path, heading, list, &error)) {
        dialogs().message(MessageKind::Critical, QStringLiteral("Erreur"), error);
        return false;
    }
    // Stored only once the write has succeeded, so a failed export leaves the next proposed folder
    // unchanged.
    lastExport() = QFileInfo(path).absoluteFilePath();
    return true;
}

void openLastExport()
{
    const QString path = lastExport();
    if (path.isEmpty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Info"),
            QStringLiteral("Aucun fichier excel n'a encore été exporté ! "));
        return;
    }
    // The file can be moved or deleted after the export, so it is checked before the desktop is
    // asked to open it.
    if (!QFileInfo::exists(path)) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Info"),
            QStringLiteral("Le fichier %1 n'existe plus ! ").arg(shownPath(path)));
        return;
    }
    if (!dialogs().openWithDesktop(path))
        dialogs().message(MessageKind::Critical, QStringLiteral("Erreur"),
            QStringLiteral("Aucune application n'a pu ouvrir le fichier %1 ! ").arg(shownPath(path)));
}

QString lastExportPath()
{
    return lastExport();
}

void forgetLastExport()
{
    lastExport().clear();
}

QString proposedExportName(const QString &title, const QDate &date)
{
    // Characters no file name may hold on the desktops the program runs on.
    static const QRegularExpression forbidden(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)"));
    static const QRegularExpression spaces(QStringLiteral(R"(\s+)"));
    QString name = title;
    // Each run of forbidden characters becomes one space, then white space collapses: "Achats /
    // Ventes" gives "Achats Ventes"; a title with nothing left becomes "Export".
    name.replace(forbidden, QStringLiteral(" "));
    name = name.replace(spaces, QStringLiteral(" ")).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Export");
    return name + u' ' + date.toString(QStringLiteral("dd-MM-yyyy")) + kWorkbookSuffix;
}
