#pragma once

#include <QString>
#include <stdexcept>

// The one error the drawing engine raises: a call it refuses (a closed drawing, an erased
// entity, a locked layer, a value past the format's limits) or an input the user cancelled.
// Callers catch it or pass it on, as the CAD routines of the program expect of a CAD.
class CadError : public std::runtime_error {
public:
    enum class Kind { Refused, Cancelled };

    CadError(Kind kind, const QString& message);
    static CadError refused(const QString& message) { return {Kind::Refused, message}; }
    static CadError cancelled() { return {Kind::Cancelled, QStringLiteral("Ввод отменен")}; }

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};
