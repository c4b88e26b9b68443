#pragma once

#include <QHash>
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
// written under it, compared as the point line carries it and without regard to case or
// the blanks around it: a point whose number would be another's too keeps its key, and
// the save's warning names it.
class In4PointNumbers {
public:
    In4PointNumbers() = default;
    // Decides the numbers of the project's points for the writes that follow.
    explicit In4PointNumbers(const mProj& project);

    // The NP of a point.
    const QString& of(const mPoint& point) const;

    // The points whose number from the exchange file is not written, each as "101 — под
    // номером 5"; empty when every one is.
    const QStringList& notWritten() const { return m_notWritten; }
    // The warning that names them, with where they are written ("в файл …"); empty when
    // there are none.
    QString warning(const QString& written) const;

private:
    // The points written under their number from the exchange file; they are held, so
    // that no other point can take the place of one of them.
    QHash<const mPoint*, QString> m_numbers;
    std::vector<std::shared_ptr<const mPoint>> m_held;
    QStringList m_notWritten;
};
