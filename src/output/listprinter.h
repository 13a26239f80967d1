#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class ListModel;
class QPrinter;

// What heads a printed or exported report: its name, then lines such as its period and filters.
struct ReportHeading {
    QString title;
    QStringList details;
};

// Landscape when the list's columns are too wide to read on a portrait page.
QPageLayout::Orientation listOrientation(const ListModel &list);

// Prints the report: the banner and the heading on the first page, the column titles on every
// page, the rows (the total row in bold), and "Page k/N" at the foot of each page. Returns false
// when the printer could not print.
bool printList(QPrinter &printer, const ReportHeading &heading, const ListModel &list);
