#pragma once

#include <QString>
#include <QStringView>

// The shown texts of hierarchical code lists (LoadingCSV gives the rules).
namespace CodeListText {

// The dotted rule; joiner ". " or " " is what stands between a code that does not end
// with "." and the text.
QString dotted(QStringView code, QStringView text, QStringView joiner);
// The "00" rule.
QString hundreds(QStringView code, QStringView text);

}  // namespace CodeListText
