#pragma once

#include <QIcon>

// The pictures of the findings window: 1, 2 and 3 mark statuses 1 (red), 2 (yellow) and
// 3 (green), 4 is the sort button's. Another number gives no picture.
namespace StatusPictures {

QIcon picture(int number);

}  // namespace StatusPictures
