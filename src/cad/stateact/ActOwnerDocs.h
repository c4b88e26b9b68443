#pragma once

#include <memory>

class mPolygon;

// The owner's documents of a state act and the owner check that starts every act. They work
// on the gathered act (the owner names per document in app().sheet.docOwnerName) and the
// act's document gaCurDoc.
namespace mdlGAkt {

// Keeps the documents of gaDocList whose owner has no document of a lower position; none
// left empties it.
void FilterPovtor();
// The owner's documents from the act's on into app().sheet.ownerDocs: the act's own first,
// the later ones of the same owner only while repeats are counted (flagPovtor).
void FindOwnerUchastki();
// Starts the lettering and the rows of a new act, makes both lists and, with the name
// declension option on, warns when the owner's surname has two dative forms.
void CheckGAktData();
// When the owner's declined surname has two forms (fioFam and fioFam2 differ), asks the user
// to check the declension of owner's name: once in an act, however many fields decline it.
void AskToCheckDeclension(const QString& owner);
// Starts an act as the fillers do: the lettering from "А", gaDocList of the act's document
// (filtered when repeats are counted) and the owner's documents.
void StartAct();
// The first parcel of the current project's document at that position; null when it has
// none.
std::shared_ptr<mPolygon> FirstParcelOf(int document);

}  // namespace mdlGAkt
