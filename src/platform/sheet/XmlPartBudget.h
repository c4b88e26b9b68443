#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// What reading an XML part of a package will cost, tallied from its bytes as they are
// unpacked, before any of it is parsed: the elements of one kind (a sheet's cells, the
// shared texts) and the memory the part's bytes, its parsed tree and the values read from it
// take. The tally errs high: every run of text between tags counts as a node of the tree
// and every "=" inside a tag as an attribute; a comment counts what its text looks like.
class XmlPartBudget {
public:
    struct Limits {
        qint64 maxCounted = 0;  // elements of the counted kind
        qint64 maxBytes = 0;  // memory
    };
    enum class Passed { Nothing, Count, Memory };
    // Elements from which the reader keeps a value beside the tree: their local name (at
    // most 16 characters), the memory one value takes, and whether the element's
    // attributes are copied into it.
    struct Kept {
        QByteArray name;
        qint64 valueBytes = 0;
        bool attributes = false;
    };

    // `counted`: the local name of the elements counted ("c" of "c" and "x:c"), at most
    // 16 characters; none when empty.
    XmlPartBudget(QByteArray counted, const Limits& limits, std::vector<Kept> kept = {});

    // Takes the next stretch of the part; false as soon as a limit is passed.
    bool take(const char* data, qsizetype size);
    Passed passed() const { return m_passed; }
    qint64 counted() const { return m_count; }
    // The memory the part would take, in bytes, as tallied so far.
    qint64 memory() const;

private:
    enum class State { Text, TagStart, Name, Tag, Quoted, Markup };
    const char* step(const char* at, const char* end);
    const char* text(const char* at, const char* end);
    const char* name(const char* at, const char* end);
    const char* tag(const char* at, const char* end);
    const char* past(const char* at, const char* end, char closing, State next);
    bool named(const QByteArray& name) const;
    void nameRead();

    QByteArray m_countedName;
    Limits m_limits;
    std::vector<Kept> m_kept;
    bool m_keepingAttributes = false;  // the present tag's attributes are copied
    qint64 m_values = 0;  // bytes of the values kept
    qint64 m_keptAttributes = 0;
    State m_state = State::Text;
    char m_quote = 0;
    char m_name[16] = {};  // the local name read so far, as far as it fits
    qsizetype m_nameLength = 0;
    qint64 m_bytes = 0;
    qint64 m_nodes = 0;
    qint64 m_attributes = 0;
    qint64 m_count = 0;
    Passed m_passed = Passed::Nothing;
};
