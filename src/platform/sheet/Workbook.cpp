/*
 * Reads an .xlsx package into its parts and writes it back, touching only what changed. open walks
 * loadParts in a fixed order: content types, package relations, the workbook part they point to,
 * its own relations, then the sheet list, the shared texts, the formats and the active worksheet.
 * Every part goes through loadPart, which unpacks it against a count and a shared memory budget
 * before parsing. Other worksheets are read lazily by sheet(). save writes the changed sheets
 * first, then the shared texts and formats, and finally the workbook, relations and content types,
 * since the earlier steps can change those. m_progress is set only while open runs.
 */
#include "platform/sheet/Workbook.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "platform/sheet/ContentTypes.h"
#include "platform/sheet/PackageRelations.h"
#include "platform/sheet/SharedStrings.h"
#include "platform/sheet/SheetStyles.h"
#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/WorksheetWriter.h"
#include "platform/sheet/XmlPartBudget.h"

namespace {

using SheetXml::child;

const QString kRelationshipBase = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const char kRelationshipNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QString kTypeBase = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");

// ensureChild uses this order to place a new child of the workbook root. The nullptr ends the list
// for rank().
const char* const kWorkbookOrder[] = {"fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews",
                                      "sheets", "functionGroups", "externalReferences", "definedNames", "calcPr",
                                      "oleSize", "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes",
                                      "webPublishing", "fileRecoveryPr", "webPublishObjects", "extLst", nullptr};

// The workbook part for create(). The sheets list starts empty and addSheet fills it, and
// activeTab 0 makes the first sheet active.
const char kNewWorkbook[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<bookViews><workbookView activeTab="0"/></bookViews><sheets/></workbook>)";

// Returns false so callers can write "return refuse(...)" in one step.
bool refuse(QString* error, const QString& reason)
{
    if (error) *error = reason;
    return false;
}

// The prefix bound to the relationships namespace on the root ("r:"), declared when missing.
QByteArray relationshipPrefix(pugi::xml_node root)
{
    for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) {
        const QByteArray name = a.name();
        // Example: xmlns:r bound to the relationships namespace gives name.mid(6) = "r", and so
        // "r:". Any other prefix bound to it is reused.
        if (name.startsWith("xmlns:") && std::strcmp(a.value(), kRelationshipNamespace) == 0) return name.mid(6) + ':';
    }
    root.append_attribute("xmlns:r") = kRelationshipNamespace;
    return "r:";
}

bool allowedSheetName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[:\\\\/?*\\[\\]]"));
    return !name.isEmpty() && name.size() <= 31 && !name.contains(forbidden) && !name.startsWith(u'\'') &&
           !name.endsWith(u'\'');
}

}  // namespace

// One entry per sheet listed in the workbook, in workbook order. For a chart sheet or similar,
// part still names its target but nothing is parsed.
struct Workbook::Sheet {
    QString name;
    QString part;
    bool isWorksheet = false;
    bool read = false;                             // a worksheet is read when first asked for
    std::unique_ptr<pugi::xml_document> document;  // worksheets only
    std::unique_ptr<Worksheet> worksheet;          // null for sheets of other kinds
};

// The package relations are made with an empty part name. m_relations is made later, in create or
// loadParts, once the workbook part's name is known.
Workbook::Workbook()
    : m_types(std::make_unique<ContentTypes>())
    , m_packageRelations(std::make_unique<PackageRelations>(QString()))
    , m_workbook(std::make_unique<pugi::xml_document>())
    , m_strings(std::make_unique<SharedStrings>())
    , m_styles(std::make_unique<SheetStyles>())
{
}

Workbook::~Workbook() = default;

std::unique_ptr<Workbook> Workbook::create(const QString& firstSheetName)
{
    // m_relations must exist before writeSharedPart and addSheet, which both register parts
    // through it.
    std::unique_ptr<Workbook> book(new Workbook);
    book->m_workbookPart = QStringLiteral("xl/workbook.xml");
    book->m_relations = std::make_unique<PackageRelations>(book->m_workbookPart);
    book->m_packageRelations->add(kRelationshipBase + QStringLiteral("officeDocument"), book->m_workbookPart);
    book->m_types->setType(book->m_workbookPart, kTypeBase + QStringLiteral("sheet.main+xml"));
    book->m_workbook->load_string(kNewWorkbook, SheetXml::kParseOptions);
    book->m_workbookChanged = true;
    // styles.xml is written at once, so the new package always holds a formats part.
    book->writeSharedPart(QStringLiteral("styles"), QStringLiteral("styles.xml"), QStringLiteral("styles+xml"), book->m_styles->xml());
    // If the requested name is not allowed or is taken, the sheet is named "Sheet1" instead.
    if (!book->addSheet(firstSheetName)) book->addSheet(QStringLiteral("Sheet1"));
    return book;
}

std::unique_ptr<Workbook> Workbook::open(const QString& path, QString* error, const WorkbookLimits& limits,
                                          const OpeningWatch& watch)
{
    std::optional<XlsxPackage> package = XlsxPackage::read(path, error, limits.package);
    if (!package) return nullptr;
    std::unique_ptr<Workbook> book(new Workbook);
    book->m_package = std::move(*package);
    book->m_limits = limits;
    OpeningProgress progress(watch);
    // m_progress points at a local, so it is cleared before returning. Sheets read later by
    // sheet() then report no progress.
    book->m_progress = &progress;
    QString reason;
    const bool loaded = book->loadParts(&reason);
    book->m_progress = nullptr;
    if (loaded) return book;
    // The reason is prefixed with the file's path.
    refuse(error, QStringLiteral("%1: %2").arg(path, reason));
    return nullptr;
}

bool Workbook::save(const QString& path, QString* error)
{
    // Sheets are written first: their writing is given the shared texts, and rewriting one can
    // drop the calculation chain. The shared texts and the bookkeeping parts are therefore written
    // after.
    writeSheets();
    if (m_strings->changed())
        writeSharedPart(QStringLiteral("sharedStrings"), QStringLiteral("sharedStrings.xml"), QStringLiteral("sharedStrings+xml"),
                        m_strings->xml());
    if (m_styles->changed())
        writeSharedPart(QStringLiteral("styles"), QStringLiteral("styles.xml"), QStringLiteral("styles+xml"), m_styles->xml());
    writeBookkeeping();
    return m_package.write(path, error);
}

QString Workbook::sheetName(int index) const
{
    return index >= 0 && index < sheetCount() ? m_sheets[std::size_t(index)]->name : QString();
}

Worksheet* Workbook::sheet(int index) const
{
    if (index < 0 || index >= sheetCount()) return nullptr;
    Sheet& entry = *m_sheets[std::size_t(index)];
    // The reason for a failure is discarded. read is already true, so a sheet that cannot be read
    // stays null and is not retried.
    if (entry.isWorksheet && !entry.read) loadSheet(entry, nullptr);
    return entry.worksheet.get();
}

Worksheet* Workbook::sheet(const QString& name) const
{
    // Matches the name exactly and case-sensitively, unlike the case-insensitive duplicate check
    // in addSheet.
    for (int index = 0; index < sheetCount(); ++index)
        if (m_sheets[std::size_t(index)]->name == name) return sheet(index);
    return nullptr;
}

Worksheet* Workbook::addSheet(const QString& name)
{
    const bool taken = std::any_of(m_sheets.begin(), m_sheets.end(),
                                   [&name](const auto& s) { return s->name.compare(name, Qt::CaseInsensitive) == 0; });
    if (!allowedSheetName(name) || taken) return nullptr;
    // A new sheet counts as read and owns an empty document. m_sheets.empty() tells makeSkeleton
    // whether this is the first sheet.
    auto entry = std::make_unique<Sheet>(Sheet{name, newSheetPart(), true, true, std::make_unique<pugi::xml_document>(), nullptr});
    entry->worksheet = std::make_unique<Worksheet>(name, *m_styles, dates1904());
    WorksheetWriter::makeSkeleton(*entry->document, m_sheets.empty());
    // The part is stored immediately. newSheetPart tests the package for taken names, so the next
    // addSheet picks the following number.
    m_package.setPart(entry->part, SheetXml::serialize(*entry->document));
    m_types->setType(entry->part, kTypeBase + QStringLiteral("worksheet+xml"));
    const QString id = m_relations->add(kRelationshipBase + QStringLiteral("worksheet"), entry->part);

    pugi::xml_node root = m_workbook->document_element();
    pugi::xml_node sheets = SheetXml::ensureChild(root, "sheets", kWorkbookOrder);
    int sheetId = 0;
    // The new id is one above the largest present: ids 1 and 3 give 4. Children without the
    // attribute count as 0.
    for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling()) sheetId = std::max(sheetId, s.attribute("sheetId").as_int());
    // The element takes the prefix of "sheets": "x:sheets" chopped by six characters leaves "x:",
    // so the element is "x:sheet".
    pugi::xml_node element = sheets.append_child((QByteArray(sheets.name()).chopped(6) + "sheet").constData());
    element.append_attribute("name") = name.toUtf8().constData();
    element.append_attribute("sheetId") = sheetId + 1;
    element.append_attribute((relationshipPrefix(root) + "id").constData()) = id.toUtf8().constData();
    m_workbookChanged = true;
    m_sheets.push_back(std::move(entry));
    return m_sheets.back()->worksheet.get();
}

// --- Reading ---------------------------------------------------------------------------------

// Each part is unpacked within the limits and parsed only when it stayed within them.
bool Workbook::loadParts(QString* error)
{
    // The order is needed: the workbook part is found through the package relations, its relations
    // part is named after it, and sheets are listed from both.
    const auto types = [&](const QByteArray& xml) { return m_types->load(xml, error); };
    const auto packageRelations = [&](const QByteArray& xml) { return m_packageRelations->load(xml, error); };
    if (!loadPart(ContentTypes::kPartName, types, error)) return false;
    if (!loadPart(m_packageRelations->partName(), packageRelations, error)) return false;
    m_workbookPart = m_packageRelations->targetOfKind(QStringLiteral("officeDocument"));
    // The package relations name no officeDocument target that the package holds.
    if (!m_package.contains(m_workbookPart)) return refuse(error, QStringLiteral("это не книга Excel"));
    const auto workbook = [&](const QByteArray& xml) {
        return SheetXml::parse(*m_workbook, xml, m_workbookPart, error);
    };
    if (!loadPart(m_workbookPart, workbook, error)) return false;
    m_relations = std::make_unique<PackageRelations>(m_workbookPart);
    const auto relations = [&](const QByteArray& xml) { return m_relations->load(xml, error); };
    if (!loadPart(m_relations->partName(), relations, error)) return false;
    listSheets();
    expectParts();
    // Shared texts load before the active sheet because WorksheetReader resolves the sheet's text
    // cells through m_strings.
    return loadStrings(error) && loadActiveSheet(error);
}

bool Workbook::loadStrings(QString* error)
{
    const int maxTexts = m_limits.maxSharedStrings;
    // Shared texts are counted by their "si" elements while unpacking, so an oversized list is
    // refused before parsing.
    const Counted texts{"si", maxTexts, QStringLiteral("sharedStrings.xml: слишком много текстов"), SharedStrings::keptElements()};
    const auto strings = [&](const QByteArray& xml) { return m_strings->load(xml, maxTexts, error); };
    if (!loadPart(m_relations->targetOfKind(QStringLiteral("sharedStrings")), strings, error, texts)) return false;
    const auto styles = [&](const QByteArray& xml) { return m_styles->load(xml, error); };
    return loadPart(m_relations->targetOfKind(QStringLiteral("styles")), styles, error);
}

// The parts read from here on: the shared texts, the formats and the active sheet.
void Workbook::expectParts() const
{
    // Announces the sizes of the parts still to come, so progress can relate each part to the
    // whole. A missing part adds its size as reported by partSize.
    if (!m_progress) return;
    for (const char* kind : {"sharedStrings", "styles"})
        m_progress->expect(m_package.partSize(m_relations->targetOfKind(QString::fromLatin1(kind))));
    if (!m_sheets.empty() && m_sheets[std::size_t(m_active)]->isWorksheet)
        m_progress->expect(m_package.partSize(m_sheets[std::size_t(m_active)]->part));
}

bool Workbook::loadPart(const QString& name, const PartLoad& load, QString* error, const Counted& counted) const
{
    if (!m_package.contains(name)) return true;
    // The memory allowance is what the earlier parts left: with 512 MiB total and 100 MiB taken,
    // this part may use 412 MiB.
    XmlPartBudget budget(counted.element, {counted.limit, m_limits.maxMemory - m_memoryTaken}, counted.kept);
    if (m_progress) m_progress->begin(m_package.partSize(name));
    const QByteArray bytes = m_package.part(name, [&](const char* data, qsizetype size) {
        // Returning false stops unpacking as soon as the budget is passed or progress asks to
        // stop.
        return budget.take(data, size) && (!m_progress || m_progress->unpacked(size));
    });
    switch (budget.passed()) {
    case XmlPartBudget::Passed::Count: return refuse(error, counted.refusal);
    case XmlPartBudget::Passed::Memory:
        return refuse(error, QStringLiteral("часть %1 слишком велика: с нею книга заняла бы больше %2 МБ памяти")
                                 .arg(name)
                                 .arg(m_limits.maxMemory >> 20));
    case XmlPartBudget::Passed::Nothing: break;
    }
    // Unpacking stopped by the watch, not by a limit, is reported here.
    if (m_progress && m_progress->stopped()) return refuse(error, QStringLiteral("чтение книги прервано"));
    if (m_progress) m_progress->toRead(budget.counted());
    if (!load(bytes)) return false;
    // Memory is charged only for a part that loaded, after its load function succeeded.
    m_memoryTaken += budget.memory();
    if (m_progress) m_progress->end();
    return true;
}

// The sheets are listed; of the worksheets only the active one is read now (loadActiveSheet),
// the others when they are first asked for, so a workbook of several large sheets costs what
// is used of it.
void Workbook::listSheets()
{
    const pugi::xml_node root = m_workbook->document_element();
    // Starts at the first "sheet" child and walks its siblings, skipping anything else. Each
    // relationship id is read by local name whatever its prefix.
    for (pugi::xml_node s = child(child(root, "sheets"), "sheet"); s; s = s.next_sibling()) {
        if (!SheetXml::is(s, "sheet")) continue;
        const QString id = QString::fromUtf8(SheetXml::attribute(s, "id").value());
        // A sheet whose relationship is not of kind "worksheet" is listed but never parsed.
        const bool isWorksheet = m_relations->kindOf(id) == QLatin1StringView("worksheet");
        m_sheets.push_back(std::make_unique<Sheet>(
            Sheet{QString::fromUtf8(s.attribute("name").value()), m_relations->targetOf(id), isWorksheet, false, nullptr, nullptr}));
    }
    const int active = child(child(root, "bookViews"), "workbookView").attribute("activeTab").as_int();
    // An activeTab beyond the list is clamped: 7 with three sheets gives 2. No sheets, or a
    // missing attribute, gives 0.
    m_active = std::clamp(active, 0, std::max(0, sheetCount() - 1));
}

bool Workbook::loadActiveSheet(QString* error)
{
    if (m_sheets.empty() || !m_sheets[std::size_t(m_active)]->isWorksheet) return true;
    return loadSheet(*m_sheets[std::size_t(m_active)], error);
}

// Reads a worksheet once; one that cannot be read is left without a Worksheet.
bool Workbook::loadSheet(Sheet& sheet, QString* error) const
{
    // Marked read before any step can fail, so a broken sheet is tried only once.
    sheet.read = true;
    if (!m_package.contains(sheet.part)) return refuse(error, QStringLiteral("нет листа «%1»").arg(sheet.name));
    auto document = std::make_unique<pugi::xml_document>();
    auto worksheet = std::make_unique<Worksheet>(sheet.name, *m_styles, dates1904());
    const Counted cells{"c", m_limits.sheet.maxCells, QStringLiteral("Лист «%1»: слишком много ячеек").arg(sheet.name),
                        WorksheetReader::keptElements()};
    // Reading cells stops when progress asks to. Without progress it never stops this way.
    const auto cellsRead = [this](qint64 done) { return !m_progress || m_progress->read(done); };
    const auto read = [&](const QByteArray& xml) {
        return SheetXml::parse(*document, xml, sheet.part, error) &&
               WorksheetReader::read(*document, *worksheet, *m_strings, error, m_limits.sheet, cellsRead);
    };
    if (!loadPart(sheet.part, read, error, cells)) return false;
    // The parsed tree and its Worksheet are stored only after both parse and read succeed.
    sheet.document = std::move(document);
    sheet.worksheet = std::move(worksheet);
    return true;
}

bool Workbook::dates1904() const
{
    // A missing workbookPr or date1904 attribute reads as false.
    return child(m_workbook->document_element(), "workbookPr").attribute("date1904").as_bool();
}

QString Workbook::newSheetPart() const
{
    // Sheets go into a "worksheets" folder next to the workbook part. For "xl/workbook.xml" the
    // first free name is tried from "xl/worksheets/sheet1.xml" upward.
    const QString folder = m_workbookPart.left(m_workbookPart.lastIndexOf(u'/') + 1) + QStringLiteral("worksheets/");
    for (int number = 1;; ++number) {
        const QString part = folder + QStringLiteral("sheet%1.xml").arg(number);
        if (!m_package.contains(part)) return part;
    }
}

// --- Writing ---------------------------------------------------------------------------------

void Workbook::writeSheets()
{
    bool rewritten = false;
    for (const auto& s : m_sheets) {
        // Sheets never read, or unchanged, keep their bytes in the package.
        if (!s->worksheet || !s->worksheet->changed()) continue;
        m_package.setPart(s->part, WorksheetWriter::write(*s->document, *s->worksheet, *m_strings));
        // After this, a second save does not rewrite the same sheet again.
        s->worksheet->markSaved();
        rewritten = true;
    }
    // Any rewritten sheet invalidates the calculation chain for the whole book.
    if (rewritten) dropCalculationChain();
}

void Workbook::writeSharedPart(const QString& kind, const QString& defaultName, const QString& contentType, const QByteArray& xml)
{
    QString part = m_relations->targetOfKind(kind);
    // With no relationship of this kind, the part is placed beside the workbook part and gets a
    // relationship and a content type.
    if (part.isEmpty()) {
        part = m_workbookPart.left(m_workbookPart.lastIndexOf(u'/') + 1) + defaultName;
        m_relations->add(kRelationshipBase + kind, part);
        m_types->setType(part, kTypeBase + contentType);
    }
    m_package.setPart(part, xml);
}

// The order in which formulas are recalculated may name cells that no longer hold one;
// without it the spreadsheet program builds a new one.
void Workbook::dropCalculationChain()
{
    const QString chain = m_relations->targetOfKind(QStringLiteral("calcChain"));
    if (chain.isEmpty()) return;
    // The part, its relationship and its content type are removed together, so the package never
    // references a part it lacks.
    m_package.removePart(chain);
    m_relations->removeTarget(chain);
    m_types->remove(chain);
}

void Workbook::writeBookkeeping()
{
    // Runs after every step that may add or remove relationships and content types.
    if (m_workbookChanged) m_package.setPart(m_workbookPart, SheetXml::serialize(*m_workbook));
    if (m_relations->changed()) m_package.setPart(m_relations->partName(), m_relations->xml());
    if (m_packageRelations->changed()) m_package.setPart(m_packageRelations->partName(), m_packageRelations->xml());
    if (m_types->changed()) m_package.setPart(ContentTypes::kPartName, m_types->xml());
}
