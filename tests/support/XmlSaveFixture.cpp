/*
 * Builds an in-memory project of one quarter: a parcel with its hole, two owners, four land uses
 * and two neighbours. It fills both the model fields and the XML blocks the editors would, then
 * saves through the IN4 saver so tests can compare against golden files and the schema. SetUp must
 * run first, since every builder works on the project it makes current. buildCompleteQuarter calls
 * the builders so that the document exists before anything links to it, and the parcel before its
 * land uses. The static helpers read saved bytes back as a path's text, a node count or xmllint's
 * errors.
 */
#include "support/XmlSaveFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/xml/XmlShapes.h"
#include "platform/xml/XmlOps.h"

namespace {

using Values = QList<std::pair<QString, QString>>;

// A point of the quarter: the key that contours list, and its two coordinates.
struct Corner {
    const char* key;
    double easting;
    double northing;
};

// The parcel is the square 1000–1100 by 5000–5100, a side of 100, and the hole is the square
// 1040–1060 by 5040–5060 inside it. Points 9 and 10 halve the parcel at easting 1050; 11 and 12
// then cut its west half into quarters at northing 5050.
const Corner kCorners[] = {
    {"1", 1000, 5000}, {"2", 1100, 5000}, {"3", 1100, 5100}, {"4", 1000, 5100},  // parcel
    {"5", 1040, 5040}, {"6", 1060, 5040}, {"7", 1060, 5060}, {"8", 1040, 5060},  // its hole
    {"9", 1050, 5000}, {"10", 1050, 5100},                                       // lease half
    {"11", 1050, 5050}, {"12", 1000, 5050},                                      // sublease quarter
};

// Turns literal keys into the list a contour's ColMetric holds, in the given order.
QStringList keys(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* key : list) out << QString::fromLatin1(key);
    return out;
}

// Writes into the first element that matches the path anywhere below element; it creates nothing,
// so the path must already exist in the block.
void putAt(XmlElem element, const QString& path, const QString& value)
{
    XmlOps::setText(XmlOps::selectSingle(element, QStringLiteral(".//") + path), value);
}

// Pairs are applied in their order, so a path given twice keeps the last value.
void putAll(XmlElem element, const Values& values)
{
    for (const auto& [path, value] : values) putAt(element, path, value);
}

// Built once and shared by every person, entity and executor filled here, so all these addresses
// in the file are alike.
const Values& addressValues()
{
    static const Values values{{QStringLiteral("Address/Country"), QStringLiteral("804")},
                               {QStringLiteral("Address/ZIP"), QStringLiteral("08130")},
                               {QStringLiteral("Address/Region"), QStringLiteral("Київська область")},
                               {QStringLiteral("Address/District"), QStringLiteral("Києво-Святошинський район")},
                               {QStringLiteral("Address/Settlement"), QStringLiteral("с. Гатне")},
                               {QStringLiteral("Address/Street"), QStringLiteral("вул. Польова")},
                               {QStringLiteral("Address/Building"), QStringLiteral("1")}};
    return values;
}

// A natural person as the editors fill one: name, tax number, passport and address.
void fillNaturalPerson(XmlElem person, const QString& last, const QString& first, const QString& taxNumber)
{
    // Values go into elements person already has. Every person gets the same middle name, passport
    // and address; only the names and tax number vary.
    putAll(person, {{QStringLiteral("FullName/LastName"), last},
                    {QStringLiteral("FullName/FirstName"), first},
                    {QStringLiteral("FullName/MiddleName"), QStringLiteral("Петрович")},
                    {QStringLiteral("TaxNumber"), taxNumber},
                    {QStringLiteral("Passport/DocumentType"), QStringLiteral("Паспорт громадянина України")},
                    {QStringLiteral("Passport/PassportNumber"), QStringLiteral("123456")},
                    {QStringLiteral("Passport/PassportIssuedDate"), QStringLiteral("2001-02-03")},
                    {QStringLiteral("Passport/IssuanceAuthority"), QStringLiteral("Києво-Святошинським РВ")},
                    {QStringLiteral("Passport/PassportSeries"), QStringLiteral("СН")},
                    {QStringLiteral("Citizenship"), QStringLiteral("804")}});
    putAll(person, addressValues());
}

void fillLegalEntity(XmlElem entity, const QString& name, const QString& code)
{
    putAll(entity, {{QStringLiteral("Name"), name}, {QStringLiteral("EDRPOU"), code}});
    putAll(entity, addressValues());
}

// The same first-match lookup as putAt, used to find a block to fill or remove.
XmlElem at(XmlElem element, const QString& path)
{
    return XmlOps::selectSingle(element, QStringLiteral(".//") + path);
}

}  // namespace

void XmlSaveFixture::SetUp()
{
    FreshApp::SetUp();
    app().programFolder = QCoreApplication::applicationDirPath();
    app().settings.flag1051 = true;
    // The saver is reached through app().ioFiles, so it must exist before saveXml.
    app().ioFiles = std::make_unique<mIOfile>();
    project = std::make_shared<mProj>(&app());
    // Made current because saveXml saves app().curProj.
    app().curProj = project;
    ASSERT_TRUE(project->CreateXMLF());
    // Set after CreateXMLF, so whatever value that call left is replaced by this fixed one on
    // every run.
    project->FileGUID = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
}

void XmlSaveFixture::buildCompleteQuarter()
{
    // The code's first two digits, 32, and first five, 32224, are the keys of the region and
    // district names added below. Zone 01 and quarter 012 reappear in the neighbours' cadastral
    // number.
    project->DS_KodKOATU = QStringLiteral("3222486201");
    project->SD_ZonaCadastr = QStringLiteral("01");
    project->BC_KvartalCadastr = QStringLiteral("012");
    // The parcel's 100 by 100 square is 10,000 square units, one hectare when the units are
    // metres, which matches the area 1 set on the parcel.
    project->SZ_EdIzmSQ = QStringLiteral("га");
    app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
    app().raionNames.add(QStringLiteral("32224"), QStringLiteral("Києво-Святошинський"));
    app().pidstavaNames.add(QStringLiteral("11"), QStringLiteral("Рішення сільської ради"));
    // Order matters: addParcel and addOwners link to m_document, so the document must exist first,
    // and addLandUses links each use to the parcel's id.
    addPoints();
    addDocument();
    addParcel();
    addOwners();
    addLandUses();
    addAdjacentParcels();
    const XmlElem root = project->mDOMDocument.root();
    // The executor's firm as its editor keeps it.
    putAll(root, {{QStringLiteral("ServiceInfo/ReceiverName"), QStringLiteral("Держгеокадастр")},
                  {QStringLiteral("InfoLandWork/Executor/EDRPOU"), QStringLiteral("87654321")},
                  {QStringLiteral("License/LicenseSeries"), QStringLiteral("АВ")},
                  {QStringLiteral("License/LicenseNumber"), QStringLiteral("5555")},
                  {QStringLiteral("License/LicenseIssuedDate"), QStringLiteral("2010-01-01")},
                  {QStringLiteral("Chief/ChiefName/LastName"), QStringLiteral("Коваль")},
                  {QStringLiteral("Chief/ChiefName/FirstName"), QStringLiteral("Олег")},
                  {QStringLiteral("Chief/ChiefName/MiddleName"), QStringLiteral("Олегович")},
                  {QStringLiteral("Chief/ChiefPosition"), QStringLiteral("директор")},
                  {QStringLiteral("Chief/Qualification/QualificationNumber"), QStringLiteral("11")},
                  {QStringLiteral("Chief/Qualification/QualificationDate"), QStringLiteral("2011-01-01")},
                  {QStringLiteral("Executor/Executor/ExecutorPosition"), QStringLiteral("інженер")},
                  {QStringLiteral("Executor/Executor/Qualification/QualificationNumber"), QStringLiteral("12")},
                  {QStringLiteral("Executor/Executor/Qualification/QualificationDate"), QStringLiteral("2012-01-01")},
                  {QStringLiteral("ContactInfo/Phone"), QStringLiteral("0441234567")}});
    putAll(at(root, QStringLiteral("InfoLandWork/Executor")), addressValues());
    // After the address is filled, the executor's TaxNumber element is removed entirely, leaving
    // the firm known only by its EDRPOU.
    XmlOps::remove(at(root, QStringLiteral("InfoLandWork/Executor/TaxNumber")));
    putAll(root, {{QStringLiteral("LocalAuthorityHead/LastName"), QStringLiteral("Голова")},
                  {QStringLiteral("LocalAuthorityHead/FirstName"), QStringLiteral("Іван")},
                  {QStringLiteral("LocalAuthorityHead/MiddleName"), QStringLiteral("Іванович")},
                  {QStringLiteral("DKZRHead/LastName"), QStringLiteral("Начальник")},
                  {QStringLiteral("DKZRHead/FirstName"), QStringLiteral("Петро")},
                  {QStringLiteral("DKZRHead/MiddleName"), QStringLiteral("Петрович")}});
}

void XmlSaveFixture::addPoints()
{
    // Each corner enters under its key, the name that the contours list in ColMetric.
    for (const Corner& corner : kCorners)
        project->colPoints.Add(corner.easting, corner.northing, 0, 0, 0, 0, QString::fromLatin1(corner.key));
}

void XmlSaveFixture::addDocument()
{
    // Basis code 11 is the key that buildCompleteQuarter names in pidstavaNames; the date is
    // written day first.
    m_document = addFirmsDocument(QStringLiteral("11"), QStringLiteral("05.04.2011"), QStringLiteral("123"));
}

std::shared_ptr<mDocument> XmlSaveFixture::addFirmsDocument(const QString& basis, const QString& date,
                                                           const QString& decision)
{
    // The firm and performer fields are the same for every document made here; only the basis,
    // date and decision number vary.
    auto document = project->colDocuments.Add();
    document->TD_TipTechDok3_PidprVikon = QStringLiteral("ТОВ \"Геоцентр\"");
    document->TD_TipTechDok4_PIBVikonav = QStringLiteral("Петренко Петро Петрович");
    document->PZ_PidstNad1_Kod = basis;
    document->PZ_PidstNad2_Data = date;
    document->PZ_PidstNad3_NomRih = decision;
    return document;
}

void XmlSaveFixture::addParcel()
{
    parcel = project->colPolygons.Add();
    parcel->SC_NomUch = QStringLiteral("0001");
    parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гатне");
    parcel->AD_AdressUch4_PrNazva = QStringLiteral("Польова");
    parcel->AD_AdressUch5_NomBud = QStringLiteral("7");
    parcel->AS_PlosadUch = 1;
    parcel->ColMetric = keys({"1", "2", "3", "4"});
    // The hole is an inner contour with its own points and a link to the project. Its id is "c"
    // plus its UNIDPol, and the parcel's ColVn keeps it under that id.
    auto hole = std::make_shared<mVnutrKontur>();
    hole->ColMetric = keys({"5", "6", "7", "8"});
    hole->setLinkProj(project);
    hole->Vn_ID = QStringLiteral("c%1").arg(hole->UNIDPol);
    parcel->ColVn.Add(hole->Vn_ID, hole);
    // The link is kept on both sides: the document lists the parcel's id, and the parcel names the
    // document.
    m_document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    parcel->LinkDoc = m_document->Doc_ID;

    const XmlElem block = parcel->ParcelInfo();
    putAll(block, {{QStringLiteral("ParcelAddress/StreetType"), QStringLiteral("вулиця")},
                   {QStringLiteral("CategoryPurposeInfo/Category"), QStringLiteral("100")},
                   {QStringLiteral("CategoryPurposeInfo/Purpose"), QStringLiteral("02.01")},
                   {QStringLiteral("CategoryPurposeInfo/Use"), QStringLiteral("для житлової забудови")},
                   {QStringLiteral("OwnershipInfo/Code"), QStringLiteral("100")},
                   {QStringLiteral("TechnicalDocumentationInfo/DocumentationType"), QStringLiteral("001")},
                   {QStringLiteral("TechnicalDocumentationInfo/DraftingDate"), QStringLiteral("2011-05-06")},
                   {QStringLiteral("RegistrationData/BookNumber"), QStringLiteral("1")},
                   {QStringLiteral("RegistrationData/RegistrationDate"), QStringLiteral("2011-05-07")},
                   {QStringLiteral("RegistrationData/RegistrationAuthority"), QStringLiteral("Відділ")},
                   {QStringLiteral("ApprovalInfo/ApprovalAuthority"), QStringLiteral("Гатненська сільська рада")},
                   {QStringLiteral("ApprovalActDate"), QStringLiteral("2011-06-01")}});
    // The location's kind is chosen in the parcel editor, which builds its element.
    const XmlElem location = at(block, QStringLiteral("ParcelLocation"));
    XmlOps::remove(at(location, QStringLiteral("Urban_Rural")));
    XmlOps::appendChild(location, XmlOps::createElementBeside(location, QStringLiteral("Rural")));
    // Three documents of the documentation, as the document list editor adds them.
    const XmlElem documentation = at(block, QStringLiteral("TechnicalDocumentationInfo"));
    const XmlElem list = at(documentation, QStringLiteral("DocumentList"));
    // Each new item goes right after the original list, ahead of the items added before it. The
    // loop's 003, 002, 001 therefore end up in the order 001, 002, 003.
    for (const QString& code : {QStringLiteral("003"), QStringLiteral("002"), QStringLiteral("001")}) {
        const XmlElem item = XmlOps::createElementBeside(list, QStringLiteral("DocumentList"));
        XmlOps::setText(item, code);
        XmlOps::insertBefore(documentation, item, list.next_sibling());
    }
    // The original DocumentList goes last, because each insertion was placed relative to it.
    XmlOps::remove(list);
    // A file read without an expertise section has none.
    XmlOps::remove(at(documentation, QStringLiteral("Expertise")));
}

// The owner editor holds a share without "/" in "Percent".
void XmlSaveFixture::givePercentShare(mOwner& owner, const QString& share)
{
    const XmlElem part = at(owner.ProprietorInfo(), QStringLiteral("ParcelPart"));
    XmlOps::appendChild(part, XmlOps::createElementBeside(part, QStringLiteral("Percent")));
    owner.VP_PravVlasnDola = share;
}

std::shared_ptr<mOwner> XmlSaveFixture::addPerson(const QString& name, const QString& taxNumber, mDocument* document)
{
    auto person = project->colOwners.Add();
    person->NM_PibVlasn = name;
    person->KF_INKfizOsobi = taxNumber;
    person->PP_Pasport1_KodStrani = QStringLiteral("804");
    person->PP_Pasport2_TipDoc = QStringLiteral("Паспорт");
    person->PP_Pasport3_SeriaNom = QStringLiteral("СН 123456");
    person->AU_AdressVlasn1_KodStrani = QStringLiteral("804");
    person->AU_AdressVlasn2_Index = QStringLiteral("08130");
    person->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
    person->AU_AdressVlasn4_Raion = QStringLiteral("Києво-Святошинський");
    person->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Гатне");
    person->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Польова");
    person->AU_AdressVlasn7_NomBud = QStringLiteral("7");
    person->KZ_KodVlasnF6Zem = QStringLiteral("1");
    person->PZO_PidstNad1_Kod = QStringLiteral("1");
    person->PZO_PidstNad2_Data = QStringLiteral("01.02.2003");
    person->PZO_PidstNad3_NomRih = QStringLiteral("10");
    person->PZO_Dop = QStringLiteral("Гатненська сільська рада");
    putAll(person->ProprietorInfo(), {{QStringLiteral("Passport/DocumentType"), QStringLiteral("Паспорт")},
                                    {QStringLiteral("Passport/PassportIssuedDate"), QStringLiteral("2001-02-03")},
                                    {QStringLiteral("Passport/IssuanceAuthority"), QStringLiteral("РВ")}});
    // Without a document the person stays unlinked. With one, the link goes both ways: the
    // document's LinkOwner and the person's LinkDoc.
    if (document) {
        document->LinkOwner.Add(person->Vl_ID, person->Vl_ID);
        person->LinkDoc = document->Doc_ID;
    }
    return person;
}

void XmlSaveFixture::addOwners()
{
    // A person with grounds in two documents.
    auto person = addPerson(QStringLiteral("Іваненко Іван Петрович"), QStringLiteral("1234567890"), m_document.get());
    // Each field holds two values split by "|", paired by position. The first ground is 1, dated
    // 01.02.2003, number 10, by the council; the second is 2, dated 04.05.2006, number 20, by a
    // notary.
    person->PZO_PidstNad1_Kod = QStringLiteral("1|2");
    person->PZO_PidstNad2_Data = QStringLiteral("01.02.2003|04.05.2006");
    person->PZO_PidstNad3_NomRih = QStringLiteral("10|20");
    person->PZO_Dop = QStringLiteral("Гатненська сільська рада|Нотаріус");
    // With the legal entity's 50 below, the two shares add up to 100.
    givePercentShare(*person, QStringLiteral("50"));

    // The legal entity is built here, not through addPerson. It has no passport and carries a
    // legal code in KU_INKUredOsobi instead of a tax number. Only the document side of its link is
    // set.
    auto entity = project->colOwners.Add();
    entity->NM_PibVlasn = QStringLiteral("ТОВ \"Агро\"");
    entity->KU_INKUredOsobi = QStringLiteral("12345678");
    entity->AU_AdressVlasn1_KodStrani = QStringLiteral("804");
    entity->AU_AdressVlasn3_Oblast = QStringLiteral("Київська");
    entity->AU_AdressVlasn4_Raion = QStringLiteral("Києво-Святошинський");
    entity->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Гатне");
    entity->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Шкільна");
    entity->AU_AdressVlasn7_NomBud = QStringLiteral("2");
    entity->KZ_KodVlasnF6Zem = QStringLiteral("2");
    entity->PZO_PidstNad_KodXML = QStringLiteral("3");
    entity->PZO_PidstNad1_Kod = QStringLiteral("7");
    entity->PZO_PidstNad2_Data = QStringLiteral("09.10.2011");
    entity->PZO_PidstNad3_NomRih = QStringLiteral("30");
    entity->PZO_Dop = QStringLiteral("Нотаріус");
    givePercentShare(*entity, QStringLiteral("50"));
    m_document->LinkOwner.Add(entity->Vl_ID, entity->Vl_ID);
}

// In the order a read gives them back: land use, restriction, lease, sublease.
void XmlSaveFixture::addLandUses()
{
    // Each use gets its contour and points back to the parcel, and the parcel's ColUgodie lists it
    // under its own id.
    const auto add = [&](const QStringList& contour) {
        auto use = project->colUgodies.Add();
        use->ColMetric = contour;
        use->LinkPol = parcel->Pol_ID;
        parcel->ColUgodie.Add(use->Ug_ID, use->Ug_ID);
        return use;
    };
    // The land use covers the whole parcel outline, 1 to 4: area 1, and perimeter 400 for four
    // sides of 100.
    landUse = add(keys({"1", "2", "3", "4"}));
    landUse->CI_IdUg = 1;
    landUse->LC_NomBudKv = QStringLiteral("1");
    landUse->CN_KodUgF6Zem = QStringLiteral("002.01");
    landUse->AL_PlosadUg = 1;
    landUse->PL_PerimetrUg = 400;

    // The restriction is the north-west quarter: 12 (1000, 5050), 11 (1050, 5050), 10 (1050,
    // 5100), 4 (1000, 5100).
    restriction = add(keys({"12", "11", "10", "4"}));
    restriction->CI_IdUg = 2;
    restriction->LS_ObmPravVlas1_Kod = QStringLiteral("01.01");
    restriction->LS_ObmPravVlas2_PidstVst = QStringLiteral("З");
    // The 5-year term matches 2013-08-07 to 2018-08-07 set in the block below; the registration
    // date is the same day written day first.
    restriction->LS_ObmPravVlas3_Termin = QStringLiteral("5 років");
    restriction->LS_ObmPravVlas4_DataReg = QStringLiteral("07.08.2013");
    restriction->LS_ObmPravVlas5_RegNomDoc = QStringLiteral("99");
    const XmlElem restrictionBlock = restriction->RestrictionInfo();
    putAll(restrictionBlock, {{QStringLiteral("RestrictionCode"), QStringLiteral("01.01")},
                              {QStringLiteral("RestrictionName"), QStringLiteral("Охоронна зона")},
                              {QStringLiteral("RestrictionEntitlement/DocumentType"), QStringLiteral("01")},
                              {QStringLiteral("RestrictionEntitlement/DocumentName"), QStringLiteral("Договір")},
                              {QStringLiteral("RestrictionEntitlement/DocumentDate"), QStringLiteral("2013-08-07")},
                              {QStringLiteral("RestrictionTerm/Time/StartDate"), QStringLiteral("2013-08-07")},
                              {QStringLiteral("RestrictionTerm/Time/ExpirationDate"), QStringLiteral("2018-08-07")},
                              {QStringLiteral("Payment/Free"), QStringLiteral("безоплатно")}});
    // The entitlement's persons as the land-use editor writes them.
    XmlDoc& doc = project->mDOMDocument;
    // The entitlement's existing person elements are removed and new ones built through XmlShapes
    // and filled: Мельник as the natural person, ПрАТ Енерго as the legal entity.
    const XmlElem entitlement = at(restrictionBlock, QStringLiteral("RestrictionEntitlement"));
    XmlOps::remove(at(entitlement, QStringLiteral("NaturalPerson")));
    XmlOps::remove(at(entitlement, QStringLiteral("LegalEntity")));
    fillNaturalPerson(XmlShapes::CreateXMLNaturalPersonInfo(doc, entitlement), QStringLiteral("Мельник"),
                      QStringLiteral("Марія"), QStringLiteral("3456789012"));
    fillLegalEntity(XmlShapes::CreateXMLLegalEntityInfo(doc, entitlement), QStringLiteral("ПрАТ Енерго"),
                    QStringLiteral("34567890"));
    // The beneficiary loses its NaturalPerson and keeps its existing LegalEntity, filled with the
    // same firm and code.
    const XmlElem beneficiary = at(restrictionBlock, QStringLiteral("Beneficiary"));
    XmlOps::remove(at(beneficiary, QStringLiteral("NaturalPerson")));
    fillLegalEntity(at(beneficiary, QStringLiteral("LegalEntity")), QStringLiteral("ПрАТ Енерго"),
                    QStringLiteral("34567890"));
    // The term is given by dates, so the Permanent alternative is removed.
    XmlOps::remove(at(restrictionBlock, QStringLiteral("RestrictionTerm/Permanent")));

    // The lease is the west half: 1 (1000, 5000), 9 (1050, 5000), 10 (1050, 5100) and 4. That is
    // half of the one-hectare parcel, hence the 0.5 below.
    lease = add(keys({"1", "9", "10", "4"}));
    lease->CI_IdUg = 3;
    lease->LE_Or1_PIB = QStringLiteral("ТОВ Орендар");
    lease->LE_Or2_Ink = QStringLiteral("23456789");
    lease->LE_Or4_DataDoc = QStringLiteral("01.02.2010");
    lease->LE_Or5_NomDoc = QStringLiteral("5");
    // Registration on 03.04.2010 and ten years match the lease term of 2010-04-03 to 2020-04-03
    // set below.
    lease->LE_Or6_DataReg = QStringLiteral("03.04.2010");
    lease->LE_Or7_RegNomD = QStringLiteral("77");
    lease->LE_Or9_PlosIzm = QStringLiteral("0.5");
    lease->LE_Or10_OplDen = QStringLiteral("1000");
    const XmlElem leaseBlock = lease->LeaseInfo();
    putAll(leaseBlock, {{QStringLiteral("ExecutivePower"), QStringLiteral("Гатненська сільська рада")},
                        {QStringLiteral("ExecutivePowerDecision/ApprovalDocument"), QStringLiteral("1")},
                        {QStringLiteral("ApprovalDocumentName"), QStringLiteral("Рішення")},
                        {QStringLiteral("LeaseTerm/StartDate"), QStringLiteral("2010-04-03")},
                        {QStringLiteral("LeaseTerm/ExpirationDate"), QStringLiteral("2020-04-03")},
                        {QStringLiteral("LeaseTerm/LeaseDuration"), QStringLiteral("10 років")},
                        {QStringLiteral("Rent/MoneyRent"), QStringLiteral("1000")}});
    // The leasee becomes a legal entity with the same name and code as LE_Or1_PIB and LE_Or2_Ink.
    XmlOps::remove(at(leaseBlock, QStringLiteral("Leasee/NaturalPerson")));
    fillLegalEntity(at(leaseBlock, QStringLiteral("Leasee/LegalEntity")), QStringLiteral("ТОВ Орендар"),
                    QStringLiteral("23456789"));

    // The sublease is the south-west quarter: 1, 9, 11 (1050, 5050) and 12 (1000, 5050). It is a
    // quarter hectare, hence 0.25, and lies inside the lease.
    sublease = add(keys({"1", "9", "11", "12"}));
    sublease->CI_IdUg = 4;
    sublease->SL_SubOr1_PIB = QStringLiteral("Сидоренко Сидір Петрович");
    sublease->SL_SubOr2_Ink = QStringLiteral("2345678901");
    sublease->SL_SubOr3_DataReg = QStringLiteral("05.06.2012");
    sublease->SL_SubOr4_RegNomD = QStringLiteral("88");
    sublease->SL_SubOr6_PlosIzm = QStringLiteral("0.25");
    sublease->SL_SubOr7_OplDen = QStringLiteral("300");
    const XmlElem subleaseBlock = sublease->SubleaseInfo();
    // P5Y, five years in ISO 8601 form, spans 2012-06-05 to 2017-06-05; the start is the
    // registration date 05.06.2012.
    putAll(subleaseBlock, {{QStringLiteral("SubleaseTerm/StartDate"), QStringLiteral("2012-06-05")},
                           {QStringLiteral("SubleaseTerm/ExpirationDate"), QStringLiteral("2017-06-05")},
                           {QStringLiteral("SubleaseTerm/SubleaseDuration"), QStringLiteral("P5Y")}});
    // These names plus the fixed middle name Петрович give "Сидоренко Сидір Петрович", the same
    // person as SL_SubOr1_PIB, with the same tax number.
    fillNaturalPerson(at(subleaseBlock, QStringLiteral("Subleasee/NaturalPerson")), QStringLiteral("Сидоренко"),
                      QStringLiteral("Сидір"), QStringLiteral("2345678901"));

}

void XmlSaveFixture::addAdjacentParcels()
{
    // Each neighbour gets its boundary line, its name in both model fields and its kind. All get
    // the cadastral number made of the quarter's code, zone and quarter with 0002.
    const auto add = [&](const QStringList& line, const QString& name, bool legalEntity) {
        auto adjacent = project->colSmejnik.Add();
        adjacent->ColMetric = line;
        adjacent->NM_PibVlasn = name;
        adjacent->SMjNamePib = name;
        adjacent->urlico = legalEntity;
        const XmlElem block = adjacent->AdjacentUnitInfo();
        putAt(block, QStringLiteral("CadastralNumber"), QStringLiteral("3222486201:01:012:0002"));
        const XmlElem proprietor = at(block, QStringLiteral("Proprietor"));
        // A legal entity's element is created but left unfilled. A natural person's is created and
        // filled with empty last and first names and a tax number.
        if (legalEntity) {
            adjacent->CreateXMLLegalEntityInfo(proprietor);
        } else {
            adjacent->CreateXMLNaturalPersonInfo(proprietor);
            fillNaturalPerson(at(proprietor, QStringLiteral("NaturalPerson")), QString(), QString(),
                              QStringLiteral("4567890123"));
        }
        return adjacent;
    };
    // The neighbours run along the south side, 1 to 2 at northing 5000, and the east side, 2 to 3
    // at easting 1100.
    add(keys({"1", "2"}), QStringLiteral("Бондар Ганна Іванівна Марія"), false);
    add(keys({"2", "3"}), QStringLiteral("Гатненська сільська рада"), true);
}

QByteArray XmlSaveFixture::saveXml(const QString& name)
{
    QString target = path(name);
    // The outcome's error and warnings are kept for the test. The file is read back whatever the
    // outcome, so a failed save gives the bytes of any file already at the path, or none.
    const SavingIn4::Outcome outcome = app().ioFiles->SavingIn4().WriteIN4File(app().curProj, target);
    lastError = outcome.error;
    lastWarnings = outcome.warnings;
    return readFile(path(name));
}

QByteArray XmlSaveFixture::readFile(const QString& file)
{
    QFile in(file);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void XmlSaveFixture::put(XmlElem element, const QString& path, const QString& value)
{
    putAt(element, path, value);
}

QString XmlSaveFixture::textIn(const QByteArray& xml, const QString& path)
{
    XmlDoc doc;
    // A document that fails to parse gives an empty string.
    return doc.loadBytes(xml) ? XmlOps::text(XmlOps::selectSingle(doc.root(), path)) : QString();
}

int XmlSaveFixture::countIn(const QByteArray& xml, const QString& path)
{
    XmlDoc doc;
    // -1 marks a document that does not parse, distinct from a real count of 0.
    return doc.loadBytes(xml) ? int(XmlOps::selectNodes(doc.root(), path).size()) : -1;
}

QString XmlSaveFixture::withoutPlace(QString error)
{
    // Strips a leading "file:number: " place, so "out.xml:12: element X" becomes "element X"; the
    // static pattern is compiled once.
    static const QRegularExpression place(QStringLiteral("^[^:]*:[0-9]+: "));
    return error.remove(place);
}

std::optional<QStringList> XmlSaveFixture::schemaErrors(const QString& file)
{
    const QString schema = QStringLiteral(SARTOL_SCHEMA_FILE);
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // No schema file, or no xmllint on the PATH, gives nullopt, so a caller can tell a check that
    // never ran from one that found no errors.
    if (!QFile::exists(schema) || xmllint.isEmpty())
        return std::nullopt;
    QProcess run;
    run.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, file});
    // Waits for xmllint to finish with no time limit.
    run.waitForFinished(-1);
    QStringList errors;
    for (const QString& line : QString::fromUtf8(run.readAllStandardError()).split(QLatin1Char('\n'))) {
        // Only validity and parser error lines count; other lines on stderr are dropped.
        if (line.contains(QStringLiteral("validity error")) || line.contains(QStringLiteral("parser error")))
            errors << line;
    }
    // A failing exit with no recognised line still adds one entry, so an empty list comes only
    // with an exit code of 0.
    if (run.exitCode() != 0 && errors.isEmpty())
        errors << QStringLiteral("xmllint failed: exit code %1").arg(run.exitCode());
    return errors;
}

QByteArray XmlSaveFixture::golden(const QString& name, const QByteArray& actual)
{
    QFile file(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/") + name);
    // With SARTOL_UPDATE_GOLDEN set, the actual bytes overwrite the golden file first, so the read
    // below returns them. Without it, a missing golden file reads as empty.
    if (qEnvironmentVariableIsSet("SARTOL_UPDATE_GOLDEN") && file.open(QIODevice::WriteOnly)) {
        file.write(actual);
        file.close();
    }
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
