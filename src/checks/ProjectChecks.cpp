/*
 * Checks the project's XML document in five groups, each through a fresh XmlCheckTarget. Service
 * info, cadastral number, regional contacts and metric systems are read on the document root, and
 * the executor group on the stored Executor element. Every target carries the same id and quarter
 * word and differs only in its group name. Most groups end early with one finding when their
 * parent element is missing. The cadastral group instead stays silent, and the metric group tests
 * each system on its own. No group's result feeds another.
 */
#include "checks/CheckStore.h"
#include "checks/XmlCheckRule.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

// The quarter's checks of the XML document, groups A to F in order. Presence tests look
// from the document, those of the executor group from the executor element.
namespace {

// Every target in this file uses these two as its id and word, unlike the per-object targets,
// which pass an object's id.
const char* const kRoot = "Root";
const char* const kQuarter = "Квартал";

// The name becomes the target's group heading; the node is always the document root.
XmlCheckTarget ErrorChecking_Proj(mProj& project, const char* name)
{
    return {project.mDOMDocument.root(), kRoot, kQuarter, QString::fromUtf8(name)};
}

// Uses the project's Executor element, which may be null; checkExecutor tests for that before any
// row runs.
XmlCheckTarget ErrorCheckingExecutor(mProj& project)
{
    return {project.Executor, kRoot, kQuarter, QStringLiteral("Исполнитель")};
}

// The node is there and holds at least one child node (an element or a text).
bool hasChildren(const XmlElem& node)
{
    // False for an empty <CoordinateSystem/> and true for
    // <CoordinateSystem><SC63/></CoordinateSystem>, so an element that is present but empty fails
    // the same way as a missing one.
    return node && node.first_child();
}

// FileDate shares error 31 with the FileID row and with the missing-ServiceInfo report.
const XmlCheck kFileRows[] = {
    {"//FileID/FileDate", 31, "дата создания файла", "Не определена", "Отсутствует", 1},
    {"//FileID/FileGUID", 33, "уникальный идентификатор файла", "Не определен", "Отсутствует", 1},
};
const XmlCheck kNoFileRow = {"//ServiceInfo/FileID", 31, "данные файла", "Не определены", "Отсутствуют", 1};
// Receiver rows carry status 3 and software rows status 1.
const XmlCheck kServiceRows[] = {
    {"//ServiceInfo/ReceiverName", 43, "название териториального органа Госземагентства", "Не указано", "Отсутствует", 3},
    {"//ServiceInfo/ReceiverIdentifier", 44, "идентификатор териториального органа Госземагентства", "Не введен", "Отсутствует", 3},
    {"//ServiceInfo/Software", 34, "название программного обеспечения", "Не опрелено", "Отсутствует", 1},
    {"//ServiceInfo/SoftwareVersion", 35, "версия программного обеспечения", "Не опрелена", "Отсутствует", 1},
};

void checkServiceInfo(const XmlCheckTarget& doc)
{
    // A missing ServiceInfo gives one report and skips every row below it.
    if (!doc.has("//ServiceInfo")) return doc.report(31, "Отсутсвует сервисная информация", 1);
    doc.ErrorCheckingParts(kFileRows, kNoFileRow);
    doc.ErrorChecking(kServiceRows);
}

// Every cadastral row uses status 3; the zone number and the zone share error 54.
const XmlCheck kKoatuuRow = {"//CadastralZoneInfo/KOATUU", 51, "КОАТУУ", "Не определен", "Отсутствует", 3};
const XmlCheck kZoneNumberRow = {"//CadastralZoneInfo/CadastralZoneNumber", 54, "номер кадастровой зоны", "Не определен", "Отсутствует", 3};
const XmlCheck kZoneRow = {"//CadastralZoneInfo/CadastralUnit/CadastralZone", 54, "кадастровая зона", "Не определена", "Отсутствует", 3};
const XmlCheck kQuarterRow = {"//CadastralQuarterInfo/CadastralQuarterNumber", 55, "номер кадастрового квартала", "Не определен", "Отсутствует", 3};

// The zone part of a zone number: after the colon of "KOATUU:zone"; a number of ten
// digits is the code alone, any other holds the zone alone.
QString zoneOf(const QString& zoneNumber)
{
    // For "1234567890:05" this returns "05". For "1234567890:05:002" it returns "05:002", because
    // section runs from field 1 to the last field.
    if (zoneNumber.contains(QLatin1Char(':'))) return zoneNumber.section(QLatin1Char(':'), 1).trimmed();
    // "1234567890", ten characters after trimming, gives an empty zone, while " 05 " gives "05".
    return zoneNumber.trimmed().size() == 10 ? QString() : zoneNumber.trimmed();
}

// Files keep the zone in the zone number; "CadastralUnit" is optional and, where a file
// has it, holds the zone too.
void checkZone(const XmlCheckTarget& doc)
{
    const XmlElem number = doc.select(kZoneNumberRow.path);
    // When CadastralUnit is present, or there is no zone number at all, the CadastralZone row
    // decides; otherwise the zone is taken from the number's text.
    if (doc.has("//CadastralZoneInfo/CadastralUnit") || !number) return doc.ErrorChecking(kZoneRow);
    // For "1234567890" or "1234567890:" zoneOf is empty, and the zone is reported under kZoneRow's
    // number and status.
    if (zoneOf(XmlOps::text(number)).isEmpty())
        doc.report(kZoneRow.err, "Не определена кадастровая зона", kZoneRow.status);
}

void checkCadastralNumber(const XmlCheckTarget& doc)
{
    // Without CadastralZoneInfo the group reports nothing, unlike ServiceInfo and
    // RegionalContacts, which report their own absence.
    if (!doc.has("//CadastralZoneInfo")) return;
    const bool koatuu = doc.has("//CadastralZoneInfo/KOATUU");
    if (koatuu) doc.ErrorChecking(kKoatuuRow);
    // A KOATUU makes the zone-number row run even when no number is there; with neither element
    // that row is skipped.
    if (koatuu || doc.has("//CadastralZoneInfo/CadastralZoneNumber")) doc.ErrorChecking(kZoneNumberRow);
    checkZone(doc);
    // The quarter number is checked only when its info block exists; checkZone has run either way.
    if (doc.has("//CadastralQuarterInfo")) doc.ErrorChecking(kQuarterRow);
}

// Each head's three name parts and its parent row share one number: 41 for this head and 42 for
// the DKZR head.
const XmlCheck kAuthorityHeadRows[] = {
    {"//RegionalContacts/LocalAuthorityHead/LastName", 41, "фамилия руководителя органа исполнительной власти", "Не введена", "Отсутствует", 1},
    {"//RegionalContacts/LocalAuthorityHead/FirstName", 41, "имя руководителя органа исполнительной власти", "Не введено", "Отсутствует", 1},
    {"//RegionalContacts/LocalAuthorityHead/MiddleName", 41, "отчество руководителя органа исполнительной власти", "Не введено", "Отсутствует", 1},
};
const XmlCheck kNoAuthorityHeadRow = {"//RegionalContacts/LocalAuthorityHead", 41, "ФИО руководителя органа исполнительной власти", "Не введено", "Отсутствует", 1};
const XmlCheck kDkzrHeadRows[] = {
    {"//RegionalContacts/DKZRHead/LastName", 42, "фамилия начальника териториального органа Госземагантства", "Не введена", "Отсутствует", 1},
    {"//RegionalContacts/DKZRHead/FirstName", 42, "имя начальника териториального органа Госземагантства", "Не введено", "Отсутствует", 1},
    {"//RegionalContacts/DKZRHead/MiddleName", 42, "отчество начальника териториального органа Госземагантства", "Не введено", "Отсутствует", 1},
};
const XmlCheck kNoDkzrHeadRow = {"//RegionalContacts/DKZRHead", 42, "ФИО начальника териториального органа Госземагантства", "Не введено", "Отсутствует", 1};

void checkRegionalContacts(const XmlCheckTarget& doc)
{
    // A missing RegionalContacts gives one report and skips both heads.
    if (!doc.has("//RegionalContacts")) return doc.report(41, "Отсутсвуют данные о региональных контактах", 1);
    doc.ErrorCheckingParts(kAuthorityHeadRows, kNoAuthorityHeadRow);
    doc.ErrorCheckingParts(kDkzrHeadRows, kNoDkzrHeadRow);
}

const XmlCheck kCompanyRow = {"//CompanyName", 1, "название предприятия", "Не указано", "Отсутствует", 1};
// Shares error 2 with kTaxNumberRow; checkIdentification picks which of the two is reported.
const XmlCheck kEdrpouRow = {"//EDRPOU", 2, "ЕДРПОУ", "Не введено", "Отсутствует", 1};
const XmlCheck kTaxNumberRow = {"//TaxNumber", 2, "ИНН или ЕДРПОУ", "Не введены", "Отсутствуют", 1};
const XmlCheck kLicenseRows[] = {
    {"//License/LicenseSeries", 3, "серия лицензии", "Не введена", "Отсутствует", 1},
    {"//License/LicenseNumber", 4, "номер лицензии", "Не введена", "Отсутствует", 1},
    {"//License/LicenseIssuedDate", 5, "дата выдачи лицензии", "Не введена", "Отсутствует", 1},
};
const XmlCheck kNoLicenseRow = {"//License", 3, "данные о лицензии", "Не введены", "Отсутствуют", 1};
const XmlCheck kChiefNameRows[] = {
    {"//Chief/ChiefName/LastName", 6, "фамилия ответственного лица", "Не введена", "Отсутствует", 1},
    {"//Chief/ChiefName/FirstName", 6, "имя ответственного лица", "Не введено", "Отсутствует", 1},
    {"//Chief/ChiefName/MiddleName", 6, "отчество ответственного лица", "Не введено", "Отсутствует", 1},
};
const XmlCheck kNoChiefNameRow = {"//Chief/ChiefName", 6, "ФИО ответственного лица", "Не введены", "Отсутствуют", 1};
const XmlCheck kChiefPositionRow = {"//Chief/ChiefPosition", 7, "должность ответственного лица", "Не введена", "Отсутствует", 1};
// Reuses error 1, the number of the company row.
const XmlCheck kNoChiefRow = {"//Chief", 1, "данные ответственного лица", "Не введены", "Отсутствуют", 1};
const XmlCheck kExecutorNameRows[] = {
    {"//Executor/ExecutorName/LastName", 8, "фамилия исполнителя", "Не введена", "Отсутствует", 1},
    {"//Executor/ExecutorName/FirstName", 8, "имя исполнителя", "Не введено", "Отсутствует", 1},
    {"//Executor/ExecutorName/MiddleName", 8, "отчество исполнителя", "Не введено", "Отсутствует", 1},
};
const XmlCheck kNoExecutorNameRow = {"//Executor/ExecutorName", 8, "ФИО исполнителя", "Не введены", "Отсутствуют", 1};
const XmlCheck kExecutorPositionRow = {"//Executor/ExecutorPosition", 9, "должность исполнителя", "Не введена", "Отсутствует", 1};
const XmlCheck kContactRows[] = {
    {"//Executor/ContactInfo/Phone", 10, "телефон исполнителя", "Не введен", "Отсутствует", 1},
};
const XmlCheck kNoContactRow = {"//Executor/ContactInfo", 10, "контактная информация исполнителя", "Не введена", "Отсутствует", 1};
const XmlCheck kNoExecutorRow = {"//Executor", 8, "данные исполнителя", "Не введены", "Отсутствуют", 1};
// ZIP is the only address row with status 3.
const XmlCheck kProjectAddressRows[] = {
    {"//Address/ZIP", 14, "почтовый индекс месторасположения предприятия-исполнителя", "Не введен", "Отсутствует", 3},
    {"//Address/Region", 15, "область месторасположения предприятия-исполнителя", "Не указана", "Отсутствует", 1},
    {"//Address/District", 16, "район месторасположения предприятия-исполнителя", "Не указан", "Отсутствует", 1},
    {"//Address/Settlement", 17, "населенный пункт месторасположения предприятия-исполнителя", "Не введен", "Отсутствует", 1},
    {"//Address/Street", 18, "улица месторасположения предприятия-исполнителя", "Не введена", "Отсутствует", 1},
    {"//Address/Building", 19, "дом месторасположения предприятия-исполнителя", "Не введен", "Отсутствует", 1},
};
const XmlCheck kProjectNoAddressRow = {"//Address", 14, "адрес месторасположения предприятия-исполнителя", "Не введен", "Отсутствует", 1};

// Either identification code filled passes; an empty EDRPOU alone names the EDRPOU.
void checkIdentification(const XmlCheckTarget& exec)
{
    const XmlElem edrpou = exec.select("//EDRPOU");
    const XmlElem taxNumber = exec.select("//TaxNumber");
    // A filled code of either kind ends the check, even when the other code is missing.
    if (XmlCheckTarget::filled(edrpou) || XmlCheckTarget::filled(taxNumber)) return;
    // EDRPOU present with TaxNumber absent reports the EDRPOU row. Both absent, both present but
    // unfilled, or only TaxNumber present report the joint row.
    exec.ErrorChecking(edrpou && !taxNumber ? kEdrpouRow : kTaxNumberRow);
}

void checkChief(const XmlCheckTarget& exec)
{
    // A missing Chief reports one row and skips the name and position rows.
    if (!exec.has("//Chief")) return exec.ErrorChecking(kNoChiefRow);
    exec.ErrorCheckingParts(kChiefNameRows, kNoChiefNameRow);
    exec.ErrorChecking(kChiefPositionRow);
}

void checkExecutorPerson(const XmlCheckTarget& exec)
{
    // A missing Executor person reports one row and skips the name, position and contact rows.
    if (!exec.has("//Executor")) return exec.ErrorChecking(kNoExecutorRow);
    exec.ErrorCheckingParts(kExecutorNameRows, kNoExecutorNameRow);
    exec.ErrorChecking(kExecutorPositionRow);
    exec.ErrorCheckingParts(kContactRows, kNoContactRow);
}

void checkExecutor(const XmlCheckTarget& exec)
{
    // A null Executor gives one report under error 1 and skips every row.
    if (!exec.base) return exec.report(1, "Отсутствуют данные о предприятии-исполнителя", 1);
    exec.ErrorChecking(kCompanyRow);
    // Company, codes, license, chief, person and address run in sequence with no early exit
    // between them.
    checkIdentification(exec);
    exec.ErrorCheckingParts(kLicenseRows, kNoLicenseRow);
    checkChief(exec);
    checkExecutorPerson(exec);
    exec.ErrorCheckingParts(kProjectAddressRows, kProjectNoAddressRow);
}

void checkMetricSystems(const XmlCheckTarget& metric)
{
    // SC63 is looked at only when the coordinate system has children. An SC63 without children
    // reports 62, and an absent SC63 reports nothing.
    if (!hasChildren(metric.select("//MetricInfo/CoordinateSystem")))
        metric.report(61, "Отсутствуют данные о системе координат", 1);
    else if (const XmlElem sc63 = metric.select("//CoordinateSystem/SC63"); sc63 && !hasChildren(sc63))
        metric.report(62, "Отсутсвует параметр системы СК-63", 1);
    // Tested apart from the coordinate branch, so 61 and 63 can both be reported.
    if (!hasChildren(metric.select("//MetricInfo/HeightSystem"))) metric.report(63, "Отсутствуют данные о системе высот", 1);
}

}  // namespace

void mProj::SemantikTestXML()
{
    // Returns before any group runs when the window is not loaded.
    if (!CheckStore::windowLoaded()) return;
    checkServiceInfo(ErrorChecking_Proj(*this, "Сервисная информация"));
    checkCadastralNumber(ErrorChecking_Proj(*this, "Кадастровый номер"));
    checkRegionalContacts(ErrorChecking_Proj(*this, "Региональные данные"));
    // The only group whose target is not the document root.
    checkExecutor(ErrorCheckingExecutor(*this));
    checkMetricSystems(ErrorChecking_Proj(*this, "Метрическая информация"));
}
