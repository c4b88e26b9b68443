#include "office/CardOwnerText.h"

#include <initializer_list>

#include "model/PlaceWords.h"
#include "model/mOwner.h"

namespace mdlRegCard {

namespace {

const QString kCitizens = QStringLiteral("Фізичні особи (громадяни України)");
const QString kForeigners = QStringLiteral("Фізичні особи (іноземні та без громадянства)");
const QString kUkrainianEntity = QStringLiteral("Юридичні особи (засн. громадянами України та юр. особами України)");
const QString kForeignEntity = QStringLiteral("Юридичні особи (засн. іноземними громадянами та юр. особами)");

bool present(const QString& value)
{
    return !value.trimmed().isEmpty();
}

std::optional<QString> personCategory(const mOwner& owner)
{
    if (present(owner.PP_Pasport1_KodStrani))
        return owner.PP_Pasport1_KodStrani == QLatin1String("804") ? kCitizens : kForeigners;
    if (present(owner.PP_Pasport2_TipDoc)) return owner.PP_Pasport2_TipDoc == QStringLiteral("В") ? kCitizens : kForeigners;
    return std::nullopt;
}

void appendPart(QString& address, const QString& prefix, const QString& part)
{
    if (present(part)) address += prefix + part;
}

}  // namespace

std::optional<QString> OwnerCategory(const mOwner& owner)
{
    if (present(owner.KU_INKUredOsobi)) {
        const QString& country = owner.AU_AdressVlasn1_KodStrani;
        return present(country) && country != QLatin1String("804") ? kForeignEntity : kUkrainianEntity;
    }
    if (present(owner.KF_INKfizOsobi)) return personCategory(owner);
    return kUkrainianEntity;
}

QString OwnerIdentCode(const mOwner& owner)
{
    if (present(owner.KF_INKfizOsobi)) return owner.KF_INKfizOsobi;
    return present(owner.KU_INKUredOsobi) ? owner.KU_INKUredOsobi : QString();
}

QString OwnerAddress(const mOwner& owner)
{
    using PlaceWords::asGivenWithWord;
    QString address;
    // The card abbreviates the region's word; a place that names its kind, or has none, takes no word.
    if (present(owner.AU_AdressVlasn3_Oblast))
        address = asGivenWithWord(owner.AU_AdressVlasn3_Oblast, PlaceWords::Region, QStringLiteral("обл."));
    if (present(owner.AU_AdressVlasn4_Raion))
        address += QStringLiteral(", ") +
                   asGivenWithWord(owner.AU_AdressVlasn4_Raion, PlaceWords::District, PlaceWords::District);
    for (const QString* part : {&owner.AU_AdressVlasn51_SeloNazva, &owner.AU_AdressVlasn61_PrNazva, &owner.AU_AdressVlasn7_NomBud})
        appendPart(address, QStringLiteral(", "), *part);
    appendPart(address, QStringLiteral(", корп."), owner.AU_AdressVlasn8_NomKorp);
    appendPart(address, QStringLiteral(", кв."), owner.AU_AdressVlasn9_NomKv);
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return QString();
    return trimmed.startsWith(u',') ? trimmed.mid(1).trimmed() : address;
}

}  // namespace mdlRegCard
