#pragma once

#include <QString>

class ListModel;
struct ReportHeading;

// Writes the report as an .xlsx workbook: the title and the detail lines, the column titles, every
// row (amounts as numbers shown with two decimals and grouped thousands), the total row in bold.
// A file already at the path is replaced only once the new one is complete. On failure returns
// false and, when asked, says why in words the user can read.
bool writeWorkbook(const QString &path, const ReportHeading &heading, const ListModel &list, QString *error = nullptr);
