/*
 * Drives the split. WriteIN4Razdel starts the writer's text, collects the warnings and runs one
 * gathering. Then, for each document in turn, WriteIN4Doc builds the whole file in memory, runs
 * the adjacency determination and writes the file under a free name. A document's failure is
 * thrown, caught in the loop and added to the Outcome, so the remaining documents are still
 * written. One SplitFileNames and one AdjacentBlocks serve every document, so the suffixes handed
 * out and the pool index carry over from document to document. report() joins the Outcome into one
 * message.
 */
#include "cad/in4split/In4Split.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "app/AppState.h"
#include "cad/in4split/AdjacentBlocks.h"
#include "cad/in4split/SplitFileNames.h"
#include "cad/stateact/DefineSmegNoDraw.h"
#include "cad/stateact/GAktState.h"
#include "formats/in4/In4LandUseKinds.h"
#include "formats/in4/In4TextSink.h"
#include "formats/in4/In4UnplacedContours.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/NamedItems.h"
#include "platform/ui/WaitWindow.h"

namespace {

// A document that gives no file, with the line that tells the user why.
class DocumentFailure : public std::runtime_error {
public:
    // The whole line becomes what() and is reported as it stands.
    explicit DocumentFailure(const QString& line) : std::runtime_error(line.toStdString()) {}
};

DocumentFailure failureIn(const QString& where, const QString& reason)
{
    // The path is shown with native separators, followed by the reason.
    return DocumentFailure(QStringLiteral("Ошибка в файле ") + QDir::toNativeSeparators(where) + QStringLiteral(": ") + reason);
}

std::vector<std::shared_ptr<mPolygon>> parcelsOf(const mProj& project, const mDocument& document)
{
    std::vector<std::shared_ptr<mPolygon>> parcels;
    // Parcels come in LinkPolygon order, and keys with no polygon are skipped; the first parcel
    // found becomes the file's quarter.
    for (const QString& key : document.LinkPolygon)
        if (auto parcel = project.colPolygons.Item(key)) parcels.push_back(std::move(parcel));
    return parcels;
}

QString progressText(int position, int count)
{
    return QStringLiteral("Документ %1 из %2").arg(position).arg(count);
}

}  // namespace

QString In4Split::Outcome::report() const
{
    // The report keeps this order: per-document failures first, then adjacency failures, the
    // gathering, the neighbourless documents and the other warnings.
    QStringList parts = failures;
    for (const auto& [reason, documents] : adjacencyFailures)
        parts << QStringLiteral("Ошибка в модуле DefineSmeg: %1 (документы: %2)").arg(reason, NamedItems::listed(documents));
    // The gathering's report is added only when the gathering was incomplete.
    if (!gathering.complete()) parts << QStringLiteral("Смежники не определены полностью.\n") + gathering.report();
    if (!withoutNeighbours.isEmpty())
        parts << QStringLiteral("Для данного участка смежники не найдены (документы: %1)")
                     .arg(NamedItems::listed(withoutNeighbours));
    if (!objectsNotWritten.isEmpty()) parts << objectsNotWritten;
    if (!landUseKinds.isEmpty()) parts << landUseKinds;
    // Appending a list adds one line per file, and nothing when the list is empty.
    parts << changedValues;
    if (!pointNumbers.isEmpty()) parts << pointNumbers;
    if (!unplacedContours.isEmpty()) parts << unplacedContours;
    return parts.join(QStringLiteral("\n"));
}

In4Split::Outcome In4Split::WriteIN4Razdel(mProj& project)
{
    Outcome outcome;
    SplitFileNames names(QFileInfo(project.iFullFileName()).path());
    AdjacentBlocks blocks(m_writer, project);
    // Starts the text before anything else goes through the writer.
    m_writer.startText(project);
    const QString written = QStringLiteral("в файлы папки ") + QDir::toNativeSeparators(names.folder());
    outcome.pointNumbers = m_writer.pointNumbers().warning(written);
    outcome.unplacedContours = In4UnplacedContours::warning(project, written);
    // Runs once, before the loop; every document's determination uses its result.
    outcome.gathering = LoadFioAutomat_Razdel(project);
    const int count = project.colDocuments.Count();
    WaitWindow& wait = app().waitWindow();
    wait.show(QStringLiteral("Разбиение по участкам"), progressText(0, count));
    EventLoopYield yield;
    // Positions run from 1, the way colDocuments.Item takes them.
    for (int position = 1; position <= count; ++position) {
        wait.setLine2(progressText(position, count));
        // Lets the window repaint the progress line before each document's work.
        yield();
        try {
            outcome.written << WriteIN4Doc(project, position, names, blocks, outcome);
        } catch (const DocumentFailure& failure) {
            outcome.failures << QString::fromStdString(failure.what());
        } catch (const std::exception& failure) {
            // Other errors, such as a boundary vertex with no point, carry no path, so they are
            // reported against the folder.
            outcome.failures << QString::fromStdString(failureIn(names.folder(), QString::fromUtf8(failure.what())).what());
        }
    }
    wait.hide();
    // Read after the loop because it counts what the written files left out.
    outcome.objectsNotWritten = m_writer.writtenObjects().warning(project, written);
    outcome.landUseKinds = In4LandUseKinds::warning(project, written);
    return outcome;
}

// The split's lists hold no areas, cadastral numbers or current objects; the project does
// not change between documents, so one gathering serves them all.
mdlGAkt::GatherOutcome In4Split::LoadFioAutomat_Razdel(mProj& project)
{
    return mdlGAkt::GatherContours(project, mdlGAkt::GatherScope::Split);
}

QString In4Split::WriteIN4Doc(mProj& project, int position, SplitFileNames& names, AdjacentBlocks& blocks, Outcome& outcome)
{
    mDocument& document = *project.colDocuments.Item(position);
    const auto parcels = parcelsOf(project, document);
    // A document with no resolvable parcel gives no file.
    if (parcels.empty()) throw failureIn(names.folder(), QStringLiteral("у документа %1 нет участка").arg(document.Doc_ID));
    mPolygon& parcel = *parcels.front();
    const Owners owners = ownersOf(project, document);
    // Empty only when the owners are not joined and none of the linked owner keys is found; a
    // document with no owners still gets one empty source.
    if (owners.sources.empty())
        throw failureIn(names.folder(), QStringLiteral("у документа %1 не найден владелец").arg(document.Doc_ID));

    // Written in this order: header, quarter, the parcel's points, the parcel records for each
    // source, then the NB blocks.
    In4TextSink out;
    m_writer.writeHeader(out, project, &document);
    m_writer.writeQuarterRecords(out, project, parcel.AS_L(), parcel.PS_L());
    m_writer.writePoints(out, project, In4EmptyForms::Holder::Parcel, parcel.ColMetric);
    for (const SavingIn4::OwnerSource& source : owners.sources) writeParcels(out, project, document, parcels, source);
    // A document whose first parcel the gathering could not take has no contour to
    // determine; the gathering's report names it.
    if (!outcome.gathering.withoutParcel.contains(document.Doc_ID)) {
        // Must come before blocks.write, which reads the state that this determination leaves
        // behind.
        determineAdjacency(position, document.Doc_ID, outcome);
        blocks.write(out, parcel);
    }

    QString name = SplitFileNames::baseName(project, parcel, owners.namingOwner);
    // With no name from any rule, the file is named after the document's ID.
    if (name.isEmpty()) name = document.Doc_ID;
    const QString path = names.freePath(name);
    // A non-empty reason means the write failed, and the failure names that path.
    if (const QString reason = AtomicFile::writeWhole(path, out.bytes()); !reason.isEmpty())
        throw failureIn(path, reason);
    // Values changed in this file are reported under its path.
    if (const QString changed = out.changedValues().warning(QDir::toNativeSeparators(path)); !changed.isEmpty())
        outcome.changedValues << changed;
    return path;
}

void In4Split::determineAdjacency(int position, const QString& document, Outcome& outcome)
{
    // DefineSmegNoDraw takes no document, so the position reaches it through gakt().gaCurDoc.
    gakt().gaCurDoc = position;
    const mdlGAkt::SmegFound found = mdlGAkt::DefineSmegNoDraw(false);
    if (found.noNeighbour) outcome.withoutNeighbours << document;
    const QString& reason = found.failure;
    if (reason.isEmpty()) return;
    auto& failures = outcome.adjacencyFailures;
    // Failures are grouped by their text in the order first seen; a reason seen before only gains
    // the document.
    const auto same = std::find_if(failures.begin(), failures.end(), [&](const auto& known) { return known.first == reason; });
    if (same == failures.end())
        failures.push_back({reason, {document}});
    else
        same->second << document;
}

// Per-owner records when the document has one owner or more than maxSumj, else the
// co-owners joined; a document without owners writes its parcels with the owner fields
// empty, as the whole-project writer does. The file is named after the first owner found.
In4Split::Owners In4Split::ownersOf(const mProj& project, const mDocument& document)
{
    const int count = document.LinkOwner.Count();
    // With maxSumj 3: two or three owners are joined into one source; one owner, or four or more,
    // give one source per owner found.
    const bool joined = count > 1 && count <= project.context().modelSettings().maxSumj;
    Owners owners;
    for (const QString& key : document.LinkOwner) {
        const auto owner = project.colOwners.Item(key);
        if (!owner) continue;
        // The name comes from the first owner that resolves, whether or not the owners are joined.
        if (owners.namingOwner.isEmpty()) owners.namingOwner = owner->NM_PibVlasn;
        if (!joined) owners.sources.push_back({owner.get(), false});
    }
    // No linked owners gives one default source, so the parcels are still written.
    if (count == 0) owners.sources.push_back({});
    if (joined) owners.sources.push_back({nullptr, true});
    return owners;
}

void In4Split::writeParcels(In4TextSink& out, mProj& project, mDocument& document,
                            const std::vector<std::shared_ptr<mPolygon>>& parcels,
                            const SavingIn4::OwnerSource& source) const
{
    // The co-owners are joined before any parcel is written with the joined source.
    if (source.joined) m_writer.JoinCoOwners(project, document.LinkOwner);
    for (const auto& parcel : parcels)
        m_writer.writeParcel(out, project, document, *parcel, source, SavingIn4::ParcelForm::OfDocument);
}
