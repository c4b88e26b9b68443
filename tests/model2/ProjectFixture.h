#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "../model/ModelFixture.h"
#include "platform/xml/XmlOps.h"

// A fresh application with one empty project that is current, so the collections link
// what they make to it; and readers of the blocks the objects build.
class ProjectFixture : public ModelFixture {
protected:
    // Text of the first element path finds on element; "<none>" when nothing is found.
    static QString textAt(XmlElem element, const QString& path)
    {
        const XmlElem found = XmlOps::selectSingle(element, path);
        return found ? XmlOps::text(found) : QStringLiteral("<none>");
    }

    // "Name(Child,Child(Grandchild))": names and order of a subtree, texts left out.
    static QString outline(XmlElem element)
    {
        QStringList children;
        for (XmlElem child = element.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) children << outline(child);
        const QString name = XmlOps::name(element);
        return children.isEmpty() ? name : name + '(' + children.join(',') + ')';
    }

    // Outline of the element's children only.
    static QString childrenOutline(XmlElem element)
    {
        const QString whole = outline(element);
        const qsizetype open = whole.indexOf('(');
        return open < 0 ? QString() : whole.mid(open + 1, whole.size() - open - 2);
    }
};

// One row of a record table: the parts handed to the setter, the text the getter gives.
template <class T>
struct RecordCase {
    const char* label;
    std::function<void(T&, const QStringList&)> set;
    std::function<QString(T&)> get;
    QStringList parts;
    QString expected;
};

// Runs every row on a fresh object; the getter must give the same text twice, as the
// IN4 writer calls it once to test for emptiness and once to write.
template <class T>
void runRecordCases(const std::vector<RecordCase<T>>& cases, const std::function<std::shared_ptr<T>()>& make)
{
    for (const RecordCase<T>& row : cases) {
        SCOPED_TRACE(row.label);
        const std::shared_ptr<T> object = make();
        row.set(*object, row.parts);
        EXPECT_EQ(row.get(*object), row.expected);
        EXPECT_EQ(row.get(*object), row.expected);
    }
}
