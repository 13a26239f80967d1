#pragma once

#include "output/listprinter.h"

#include <QDate>
#include <QPageLayout>
#include <QString>

#include <functional>

class ListModel;
class QPrinter;

// What the print and export buttons of every report page do; every box and dialog goes through
// the dialogs interface.

// The "Print-Doc" box saying there is nothing to print.
void showNothingToPrint();
// Asks for a printer (or a PDF file) set up for an A4 document of that name and orientation,
// then prints with `print`; tells the user when the printer could not print. Returns true when
// printed.
bool printWithDialog(
    const QString &documentName, QPageLayout::Orientation orientation, const std::function<bool(QPrinter &)> &print);
// Nothing but totals shows the "Print-Doc" box; otherwise asks for a printer (or a PDF file) and
// prints. Returns true when printed.
bool printReport(const ReportHeading &heading, const ListModel &list);
// Asks where to save, proposing "<title> <dd-mm-yyyy>.xlsx", and writes the workbook there; the
// user is told when it fails. Returns true when written.
bool exportReport(const ReportHeading &heading, const ListModel &list);
// Opens the last workbook exported in this session with the desktop's default application.
void openLastExport();

// The last workbook written in this session; empty before the first.
QString lastExportPath();
// Forgets the last export, as at the start of a session.
void forgetLastExport();
// The file name proposed for exporting this report on that day.
QString proposedExportName(const QString &title, const QDate &date);

