#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// One line of IN4 text taken apart: the key before the first "=" and the parts of the
// value after it. The value loses one pair of surrounding double quotes (each optional),
// a backslash before a double quote is dropped, the value is cut at every "," (quotes do
// not protect commas), and a part that is "-" between blanks is empty. An empty value
// has no parts at all.
//
// The key and the parts are views into the tokenised line (or into this object's own
// buffer); they stay valid until the next tokenize() and while the line's text lives.
class In4Line {
public:
    // A point line's items, with the file's axes: the file's X is the northing, its Y the
    // easting; MX is the accuracy of X, MY that of Y. The key and the coordinates are
    // read by position; the height and the accuracies by name, zero where the line has
    // none (as on the lines that carry only the zero accuracies).
    struct Point {
        QString key;
        double north = 0;
        double east = 0;
        double height = 0;          // H
        double northAccuracy = 0;   // MX
        double eastAccuracy = 0;    // MY
        double heightAccuracy = 0;  // MH

        // Only such a point is written with H and MH.
        bool hasHeight() const { return height != 0 || heightAccuracy != 0; }
    };

    void tokenize(QStringView line);

    QStringView key() const { return m_key; }
    bool hasParts() const { return !m_parts.isEmpty(); }
    qsizetype partCount() const { return m_parts.size(); }
    QStringView part(qsizetype index) const { return m_parts.at(index); }
    QStringList partList() const;
    // Appends the parts to list, which may keep the room of an earlier line.
    void appendParts(QStringList& list) const;
    // The same without the blanks around each part: in a value whose parts are fields of
    // their own, a blank after the "," that parts them belongs to no field.
    void appendTrimmedParts(QStringList& list) const;
    // A value alone (no key, no quotes) cut into its trimmed parts as above; none when empty.
    static QStringList trimmedParts(QStringView value);

    // Reads the line as a point line: item 1 is the key between NP=" and the closing
    // quote, items 2 and 3 the two coordinates after their two-letter labels, whatever
    // those items are named; the later items named H, MX, MY or MH give the height and
    // the accuracies. Throws In4LineError when the items are too short.
    Point point() const;

private:
    bool splitValue(QStringView value, bool stopAtEscapedQuote);

    QStringView m_key;
    QVarLengthArray<QStringView, 16> m_parts;
    QString m_unescaped;
};
