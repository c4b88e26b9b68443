#pragma once

#include <QPointF>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class PointGrid;

// A boundary point of a project's point pool (cPoints). X_Full is the easting (the
// plan's horizontal axis, IN4 and XML "Y"), Y_Full the northing (IN4 and XML "X"), in
// metres. Contours hold the point's key, p_Id, not the point.
//
// Properties are a getter named as the property and a setter "set" + the name.
class mPoint : public std::enable_shared_from_this<mPoint> {
public:
    mPoint();
    ~mPoint();
    mPoint(const mPoint&) = delete;
    mPoint& operator=(const mPoint&) = delete;

    double X_Full() const { return m_x; }
    void setX_Full(double value) { setPosition(value, m_y); }
    double Y_Full() const { return m_y; }
    void setY_Full(double value) { setPosition(m_x, value); }
    // Moves the point in one step (the pool's index is updated once).
    void setPosition(double x, double y);

    // The coordinates rounded as the setting okrCoord (of the pool's project) prints them
    // ("0.00" or "0.000", halves away from zero); the stored values stay. The setters
    // store unrounded.
    double X_Short() const;
    void setX_Short(double value) { setX_Full(value); }
    double Y_Short() const;
    void setY_Short(double value) { setY_Full(value); }

    // Selecting tells the plan (the ModelObserver of the pool's project) to mark the
    // point and make it its current point; deselecting clears the plan's current point
    // and refreshes it.
    bool mSelected() const { return m_selected; }
    void setMSelected(bool selected);
    // Set by the plan on the point it is moving; the model gives it no meaning.
    bool marked() const { return m_marked; }
    void setMarked(bool value) { m_marked = value; }

    QString p_Id;
    // The number a file gave the point where the pool held that number already, for
    // another place: the point keeps a key of its own and is written back under this one.
    QString fileNumber;
    double H = 0;
    double Mx = 0;  // mean error of X_Full
    double My = 0;  // mean error of Y_Full
    double MH = 0;  // mean error of the height
    qint32 xml_ID = 0;
    // The decimals of the coordinates an exchange file gave the point (the more of its X
    // and Y); the file's point list keeps at least as many, so that no digit it had is lost.
    int xmlDecimals = 0;
    QString xml_Desc;
    QString xml_NM;
    // How the point was determined, as an exchange file's point list names it; a point
    // of any other source counts as surveyed.
    enum class Method : quint8 { Survey, GPS, Digitization, Photogrammetry };
    Method method = Method::Survey;
    // The element name of a method, and the method an element name gives (none for a
    // name the exchange format does not have).
    static const char* methodName(Method method);
    static std::optional<Method> methodNamed(std::string_view name);
    // Which heights and accuracies an exchange file gave the point (the Given bits), and
    // that it came from one at all: such a point's list entry has those and any other
    // that holds a value, never one the file left out.
    enum Given : quint8 { GivenH = 1, GivenMX = 2, GivenMY = 4, GivenMH = 8, FromExchangeFile = 16 };
    quint8 given = 0;
    // The point's neighbours along every contour that uses it; valid only right after
    // the net is built, released by the pool's purge.
    std::vector<std::weak_ptr<mPoint>> m_NetCol;
    bool mVisible = false;
    bool PrznCntrlPoint = false;
    bool prznErrB = false;
    // Position on the plan's bitmap in whole pixels, kept by the plan for its latest
    // mapping. Doubles, since a point far from the view lies beyond any int.
    QPointF xyPak;
    // Radius in pixels of the blinking error ring and its change per blink.
    qint16 errRadius;
    qint16 errStep = 1;

private:
    friend class PointGrid;

    double m_x = 0;
    double m_y = 0;
    bool m_selected = false;
    bool m_marked = false;

    // Membership of the pool's spatial index (PointGrid), kept by the index.
    PointGrid* m_grid = nullptr;
    quint64 m_order = 0;  // order of adding to the pool
    bool m_inCell = false;
    mPoint* m_nextInCell = nullptr;
    qint64 m_cellX = 0;
    qint64 m_cellY = 0;
};
