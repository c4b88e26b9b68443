#pragma once

#include <QString>

// The files the program writes live in the user's data folder, never beside the program.
// A file the user has no copy of yet is first copied there from the one shipped beside the
// program, so the user starts from the shipped contents.
namespace UserDataFile {

// The user's copy of the file at relativePath ("Template/SpravFirms.xml"), seeded when it
// is missing. When nothing is shipped either, the path is returned all the same.
QString seeded(const QString& relativePath);

}  // namespace UserDataFile
