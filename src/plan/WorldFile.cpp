#include "plan/WorldFile.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "platform/text/VbNumber.h"

namespace WorldFile {

namespace {

struct Suffixes {
    const char* image;
    const char* read[2];
    const char* written;
};

constexpr Suffixes kSuffixes[] = {
    {"tif", {"tfw", "tifw"}, "tifw"},
    {"jpg", {"jpw", nullptr}, "jpw"},
    {"png", {"pnw", nullptr}, "pnw"},
    {"bmp", {"bmw", nullptr}, "bmw"},
};

const Suffixes* suffixesOf(const QString& extension)
{
    for (const Suffixes& suffixes : kSuffixes)
        if (extension == QLatin1String(suffixes.image)) return &suffixes;
    return nullptr;
}

}  // namespace

QString pathToRead(const QString& imagePath)
{
    const qsizetype dot = imagePath.lastIndexOf(u'.');
    if (dot < 0) return {};
    const Suffixes* suffixes = suffixesOf(imagePath.mid(dot + 1));
    if (!suffixes) return {};
    for (const char* suffix : suffixes->read) {
        if (!suffix) continue;
        const QString candidate = imagePath.left(dot + 1) + QLatin1String(suffix);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

QString pathToWrite(const QString& imagePath)
{
    const qsizetype dot = imagePath.lastIndexOf(u'.');
    if (dot < 0) return {};
    const Suffixes* suffixes = suffixesOf(imagePath.mid(dot + 1).toLower());
    return suffixes ? imagePath.left(dot + 1) + QLatin1String(suffixes->written) : QString();
}

QStringList lines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineEnd);
}

std::optional<double> number(const QString& line)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(line.trimmed().replace(u',', u'.'), &ok);
    if (!ok) return std::nullopt;
    return value;
}

QByteArray text(const Values& values)
{
    QByteArray written;
    for (const double value : values) written += VbNumber::GeneralNumber(value).toLatin1() + "\r\n";
    return written;
}

}  // namespace WorldFile
