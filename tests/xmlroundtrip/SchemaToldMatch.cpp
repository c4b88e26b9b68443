/*
 * Turns each item of the save's schema warning into a field, the Latin names it lacks or an empty
 * flag, and a count of objects, then matches xmllint's wants against them one object at a time.
 * Wants no item can answer are untold; items with objects left over are unfounded.
 */
#include "SchemaToldMatch.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <utility>

#include "SchemaWants.h"

namespace SchemaToldMatch {

namespace {

// An element the save's warning names: its field ("Passport/PassportIssuedDate", without
// the number of a printed list's element), the children it lacks, whether its value is
// empty instead, and for how many objects.
struct Told {
    QString item;
    QString field;
    QSet<QString> lacks;
    bool empty = false;
    int count = 1;
};

// "владелец «Іванов, Іван», владелец 2 и ещё 3" counts 5.
int objectsIn(const QString& objects)
{
    // Counts one object, plus the number after " и ещё ", plus one for each ", " outside «»
    // quotes, so commas inside a quoted name add nothing.
    static const QRegularExpression more(QStringLiteral(" и ещё ([0-9]+)$"));
    const QRegularExpressionMatch counted = more.match(objects);
    int count = 1 + (counted.hasMatch() ? counted.captured(1).toInt() : 0);
    bool quoted = false;
    for (qsizetype at = 0; at < objects.size(); ++at) {
        if (objects[at] == u'«' || objects[at] == u'»') quoted = objects[at] == u'«';
        if (!quoted && objects.mid(at, 2) == QLatin1String(", ")) ++count;
    }
    return count;
}

Told toldOf(const QString& item)
{
    static const QRegularExpression number(QStringLiteral("\\[[0-9]+\\]"));
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    Told told;
    told.item = item;
    const qsizetype dash = item.indexOf(QStringLiteral(" — "));
    const QString head = item.left(dash);
    const QString lack = item.mid(dash + 3).section(QStringLiteral(" ("), 0, 0);
    const qsizetype colon = head.lastIndexOf(QStringLiteral(": "));
    // The field follows the last ": " of the head, with indexes such as [2] removed; with no ": "
    // the whole head is the field and the count stays one.
    told.field = head.mid(colon < 0 ? 0 : colon + 2).remove(number);
    if (colon >= 0) told.count = objectsIn(head.left(colon));
    told.empty = lack == QStringLiteral("пустое значение");
    // From "нет DraftingDate, элементов DocumentList 0, а нужно не менее 3" this picks
    // DraftingDate and DocumentList; Cyrillic words and numbers do not match.
    for (const QRegularExpressionMatch& each : name.globalMatch(lack)) told.lacks << each.captured();
    return told;
}


std::string wantTold(const SchemaWants::Want& want)
{
    const QStringList lacks(want.lacks.begin(), want.lacks.end());
    return (want.field + (lacks.isEmpty() ? QStringLiteral(": empty") : QStringLiteral(" lacks ") + lacks.join(u' ')))
        .toStdString();
}

Mismatch mismatchOf(std::vector<Told> told, const std::vector<SchemaWants::Want>& wants)
{
    Mismatch mismatch;
    for (const SchemaWants::Want& want : wants) {
        // A want with no lacks needs an item told empty; otherwise any shared lacked child is
        // enough. Each match spends one object, so an item told for two owners answers at most two
        // wants.
        const auto named = std::find_if(told.begin(), told.end(), [&](const Told& each) {
            return each.count > 0 && each.field == want.field &&
                   (want.lacks.isEmpty() ? each.empty : each.lacks.intersects(want.lacks));
        });
        if (named == told.end())
            mismatch.untold.push_back(wantTold(want));
        else
            --named->count;
    }
    for (const Told& each : told)
        if (each.count > 0) mismatch.unfounded.push_back(each.item.toStdString());
    return mismatch;
}

}  // namespace

QStringList itemsOf(const QStringList& warnings)
{
    QStringList items;
    for (const QString& warning : warnings) {
        const qsizetype at = warning.indexOf(kFailsSchema);
        // Takes the text after the phrase, drops its last character and splits it on "; ".
        if (at >= 0) items << warning.mid(at + kFailsSchema.size()).chopped(1).split(QStringLiteral("; "));
    }
    return items;
}

bool toldWithoutBoundary(const QStringList& warnings, const QString& object)
{
    for (const QString& item : itemsOf(warnings)) {
        const QString head = item.section(QStringLiteral(" — "), 0, 0);
        const QString objects = head.left(head.lastIndexOf(QStringLiteral(": ")));
        // Wrapping both in ", " lets only whole objects match: "владелец 1" is not found in
        // "владелец 12, владелец 3".
        if (item.endsWith(QStringLiteral(" (нет ни одной точки границы)"))
            && QStringLiteral(", %1, ").arg(objects).contains(QStringLiteral(", %1, ").arg(object)))
            return true;
    }
    return false;
}

Mismatch of(const QStringList& warnings, const QByteArray& bytes)
{
    std::vector<Told> told;
    for (const QString& item : itemsOf(warnings)) told.push_back(toldOf(item));
    return mismatchOf(std::move(told), SchemaWants::of(bytes));
}

}  // namespace SchemaToldMatch
