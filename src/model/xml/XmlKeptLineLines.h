#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/xml/XmlWrittenLine.h"
#include "platform/xml/XmlPrintedChildren.h"

class XmlContourPoints;
class mProj;

// What the kept lines of an exchange file (XmlKeptLines) name in one save. A kept line
// names a line the save writes for the model's contours that runs through its points in
// their order, or else a polyline of its own, printed after the save's lines under
// "Polyline", with the ULID drawn next from the project's counter.
class XmlKeptLineLines : public XmlPrintedChildren {
public:
    // A kept line: its points, and whether it names a whole line (the "Line" holds a ULID
    // alone) or the stretch of one from FP to TP.
    struct Kept {
        const QStringList* points;
        bool whole;
    };
    // What a kept line writes: the ULID of the line it names and the numbers of its first
    // and last point.
    struct Reference {
        qint32 ulid;
        qint32 from;
        qint32 to;
    };

    // The points of each kept line.
    static std::vector<const QStringList*> pointsOf(const std::vector<Kept>& kept);

    // contours hold the kept lines' points (looked up with them), numbers each point's
    // number by its pool position; written are the save's lines.
    XmlKeptLineLines(mProj& project, const XmlContourPoints& contours, const std::vector<qint32>& numbers,
                     const std::vector<XmlWrittenLine>& written, const std::vector<Kept>& kept);

    // What the kept line writes; none for a line the save lists fewer than two points of,
    // which stays as it was.
    std::optional<Reference> referenceOf(const Kept& line) const;

    std::size_t size() const override { return m_own.size(); }
    void print(pugi::xml_writer& out, unsigned depth) const override;
    // Every text is a number.
    QStringList lostFields() const override { return {}; }
    const char* listName() const override { return "Points"; }
    void eachListSize(const std::function<void(std::size_t)>& size) const override;

private:
    struct Own {
        qint32 ulid;
        std::vector<qint32> numbers;
        std::string length;
    };

    std::optional<qint32> writtenThrough(const std::vector<qint32>& stretch, bool whole) const;
    qint32 ownLine(mProj& project, const XmlContourPoints& contours, std::span<const int> positions,
                   const std::vector<qint32>& stretch);

    // Only while the references are found.
    const std::vector<XmlWrittenLine>* m_written = nullptr;
    std::map<qint32, std::vector<std::size_t>> m_linesThrough;

    std::map<std::pair<const QStringList*, bool>, Reference> m_references;
    std::vector<Own> m_own;
};
