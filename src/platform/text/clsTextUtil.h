#pragma once

#include <QString>

#include "platform/text/NameDeclension.h"

// Text services the exchange formats share.
class clsTextUtil {
public:
    // Brings an IN4 text into the form the IN4 reader knows: a quarter section line
    // written with its two codes reversed ("BC,BL") becomes "BL,BC". Everything else,
    // line ends included, is left as it is.
    QString NormalizeIn4(const QString& text) const;

    // --- Full names ------------------------------------------------------------------
    // A full name (surname, first name and patronymic separated by blanks) as its parts,
    // unchanged.
    PersonName SplitFullName(const QString& fullName) const;
    // The parts declined into the genitive or the dative (Ukrainian rules); a name that
    // does not look like a person's (an organisation, initials) comes back as split.
    PersonName DeclineGenitive(const QString& fullName) const;
    PersonName DeclineDative(const QString& fullName) const;
};
