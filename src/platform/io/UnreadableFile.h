#pragma once

#include <QDate>
#include <QString>

// A file the program keeps for itself (settings, window layout, registers) that cannot be
// read is not silently dropped nor overwritten: it is set aside under a dated name, so the
// user keeps it, and the program goes on with the defaults.
namespace UnreadableFile {

// Such files are small; one larger than this is taken as damaged rather than read whole.
constexpr qint64 maxSize = 16 * 1024 * 1024;

// Why the file is too large to be read; empty when it is not (or does not exist).
QString tooLarge(const QString& path);

// Why the XML file cannot be read whole (too large, not to be opened, not well-formed, or
// without a root element); empty when it can.
QString whyNotXml(const QString& path);

// Renames the file to "<name>.<yyyy-MM-dd>.unreadable" beside it ("-2", "-3"… before
// ".unreadable" when that name is taken). The new path; empty, with the reason in error,
// when it could not be renamed.
QString setAside(const QString& path, const QDate& day, QString* error = nullptr);

}  // namespace UnreadableFile
