/*
 * Implements the separator guard as a validator owned by the box; validate first rewrites the
 * input in place, then judges only its length.
 */
#include "editors/gui/In4PartGuard.h"

#include <QLineEdit>

void In4PartGuard::guard(QLineEdit& box, Part part, int maxTyped)
{
    box.setValidator(new In4PartGuard(part, maxTyped, &box));
}

In4PartGuard::In4PartGuard(Part part, int maxTyped, QObject* parent) : QValidator(parent), m_part(part), m_maxTyped(maxTyped) {}

QValidator::State In4PartGuard::validate(QString& input, int& position) const
{
    if (m_part == Part::Number) input.replace(u',', u'.');
    if (m_part == Part::Text) {
        // The caret moves left by one for each comma removed before it: "a,b" with the caret at 3
        // becomes "ab" with the caret at 2.
        position -= int(input.left(position).count(u','));
        input.remove(u',');
    }
    // Free parts get only this length check. An over-long input is Invalid, so the edit is
    // refused.
    return m_maxTyped > 0 && input.size() > m_maxTyped ? Invalid : Acceptable;
}
