#pragma once

#include <QValidator>

class QLineEdit;

// Keeps the IN4 record's separator out of the parts of a record (LM, LS, LE, SL, MO),
// whose parts are joined by ",": a "," typed or pasted into such a part would shift every
// later part on the next read. A text part takes no ","; an area or amount part takes it
// as the decimal point ".". A box may also take at most so many typed characters (a
// length limit of the box itself would cut a longer stored value when it is shown, and
// the cut value would be written back). Texts the program sets are not touched.
class In4PartGuard : public QValidator {
    Q_OBJECT
public:
    enum class Part { Text, Number, Free };

    // Guards the box; the guard belongs to the box. maxTyped 0: no limit.
    static void guard(QLineEdit& box, Part part, int maxTyped = 0);

    In4PartGuard(Part part, int maxTyped, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    Part m_part;
    int m_maxTyped;
};
