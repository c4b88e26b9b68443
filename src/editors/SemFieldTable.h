#pragma once

#include <QString>
#include <optional>

// Which control of which editor form holds the field a check finding names: the kind
// word of the object ("Документ", "Участок", "Угодье", "Ограничение", "Оренда",
// "Суборенда", "Владелец", "Квартал", "Смежник") and the finding's field number. Each
// kind numbers its fields its own way; a number may lead to another form than the
// kind's own (the parcel's 101 and 102 are the quarter editor's region and district).
namespace SemFieldTable {

struct Field {
    QString form;
    QString control;
};

// The control of a finding; nothing for a kind word or a number without an entry.
std::optional<Field> find(const QString& kindWord, int fieldNumber);

}  // namespace SemFieldTable
