/*
 * Keeps one six-row table that maps each node kind to its letter, word, image and editor. Every
 * lookup is a linear scan of that table. ofKey reduces a key to a single letter before it looks
 * the letter up.
 */
#include "tree/NodeKind.h"

#include <array>

namespace NodeKinds {

namespace {

using Editor = AttributePanel::Editor;

// For Document and Owner the image string differs from the word; for the other kinds the two are
// the same.
constexpr std::array<Row, 6> kRows{{
    {NodeKind::Root, u'R', "Root", "Root", Editor::Kvartal},
    {NodeKind::Document, u'D', "Document", "Docum", Editor::TehDoc},
    {NodeKind::Owner, u'O', "Vlasnik", "Piple", Editor::ZemVla},
    {NodeKind::Parcel, u'P', "Polygon", "Polygon", Editor::ZemDil},
    {NodeKind::LandUse, u'U', "Ugodie", "Ugodie", Editor::Ugodie},
    {NodeKind::Adjacent, u'S', "Smejnik", "Smejnik", Editor::Smejnik},
}};

}  // namespace

NodeKind ofLetter(const QString& letter)
{
    // Only a text of exactly one character can match, so "" and "RR" both give None.
    if (letter.size() != 1) return NodeKind::None;
    for (const Row& r : kRows)
        if (letter.front() == QChar(r.letter)) return r.kind;
    return NodeKind::None;
}

NodeKind ofKey(const QString& key)
{
    // Takes the first character before the first '_': "P_00012" gives P and so Parcel, "Root"
    // gives R, "Doc" gives D, and "" gives None.
    return ofLetter(key.section(QLatin1Char('_'), 0, 0).left(1));
}

NodeKind ofWord(const QString& word)
{
    for (const Row& r : kRows)
        if (word == QLatin1String(r.word)) return r.kind;
    return NodeKind::None;
}

const Row& row(NodeKind kind)
{
    for (const Row& r : kRows)
        if (r.kind == kind) return r;
    // None matches no row and falls back to the Root row. For that reason word and image test for
    // None before they call row.
    return kRows.front();
}

QString word(NodeKind kind)
{
    return kind == NodeKind::None ? QString() : QString::fromLatin1(row(kind).word);
}

QString image(NodeKind kind)
{
    return kind == NodeKind::None ? QString() : QString::fromLatin1(row(kind).image);
}

}  // namespace NodeKinds
