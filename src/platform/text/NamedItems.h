#pragma once

#include <QString>
#include <QStringList>

// The objects one message concerns, listed so that the message stays readable however many
// there are: a split of thousands of documents must not grow a box past the screen.
namespace NamedItems {

// How many items a message names before it counts the rest.
inline constexpr qsizetype kNamed = 10;

// The items joined by ", ", past the first `named` counted: "a, b, c и ещё 5".
QString listed(const QStringList& items, qsizetype named = kNamed);
// The same for a list of which only the first items are named, of total in all: naming
// each of thousands may cost more than telling them.
QString listedOf(const QStringList& first, qsizetype total);

}  // namespace NamedItems
