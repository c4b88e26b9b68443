#include "In4CannotCarry.h"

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

}  // namespace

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
