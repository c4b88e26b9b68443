#pragma once

#include <QString>
#include <gtest/gtest.h>

#include "platform/xml/XmlOps.h"

// A change of a hand-made XML block: remove the node, empty it, set its text (text), or
// add a child (name) with text.
struct XmlEdit {
    enum Kind { Remove, Empty, Set, Add } kind;
    const char* path;
    const char* name = "";
    const char* text = "";
};

// Applies the edit to the node the path selects from base.
inline void applyEdit(XmlElem base, const XmlEdit& edit)
{
    const XmlElem node = XmlOps::selectSingle(base, QString::fromUtf8(edit.path));
    ASSERT_TRUE(node) << edit.path;
    if (edit.kind == XmlEdit::Remove) XmlOps::remove(node);
    if (edit.kind == XmlEdit::Empty) XmlOps::setText(node, QString());
    if (edit.kind == XmlEdit::Set) XmlOps::setText(node, QString::fromUtf8(edit.text));
    if (edit.kind == XmlEdit::Add) {
        const XmlElem child = XmlOps::appendChild(node, XmlOps::createElementBeside(node, QString::fromUtf8(edit.name)));
        XmlOps::setText(child, QString::fromUtf8(edit.text));
    }
}

// Gives every empty element without element children the text: a built skeleton becomes
// a block in which everything checked is filled.
inline void fillLeaves(XmlElem element, const QString& text)
{
    bool hasElements = false;
    for (XmlElem child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            hasElements = true;
            fillLeaves(child, text);
        }
    if (!hasElements && XmlOps::text(element).isEmpty()) XmlOps::setText(element, text);
}
