#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What a folder import or export of catalogues left out, or wrote over, told to the user
// once at the end of the run instead of stopping at the first failure.
class ZvkRunReport {
public:
    // A file or contour left out: a line naming it and why.
    void skip(const QString& line) { m_skipped.append(line); }
    // A file written; a second write of the same name is reported as written over.
    void written(const QString& fileName);

    bool isEmpty() const { return m_skipped.isEmpty() && m_repeated.isEmpty(); }
    // The message: the heading and what was skipped, then the files written more than once.
    // Long lists are cut, with the number of lines left out.
    QString text(const QString& skippedHeading) const;

private:
    QStringList m_skipped;
    QStringList m_repeated;
    QHash<QString, int> m_writes;
};
