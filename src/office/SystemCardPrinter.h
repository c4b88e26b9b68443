#pragma once

#include <QStringList>

#include "office/CardPrinter.h"

// Prints through the system: LibreOffice, headless and with a profile of its own in a
// temporary folder, turns the document into PDF there, and the spooler's "lp" prints the
// pages. Both programs are run with argument lists, never through a shell, and waited for.
class SystemCardPrinter : public CardPrinter {
public:
    // The programs as found on the PATH unless others are named.
    explicit SystemCardPrinter(QString officeProgram = QStringLiteral("soffice"), QString lpProgram = QStringLiteral("lp"));

    bool print(const QString& document, int firstPage, int lastPage, int copies) override;
    QString lastError() const override { return m_lastError; }

private:
    bool run(const QString& program, const QStringList& arguments, int timeoutMs);
    bool fail(const QString& error);

    QString m_officeProgram;
    QString m_lpProgram;
    QString m_lastError;
};
