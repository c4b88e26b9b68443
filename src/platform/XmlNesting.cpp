/*
 * Measures how deep a document nests with a depth-first walk kept in a loop rather than recursion,
 * so the check cannot itself run out of stack on the files it guards against.
 */
#include "platform/XmlNesting.h"

namespace XmlNesting {

bool tooDeep(const pugi::xml_node& root, int maxDepth)
{
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        if (depth > maxDepth) return true;
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // With no child to descend into, climbs to the nearest ancestor that has a later sibling;
        // climbing back to root means every node was visited within the limit.
        while (!node.next_sibling()) {
            node = node.parent();
            --depth;
            if (!node || node == root) return false;
        }
        node = node.next_sibling();
    }
    return false;
}

QString tooDeepMessage(const QString& part)
{
    return QStringLiteral("часть \"%1\" вложена глубже %2 уровней и не читается").arg(part).arg(kMaxDepth);
}

}  // namespace XmlNesting
