#include "platform/drawing/DxfWriter.h"

#include <dl_writer_ascii.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

#include "platform/drawing/DxfDocumentWriter.h"

namespace DxfWriter {

namespace {

// dxflib's writer does not report a failed write; a complete file ends in EOF.
bool isComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8) return false;
    file.seek(file.size() - 8);
    return file.readAll().trimmed().endsWith("EOF");
}

QString failed(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\"").arg(path);
}

}  // namespace

QString write(const CadDocument& document, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) return failed(path) + QStringLiteral(": нет папки");
    QTemporaryFile temporary(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open()) return failed(path);
    const QString temporaryPath = temporary.fileName();
    temporary.close();
    {
        DL_WriterA out(QFile::encodeName(temporaryPath).constData(), DL_Codes::AC1015);
        if (out.openFailed()) return failed(path);
        DxfDocumentWriter(document).write(out);
        out.close();
    }
    if (!isComplete(temporaryPath)) return failed(path);
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporaryPath).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) return failed(path) + QStringLiteral(": ") + QString::fromStdString(error.message());
    temporary.setAutoRemove(false);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return {};
}

}  // namespace DxfWriter
