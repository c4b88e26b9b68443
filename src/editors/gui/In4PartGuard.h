#pragma once

#include <QValidator>

class QLineEdit;

// Keeps the IN4 record's separator out of the parts of a record (LM, LS, LE, SL, MO),
// whose parts are joined by ",": a "," typed or pasted into such a part would shift every
// later part on the next read. A text part takes no ","; an area or amount part takes it
// as the decimal point ".". Texts the program sets are not touched.
class In4PartGuard : public QValidator {
    Q_OBJECT
public:
    enum class Part { Text, Number };

    // Guards the box; the guard belongs to the box.
    static void guard(QLineEdit& box, Part part);

    In4PartGuard(Part part, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    Part m_part;
};
