#pragma once

#include <QString>

// Text services the exchange formats share.
class clsTextUtil {
public:
    // Brings an IN4 text into the form the IN4 reader knows: a quarter section line
    // written with its two codes reversed ("BC,BL") becomes "BL,BC". Everything else,
    // line ends included, is left as it is.
    QString NormalizeIn4(const QString& text) const;
};
