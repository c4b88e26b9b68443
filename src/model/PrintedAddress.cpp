#include "model/PrintedAddress.h"

#include <QStringList>

#include "model/mOwner.h"

namespace {

// The trimmed value behind its lead, when there is one.
QString led(const QString& lead, const QString& value)
{
    const QString given = value.trimmed();
    return given.isEmpty() ? given : lead + given;
}

}  // namespace

PrintedAddress::PrintedAddress(const mOwner& owner) : PrintedAddress(owner, KindWords()) {}

PrintedAddress::PrintedAddress(const mOwner& owner, const KindWords& words)
    : m_parts{PlaceWords::printed(owner.AU_AdressVlasn3_Oblast, PlaceWords::Region, words.region),
              PlaceWords::printed(owner.AU_AdressVlasn4_Raion, PlaceWords::District, words.district),
              owner.AU_AdressVlasn51_SeloNazva.trimmed(),
              owner.AU_AdressVlasn61_PrNazva.trimmed(),
              owner.AU_AdressVlasn7_NomBud.trimmed(),
              led(QStringLiteral("корп."), owner.AU_AdressVlasn8_NomKorp),
              led(QStringLiteral("кв."), owner.AU_AdressVlasn9_NomKv)}
{
    leaveOutCitiesNamedAgain();
}

QString PrintedAddress::joined(Part first, Part last) const
{
    QStringList printed;
    for (std::size_t i = index(first); i <= index(last); ++i)
        if (!m_parts[i].isEmpty()) printed << m_parts[i];
    return printed.join(QStringLiteral(", "));
}

// The settlement names the place where the owner lives; a region or district naming the
// same city only repeats it.
void PrintedAddress::leaveOutCitiesNamedAgain()
{
    for (std::size_t place = index(Part::Region); place < index(Part::Settlement); ++place) {
        const QString city = PlaceWords::cityNamed(m_parts[place]);
        if (city.isEmpty()) continue;
        for (std::size_t later = place + 1; later <= index(Part::Settlement); ++later)
            if (PlaceWords::cityNamed(m_parts[later]) == city) m_parts[place].clear();
    }
}
