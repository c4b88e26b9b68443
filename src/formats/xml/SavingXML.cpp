#include "formats/xml/SavingXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "formats/WrittenObjects.h"
#include "formats/xml/ExchangeFieldsSave.h"
#include "formats/xml/ParcelInfoSave.h"
#include "formats/xml/SavingXmlMetric.h"
#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlBoundlessBlocks.h"
#include "formats/xml/XmlFileStream.h"
#include "formats/xml/XmlKeptLinesSave.h"
#include "formats/xml/XmlMetricAside.h"
#include "formats/xml/XmlPrune.h"
#include "formats/xml/XmlQuoteUnescape.h"
#include "formats/xml/XmlSchemaGaps.h"
#include "formats/xml/clsXmlPostProcess.h"
#include "model/mProj.h"
#include "model/xml/XmlContourPoints.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/FileExtension.h"
#include "platform/text/NamedItems.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlPrintedChildren.h"
#include "platform/xml/XmlSavedForm.h"

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool sameFile(const QString& one, const QString& other)
{
    return !other.isEmpty() && QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

QString writeError(const QString& path, const QString& reason)
{
    return QStringLiteral("Ошибка записи файла %1: %2").arg(shown(path), reason);
}

// The owners', land uses' and adjacent parcels' blocks leave the document: each object
// keeps its own, and only the next save places them again.
void detachObjectBlocks(const mProj& project)
{
    for (const auto& owner : project.colOwners)
        XmlOps::detach(owner->builtProprietorInfo());
    for (const auto& landUse : project.colUgodies) {
        for (const XmlElem block : landUse->builtBlocks())
            XmlOps::detach(block);
    }
    for (const auto& adjacent : project.colSmejnik)
        XmlOps::detach(adjacent->builtAdjacentUnitInfo());
}

// The parcel blocks stay in the document after a save; they leave it only when the
// next save empties "Parcels", so that emptying never deletes a block a parcel holds.
void detachParcelBlocks(const mProj& project)
{
    for (const auto& parcel : project.colPolygons)
        XmlOps::detach(parcel->builtParcelInfo());
}

// Takes every object block out of the document before the save places them, and the
// owners', land uses' and adjacent parcels' blocks again however the save ends.
class BlocksDetacher {
public:
    explicit BlocksDetacher(const mProj& project) : m_project(project)
    {
        detachParcelBlocks(project);
        detachObjectBlocks(project);
    }
    ~BlocksDetacher() { detachObjectBlocks(m_project); }
    BlocksDetacher(const BlocksDetacher&) = delete;
    BlocksDetacher& operator=(const BlocksDetacher&) = delete;

private:
    const mProj& m_project;
};

XmlElem find(const XmlDoc& doc, const QString& path)
{
    return XmlOps::selectSingle(doc.root(), path);
}

// The metric of the save, none where a file's stand-in metric, which the project cannot
// write, stays as the file had it.
std::unique_ptr<SavingXmlMetric> writeMetric(mProj& project, const XmlMetricLists& lists,
                                             std::unique_ptr<XmlContourPoints> contours,
                                             const std::vector<XmlKeptLineLines::Kept>& keptLines)
{
    if (project.keepsFileMetric())
        return nullptr;
    XmlElem controlPoints = lists.controlPoints;
    if (!controlPoints && lists.lines)
        controlPoints = XmlElementHelpers::cXMLelem(project.mDOMDocument, lists.lines.parent(), QStringLiteral("ControlPoint"));
    return std::make_unique<SavingXmlMetric>(project, std::move(contours), lists.points, lists.lines, controlPoints,
                                             keptLines);
}

// What the parcel's block carries of the project; nothing without a "Parcels" to put it in.
WrittenObjects writeParcel(mProj& project)
{
    const XmlElem parcels = find(project.mDOMDocument, QStringLiteral("//CadastralQuarterInfo/Parcels"));
    if (!parcels)
        return {};
    XmlElementHelpers::clearXMLchild(parcels);
    return ParcelInfoSave::CreateXMLinfo(project, parcels);
}

// The file holds the documents and owners only with its one parcel: those of other parcels
// or of none, which the tree still shows, are named. The parcels it leaves out the user
// was asked about before the save (lossQuestion); those of the file read, which the project
// does not hold, are named with what the file ties to them.
QStringList objectsLeftOut(const mProj& project, const WrittenObjects& written, const QString& xmlFile)
{
    QStringList warnings;
    if (const QStringList named = written.documentsAndOwnersNotWritten(project); !named.isEmpty())
        warnings << QStringLiteral("Не записаны в файл %1, так как обменный файл XML описывает один участок, его "
                                   "документ и владельцев: %2.")
                        .arg(shown(xmlFile), NamedItems::listed(named));
    const QString further = WrittenObjects::furtherParcelsNotWritten(project, QStringLiteral("в файл ") + shown(xmlFile));
    if (!further.isEmpty()) warnings << further;
    return warnings;
}

// What the save holds out of the tree while the file is printed: the lines the file read
// cannot place with what it wrote instead, and the blocks that hold neither a value nor a
// boundary line, left out.
QStringList heldOutWarnings(const XmlKeptLinesSave& lines, const XmlBoundlessBlocks& blocks, const QString& xmlFile)
{
    QStringList warnings;
    if (!lines.unplaced().isEmpty())
        warnings << QStringLiteral("Ссылки на линии, которые прочитанный файл не может разместить, в файл %1 не "
                                   "записаны; вместо них:\n%2")
                        .arg(shown(xmlFile), lines.unplaced().join(u'\n'));
    if (!blocks.leftOut().isEmpty())
        warnings << QStringLiteral("Не записаны в файл %1, так как в них нет ни одного значения и ни одной точки "
                                   "границы, а схема обменного файла не допускает их без границы: %2.")
                        .arg(shown(xmlFile), NamedItems::listed(blocks.leftOut()));
    return warnings;
}

// The file as printed is judged once by the schema: what it would reject for want of an
// element is told, so that the save never tells of plain success for a file the schema
// rejects; the file is written all the same, as it is.
QStringList schemaWarning(const QStringList& gaps, const QString& xmlFile)
{
    if (gaps.isEmpty()) return {};
    return {QStringLiteral("Файл %1 не пройдёт проверку по схеме обменного файла: %2.")
                .arg(shown(xmlFile), gaps.join(QStringLiteral("; ")))};
}

// The pruned tree printed into the opened file, the file not yet committed; false when a
// write failed. The tree streams out as it is printed, never held whole in memory; gaps
// tells what the schema will reject in it for want of an element (XmlSchemaGaps).
bool printPruned(XmlDoc& doc, const XmlPruneCandidates& candidates, const XmlSplices& printed, AtomicFile& file,
                 const XmlBoundlessBlocks& boundless, QStringList& gaps)
{
    if (!file.open()) return false;
    XmlFileStream stream(file);
    XmlPrune::whilePruned(candidates, [&] {
        gaps = XmlSchemaGaps(doc.root(), printed).named(boundless);
        if (!doc.printUtf8(stream, printed)) {
            const QByteArray bytes = doc.saveBytes(printed);
            stream.write(bytes.constData(), size_t(bytes.size()));
        }
    });
    return stream.finish();
}

// The post-processor may have changed the file; its quotes are then unescaped from what
// it left there (what the save printed has none to undo). Why that failed, or empty.
QString unescapeQuotesAfterPostProcessor(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    const QByteArray content = file.readAll();
    file.close();
    const QByteArray unescaped = XmlQuoteUnescape::unescapeTextQuotes(content);
    if (unescaped == content) return {};
    return AtomicFile::writeWhole(path, unescaped);
}

// A post-processing failure is what it is: the file the user saved was not replaced.
QString notPostProcessed(const QString& path, const QString& reason)
{
    const QString kept = QFileInfo::exists(path) ? QStringLiteral(" Прежний файл оставлен без изменений.") : QString();
    return QStringLiteral("Файл %1 не сохранён: %2.%3").arg(shown(path), reason, kept);
}

// The tree is put in the form its bytes are read back in, which pruning needs (the lists
// printed from the model are printed in that form). A character XML forbids (a control
// character typed or read from an IN4 file) would make the file unreadable: it leaves the
// texts, and the user learns which fields lost one. The model keeps it, so the IN4 text
// still has it. The same walk gathers what the pruning judges.
void bringToSavedForm(XmlDoc& doc, const XmlSplices& printed, XmlPruneCandidates& candidates, QStringList& warnings)
{
    std::vector<XmlElem> printedElsewhere;
    for (const XmlSplice& splice : printed)
        printedElsewhere.push_back(splice.element);
    QStringList fields;
    const auto gather = [&candidates](XmlElem element) { return candidates.take(element); };
    for (const XmlElem element : XmlSavedForm::normalize(doc.root(), printedElsewhere, gather)) {
        if (const XmlPrintedChildren* spliced = splicedChildren(printed, element))
            fields << spliced->lostFields();
        else
            fields << XmlBlockPlace::field(element);
    }
    fields.removeDuplicates();
    if (!fields.isEmpty()) {
        warnings << QStringLiteral("Недопустимые в XML управляющие символы удалены из полей: %1.")
                        .arg(fields.join(QStringLiteral(", ")));
    }
}

}  // namespace

QString SavingXML::lossQuestion(const mProj& project, const QString& fullFilename)
{
    const QString xmlFile = DopFunction::WithEnding(fullFilename, QStringLiteral("xml"));
    if (const int parcels = project.colPolygons.Count(); parcels > 1) {
        return QStringLiteral("Обменный файл XML описывает один участок: в файл %1 будет записан только первый из %2.\n"
                              "Продолжить?")
            .arg(shown(xmlFile))
            .arg(parcels);
    }
    if (project.xmlSourceParcels > 1 && sameFile(xmlFile, project.xmlSourceFile)) {
        return QStringLiteral("Файл %1 описывает участков: %2, открыт только первый. После записи в файле останется "
                              "один участок.\nПродолжить?")
            .arg(shown(xmlFile))
            .arg(project.xmlSourceParcels);
    }
    return {};
}

SavingXML::SavingXML() = default;

SavingXML::~SavingXML() = default;

SavingXML::Outcome SavingXML::SaveXmlGis6(const QString& fullFilename)
{
    const QString xmlFile = DopFunction::WithEnding(fullFilename, QStringLiteral("xml"));
    const std::shared_ptr<mProj> project = lProj;
    if (!project)
        return {QStringLiteral("Файл %1 не сохранён: нет проекта.").arg(shown(xmlFile)), {}};
    if (!project->mDOMDocument.hasTree()) {
        return {QStringLiteral("Файл %1 не сохранён: документ XML проекта пуст (шаблон %2 не загружен).")
                    .arg(shown(xmlFile), QLatin1String(XmlElementHelpers::templateFileName)),
                {}};
    }
    return writeFile(*project, xmlFile);
}

std::unique_ptr<SavingXmlMetric> SavingXML::completeDocument(mProj& project, WrittenObjects& written)
{
    XmlDoc& doc = project.mDOMDocument;
    SaveStage::report(progress, QStringLiteral("Точки и полилинии"));
    // The contours' keys are looked up once, for the points in use and for the metric;
    // so are those of the lines of the file read that the project still holds.
    const std::vector<XmlKeptLineLines::Kept> keptLines = XmlKeptLinesSave::inProject(project);
    auto contours = std::make_unique<XmlContourPoints>(project, XmlKeptLineLines::pointsOf(keptLines));
    if (project.colPoints.Garbej(contours->positionsInUse()))
        contours = std::make_unique<XmlContourPoints>(project, XmlKeptLineLines::pointsOf(keptLines));
    ExchangeFieldsSave::writeServiceInfo(doc, project);
    const XmlMetricLists lists = XmlMetricLists::of(doc.root());
    std::unique_ptr<SavingXmlMetric> metric = writeMetric(project, lists, std::move(contours), keptLines);
    {
        // What follows looks elements up by names the point and line lists never hold;
        // without a file's lists each search walks a small part of the tree.
        const XmlMetricAside aside(lists);
        SaveStage::report(progress, QStringLiteral("Участок, владельцы, угодья, смежники"));
        written = writeParcel(project);
        ExchangeFieldsSave::writeZoneAndQuarter(doc, project);
        ExchangeFieldsSave::writeQuarterDescription(doc, project);
        ExchangeFieldsSave::writeExecutor(doc, project);
        ExchangeFieldsSave::writeUnits(doc, project);
    }
    return metric;
}

// The post-processor runs on the finished file before it replaces the earlier one, so that
// a failure leaves that file as it was. Why it failed, or empty; ran tells whether there
// was one.
QString SavingXML::runPostProcessor(const QString& finished, bool& ran) const
{
    std::unique_ptr<clsXmlPostProcess> processor;
    try {
        processor = makePostProcessor ? makePostProcessor() : nullptr;
    } catch (const std::exception& failure) {
        return QStringLiteral("постобработка файла не выполнена (%1)").arg(QString::fromUtf8(failure.what()));
    }
    ran = processor != nullptr;
    return processor ? processor->runOn(finished) : QString();
}

SavingXML::Outcome SavingXML::writeFile(mProj& project, const QString& xmlFile)
{
    Outcome outcome;
    AtomicFile file(xmlFile);
    QString postProcessing;
    file.setLastStep([&](const QString& finished) {
        bool ran = false;
        postProcessing = runPostProcessor(finished, ran);
        if (!postProcessing.isEmpty()) return postProcessing;
        return ran ? unescapeQuotesAfterPostProcessor(finished) : QString();
    });
    try {
        const BlocksDetacher detacher(project);
        WrittenObjects written;
        const std::unique_ptr<SavingXmlMetric> metric = completeDocument(project, written);
        outcome.warnings << objectsLeftOut(project, written, xmlFile);
        const XmlKeptLinesSave keptLinesNamed(project, metric.get());
        const XmlBoundlessBlocks boundless(project.mDOMDocument,
                                           find(project.mDOMDocument, QStringLiteral("//CadastralQuarterInfo/Parcels/ParcelInfo")));
        outcome.warnings << heldOutWarnings(keptLinesNamed, boundless, xmlFile);
        // The quarter's copy of the parcel's outline is what the save writes of it.
        ExchangeFieldsSave::copyParcelOutlineToQuarter(project.mDOMDocument, project);
        const XmlSplices printed = metric ? metric->splices() : XmlSplices();
        SaveStage::report(progress, QStringLiteral("Подготовка файла XML"));
        XmlPruneCandidates candidates = XmlPrune::candidates(project.mDOMDocument);
        bringToSavedForm(project.mDOMDocument, printed, candidates, outcome.warnings);
        SaveStage::report(progress, QStringLiteral("Запись файла ") + QFileInfo(xmlFile).fileName());
        QStringList gaps;
        if (!printPruned(project.mDOMDocument, candidates, printed, file, boundless, gaps)) {
            outcome.error = writeError(xmlFile, file.errorString());
            return outcome;
        }
        outcome.warnings << schemaWarning(gaps, xmlFile);
    } catch (const std::exception& failure) {
        outcome.error = writeError(xmlFile, QString::fromUtf8(failure.what()));
        return outcome;
    }
    if (!file.commit()) {
        outcome.error = postProcessing.isEmpty() ? writeError(xmlFile, file.errorString())
                                                 : notPostProcessed(xmlFile, postProcessing);
        return outcome;
    }
    outcome.warnings << file.warnings();
    if (sameFile(xmlFile, project.xmlSourceFile))
        project.xmlSourceParcels = 1;
    return outcome;
}
