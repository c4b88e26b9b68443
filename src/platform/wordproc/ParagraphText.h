#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <pugixml.hpp>
#include <vector>

// The text of one paragraph as one string, over the text nodes of its runs or spans, so a
// placeholder split over several of them is found and replaced as a whole. Tabs, breaks and
// other marks that are not text stand as a character that matches nothing.
class ParagraphText {
public:
    // Called for each text node whose text changed; the node's value is already set. An
    // empty text means every character of the node was removed.
    using Edited = std::function<void(pugi::xml_node textNode, const QString& text)>;

    void addText(pugi::xml_node textNode);
    void addMark(int count = 1);
    const QString& text() const { return m_text; }

    // Replaces every occurrence of `placeholder` not standing at the start of one of
    // `longer`; the value goes into the node that holds the occurrence's first character.
    int replaceAll(const QString& placeholder, const QString& value, const QStringList& longer, const Edited& edited);

private:
    struct Segment {
        pugi::xml_node node;  // null for a mark
        qsizetype start = 0;
        QString text;
    };
    std::vector<qsizetype> findAll(const QString& placeholder, const QStringList& longer) const;
    void replaceAt(qsizetype at, qsizetype length, const QString& value, const Edited& edited);
    std::vector<Segment> m_segments;
    QString m_text;
};

// Sets the value of a text node from a QString.
void setNodeText(pugi::xml_node textNode, const QString& text);
// The value of a text node as a QString.
QString nodeText(pugi::xml_node textNode);
