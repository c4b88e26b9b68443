#pragma once

#include <QHash>
#include <QString>

#include "platform/xml/XmlDoc.h"

// The objects that hold elements of one exchange tree, named as XmlBlockPlace::ofObject
// names them ("владелец «Петренко Петро»", "угодье 3"), each once: the blocks of a kind are
// numbered in one search of the tree, so that naming the objects of many elements takes
// time in proportion to the tree and the elements, not to their product.
class XmlObjectNames {
public:
    // The object of the nearest block that holds the element or is it; empty where no
    // block holds it.
    QString of(XmlElem element);

private:
    int numberOf(XmlElem block);

    QHash<const void*, QString> m_named;
    // By kind, the number of each block of it; none for a kind whose block stands alone.
    QHash<QString, QHash<const void*, int>> m_numbers;
};
