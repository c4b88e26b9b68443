#include "platform/io/FileNameLimit.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace FileNameLimit {

namespace {
constexpr int kUsualLimit = 255;
}  // namespace

int bytesIn(const QString& folder)
{
#ifdef Q_OS_UNIX
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (limit > 0 && limit < kUsualLimit * 16) return int(limit);
#else
    Q_UNUSED(folder);
#endif
    return kUsualLimit;
}

int bytesOf(const QString& name)
{
    return int(QFile::encodeName(name).size());
}

QString cut(const QString& name, int maxBytes)
{
    if (bytesOf(name) <= maxBytes) return name;
    QString kept;
    int bytes = 0;
    for (qsizetype i = 0; i < name.size();) {
        // A surrogate pair is one character: it is kept or dropped whole.
        const qsizetype width = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, width);
        bytes += bytesOf(character);
        if (bytes > maxBytes) break;
        kept += character;
        i += width;
    }
    return kept;
}

Place placeOf(const QString& path)
{
    // The absolute path, made once, holds the folder and the name.
    QString file = QFileInfo(path).absoluteFilePath();
    const qsizetype slash = file.lastIndexOf(u'/');
    QString folder = file.left(std::max<qsizetype>(slash, 1));
    QString name = file.mid(slash + 1);
    const int nameBytes = bytesIn(folder);
    return {std::move(file), std::move(folder), std::move(name), nameBytes};
}

QString beside(const Place& place, const QString& prefix, const QString& ending)
{
    // A character takes at most three bytes: a name that fits even so needs no measuring.
    const bool fits = 3 * (prefix.size() + place.name.size() + ending.size()) <= place.nameBytes;
    const QString name = fits ? place.name : cut(place.name, place.nameBytes - bytesOf(prefix + ending));
    // Made at once: a writer of thousands of files makes two such names for each.
    QString path;
    path.reserve(place.folder.size() + 1 + prefix.size() + name.size() + ending.size());
    return path.append(place.folder).append(u'/').append(prefix).append(name).append(ending);
}

QString beside(const QString& path, const QString& prefix, const QString& ending)
{
    return beside(placeOf(path), prefix, ending);
}

}  // namespace FileNameLimit
