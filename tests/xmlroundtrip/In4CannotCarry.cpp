#include "In4CannotCarry.h"

#include <QRegularExpression>

namespace In4CannotCarry {

namespace {

struct Uncarried {
    const char* element;  // the element xmllint names
    const char* message;  // a part of its message
    const char* why;      // what the IN4 text lacks
};

const Uncarried kUncarried[] = {
    {"Chief", "EDRPOU, TaxNumber", "the executor's identification code is in no IN4 record"},
    {"Executor", "EDRPOU, TaxNumber", "the same code, seen on the executor once its chief is left out"},
    {"Address", "EDRPOU, TaxNumber", "the same code, seen on the firm's address once its people are left out"},
    {"Executor", "Chief", "the firm's chief is in no IN4 record"},
    {"ParcelLocation", "Urban, Rural", "whether the parcel lies in a settlement is in no IN4 record"},
    {"ParcelLocationInfo", "ParcelLocation", "the same, once the location's empty marker is left out"},
    {"CategoryPurposeInfo", "ParcelLocationInfo", "the same, once the location block has nothing valid left"},
    {"ParcelAddress", "StreetType", "the IN4 address keeps the street's type inside its name"},
    {"StreetType", "minLength", "the same, where the file gave the type empty"},
    {"PassportIssuedDate", "xs:date", "the IN4 owner record has no passport date"},
    {"Passport", "PassportIssuedDate", "the same, once the empty date is left out"},
    {"IssuanceAuthority", "PassportIssuedDate", "the same, seen on the authority that follows the date"},
    {"Passport", "IssuanceAuthority", "nor the passport's issuing authority"},
    {"NaturalPerson", "Passport", "an owner's or lessee's passport block is in no IN4 record"},
    {"LegalEntity", "Address", "a legal entity's address is in no IN4 owner record"},
    {"TechnicalDocumentationInfo", "DocumentList", "the documentation's list of documents is in no IN4 record"},
    {"ParcelInfo", "TechnicalDocumentationInfo", "the same, once the documentation block is left out"},
    {"TaxNumber", "FullName", "IN4 trims a name's parts: a name of blanks comes back as none"},
    {"RegistrationDate", "RestrictionTerm", "IN4 trims a restriction's term: a term of a blank comes back as none"},
    {"LeaseAgreement", "LeaseTerm", "the IN4 lease record has no term"},
    {"LeaseAgreement", "Leasees", "nor a lessee's address and identity blocks beyond the name and code"},
    {"SubleaseInfo", "SubleaseTerm", "the IN4 sublease record has no term"},
    {"Externals", "SubleaseTerm", "the same, seen on the sublease's boundary"},
    {"RestrictionEntitlement", "DocumentName", "the IN4 restriction record has no document name"},
    {"RestrictionEntitlement", "NaturalPerson", "nor the person a restriction names"},
    {"Payment", "Beneficiaries", "nor a restriction's beneficiaries"},
    {"AdjacentUnitInfo", "Proprietor", "whether a neighbour is a person or a legal entity is in no IN4 record"},
    {"AdditionalInfoBlock", "Proprietor", "the same, seen on the neighbour's description"},
    {"Proprietor", "NaturalPerson, LegalEntity", "the same, on a neighbour's empty owner"},
    {"AdditionalInfoBlock", "AdjacentBoundary", "a neighbour's line where the file had no points to draw it from"},
    {"AdjacentUnitInfo", "AdjacentBoundary", "nor anything of a neighbour the file gave neither points nor a name"},
    {"Proprietor", "AdjacentBoundary", "the same, on a neighbour with an owner"},
    {"LocalAuthorityHead", "FirstName", "IN4 keeps a head's name as one text: a single word comes back as the last name"},
    {"PointInfo", "Point", "placeholder points no contour names have no IN4 point record"},
    {"Polyline", "PL", "nor the lines through them"},
    {"MetricInfo", "ControlPoint", "nor control points among them"},
    {"MetricInfo", "Externals", "a land use's boundary where the file had no points to draw it from"},
    {"ParcelMetricInfo", "Externals", "the parcel's boundary where the file had no points to draw it from"},
    {"LeaseInfo", "Externals", "a lease's boundary where the file had no points to draw it from"},
    {"Externals", "Boundary", "a boundary where the file had no points to draw it from"},
};

struct KindPaths {
    Kind kind;
    const char* paths;  // a pattern the leaf's path ends in
};

// The more particular blocks first: a name inside a lost block is lost with it.
const KindPaths kKinds[] = {
    {{"правовой режим участка", "the legal mode"}, "/LegalModeInfo/.*"},
    {{"государственный акт и денежная оценка", "the state act and the monetary valuation"},
     "/StateActInfo/.*|/ValuationInfo/.*"},
    {{"виды выполненных работ", "the kinds of work done"}, "/InfoLandWork/Actions/.*"},
    {{"название, дата и лица документа-основания ограничения", "the name, date and parties of its document"},
     "/RestrictionEntitlement/(DocumentName|DocumentDate|NaturalPerson/.*|LegalEntity/.*)"},
    {{"выгодоприобретатели ограничения", "its beneficiaries"}, "/Beneficiaries/.*"},
    {{"оплата ограничения", "its payment"}, "/RestrictionInfo/Payment/.*"},
    {{"название ограничения", "a restriction's name"}, "/RestrictionName"},
    {{"номер SE ограничения", "its SE number"}, "/SENumber"},
    {{"кадастровый номер, владельцы и конфликты смежников", "a neighbour's cadastral number, owners and conflicts"},
     "/AdjacentUnitInfo/(CadastralNumber|Proprietor/.*|Conflict/.*)"},
    {{"получатель файла", "the file's receiver"}, "/ServiceInfo/ReceiverName"},
    {{"код, лицензия, руководитель, адрес исполнителя работ", "the executor's code, licence, chief and address"},
     "/InfoLandWork/Executor/(EDRPOU|TaxNumber|License/.*|Chief/.*|Address/.*)"},
    {{"должность, квалификация и контакты инженера", "the engineer's position, qualification and contacts"},
     "/InfoLandWork/Executor/Executor/(ExecutorPosition|Qualification/.*|ContactInfo/.*)"},
    {{"второй арендатор и субарендатор, адрес, паспорт и гражданство арендатора",
      "a second lessee or sublessee and a lessee's address, passport and citizenship"},
     "/(Leasee|Subleasee)/(NaturalPerson|LegalEntity)/(Address/.*|Passport/.*|Citizenship|EDRPOU|Name|TaxNumber|FullName/.*"
     "|AdditionalInfoBlock/AdditionalInfo)"},
    {{"орган, вид и название документа решения об аренде, второе решение",
      "the lease decision's authority, document kind and name, and a second decision"},
     "/ExecutivePowerDecision/.*"},
    {{"сроки аренды и субаренды", "the lease and sublease terms"}, "/(LeaseTerm|SubleaseTerm)/.*"},
    {{"второй договор аренды", "a second lease agreement"}, "/LeaseAgreement/.*"},
    {{"имя, в фамилии, имени или отчестве которого есть пробел", "a name whose last, first or middle name holds a blank"},
     "/(FullName|ExecutorName)/(LastName|FirstName|MiddleName)"},
    {{"категория земель", "the land category"}, "/CategoryPurposeInfo/Category"},
    {{"область и район расположения участка", "the region and district of the parcel's location"},
     "/ParcelLocationInfo/(Region|District)"},
    {{"тип улицы и вид местности", "the street type and the kind of settlement"},
     "/ParcelLocationInfo/(ParcelAddress/StreetType|ParcelLocation/.*)"},
    {{"описание участка", "the parcel's description"}, "/ParcelMetricInfo/Description"},
    {{"вторая площадь участка, единица площади угодья и способ определения площадей",
      "a second area of the parcel, a land use's unit of area"},
     "/Area/(MeasurementUnit|Size|DeterminationMethod/.*)"},
    {{"список документов и регистрационная карточка технической документации",
      "the documentation's list of documents and registration card"},
     "/TechnicalDocumentationInfo/(DocumentList|RegistrationCard/.*)"},
    {{"примечания", "notes"}, "/AdditionalInfoBlock/AdditionalInfo"},
    {{"орган, утвердивший документ на право", "the authority that approved an owner's document of title"},
     "/PropertyAcquisitionJustification/ApprovalAuthority"},
    {{"вторая и следующие льготы владельца", "an owner's second and further privileges"},
     "/Privilege/RegistrationInfo/(RegName|RegistrationDate)"},
    {{"дата и орган выдачи паспорта", "a passport's date and issuing authority"},
     "/Passport/(PassportIssuedDate|IssuanceAuthority)"},
    {{"второе гражданство и второй адрес лица", "a person's second citizenship and second address"},
     "/Authentication/(NaturalPerson|LegalEntity)/(Citizenship|Address/.*)"},
    {{"описание и способ определения точки, опорные точки, отсутствие точности точки",
      "a point's description and survey method, an accuracy the file left out"},
     "/PointInfo/Point/(Description|DeterminationMethod/.*|MX|MY|MH)|/ControlPoint/P"},
    {{"Внутренние контуры", "inner contours"}, "/Internals/.*|/PointInfo/Point/(X|Y)"},
};

const struct {
    const char* paths;
    const char* why;
} kComputed[] = {
    {"/FileID/(FileGUID|FileDate)", "each file written has an identity and a date of its own"},
    {"/PointInfo/Point/(UIDP|PN)", "the points are numbered in the order the save lists them"},
    {"/Polyline/PL/(ULID|Length|Points/P)", "the lines are numbered and measured as the save draws them"},
    {"/Lines/Line/(ULID|FP|TP)", "a boundary names the lines by the save's numbers"},
    {"/Closed", "whether a boundary closes is told from the lines the save writes"},
    {"/CadastralZoneInfo/CadastralUnit/CadastralZone", "the zone is written from the zone number IN4 carries"},
};

bool endsIn(const QString& leafPath, const char* paths)
{
    return QRegularExpression(QStringLiteral("(%1)$").arg(QLatin1String(paths))).match(leafPath).hasMatch();
}

}  // namespace

const Kind* kindOf(const QString& leafPath)
{
    for (const KindPaths& kind : kKinds)
        if (endsIn(leafPath, kind.paths)) return &kind.kind;
    return nullptr;
}

const char* computedBySave(const QString& leafPath)
{
    for (const auto& computed : kComputed)
        if (endsIn(leafPath, computed.paths)) return computed.why;
    return nullptr;
}

const char* why(const QString& error)
{
    for (const Uncarried& uncarried : kUncarried) {
        if (error.contains(QStringLiteral("Element '%1'").arg(QLatin1String(uncarried.element)))
            && error.contains(QLatin1String(uncarried.message)))
            return uncarried.why;
    }
    return nullptr;
}

}  // namespace In4CannotCarry
