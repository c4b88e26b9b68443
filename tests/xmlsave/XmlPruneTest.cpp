/*
 * Tests the pruning that strips empty and unknown parts from a written XML tree before it becomes
 * the file. Each test wraps a body in an `<F>` root, hands the loaded tree to
 * `XmlPrune::prunedBytes`, parses the bytes it returns and prints them without layout. The bare
 * body is then compared with an expected string. The table cases each give a label, an input and
 * the expected output. The lease test builds its input from the two person templates, so one
 * document holds leases that must be judged apart.
 */
#include <gtest/gtest.h>

#include "formats/xml/XmlPrune.h"
#include "platform/xml/XmlOps.h"

namespace {

// The pruned tree of a small file, without the declaration and layout, for comparing.
QString pruned(const QString& body)
{
    // The body must be well-formed once wrapped. If it is not, the marker text is returned, so the
    // comparison fails on that marker rather than on a pruned empty tree.
    XmlDoc written;
    if (!written.loadBytes(("<F>" + body + "</F>").toUtf8()))
        return QStringLiteral("<not loaded>");
    // The pruned bytes are parsed again, so what is compared is the tree the pruning produced,
    // independent of the declaration or spacing in those bytes.
    XmlDoc doc;
    doc.loadBytes(XmlPrune::prunedBytes(written));
    std::string text;
    // Adapts pugixml's `xml_writer` callback to a `std::string`. The printer may call `write`
    // several times, and each chunk is appended in order.
    struct Writer : pugi::xml_writer {
        std::string& target;
        explicit Writer(std::string& t) : target(t) {}
        void write(const void* data, size_t size) override { target.append(static_cast<const char*>(data), size); }
    } writer(text);
    // An empty indent with `format_raw` prints no newlines or indentation, so each expected body
    // can be written as one unbroken string.
    doc.root().print(writer, "", pugi::format_raw);
    const QString whole = QString::fromStdString(text);
    // `mid(3)` drops the 3 characters of `<F>` and `chopped(4)` the 4 of `</F>`, so
    // `<F><X>1</X></F>` gives `<X>1</X>`. When pruning empties the root, it prints as `<F/>`,
    // which fails the prefix test and yields an empty string. The legal-mode-without-a-type case
    // expects exactly that.
    return whole.startsWith(QStringLiteral("<F>")) ? whole.mid(3).chopped(4) : QString();
}

// One table row: `what` is printed when the row fails, `before` is the body fed to the pruning,
// and `after` is the body expected back.
struct PruneCase {
    const char* what;
    const char* before;
    const char* after;
};

// A natural person with `%1` as last name and `%2` as tax number. An empty argument leaves that
// element present but empty, which is what the pruning judges.
const QString kNaturalPerson = QStringLiteral("<NaturalPerson><FullName><LastName>%1</LastName></FullName><TaxNumber>%2</TaxNumber></NaturalPerson>");
// A legal entity with `%1` as name and `%2` as EDRPOU. Its `AdditionalInfoBlock` is always empty,
// so every expected output that keeps the entity also shows that block removed.
const QString kLegalEntity = QStringLiteral("<LegalEntity><Name>%1</Name><EDRPOU>%2</EDRPOU><AdditionalInfoBlock><AdditionalInfo/></AdditionalInfoBlock></LegalEntity>");

}  // namespace

// Each row of the table runs as its own test on a fresh document, so no row depends on what
// another left behind.
class XmlPruneTableTest : public ::testing::TestWithParam<PruneCase> {};

TEST_P(XmlPruneTableTest, PrunesAsExpected)
{
    // The `before` text is UTF-8 because the rows hold Cyrillic values and element names, and
    // `fromUtf8` keeps them intact on the way into `pruned`.
    const QString actual = pruned(QString::fromUtf8(GetParam().before));
    // The actual text is printed beside the label, because a wrong prune usually differs deep
    // inside a long one-line body.
    EXPECT_EQ(actual, QString::fromUtf8(GetParam().after)) << GetParam().what << "\n" << actual.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlPruneTableTest,
    ::testing::Values(
        PruneCase{"a state act without a type goes whole",
                  "<StateActInfo><StateActType/><StateActForm><Series>АБ</Series></StateActForm></StateActInfo><X>1</X>",
                  "<X>1</X>"},
        PruneCase{"a typed state act loses its unnamed signers, empty delivery person and marks",
                  "<StateActInfo><StateActType>1</StateActType><StateActRegistrationInfo><RegistrationPersonInfo>"
                  "<SignedByName><LastName>Коваль</LastName></SignedByName><SignedByName><LastName/></SignedByName>"
                  "<RegisteredBy><LastName>Бойко</LastName></RegisteredBy><RegisteredByPosition/>"
                  "</RegistrationPersonInfo></StateActRegistrationInfo><DeliveryPerson><NaturalPerson><FullName><LastName/>"
                  "</FullName></NaturalPerson></DeliveryPerson><MarkInfo><NotaryMark><NotaryName/></NotaryMark></MarkInfo>"
                  "</StateActInfo>",
                  "<StateActInfo><StateActType>1</StateActType><StateActRegistrationInfo><RegistrationPersonInfo>"
                  "<SignedByName><LastName>Коваль</LastName></SignedByName><RegisteredBy><LastName>Бойко</LastName>"
                  "</RegisteredBy></RegistrationPersonInfo></StateActRegistrationInfo></StateActInfo>"},
        PruneCase{"an owner block keeps its filled authentication and loses an empty one",
                  "<ProprietorInfo><Authentication/><ProprietorCode>1</ProprietorCode></ProprietorInfo><ProprietorInfo/>",
                  "<ProprietorInfo><ProprietorCode>1</ProprietorCode></ProprietorInfo>"},
        PruneCase{"empty identity codes, zip codes, faxes and mails go anywhere",
                  "<A><ZIP/><TaxNumber/><EDRPOU/><Fax/><Email/><ZIP>01001</ZIP></A>", "<A><ZIP>01001</ZIP></A>"},
        PruneCase{"a lease term with only a start date and a rent with only other rent stay",
                  "<Leases><LeaseInfo><LeaseAgreement><LeaseTerm><StartDate>2010-01-01</StartDate><LeaseDuration/>"
                  "</LeaseTerm><Rent><MoneyRent/><OtherRent>зерно</OtherRent></Rent><RegistrationNumber/>"
                  "<RegistrationDate/></LeaseAgreement></LeaseInfo></Leases>",
                  "<Leases><LeaseInfo><LeaseAgreement><LeaseTerm><StartDate>2010-01-01</StartDate><LeaseDuration/>"
                  "</LeaseTerm><Rent><MoneyRent/><OtherRent>зерно</OtherRent></Rent></LeaseAgreement></LeaseInfo></Leases>"},
        PruneCase{"the sublease block is judged by its own term and rent names",
                  "<Subleases><SubleaseInfo><Area>1</Area><SubleaseTerm><StartDate/><SubleaseDuration>P1Y</SubleaseDuration>"
                  "</SubleaseTerm><Subrent><MoneySubrent/><OtherSubrent/></Subrent><RegistrationDate/></SubleaseInfo></Subleases>",
                  "<Subleases><SubleaseInfo><Area>1</Area><SubleaseTerm><StartDate/><SubleaseDuration>P1Y</SubleaseDuration>"
                  "</SubleaseTerm></SubleaseInfo></Subleases>"},
        PruneCase{"containers whose every block went go too",
                  "<Subleases><SubleaseInfo><SubleaseTerm/><Subrent/><RegistrationDate/><RegistrationNumber/>"
                  "</SubleaseInfo></Subleases><Restrictions><RestrictionInfo><RegistrationDate/></RestrictionInfo>"
                  "</Restrictions><X>1</X>",
                  "<X>1</X>"},
        PruneCase{"a restriction keeps only its own persons and loses empty dates and an unnamed beneficiary",
                  "<ProprietorInfo><Authentication><NaturalPerson><TaxNumber>1234567890</TaxNumber></NaturalPerson>"
                  "</Authentication></ProprietorInfo><RestrictionInfo><RestrictionCode>01</RestrictionCode>"
                  "<RestrictionEntitlement><DocumentName/><NaturalPerson/><LegalEntity><Name>Енерго</Name></LegalEntity>"
                  "</RestrictionEntitlement><RestrictionTerm><Permanent/><Time><StartDate/></Time></RestrictionTerm>"
                  "<Beneficiaries><Beneficiary><NaturalPerson><FullName><LastName/></FullName></NaturalPerson>"
                  "</Beneficiary></Beneficiaries></RestrictionInfo>",
                  "<ProprietorInfo><Authentication><NaturalPerson><TaxNumber>1234567890</TaxNumber></NaturalPerson>"
                  "</Authentication></ProprietorInfo><RestrictionInfo><RestrictionCode>01</RestrictionCode>"
                  "<RestrictionEntitlement><LegalEntity><Name>Енерго</Name></LegalEntity></RestrictionEntitlement>"
                  "<RestrictionTerm/></RestrictionInfo>"},
        PruneCase{"the empty places the reader makes for the editors go",
                  "<ParcelLocationInfo><ParcelAddress><StreetType/><StreetName/><Building/><Block/></ParcelAddress>"
                  "</ParcelLocationInfo><RegionalContacts><LocalAuthorityHead><LastName/><FirstName/></LocalAuthorityHead>"
                  "<DKZRHead><LastName/></DKZRHead></RegionalContacts><Proprietors><ProprietorInfo><ParcelPart>"
                  "<Percent/></ParcelPart></ProprietorInfo></Proprietors><TechnicalDocumentationInfo><ApprovalActDate/>"
                  "</TechnicalDocumentationInfo>",
                  "<ParcelLocationInfo/><TechnicalDocumentationInfo/>"},
        PruneCase{"an optional element the schema fills with required ones goes when empty, and so does its parent",
                  "<Executor><CompanyName>Ф</CompanyName><License><LicenseSeries/><LicenseNumber/></License>"
                  "<Chief><ChiefName><LastName>Б</LastName><FirstName>І</FirstName><MiddleName/></ChiefName>"
                  "<Qualification><QualificationNumber/></Qualification></Chief><Executor><Qualification>"
                  "<QualificationNumber/></Qualification></Executor></Executor>"
                  "<ParcelLocationInfo><Region>Р</Region><District/><Settlement> </Settlement><ParcelLocation><Urban_Rural/>"
                  "</ParcelLocation></ParcelLocationInfo><ParcelMetricInfo><ParcelID/><Error/></ParcelMetricInfo>"
                  "<ProprietorInfo><Authentication><NaturalPerson><FullName><LastName>К</LastName></FullName>"
                  "<Passport><DocumentType/></Passport><Address><Region/></Address></NaturalPerson></Authentication>"
                  "<PropertyAcquisitionJustification><Document/><DocumentDate/></PropertyAcquisitionJustification>"
                  "</ProprietorInfo><LeaseInfo><ExecutivePowerDecision><ApprovalDate/></ExecutivePowerDecision>"
                  "<Externals>1</Externals></LeaseInfo><TechnicalDocumentationInfo><DocumentList/><DocumentList>001</DocumentList>"
                  "<RegistrationData><BookNumber/></RegistrationData><ApprovalInfo><ApprovalDate/></ApprovalInfo>"
                  "</TechnicalDocumentationInfo>",
                  "<Executor><CompanyName>Ф</CompanyName><Chief><ChiefName><LastName>Б</LastName><FirstName>І</FirstName>"
                  "</ChiefName></Chief><Executor><Qualification><QualificationNumber/></Qualification></Executor></Executor>"
                  "<ParcelLocationInfo><Region>Р</Region><Settlement> </Settlement><ParcelLocation/></ParcelLocationInfo>"
                  "<ParcelMetricInfo/>"
                  "<ProprietorInfo><Authentication><NaturalPerson><FullName><LastName>К</LastName></FullName>"
                  "<Passport><DocumentType/></Passport><Address><Region/></Address></NaturalPerson></Authentication>"
                  "</ProprietorInfo><LeaseInfo><Externals>1</Externals></LeaseInfo><TechnicalDocumentationInfo>"
                  "<DocumentList>001</DocumentList></TechnicalDocumentationInfo>"},
        PruneCase{"a neighbour's empty passport, address and boundary go, and a proprietor block holding nothing",
                  "<AdjacentUnitInfo><AdjacentBoundary><Lines/></AdjacentBoundary><Proprietor><NaturalPerson><FullName>"
                  "<LastName>С</LastName></FullName><Passport><PassportNumber/></Passport><Address><Country/></Address>"
                  "</NaturalPerson></Proprietor></AdjacentUnitInfo><Proprietors><ProprietorInfo><Authentication>"
                  "<NaturalPerson><FullName><LastName/></FullName></NaturalPerson></Authentication></ProprietorInfo>"
                  "</Proprietors>",
                  "<AdjacentUnitInfo><Proprietor><NaturalPerson><FullName><LastName>С</LastName></FullName>"
                  "</NaturalPerson></Proprietor></AdjacentUnitInfo>"},
        PruneCase{"attributes the schema does not know go, namespace declarations stay",
                  "<ParcelInfo object_id=\"7\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><X a=\"1\">1</X>"
                  "</ParcelInfo>",
                  "<ParcelInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><X>1</X></ParcelInfo>"},
        PruneCase{"filled ones stay, also when only part of them is filled",
                  "<ParcelAddress><StreetType/><StreetName>Польова</StreetName><Building/></ParcelAddress>"
                  "<DKZRHead><LastName>Бойко</LastName></DKZRHead><ProprietorInfo><ParcelPart><Percent>50</Percent>"
                  "</ParcelPart></ProprietorInfo><ApprovalActDate>2020-01-01</ApprovalActDate>",
                  "<ParcelAddress><StreetType/><StreetName>Польова</StreetName><Building/></ParcelAddress>"
                  "<DKZRHead><LastName>Бойко</LastName></DKZRHead><ProprietorInfo><ParcelPart><Percent>50</Percent>"
                  "</ParcelPart></ProprietorInfo><ApprovalActDate>2020-01-01</ApprovalActDate>"},
        PruneCase{"a legal mode without a type goes",
                  "<LegalModeInfo><LegalModeType> </LegalModeType><Duration><StartDate>2010-01-01</StartDate></Duration>"
                  "</LegalModeInfo>",
                  ""},
        PruneCase{"a typed legal mode loses its empty parties and takes no one else's person",
                  "<ProprietorInfo><Authentication><NaturalPerson><TaxNumber>1234567890</TaxNumber></NaturalPerson>"
                  "</Authentication></ProprietorInfo><LegalModeInfo><LegalModeType>1</LegalModeType><Grantee>"
                  "<NaturalPerson><FullName><LastName>Бойко</LastName></FullName></NaturalPerson><LegalEntity><Name/>"
                  "</LegalEntity></Grantee><Grantor><NaturalPerson/><LegalEntity/></Grantor></LegalModeInfo>",
                  "<ProprietorInfo><Authentication><NaturalPerson><TaxNumber>1234567890</TaxNumber></NaturalPerson>"
                  "</Authentication></ProprietorInfo><LegalModeInfo><LegalModeType>1</LegalModeType><Grantee>"
                  "<NaturalPerson><FullName><LastName>Бойко</LastName></FullName></NaturalPerson></Grantee>"
                  "</LegalModeInfo>"},
        PruneCase{"an empty expertise goes",
                  "<Expertise><ExpertiseRequired/><ExpertiseAuthority/><ExpertiseDate/></Expertise><X>1</X>", "<X>1</X>"},
        PruneCase{"an expertise authority spelled with a Cyrillic letter takes the schema's name",
                  "<Expertise><ExpertiseRequired>1</ExpertiseRequired><Expertise\u0410uthority>Орган</Expertise\u0410uthority>"
                  "</Expertise>",
                  "<Expertise><ExpertiseRequired>1</ExpertiseRequired><ExpertiseAuthority>Орган</ExpertiseAuthority>"
                  "</Expertise>"},
        PruneCase{"what a later pass judges inside a block an earlier one removed is passed by",
                  "<StateActInfo><StateActType/><DeliveryPerson><NaturalPerson><TaxNumber/><Address><ZIP/></Address>"
                  "</NaturalPerson></DeliveryPerson></StateActInfo><A><ZIP/><Email>a@b.ua</Email></A>",
                  "<A><Email>a@b.ua</Email></A>"},
        PruneCase{"the legal mode judged is the first one left after the other passes",
                  "<StateActInfo><StateActType/><LegalModeInfo><LegalModeType>1</LegalModeType></LegalModeInfo>"
                  "</StateActInfo><LegalModeInfo><LegalModeType/></LegalModeInfo><B>1</B>",
                  "<B>1</B>"}));

// The lessee keeps one identity; with both codes filled the lease stays, as a legal
// entity, and the next lease is judged on its own.
TEST(XmlPruneTest, ALesseeKeepsOneIdentityAndTheLeaseStays)
{
    // `%1%2` places both persons side by side in one `Leasee`, so each lease offers the pruning
    // two identities to choose from.
    const QString lease = QStringLiteral("<LeaseInfo><LeaseAgreement><Leasees><Leasee>%1%2</Leasee></Leasees>"
                                         "<Area>1</Area></LeaseAgreement></LeaseInfo>");
    // Both identities are filled, the person with a tax number and the entity with an EDRPOU. The
    // expected output keeps only the legal entity and drops its empty `AdditionalInfoBlock`, and
    // the lease itself stays.
    const QString both = lease.arg(kNaturalPerson.arg(QStringLiteral("Бойко"), QStringLiteral("1234567890")),
                                   kLegalEntity.arg(QStringLiteral("Агро"), QStringLiteral("12345678")));
    // The same person, but the entity's name and EDRPOU are empty strings. The expected output
    // keeps the natural person in this lease, so the choice depends on which identity is filled,
    // not on a fixed preference.
    const QString person = lease.arg(kNaturalPerson.arg(QStringLiteral("Бойко"), QStringLiteral("1234567890")),
                                     kLegalEntity.arg(QString(), QString()));
    // Both leases share one `Leases` container in the order both, then person. Each keeps a
    // different identity, which shows that the outcome for the first does not carry over to the
    // second.
    const QString result = pruned(QStringLiteral("<Leases>") + both + person + QStringLiteral("</Leases>"));
    // The expected text keeps both leases with their `Area`. Only the dropped identity and the
    // empty additional-info block differ from the input.
    EXPECT_EQ(result, QStringLiteral("<Leases><LeaseInfo><LeaseAgreement><Leasees><Leasee><LegalEntity><Name>Агро</Name>"
                                     "<EDRPOU>12345678</EDRPOU></LegalEntity></Leasee></Leasees><Area>1</Area>"
                                     "</LeaseAgreement></LeaseInfo><LeaseInfo><LeaseAgreement><Leasees><Leasee>"
                                     "<NaturalPerson><FullName><LastName>Бойко</LastName></FullName><TaxNumber>"
                                     "1234567890</TaxNumber></NaturalPerson></Leasee></Leasees><Area>1</Area>"
                                     "</LeaseAgreement></LeaseInfo></Leases>"));
}

