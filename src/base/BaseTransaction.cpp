/*
 * Issues BEGIN, COMMIT and ROLLBACK through one query, and rolls back on destruction unless the
 * commit succeeded.
 */
#include "base/BaseTransaction.h"

BaseTransaction::BaseTransaction(const QSqlDatabase& db)
    : m_query(db), m_open(m_query.exec(QStringLiteral("BEGIN")))
{
}

BaseTransaction::~BaseTransaction()
{
    if (m_open) m_query.exec(QStringLiteral("ROLLBACK"));
}

bool BaseTransaction::commit()
{
    if (!m_query.exec(QStringLiteral("COMMIT"))) return false;
    m_open = false;
    return true;
}
