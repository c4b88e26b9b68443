#include "formats/in4/In4Uncarried.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "formats/in4/In4PointNumbers.h"
#include "model/mOwner.h"
#include "model/mPoint.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace {

// The XML blocks of one kind that the project holds, as read or built; none is built here.
enum class Blocks { File, Parcel, Owner, LegalMode, Lease, Sublease, Restriction, LandUse, Neighbour };

// Whose values a kind counts: any, or only those an exchange file gave. The program
// itself writes some of the same elements from what IN4 carries (the place names of the
// KOATUU code, a name of more than three words cut into its parts), and those come back.
enum class Source { Any, FileOnly };

// A value is there where the path, evaluated on a block, finds an element: the paths ask
// for a text that is not blank ("[normalize-space()]"), or for an element that is a mark
// by being there (a settlement's kind, a second registration).
struct Kind {
    const char* name;
    std::initializer_list<Blocks> blocks;
    const char* path;
    Source source = Source::Any;
};

// Person and entity data below a holder: a text anywhere in it.
#define TEXT_BELOW(holder) holder "//*[normalize-space(text())]"

const Kind kKinds[] = {
    {"получатель файла", {Blocks::File}, "//ServiceInfo/ReceiverName[normalize-space()]"},
    // The exchange-file skeleton gives the firm's country alone.
    {"код, лицензия, руководитель, адрес исполнителя работ, должность, квалификация и контакты инженера",
     {Blocks::File},
     "//InfoLandWork/Executor/EDRPOU[normalize-space()] | //InfoLandWork/Executor/TaxNumber[normalize-space()]"
     " | " TEXT_BELOW("//InfoLandWork/Executor/License") " | " TEXT_BELOW("//InfoLandWork/Executor/Chief")
     " | //InfoLandWork/Executor/Address/*[not(self::Country)][normalize-space()]"
     " | //InfoLandWork/Executor/Executor/*[not(self::ExecutorName)]//*[normalize-space(text())]"
     " | //InfoLandWork/Executor/Executor/*[not(self::ExecutorName)][normalize-space(text())]"},
    {"виды выполненных работ", {Blocks::File}, TEXT_BELOW("//InfoLandWork/Actions")},
    {"имя, в фамилии, имени или отчестве которого есть пробел",
     {Blocks::File, Blocks::Owner, Blocks::Lease, Blocks::Sublease},
     "//FullName/*[contains(normalize-space(), ' ')] | //ExecutorName/*[contains(normalize-space(), ' ')]",
     Source::FileOnly},
    {"категория земель", {Blocks::Parcel}, "//CategoryPurposeInfo/Category[normalize-space()]"},
    {"область и район расположения участка (IN4 хранит код КОАТУУ)", {Blocks::Parcel},
     "//ParcelLocationInfo/Region[normalize-space()] | //ParcelLocationInfo/District[normalize-space()]",
     Source::FileOnly},
    {"тип улицы и вид местности расположения участка", {Blocks::Parcel},
     "//ParcelAddress/StreetType[normalize-space()] | //ParcelLocation/Urban | //ParcelLocation/Rural"},
    {"описание участка", {Blocks::Parcel}, "//ParcelMetricInfo/Description[normalize-space()]"},
    {"вторая площадь участка, единица площади угодья и способ определения площадей",
     {Blocks::Parcel, Blocks::LandUse},
     "//ParcelMetricInfo/Area[2] | //MetricInfo/Area/MeasurementUnit[normalize-space() and normalize-space() != 'га']"
     " | //Area/DeterminationMethod/*[not(self::ExhangeFileCoordinates)]"},
    {"список документов и регистрационная карточка технической документации", {Blocks::Parcel},
     "//TechnicalDocumentationInfo/DocumentList[normalize-space()] | "
     TEXT_BELOW("//TechnicalDocumentationInfo/RegistrationCard")},
    {"государственный акт и денежная оценка", {Blocks::Parcel},
     TEXT_BELOW("//StateActInfo") " | " TEXT_BELOW("//ValuationInfo")},
    {"правовой режим участка", {Blocks::LegalMode}, "//*[normalize-space(text())]"},
    {"примечания", {Blocks::Parcel, Blocks::Owner, Blocks::Lease, Blocks::Sublease, Blocks::Restriction, Blocks::LandUse},
     "//AdditionalInfo[normalize-space()]"},
    {"орган, утвердивший документ на право", {Blocks::Owner},
     "//PropertyAcquisitionJustification/ApprovalAuthority[normalize-space()]"},
    {"вторая и следующие льготы владельца", {Blocks::Owner}, "//Privilege/RegistrationInfo[2]"},
    {"дата и орган выдачи паспорта", {Blocks::Owner},
     "//Passport/PassportIssuedDate[normalize-space()] | //Passport/IssuanceAuthority[normalize-space()]"},
    {"второе гражданство и второй адрес лица", {Blocks::Owner},
     "//NaturalPerson/Citizenship[2] | //NaturalPerson/Address[2] | //LegalEntity/Address[2]"},
    {"орган, вид и название документа решения об аренде, второе решение", {Blocks::Lease},
     "//ExecutivePowerDecision[2] | //ExecutivePowerDecision/ExecutivePower[normalize-space()]"
     " | //ExecutivePowerDecision/ApprovalDocument[normalize-space()]"
     " | //ExecutivePowerDecision/ApprovalDocumentName[normalize-space()]"},
    {"второй договор аренды", {Blocks::Lease}, "//LeaseAgreement[2]"},
    {"сроки аренды и субаренды", {Blocks::Lease, Blocks::Sublease},
     TEXT_BELOW("//LeaseTerm") " | " TEXT_BELOW("//SubleaseTerm")},
    {"второй арендатор и субарендатор, адрес, паспорт и гражданство арендатора", {Blocks::Lease, Blocks::Sublease},
     "//Leasees/Leasee[2] | //Subleasees/Subleasee[2]"
     " | //Leasee//Address//*[normalize-space(text())] | //Leasee//Passport//*[normalize-space(text())]"
     " | //Leasee//Citizenship[normalize-space()] | //Subleasee//Address//*[normalize-space(text())]"
     " | //Subleasee//Passport//*[normalize-space(text())] | //Subleasee//Citizenship[normalize-space()]"},
    {"название ограничения", {Blocks::Restriction}, "//RestrictionName[normalize-space()]"},
    {"название, дата и лица документа-основания ограничения", {Blocks::Restriction},
     "//RestrictionEntitlement/DocumentName[normalize-space()] | //RestrictionEntitlement/DocumentDate[normalize-space()]"
     " | " TEXT_BELOW("//RestrictionEntitlement/NaturalPerson") " | " TEXT_BELOW("//RestrictionEntitlement/LegalEntity")},
    {"выгодоприобретатели ограничения", {Blocks::Restriction}, TEXT_BELOW("//Beneficiaries")},
    {"оплата ограничения", {Blocks::Restriction},
     "//Payment//*[normalize-space(text())] | //Payment[normalize-space(text())]"},
    {"номер SE ограничения", {Blocks::Restriction}, "//SENumber[normalize-space()]"},
    {"кадастровый номер, владельцы и конфликты смежников", {Blocks::Neighbour},
     "//CadastralNumber[normalize-space()] | " TEXT_BELOW("//Proprietor") " | " TEXT_BELOW("//Conflict")},
};

#undef TEXT_BELOW

// What the model holds of the points beyond their numbers, coordinates, heights and
// accuracies; and an accuracy a file left out, which the IN4 point line writes as zero.
const char kPointDetails[] = "описание и способ определения точки, опорные точки, отсутствие точности точки";

// The boundary lines a file draws that no object of the project is drawn from: IN4 keeps
// each object's own contour and nothing else.
const char kKeptLines[] =
    "линии границ, по которым не построен контур объекта: конфликты и вторые участки смежников, вторые части "
    "контуров, граница кадастровой зоны";

using BlockVisitor = std::function<bool(XmlElem)>;

// True when visit is true for any block of the kind.
bool anyBlock(const mProj& project, Blocks blocks, const BlockVisitor& visit)
{
    const auto any = [&](const auto& collection, const auto& blockOf) {
        return std::any_of(collection.begin(), collection.end(), [&](const auto& item) {
            const XmlElem block = blockOf(*item);
            return block && visit(block);
        });
    };
    switch (blocks) {
    case Blocks::File: return visit(project.mDOMDocument.root());
    case Blocks::Parcel: return any(project.colPolygons, [](const mPolygon& p) { return p.builtParcelInfo(); });
    case Blocks::Owner: return any(project.colOwners, [](const mOwner& o) { return o.builtProprietorInfo(); });
    case Blocks::LegalMode: return any(project.colOwners, [](const mOwner& o) { return o.builtLegalModeInfo(); });
    case Blocks::Lease: return any(project.colUgodies, [](const mUgodie& u) { return u.builtBlocks()[2]; });
    case Blocks::Sublease: return any(project.colUgodies, [](const mUgodie& u) { return u.builtBlocks()[3]; });
    case Blocks::Restriction: return any(project.colUgodies, [](const mUgodie& u) { return u.builtBlocks()[1]; });
    case Blocks::LandUse: return any(project.colUgodies, [](const mUgodie& u) { return u.builtBlocks()[0]; });
    case Blocks::Neighbour: return any(project.colSmejnik, [](const mSmejnik& s) { return s.builtAdjacentUnitInfo(); });
    }
    return false;
}

// The kind's path as the evaluator takes it: made once, as every file a converter writes asks
// for all of them.
const QString& pathOf(const Kind& kind)
{
    static const std::vector<QString> paths = [] {
        std::vector<QString> made;
        for (const Kind& each : kKinds) made.push_back(QString::fromUtf8(each.path));
        return made;
    }();
    return paths[std::size_t(&kind - kKinds)];
}

bool holds(const mProj& project, const Kind& kind)
{
    const QString& path = pathOf(kind);
    const auto counts = [&](XmlElem found) {
        return found && (kind.source == Source::Any || project.mDOMDocument.heldByFile(found));
    };
    return std::any_of(kind.blocks.begin(), kind.blocks.end(), [&](Blocks blocks) {
        return anyBlock(project, blocks, [&](XmlElem block) { return counts(XmlOps::selectSingle(block, path)); });
    });
}

bool lacksAccuracy(const mPoint& point)
{
    if (!(point.given & mPoint::FromExchangeFile)) return false;
    const bool heightWithoutAccuracy = (point.given & mPoint::GivenH) && !(point.given & mPoint::GivenMH);
    return !(point.given & mPoint::GivenMX) || !(point.given & mPoint::GivenMY) || heightWithoutAccuracy;
}

// A point's description comes back as the number its point line is written under, which is
// all an IN4 point line names.
bool describedBeyondItsNumber(const mPoint& point, const In4PointNumbers& numbers)
{
    const QString description = point.xml_Desc.trimmed();
    return !description.isEmpty() && description != numbers.of(point);
}

bool holdsPointDetails(const mProj& project, const In4PointNumbers& numbers)
{
    return std::any_of(project.colPoints.begin(), project.colPoints.end(), [&numbers](const auto& point) {
        return describedBeyondItsNumber(*point, numbers) || point->method != mPoint::Method::Survey
               || point->PrznCntrlPoint || lacksAccuracy(*point);
    });
}

// Whether the project holds any block at all: one made from a table (a converter's, one for
// each file) holds none, and nothing need be looked for in it.
bool holdsAnyBlock(const mProj& project)
{
    const Blocks all[] = {Blocks::File,     Blocks::Parcel,      Blocks::Owner,   Blocks::LegalMode, Blocks::Lease,
                          Blocks::Sublease, Blocks::Restriction, Blocks::LandUse, Blocks::Neighbour};
    return std::any_of(std::begin(all), std::end(all), [&](Blocks blocks) {
        return anyBlock(project, blocks, [](XmlElem block) { return !block.empty(); });
    });
}

}  // namespace

QStringList In4Uncarried::kindsIn(const mProj& project, const In4PointNumbers& numbers)
{
    QStringList kinds;
    if (holdsAnyBlock(project))
        for (const Kind& kind : kKinds)
            if (holds(project, kind)) kinds << QString::fromUtf8(kind.name);
    if (holdsPointDetails(project, numbers)) kinds << QString::fromUtf8(kPointDetails);
    if (!project.keptLines.empty()) kinds << QString::fromUtf8(kKeptLines);
    return kinds;
}
