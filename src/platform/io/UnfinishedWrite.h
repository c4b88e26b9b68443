#pragma once

#include <QByteArray>
#include <QString>

// A file written in place (someone else's, or one whose attributes a new file cannot
// carry) may be broken until its new bytes are whole on the disk; meanwhile its old
// content lies whole in a visible copy beside it: the backup the format keeps, or a copy
// of its own ("<name>.bak"). A hidden note beside the file names that copy until the write
// is finished, so that a save after a failed or killed one, by this user or another, knows
// that the file may be broken: the copy holds the last whole content and is kept as it
// is, never replaced by a copy of the file.
namespace UnfinishedWrite {

// The copy an unfinished write of path left: the backup named, or a copy of path's own
// name beside it; empty when no write was left unfinished or its copy is no longer there.
QString copyLeft(const QString& path, const QString& backup);

// A visible name beside path that nothing has yet, for a copy of its content:
// "<name>.bak", or "<name>.<n>.bak" when that is taken.
QString freeCopyName(const QString& path);

// The hidden note beside path, and what it holds while copy holds path's whole content;
// it is written (as a file that belongs to path) before path's first byte is overwritten.
QString noteOf(const QString& path);
QByteArray noteNaming(const QString& copy);

// The write of path is finished: the note goes.
void end(const QString& path);

}  // namespace UnfinishedWrite
