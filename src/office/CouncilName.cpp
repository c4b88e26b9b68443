/*
 * Maps a "council/seat" dictionary entry to a council name by the prefix of the trimmed seat. The
 * first prefix in the table that matches wins, and the match is case-sensitive.
 */
#include "office/CouncilName.h"

namespace mdlRegCard {

namespace {

struct SeatKind {
    const char16_t* prefix;
    const char16_t* council;
};

const SeatKind kSeatKinds[] = {
    {u"с-ще", u"селищна"},
    {u"смт", u"селищна"},
    {u"с.", u"сільська"},
    {u"м.", u"міська"},
};

}  // namespace

QString CouncilName(const QString& dictionaryName)
{
    const qsizetype slash = dictionaryName.indexOf(u'/');
    // Without a slash the name is returned untrimmed.
    if (slash < 0) return dictionaryName;
    const QString council = dictionaryName.left(slash).trimmed();
    const QString seat = dictionaryName.mid(slash + 1).trimmed();
    for (const SeatKind& kind : kSeatKinds)
        if (seat.startsWith(QStringView(kind.prefix))) return council + u' ' + QString::fromUtf16(kind.council);
    // For example "Іванівська/хут.Іванівка" matches no prefix and gives "Іванівська".
    return council;
}

}  // namespace mdlRegCard
