#include "model/cPoints.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"

namespace {
// "_" and the number, made in one piece: a converter's one-parcel projects key every point
// afresh.
QString freshKey(qint32 number)
{
    char text[16] = {'_'};
    const char* const end = std::to_chars(text + 1, text + sizeof text, number).ptr;
    return QString::fromLatin1(text, end - text);
}

// Marks the positions in the pool of the points a contour uses.
void markUsed(const KeyedList<cPoints::Point>& points, const QStringList& contour, std::vector<bool>& used)
{
    for (const QString& key : contour) {
        if (const int position = points.indexOf(key)) used[static_cast<std::size_t>(position)] = true;
    }
}

template <class Contours>
void markInnerContours(const KeyedList<cPoints::Point>& points, const Contours& inner, std::vector<bool>& used)
{
    for (const auto& contour : inner) markUsed(points, contour->ColMetric, used);
}
}  // namespace

cPoints::~cPoints()
{
    for (const Point& point : m_points) m_grid.remove(*point);
}

bool cPoints::Garbej(const std::vector<bool>& used)
{
    for (const Point& point : m_points) {
        if (point->mSelected()) point->setMSelected(false);
        point->mVisible = false;
    }
    bool removed = false;
    for (int position = Count(); position >= 1; --position) {
        if (static_cast<std::size_t>(position) < used.size() && used[static_cast<std::size_t>(position)]) continue;
        Remove(position);
        removed = true;
    }
    for (const Point& point : m_points) point->m_NetCol.clear();
    return removed;
}

bool cPoints::anyInUse() const
{
    const std::vector<bool> used = positionsInUse();
    return std::find(used.begin(), used.end(), true) != used.end();
}

// Indexed by position (from 1); looking each key up once is much quicker than
// gathering the keys in a set.
std::vector<bool> cPoints::positionsInUse(bool withKeptLines) const
{
    std::vector<bool> used(static_cast<std::size_t>(Count()) + 1, false);
    if (!linkProj) return used;
    markUsed(m_points, linkProj->ColMetric, used);
    for (const auto& parcel : linkProj->colPolygons) {
        markUsed(m_points, parcel->ColMetric, used);
        markInnerContours(m_points, parcel->ColVn, used);
    }
    for (const auto& landUse : linkProj->colUgodies) {
        markUsed(m_points, landUse->ColMetric, used);
        markInnerContours(m_points, landUse->ColVn, used);
    }
    for (const auto& adjacent : linkProj->colSmejnik) markUsed(m_points, adjacent->ColMetric, used);
    if (withKeptLines)
        for (const QStringList& line : linkProj->keptLines.all()) markUsed(m_points, line, used);
    return used;
}

void cPoints::Clear()
{
    for (const Point& point : m_points) m_grid.remove(*point);
    m_points.Clear();
    m_keyCounter = 0;
}

cPoints::Point cPoints::Add(double X_Full, double Y_Full, double H, double My, double Mx, double MH,
                            const QString& p_Id)
{
    if (mPoint* existing = m_grid.firstWithin(X_Full, Y_Full)) return existing->shared_from_this();
    return made(X_Full, Y_Full, H, My, Mx, MH, p_Id);
}

cPoints::Point cPoints::AddApart(double X_Full, double Y_Full, const QString& p_Id)
{
    return made(X_Full, Y_Full, 0, 0, 0, 0, p_Id);
}

cPoints::Point cPoints::made(double X_Full, double Y_Full, double H, double My, double Mx, double MH,
                             const QString& p_Id)
{
    noteGivenKey(p_Id);
    auto point = std::make_shared<mPoint>();
    point->setPosition(X_Full, Y_Full);
    point->MH = MH;
    point->My = My;
    point->Mx = Mx;
    point->H = H;
    point->p_Id = !p_Id.isEmpty() && m_points.TryAdd(p_Id, point) ? p_Id : addUnderFreshKey(point);
    if (point->p_Id != p_Id) point->fileNumber = p_Id;
    point->xml_Desc = p_Id.isEmpty() ? point->p_Id : p_Id;
    m_grid.insert(*point, ++m_addCounter);
    return point;
}

cPoints::Point cPoints::AddXML(const QString& UnikN)
{
    auto point = std::make_shared<mPoint>();
    if (m_points.TryAdd(UnikN, point)) m_grid.insert(*point, ++m_addCounter);
    return point;
}

void cPoints::Remove(int position)
{
    const Point point = m_points.Item(position);
    if (!point) return;
    m_grid.remove(*point);
    m_points.Remove(position);
}

void cPoints::setVisible(const QStringList& keys, bool visible) const
{
    for (const QString& key : keys) {
        if (const Point point = m_points.Item(key)) point->mVisible = visible;
    }
}

// A key that came from a file as "_" and a number is never made again.
void cPoints::noteGivenKey(const QString& key)
{
    if (!key.startsWith(QLatin1Char('_'))) return;
    bool isNumber = false;
    const qint64 number = QStringView(key).sliced(1).toLongLong(&isNumber);
    if (isNumber && number > m_keyCounter && number <= std::numeric_limits<qint32>::max())
        m_keyCounter = static_cast<qint32>(number);
}

// Keys stored through AddXML may lie above the counter; those are stepped over.
QString cPoints::addUnderFreshKey(const Point& point)
{
    QString key;
    do {
        if (m_keyCounter == std::numeric_limits<qint32>::max())
            throw ModelError::overflow(QStringLiteral("счётчик точек"));
        key = freshKey(++m_keyCounter);
    } while (!m_points.TryAdd(key, point));
    return key;
}
