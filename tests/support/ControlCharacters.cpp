#include "support/ControlCharacters.h"

#include <algorithm>

namespace ControlCharacters {

bool inFile(const QByteArray& bytes)
{
    const QByteArray withoutLineEnds = QByteArray(bytes).replace("\r\n", "");
    return std::any_of(withoutLineEnds.begin(), withoutLineEnds.end(),
                       [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == '\x7F'; });
}

bool inText(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace ControlCharacters
