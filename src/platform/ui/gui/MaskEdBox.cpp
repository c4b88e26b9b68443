#include "platform/ui/gui/MaskEdBox.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

// Characters that mean something in a Qt input mask and stand for themselves in ours.
const QString kQtMaskSigns = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");

QString qtMask(const QString& mask, QChar prompt)
{
    QString converted;
    for (const QChar c : mask) {
        if (c == u'#') {
            converted += u'9';
            continue;
        }
        if (kQtMaskSigns.contains(c)) converted += u'\\';
        converted += c;
    }
    return converted + u';' + prompt;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent)
{
    setMask(QStringLiteral("##.##.####"));
}

void MaskEdBox::setMask(const QString& mask)
{
    m_mask = mask;
    applyMask();
}

void MaskEdBox::setPromptChar(QChar prompt)
{
    m_prompt = prompt;
    applyMask();
}

QString MaskEdBox::Text() const
{
    if (m_keptAsIs) return QLineEdit::text();
    return hasDigit(QLineEdit::text()) ? displayText() : QString();
}

void MaskEdBox::setText(const QString& text)
{
    // The text of an unfilled box as older files hold it ("__.__.____") is the empty text.
    if (text == QString(m_mask).replace(u'#', m_prompt)) {
        setText(QString());
        return;
    }
    if (text.isEmpty() || fits(text)) {
        applyMask();
        QLineEdit::setText(text);
        return;
    }
    setInputMask({});
    m_keptAsIs = true;
    QLineEdit::setText(text);
}

void MaskEdBox::keyPressEvent(QKeyEvent* event)
{
    if (m_keptAsIs && edits(*event)) applyMask();
    QLineEdit::keyPressEvent(event);
}

// The mask's own layout, or one digit for each of its places and nothing else.
bool MaskEdBox::fits(const QString& text) const
{
    const qsizetype places = m_mask.count(u'#');
    if (text.size() == places && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return true;
    if (text.size() != m_mask.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (m_mask.at(i) == u'#' ? !text.at(i).isDigit() : text.at(i) != m_mask.at(i)) return false;
    return true;
}

void MaskEdBox::applyMask()
{
    m_keptAsIs = false;
    setInputMask(qtMask(m_mask, m_prompt));
    QLineEdit::setText({});
    setCursorPosition(0);
}

// Keys that change the text, as opposed to moving the cursor or copying.
bool MaskEdBox::edits(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut)) return true;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
    return !event.text().isEmpty() && event.text().at(0).isPrint();
}
