#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One line of the receiver's point list: the name and up to six numbers.
struct GNSSTxtPoint {
    QString txtName;
    double txtCoord1 = 0;
    double txtCoord2 = 0;
    double txtCoord3 = 0;
    double txtRMS = 0;
    double txtValue5 = 0;  // kept, used by nothing
    double txtValue6 = 0;
};

// The plain-text point list the receiver writes beside its LandXML export (job.xml gives
// job.txt), in the Windows code page. CR LF, LF and CR all end a line, and a last line
// without a line end is read too (an empty last piece is no line).
struct GNSSPointList {
    std::vector<GNSSTxtPoint> points;
    // The largest txtRMS rounded to three decimals ("0.000"), and at least 0.
    double maxRMS = 0;
    // The file exists and was read.
    bool flagTXT = false;

    enum class Outcome { Read, Missing, Unreadable };
    // ReadTXT_GNSS: empties the list, then reads the file. A missing file is no failure:
    // flagTXT false, the list empty and maxRMS as it was.
    Outcome ReadTXT_GNSS(const QString& path);

    // The columns of one line: cut at TABs when it holds one, else at single blanks; the
    // pieces trimmed; the non-empty ones but the last joined by blanks, then a blank and the
    // last piece, cut again at blanks. So runs of separators count as one, a separator at
    // the end adds an empty column, and a line of one word gives an empty name and the word.
    static QStringList columns(const QString& line);
    // The lines of a text under the rule above.
    static QStringList lines(const QString& text);
};
