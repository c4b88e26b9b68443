#pragma once

#include <QString>

class mProj;

// The contours of a project read from lines its exchange file cannot place (XmlKeptLines::
// readAs), as an IN4 text holds them: none where the reader read none (a boundary of which
// a line gives no point), else the contour as it was read (without the points the file
// lacks). IN4 has no place for the file's lines, so the save names each such line, where
// it stands and why, what was read from it and what the text holds; one whose contour was
// drawn anew since is the user's and goes without a word.
namespace In4UnplacedContours {

// The warning for the text written ("в файл …"); empty where there is nothing to name.
QString warning(const mProj& project, const QString& written);

}  // namespace In4UnplacedContours
