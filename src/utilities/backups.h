#pragma once

#include "common/outcome.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// Backups are whole copies of the Data folder, one folder each below "sauvegardes", which lies
// beside Data. A backup made by the user is named after its day as DDMMYYYY; the one made
// before a year closing or a file initialisation as DDMMYY.

QString backupName(const QDate &day);
QString automaticBackupName(const QDate &day);
// The automatic backup never replaces another: when DDMMYY exists it takes the next free name
// of that day, DDMMYY-2, DDMMYY-3...
QString nextAutomaticBackupName(const QDate &day);

// A name the restore list offers: eight digits DDMMYYYY, or six digits DDMMYY read as 20YY,
// possibly followed by "-N" (a later automatic backup of the same day), with a day from 1 to
// 31, a month from 1 to 12 and a year from 2018 to the current year.
bool isValidBackupName(const QString &name, int currentYear);

// The folder of the open Data files, and "sauvegardes" beside it.
QString dataFolder();
QString backupsFolder();
QString backupFolder(const QString &name);

// The backups that can be restored, by name, a day's later automatic backups after its first.
QStringList listBackups(int currentYear);

// The mark a year closing stopped after its first write leaves in Data; it holds the name of the
// backup made before it. A restore never carries it over from the Data it replaces, so restoring
// clears it (a backup of half-closed data keeps its own).
QString stoppedClosingMarkPath();

// Copies Data into the backup folder of that name. Each database file is copied by the engine's
// online backup, as it stands at one moment, then checked; the folder is written under a
// temporary name and only then replaces a backup of the same name, so a failure leaves the
// earlier one whole. Failures are refused with an "Erreur" naming the folder. `fileCopied` is
// called after each database file, so a window can show the progress of a large backup.
Outcome makeBackup(const QString &name, const std::function<void()> &fileCopied = {});

// Replaces the Data files with those of a backup. The backup must hold the thirteen files, each
// a sound database. The connections are closed, Data is copied beside itself with the backup's
// files over it, and the copy then takes Data's place; the files are opened again and the
// parameters read into memory. Files of Data the backup does not hold stay. On any failure Data
// is left as it was, open, and the refusal names the folder.
Outcome restoreBackup(const QString &name);

// A restore cut off between moving Data aside and putting its copy in place leaves no Data but
// the folder moved aside: it is put back, so the program starts on the data it had. True when
// it had to be.
bool recoverInterruptedRestore(const QString &dataFolder);
