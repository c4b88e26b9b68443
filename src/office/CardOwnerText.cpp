/*
 * Builds the owner text of the registration card from an mOwner: the category label, the
 * identification code and the printed address. The legal-entity code and the tax number decide the
 * category, with the entity code checked first, and the country or document fields then choose
 * between each pair of labels. Throughout, a code made only of spaces counts as absent.
 */
#include "office/CardOwnerText.h"

#include "model/PrintedAddress.h"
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

// Reached only for a natural person. The passport country code wins over the document kind, so a
// country code other than "804" makes a foreigner even when the kind is "В".
std::optional<QString> personCategory(const mOwner& owner)
{
    // The comparison uses the untrimmed value, so " 804" is present but not equal to "804", and
    // the person counts as a foreigner.
    if (present(owner.PP_Pasport1_KodStrani))
        return owner.PP_Pasport1_KodStrani == QLatin1String("804") ? kCitizens : kForeigners;
    if (present(owner.PP_Pasport2_TipDoc)) return owner.PP_Pasport2_TipDoc == QStringLiteral("В") ? kCitizens : kForeigners;
    return std::nullopt;
}

}  // namespace

std::optional<QString> OwnerCategory(const mOwner& owner)
{
    // Checked before the tax number, so an owner holding both codes is a legal entity.
    if (present(owner.KU_INKUredOsobi)) {
        const QString& country = owner.AU_AdressVlasn1_KodStrani;
        // A blank country code gives the Ukrainian entity label, as "804" does.
        return present(country) && country != QLatin1String("804") ? kForeignEntity : kUkrainianEntity;
    }
    if (present(owner.KF_INKfizOsobi)) return personCategory(owner);
    return kUkrainianEntity;
}

QString OwnerIdentCode(const mOwner& owner)
{
    // When both codes are blank the result is an empty QString, never the stored spaces.
    if (present(owner.KF_INKfizOsobi)) return owner.KF_INKfizOsobi;
    return present(owner.KU_INKUredOsobi) ? owner.KU_INKUredOsobi : QString();
}

QString OwnerAddress(const mOwner& owner)
{
    return PrintedAddress(owner, {QStringLiteral("обл."), PlaceWords::District}).joined();
}

}  // namespace mdlRegCard
