#include "formats/in4/In4PointNumbers.h"

#include "model/In4Record.h"
#include "model/mProj.h"

namespace {

// The warning names this many points and counts the rest.
constexpr qsizetype kNamedPoints = 10;

// What a point is written under without a number from an exchange file.
const QString& keyOf(const mPoint& point)
{
    return point.fileNumber.isEmpty() ? point.p_Id : point.fileNumber;
}

// The number an exchange file gave the point, where it is not the key already.
bool hasOwnFileNumber(const mPoint& point)
{
    return !point.xml_NM.trimmed().isEmpty() && point.xml_NM != keyOf(point);
}

// Numbers as a reader may compare them: as the point line carries them (In4Record), without
// regard to case or the blanks around them.
QString compared(const QString& number)
{
    return In4Record::carried(number, In4Record::Comma | In4Record::EscapedQuote).trimmed().toCaseFolded();
}

}  // namespace

In4PointNumbers::In4PointNumbers(const mProj& project)
{
    std::vector<std::shared_ptr<const mPoint>> numbered;
    for (const auto& point : project.colPoints)
        if (hasOwnFileNumber(*point)) numbered.push_back(point);
    if (numbered.empty()) return;

    // How many points each number would be written for. The points that would share one
    // go back to their keys, each of which may be the number another point keeps: that
    // one goes back in the next round, until no number is shared.
    QHash<QString, int> count;
    for (const auto& point : project.colPoints)
        ++count[compared(hasOwnFileNumber(*point) ? point->xml_NM : keyOf(*point))];
    std::vector<bool> keeps(numbered.size(), true);
    for (bool changed = true; changed;) {
        std::vector<std::size_t> back;
        for (std::size_t k = 0; k < numbered.size(); ++k)
            if (keeps[k] && count.value(compared(numbered[k]->xml_NM)) > 1) back.push_back(k);
        for (const std::size_t k : back) {
            keeps[k] = false;
            --count[compared(numbered[k]->xml_NM)];
            ++count[compared(keyOf(*numbered[k]))];
        }
        changed = !back.empty();
    }

    for (std::size_t k = 0; k < numbered.size(); ++k) {
        const mPoint& point = *numbered[k];
        if (keeps[k]) {
            m_numbers.insert(&point, point.xml_NM);
            m_held.push_back(numbered[k]);
        } else {
            m_notWritten << QStringLiteral("%1 — под номером %2").arg(point.xml_NM, keyOf(point));
        }
    }
}

const QString& In4PointNumbers::of(const mPoint& point) const
{
    if (!m_numbers.isEmpty())
        if (const auto number = m_numbers.constFind(&point); number != m_numbers.constEnd()) return *number;
    return keyOf(point);
}

QString In4PointNumbers::warning(const QString& written) const
{
    if (m_notWritten.isEmpty()) return {};
    QString named = m_notWritten.mid(0, kNamedPoints).join(QStringLiteral("; "));
    if (m_notWritten.size() > kNamedPoints) named += QStringLiteral(" и ещё %1").arg(m_notWritten.size() - kNamedPoints);
    return QStringLiteral("Номера точек из обменного файла XML не записаны %1 там, где под тем же номером была бы "
                          "другая точка (IN4 соединяет контуры по номерам точек); эти точки записаны под своими "
                          "номерами: %2.")
        .arg(written, named);
}
