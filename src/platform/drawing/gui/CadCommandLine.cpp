/*
 * Puts a prompt label and an input field side by side and turns key presses in the field into
 * answered or cancelled signals. ask opens the field for one question and clear closes it again.
 */
#include "platform/drawing/gui/CadCommandLine.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/drawing/CadAnswers.h"

CadCommandLine::CadCommandLine(QWidget* parent)
    : QWidget(parent), m_prompt(new QLabel(this)), m_field(new QLineEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field, 1);
    m_field->installEventFilter(this);
    // The field starts disabled until a question is asked.
    clear();
}

void CadCommandLine::ask(const QString& prompt, bool blankEnds)
{
    m_prompt->setText(CadAnswers::shownPrompt(prompt));
    m_blankEnds = blankEnds;
    m_field->clear();
    m_field->setEnabled(true);
    m_field->setFocus();
}

void CadCommandLine::clear()
{
    m_prompt->setText(QStringLiteral("Команда:"));
    m_field->clear();
    m_field->setEnabled(false);
}

QString CadCommandLine::prompt() const
{
    return m_prompt->text();
}

bool CadCommandLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        emit cancelled();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && m_blankEnds)) {
        // Where a blank ends the answer, only its first word is passed on.
        emit answered(m_blankEnds ? CadAnswers::firstWord(m_field->text()) : m_field->text());
    } else {
        // Other keys go on to the field so that typing works as usual.
        return false;
    }
    return true;
}
