#include "formats/in4/SavingIn4.h"

#include <QDir>
#include <QFileInfo>
#include <QStringBuilder>
#include <exception>
#include <functional>

#include "formats/in4/In4LandUseKinds.h"
#include "formats/in4/In4TextSink.h"
#include "formats/in4/In4UnplacedContours.h"
#include "formats/in4/In4Uncarried.h"
#include "formats/xml/SavingXML.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/FileExtension.h"
#include "platform/text/InitText.h"

namespace {

using In4EmptyForms::record;
using In4EmptyForms::Section;

const QLatin1StringView kFreeValueCodes[] = {
    QLatin1StringView("V1"), QLatin1StringView("V2"), QLatin1StringView("V3"), QLatin1StringView("V4"),
    QLatin1StringView("V5"), QLatin1StringView("V6"), QLatin1StringView("V7"), QLatin1StringView("V8"),
    QLatin1StringView("V9"), QLatin1StringView("V10")};

bool namesXmlFile(const QString& name)
{
    return name.right(3).toLower() == QStringLiteral("xml");
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The previous content of an IN4 file about to be overwritten goes to "bak", made only
// once the new text is safely written; a copy that cannot be made does not stop the save,
// but the user learns of it. While "bak" holds the last whole content of a save that was
// cut short over the file's own bytes, the file may be broken and is not copied over it.
void backUpTo(AtomicFile& file, const QString& previous)
{
    const QString backupPath = Init::ChangeExt(previous, QStringLiteral("bak"), false);
    if (backupPath != previous) file.setBackup(previous, backupPath);
}

int innerContourCount(const mProj& project)
{
    int count = 0;
    for (const auto& parcel : project.colPolygons) count += parcel->ColVn.Count();
    for (const auto& landUse : project.colUgodies) count += landUse->ColVn.Count();
    return count;
}

// The XML writer completes an XML target; the IN4 text beside it has been written by
// then and stays there.
SavingXML::Outcome handToXmlWriter(SavingXML* writer, const SaveProgress& progress, const std::shared_ptr<mProj>& project,
                                   const QString& xmlFile)
{
    if (!writer)
        return {QStringLiteral("Файл %1 не сохранён: запись обменного файла XML недоступна.").arg(shown(xmlFile)), {}};
    writer->lProj = project;
    writer->progress = progress;
    const SavingXML::Outcome outcome = writer->SaveXmlGis6(xmlFile);
    // The writer outlives the save: holding the project would keep it after it is closed.
    writer->lProj = nullptr;
    writer->progress = nullptr;
    return outcome;
}

// V1 to V10, each only when it holds something. A free value is read back joined again
// from the pieces between its commas, which it keeps, and a backslash and a quote in it
// are read as a quote.
void writeFreeValues(In4TextSink& out, const mDocument& document)
{
    const QString* freeValues[] = {&document.V1, &document.V2, &document.V3, &document.V4, &document.V5,
                                   &document.V6, &document.V7, &document.V8, &document.V9, &document.V10};
    for (size_t i = 0; i < std::size(freeValues); ++i) {
        const QString& value = *freeValues[i];
        if (value.isEmpty()) continue;
        out.quoted(kFreeValueCodes[i], In4EmptyForms::Holder::Document,
                   [&value] { return In4Record::textRecord(value, In4Record::Dash | In4Record::EscapedQuote); });
    }
}

// The object's record getter, called as its record is written (In4TextSink notes what the
// rule changed in the value).
template <class Object, class Getter>
auto getterOf(Object& object, Getter getter)
{
    return [&object, getter] { return std::invoke(getter, object); };
}

// The pool's point under a key, or null, without a copy of its shared pointer: the
// counter's atomic updates would keep the lookups of a contour from overlapping.
const mPoint* pointUnder(const cPoints& pool, const QString& key)
{
    const int position = pool.indexOf(key);
    return position > 0 ? pool.begin()[position - 1].get() : nullptr;
}

}  // namespace

SavingIn4::Outcome SavingIn4::WriteIN4File(const std::shared_ptr<mProj>& project, QString& fullFilename)
{
    Outcome outcome;
    if (!project) return outcome;

    m_xmlMode = namesXmlFile(fullFilename);
    const QString textFile = DopFunction::WithEnding(fullFilename, m_xmlMode ? QStringLiteral("tmp") : QStringLiteral("in4"));
    const QString finalName = DopFunction::WithEnding(fullFilename, m_xmlMode ? QStringLiteral("xml") : QStringLiteral("in4"));

    // A file that cannot be written is known before the text beside it is touched.
    if (const QString refused = m_xmlMode ? AtomicFile::refusalOf(finalName) : QString(); !refused.isEmpty()) {
        outcome.error = QStringLiteral("Ошибка записи файла %1: %2").arg(shown(finalName), refused);
        return outcome;
    }
    outcome.error = writeTextFile(*project, textFile, fullFilename, outcome);
    if (!outcome.ok()) return outcome;

    if (m_xmlMode) {
        const SavingXML::Outcome written = handToXmlWriter(m_xmlWriter, m_progress, project, finalName);
        outcome.error = written.error;
        outcome.warnings << written.warnings;
        if (!outcome.ok()) return outcome;
    } else {
        warnOfWhatIn4CannotHold(*project, finalName, outcome);
    }
    fullFilename = finalName;
    return outcome;
}

// The user learns what the file does not hold that the project did.
void SavingIn4::warnOfWhatIn4CannotHold(const mProj& project, const QString& file, Outcome& outcome) const
{
    const QString written = QStringLiteral("в файл ") + shown(file);
    if (const QString objects = m_written.warning(project, written); !objects.isEmpty()) outcome.warnings << objects;
    if (const QString further = WrittenObjects::furtherParcelsNotWritten(project, written); !further.isEmpty())
        outcome.warnings << further;
    if (const QString kinds = In4LandUseKinds::warning(project, written); !kinds.isEmpty()) outcome.warnings << kinds;
    if (const int inner = innerContourCount(project); inner > 0)
        outcome.warnings << QStringLiteral("Внутренние контуры (%1) не записаны в файл %2: формат IN4 их не содержит.")
                                .arg(inner)
                                .arg(shown(file));
    if (const QStringList kinds = In4Uncarried::kindsIn(project, m_pointNumbers); !kinds.isEmpty())
        outcome.warnings << QStringLiteral("Не записаны в файл %1, формат IN4 их не содержит: %2.")
                                .arg(shown(file), kinds.join(QStringLiteral("; ")));
    if (const QString numbers = m_pointNumbers.warning(written); !numbers.isEmpty())
        outcome.warnings << numbers;
    if (const QString contours = In4UnplacedContours::warning(project, written); !contours.isEmpty())
        outcome.warnings << contours;
}

QString SavingIn4::writeTextFile(mProj& project, const QString& textFile, const QString& fullFilename, Outcome& outcome)
{
    const QString xmlFile = DopFunction::WithEnding(fullFilename, QStringLiteral("xml"));
    // A failure is named by the file the user saved: the IN4 file, or the XML file the
    // text lies beside.
    const auto failed = [&](const QString& reason) {
        if (!m_xmlMode) return QStringLiteral("Ошибка записи файла %1: %2").arg(shown(textFile), reason);
        return QStringLiteral("Ошибка записи файла %1: текст IN4 рядом с ним (%2) не записан: %3")
            .arg(shown(xmlFile), shown(textFile), reason);
    };
    AtomicFile file(textFile);
    file.setSyncToDisk(m_syncToDisk);
    if (m_xmlMode)
        file.setRightsFrom(xmlFile);
    else
        backUpTo(file, fullFilename);
    In4TextSink out(file, &m_numbers);
    if (const QString failure = tryWriteText(out, project); !failure.isEmpty()) return failed(failure);
    // The stage's name is made only for someone told: a converter's thousands of files have none.
    if (m_progress) SaveStage::report(m_progress, QStringLiteral("Запись файла ") + QFileInfo(textFile).fileName());
    if (!out.finish().isEmpty()) return failed(file.errorString());
    outcome.warnings << file.warnings();
    outcome.backup = file.backupMade();
    // The XML file beside the text holds every value as it is.
    if (const QString changed = out.changedValues().warning(shown(textFile)); !m_xmlMode && !changed.isEmpty())
        outcome.warnings << changed;
    return {};
}

SavingIn4::Outcome SavingIn4::In4Text(mProj& project, QString& text)
{
    Outcome outcome;
    In4TextSink out(&m_numbers);
    outcome.error = tryWriteText(out, project);
    if (outcome.ok()) text = out.text();
    return outcome;
}

QString SavingIn4::tryWriteText(In4TextSink& out, mProj& project)
{
    try {
        writeText(out, project);
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

void SavingIn4::JoinCoOwners(const mProj& project, const KeyedList<QString>& ownerKeys)
{
    std::vector<std::optional<CoOwnerJoin::Owner>> owners;
    owners.reserve(static_cast<size_t>(ownerKeys.Count()));
    for (const QString& key : ownerKeys) {
        const std::shared_ptr<mOwner> owner = project.colOwners.Item(key);
        if (!owner) {
            owners.emplace_back();
            continue;
        }
        CoOwnerJoin::Owner values = CoOwnerJoin::valuesOf(*owner);
        // The basis is the record's text, carried as the owner's getter gives it.
        In4Record::AlterationLog log;
        values.basis = owner->PZO_L();
        values.basisChanges = log.alterations();
        owners.push_back(std::move(values));
    }
    m_joined = CoOwnerJoin::join(owners);
}

void SavingIn4::startText(const mProj& project)
{
    m_pointNumbers = In4PointNumbers(project);
    m_written.clear();
}

void SavingIn4::writeText(In4TextSink& out, mProj& project)
{
    startText(project);
    writeHeader(out, project, project.colDocuments.Item(1).get());
    writeQuarter(out, project);
    const int documents = project.colDocuments.Count();
    int written = 0;
    for (const auto& document : project.colDocuments) {
        SaveStage::report(m_progress, QStringLiteral("Текст IN4"), written++, documents);
        writeDocument(out, project, *document);
    }
    writeAdjacentParcels(out, project);
}

void SavingIn4::writeHeader(In4TextSink& out, mProj& project, const mDocument* document) const
{
    const QDate today = project.context().now().date();
    if (document && !document->TD_TipTechDok3_PidprVikon.isEmpty())
        out.executorLine(document->TD_TipTechDok3_PidprVikon, today);
    out.creatorLine(today, project.context().version.text());
}

void SavingIn4::writeQuarter(In4TextSink& out, mProj& project) const
{
    writeQuarterRecords(out, project, project.AB_L(), project.PB_L());
    writePoints(out, project, In4EmptyForms::Holder::Quarter, project.ColMetric);
}

void SavingIn4::writeQuarterRecords(In4TextSink& out, mProj& project, const QString& area,
                                    const QString& perimeter) const
{
    const auto of = [&project](auto getter) { return getterOf(project, getter); };
    out.name(In4EmptyForms::Holder::Quarter, QStringLiteral("квартал"));
    out.line(QStringLiteral("BL,"));
    out.record(record(Section::BL, "DS"), of(&mProj::DS_L));
    out.record(record(Section::BL, "SD"), of(&mProj::SD_L));
    out.record(record(Section::BL, "BC"), of(&mProj::BC_L));
    out.record(record(Section::BL, "SZ"), of(&mProj::SZ_L));
    out.record(record(Section::BL, "CS"), of(&mProj::CS_L));
    out.record(record(Section::BL, "HS"), of(&mProj::HS_L));
    out.record(record(Section::BL, "GL"), of(&mProj::GL_L));
    out.record(record(Section::BL, "ZM"), of(&mProj::ZM_L));
    out.record(record(Section::BL, "AB"), area);
    out.record(record(Section::BL, "PB"), perimeter);
    out.record(record(Section::BL, "MB"), project.MB_L());
}

// One record per owner and parcel, unless the document's co-owners fit in one joined
// record per parcel: the reader gives every record a parcel of its own, so a parcel with
// co-owners read back is still one, whether the project came from IN4 or from XML. A
// document written per owner reads back as one document too. A document without owners
// still writes its parcels, with the owner fields empty.
void SavingIn4::writeDocument(In4TextSink& out, mProj& project, mDocument& document)
{
    const int ownerCount = document.LinkOwner.Count();
    if (ownerCount == 0) {
        writeParcelsOf(out, project, document, OwnerSource{});
        return;
    }
    if (ownerCount == 1 || ownerCount > project.context().modelSettings().maxSumj
        || !coOwnersFitOneRecord(project, document.LinkOwner)) {
        for (const QString& key : document.LinkOwner) {
            const std::shared_ptr<mOwner> owner = project.colOwners.Item(key);
            if (owner) writeParcelsOf(out, project, document, OwnerSource{owner.get(), false});
        }
        return;
    }
    JoinCoOwners(project, document.LinkOwner);
    writeParcelsOf(out, project, document, OwnerSource{nullptr, true});
}

// A joined record holds one category and one basis, which the reader gives to every
// co-owner and to the first: co-owners of other categories, or a basis beyond the first
// co-owner's, keep theirs only in records of their own.
bool SavingIn4::coOwnersFitOneRecord(const mProj& project, const KeyedList<QString>& ownerKeys)
{
    std::optional<QString> category;
    bool first = true;
    for (const QString& key : ownerKeys) {
        const std::shared_ptr<mOwner> owner = project.colOwners.Item(key);
        if (!owner) continue;
        if (category && *category != owner->KZ_KodVlasnF6Zem) return false;
        if (!first && !owner->PZO_L().isEmpty()) return false;
        category = owner->KZ_KodVlasnF6Zem;
        first = false;
    }
    return true;
}

void SavingIn4::writeParcelsOf(In4TextSink& out, mProj& project, mDocument& document, const OwnerSource& source)
{
    for (const QString& key : document.LinkPolygon) {
        const std::shared_ptr<mPolygon> parcel = project.colPolygons.Item(key);
        if (parcel) writeParcel(out, project, document, *parcel, source);
    }
}

void SavingIn4::writeParcel(In4TextSink& out, mProj& project, mDocument& document, mPolygon& parcel,
                            const OwnerSource& source, ParcelForm form)
{
    const bool ofDocument = form == ParcelForm::OfDocument;
    // An owner's value: its own, or the co-owners' joined, with what the rule changed in
    // them noted for every record that carries them.
    const auto owner = [&](auto getter, const char* code, const QString& joined) {
        return [&, getter, code]() -> QString {
            if (source.owner) return std::invoke(getter, *source.owner);
            return source.joined ? joinedValue(code, joined) : QString();
        };
    };

    nameParcelRecord(out, parcel, source);
    if (source.joined)
        m_written.noteCoOwners(document);
    m_written.noteRecord(document, parcel, source.owner);
    out.line(QStringLiteral("SR,"));
    out.record(record(Section::SR, "SC"), getterOf(parcel, &mPolygon::SC_L));
    out.record(record(Section::SR, "AD"), getterOf(parcel, &mPolygon::AD_L));
    out.record(record(Section::SR, "NM"), owner(&mOwner::NM_L, "NM", m_joined.NM));
    out.record(record(Section::SR, "TX"), getterOf(parcel, &mPolygon::TX_L));
    out.record(record(Section::SR, "PF"), getterOf(parcel, &mPolygon::PF_L));
    out.record(record(Section::SR, "VP"), owner(&mOwner::VP_L, "VP", m_joined.VP));
    out.record(record(Section::SR, "AU"), owner(&mOwner::AU_L, "AU", m_joined.AU));
    out.record(record(Section::SR, "KZ"), owner(&mOwner::KZ_L, "KZ", m_joined.KZ));
    out.record(record(Section::SR, "FL"), getterOf(document, &mDocument::FL_L));
    out.record(record(Section::SR, "CM"), getterOf(parcel, &mPolygon::CM_L));
    out.record(record(Section::SR, "TM"), getterOf(parcel, &mPolygon::TM_L));
    out.record(record(Section::SR, "EV"), owner(&mOwner::EV_L, "EV", m_joined.EV));
    if (source.joined) {
        writeJoinedIds(out);
    } else {
        out.record(record(Section::SR, "KF"), owner(&mOwner::KF_L, "KF", QString()));
        out.record(record(Section::SR, "KU"), owner(&mOwner::KU_L, "KU", QString()));
    }
    out.record(record(Section::SR, "PV"), getterOf(parcel, &mPolygon::PV_L));
    if (ofDocument)
        out.record(record(Section::SR, "PZ"), In4EmptyForms::Holder::Document, getterOf(document, &mDocument::PZ_L));
    else
        out.record(record(Section::SR, "PZ"), owner(&mOwner::PZO_L, "PZ", m_joined.PZ));
    out.record(record(Section::SR, "CV"), getterOf(parcel, &mPolygon::CV_L));
    out.record(record(Section::SR, "TD"), getterOf(document, &mDocument::TD_L));
    out.record(record(Section::SR, "PP"), owner(&mOwner::PP_L, "PP", m_joined.PP));
    out.record(record(Section::SR, "GA"), getterOf(document, &mDocument::GA_L));
    out.record(record(Section::SR, "LM"), getterOf(parcel, &mPolygon::LM_L));
    out.record(record(Section::SR, "LS"), getterOf(parcel, &mPolygon::LS_L));
    out.record(record(Section::SR, "LE"), getterOf(parcel, &mPolygon::LE_L));
    out.record(record(Section::SR, "SL"), getterOf(parcel, &mPolygon::SL_L));
    out.record(record(Section::SR, "MO"), getterOf(parcel, &mPolygon::MO_L));
    out.record(record(Section::SR, "MP"), getterOf(parcel, &mPolygon::MP_L));
    out.record(record(Section::SR, "AS"), parcel.AS_L());
    out.record(record(Section::SR, "PS"), parcel.PS_L());
    out.record(record(Section::SR, "MS"), parcel.MS_L());
    if (!source.joined && !ofDocument) writeFreeValues(out, document);
    writePoints(out, project, In4EmptyForms::Holder::Parcel, parcel.ColMetric);
    writeLandUses(out, project, parcel);
}

// The objects a parcel record's values belong to, as the save's warning names them.
void SavingIn4::nameParcelRecord(In4TextSink& out, const mPolygon& parcel, const OwnerSource& source)
{
    using In4EmptyForms::Holder;
    // Each name made in one piece: a converter names the objects of every file it writes.
    const QString number = WrittenObjects::parcelName(parcel);
    out.name(Holder::Parcel, u"участок " % number);
    out.name(Holder::Document, u"документ участка " % number);
    if (source.owner)
        out.name(Holder::Owner, u"владелец «" % source.owner->NM_PibVlasn % u"» участка " % number);
    else if (source.joined)
        out.name(Holder::Owner, u"совладельцы участка " % number);
}

// The joined record carries the tax numbers and the entity codes the co-owners have, a
// kind no co-owner has in its empty form; neither line when no co-owner has either.
void SavingIn4::writeJoinedIds(In4TextSink& out) const
{
    constexpr const In4EmptyForms::Record& kf = record(Section::SR, "KF");
    constexpr const In4EmptyForms::Record& ku = record(Section::SR, "KU");
    const auto kfValue = [this] { return joinedValue("KF", m_joined.KF); };
    const auto kuValue = [this] { return joinedValue("KU", m_joined.KU); };
    if (!m_joined.KF.isEmpty()) {
        out.record(kf, kfValue);
        out.record(ku, kuValue);
    } else if (!m_joined.KU.isEmpty()) {
        out.record(ku, kuValue);
        out.record(kf, QString());
    }
}

// The value the co-owners' values joined to, with what the rule changed in them noted for
// the record being written: each record that carries it names them.
QString SavingIn4::joinedValue(const char* code, const QString& joined) const
{
    for (const In4Record::Alteration& change : m_joined.changed.value(QLatin1String(code)))
        In4Record::AlterationLog::note(change);
    return joined;
}

void SavingIn4::writeLandUses(In4TextSink& out, mProj& project, mPolygon& parcel) const
{
    for (const QString& key : parcel.ColUgodie) {
        const std::shared_ptr<mUgodie> landUse = project.colUgodies.Item(key);
        if (!landUse) continue;
        mUgodie& use = *landUse;
        const auto of = [&use](auto getter) { return getterOf(use, getter); };
        const QString id = QString::number(use.CI_L());
        out.name(In4EmptyForms::Holder::LandUse, WrittenObjects::landUseName(use, parcel));
        out.line(QStringLiteral("CL,"));
        out.record(record(Section::CL, "CI"), id);
        out.record(record(Section::CL, "LC"), [&] {
            const QString number = use.LC_L();
            return number.isEmpty() ? id : number;
        });
        out.record(record(Section::CL, "CN"), of(&mUgodie::CN_L));
        out.record(record(Section::CL, "LM"), of(&mUgodie::LM_L));
        out.record(record(Section::CL, "LS"), of(&mUgodie::LS_L));
        out.record(record(Section::CL, "LE"), of(&mUgodie::LE_L));
        out.record(record(Section::CL, "SL"), of(&mUgodie::SL_L));
        out.record(record(Section::CL, "MO"), of(&mUgodie::MO_L));
        out.record(record(Section::CL, "AL"), landUse->AL_L());
        out.record(record(Section::CL, "PL"), landUse->PL_L());
        out.record(record(Section::CL, "ML"), landUse->ML_L());
        writePoints(out, project, In4EmptyForms::Holder::LandUse, landUse->ColMetric);
    }
}

void SavingIn4::writeAdjacentParcels(In4TextSink& out, mProj& project) const
{
    int position = 0;
    for (const auto& adjacent : project.colSmejnik) {
        out.name(In4EmptyForms::Holder::Neighbour, QStringLiteral("смежник %1").arg(++position));
        out.line(QStringLiteral("NB,"));
        out.record(record(Section::NB, "NM"), [&adjacent] { return adjacent->NM_L(); });
        writePoints(out, project, In4EmptyForms::Holder::Neighbour, adjacent->ColMetric);
    }
}

// Keys whose point has left the pool are passed over; the others are numbered from 1
// without a gap, so the contour reads back whole. The coordinates go to the sink whole:
// it prints them with the coordinate mask, which gives what printing them rounded to that
// mask first (X_Short, Y_Short) would.
void SavingIn4::writePoints(In4TextSink& out, const mProj& project, In4EmptyForms::Holder holder,
                            const QStringList& keys) const
{
    std::vector<const mPoint*> points;
    points.reserve(static_cast<size_t>(keys.size()));
    for (const QString& key : keys)
        if (const mPoint* point = pointUnder(project.colPoints, key)) points.push_back(point);
    for (size_t i = 0; i < points.size(); ++i)
        writePoint(out, project, holder, int(i + 1), *points[i], i + 1 == points.size());
}

void SavingIn4::writePoint(In4TextSink& out, const mProj& project, In4EmptyForms::Holder holder, int position,
                           const mPoint& point, bool last) const
{
    out.point(holder, position,
              {m_pointNumbers.of(point), point.Y_Full(), point.X_Full(), point.H, point.My, point.Mx, point.MH},
              project.context().modelSettings().okrCoord, last);
}
