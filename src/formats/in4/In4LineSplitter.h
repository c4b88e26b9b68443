#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Cuts an IN4 text into its lines. The views point into the given text, which must
// outlive them.
namespace In4LineSplitter {

// A file's text: the lines end in CR LF when the text holds a CR LF anywhere, else in
// CR when it holds a CR, else in LF. A text ending in CR LF keeps any lone CR or LF
// inside its lines. An empty text has no lines.
QList<QStringView> splitFileText(const QString& text);

// Text from the network base: its lines end in CR LF and nothing else is a line end.
QList<QStringView> splitAtCrLf(const QString& text);

// Appends the lines of text that end in lineEnd; the text after the last line end is a
// line too when withRest is set (the end of the whole text), even an empty one.
void appendLines(QStringView text, QStringView lineEnd, bool withRest, QList<QStringView>& lines);

}  // namespace In4LineSplitter
