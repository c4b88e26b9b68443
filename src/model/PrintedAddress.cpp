/*
 * Builds an owner's address as a fixed row of trimmed parts: region, district, settlement, street,
 * building, block and flat. The constructor fills region and district last, through
 * PlaceWords::printed with the kind words given, and drops any place that a later part names
 * again, as compared by PlaceWords::identity. joined then prints a run of these parts.
 */
#include "model/PrintedAddress.h"

#include <QStringList>

#include "model/mOwner.h"

namespace {

// The trimmed value behind its lead, when there is one.
QString led(const QString& lead, const QString& value)
{
    const QString given = value.trimmed();
    // An empty value gives an empty part, so no bare lead is printed; "кв." with " 5 " gives
    // "кв.5".
    return given.isEmpty() ? given : lead + given;
}

// The places without those that a later part names again: the later part names the
// place where the owner lives, the earlier one only repeats it.
QStringList notNamedLater(const QStringList& places, const QStringList& later)
{
    QStringList laterPlaces;
    for (const QString& place : later)
        if (!place.isEmpty()) laterPlaces << PlaceWords::identity(place);
    QStringList kept;
    for (const QString& place : places)
        if (!laterPlaces.contains(PlaceWords::identity(place))) kept << place;
    return kept;
}

}  // namespace

PrintedAddress::PrintedAddress(const mOwner& owner) : PrintedAddress(owner, KindWords()) {}

PrintedAddress::PrintedAddress(const mOwner& owner, const KindWords& words)
    : m_parts{QString(),
              QString(),
              owner.AU_AdressVlasn51_SeloNazva.trimmed(),
              owner.AU_AdressVlasn61_PrNazva.trimmed(),
              owner.AU_AdressVlasn7_NomBud.trimmed(),
              led(QStringLiteral("корп."), owner.AU_AdressVlasn8_NomKorp),
              led(QStringLiteral("кв."), owner.AU_AdressVlasn9_NomKv)}
{
    const QStringList settlement{m_parts[index(Part::Settlement)]};
    const QStringList district = notNamedLater(
        PlaceWords::printed(owner.AU_AdressVlasn4_Raion, PlaceWords::District, words.district), settlement);
    // The region is weighed against the kept districts as well as the settlement, so a repeat in
    // either drops it.
    const QStringList region = notNamedLater(
        PlaceWords::printed(owner.AU_AdressVlasn3_Oblast, PlaceWords::Region, words.region), district + settlement);
    m_parts[index(Part::Region)] = region.join(QStringLiteral(", "));
    m_parts[index(Part::District)] = district.join(QStringLiteral(", "));
}

QString PrintedAddress::joined(Part first, Part last) const
{
    QStringList printed;
    // Both ends are inclusive; empty parts add no separator.
    for (std::size_t i = index(first); i <= index(last); ++i)
        if (!m_parts[i].isEmpty()) printed << m_parts[i];
    return printed.join(QStringLiteral(", "));
}
