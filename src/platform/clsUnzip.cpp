#include "platform/clsUnzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/ZipHandles.h"

namespace {
using ZipHandles::Archive;
using ZipHandles::Entry;

QStringList pathSteps(const QString& entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isDirectoryEntry(const QString& entryName)
{
    return entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'));
}

bool matchesMask(const QString& fileName, const QString& mask)
{
    // "*.*" takes names without a dot too, as the mask always has on the systems the
    // packages come from.
    if (mask.isEmpty() || mask == QLatin1String("*") || mask == QLatin1String("*.*")) return true;
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

bool copyEntry(zip_t* archive, zip_uint64_t index, const QString& target)
{
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) return false;
        if (read == 0) break;
        if (out.write(buffer, read) != read) return false;
    }
    return out.flush();
}
}  // namespace

bool clsUnzip::isSafeEntryPath(const QString& entryName)
{
    if (entryName.isEmpty()) return false;
    if (entryName.startsWith(QLatin1Char('/')) || entryName.startsWith(QLatin1Char('\\'))) return false;
    if (entryName.contains(QLatin1Char(':'))) return false;  // drive letters and alternate streams
    const QStringList steps = pathSteps(entryName);
    if (steps.isEmpty()) return false;
    for (const QString& step : steps) {
        if (step == QLatin1String("..")) return false;
    }
    return true;
}

bool clsUnzip::fail(const QString& error)
{
    m_lastError = error;
    m_extracted.clear();
    return false;
}

bool clsUnzip::UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder)
{
    m_lastError.clear();
    m_extracted.clear();

    int openError = 0;
    Archive archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) return fail(QStringLiteral("cannot open the package %1 (libzip error %2)").arg(zipPath).arg(openError));

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isSafeEntryPath(name)) return fail(QStringLiteral("unsafe entry path \"%1\"").arg(name));
        names << name;
    }

    const QDir target(folder);
    if (!target.mkpath(QStringLiteral("."))) return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    QStringList written;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names[int(i)];
        const QString relative = pathSteps(name).join(QLatin1Char('/'));
        if (isDirectoryEntry(name)) {
            target.mkpath(relative);
            continue;
        }
        if (!matchesMask(QFileInfo(relative).fileName(), mask)) continue;
        const QString path = target.filePath(relative);
        if (!target.mkpath(QFileInfo(relative).path()) || !copyEntry(archive.get(), zip_uint64_t(i), path))
            return fail(QStringLiteral("cannot unpack \"%1\"").arg(name));
        written << path;
    }
    m_extracted = written;
    return true;
}
