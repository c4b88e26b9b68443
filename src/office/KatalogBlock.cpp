/*
 * Places one catalogue block and names its cells: the block's rows follow from its start row and
 * whether the catalogue repeats its first point at its end.
 */
#include "office/KatalogBlock.h"

#include "geometry/Katalog.h"

namespace {

bool listedClosed(const Katalog& k)
{
    const size_t last = size_t(k.katKol);
    // Points are read 1-based (katX[1] against katX[katKol]), and arrays too short for index
    // katKol count as listed open.
    return k.katKol >= 1 && last < k.katX.size() && last < k.katY.size() && k.katX[1] == k.katX[last] &&
           k.katY[1] == k.katY[last];
}

}  // namespace

KatalogBlock KatalogBlock::at(int katRow, const Katalog& katalog)
{
    return {katRow == 0 ? 1 : katRow, listedClosed(katalog) ? katalog.katKol - 1 : katalog.katKol, katalog.katKol};
}

QString KatalogBlock::cell(char column, int row)
{
    return QChar::fromLatin1(column) + QString::number(row);
}

CellRange KatalogBlock::range(char left, int top, char right, int bottom)
{
    return CellRange::parse(QString(cell(left, top) + u':' + cell(right, bottom))).value_or(CellRange{});
}
