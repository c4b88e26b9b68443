#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "platform/wordproc/DocxDocument.h"
#include "support/BenchTiming.h"
#include "support/HighestRatio.h"
#include "support/LargeDocuments.h"
#include "support/RelativeCost.h"
#include "support/StreamedZip.h"
#include "support/WordPackage.h"

// What the word-processor engine costs where a template could make it costly, each ratio
// measured in the same run and printed beside its goal: a document whose part states more
// than may be parsed, against unpacking it; a paragraph of many placeholders, against one of
// a quarter as many.

namespace {

// Refused from the part's header: a tenth of unpacking the part, at most.
void BM_PartStatedBeyondTheCap(benchmark::State& state)
{
    constexpr double kGoal = 0.1;
    QTemporaryDir folder;
    const QStringList documents = LargeDocuments::writeStatedBeyondTheCap(folder.path());
    if (documents.isEmpty()) {
        state.SkipWithError("a document could not be written");
        return;
    }
    for (auto _ : state) {
        HighestRatio ratios(kGoal);
        for (const QString& document : documents) {
            bool refused = true;
            const RelativeCost cost([&] { refused = !LargeDocuments::refusalOfOpening(document).isEmpty(); },
                                    [&] { StreamedZip::unpackAll(document); });
            if (!refused) state.SkipWithError("a document beyond the cap was opened");
            ratios.add(qPrintable(document.section(u'/', -1)), cost, "to unpack");
        }
        ratios.report(state);
    }
}
BENCHMARK(BM_PartStatedBeyondTheCap)->Unit(benchmark::kMillisecond)->Iterations(1);

// A document of one paragraph of n runs, each a placeholder of its own ("smi_1 ", "smi_2 ",
// ...), and the values of them all.
struct Placeholders {
    QString document;
    PlaceholderMatcher values;
};

Placeholders writePlaceholders(const QString& folder, int n)
{
    Placeholders made{QStringLiteral("%1/placeholders-%2.docx").arg(folder).arg(n), {}};
    QByteArray paragraph = "<w:p>";
    for (int i = 1; i <= n; ++i) {
        paragraph += R"(<w:r><w:t xml:space="preserve">smi_)" + QByteArray::number(i) + " </w:t></w:r>";
        made.values.add(QStringLiteral("smi_%1").arg(i), QStringLiteral("%1.").arg(i));
    }
    if (!WordPackage::write(made.document, paragraph + "</w:p>")) made.document.clear();
    return made;
}

// The best processor seconds of five fillings of the document, each opened afresh; -1 when
// a filling does not replace every placeholder.
double fillingSeconds(const Placeholders& placeholders, int n)
{
    return BenchTiming::bestOf(5, [&] {
        DocxDocument docx;
        if (!docx.open(placeholders.document)) return -1.0;
        const double start = BenchTiming::cpuSeconds();
        const int replaced = docx.replace(placeholders.values);
        const double seconds = BenchTiming::cpuSeconds() - start;
        return replaced == n ? seconds : -1.0;
    });
}

// Four times the placeholders of a paragraph take about four times as long to fill, not
// sixteen: under twice the linear growth.
void BM_PlaceholdersOfAParagraph(benchmark::State& state)
{
    constexpr int kFew = 5000;
    constexpr double kGoal = 8;
    QTemporaryDir folder;
    const Placeholders few = writePlaceholders(folder.path(), kFew);
    const Placeholders many = writePlaceholders(folder.path(), 4 * kFew);
    if (few.document.isEmpty() || many.document.isEmpty()) {
        state.SkipWithError("a document could not be written");
        return;
    }
    for (auto _ : state) {
        const double small = fillingSeconds(few, kFew);
        const double large = fillingSeconds(many, 4 * kFew);
        if (small <= 0 || large <= 0) {
            state.SkipWithError("a filling missed placeholders");
            return;
        }
        std::printf("%d placeholders %.1f ms, %d placeholders %.1f ms: ratio %.2f, goal < %g\n", kFew, small * 1e3,
                    4 * kFew, large * 1e3, large / small, kGoal);
        state.counters["ratio"] = large / small;
        state.counters["goal"] = kGoal;
    }
}
BENCHMARK(BM_PlaceholdersOfAParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
