#pragma once

#include <QString>
#include <optional>
#include <vector>

// The interval typed into "Печать карточек" as the document positions (from 1) whose cards
// are printed, in the order typed, repeats kept (NumberInterval): "a-" runs to the last of
// the project's documentCount documents. A piece whose numbers are not whole numbers of
// 16 bits adds nothing. Positions beyond the documents stay in the list: the card filler
// stops at them with its own message, after the cards before them.
namespace CardAutomatInterval {

// Nothing for a blank text: then no card is printed and nothing is said.
std::optional<std::vector<int>> positions(const QString& typed, int documentCount);

}  // namespace CardAutomatInterval
