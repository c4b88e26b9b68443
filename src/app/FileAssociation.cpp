/*
 * Makes the program the opener of ".in4" and ".xml" files for the current user. On Windows,
 * Associate writes per-user class keys whose open command is openCommand. Elsewhere it writes
 * three files in order: the shared-mime-info package, the desktop entry and the
 * default-application list. It stops at the first failure and rebuilds the desktop and mime caches
 * only after all three were written. Every file goes through writeText, which creates the parent
 * folders, writes the whole file through AtomicFile and prefixes any failure with the file's
 * native path.
 */
#include "app/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "platform/io/AtomicFile.h"

#ifndef Q_OS_WIN
namespace {
// The ".in4" type of our own and the types the system already gives ".xml" files.
QStringList handledTypes()
{
    return {QString::fromUtf8(FileAssociation::In4MimeType), QStringLiteral("application/xml"),
            QStringLiteral("text/xml")};
}

// The reason, naming the file, when it could not be written; empty when it was.
QString writeText(const QString& path, const QString& text)
{
    // mkpath creates every missing level of the folder, such as applications/ below a fresh data
    // home.
    QString reason = QDir().mkpath(QFileInfo(path).path()) ? AtomicFile::writeWhole(path, text.toUtf8())
                                                            : QStringLiteral("папка не создана");
    // An empty reason stays empty, so callers can chain writes with isEmpty.
    return reason.isEmpty() ? reason : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// One argument of a desktop entry's Exec key: quoted, with the characters the launcher
// treats specially escaped, then escaped again as a desktop-entry string value.
QString execArgument(const QString& argument)
{
    // Example: a\b first becomes a\\b and then "a\\b". The second pass doubles every backslash for
    // the string value, giving "a\\\\b", and a "%" becomes "%%" so the launcher does not take it
    // for a field code.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    quoted.replace(QLatin1String("%"), QLatin1String("%%"));
    return quoted;
}

// Sets keys of one section of an ini-like list, keeping every other line as it was.
QString withSectionKeys(const QString& text, const QString& section, const QStringList& keys, const QString& value)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final newline leaves an empty last piece; dropping it keeps each rewrite from adding a
    // blank line before the newline that is appended at the end.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    qsizetype begin = lines.indexOf(header);
    if (begin < 0) {
        // With no such section, for instance in a missing or empty file, the header is appended
        // and the keys follow it.
        lines << header;
        begin = lines.size() - 1;
    }
    qsizetype end = begin + 1;
    while (end < lines.size() && !lines[end].startsWith(QLatin1Char('['))) ++end;
    for (const QString& key : keys) {
        const QString entry = key + QLatin1Char('=') + value;
        bool replaced = false;
        for (qsizetype i = begin + 1; i < end; ++i) {
            // Keys are compared without blanks around the name before "=". Every duplicate line of
            // a key in the section is overwritten.
            if (lines[i].section(QLatin1Char('='), 0, 0).trimmed() == key) {
                lines[i] = entry;
                replaced = true;
            }
        }
        // Inserting at end and moving end keeps new keys in the given order and keeps end just
        // past the section for the next key.
        if (!replaced) lines.insert(end++, entry);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
}  // namespace
#endif

FileAssociation::Folders FileAssociation::userFolders()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

FileAssociation::FileAssociation(QString programPath, Folders folders)
    : m_programPath(std::move(programPath))
    , m_folders(std::move(folders))
{
}

QString FileAssociation::desktopFilePath() const
{
    return QDir(m_folders.dataHome).filePath(QStringLiteral("applications/") + QString::fromUtf8(DesktopFileName));
}

QString FileAssociation::mimePackagePath() const
{
    return QDir(m_folders.dataHome).filePath(QStringLiteral("mime/packages/sartol-in4.xml"));
}

QString FileAssociation::mimeAppsPath() const
{
    return QDir(m_folders.configHome).filePath(QStringLiteral("mimeapps.list"));
}

#ifdef Q_OS_WIN
QString FileAssociation::openCommand() const
{
    // Example: "C:\Program Files\Sartol\app.exe" gives "C:\Program Files\Sartol\app.exe" "%1",
    // with the quotes shown.
    return QLatin1Char('"') + QDir::toNativeSeparators(m_programPath) + QStringLiteral("\" \"%1\"");
}

QString FileAssociation::Associate() const
{
    // Per-user class keys: they take effect without administrator rights.
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    const QString command = openCommand();
    classes.setValue(QStringLiteral("Sartol12/Default"), QStringLiteral("Файл обмена in4"));
    classes.setValue(QStringLiteral(".in4/Default"), QStringLiteral("Sartol12"));
    classes.setValue(QStringLiteral("Sartol12/shell/open/command/Default"), command);
    classes.setValue(QStringLiteral("Sartol12xml/Default"), QStringLiteral("Файл обмена xml"));
    classes.setValue(QStringLiteral(".xml/Default"), QStringLiteral("Sartol12xml"));
    classes.setValue(QStringLiteral("Sartol12xml/shell/open/command/Default"), command);
    classes.sync();
    // The status is read after sync, so a key that could not be stored is reported.
    return classes.status() == QSettings::NoError ? QString() : QStringLiteral("раздел реестра не записан");
}
#else
QString FileAssociation::openCommand() const
{
    // The launcher hands the file over as one argument; a field code may not stand in quotes.
    return execArgument(m_programPath) + QStringLiteral(" %f");
}

QString FileAssociation::Associate() const
{
    QString reason = writeMimePackage();
    if (reason.isEmpty()) reason = writeDesktopEntry();
    if (reason.isEmpty()) reason = writeDefaultApplications();
    if (reason.isEmpty() && m_refreshCaches) refreshCaches();
    return reason;
}

QString FileAssociation::writeMimePackage() const
{
    return writeText(mimePackagePath(),
                     QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                    "  <mime-type type=\"%1\">\n"
                                    "    <comment>Файл обмена in4</comment>\n"
                                    "    <sub-class-of type=\"text/plain\"/>\n"
                                    "    <glob pattern=\"*.in4\"/>\n"
                                    "  </mime-type>\n"
                                    "</mime-info>\n")
                         .arg(QString::fromUtf8(In4MimeType)));
}

QString FileAssociation::writeDesktopEntry() const
{
    return writeText(desktopFilePath(), QStringLiteral("[Desktop Entry]\n"
                                                       "Type=Application\n"
                                                       "Name=Сартол\n"
                                                       "Comment=Файл обмена in4\n"
                                                       "Exec=%1\n"
                                                       "MimeType=%2;\n"
                                                       "Terminal=false\n")
                                            .arg(openCommand(), handledTypes().join(QLatin1Char(';'))));
}

QString FileAssociation::writeDefaultApplications() const
{
    QString text;
    QFile existing(mimeAppsPath());
    // A missing or unreadable list leaves text empty, so a new list with only the section is
    // written.
    if (existing.open(QIODevice::ReadOnly)) text = QString::fromUtf8(existing.readAll());
    // All three handled types, including the two XML types, get this desktop file as their
    // default.
    return writeText(mimeAppsPath(), withSectionKeys(text, QStringLiteral("Default Applications"), handledTypes(), QString::fromUtf8(DesktopFileName)));
}

void FileAssociation::refreshCaches() const
{
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // Missing tools are skipped without a reason. The tools are started detached, so Associate
    // returns before the caches are rebuilt.
    if (!mimeTool.isEmpty()) QProcess::startDetached(mimeTool, {QDir(m_folders.dataHome).filePath(QStringLiteral("mime"))});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {QDir(m_folders.dataHome).filePath(QStringLiteral("applications"))});
}
#endif
