#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <zip.h>

// A ZIP archive built in memory, so that a package (xlsx, docx, odt) reaches the disk
// whole through the write helper rather than being assembled in the target's place.
// The parts' bytes are read only by finish(): they must live until then.
class ZipInMemory {
public:
    ZipInMemory();
    ~ZipInMemory();
    ZipInMemory(const ZipInMemory&) = delete;
    ZipInMemory& operator=(const ZipInMemory&) = delete;

    // Adds a part, deflated, or stored as it is when stored is set (an ODF "mimetype").
    bool add(const QString& name, const QByteArray& bytes, bool stored = false);
    // The archive's bytes; nothing when it could not be made (see error()).
    std::optional<QByteArray> finish();
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& reason);

    zip_source_t* m_buffer = nullptr;
    zip_t* m_archive = nullptr;
    QString m_error;
};
