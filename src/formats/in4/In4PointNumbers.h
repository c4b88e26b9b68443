#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class mPoint;
class mProj;

// The number (NP) each point of a project is written under in an IN4 text. A point is
// written under its key, or under the number an IN4 file gave it (mPoint::fileNumber);
// one an exchange file numbered (its PN, mPoint::xml_NM) under that number instead, so
// that the number reaches IN4 as the file gave it. Readers of IN4 take the points of
// their contours by NP, so a number goes only where no other point of the project is
// written under it, compared as the point line carries it (In4PointNumberRule::carried:
// after every change the records' rule makes, a backslash before the closing quote left out) and
// without regard to case or the blanks around it: a point whose number would be another's
// too keeps its key (In4PointNumberClaims), and the save's warning names it with both, as
// it names a number its line carries otherwise than the point has it.
class In4PointNumbers {
public:
    In4PointNumbers() = default;
    // Decides the numbers of the project's points for the writes that follow.
    explicit In4PointNumbers(const mProj& project);

    // The NP of a point, before it is carried.
    const QString& of(const mPoint& point) const;

    // The warning that names the points written under another number than the one they
    // have, with both ("101 — под номером 5"), and where they are written ("в файл …");
    // empty when there are none.
    QString warning(const QString& written) const;

private:
    // Points named with both numbers, the first few of them, and how many there are.
    struct Named {
        QStringList first;
        qsizetype count = 0;
        void add(const QString& number, const QString& writtenAs);
        QString listed() const;
    };

    static QString readBack(const QString& number);

    // The points an exchange file numbered that are written under their keys, in the order
    // of their addresses; held, so that no other point can take the place of one of them.
    std::vector<std::shared_ptr<const mPoint>> m_underKey;
    // Those points, and the points whose number their line carries otherwise.
    Named m_notWritten;
    Named m_changed;
};
