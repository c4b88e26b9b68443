/*
 * Sizes a QPlainTextEdit to a number of text lines, with no scroll bars and wrapping at its width.
 * Enter is turned away and pasted line breaks become blanks, so the text stays on one line.
 */
#include "platform/ui/gui/MultiLineBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

namespace {

constexpr int kFrameMargin = 6;

QString withoutBreaks(QString text)
{
    // CR LF is replaced first, so that break becomes one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

MultiLineBox::MultiLineBox(int lines, QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Example: 3 lines with a 16-pixel line spacing give 3*16 + 2*6 = 60 pixels; a count below 1
    // is taken as 1.
    setFixedHeight(fontMetrics().lineSpacing() * std::max(lines, 1) + 2 * kFrameMargin);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored, the key goes on to the parent, so the form can act on it.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) insertPlainText(withoutBreaks(source->text()));
}
