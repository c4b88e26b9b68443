#pragma once

#include <QtGlobal>
#include <initializer_list>
#include <utility>

// The record getters of a model object copy their values into the object's XML block.
// The block is made only when something asks for it, so a getter may run while there is
// none: it is noted here, and building the block replays the noted copies. The block
// then holds what it would hold had it been there all along, while reading and writing
// IN4 never make one. Record is the object's enumeration of its copying getters.
template <class Record>
class PendingXmlWrites {
public:
    void note(Record record) { m_records |= bit(record); }
    void clear() { m_records = 0; }
    // Forgets every noted record but the given ones.
    void keepOnly(std::initializer_list<Record> kept)
    {
        quint32 mask = 0;
        for (const Record record : kept) mask |= bit(record);
        m_records &= mask;
    }
    // Calls write(record) for every noted record, in the enumeration's order, and
    // forgets them.
    template <class Write>
    void replay(Write write)
    {
        const quint32 records = std::exchange(m_records, 0);
        for (int index = 0; index < 32; ++index)
            if (records & (1u << index)) write(static_cast<Record>(index));
    }

private:
    static quint32 bit(Record record) { return 1u << static_cast<int>(record); }

    quint32 m_records = 0;
};
