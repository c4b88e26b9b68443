#include "editors/gui/In4PartGuard.h"

#include <QLineEdit>

void In4PartGuard::guard(QLineEdit& box, Part part)
{
    box.setValidator(new In4PartGuard(part, &box));
}

In4PartGuard::In4PartGuard(Part part, QObject* parent) : QValidator(parent), m_part(part) {}

QValidator::State In4PartGuard::validate(QString& input, int& position) const
{
    if (m_part == Part::Number) {
        input.replace(u',', u'.');
        return Acceptable;
    }
    const int before = int(input.left(position).count(u','));
    input.remove(u',');
    position -= before;
    return Acceptable;
}
