/*
 * Builds the texts a state act prints into sheet fields from model objects alone: parcel and owner
 * addresses, the cadastral number, the tax number, areas and land-use codes. Each function stands
 * on its own and returns a string or a small struct. The helpers in the anonymous namespace decide
 * which address parts exist and how they are joined. A part counts as present only when it has
 * non-blank text after trimming.
 */
#include "cad/stateact/ActFieldTexts.h"

#include <QStringList>
#include <algorithm>
#include <array>

#include "model/PrintedAddress.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"

namespace mdlGAkt {

namespace {

const QString Comma = QStringLiteral(", ");
const QString Block = QStringLiteral(", корп.");

bool exists(const QString& part)
{
    return !part.trimmed().isEmpty();
}

// The part behind its lead, when the part exists.
QString led(const QString& lead, const QString& part)
{
    // Example: led(", ", "12") gives ", 12"; a blank part gives an empty string, so no stray
    // separator appears.
    return exists(part) ? lead + part : QString();
}

enum class AddressForm { Odesa, City, Village };

AddressForm formOf(const mOwner& owner)
{
    const auto holds = [&](const QString& word) {
        return owner.AU_AdressVlasn4_Raion.contains(word) || owner.AU_AdressVlasn51_SeloNazva.contains(word);
    };
    // Odesa is tested first, so a text that holds both "Одеса" and "м." takes the Odesa form.
    if (holds(QStringLiteral("Одеса"))) return AddressForm::Odesa;
    return holds(QStringLiteral("м.")) ? AddressForm::City : AddressForm::Village;
}

// The first line closes with a comma, when it holds anything.
QString firstLine(const QString& places)
{
    return places.isEmpty() ? places : places + u',';
}

QString spaced(const QString& digits)
{
    QString text;
    // Each digit is followed by four spaces, and the trailing ones are then chopped: "123" becomes
    // "1    2    3".
    for (const QChar c : digits) text += c + QStringLiteral("    ");
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

// Positive field codes that stand for a land use; three-digit ones hold a code and a sub-code,
// e.g. 351.
constexpr std::array<int, 47> LandUseFields = {
    3,   4,   5,   7,   8,   9,   12,  14,  15,  34,  35,  351, 352, 353, 36,  361, 362, 363, 364, 365, 37,  371, 372, 373,
    374, 375, 376, 377, 378, 42,  421, 422, 423, 424, 425, 426, 427, 428, 57,  571, 572, 573, 574, 575, 576, 577, 578};

bool countsFor(const QString& code, const QString& useCode)
{
    // "03" and "04" count every use whose code is "05" to "12"; any other code counts only an
    // exact match.
    if (code == QLatin1String("03") || code == QLatin1String("04")) {
        static const QStringList Agricultural = {QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                                                 QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"),
                                                 QStringLiteral("11"), QStringLiteral("12")};
        return Agricultural.contains(useCode);
    }
    return useCode == code;
}

}  // namespace

QString ParcelAddress(const mPolygon& parcel)
{
    QStringList parts;
    if (exists(parcel.AD_AdressUch2_NasNaz)) parts << parcel.AD_AdressUch2_NasNaz.trimmed();
    // The street type, when given, precedes the name with one space.
    if (exists(parcel.AD_AdressUch4_PrNazva)) {
        const QString type = parcel.StreetType.trimmed();
        parts << (type.isEmpty() ? QString() : type + u' ') + parcel.AD_AdressUch4_PrNazva.trimmed();
    }
    if (exists(parcel.AD_AdressUch5_NomBud)) {
        parts << parcel.AD_AdressUch5_NomBud.trimmed();
        // A flat is added only inside the building branch, so it is dropped when the building is
        // blank.
        if (exists(parcel.AD_AdressUch6_NomKv)) parts << parcel.AD_AdressUch6_NomKv.trimmed();
    }
    return parts.join(Comma);
}

QString ParcelAddressStreetFirst(const mPolygon& parcel)
{
    QString text = exists(parcel.AD_AdressUch4_PrNazva) ? parcel.AD_AdressUch4_PrNazva : QString();
    // Parts here are not trimmed; the flat follows ", корп." rather than a plain comma.
    text += led(Comma, parcel.AD_AdressUch5_NomBud) + led(Block, parcel.AD_AdressUch6_NomKv);
    // The settlement closes the text, after a comma only when something precedes it.
    if (exists(parcel.AD_AdressUch2_NasNaz)) text += (text.isEmpty() ? QString() : Comma) + parcel.AD_AdressUch2_NasNaz;
    return text;
}

QString ParcelAddressSettlementFirst(const mPolygon& parcel)
{
    QString text = parcel.AD_AdressUch2_NasNaz.trimmed();
    if (exists(parcel.AD_AdressUch4_PrNazva))
        text += (text.isEmpty() ? QString() : Comma) + parcel.AD_AdressUch4_PrNazva.trimmed();
    return text + led(Comma, parcel.AD_AdressUch5_NomBud.trimmed()) + led(Comma, parcel.AD_AdressUch6_NomKv.trimmed());
}

OwnerAddress OwnerAddressLines(const mOwner& owner)
{
    using Part = PrintedAddress::Part;
    const PrintedAddress address(owner);
    switch (formOf(owner)) {
    case AddressForm::Odesa: return {address.joined(), {}, true};
    case AddressForm::City:
        return {firstLine(address.joined(Part::Region, Part::Settlement)), address.joined(Part::Street, Part::Flat),
                false};
    case AddressForm::Village: break;
    }
    return {firstLine(address.joined(Part::Region, Part::District)), address.joined(Part::Settlement, Part::Flat),
            false};
}

QString KadNomOrBlanks(const mProj& project, const mPolygon& parcel)
{
    const QString koatuu = project.DS_KodKOATU.trimmed();
    const QString zone = project.SD_ZonaCadastr.trimmed();
    const QString quarter = project.BC_KvartalCadastr.trimmed();
    const QString number = parcel.SC_NomUch.trimmed();
    // Each missing part blanks itself and every part after it, e.g. a blank zone gives koatuu +
    // ":___:____:______".
    if (koatuu.isEmpty()) return QStringLiteral("____________:___:____:______");
    if (zone.isEmpty()) return koatuu + QStringLiteral(":___:____:______");
    if (quarter.isEmpty()) return koatuu + u':' + zone + QStringLiteral(":____:______");
    // Only a seven-character parcel number is used, and only its last four characters; any other
    // length leaves the last group blank.
    const QString tail = number.size() == 7 ? u':' + number.right(4) : QStringLiteral(":______");
    return koatuu + u':' + zone + u':' + quarter + tail;
}

TaxNumber SpacedTaxNumber(const mOwner& owner)
{
    // The individual number wins over the legal one; a wrong length (not 10 or 8) gives empty text
    // while filled stays true.
    if (!owner.KF_INKfizOsobi.isEmpty())
        return {owner.KF_INKfizOsobi.size() == 10 ? spaced(owner.KF_INKfizOsobi) : QString(), true};
    if (!owner.KU_INKUredOsobi.isEmpty())
        return {owner.KU_INKUredOsobi.size() == 8 ? spaced(owner.KU_INKUredOsobi) : QString(), true};
    return {};
}

QString TotalArea(const std::vector<double>& hectares, const QString& mask)
{
    double sum = 0;
    // Each area is rounded before adding, so the total is the sum of the areas as rounded by the
    // mask.
    for (const double area : hectares) sum += MaskRound::apply(area, mask);
    return VbNumber::FormatLocale(sum, mask);
}

QString PlosadUgodByKod(const mProj& project, const mPolygon* parcel, const QString& code, const QString& mask)
{
    // A null parcel gives an empty string, not "-".
    if (!parcel) return {};
    double sum = 0;
    for (const QString& key : parcel->ColUgodie.keys()) {
        // Keys with no land use in the project are passed over.
        const auto use = project.colUgodies.Item(key);
        if (use && countsFor(code, use->CN_KodUgF6Zem)) sum += use->AL_PlosadUg;
    }
    return sum == 0 ? QStringLiteral("-") : VbNumber::FormatLocale(sum, mask);
}

QString LandUseCodeOfField(int fieldCode)
{
    // Field codes are negated: -351 gives 351 and then "35.1", -3 gives "03", -42 gives "42".
    const int k = -fieldCode;
    if (std::find(LandUseFields.begin(), LandUseFields.end(), k) == LandUseFields.end()) return {};
    if (k < 100) return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1.%2").arg(k / 10, 2, 10, QLatin1Char('0')).arg(k % 10);
}

}  // namespace mdlGAkt
