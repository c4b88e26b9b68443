/*
 * Finds and names the world files of raster images and reads and writes their numbers. namesToRead
 * builds the candidate names from a table of known image suffixes. pathToRead looks for them in
 * the image's folder, an exact name first and then one differing only in case. pathToWrite gives
 * the single suffix that is written, and lines, number and text split, parse and format a world
 * file's content.
 */
#include "plan/WorldFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "platform/text/VbNumber.h"

namespace WorldFile {

namespace {

struct Suffixes {
    const char* image;
    const char* alias;
    const char* own[2];
    const char* written;
};

// Each row holds the image suffix, its alias, up to two established world-file suffixes (nullptr
// ends the list early) and the suffix written.
constexpr Suffixes kSuffixes[] = {
    {"tif", "tiff", {"tfw", "tifw"}, "tifw"},
    {"jpg", "jpeg", {"jpw", nullptr}, "jpw"},
    {"png", nullptr, {"pnw", nullptr}, "pnw"},
    {"bmp", nullptr, {"bmw", nullptr}, "bmw"},
};

const Suffixes* suffixesOf(const QString& extension)
{
    const QString lower = extension.toLower();
    for (const Suffixes& suffixes : kSuffixes)
        if (lower == QLatin1String(suffixes.image) || (suffixes.alias && lower == QLatin1String(suffixes.alias)))
            return &suffixes;
    return nullptr;
}

QStringList suffixesToRead(const QString& extension, const Suffixes& known)
{
    const QString lower = extension.toLower();
    QStringList suffixes;
    for (const char* own : known.own)
        if (own) suffixes << QLatin1String(own);
    // Next come the first and last letters plus w, the suffix plus w, and wld. Example: "tiff"
    // gives tfw, tifw, tfw, tiffw, wld, which removeDuplicates shrinks to tfw, tifw, tiffw, wld.
    suffixes << QString(lower.front()) + lower.back() + u'w' << lower + u'w' << QStringLiteral("wld");
    suffixes.removeDuplicates();
    // An image named in capitals has its world file named so too.
    if (extension == extension.toUpper())
        for (QString& suffix : suffixes) suffix = suffix.toUpper();
    return suffixes;
}

}  // namespace

QStringList namesToRead(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    const QString name = image.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot, or with a suffix not in the table, has no candidates. The order of the
    // list decides which file pathToRead takes.
    if (dot < 0) return {};
    const QString extension = name.mid(dot + 1);
    const Suffixes* known = suffixesOf(extension);
    if (!known) return {};
    QStringList names;
    for (const QString& suffix : suffixesToRead(extension, *known)) names << name.left(dot + 1) + suffix;
    return names;
}

QString pathToRead(const QString& imagePath)
{
    const QStringList names = namesToRead(imagePath);
    if (names.isEmpty()) return {};
    const QDir folder = QFileInfo(imagePath).dir();
    // Hidden files are listed too, and the folder is listed only once for all candidates.
    const QStringList present = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& wanted : names) {
        // An earlier candidate that matches only by case still wins over a later exact one,
        // because each candidate is tried in both ways before the next.
        if (present.contains(wanted)) return folder.filePath(wanted);
        for (const QString& file : present)
            if (file.compare(wanted, Qt::CaseInsensitive) == 0) return folder.filePath(file);
    }
    return {};
}

QString pathToWrite(const QString& imagePath)
{
    const qsizetype dot = imagePath.lastIndexOf(u'.');
    if (dot < 0) return {};
    const QString extension = imagePath.mid(dot + 1).toLower();
    for (const Suffixes& suffixes : kSuffixes)
        if (extension == QLatin1String(suffixes.image)) return imagePath.left(dot + 1) + QLatin1String(suffixes.written);
    return {};
}

QStringList lines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList split = text.split(lineEnd);
    while (!split.isEmpty() && split.back().isEmpty()) split.removeLast();
    return split;
}

std::optional<double> number(const QString& line)
{
    bool ok = false;
    // Spaces are trimmed and commas become points, so "0,5" and " 0.5 " both read as 0.5 in the C
    // locale; text it cannot read gives nothing.
    const double value = QLocale::c().toDouble(line.trimmed().replace(u',', u'.'), &ok);
    if (!ok) return std::nullopt;
    return value;
}

QByteArray text(const Values& values)
{
    QByteArray written;
    // Each value is written in GeneralNumber's form and followed by CR LF, the last value
    // included.
    for (const double value : values) written += VbNumber::GeneralNumber(value).toLatin1() + "\r\n";
    return written;
}

}  // namespace WorldFile
