#pragma once

#include <QString>
#include <vector>

// The registration card commands: the card for the document of the selected tree node, and
// the batch that fills and prints it for a list of documents. The card is filled in a fresh
// copy of the template each time (app().regCard().wordDoc while a command runs), written to
// "карточка.docx" in the user's data folder (the program folder is never written).
namespace mdlRegCard {

// The template: "карточка/карточка.docx" of the user's data folder when the user keeps one
// there, else the one beside the program.
QString CardTemplatePath();
// Where the filled card is written.
QString FilledCardPath();

// Opens the template into wordDoc and sets flagWordOn; when it cannot, flagWordOn is false
// and the user is told: "Word не найден" for a missing template, the template's file and
// the reason for one that is there but cannot be read.
bool OpenWordCard();

// The card of the selected node's document, written and shown. Nothing on the quarter's
// node or without a current project; "Ошибка заполнения карточки" when the node stands for
// no document, the document lacks a linked parcel or owner, or the fill fails.
void EditCard();

// Fills and prints the card for each document position (from 1) in order: two-sided, pages 1
// to 2 in one job of two copies; otherwise page 1 and then page 2, two copies each. Stops
// with "Ошибка заполнения карточки" at a position beyond the documents, a document without
// a parcel or owner, a failed fill or a failed print; the cards before stay printed. An
// empty list prints nothing and says the same.
void CardAutomat(const std::vector<int>& docNumbers, bool twoSided);

}  // namespace mdlRegCard
