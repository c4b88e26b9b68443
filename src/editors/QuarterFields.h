#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "editors/KoatuuCode.h"

class mProj;

// The quarter's own fields as the quarter editor shows them: the KOATUU code in its four
// parts, zone and quarter numbers, the codes of the area unit, coordinate system and
// height system, the coordinate system's parameter, the two officials, the area and the
// perimeter as texts, and the executing organisation and executor of the documents.
struct QuarterFieldValues {
    KoatuuCode::Parts koatuu;
    QString zone;
    QString quarter;
    QString areaUnit;
    QString coordinateCode;
    QString coordinateParameter;
    QString heightSystem;
    QString localAuthorityHead;
    QString landResourcesHead;
    QString area;
    QString perimeter;
    // None for a project without documents.
    std::optional<QString> companyName;
    std::optional<QString> executorName;

    bool operator==(const QuarterFieldValues&) const = default;
};

namespace QuarterFields {

// The area by the area mask, the perimeter as a plain number, both in the locale's form;
// the executor's two items from the first document.
QuarterFieldValues read(const mProj& project, const QString& areaMask, const QLocale& locale = QLocale());

// Every field into the project, or with the values the editor showed (shown) only those
// that differ from them. An area or perimeter text that is no number (an empty one too)
// keeps the stored value; the executor's two items go to every document.
void write(mProj& project, const QuarterFieldValues& values, const QuarterFieldValues* shown = nullptr);

}  // namespace QuarterFields
