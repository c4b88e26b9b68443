/*
 * Splits a stored KOATUU code into its fixed-width parts and joins them back, padding blank parts
 * with spaces.
 */
#include "editors/KoatuuCode.h"

namespace KoatuuCode {

Parts split(const QString& code)
{
    Parts parts;
    int start = 0;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const QString part = code.mid(start, kWidths[index]);
        if (!part.trimmed().isEmpty()) parts[index] = part;
        start += kWidths[index];
    }
    return parts;
}

QString join(const Parts& parts)
{
    QString code;
    for (std::size_t index = 0; index < parts.size(); ++index)
        code += parts[index].trimmed().isEmpty() ? QString(kWidths[index], u' ') : parts[index];
    return code;
}

}  // namespace KoatuuCode
