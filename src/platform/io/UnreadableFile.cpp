/*
 * Checks whether a file the program keeps for itself can be read and, when it cannot, renames it
 * out of the way under a dated name. tooLarge and whyNotXml only report a reason, where empty
 * means the file is fit, and setAside acts on it. setAside takes its name from freeName, which
 * counts upward from 2 for as long as AtomicFile::nameTaken reports the name.
 */
#include "platform/io/UnreadableFile.h"

#include <QFile>
#include <QFileInfo>
#include <pugixml.hpp>
#include <filesystem>
#include <system_error>

#include "platform/io/AtomicFile.h"

namespace UnreadableFile {

namespace {

QString freeName(const QString& path, const QDate& day)
{
    const QString stem = path + u'.' + day.toString(QStringLiteral("yyyy-MM-dd"));
    const QString ending = QStringLiteral(".unreadable");
    QString name = stem + ending;
    // For "a.xml" the first try is "a.xml.<date>.unreadable", then "a.xml.<date>-2.unreadable",
    // then "-3" and so on.
    for (int n = 2; AtomicFile::nameTaken(name); ++n) name = stem + u'-' + QString::number(n) + ending;
    return name;
}

}  // namespace

QString tooLarge(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    // A missing file reports size 0 and so passes here.
    if (size <= maxSize) return {};
    return QStringLiteral("файл слишком велик (%1 байт, допускается не более %2)").arg(size).arg(maxSize);
}

QString whyNotXml(const QString& path)
{
    // Size is checked first so that an oversized file is never read whole into memory.
    if (QString large = tooLarge(path); !large.isEmpty()) return large;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray bytes = file.readAll();
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!result)
        return QStringLiteral("не XML (%1, байт %2)").arg(QString::fromUtf8(result.description())).arg(result.offset);
    return document.document_element() ? QString() : QStringLiteral("нет корневого элемента");
}

QString setAside(const QString& path, const QDate& day, QString* error)
{
    const QString aside = freeName(path, day);
    std::error_code failure;
    // The error_code overload reports failure instead of throwing, and passing UTF-16 text lets
    // the path carry any character the QString holds.
    std::filesystem::rename(std::filesystem::path(path.toStdU16String()), std::filesystem::path(aside.toStdU16String()),
                            failure);
    if (!failure) return aside;
    if (error) *error = QString::fromStdString(failure.message());
    return {};
}

}  // namespace UnreadableFile
