#pragma once

#include <QStringList>

// The words of a multiline text without its formatting: the paragraphs (\P) as lines, stacked
// fractions (\S1^2;) as "1/2", escaped braces and backslashes as themselves, special characters
// (\U+2300, %%d, %%c, %%p) as what they stand for; font, height, colour and the other switches
// left out.
namespace MTextContent {

QStringList lines(const QString& formatted);

}  // namespace MTextContent
