/*
 * Builds the owner's and the parcel's placeholder values for template fills. addGenderAndNameRows
 * picks the gendered word forms from the patronymic. It then writes short and full name forms for
 * the genitive, dative and nominative through nameStep, which also stores each step's name in the
 * application state through setFio. The nominative step runs last, so its parts are the ones left.
 * The other functions each return a single value: the name with initials first, the registration
 * address, the identification code, and two orderings of the parcel address.
 */
#include "office/TemplPersonRows.h"

#include "app/AppState.h"
#include "model/PrintedAddress.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "platform/text/clsTextUtil.h"

namespace mdlRegCard {

namespace {

struct GenderWord {
    const char16_t* placeholder;
    const char16_t* female;
    const char16_t* male;
};

// Each placeholder is replaced by its female or its male form.
const GenderWord kGenderWords[] = {
    {u"громадянин(ка)", u"громадянка", u"громадянин"},    {u"громадянина(ки)", u"громадянки", u"громадянина"},
    {u"громадянину(ці)", u"громадянці", u"громадянину"}, {u"який(яка)", u"яка", u"який"},
    {u"ознайомлений(на)", u"ознайомлена", u"ознайомлений"},
};

using Decline = PersonName (clsTextUtil::*)(const QString&) const;

bool isFemale(const PersonName& name)
{
    // A patronymic ending in Cyrillic or Latin "а" counts as female; an empty or other patronymic
    // gives the male forms.
    const QString& patronymic = name.patronymic;
    return patronymic.endsWith(u'а') || patronymic.endsWith(u'a');
}

// The parts of one name step, left in fioFam, fioIm and fioOtch as each step leaves them.
PersonName nameStep(const QString& stored, const QString& nominative, Decline decline)
{
    const clsTextUtil util;
    // A stored declined name is split as it stands; otherwise the nominative name is passed to the
    // given method.
    const PersonName name = stored.isEmpty() ? (util.*decline)(nominative) : util.SplitFullName(stored);
    // Overwrites the application's name parts on every call.
    app().setFio(name);
    return name;
}

QString shortForm(const PersonName& name)
{
    // Surname, then the first letters of the first name and patronymic, each followed by a dot.
    return name.surname + u' ' + name.firstName.left(1) + u'.' + name.patronymic.left(1) + u'.';
}

QString fullForm(const PersonName& name)
{
    return name.surname + u' ' + name.firstName + u' ' + name.patronymic;
}

void addNameForms(std::vector<PlaceholderRow>& rows, const QString& stem, const PersonName& name)
{
    rows.push_back({QStringLiteral("fios") + stem, shortForm(name)});
    rows.push_back({QStringLiteral("fiop") + stem, fullForm(name)});
}

// Appends ", " and the trimmed part when the part is there.
void appendPart(QString& text, const QString& part)
{
    const QString trimmed = part.trimmed();
    if (!trimmed.isEmpty()) text += QStringLiteral(", ") + trimmed;
}

QString streetWithType(const mPolygon& parcel)
{
    const QString street = parcel.AD_AdressUch4_PrNazva.trimmed();
    const QString type = parcel.StreetType.trimmed();
    if (street.isEmpty()) return QString();
    return type.isEmpty() ? street : type + u' ' + street;
}

}  // namespace

void addGenderAndNameRows(std::vector<PlaceholderRow>& rows, const mOwner& owner)
{
    const bool female = isFemale(clsTextUtil().SplitFullName(owner.NM_PibVlasn));
    for (const GenderWord& word : kGenderWords)
        rows.push_back({QString::fromUtf16(word.placeholder), QString::fromUtf16(female ? word.female : word.male)});
    // The genitive and dative steps run first, and the nominative step runs last.
    addNameForms(rows, QStringLiteral("r"), nameStep(owner.NM_rad, owner.NM_PibVlasn, &clsTextUtil::DeclineGenitive));
    addNameForms(rows, QStringLiteral("d"), nameStep(owner.NM_dat, owner.NM_PibVlasn, &clsTextUtil::DeclineDative));
    // For the nominative the method is SplitFullName itself, so either branch of nameStep splits
    // the name.
    addNameForms(rows, QStringLiteral("i"), nameStep(owner.NM_PibVlasn, QString(), &clsTextUtil::SplitFullName));
}

QString InitialsFirst(const mOwner& owner)
{
    const PersonName name = nameStep(owner.NM_PibVlasn, QString(), &clsTextUtil::SplitFullName);
    // Initials first: a first name starting with "F" and a patronymic starting with "P" give "F.P.
    // " followed by the surname.
    return name.firstName.left(1) + u'.' + name.patronymic.left(1) + QStringLiteral(". ") + name.surname;
}

QString Propiska(const mOwner& owner)
{
    return PrintedAddress(owner).joined();
}

QString IdentKod(const mOwner& owner)
{
    const QString tax = owner.KF_INKfizOsobi.trimmed();
    // The tax number is used when it is not blank.
    return tax.isEmpty() ? owner.KU_INKUredOsobi.trimmed() : tax;
}

QString AdresU(const mPolygon& parcel)
{
    QString address = parcel.AD_AdressUch2_NasNaz.trimmed();
    // Settlement, then street with its type, then building number, each part joined by ", " and
    // skipped when blank.
    appendPart(address, streetWithType(parcel));
    appendPart(address, parcel.AD_AdressUch5_NomBud);
    return address;
}

QString AdresO(const mPolygon& parcel)
{
    // Street with its type first, then building number, then settlement.
    QString address = streetWithType(parcel);
    appendPart(address, parcel.AD_AdressUch5_NomBud);
    appendPart(address, parcel.AD_AdressUch2_NasNaz);
    return address;
}

}  // namespace mdlRegCard
