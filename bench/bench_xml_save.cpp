#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/AppState.h"
#include "formats/xml/SavingXML.h"
#include "model/mProj.h"

namespace {

constexpr int kPoints = 5000;
constexpr int kRingPoints = 2000;
constexpr int kLandUses = 30;
constexpr int kAdjacentParcels = 10;

QString pointKey(int index)
{
    return QStringLiteral("_%1").arg(index + 1);
}

// One parcel with a ring of 2,000 vertices, a land use on the same ring, thirty smaller
// land uses holding the remaining 3,000 points, ten adjacent parcels along the ring and
// twenty owners: 5,000 points in the point list.
std::shared_ptr<mProj> buildProject()
{
    auto project = std::make_shared<mProj>();
    app().curProj = project;
    project->CreateXMLF();
    project->DS_KodKOATU = QStringLiteral("3222486201");
    project->SD_ZonaCadastr = QStringLiteral("01");
    project->BC_KvartalCadastr = QStringLiteral("001");
    for (int i = 0; i < kRingPoints; ++i) {
        const double angle = 2 * M_PI * i / kRingPoints;
        project->colPoints.Add(231000 + 500 * std::cos(angle), 5460000 + 500 * std::sin(angle), 0, 0, 0, 0, pointKey(i));
    }
    const int smallRing = (kPoints - kRingPoints) / kLandUses;
    for (int i = kRingPoints; i < kPoints; ++i) {
        const int use = (i - kRingPoints) / smallRing;
        const double angle = 2 * M_PI * ((i - kRingPoints) % smallRing) / smallRing;
        project->colPoints.Add(230800 + use * 12 + 5 * std::cos(angle), 5460000 + 5 * std::sin(angle), 0, 0, 0, 0,
                               pointKey(i));
    }
    auto document = project->colDocuments.Add();
    document->TD_TipTechDok3_PidprVikon = QStringLiteral("ТОВ \"Виконавець\"");
    document->TD_TipTechDok4_PIBVikonav = QStringLiteral("Петренко Петро Петрович");
    auto parcel = project->colPolygons.Add();
    parcel->SC_NomUch = QStringLiteral("0001");
    for (int i = 0; i < kRingPoints; ++i) parcel->ColMetric << pointKey(i);
    auto whole = project->colUgodies.Add();
    whole->ColMetric = parcel->ColMetric;
    whole->CN_KodUgF6Zem = QStringLiteral("001.01");
    for (int use = 0; use < kLandUses; ++use) {
        auto landUse = project->colUgodies.Add();
        for (int i = 0; i < smallRing; ++i) landUse->ColMetric << pointKey(kRingPoints + use * smallRing + i);
        landUse->LE_Or1_PIB = QStringLiteral("Орендар %1").arg(use);
    }
    for (int a = 0; a < kAdjacentParcels; ++a) {
        auto adjacent = project->colSmejnik.Add();
        adjacent->NM_PibVlasn = QStringLiteral("Суміжник %1 Тестович").arg(a);
        adjacent->SMjNamePib = adjacent->NM_PibVlasn;
        const int step = kRingPoints / kAdjacentParcels;
        for (int i = a * step; i <= (a + 1) * step && i < kRingPoints; ++i) adjacent->ColMetric << pointKey(i);
    }
    for (int o = 0; o < 20; ++o) {
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = QStringLiteral("Власник %1 Тестович").arg(o);
        owner->KF_INKfizOsobi = QString::number(1000000000 + o);
        owner->PZO_PidstNad1_Kod = QStringLiteral("1|2");
        owner->PZO_PidstNad2_Data = QStringLiteral("01.02.2003|04.05.2006");
    }
    return project;
}

// Seconds of one plain pugixml save of the document the exchange save wrote, read back from
// its file: the save prints the point list and polylines from the model, so its own tree
// no longer holds the whole document.
double plainSaveSeconds(const QString& written, const QString& file)
{
    pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(written).constData())) return 0;
    const auto start = std::chrono::steady_clock::now();
    if (FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb")) {
        pugi::xml_writer_file writer(out);
        document.print(writer, "\t", pugi::format_default, pugi::encoding_utf8);
        std::fclose(out);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole exchange save of a 5,000-point project; the counter "ratio_to_plain" is its
// time over the time of writing the same document with plain pugixml.
void BM_XmlSave(benchmark::State& state)
{
    app().programFolder = QCoreApplication::applicationDirPath();
    const std::shared_ptr<mProj> project = buildProject();
    if (!project->mDOMDocument.hasTree()) {
        state.SkipWithError("TemplateGis6.xml not found beside the program");
        return;
    }
    QTemporaryDir folder;
    SavingXML writer;
    writer.lProj = project;
    const QString file = folder.filePath(QStringLiteral("Квартал.xml"));
    double saving = 0;
    double plain = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const SavingXML::Outcome outcome = writer.SaveXmlGis6(file);
        saving += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.ok()) state.SkipWithError(outcome.error.toStdString().c_str());
        state.PauseTiming();
        plain += plainSaveSeconds(file, folder.filePath(QStringLiteral("plain.xml")));
        state.ResumeTiming();
    }
    state.counters["points"] = double(project->colPoints.Count());
    state.counters["ratio_to_plain"] = plain > 0 ? saving / plain : 0;
    app().curProj.reset();
}
BENCHMARK(BM_XmlSave)->Unit(benchmark::kMillisecond);

}  // namespace
