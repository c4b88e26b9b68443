#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <string_view>
#include <vector>

// The texts of numbers in a mask ("0.00", as VbNumber::Format gives them), remembered by the
// bits of the value: contours share their vertices and a quarter's coordinates recur, and so
// do the neighbouring parcels of the files one writer writes one after another. Each distinct
// value is formatted once per mask, as long as no other value takes its place. The table
// starts small, room for a one-parcel file, and grows (starting afresh) once half of it is
// taken, up to the distinct coordinates of a quarter while staying in the processor's cache.
class In4NumberTexts {
public:
    // The texts that follow are in the mask; another mask than the last forgets them all.
    void useMask(const QString& mask);
    // The value's text in the mask, in ASCII; it lasts until the next call.
    std::string_view of(double value);

private:
    struct Slot {
        quint64 bits = 0;
        quint8 length = 0;  // 0: nothing remembered
        char text[23];
    };

    // An empty table of 2^log2 slots.
    void startAfresh(int log2);

    std::vector<Slot> m_slots;
    int m_log2 = 0;
    std::size_t m_taken = 0;  // slots that hold a text
    QString m_mask;
    QByteArray m_tooLong;  // the last text too long for a slot
};
