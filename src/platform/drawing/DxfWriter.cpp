#include "platform/drawing/DxfWriter.h"

#include <dl_writer_ascii.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

QString failed(const QString& path)
{
    return QStringLiteral("Не удалось записать файл \"%1\"").arg(path);
}

}  // namespace

// dxflib writes only to a file it opens itself: it writes into a scratch folder of its
// own, and the complete file goes to the target through the write helper.
QString write(const CadDocument& document, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists()) return failed(path) + QStringLiteral(": нет папки");
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return failed(path) + QStringLiteral(": ") + scratch.errorString();
    const QString scratchFile = scratch.filePath(QStringLiteral("drawing.dxf"));
    {
        DL_WriterA out(QFile::encodeName(scratchFile).constData(), DL_Codes::AC1015);
        if (out.openFailed()) return failed(path);
        DxfDocumentWriter(document).write(out);
        out.close();
    }
    if (!isComplete(scratchFile)) return failed(path) + QStringLiteral(": файл не дописан");
    if (const QString reason = AtomicFile::copyWhole(scratchFile, path); !reason.isEmpty())
        return failed(path) + QStringLiteral(": ") + reason;
    return {};
}

}  // namespace DxfWriter
