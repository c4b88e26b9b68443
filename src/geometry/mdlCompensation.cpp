/*
 * Corrects the key lists of a project's parcels and land uses. A PoolSnapshot of the project's
 * points turns each list into a ring of coordinates. A SideScan, built from those points and the
 * Chuvstvit setting, returns either a corrected ring or nothing. The snapshot then maps a
 * corrected ring back to keys. KorrAll builds one snapshot and one scan and uses them for the
 * whole run, while the single-object entries build their own from the object's project.
 */
#include "geometry/mdlCompensation.h"

#include "geometry/PoolSnapshot.h"
#include "geometry/SideScan.h"
#include "model/ModelContext.h"
#include "model/mProj.h"

namespace mdlCompensation {

namespace {
// The dots of the progress text run 1 to 8 and start again.
class DotCounter {
public:
    QString next()
    {
        // Resetting before the increment gives 1 to 8 dots, so the ninth call shows one dot again.
        if (m_dots == 8) m_dots = 0;
        ++m_dots;
        return QStringLiteral("Коррекция ") + QString(m_dots, QLatin1Char('.'));
    }

private:
    int m_dots = 0;
};

void correct(QStringList& contour, const PoolSnapshot& pool, SideScan& scan)
{
    const auto corrected = scan.corrected(pool.ring(contour));
    if (corrected) contour = pool.keysAfterInsertion(contour, *corrected);
}

SideScan sideScan(const mProj& project, const PoolSnapshot& pool)
{
    return SideScan(pool.points(), project.context().modelSettings().Chuvstvit);
}

template <class Object>
void correctOne(Object& object)
{
    const mProj* project = object.linkProj();
    if (!project) return;
    const PoolSnapshot pool(project->colPoints);
    SideScan scan = sideScan(*project, pool);
    correct(object.ColMetric, pool, scan);
}
}  // namespace

void KorrAll(mProj* project, const Progress& progress)
{
    if (!project) return;
    const PoolSnapshot pool(project->colPoints);
    SideScan scan = sideScan(*project, pool);
    DotCounter dots;
    const auto report = [&](const QString& text) {
        if (progress) progress(text);
    };
    for (const auto& parcel : project->colPolygons) {
        correct(parcel->ColMetric, pool, scan);
        report(dots.next());
    }
    for (const auto& landUse : project->colUgodies) {
        correct(landUse->ColMetric, pool, scan);
        report(dots.next());
    }
    report(QString());
}

void KorrPolygon(mPolygon& parcel)
{
    correctOne(parcel);
}

void KorrUgodie(mUgodie& landUse)
{
    correctOne(landUse);
}

}  // namespace mdlCompensation
