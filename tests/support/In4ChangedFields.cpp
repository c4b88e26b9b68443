/*
 * Picks out of save warnings the one that lists fields with replaced characters and splits each of
 * its lines into field, change and objects. names() then checks whether a field was named for
 * objects with the given name prefixes.
 */
#include "support/In4ChangedFields.h"

#include <QRegularExpression>
#include <algorithm>

namespace In4ChangedFields {

std::vector<Named> in(const QStringList& warnings)
{
    // The lazy groups end the field at the first " (" and the change at the first "): "; the
    // objects run to the final period. Example: "Name (x): A1; B2." gives field "Name", change "x"
    // and objects "A1" and "B2".
    static const QRegularExpression line(QStringLiteral("^(.+?) \\((.+?)\\): (.+)\\.$"));
    std::vector<Named> named;
    for (const QString& warning : warnings) {
        QStringList lines = warning.split(u'\n');
        // Only a warning whose first line starts with this heading is read, and lines that do not
        // match the pattern are skipped.
        if (!lines.first().startsWith(QStringLiteral("Знаки, которых запись IN4 не может содержать"))) continue;
        lines.removeFirst();
        for (const QString& text : lines) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch()) named.push_back({match.captured(1), match.captured(2), match.captured(3).split(QStringLiteral("; "))});
        }
    }
    return named;
}

bool names(const std::vector<Named>& named, const QString& field, const QStringList& objectStarts)
{
    return std::any_of(named.begin(), named.end(), [&](const Named& n) {
        // A match needs the same field and at least one object starting with at least one of the
        // starts. An empty list of starts never matches.
        return n.field == field && std::any_of(n.objects.begin(), n.objects.end(), [&](const QString& object) {
                   return std::any_of(objectStarts.begin(), objectStarts.end(),
                                      [&](const QString& start) { return object.startsWith(start); });
               });
    });
}

}  // namespace In4ChangedFields
