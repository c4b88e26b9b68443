/*
 * Builds the three title lines of a catalogue from the first selected object. kindCode finds the
 * object's kind by trying each model class in turn, and forObject picks the lines by that kind.
 * For a parcel it also reads the first owner of the parcel's document from the current project and
 * declines the name through the application's name parts, which parcelLines then reads.
 */
#include "office/KatalogTitleText.h"

#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "platform/text/clsTextUtil.h"

namespace KatalogTitleText {
namespace {

const QString kCatalogue = QStringLiteral("Каталог поворотних точок");

template <class T>
std::optional<int> kindOf(const ModelObject& object)
{
    // Gives the object's o_Id only when it is of class T; kindCode takes the first class that
    // matches.
    const auto* typed = dynamic_cast<const T*>(&object);
    return typed ? std::optional<int>(typed->o_Id) : std::nullopt;
}

// The name of the parcel's document's first owner, in the genitive, into the name parts.
void declineOwnerOf(const mPolygon& parcel)
{
    app().setFio({});
    const mProj* project = app().curProj.get();
    const auto document = project ? project->colDocuments.Item(parcel.LinkDoc) : nullptr;
    // The owner under keyAt(1) of the document's owner links; when the project, the document or
    // the owner is missing, the name parts stay empty.
    const auto owner = document ? project->colOwners.Item(document->LinkOwner.keyAt(1)) : nullptr;
    if (owner) app().setFio(clsTextUtil().DeclineGenitive(owner->NM_PibVlasn));
}

Lines parcelLines(const mPolygon& parcel)
{
    declineOwnerOf(parcel);
    // The name parts are read only after declineOwnerOf has set them, so these two steps cannot
    // swap.
    const AppState& state = app();
    return {kCatalogue,
            QStringLiteral("зовнішних меж земельної ділянки гр. ") + state.fioFam + u' ' + state.fioIm + u' ' +
                state.fioOtch + u',',
            QStringLiteral("розташованої за адресою: ") +
                parcelAddress(parcel.AD_AdressUch2_NasNaz, parcel.StreetType, parcel.AD_AdressUch4_PrNazva,
                              parcel.AD_AdressUch5_NomBud)};
}

Lines landUseLines(const mUgodie& landUse, Layout layout)
{
    // Example: number "5" and code "001" give "Угіддя №5 код за формою 6 зем. 001" in Excel, and
    // only the code part in Writer.
    const QString number = layout == Layout::Excel ? QStringLiteral("Угіддя №") + landUse.LC_NomBudKv + u' ' : QString();
    return {kCatalogue, QStringLiteral("зовнішних меж угіддя земельної ділянки"),
            number + QStringLiteral("код за формою 6 зем. ") + landUse.CN_KodUgF6Zem};
}

}  // namespace

std::optional<int> kindCode(const ModelObject& object)
{
    for (const auto& kind : {kindOf<mPolygon>, kindOf<mProj>, kindOf<mSmejnik>, kindOf<mUgodie>, kindOf<mDocument>,
                             kindOf<mVnutrKontur>})
        if (const auto code = kind(object)) return code;
    return std::nullopt;
}

QString parcelAddress(const QString& settlement, const QString& streetType, const QString& street,
                      const QString& building)
{
    const QString type = streetType.trimmed();
    // Example: settlement "A", a blank type, street "B" and building "3" give "A, B, 3"; type
    // "вул." gives "A, вул. B, 3".
    return settlement + QStringLiteral(", ") + (type.isEmpty() ? QString() : type + u' ') + street +
           QStringLiteral(", ") + building;
}

Lines forObject(const ModelObject* object, Layout layout)
{
    if (!object) return {{}, {}, QStringLiteral("гр. _______________________")};
    const std::optional<int> code = kindCode(*object);
    // An owner names no contour: Excel gives it the empty lines of a kind without a title
    // rather than the quarter's.
    if (!code && layout == Layout::Excel) return {};
    // In Writer an object without a kind code falls to kind 0 and gets the quarter's lines.
    const int kind = code.value_or(0);
    // Each branch checks both the class and the kind, so any other pair, such as a document or an
    // inner contour, ends in three empty lines.
    if (const auto* parcel = dynamic_cast<const mPolygon*>(object); parcel && kind == 1) return parcelLines(*parcel);
    if (kind == 0) return {kCatalogue, QStringLiteral("зовнішних меж кварталу земельної ділянки"), {}};
    if (const auto* adjacent = dynamic_cast<const mSmejnik*>(object); adjacent && kind == 3)
        return {kCatalogue, adjacent->NM_PibVlasn, {}};
    if (const auto* landUse = dynamic_cast<const mUgodie*>(object); landUse && kind == 2)
        return landUseLines(*landUse, layout);
    return {};
}

}  // namespace KatalogTitleText
