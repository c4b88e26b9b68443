#pragma once

#include <optional>
#include <QString>

#include "platform/text/NameDeclension.h"

// Text services the exchange formats share.
class clsTextUtil {
public:
    // The number a text writes. Blanks around it are ignored, "," and "." both serve as
    // the decimal separator, a sign and an exponent ("-1,5E3") are taken; the text must be
    // the number as a whole. Nothing for an empty text or one that is not wholly a number
    // ("12 кв", "1/2", "1.234,5"), so each caller decides what that counts as.
    std::optional<double> TextToNumber(const QString& text) const;
    // The number a text of a file starts with: "." or "," as the decimal separator, whatever
    // the locale; blanks are skipped and reading stops at the first character that is not
    // part of a number, so "12 кв" gives 12; 0 when there is no number at all. It never
    // fails, so one odd value in a file cannot stop a read.
    double LeadingNumber(const QString& text) const;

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
