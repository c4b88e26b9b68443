#pragma once

#include <QString>
#include <optional>

// Areas and terms as the card and the placeholder fills write them: with a number format
// such as the area setting okrSquare ("0.0000"), or in the general form for the empty
// pattern, with the decimal separator of the user's locale (QLocale()).
namespace mdlRegCard {

QString FormatNum(double value, const QString& pattern);

// A number held as text (a stated area, a term): "." and "," both serve as its decimal
// separator, whatever the locale. Nothing when the text is not a number, the empty text
// included, so the caller leaves its cell empty rather than writing 0.
std::optional<QString> FormatNum(const QString& value, const QString& pattern);

}  // namespace mdlRegCard
