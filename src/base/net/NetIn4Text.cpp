/*
 * Screens a text received from the network base before it reaches the IN4 loader: any binary
 * character refuses it at once, then its lines are tokenized until one opens a known section.
 */
#include "base/net/NetIn4Text.h"

#include <algorithm>

#include "formats/in4/In4Line.h"
#include "formats/in4/In4LineParser.h"
#include "formats/in4/In4LineSplitter.h"

namespace NetIn4Text {

namespace {

bool isBinary(QChar c)
{
    return c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n';
}

}  // namespace

bool isIn4(const QString& text)
{
    if (std::any_of(text.cbegin(), text.cend(), isBinary)) return false;
    In4Line line;
    for (const QStringView piece : In4LineSplitter::splitAtCrLf(text)) {
        line.tokenize(piece);
        // A key longer than five characters is never taken as a section key.
        if (line.key().size() <= 5 && In4LineParser::sectionOfKey(line.key()) != In4Section::None) return true;
    }
    return false;
}

}  // namespace NetIn4Text
