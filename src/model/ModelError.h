#pragma once

#include <QString>
#include <stdexcept>

// A failure of a model operation (a key already used, a key counter exhausted, an
// element that is not there, a value a member cannot hold). The model shows no
// messages: the operation the user started catches it and reports message().
class ModelError : public std::runtime_error {
public:
    enum class Kind { DuplicateKey, Overflow, NotFound, InvalidValue };

    ModelError(Kind kind, const QString& message);

    Kind kind() const { return m_kind; }
    QString message() const { return QString::fromUtf8(what()); }

    static ModelError duplicateKey(const QString& key);
    static ModelError overflow(const QString& what);
    static ModelError notFound(const QString& key);
    static ModelError invalidValue(const QString& value, const QString& what);

private:
    Kind m_kind;
};
