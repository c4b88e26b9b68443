#include "formats/in4/SavingIn4.h"

#include <QDir>
#include <QFileInfo>
#include <exception>
#include <functional>

#include "formats/in4/In4TextSink.h"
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

// V1 to V10 as they stand, each only when it holds something.
void writeFreeValues(In4TextSink& out, const mDocument& document)
{
    const QString* freeValues[] = {&document.V1, &document.V2, &document.V3, &document.V4, &document.V5,
                                   &document.V6, &document.V7, &document.V8, &document.V9, &document.V10};
    for (size_t i = 0; i < std::size(freeValues); ++i)
        if (!freeValues[i]->isEmpty()) out.quoted(kFreeValueCodes[i], *freeValues[i]);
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
void SavingIn4::warnOfWhatIn4CannotHold(const mProj& project, const QString& file, Outcome& outcome)
{
    if (const int inner = innerContourCount(project); inner > 0)
        outcome.warnings << QStringLiteral("Внутренние контуры (%1) не записаны в файл %2: формат IN4 их не содержит.")
                                .arg(inner)
                                .arg(shown(file));
    if (const QStringList kinds = In4Uncarried::kindsIn(project); !kinds.isEmpty())
        outcome.warnings << QStringLiteral("Не записаны в файл %1, формат IN4 их не содержит: %2.")
                                .arg(shown(file), kinds.join(QStringLiteral("; ")));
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
    In4TextSink out(file);
    if (const QString failure = tryWriteText(out, project); !failure.isEmpty()) return failed(failure);
    SaveStage::report(m_progress, QStringLiteral("Запись файла ") + QFileInfo(textFile).fileName());
    if (!out.finish().isEmpty()) return failed(file.errorString());
    outcome.warnings << file.warnings();
    return {};
}

SavingIn4::Outcome SavingIn4::In4Text(mProj& project, QString& text)
{
    Outcome outcome;
    In4TextSink out;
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
        owners.push_back(CoOwnerJoin::Owner{
            owner->NM_PibVlasn,
            owner->VP_PravVlasnDola,
            {owner->AU_AdressVlasn1_KodStrani, owner->AU_AdressVlasn2_Index, owner->oblastAsWritten(),
             owner->raionAsWritten(), owner->AU_AdressVlasn51_SeloNazva, owner->AU_AdressVlasn61_PrNazva,
             owner->AU_AdressVlasn7_NomBud, owner->AU_AdressVlasn8_NomKorp, owner->AU_AdressVlasn9_NomKv},
            owner->KZ_KodVlasnF6Zem,
            {owner->EV_PilgiOpl1_Tip, owner->EV_PilgiOpl2_DataReg, owner->EV_PilgiOpl3_NomReg, owner->EV_PilgiOpl4_Realiz,
             owner->EV_PilgiOpl5_Procent, owner->EV_PilgiOpl6_DataBegin, owner->EV_PilgiOpl7_DataEnd},
            {owner->PP_Pasport1_KodStrani, owner->PP_Pasport2_TipDoc, owner->PP_Pasport3_SeriaNom},
            owner->KF_INKfizOsobi,
            owner->KU_INKUredOsobi,
            owner->PZO_L(),
        });
    }
    m_joined = CoOwnerJoin::join(owners);
}

void SavingIn4::writeText(In4TextSink& out, mProj& project)
{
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
    writePoints(out, project, project.ColMetric);
}

void SavingIn4::writeQuarterRecords(In4TextSink& out, mProj& project, const QString& area,
                                    const QString& perimeter) const
{
    out.line(QStringLiteral("BL,"));
    out.record(record(Section::BL, "DS"), project.DS_L());
    out.record(record(Section::BL, "SD"), project.SD_L());
    out.record(record(Section::BL, "BC"), project.BC_L());
    out.record(record(Section::BL, "SZ"), project.SZ_L());
    out.record(record(Section::BL, "CS"), project.CS_L());
    out.record(record(Section::BL, "HS"), project.HS_L());
    out.record(record(Section::BL, "GL"), project.GL_L());
    out.record(record(Section::BL, "ZM"), project.ZM_L());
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
                            const OwnerSource& source, ParcelForm form) const
{
    const bool ofDocument = form == ParcelForm::OfDocument;
    const auto owner = [&](auto getter, const QString& joined) -> QString {
        if (source.owner) return std::invoke(getter, *source.owner);
        return source.joined ? joined : QString();
    };

    out.line(QStringLiteral("SR,"));
    out.record(record(Section::SR, "SC"), parcel.SC_L());
    out.record(record(Section::SR, "AD"), parcel.AD_L());
    out.record(record(Section::SR, "NM"), owner(&mOwner::NM_L, m_joined.NM));
    out.record(record(Section::SR, "TX"), parcel.TX_L());
    out.record(record(Section::SR, "PF"), parcel.PF_L());
    out.record(record(Section::SR, "VP"), owner(&mOwner::VP_L, m_joined.VP));
    out.record(record(Section::SR, "AU"), owner(&mOwner::AU_L, m_joined.AU));
    out.record(record(Section::SR, "KZ"), owner(&mOwner::KZ_L, m_joined.KZ));
    out.record(record(Section::SR, "FL"), document.FL_L());
    out.record(record(Section::SR, "CM"), parcel.CM_L());
    out.record(record(Section::SR, "TM"), parcel.TM_L());
    out.record(record(Section::SR, "EV"), owner(&mOwner::EV_L, m_joined.EV));
    if (source.joined) {
        writeJoinedIds(out);
    } else {
        out.record(record(Section::SR, "KF"), owner(&mOwner::KF_L, QString()));
        out.record(record(Section::SR, "KU"), owner(&mOwner::KU_L, QString()));
    }
    out.record(record(Section::SR, "PV"), parcel.PV_L());
    out.record(record(Section::SR, "PZ"), ofDocument ? document.PZ_L() : owner(&mOwner::PZO_L, m_joined.PZ));
    out.record(record(Section::SR, "CV"), parcel.CV_L());
    out.record(record(Section::SR, "TD"), document.TD_L());
    out.record(record(Section::SR, "PP"), owner(&mOwner::PP_L, m_joined.PP));
    out.record(record(Section::SR, "GA"), document.GA_L());
    out.record(record(Section::SR, "LM"), parcel.LM_L());
    out.record(record(Section::SR, "LS"), parcel.LS_L());
    out.record(record(Section::SR, "LE"), parcel.LE_L());
    out.record(record(Section::SR, "SL"), parcel.SL_L());
    out.record(record(Section::SR, "MO"), parcel.MO_L());
    out.record(record(Section::SR, "MP"), parcel.MP_L());
    out.record(record(Section::SR, "AS"), parcel.AS_L());
    out.record(record(Section::SR, "PS"), parcel.PS_L());
    out.record(record(Section::SR, "MS"), parcel.MS_L());
    if (!source.joined && !ofDocument) writeFreeValues(out, document);
    writePoints(out, project, parcel.ColMetric);
    writeLandUses(out, project, parcel);
}

// The joined record carries the tax numbers and the entity codes the co-owners have, a
// kind no co-owner has in its empty form; neither line when no co-owner has either.
void SavingIn4::writeJoinedIds(In4TextSink& out) const
{
    constexpr const In4EmptyForms::Record& kf = record(Section::SR, "KF");
    constexpr const In4EmptyForms::Record& ku = record(Section::SR, "KU");
    if (!m_joined.KF.isEmpty()) {
        out.record(kf, m_joined.KF);
        out.record(ku, m_joined.KU);
    } else if (!m_joined.KU.isEmpty()) {
        out.record(ku, m_joined.KU);
        out.record(kf, QString());
    }
}

void SavingIn4::writeLandUses(In4TextSink& out, mProj& project, mPolygon& parcel) const
{
    for (const QString& key : parcel.ColUgodie) {
        const std::shared_ptr<mUgodie> landUse = project.colUgodies.Item(key);
        if (!landUse) continue;
        const QString id = QString::number(landUse->CI_L());
        const QString number = landUse->LC_L();
        out.line(QStringLiteral("CL,"));
        out.record(record(Section::CL, "CI"), id);
        out.record(record(Section::CL, "LC"), number.isEmpty() ? id : number);
        out.record(record(Section::CL, "CN"), landUse->CN_L());
        out.record(record(Section::CL, "LM"), landUse->LM_L());
        out.record(record(Section::CL, "LS"), landUse->LS_L());
        out.record(record(Section::CL, "LE"), landUse->LE_L());
        out.record(record(Section::CL, "SL"), landUse->SL_L());
        out.record(record(Section::CL, "MO"), landUse->MO_L());
        out.record(record(Section::CL, "AL"), landUse->AL_L());
        out.record(record(Section::CL, "PL"), landUse->PL_L());
        out.record(record(Section::CL, "ML"), landUse->ML_L());
        writePoints(out, project, landUse->ColMetric);
    }
}

void SavingIn4::writeAdjacentParcels(In4TextSink& out, mProj& project) const
{
    for (const auto& adjacent : project.colSmejnik) {
        out.line(QStringLiteral("NB,"));
        out.record(record(Section::NB, "NM"), adjacent->NM_L());
        writePoints(out, project, adjacent->ColMetric);
    }
}

// Keys whose point has left the pool are passed over; the others are numbered from 1
// without a gap, so the contour reads back whole. The coordinates go to the sink whole:
// it prints them with the coordinate mask, which gives what printing them rounded to that
// mask first (X_Short, Y_Short) would.
void SavingIn4::writePoints(In4TextSink& out, const mProj& project, const QStringList& keys) const
{
    std::vector<const mPoint*> points;
    points.reserve(static_cast<size_t>(keys.size()));
    for (const QString& key : keys)
        if (const mPoint* point = pointUnder(project.colPoints, key)) points.push_back(point);
    for (size_t i = 0; i < points.size(); ++i) writePoint(out, project, int(i + 1), *points[i], i + 1 == points.size());
}

void SavingIn4::writePoint(In4TextSink& out, const mProj& project, int position, const mPoint& point, bool last) const
{
    const QString& number = point.fileNumber.isEmpty() ? point.p_Id : point.fileNumber;
    out.point(position, {number, point.Y_Full(), point.X_Full(), point.H, point.My, point.Mx, point.MH},
              project.context().modelSettings().okrCoord, last);
}
