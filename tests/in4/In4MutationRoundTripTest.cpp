#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/FreshApp.h"

// Files made from correct ones by deleting, repeating and moving the lines that tie their
// records together (the section lines and the land use's CI): what one open reads, an IN4
// save and a second open read again, object for object. A file the reader refuses says
// why; a file it reads lists every land use under a parcel.
namespace {

struct Counts {
    int documents = 0;
    int parcels = 0;
    int owners = 0;
    int landUses = 0;
    int listedLandUses = 0;
    int adjacent = 0;
    int points = 0;
    friend bool operator==(const Counts&, const Counts&) = default;

    QString text() const
    {
        return QStringLiteral("documents %1, parcels %2, owners %3, land uses %4 (listed %5), adjacent %6, points %7")
            .arg(documents)
            .arg(parcels)
            .arg(owners)
            .arg(landUses)
            .arg(listedLandUses)
            .arg(adjacent)
            .arg(points);
    }
};

Counts countsOf(const mProj& project)
{
    Counts counts{project.colDocuments.Count(), project.colPolygons.Count(), project.colOwners.Count(),
                  project.colUgodies.Count(),   0,                           project.colSmejnik.Count(),
                  project.colPoints.Count()};
    for (const auto& parcel : project.colPolygons) counts.listedLandUses += parcel->ColUgodie.Count();
    return counts;
}

bool tiesRecords(const QString& line)
{
    static const QStringList kKeys{"BL", "SR", "CL", "NB", "CI"};
    QString key = line.section(u'=', 0, 0).trimmed();
    if (key.endsWith(u',')) key.chop(1);
    return kKeys.contains(key);
}

// One mutated file: its lines and what was done to the original's.
struct Mutant {
    QString made;
    QStringList lines;
};

// Every single deletion, repetition and move of a linking line, then random runs of two or
// three such steps.
class Mutator {
public:
    explicit Mutator(QStringList lines) : m_lines(std::move(lines))
    {
        for (int i = 0; i < m_lines.size(); ++i)
            if (tiesRecords(m_lines.at(i))) m_ties.append(i);
    }

    QList<Mutant> all(int randomRuns)
    {
        QList<Mutant> mutants;
        for (int at : m_ties) {
            mutants.append(deleted(original(), at));
            mutants.append(repeated(original(), at));
            for (int to = 0; to <= m_lines.size(); to += kMoveStride) mutants.append(moved(original(), at, to));
        }
        for (int run = 0; run < randomRuns; ++run) mutants.append(randomRun());
        return mutants;
    }

private:
    static constexpr int kMoveStride = 5;

    Mutant original() const { return {QString(), m_lines}; }

    static Mutant deleted(Mutant m, int at)
    {
        m.made += QStringLiteral("delete %1 \"%2\"; ").arg(at).arg(m.lines.at(at));
        m.lines.removeAt(at);
        return m;
    }

    static Mutant repeated(Mutant m, int at)
    {
        m.made += QStringLiteral("repeat %1 \"%2\"; ").arg(at).arg(m.lines.at(at));
        m.lines.insert(at + 1, m.lines.at(at));
        return m;
    }

    static Mutant moved(Mutant m, int at, int to)
    {
        m.made += QStringLiteral("move %1 \"%2\" to %3; ").arg(at).arg(m.lines.at(at)).arg(to);
        const QString line = m.lines.takeAt(at);
        m.lines.insert(std::min<int>(to, m.lines.size()), line);
        return m;
    }

    Mutant randomRun()
    {
        Mutant m = original();
        const int steps = 2 + int(m_random() % 2);
        for (int step = 0; step < steps; ++step) {
            QList<int> ties;
            for (int i = 0; i < m.lines.size(); ++i)
                if (tiesRecords(m.lines.at(i))) ties.append(i);
            if (ties.isEmpty()) break;
            const int at = ties.at(int(m_random() % ties.size()));
            switch (m_random() % 3) {
            case 0: m = deleted(m, at); break;
            case 1: m = repeated(m, at); break;
            default: m = moved(m, at, int(m_random() % (m.lines.size() + 1))); break;
            }
        }
        return m;
    }

    QStringList m_lines;
    QList<int> m_ties;
    std::mt19937 m_random{20240305};
};

class In4MutationRoundTripTest : public FreshApp {
protected:
    static QStringList fixtureLines(const char* name)
    {
        QFile file(QStringLiteral(SARTOL_TEST_DATA "/in4/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return Cp1251::decode(file.readAll()).split(QStringLiteral("\r\n"));
    }

    QString write(const QStringList& lines)
    {
        const QString path = scratch.filePath("mutant.in4");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(Cp1251::encode(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    LoadingIn4::Outcome open(const QString& path) { return loader.OpenIn4(path, ReaderOptions::in4()); }

    // What went wrong with one mutant; empty when it read, saved and read again alike.
    QString fault(const Mutant& mutant)
    {
        const LoadingIn4::Outcome first = open(write(mutant.lines));
        if (!first.ok()) {
            ++m_refused;
            return first.error.isEmpty() ? QStringLiteral("refused without a reason") : QString();
        }
        const Counts read = countsOf(*first.project);
        if (read.listedLandUses != read.landUses) return QStringLiteral("a land use under no parcel: ") + read.text();
        // The saved text goes to the file without the atomic write's sync, which would
        // cost the test most of its time.
        QString saved;
        const SavingIn4::Outcome save = writer.In4Text(*first.project, saved);
        if (!save.ok()) return QStringLiteral("not saved: ") + save.error;
        const LoadingIn4::Outcome again = open(write(saved.split(QStringLiteral("\r\n"))));
        if (!again.ok()) return QStringLiteral("its save refused: ") + again.error;
        if (!again.unplaced.isEmpty()) return QStringLiteral("its save has unplaced records");
        const Counts reread = countsOf(*again.project);
        if (reread != read) return QStringLiteral("read %1, read again %2").arg(read.text(), reread.text());
        return {};
    }

    void expectRoundTrips(const char* name)
    {
        QStringList faults;
        m_refused = 0;
        const QList<Mutant> mutants = Mutator(fixtureLines(name)).all(kRandomRuns);
        for (const Mutant& mutant : mutants)
            if (const QString f = fault(mutant); !f.isEmpty()) faults << mutant.made + f;
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << mutants.size() << " mutants of " << name
                                      << ":\n" << faults.mid(0, 10).join(u'\n').toStdString();
        // The mutations must mostly give files that are read, or the test proves little.
        EXPECT_LT(m_refused, mutants.size() / 2) << name;
    }

    static constexpr int kRandomRuns = 80;

    LoadingIn4 loader;
    SavingIn4 writer;
    QTemporaryDir scratch;
    int m_refused = 0;
};

TEST_F(In4MutationRoundTripTest, TheFormatExampleKeepsItsObjects)
{
    expectRoundTrips("example.in4");
}

TEST_F(In4MutationRoundTripTest, ATwoDocumentQuarterKeepsItsObjects)
{
    expectRoundTrips("two_documents.in4");
}

}  // namespace
