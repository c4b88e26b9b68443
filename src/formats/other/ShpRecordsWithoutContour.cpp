/*
 * Gathers record numbers by the reason they got no contour and makes them into one notice for the
 * user. Reasons come out in the enum's order, because the map is sorted by it. Each reason's
 * records are listed with runs shortened, and the lead is chosen by the fate.
 */
#include "formats/other/ShpRecordsWithoutContour.h"

#include <QDir>

#include "formats/ReadContour.h"
#include "platform/text/NamedItems.h"

namespace {

using Reason = ShpRecordsWithoutContour::Reason;

// Geometric reasons take ReadContour's wording for the matching flaw, so a record refused here
// reads the same as one refused while its contour is read. A value outside the enum falls through
// to empty text.
QString reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Unreadable: return QStringLiteral("запись файла SHP не прочитана");
    case Reason::NullShape: return QStringLiteral("пустая фигура");
    case Reason::Points: return QStringLiteral("точки вместо полигона");
    case Reason::Lines: return QStringLiteral("линия вместо полигона");
    case Reason::OtherKind: return QStringLiteral("мультипатч или фигура другого типа");
    case Reason::NoShape: return QStringLiteral("нет фигуры в файле SHP");
    case Reason::NoShapeFile: return QStringLiteral("нет файла SHP");
    case Reason::ShapeFileUnread: return QStringLiteral("файл SHP не прочитан");
    case Reason::NoVertices: return ReadContour::reason(ReadContour::Flaw::NoVertices);
    case Reason::NotFinite: return ReadContour::reason(ReadContour::Flaw::NotFinite);
    case Reason::NoArea: return ReadContour::reason(ReadContour::Flaw::NoArea);
    case Reason::NoAreaInDegrees: return ReadContour::reason(ReadContour::Flaw::NoAreaInDegrees);
    case Reason::LooksLikeDegrees: return ReadContour::reason(ReadContour::Flaw::LooksLikeDegrees);
    case Reason::SelfIntersecting: return ReadContour::reason(ReadContour::Flaw::SelfIntersecting);
    case Reason::RingsCross: return ReadContour::reason(ReadContour::Flaw::RingsCross);
    }
    return {};
}

// LoadedWithoutContour breaks out to the shared return, which also serves any value outside the
// enum.
QString lead(ShpRecordsWithoutContour::Fate fate)
{
    switch (fate) {
    case ShpRecordsWithoutContour::Fate::NotLoaded: return QStringLiteral("Записи не загружены");
    case ShpRecordsWithoutContour::Fate::WrittenWithoutContour: return QStringLiteral("Записи записаны без контура");
    case ShpRecordsWithoutContour::Fate::LoadedWithoutContour: break;
    }
    return QStringLiteral("Записи загружены без контура");
}

// Runs of three or more numbers in a row as "first–last": a table without its shapefile
// names all its records in one item.
QStringList numbered(const std::vector<int>& records)
{
    QStringList items;
    // Example: for 2, 3, 4, 7, 8, starting at 2 last advances to the index of 4, a run of three,
    // so "2–4" is given and i jumps to 7. Then 7 and 8 make a run of only two, so each is pushed
    // alone.
    for (std::size_t i = 0; i < records.size();) {
        std::size_t last = i;
        while (last + 1 < records.size() && records[last + 1] == records[last] + 1) ++last;
        if (last - i >= 2) {
            items << QStringLiteral("%1–%2").arg(records[i]).arg(records[last]);
            i = last + 1;
        } else {
            items << QString::number(records[i++]);
        }
    }
    return items;
}

}  // namespace

void ShpRecordsWithoutContour::add(Reason reason, int record)
{
    // Duplicates are kept, so a record added twice for one reason is listed twice.
    m_records[reason].push_back(record);
}

void ShpRecordsWithoutContour::add(const ShpRecordsWithoutContour& other)
{
    // For each reason, other's records are appended after this one's, so the order they were added
    // holds across merges. Other's fate is not taken.
    for (const auto& [reason, records] : other.m_records)
        m_records[reason].insert(m_records[reason].end(), records.begin(), records.end());
}

std::vector<int> ShpRecordsWithoutContour::records(Reason reason) const
{
    const auto found = m_records.find(reason);
    return found == m_records.end() ? std::vector<int>() : found->second;
}

QString ShpRecordsWithoutContour::notice(const QString& file) const
{
    if (m_records.empty()) return {};
    QStringList reasons;
    for (const auto& [reason, records] : m_records)
        reasons << QStringLiteral("%1 — %2").arg(listedRecords(records), reasonText(reason));
    const QString where = file.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(file));
    return QStringLiteral("%1%2: %3.").arg(lead(m_fate), where, reasons.join(QStringLiteral("; ")));
}

QString ShpRecordsWithoutContour::listedRecords(const std::vector<int>& records)
{
    return NamedItems::listed(numbered(records));
}
