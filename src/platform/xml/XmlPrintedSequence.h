#pragma once

#include <vector>

#include "platform/xml/XmlPrintedChildren.h"

// The children of one element printed by several printers, one after another.
class XmlPrintedSequence : public XmlPrintedChildren {
public:
    // The parts in their order; a null part prints nothing.
    explicit XmlPrintedSequence(std::vector<const XmlPrintedChildren*> parts) : m_parts(std::move(parts)) {}

    std::size_t size() const override;
    void print(pugi::xml_writer& out, unsigned depth) const override;
    QStringList lostFields() const override;
    // The parts' children are of one kind: the list of the first part that has one.
    const char* listName() const override;
    void eachListSize(const std::function<void(std::size_t)>& size) const override;

private:
    std::vector<const XmlPrintedChildren*> m_parts;
};
