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
    // Adds a part from a source made for archive() (a part of another archive copied as it
    // stands, say); the source is taken over, and freed when it cannot be added.
    bool add(const QString& name, zip_source_t* source);
    zip_t* archive() const { return m_archive; }
    // The archive's bytes; nothing when it could not be made (see error()).
    std::optional<QByteArray> finish();
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& reason);
    // The new entry's index; below 0 (the source freed) when it could not be added.
    zip_int64_t addSource(const QString& name, zip_source_t* source);

    zip_source_t* m_buffer = nullptr;
    zip_t* m_archive = nullptr;
    QString m_error;
};
