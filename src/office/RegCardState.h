#pragma once

#include <QString>
#include <array>
#include <memory>

#include "office/CardDictionary.h"

class CardPrinter;
class DocxDocument;
class OdtDocument;
class mDocument;
class mOwner;
class mPolygon;
class mUgodie;

namespace mdlRegCard {

// The parcel card's module state (regCard()): the document, parcel and owner that an
// entry command chose for the card or a placeholder fill, and what the card's routines
// leave for their callers. Nothing of it is saved.
//
// Arrays are indexed from 0: the entry the card numbers n (month n, area group n) is
// entry n − 1.
struct State {
    // --- Chosen by the entry commands (the card, the batch cards, the placeholder fills) --
    std::shared_ptr<mDocument> cardDoc;
    std::shared_ptr<mPolygon> cardPolygon;
    std::shared_ptr<mOwner> cardOwner;
    // The land use read last: the area sums and the encumbrance rows leave it at the last
    // land use they read.
    std::shared_ptr<mUgodie> cardUgodie;

    // --- The word-processor document being filled ---------------------------------------
    // The document "open in Word" (the card or the user's template copy) and whether the
    // last attach or start found one. Released when a Word command ends.
    std::shared_ptr<DocxDocument> wordDoc;
    bool flagWordOn = false;
    // The document "open in Writer" that a placeholder fill works on, and whether the last
    // attach found one. Released when the Writer command ends.
    std::shared_ptr<OdtDocument> writerDoc;
    bool flagWriterOn = false;
    // Prints the filled card in the batch; the system's printer unless a test installs one.
    std::shared_ptr<CardPrinter> printer;

    // --- The card's dictionaries -------------------------------------------------------
    // True once LoadCardSpr has read all three; the tables then stay for the run.
    bool flagCardSpr = false;
    CardDictionary sprPravDok;  // kinds of title documents, by GA_DocumNaPravo1_Vid
    CardDictionary sprUKFVZ;    // forms of ownership, by PF_KodUKFVZ
    CardDictionary sprUKCVZ;    // purposes of use, by CV_CelevoeIsp

    // --- Results for the callers -------------------------------------------------------
    // The genitive month names, filled by InitMonth.
    std::array<QString, 12> monthRod;
    // The five area groups in hectares, from the latest CardUgodSum or TemplUgodSum.
    std::array<double, 5> ugodSum{};
    // The latest FillCardObmeg made at least one row.
    bool flagObmeg = false;
};

}  // namespace mdlRegCard

// The card's module state (the chosen document, parcel and owner, its dictionaries and results),
// made on first use; kept while the application state lives.
mdlRegCard::State& regCard();
