/*
 * Reads a DXF file into a new CadDocument. readBytes tokenizes the bytes and cuts them into
 * sections by name. From the header it takes the version and code page to build the
 * DxfReadContext, and it sets the handle floor before anything is read. FileReader::run then fills
 * the document in a fixed order: header, classes, tables, the two spaces' block records, blocks,
 * entities and objects, and last the current layer, linetype, style and modes, which need the
 * tables read. Any fault gives a null document and a message naming the file.
 */
#include "platform/drawing/DxfReader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <tuple>

#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadNames.h"
#include "platform/drawing/DxfEntityReader.h"
#include "platform/drawing/DxfReadContext.h"
#include "platform/drawing/DxfTableReader.h"

namespace DxfReader {

namespace {

// Header variables the engine writes itself, from its model or its format.
const QStringList ManagedVariables = {
    QStringLiteral("$ACADVER"), QStringLiteral("$DWGCODEPAGE"), QStringLiteral("$HANDSEED"), QStringLiteral("$HANDLING"),
    QStringLiteral("$CLAYER"),  QStringLiteral("$CELTYPE"),     QStringLiteral("$TEXTSTYLE"), QStringLiteral("$ORTHOMODE"),
    QStringLiteral("$OSMODE"),  QStringLiteral("$EXTMIN"),      QStringLiteral("$EXTMAX")};

using Sections = QHash<QByteArray, DxfSpan>;

Sections sectionsOf(const std::vector<DxfRawTag>& tags)
{
    // Each section spans the groups between its SECTION/name pair and its ENDSEC. A repeated name
    // replaces the earlier one, and a missing section reads as an empty span.
    Sections sections;
    for (size_t i = 0; i + 1 < tags.size(); ++i) {
        if (!tags[i].is(0, "SECTION") || tags[i + 1].code != 2) continue;
        size_t end = i + 2;
        while (end < tags.size() && !tags[end].is(0, "ENDSEC") && !tags[end].is(0, "EOF")) ++end;
        // An EOF or the end of the groups before ENDSEC is a fault at the SECTION line.
        if (end == tags.size() || !tags[end].is(0, "ENDSEC"))
            throw DxfReadFault(tags[i].line, QStringLiteral("раздел не закрыт (ENDSEC)"));
        sections.insert(tags[i + 1].value.trimmed().toByteArray(), DxfSpan{&tags[i + 2], &tags[end]});
        i = end;
    }
    return sections;
}

// A header variable's value of the given code, as raw bytes.
QByteArray headerValue(const DxfSpan& header, const char* name, int code)
{
    for (size_t i = 0; i < header.size(); ++i) {
        // The name must match exactly as written, and the search for the code stops at the next 9
        // group; the first group of that code wins.
        if (header[i].code != 9 || header[i].value != name) continue;
        for (size_t k = i + 1; k < header.size() && header[k].code != 9; ++k)
            if (header[k].code == code) return header[k].value.trimmed().toByteArray();
    }
    return {};
}

// Above every handle of the file, $HANDSEED's included: where new handles may begin.
quint64 handleFloor(const std::vector<DxfRawTag>& tags)
{
    quint64 highest = 0;
    for (const DxfRawTag& tag : tags) {
        // Handles come in groups 5 and 105, and a value that is not hexadecimal is passed over.
        // Handles 1F and 2A give a floor of 2B, and a file without handles gives 1.
        if (tag.code != 5 && tag.code != 105) continue;
        bool ok = false;
        const quint64 handle = tag.value.trimmed().toByteArray().toULongLong(&ok, 16);
        if (ok) highest = std::max(highest, handle);
    }
    return highest + 1;
}

class FileReader {
public:
    FileReader(const DxfReadContext& context, const Sections& sections) : m_c(context), m_sections(sections) {}

    void run()
    {
        readHeader(m_sections.value("HEADER"));
        // Only records whose type is CLASS are kept; others in the section are passed over.
        for (const DxfSpan& record : m_sections.value("CLASSES").records())
            if (record[0].value == "CLASS") m_c.document.kept().classes.push_back(m_c.keep(record));
        DxfTableReader tables(m_c);
        tables.read(m_sections.value("TABLES"));
        // The spaces' block records are noted before the blocks are read, and the tables come
        // before applyHeader so that the named layer, linetype and style can be found.
        noteSpaceRecords(tables.blockRecords);
        readBlocks(m_sections.value("BLOCKS"), tables.blockRecords);
        DxfEntityReader(m_c).readEntities(m_sections.value("ENTITIES"));
        // A legacy file's OBJECTS section is not kept, so the writer makes its own objects.
        if (!m_c.legacy)
            for (const DxfSpan& object : m_sections.value("OBJECTS").records())
                m_c.document.kept().objects.push_back(m_c.keepObject(object));
        applyHeader();
        if (tables.activeView) m_c.document.setView(*tables.activeView);
    }

private:
    void readHeader(const DxfSpan& header)
    {
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i].code != 9) continue;
            // Each 9 group opens a variable that owns the groups up to the next 9.
            DxfKept::Variable variable{m_c.text(header[i]), {}};
            for (size_t k = i + 1; k < header.size() && header[k].code != 9; ++k)
                variable.tags.push_back({header[k].code, m_c.text(header[k])});
            // Managed variables are matched upper-cased and remember only their first value, empty
            // when they have none. They are not kept, since the writer writes them itself.
            if (ManagedVariables.contains(variable.name.toUpper())) {
                m_managed.insert(variable.name.toUpper(), variable.tags.empty() ? QString() : variable.tags.front().value);
                continue;
            }
            // A variable with no groups, or whose first group is a handle (5), is dropped.
            if (variable.tags.empty() || variable.tags.front().code != 5) m_c.document.kept().header.push_back(std::move(variable));
        }
    }

    // The current layer, linetype and style as the header names them, when the drawing has them.
    void applyHeader() const
    {
        CadDocument& drawing = m_c.document;
        // The name is looked up with find, and the drawing's own entry is then activated under its
        // stored name. An unknown or empty name leaves the current one as it is.
        if (CadLayer* layer = drawing.Layers().find(m_managed.value(QStringLiteral("$CLAYER"))))
            drawing.setActiveLayer(drawing.Layers().Item(layer->Name()));
        if (CadLinetype* linetype = drawing.Linetypes().find(m_managed.value(QStringLiteral("$CELTYPE"))))
            drawing.setActiveLinetype(drawing.Linetypes().Item(linetype->Name()));
        if (CadTextStyle* style = drawing.TextStyles().find(m_managed.value(QStringLiteral("$TEXTSTYLE"))))
            drawing.setActiveTextStyle(drawing.TextStyles().Item(style->Name()));
        // Negative or non-numeric values are skipped. ORTHOMODE keeps only its lowest bit (3
        // becomes 1), and OSMODE keeps its low sixteen bits.
        for (const auto& [name, mask] : {std::pair{"ORTHOMODE", 1}, std::pair{"OSMODE", 0xFFFF}}) {
            bool ok = false;
            const int value = m_managed.value(QLatin1Char('$') + QLatin1String(name)).toInt(&ok);
            if (ok && value >= 0) drawing.SetVariable(QLatin1String(name), value & mask);
        }
    }

    // The writer makes the block records of model and paper space anew, under the handles
    // they had and pointing to the layouts they pointed to.
    void noteSpaceRecords(const QHash<QString, DxfRecord>& blockRecords) const
    {
        std::array<QString, DxfOwn::Count>& own = m_c.document.kept().ownHandles;
        for (const auto& [name, record, layout] : {std::tuple{"*model_space", DxfOwn::ModelRecord, DxfOwn::ModelLayout},
                                                   std::tuple{"*paper_space", DxfOwn::PaperRecord, DxfOwn::PaperLayout}}) {
            // A space with no block record leaves its handle empty, and of several 340 groups the
            // last one names the layout.
            const DxfRecord found = blockRecords.value(QLatin1String(name));
            own[record] = found.sourceHandle;
            for (const DxfTag& tag : found.tags)
                if (tag.code == 340) own[layout] = tag.value;
        }
    }

    void readBlocks(const DxfSpan& section, const QHash<QString, DxfRecord>& blockRecords) const
    {
        const std::vector<DxfSpan> records = section.records();
        for (size_t i = 0; i < records.size(); ++i) {
            // Each BLOCK pairs with the next ENDBLK, and records outside such a pair are passed
            // over. A BLOCK with no ENDBLK after it is a fault at its line.
            if (records[i][0].value != "BLOCK") continue;
            size_t end = i + 1;
            while (end < records.size() && records[end][0].value != "ENDBLK") ++end;
            if (end == records.size()) throw DxfReadFault(records[i][0].line, QStringLiteral("блок не закрыт (ENDBLK)"));
            readBlock(records, i, end, blockRecords);
            i = end;
        }
    }

    void readBlock(const std::vector<DxfSpan>& records, size_t begin, size_t end, const QHash<QString, DxfRecord>& blockRecords) const
    {
        // The name is decoded from the BLOCK's group 2, and its key selects the space.
        const QString name = m_c.text({2, 0, records[begin].valueOf(2)});
        const QString key = CadNames::key(name);
        const std::vector<DxfSpan> inner(records.begin() + long(begin) + 1, records.begin() + long(end));
        DxfEntityReader entities(m_c);
        // Model-space entities go into the document itself. Paper-space entities and every other
        // block are kept as records for the writer.
        if (key == QLatin1String("*model_space") || key == QLatin1String("$model_space")) {
            noteSpaceBlock(records[begin], records[end], DxfOwn::ModelBegin, DxfOwn::ModelEnd);
            // The inner records are contiguous, so one span from the first to the last covers them
            // all.
            if (!inner.empty()) entities.readEntities({inner.front().first, inner.back().last});
            return;
        }
        if (key == QLatin1String("*paper_space") || key == QLatin1String("$paper_space")) {
            noteSpaceBlock(records[begin], records[end], DxfOwn::PaperBegin, DxfOwn::PaperEnd);
            for (DxfRecord& record : entities.keepEntities(inner)) m_c.document.kept().paperSpace.push_back(std::move(record));
            return;
        }
        DxfBlock block{name, blockRecords.value(key), keepBlockEnd(records[begin]), entities.keepEntities(inner), keepBlockEnd(records[end])};
        // A block without a BLOCK_RECORD entry gets one holding only the two markers and its name.
        if (block.blockRecord.type.isEmpty())
            block.blockRecord = {QStringLiteral("BLOCK_RECORD"), {}, {{100, QStringLiteral("AcDbSymbolTableRecord")}, {100, QStringLiteral("AcDbBlockTableRecord")}, {2, name}}, {}, {}};
        m_c.document.kept().blocks.push_back(std::move(block));
    }

    void noteSpaceBlock(const DxfSpan& begin, const DxfSpan& end, DxfOwn::Object beginObject, DxfOwn::Object endObject) const
    {
        std::array<QString, DxfOwn::Count>& own = m_c.document.kept().ownHandles;
        // The handle stays empty where the BLOCK or ENDBLK record has no 5 group.
        own[beginObject] = QString::fromLatin1(begin.valueOf(5).trimmed());
        own[endObject] = QString::fromLatin1(end.valueOf(5).trimmed());
    }

    DxfRecord keepBlockEnd(const DxfSpan& record) const
    {
        return DxfEntityReader(m_c).keepEntities({record}).front();
    }

    const DxfReadContext& m_c;
    const Sections& m_sections;
    QHash<QString, QString> m_managed;
};

// R12 and before have no subclass markers; a file without a version is judged by them.
bool isLegacy(const QByteArray& version, const std::vector<DxfRawTag>& tags)
{
    // Compared as upper-cased text: "AC1009" is legacy and "AC1015" is not. Without a version, a
    // file is legacy exactly when no group anywhere has code 100.
    if (!version.isEmpty()) return version.toUpper() < "AC1012";
    return std::none_of(tags.begin(), tags.end(), [](const DxfRawTag& tag) { return tag.code == 100; });
}

QString fault(const QString& fileName, const QString& what)
{
    return QStringLiteral("Ошибка чтения файла \"%1\": %2").arg(fileName, what);
}

}  // namespace

Result readBytes(const QByteArray& bytes, const QString& fileName)
{
    const DxfTokenizer::Result split = DxfTokenizer::split(bytes);
    // A tokenizer error gives no document.
    if (!split.error.isEmpty()) return {nullptr, fault(fileName, split.error)};
    try {
        const Sections sections = sectionsOf(split.tags);
        const DxfSpan header = sections.value("HEADER");
        const QByteArray version = headerValue(header, "$ACADVER", 1);
        auto document = CadDocument::create(QFileInfo(fileName).fileName());
        document->kept().handleFloor = handleFloor(split.tags);
        DxfReadContext context{*document, DxfTextCodec::forFile(headerValue(header, "$DWGCODEPAGE", 3), version),
                               isLegacy(version, split.tags)};
        FileReader(context, sections).run();
        return {document, {}};
    } catch (const DxfReadFault& f) {
        // A read fault reports its line along with its message; any other exception reports only
        // its message.
        return {nullptr, fault(fileName, QStringLiteral("строка %1: %2").arg(f.line).arg(f.what))};
    } catch (const std::exception& e) {
        return {nullptr, fault(fileName, QString::fromUtf8(e.what()))};
    }
}

Result read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {nullptr, QStringLiteral("Не удалось открыть файл \"%1\"").arg(path)};
    Result result = readBytes(file.readAll(), path);
    // The document takes the absolute path as its file name only once reading has succeeded.
    if (result.document) result.document->setFileName(QFileInfo(path).absoluteFilePath());
    return result;
}

}  // namespace DxfReader
