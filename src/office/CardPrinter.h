#pragma once

#include <QString>

// Where the batch of registration cards is printed. The program's own prints through the
// system (SystemCardPrinter); tests install one that records the jobs.
class CardPrinter {
public:
    virtual ~CardPrinter() = default;

    // One print job: pages firstPage to lastPage (from 1) of the document, `copies` times.
    // False when the job could not be handed to the printer; lastError() says why.
    virtual bool print(const QString& document, int firstPage, int lastPage, int copies) = 0;
    virtual QString lastError() const = 0;
};
