#pragma once

#include <QString>

// File systems limit a name (one step of a path, not the whole path) to a count of bytes,
// 255 on the usual ones; a Cyrillic letter takes two of them. Names the program makes from
// another name (a temporary file beside a target, a file named after an owner) are cut to
// fit, so that every name that can be opened can also be written.
namespace FileNameLimit {

// The longest name, in bytes of the file system's encoding, that the folder takes.
int bytesIn(const QString& folder);

// The name's start, whole characters only, whose encoded bytes are at most maxBytes.
QString cut(const QString& name, int maxBytes);

// The name's length in bytes of the file system's encoding.
int bytesOf(const QString& name);

// A file's absolute path, its folder, its own name and the longest name the folder takes:
// looked up once for all the names a write makes beside the file.
struct Place {
    QString file;
    QString folder;
    QString name;
    int nameBytes = 0;
};
Place placeOf(const QString& path);

// The path of a name beside the place's file: prefix, its own name and ending, its name cut
// so that the whole fits the folder's limit ("." and ".bak" give ".name.bak").
QString beside(const Place& place, const QString& prefix, const QString& ending);
QString beside(const QString& path, const QString& prefix, const QString& ending);

}  // namespace FileNameLimit
