#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

// Attributes of the file that the engine does not interpret but writes back.
using XmlAttributes = std::vector<std::pair<QByteArray, QByteArray>>;
