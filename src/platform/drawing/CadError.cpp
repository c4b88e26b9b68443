/*
 * Keeps kind and message; what() gives the message in UTF-8.
 */
#include "platform/drawing/CadError.h"

CadError::CadError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(message)
{
}
