#pragma once

#include <QString>

// Month names for dates written out in words ("05 березня 2014 р."): the card and the
// survey report both write them.
namespace UkrainianMonths {

// The genitive name of month 1 ("січня") to 12 ("грудня"); the empty text outside 1 to 12.
QString genitive(int month);

}  // namespace UkrainianMonths
