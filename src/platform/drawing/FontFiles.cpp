/*
 * Maps between the twelve Windows file names of the Arial, Times New Roman and Courier New
 * families and their typeface, weight and slant, with one table that both directions scan.
 */
#include "platform/drawing/FontFiles.h"

#include <QFileInfo>

namespace FontFiles {

namespace {

struct KnownFile {
    const char* file;
    const char* typeface;
    bool bold;
    bool italic;
};

constexpr KnownFile Known[] = {
    {"arial", "Arial", false, false},           {"arialbd", "Arial", true, false},
    {"ariali", "Arial", false, true},           {"arialbi", "Arial", true, true},
    {"times", "Times New Roman", false, false}, {"timesbd", "Times New Roman", true, false},
    {"timesi", "Times New Roman", false, true}, {"timesbi", "Times New Roman", true, true},
    {"cour", "Courier New", false, false},      {"courbd", "Courier New", true, false},
    {"couri", "Courier New", false, true},      {"courbi", "Courier New", true, true},
};

}  // namespace

// Typefaces compare without regard to case, so "ARIAL" bold finds "arialbd".
QString fileOfTypeface(const QString& typeface, bool bold, bool italic)
{
    for (const KnownFile& known : Known)
        if (typeface.compare(QLatin1String(known.typeface), Qt::CaseInsensitive) == 0 && known.bold == bold
            && known.italic == italic)
            return QLatin1String(known.file) + QStringLiteral(".ttf");
    // Reached only by a family outside the table, which drops the weight and slant: "Verdana" in
    // bold gives "Verdana.ttf".
    return typeface + QStringLiteral(".ttf");
}

std::optional<FontSpec> typefaceOfFile(const QString& fontFile)
{
    // Backslashes become slashes so QFileInfo splits a Windows path on any system, and the last
    // suffix is dropped: "C:\Fonts\TIMESBI.TTF" gives "TIMESBI", bold italic Times New Roman. The
    // spec keeps the file name as given.
    const QString stem = QFileInfo(QString(fontFile).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
    for (const KnownFile& known : Known)
        if (stem.compare(QLatin1String(known.file), Qt::CaseInsensitive) == 0)
            return FontSpec{QLatin1String(known.typeface), fontFile, known.bold, known.italic};
    return std::nullopt;
}

}  // namespace FontFiles
