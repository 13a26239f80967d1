/*
 * Makes and restores whole-folder backups of the Data folder, kept as named subfolders of a
 * backups folder beside it. Both makeBackup and restoreBackup build the new folder under a
 * temporary name next to where it must go and only then swap it in with renames, so a failure
 * before the swap leaves the old folder whole. copyFolderContent and the name filters decide which
 * files go into the staged folder. restoreBackup closes the databases first and, through its
 * refuse lambda, reopens them on every failure path after that.
 */
#include "utilities/backups.h"

#include "common/sharedvalues.h"
#include "storage/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <functional>

namespace {

const QString backupsFolderName = QStringLiteral("sauvegardes");
const QString movedAsideSuffix = QStringLiteral(".avant-restauration");
const QString stoppedClosingMarkName = QStringLiteral("cloture-interrompue.txt");
constexpr int firstBackupYear = 2018;
// The length of DDMMYY: a dash at any other position is rejected, since only automatic names
// repeat within a day.
constexpr int automaticNameLength = 6;
// The first repeat suffix is -2, because the day's first automatic backup carries none.
constexpr int firstRepeatedBackup = 2;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString databaseFileName(const DatabaseFile &file)
{
    return QString::fromLatin1(file.baseName) + QStringLiteral(".db");
}

bool isDatabaseFileName(const QString &name)
{
    // Compared without case, so a database file named in another case is still left out of the
    // plain copies.
    for (const DatabaseFile &file : databaseFiles()) {
        if (name.compare(databaseFileName(file), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The engine's side files: copied beside another copy of their database, a stale one would be
// played back into it.
bool isJournalFileName(const QString &name)
{
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

using NameFilter = std::function<bool(const QString &name)>;

// Copies every file and folder of `source` whose name the filter keeps into `target`, replacing
// files of the same name; folders are copied whole. Returns the first path that failed, or "".
QString copyFolderContent(const QString &source, const QString &target, const NameFilter &keep = {})
{
    const QDir from(source);
    const QDir to(target);
    if (!to.exists() && !QDir().mkpath(target))
        return target;
    const QFileInfoList entries = from.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // The filter applies only at this level: the recursive call passes none, so a kept folder
        // is copied with everything it holds.
        if (keep && !keep(entry.fileName()))
            continue;
        const QString destination = to.filePath(entry.fileName());
        if (entry.isDir()) {
            const QString failed = copyFolderContent(entry.filePath(), destination);
            if (!failed.isEmpty())
                return failed;
            continue;
        }
        // QFile::copy does not overwrite, so a file already at the destination is removed first;
        // this is how a backup's files land over Data's in a restore.
        if (QFileInfo::exists(destination) && !QFile::remove(destination))
            return destination;
        if (!QFile::copy(entry.filePath(), destination))
            return destination;
    }
    return {};
}

// A name beside `path` that nothing uses yet.
QString unusedNameBeside(const QString &path, const QString &suffix)
{
    QString candidate = path + suffix;
    // Counting starts at 2: for path X and suffix .precedente it tries X.precedente, then
    // X.precedente2, X.precedente3, until one is free.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + suffix + QString::number(n);
    return candidate;
}

// Puts the finished folder `staging` in the place of `target`, which may exist; on failure the
// target is as it was.
bool replaceFolder(const QString &staging, const QString &target)
{
    if (!QFileInfo::exists(target))
        return QDir().rename(staging, target);
    const QString previous = unusedNameBeside(target, QStringLiteral(".precedente"));
    // The target is moved aside rather than deleted, so it can be put back if the staged folder
    // cannot take its name.
    if (!QDir().rename(target, previous))
        return false;
    if (!QDir().rename(staging, target)) {
        QDir().rename(previous, target);
        return false;
    }
    QDir(previous).removeRecursively();
    return true;
}

Outcome backupRefused(const QString &folder, const QString &reason)
{
    return Outcome::refused(
        QStringLiteral("La sauvegarde dans le dossier ") + native(folder) + QStringLiteral(" a échoué : ") + reason);
}

Outcome restoreRefused(const QString &folder, const QString &reason)
{
    return Outcome::refused(QStringLiteral("La restauration du dossier ") + native(folder)
        + QStringLiteral(" est impossible : ") + reason
        + QStringLiteral("\nLa base de données actuelle n'a pas été modifiée."));
}

// The backup holds the thirteen files, each sound; else what is wrong with the first that is not.
QString checkBackupFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("le dossier n'existe pas.");
    for (const DatabaseFile &file : databaseFiles()) {
        const QString problem = checkDatabaseFile(QDir(folder).filePath(databaseFileName(file)), file);
        if (!problem.isEmpty())
            return databaseFileName(file) + QStringLiteral(" : ") + problem + QLatin1Char('.');
    }
    return {};
}

} // namespace

QString backupName(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyyyy"));
}

QString automaticBackupName(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy"));
}

QString nextAutomaticBackupName(const QDate &day)
{
    const QString first = automaticBackupName(day);
    QString name = first;
    // The loop tests folders on disk: with DDMMYY and DDMMYY-2 both present, the name given is
    // DDMMYY-3.
    for (int n = firstRepeatedBackup; QFileInfo::exists(backupFolder(name)); ++n)
        name = first + QLatin1Char('-') + QString::number(n);
    return name;
}

bool isValidBackupName(const QString &name, int currentYear)
{
    const auto allDigits = [](QStringView text) {
        return !text.isEmpty()
            && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    };
    QStringView date = name;
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash >= 0) {
        // Only an automatic backup repeats within a day.
        const QStringView repeat = QStringView(name).mid(dash + 1);
        // A suffix is accepted only after a six-digit date and only from 2 upwards: 121226-3
        // passes, while 121226-1, 121226-x and an eight-digit date with a suffix fail.
        if (dash != automaticNameLength || !allDigits(repeat) || repeat.toInt() < firstRepeatedBackup)
            return false;
        date = QStringView(name).left(dash);
    }
    if ((date.size() != 8 && date.size() != automaticNameLength) || !allDigits(date))
        return false;
    const int day = date.mid(0, 2).toInt();
    const int month = date.mid(2, 2).toInt();
    // Six digits give the year 2000 + YY, so 121226 reads as day 12, month 12, year 2026, accepted
    // only when currentYear is at least 2026.
    const int year = date.size() == 8 ? date.mid(4).toInt() : 2000 + date.mid(4).toInt();
    return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= firstBackupYear && year <= currentYear;
}

QString dataFolder()
{
    return QFileInfo(openedDataFolder()).absoluteFilePath();
}

QString backupsFolder()
{
    return QFileInfo(dataFolder()).absoluteDir().filePath(backupsFolderName);
}

QString backupFolder(const QString &name)
{
    return QDir(backupsFolder()).filePath(name);
}

QStringList listBackups(int currentYear)
{
    const QStringList folders = QDir(backupsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList backups;
    for (const QString &name : folders) {
        // Folders whose names fail the pattern or the year range are left out, leftover staging
        // folders among them.
        if (isValidBackupName(name, currentYear))
            backups.append(name);
    }
    // By name, as the desktop's folder lists show them, but 121226-10 after 121226-9.
    const auto repeat = [](const QString &name) {
        const qsizetype dash = name.indexOf(QLatin1Char('-'));
        // A name without a dash counts as repeat 0, so a day's first automatic backup sorts before
        // its -2.
        return dash < 0 ? 0 : QStringView(name).mid(dash + 1).toInt();
    };
    const auto date = [](const QString &name) { return QStringView(name).left(name.indexOf(QLatin1Char('-'))); };
    std::stable_sort(backups.begin(), backups.end(), [&](const QString &a, const QString &b) {
        const int byDate = date(a).compare(date(b));
        return byDate != 0 ? byDate < 0 : repeat(a) < repeat(b);
    });
    return backups;
}

QString stoppedClosingMarkPath()
{
    return QDir(dataFolder()).filePath(stoppedClosingMarkName);
}

Outcome makeBackup(const QString &name, const std::function<void()> &fileCopied)
{
    const QString target = backupFolder(name);
    // The staging folder is made inside the backups folder, so that folder must exist first.
    if (!QDir().mkpath(backupsFolder()))
        return backupRefused(target, QStringLiteral("le dossier ne peut pas être créé."));
    // Made beside the target so the final rename stays within one folder; its leading dot is never
    // a digit, so isValidBackupName rejects a leftover one and it is never listed. On any early
    // return the temporary folder deletes itself along with the partial copy.
    QTemporaryDir staging(QDir(backupsFolder()).filePath(QLatin1Char('.') + name + QStringLiteral("-XXXXXX")));
    if (!staging.isValid())
        return backupRefused(target, QStringLiteral("le dossier ne peut pas être créé."));

    for (const DatabaseFile &file : databaseFiles()) {
        const QString copy = staging.filePath(databaseFileName(file));
        // Each file is copied through its open connection, then the copy itself is checked before
        // the next file is taken.
        QString problem = copyDatabase(file.connection, copy);
        if (problem.isEmpty())
            problem = checkDatabaseFile(copy, file);
        if (!problem.isEmpty())
            return backupRefused(target, databaseFileName(file) + QStringLiteral(" : ") + problem + QLatin1Char('.'));
        if (fileCopied)
            fileCopied();
    }
    // Whatever else the user keeps in Data goes with it.
    const QString failed = copyFolderContent(dataFolder(), staging.path(),
        [](const QString &entry) { return !isDatabaseFileName(entry) && !isJournalFileName(entry); });
    if (!failed.isEmpty())
        return backupRefused(target, native(failed) + QStringLiteral(" n'a pas pu être copié."));
    if (!replaceFolder(staging.path(), target))
        return backupRefused(target, QStringLiteral("le dossier ne peut pas être remplacé."));
    // The staged path now names the backup, so the temporary folder is told to remove nothing when
    // it goes out of scope.
    staging.setAutoRemove(false);
    return Outcome::done();
}

Outcome restoreBackup(const QString &name)
{
    const QString source = backupFolder(name);
    // The backup is checked while the current files are still open, so a bad backup is refused
    // before anything is closed.
    const QString problem = checkBackupFolder(source);
    if (!problem.isEmpty())
        return restoreRefused(source, problem);

    const QString data = dataFolder();
    const QDir parent = QFileInfo(data).absoluteDir();
    // Nothing may write into the files while they are replaced, nor keep writing into the old
    // ones after.
    closeDatabases();
    // Every failure after the close goes through this lambda so the old files are opened again; if
    // that fails too, the refusal carries the unopened-file message instead of the restore reason.
    const auto refuse = [&](const QString &reason) {
        const QString failed = reopenDatabases();
        // As at start: the program cannot go on without its files.
        if (!failed.isEmpty())
            return Outcome::refused(unopenedFileMessage(failed), QStringLiteral("Info"));
        return restoreRefused(source, reason);
    };

    // Made in Data's parent, so the final renames stay within one folder.
    QTemporaryDir staging(parent.filePath(QFileInfo(data).fileName() + QStringLiteral("-restauration-XXXXXX")));
    if (!staging.isValid())
        return refuse(
            QStringLiteral("le dossier ") + native(parent.path()) + QStringLiteral(" ne peut pas être écrit."));
    // A stopped closing's mark belongs to the data replaced, not to the data restored.
    QString failed = copyFolderContent(data, staging.path(), [](const QString &entry) {
        return !isDatabaseFileName(entry) && !isJournalFileName(entry)
            && entry.compare(stoppedClosingMarkName, Qt::CaseInsensitive) != 0;
    });
    if (failed.isEmpty())
        failed
            = copyFolderContent(source, staging.path(), [](const QString &entry) { return !isJournalFileName(entry); });
    if (!failed.isEmpty())
        return refuse(native(failed) + QStringLiteral(" n'a pas pu être copié."));

    // A folder of that name is what an earlier restore, cut off after its swap, did not delete.
    const QString previous = data + movedAsideSuffix;
    if (QFileInfo::exists(previous))
        QDir(previous).removeRecursively();
    // From here until the next rename succeeds, Data exists only under the moved-aside name;
    // recoverInterruptedRestore handles a stop in between.
    if (!QDir().rename(data, previous))
        return refuse(QStringLiteral("le dossier ") + native(data) + QStringLiteral(" ne peut pas être remplacé."));
    if (!QDir().rename(staging.path(), data)) {
        QDir().rename(previous, data);
        return refuse(QStringLiteral("le dossier ") + native(data) + QStringLiteral(" ne peut pas être remplacé."));
    }
    staging.setAutoRemove(false);

    // If any swapped file fails to open, the restored folder is deleted and the moved-aside one
    // renamed back before refuse reopens the old files.
    const QString unopened = reopenDatabases();
    if (!unopened.isEmpty()) {
        closeDatabases();
        QDir(data).removeRecursively();
        QDir().rename(previous, data);
        return refuse(unopenedFileMessage(unopened));
    }
    // Only now, with the new files open, is the old data deleted.
    QDir(previous).removeRecursively();
    // The values held in memory become those a start on these files would load.
    loadParameters();
    return Outcome::done();
}

bool recoverInterruptedRestore(const QString &dataFolder)
{
    const QString movedAside = dataFolder + movedAsideSuffix;
    // Nothing is done when Data exists, even if a moved-aside folder remains; the next restore
    // deletes such a leftover.
    if (QFileInfo::exists(dataFolder) || !QFileInfo(movedAside).isDir())
        return false;
    return QDir().rename(movedAside, dataFolder);
}
