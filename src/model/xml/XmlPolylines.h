#pragma once

#include <QStringList>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/xml/XmlWrittenLine.h"
#include "platform/xml/XmlPrintedChildren.h"

class ContourObject;
class XmlContourPoints;
class XmlPrintBuffer;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
class mVnutrKontur;

// The polylines of the metric when it is saved contour by contour: one "PL" per contour
// under "Polyline", numbered by the project's object serial counter, which the caller has
// restarted. Point references use the numbers the point list of the same save gave. The
// lines are made with the point list and printed when the file is written.
class XmlPolylines : public XmlPrintedChildren {
public:
    // Draws the ULID (UNIDPol) of every contour that names a point of the pool, in the
    // order each parcel and its inner contours, each land use of every kind and its inner
    // contours, each adjacent parcel, and keeps its line: the points named (so no
    // reference points outside the point list), and on a ring the first again when the
    // stored ends differ; the length is a ring's perimeter, computed first and kept on the
    // object where it is zero, or an adjacent line's length with two decimals.
    // numbers holds each point's number by its position in the pool.
    XmlPolylines(mProj& project, const XmlContourPoints& contours, const std::vector<qint32>& numbers);

    // Each line made: its ULID and the numbers of the points it runs through.
    std::vector<XmlWrittenLine> writtenLines() const;

    // One "PL" per line (ULID, Points, Length).
    std::size_t size() const override { return m_lines.size(); }
    void print(pugi::xml_writer& out, unsigned depth) const override;
    // Every text is a number.
    QStringList lostFields() const override { return {}; }
    const char* listName() const override { return "Points"; }
    void eachListSize(const std::function<void(std::size_t)>& size) const override;

    // One "PL": its ULID, the numbers of its points ("Points" empty without any) and its
    // printed length.
    static void printLine(XmlPrintBuffer& buffer, unsigned depth, qint32 ulid, std::span<const qint32> numbers,
                          std::string_view length);

    // Length of an adjacent parcel's line on the rounded coordinates; 0 and the message
    // "Ошибка вычисления периметра" when a key names no point.
    static double DlinaSmej(const mProj& project, const mSmejnik& adjacent);
    // Whether a contour names a point of the pool: only such a contour has a polyline.
    static bool drawn(const mProj& project, const QStringList& keys);
    // Whether a contour is a ring already: its last key repeats the first, or its last
    // point lies exactly on the first. Keys without a point make it open.
    static bool endsMeet(const mProj& project, const QStringList& keys);

private:
    struct Line {
        qint32 ulid;
        std::size_t firstPoint;
        std::size_t endPoint;
        std::size_t lengthEnd;  // in m_lengths; it starts where the previous one ends
    };

    void take(mProj& project, mPolygon& parcel);
    void take(mProj& project, mUgodie& landUse);
    void take(mProj& project, mVnutrKontur& inner);
    void take(mProj& project, mSmejnik& adjacent);
    void takeRing(mProj& project, ContourObject& contour, double perimeter);
    void add(mProj& project, ContourObject& contour, std::string_view length, bool closes);
    std::span<const int> positionsOf(const ContourObject& contour) const;

    // Only while the lines are made.
    const XmlContourPoints& m_contours;
    const std::vector<qint32>& m_numberAt;
    std::size_t m_walkIndex = 0;

    std::vector<Line> m_lines;
    std::vector<qint32> m_numbers;  // the point numbers of every line, one after another
    std::string m_lengths;
};
