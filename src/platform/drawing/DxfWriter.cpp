#include "platform/drawing/DxfWriter.h"

#include <dl_writer_ascii.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include "platform/drawing/DxfDocumentWriter.h"
#include "platform/io/AtomicFile.h"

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

// dxflib does not say why a write failed; the system's code of its last failed call does,
// when it is one a write gives.
QString writeReason(int code)
{
    if (code == ENOSPC || code == EDQUOT || code == EIO || code == EFBIG || code == EACCES || code == EROFS)
        return QString::fromLocal8Bit(std::strerror(code));
    return QStringLiteral("файл не дописан");
}

QString failed(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\"").arg(path);
}

}  // namespace

// dxflib writes only to a file it opens itself by its name: it writes the write helper's
// own temporary file, beside the target, which the helper then puts in place. So the
// drawing needs room only where it is saved, and a failure leaves the old drawing.
QString write(const CadDocument& document, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists()) return failed(path) + QStringLiteral(": нет папки");
    AtomicFile file(path);
    if (!file.open()) return failed(path) + QStringLiteral(": ") + file.errorString();
    errno = 0;
    {
        DL_WriterA out(QFile::encodeName(file.temporaryPath()).constData(), DL_Codes::AC1015);
        if (out.openFailed()) return failed(path) + QStringLiteral(": ") + writeReason(errno);
        DxfDocumentWriter(document).write(out);
        out.close();
    }
    const int code = errno;
    if (!isComplete(file.temporaryPath())) return failed(path) + QStringLiteral(": ") + writeReason(code);
    if (!file.commit()) return failed(path) + QStringLiteral(": ") + file.errorString();
    return {};
}

}  // namespace DxfWriter
