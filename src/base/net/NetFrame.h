#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// The frames of the network base: six bracketed fields joined by "~" and ended by "~~~~",
// in Windows-1251, so a length in characters is a length in bytes:
//   <003>~<0000000037>~<>~<>~<>~<abc>~~~~
// field 0 the message code (at least three digits), field 1 the frame's total length with
// ten digits, three reserved fields, then the content. There is no escaping: a text that
// holds "~" cannot be carried as one field.
namespace NetFrame {

inline constexpr QByteArrayView Marker("~~~~");
// The largest frame accepted: a declared length above it is refused.
inline constexpr qsizetype MaxBytes = qsizetype(64) << 20;

// The frame of the text (already in Windows-1251) under the code.
QByteArray build(qint32 code, QByteArrayView text);

// The total length that field 1 declares, once the start of a frame holds it as twelve
// characters (the ten in the brackets read as a number); nothing while it is incomplete
// or not of that form. Only the first bytes are looked at, so asking again as a frame
// grows costs nothing.
std::optional<qint64> declaredLength(QByteArrayView head);

// Where the next frame start in the canonical form ("<" code ">~<" ten digits ">~") begins,
// at or after from; -1 when there is none whole. After a frame that was cut short or
// dropped, reading takes up again there.
qsizetype findStart(QByteArrayView bytes, qsizetype from);
// The longest canonical frame start, less one: what of a discarded stream's end may still
// begin the next frame.
inline constexpr qsizetype MaxPartialStart = 25;

struct Message {
    qint32 code = 0;
    // The content fields (field 5 on), each without its first and last character.
    QStringList items;
};

// A whole frame, marker included; nothing when its length field does not state its
// length or it has fewer than five fields.
std::optional<Message> read(QByteArrayView frame);

}  // namespace NetFrame
