#pragma once

#include <QString>

// The files the program writes live in the user's data folder, never beside the program.
// A file the user has no copy of yet is first copied there from the one shipped beside the
// program, so the user starts from the shipped contents.
namespace UserDataFile {

// The user's copy of the file at relativePath ("Template/SpravFirms.xml"), seeded when it
// is missing. When nothing is shipped either, or the copy cannot be written, the path is
// returned all the same.
QString seeded(const QString& relativePath);

// A file of the program's own that could not be read (why): it is set aside under a dated
// name and the user is told which file, why, and where it now is. False when it could not
// be moved (the user is told that too).
bool setAside(const QString& path, const QString& why);

// The user's copy at relativePath could not be read (why): it is set aside and seeded
// afresh from the shipped copy. The path of the fresh copy.
QString reseeded(const QString& relativePath, const QString& why);

}  // namespace UserDataFile
