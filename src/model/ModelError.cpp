/*
 * Builds model errors of each kind with their Russian message text.
 */
#include "model/ModelError.h"

// The message is stored as std::string via toStdString, and message() reads it back with fromUtf8.
ModelError::ModelError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
{
}

ModelError ModelError::duplicateKey(const QString& key)
{
    return {Kind::DuplicateKey, QStringLiteral("Ключ уже используется: %1").arg(key)};
}

ModelError ModelError::overflow(const QString& what)
{
    return {Kind::Overflow, QStringLiteral("Переполнение: %1").arg(what)};
}

ModelError ModelError::notFound(const QString& key)
{
    return {Kind::NotFound, QStringLiteral("Элемент не найден: %1").arg(key)};
}

ModelError ModelError::invalidValue(const QString& value, const QString& what)
{
    // invalidValue("x", "area") reads: Недопустимое значение "x": area.
    return {Kind::InvalidValue, QStringLiteral("Недопустимое значение \"%1\": %2").arg(value, what)};
}
