#include "formats/in4/LoadingIn4.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "formats/in4/CoOwnerSplit.h"
#include "formats/in4/In4FileLines.h"
#include "formats/in4/In4LineError.h"
#include "formats/in4/In4LineParser.h"
#include "formats/in4/In4LineSplitter.h"
#include "formats/in4/In4ReadError.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "platform/text/clsTextUtil.h"

namespace {

template <class T>
struct Code {
    QStringView key;
    void (T::*setter)(const In4Record::PartList&);
};

constexpr Code<mProj> kQuarterCodes[] = {
    {u"BL,BC", &mProj::setBC_L}, {u"BC", &mProj::setBC_L}, {u"DS", &mProj::setDS_L}, {u"SD", &mProj::setSD_L},
    {u"SZ", &mProj::setSZ_L},    {u"CS", &mProj::setCS_L}, {u"HS", &mProj::setHS_L}, {u"GL", &mProj::setGL_L},
    {u"ZM", &mProj::setZM_L},    {u"AB", &mProj::setAB_L}, {u"PB", &mProj::setPB_L}, {u"MB", &mProj::setMB_L},
};

constexpr Code<mPolygon> kParcelCodes[] = {
    {u"SR,SC", &mPolygon::setSC_L}, {u"SC", &mPolygon::setSC_L}, {u"AD", &mPolygon::setAD_L},
    {u"TX", &mPolygon::setTX_L},    {u"PF", &mPolygon::setPF_L}, {u"CM", &mPolygon::setCM_L},
    {u"TM", &mPolygon::setTM_L},    {u"PV", &mPolygon::setPV_L}, {u"CV", &mPolygon::setCV_L},
    {u"LM", &mPolygon::setLM_L},    {u"LS", &mPolygon::setLS_L}, {u"LE", &mPolygon::setLE_L},
    {u"MO", &mPolygon::setMO_L},    {u"MP", &mPolygon::setMP_L}, {u"AS", &mPolygon::setAS_L},
    {u"PS", &mPolygon::setPS_L},    {u"MS", &mPolygon::setMS_L}, {u"SL", &mPolygon::setSL_L},
};

constexpr Code<mOwner> kOwnerCodes[] = {
    {u"NM", &mOwner::setNM_L}, {u"VP", &mOwner::setVP_L}, {u"AU", &mOwner::setAU_L},
    {u"KZ", &mOwner::setKZ_L}, {u"EV", &mOwner::setEV_L}, {u"KF", &mOwner::setKF_L},
    {u"KU", &mOwner::setKU_L}, {u"PP", &mOwner::setPP_L}, {u"PZ", &mOwner::setPZO_L},
};

constexpr Code<mDocument> kDocumentCodes[] = {
    {u"FL", &mDocument::setFL_L}, {u"TD", &mDocument::setTD_L}, {u"GA", &mDocument::setGA_L},
};

constexpr Code<mUgodie> kLandUseCodes[] = {
    {u"LC", &mUgodie::setLC_L}, {u"CN", &mUgodie::setCN_L}, {u"LM", &mUgodie::setLM_L},
    {u"LS", &mUgodie::setLS_L}, {u"LE", &mUgodie::setLE_L}, {u"MO", &mUgodie::setMO_L},
    {u"AL", &mUgodie::setAL_L}, {u"PL", &mUgodie::setPL_L}, {u"ML", &mUgodie::setML_L},
    {u"SL", &mUgodie::setSL_L},
};

// The codes of a table by their keys: a key of two capital letters is found in one step,
// the few longer ones by a look along the table.
template <class T>
class CodeIndex {
public:
    constexpr explicit CodeIndex(std::span<const Code<T>> codes) : m_codes(codes)
    {
        m_positions.fill(-1);
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (const int slot = slotOf(codes[i].key); slot >= 0) m_positions[std::size_t(slot)] = qint8(i);
    }

    const Code<T>* find(QStringView key) const
    {
        if (const int slot = slotOf(key); slot >= 0)
            return m_positions[std::size_t(slot)] < 0 ? nullptr : &m_codes[std::size_t(m_positions[std::size_t(slot)])];
        for (const Code<T>& code : m_codes)
            if (code.key == key) return &code;
        return nullptr;
    }

private:
    static constexpr int kLetters = 26;

    static constexpr int slotOf(QStringView key)
    {
        if (key.size() != 2 || !isCapital(key[0]) || !isCapital(key[1])) return -1;
        return (key[0].unicode() - u'A') * kLetters + (key[1].unicode() - u'A');
    }
    static constexpr bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

    std::span<const Code<T>> m_codes;
    std::array<qint8, kLetters * kLetters> m_positions{};
};

constexpr CodeIndex<mProj> kQuarterIndex(kQuarterCodes);
constexpr CodeIndex<mPolygon> kParcelIndex(kParcelCodes);
constexpr CodeIndex<mOwner> kOwnerIndex(kOwnerCodes);
constexpr CodeIndex<mDocument> kDocumentIndex(kDocumentCodes);
constexpr CodeIndex<mUgodie> kLandUseIndex(kLandUseCodes);

// Calls the setter of the code on target; false when the table does not know the key.
template <class T>
bool setRecord(const CodeIndex<T>& codes, T& target, QStringView key, const In4Record::PartList& parts)
{
    const Code<T>* code = codes.find(key);
    if (code) (target.*code->setter)(parts);
    return code != nullptr;
}

// The number of a free value's key, "V1" to "V10"; 0 for any other key.
int freeValueNumber(QStringView key)
{
    if (key.size() < 2 || key.size() > 3 || key.front() != u'V') return 0;
    bool ok = false;
    const int number = key.sliced(1).toInt(&ok);
    if (!ok || number < 1 || number > 10 || key.sliced(1).front() == u'0') return 0;
    return number;
}

// The document's free values V1 to V10.
QString* freeValue(mDocument& document, QStringView key)
{
    QString* values[] = {&document.V1, &document.V2, &document.V3, &document.V4, &document.V5,
                         &document.V6, &document.V7, &document.V8, &document.V9, &document.V10};
    const int number = freeValueNumber(key);
    return number > 0 ? values[number - 1] : nullptr;
}

void openToRead(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly)) throw In4ReadError();
}

// Texts that may hold a "," of their own, where the parser cut them: their setters join
// the pieces again, blanks and all (the comment, the free values V1 to V10).
bool isFreeText(In4Section section, QStringView key)
{
    if (key == u"NM") return true;
    return section == In4Section::ParcelRecord && (key == u"CM" || freeValueNumber(key) > 0);
}

// The reversed quarter key, which normalising the text puts right; its letters are the
// same bytes in Windows-1251, where they are quicker to look for than in the text.
constexpr std::string_view kReversedQuarterKey = "BC,BL";

std::shared_ptr<mProj> newProject(const QString& fullFileName, const LoadingIn4::Options& options)
{
    auto project = std::make_shared<mProj>(options.context);
    project->setIFullFileName(fullFileName);
    return project;
}

}  // namespace

LoadingIn4::LoadingIn4() = default;
LoadingIn4::~LoadingIn4() = default;

LoadingIn4::Outcome LoadingIn4::OpenIn4(const QString& fileName, const Options& options)
{
    m_options = options;
    Outcome outcome;
    try {
        // Read a block at a time: the file's bytes never sit in memory whole.
        QFile file(fileName);
        openToRead(file);
        auto project = newProject(fileName, options);
        ParseIn4File(project, file, outcome);
        QString templateError;
        if (!project->CreateXMLF(&templateError))
            throw std::runtime_error((QStringLiteral("не загружен шаблон XML: ") + templateError).toStdString());
        outcome.project = project;
    } catch (const std::exception& failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
    return outcome;
}

LoadingIn4::Outcome LoadingIn4::OpenIn4Add(const std::shared_ptr<mProj>& target, const QString& fileName,
                                           const Options& options)
{
    m_options = options;
    Outcome outcome;
    try {
        QFile file(fileName);
        openToRead(file);
        // Read into a scratch project first: a file that fails there never touches the
        // target. What can fail depends on the text alone, which is read once, so the
        // second reading, into the target, goes through.
        QBuffer text;
        text.setData(file.readAll());
        text.open(QIODevice::ReadOnly);
        ParseIn4File(newProject(fileName, options), text, outcome);
        ParseIn4File(target, text, outcome);
        outcome.project = target;
    } catch (const std::exception& failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
    return outcome;
}

LoadingIn4::Outcome LoadingIn4::addData(const QString& text, const Options& options)
{
    m_options = options;
    m_busy = true;
    const auto done = qScopeGuard([this] { m_busy = false; });
    Outcome outcome;
    try {
        const QList<QStringView> lines = In4LineSplitter::splitAtCrLf(text);
        auto project = newProject(QStringLiteral("Данные_Базы.in4"), options);
        project->setIFromBase(true);
        ParseIn4Lines(project, lines, outcome);
        outcome.project = project;
    } catch (const std::exception& failure) {
        outcome.error = QString::fromUtf8(failure.what());
    }
    return outcome;
}

void LoadingIn4::ParseIn4File(const std::shared_ptr<mProj>& project, QIODevice& file, Outcome& outcome)
{
    In4FileLines lines(file, kReversedQuarterKey);
    // Normalising changes only a reversed quarter key; a text without one is read
    // straight from its bytes.
    if (lines.holdsMarker()) {
        if (!file.seek(0)) throw In4ReadError();
        const QString text = clsTextUtil().NormalizeIn4(Cp1251::decode(file.readAll()));
        ParseIn4Lines(project, In4LineSplitter::splitFileText(text), outcome);
        return;
    }
    ParseIn4Lines(project, lines, outcome);
}

template <class Lines>
void LoadingIn4::ParseIn4Lines(const std::shared_ptr<mProj>& project, Lines&& lines, Outcome& outcome)
{
    m_project = project;
    In4LineParser parser(*this, m_progress);
    m_parser = &parser;
    const auto finish = qScopeGuard([&] {
        outcome.line = std::max(parser.lineIndex(), 0);
        outcome.unplaced = std::exchange(m_unplaced, {});
        resetCurrent();
        m_project.reset();
        m_parser = nullptr;
    });
    resetCurrent();
    m_unplaced.clear();
    m_parcelIndexBuilt = false;
    m_parcelsByNumberAndArea.clear();
    m_records.clear();
    parser.parse(lines);
}

void LoadingIn4::resetCurrent()
{
    m_contourOwner = nullptr;
    m_contour.clear();
    curDocument.reset();
    curPolygon.reset();
    curOwner.reset();
    curUgodie.reset();
    curSmejnik.reset();
    m_recordLandUses.clear();
    m_unlinkedLandUse.reset();
}

// --- The line loop's sections -------------------------------------------------------

void LoadingIn4::sectionOpened(In4Section section)
{
    endContour();
    closeLandUse();
    switch (section) {
    case In4Section::ParcelRecord:
        finishParcelRecord();
        beginParcelRecord();
        break;
    case In4Section::LandUse: beginLandUse(); break;
    case In4Section::Adjacent: curSmejnik = m_project->colSmejnik.Add(); break;
    case In4Section::Quarter:
    case In4Section::None: break;
    }
}

void LoadingIn4::beginParcelRecord()
{
    mProj& project = *m_project;
    curDocument = project.colDocuments.Add();
    curPolygon = project.colPolygons.Add();
    curOwner = project.colOwners.Add();
    curPolygon->mVisible = true;
    curPolygon->Linked = true;
    curPolygon->mFilling = m_options.fillPolygons;
    curOwner->Linked = true;
    curOwner->LinkDoc = curDocument->Doc_ID;
    curPolygon->LinkDoc = curDocument->Doc_ID;
    curDocument->LinkPolygon.Add(curPolygon->Pol_ID, curPolygon->Pol_ID);
    curDocument->LinkOwner.Add(curOwner->Vl_ID, curOwner->Vl_ID);
    m_recordLandUses.clear();
    m_documentHash = m_ownerHash = m_parcelHash = 0;
}

void LoadingIn4::beginLandUse()
{
    if (!curPolygon) throw In4LineError("угодье (CL) раньше первого участка (SR)");
    settleKind();
    m_kindRecords = 0;
    curUgodie = m_project->colUgodies.Add();
    curUgodie->StrOpis.clear();
    curUgodie->mVisible = true;
    curUgodie->mFilling = m_options.fillPolygons;
    curUgodie->Linked = true;
    curUgodie->LinkPol = curPolygon->Pol_ID;
    m_recordLandUses.append(curUgodie);
    m_unlinkedLandUse = curUgodie;
    m_parcelHash = qHash(QStringView(u"CL"), m_parcelHash);
}

void LoadingIn4::linkLandUse()
{
    if (curPolygon->ColUgodie.Exists(curUgodie->Ug_ID)) throw In4LineError("второй код CI у одного угодья");
    curPolygon->ColUgodie.Add(curUgodie->Ug_ID, curUgodie->Ug_ID);
    m_unlinkedLandUse.reset();
}

// A land use whose section ended without its CI line is still the parcel's, where the
// file put it: its identifier stays 0, as for a land use never numbered.
void LoadingIn4::closeLandUse()
{
    if (m_unlinkedLandUse) linkLandUse();
}

void LoadingIn4::fieldLine(In4Section section, const In4Line& line)
{
    endContour();
    // One list for every line, which keeps its room from one line to the next.
    m_parts.clear();
    if (isFreeText(section, line.key()))
        line.appendParts(m_parts);
    else
        line.appendTrimmedParts(m_parts);
    const In4Record::PartList& parts = m_parts;
    if (section == In4Section::LandUse) noteKindRecord(line);
    bool placed = false;
    switch (section) {
    case In4Section::Quarter: placed = ReadSemBL(line.key(), parts); break;
    case In4Section::ParcelRecord: placed = ReadSemSR(line.key(), parts); break;
    case In4Section::LandUse: placed = ReadSemCL(line.key(), parts); break;
    case In4Section::Adjacent: placed = ReadSemNB(line.key(), parts); break;
    case In4Section::None: break;
    }
    if (placed)
        hashRecordLine(section, line.key(), parts);
    else
        noteUnplaced(section, line.key());
}

// The hash a line of a parcel record goes into: its owner's, its document's or, for the
// rest of the record and its land uses, its parcel's; none outside the records.
size_t* LoadingIn4::recordHashOf(In4Section section, QStringView key)
{
    if (section == In4Section::LandUse) return &m_parcelHash;
    if (section != In4Section::ParcelRecord) return nullptr;
    if (kOwnerIndex.find(key)) return &m_ownerHash;
    if (kDocumentIndex.find(key) || key.startsWith(u'V')) return &m_documentHash;
    return &m_parcelHash;
}

void LoadingIn4::hashRecordLine(In4Section section, QStringView key, const In4Record::PartList& parts)
{
    size_t* hash = recordHashOf(section, key);
    if (!hash) return;
    *hash = qHash(key, *hash);
    for (const QString& part : parts) *hash = qHash(part, *hash);
}

void LoadingIn4::lineOutsideSections(const In4Line& line)
{
    noteUnplaced(In4Section::None, line.key());
}

void LoadingIn4::noteUnplaced(In4Section section, QStringView key)
{
    m_unplaced.append({m_parser->lineIndex(), key.toString(), In4SectionKey(section)});
}

void LoadingIn4::pointLine(In4Section section, const In4Line::Point& point)
{
    mProj& project = *m_project;
    // A point the pool already holds keeps what was read first.
    QString key = project.colPoints
                      .Add(point.east, point.north, point.height, point.northAccuracy, point.eastAccuracy,
                           point.heightAccuracy, point.key)
                      ->p_Id;
    QStringList* metric = nullptr;
    switch (section) {
    case In4Section::Quarter: metric = &project.ColMetric; break;
    case In4Section::ParcelRecord: metric = &curPolygon->ColMetric; break;
    case In4Section::LandUse: metric = &curUgodie->ColMetric; break;
    case In4Section::Adjacent: metric = &curSmejnik->ColMetric; break;
    case In4Section::None: return;
    }
    if (metric != m_contourOwner) {
        endContour();
        m_contourOwner = metric;
    }
    if (section == In4Section::ParcelRecord || section == In4Section::LandUse)
        m_parcelHash = qHashMulti(m_parcelHash, key, point.north, point.east, point.height);
    m_contour.append(std::move(key));
}

// The points of a contour go to their object's list in one step, not one at a time.
void LoadingIn4::endContour()
{
    if (m_contourOwner) m_contourOwner->append(std::move(m_contour));
    m_contourOwner = nullptr;
    m_contour.clear();
}

void LoadingIn4::linesEnded()
{
    endContour();
    closeLandUse();
    settleKind();
    finishParcelRecord();
    if (!m_options.razrIdDubl)
        for (const In4PerOwnerRecords::Document& written : m_records.documentsWrittenPerOwner()) rebuildDocument(written);
}

namespace {

// The records that tell a land use's kind, in the order the kind tests run: the last that
// holds text decides.
struct KindRecord {
    const char16_t* key;
    const QString* kind;
};
const KindRecord kKindRecords[] = {{u"LS", &mUgodie::kRestriction},
                                   {u"LM", &mUgodie::kRestriction},
                                   {u"LE", &mUgodie::kLease},
                                   {u"SL", &mUgodie::kSublease}};

}  // namespace

// A record tells the kind by any text it holds, a part of blanks too: the kind is taken
// before the parts are trimmed, so that a restriction whose only part is a blank code
// stays a restriction.
void LoadingIn4::noteKindRecord(const In4Line& line)
{
    for (std::size_t k = 0; k < std::size(kKindRecords); ++k) {
        if (line.key() != QStringView(kKindRecords[k].key)) continue;
        for (qsizetype i = 0; i < line.partCount(); ++i)
            if (!line.part(i).isEmpty()) m_kindRecords |= 1u << k;
        return;
    }
}

// Reading the kind of a land use read whole sets it; its lines are all read once the
// next land use begins or the lines end, and it is still in the cache then.
void LoadingIn4::settleKind()
{
    if (!curUgodie) return;
    const QString* kind = nullptr;
    for (std::size_t k = 0; k < std::size(kKindRecords); ++k)
        if (m_kindRecords & (1u << k)) kind = kKindRecords[k].kind;
    if (kind)
        curUgodie->StrOpis = *kind;
    else
        curUgodie->bLandParcelInfo();
}

// --- Section readers ----------------------------------------------------------------

bool LoadingIn4::ReadSemBL(QStringView key, const In4Record::PartList& parts)
{
    return setRecord(kQuarterIndex, *m_project, key, parts);
}

bool LoadingIn4::ReadSemSR(QStringView key, const In4Record::PartList& parts)
{
    if (setRecord(kParcelIndex, *curPolygon, key, parts)) return true;
    // Co-owners travel in one record with their names joined by "|"; a name holding a ","
    // would be cut there, so such a record keeps its names whole.
    if (key == u"NM" && parts.size() > 1 && parts.join(u',').contains(u'|')) {
        curOwner->setNM_L({parts.join(u',')});
        return true;
    }
    if (setRecord(kOwnerIndex, *curOwner, key, parts)) return true;
    if (setRecord(kDocumentIndex, *curDocument, key, parts)) return true;
    QString* value = freeValue(*curDocument, key);
    if (value) *value = JoinList(parts);
    return value != nullptr;
}

bool LoadingIn4::ReadSemCL(QStringView key, const In4Record::PartList& parts)
{
    if (key == u"CI" || key == u"CL,CI") {
        curUgodie->setCI_L(parts);
        linkLandUse();
        // The combined line may carry the number as its second part: LC=<number>.
        if (key == u"CI" || parts.size() < 2) return true;
        if (!parts.at(1).contains(u'=')) throw In4LineError("номер угодья в строке CL,CI записан без кода LC=");
        QStringList number = parts.at(1).split(u'=');
        if (number.at(1).startsWith(u'"')) number[1].remove(0, 1);
        number[0] = number.at(1);
        curUgodie->setLC_L(number);
        return true;
    }
    return setRecord(kLandUseIndex, *curUgodie, key, parts);
}

bool LoadingIn4::ReadSemNB(QStringView key, const In4Record::PartList& parts)
{
    if (key != u"NM") return false;
    curSmejnik->setNM_L(parts);
    return true;
}

// The pieces are joined as they came, the blanks around the value trimmed: the commas of
// the value are the reader's separators too, and "а, б" keeps its blank.
QString LoadingIn4::JoinList(const In4Record::PartList& parts)
{
    return In4Record::unescapeQuotes(parts.join(u',').trimmed());
}

// --- Finishing a parcel record ------------------------------------------------------

void LoadingIn4::finishParcelRecord()
{
    if (!curDocument || !curPolygon || !curOwner) return;
    if (m_options.razrIdDubl)
        mergeDuplicateParcel();
    else
        rememberRecord();
    if (curOwner->NM_PibVlasn.contains(u'|')) SplitCoOwners(curDocument->LinkOwner);
}

void LoadingIn4::rememberFirst(const QPair<QString, double>& numberAndArea, const QString& parcelKey)
{
    if (!m_parcelsByNumberAndArea.contains(numberAndArea)) m_parcelsByNumberAndArea.insert(numberAndArea, parcelKey);
}

void LoadingIn4::mergeDuplicateParcel()
{
    mProj& project = *m_project;
    if (!m_parcelIndexBuilt) {
        // Parcels that were in the project before this load can take records too.
        for (const auto& parcel : project.colPolygons)
            if (parcel != curPolygon) rememberFirst({parcel->SC_NomUch, parcel->AS_PlosadUch + 0.0}, parcel->Pol_ID);
        m_parcelIndexBuilt = true;
    }
    const QPair<QString, double> numberAndArea{curPolygon->SC_NomUch, curPolygon->AS_PlosadUch + 0.0};
    const auto found = m_parcelsByNumberAndArea.constFind(numberAndArea);
    const auto survivor = found == m_parcelsByNumberAndArea.cend() ? nullptr : project.colPolygons.Item(found.value());
    const auto survivingDocument = survivor ? project.colDocuments.Item(survivor->LinkDoc) : nullptr;
    // A parcel without a document cannot take the record's owner.
    if (!survivingDocument) {
        rememberFirst(numberAndArea, curPolygon->Pol_ID);
        return;
    }
    mergeInto(*survivor, survivingDocument);
}

// A record of one owner whose parcel can be told by its number or contour may be one of
// a document written once per owner; any other breaks such a run.
void LoadingIn4::rememberRecord()
{
    if (curOwner->NM_PibVlasn.contains(u'|') || (curPolygon->SC_NomUch.isEmpty() && curPolygon->ColMetric.isEmpty())) {
        m_records.addBreak();
        return;
    }
    m_records.add({m_documentHash, m_ownerHash, m_parcelHash, curDocument->Doc_ID, curPolygon->Pol_ID, curOwner->Vl_ID});
}

// A document written once per owner is one document again: the first record's, with the
// parcels of the first owner's block and the first record of each owner's. The other
// records' documents, parcels with their land uses and owners were copies.
void LoadingIn4::rebuildDocument(const In4PerOwnerRecords::Document& written)
{
    const auto document = m_project->colDocuments.Item(written.blocks.front().front().documentKey);
    if (!document) return;
    for (qsizetype i = 0; i < written.blocks.size(); ++i)
        for (qsizetype j = 0; j < written.blocks.at(i).size(); ++j)
            rebuildFrom(*document, written.blocks.at(i).at(j), i == 0, j == 0);
}

void LoadingIn4::rebuildFrom(mDocument& document, const In4PerOwnerRecords::Record& record, bool firstBlock,
                             bool firstParcel)
{
    mProj& project = *m_project;
    if (record.documentKey != document.Doc_ID) project.colDocuments.Remove(record.documentKey);
    if (const auto parcel = project.colPolygons.Item(record.parcelKey); parcel && firstBlock)
        keepParcel(document, *parcel);
    else if (parcel)
        dropParcel(*parcel);
    if (const auto owner = project.colOwners.Item(record.ownerKey); owner && firstParcel)
        keepOwner(document, *owner);
    else if (owner)
        project.colOwners.Remove(owner->Vl_ID);
}

void LoadingIn4::keepParcel(mDocument& document, mPolygon& parcel)
{
    if (!document.LinkPolygon.Exists(parcel.Pol_ID)) document.LinkPolygon.Add(parcel.Pol_ID, parcel.Pol_ID);
    parcel.LinkDoc = document.Doc_ID;
}

void LoadingIn4::dropParcel(mPolygon& parcel)
{
    for (const QString& landUse : parcel.ColUgodie) m_project->colUgodies.Remove(landUse);
    m_project->colPolygons.Remove(parcel.Pol_ID);
}

void LoadingIn4::keepOwner(mDocument& document, mOwner& owner)
{
    if (!document.LinkOwner.Exists(owner.Vl_ID)) document.LinkOwner.Add(owner.Vl_ID, owner.Vl_ID);
    owner.LinkDoc = document.Doc_ID;
}

void LoadingIn4::mergeInto(mPolygon& survivor, const std::shared_ptr<mDocument>& survivingDocument)
{
    m_project->colDocuments.Remove(curDocument->Doc_ID);
    m_project->colPolygons.Remove(curPolygon->Pol_ID);
    curDocument = survivingDocument;
    keepOwner(*curDocument, *curOwner);
    moveRecordLandUsesTo(survivor);
}

// The record's land uses follow its parcel into the survivor. A land use the survivor
// already lists with the same identifier and contour is the same one written again with
// the next owner, and goes.
void LoadingIn4::moveRecordLandUsesTo(mPolygon& survivor)
{
    mProj& project = *m_project;
    for (const auto& landUse : m_recordLandUses) {
        landUse->LinkPol = survivor.Pol_ID;
        if (!curPolygon->ColUgodie.Exists(landUse->Ug_ID)) continue;
        bool copy = false;
        for (const QString& key : survivor.ColUgodie.keys()) {
            const auto listed = project.colUgodies.Item(key);
            copy = copy || (listed && listed->CI_IdUg == landUse->CI_IdUg && listed->ColMetric == landUse->ColMetric);
        }
        if (copy)
            project.colUgodies.Remove(landUse->Ug_ID);
        else
            survivor.ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    }
    m_recordLandUses.clear();
}

namespace {

// One value of a co-owner record to the co-owner it belongs to.
void giveCoOwner(mOwner& owner, const CoOwnerSplit::Assignment& a)
{
    using Member = CoOwnerSplit::Member;
    QString* address[] = {&owner.AU_AdressVlasn1_KodStrani,  &owner.AU_AdressVlasn2_Index,
                          &owner.AU_AdressVlasn3_Oblast,     &owner.AU_AdressVlasn4_Raion,
                          &owner.AU_AdressVlasn51_SeloNazva, &owner.AU_AdressVlasn61_PrNazva,
                          &owner.AU_AdressVlasn7_NomBud,     &owner.AU_AdressVlasn8_NomKorp,
                          &owner.AU_AdressVlasn9_NomKv};
    QString* privilege[] = {&owner.EV_PilgiOpl1_Tip,    &owner.EV_PilgiOpl2_DataReg, &owner.EV_PilgiOpl3_NomReg,
                            &owner.EV_PilgiOpl4_Realiz, &owner.EV_PilgiOpl5_Procent, &owner.EV_PilgiOpl6_DataBegin,
                            &owner.EV_PilgiOpl7_DataEnd};
    QString* passport[] = {&owner.PP_Pasport1_KodStrani, &owner.PP_Pasport2_TipDoc, &owner.PP_Pasport3_SeriaNom};
    switch (a.member) {
    case Member::Name: owner.NM_PibVlasn = a.value; break;
    case Member::Address:
        if (a.part == CoOwnerSplit::kRegionPart)
            owner.setOblastAsWritten(a.value);
        else if (a.part == CoOwnerSplit::kDistrictPart)
            owner.setRaionAsWritten(a.value);
        else
            *address[a.part] = a.value;
        break;
    case Member::Privilege: *privilege[a.part] = a.value; break;
    case Member::Passport: *passport[a.part] = a.value; break;
    case Member::LegalCode: owner.KU_INKUredOsobi = a.value; break;
    case Member::TaxNumber:
        owner.KF_INKfizOsobi = a.value;
        owner.CreateXMLUriOrFiz(true);
        break;
    case Member::Category: owner.KZ_KodVlasnF6Zem = a.value; break;
    case Member::Share: owner.VP_PravVlasnDola = a.value; break;
    }
}

}  // namespace

void LoadingIn4::SplitCoOwners(KeyedList<QString>& ownerList)
{
    mProj* project = m_project.get();
    if (!project) return;
    const int ownersOnEntry = ownerList.Count();
    // The values as the record gave them, not through the record getters: those give them
    // as a record carries them, a "|" within a co-owner's value replaced.
    const CoOwnerSplit::Plan plan = CoOwnerSplit::plan(CoOwnerSplit::textsOf(CoOwnerJoin::valuesOf(*curOwner)));

    for (int k = 1; k < plan.coOwnerCount; ++k) {
        const auto owner = project->colOwners.Add();
        owner->Linked = true;
        owner->LinkDoc = curDocument->Doc_ID;
        ownerList.Add(owner->Vl_ID, owner->Vl_ID);
    }
    for (const CoOwnerSplit::Assignment& a : plan.assignments)
        giveCoOwner(*project->colOwners.Item(ownerList.keyAt(ownersOnEntry + a.coOwner)), a);
}
