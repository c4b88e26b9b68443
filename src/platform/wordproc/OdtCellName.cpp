/*
 * Converts between a cell's zero-based place and a name made of a bijective base-52 count of
 * letters followed by a one-based row number, and parses such names back into places.
 */
#include "platform/wordproc/OdtCellName.h"

namespace OdtCellName {
namespace {
constexpr int kBase = 52;

QChar letter(int digit)
{
    return digit < 26 ? QChar(u'A' + digit) : QChar(u'a' + digit - 26);
}

int digitOf(QChar c)
{
    if (c >= u'A' && c <= u'Z') return c.unicode() - u'A';
    if (c >= u'a' && c <= u'z') return c.unicode() - u'a' + 26;
    return -1;
}
}  // namespace

QString letters(int cell)
{
    QString result;
    // Each step takes (rest - 1) % 52 as the next letter from the right. Example: cell 51 gives
    // "z"; cell 52 gives rest 53, letter "A", then rest 1, letter "A", so "AA".
    for (int rest = cell + 1; rest > 0; rest = (rest - 1) / kBase) result.prepend(letter((rest - 1) % kBase));
    return result;
}

QString name(int cell, int row)
{
    return letters(cell) + QString::number(row + 1);
}

std::optional<Position> parse(const QString& name)
{
    qsizetype at = 0;
    long long cell = 0;
    for (; at < name.size() && digitOf(name.at(at)) >= 0; ++at) {
        cell = cell * kBase + digitOf(name.at(at)) + 1;
        // A very long run of letters is refused before the value can overflow.
        if (cell > 1'000'000) return std::nullopt;
    }
    bool ok = false;
    // At least one letter and a digit right after them are needed, and toInt rejects any trailing
    // character. Example: "B3" parses to cell 1, row 2.
    const int row = at > 0 && at < name.size() && name.at(at).isDigit() ? name.mid(at).toInt(&ok) : 0;
    if (!ok || row < 1) return std::nullopt;
    return Position{int(cell - 1), row - 1};
}

}  // namespace OdtCellName
