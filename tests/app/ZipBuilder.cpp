/*
 * Writes the collected entries into a ZIP with libzip, each name stored as UTF-8. It also reads a
 * written package back through a temporary file to give its bytes.
 */
#include "ZipBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

bool ZipBuilder::write(const QString& path) const
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, content] : m_entries) {
        // libzip copies the buffer when the package is closed; keep it alive until then.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // On a failed add, the source is freed here, since libzip takes it over only on success.
        // The unfinished archive is then discarded.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

QByteArray ZipBuilder::bytes() const
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    // An empty array when the package cannot be written.
    if (!write(path)) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
