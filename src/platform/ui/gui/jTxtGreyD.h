#pragma once

#include <QLineEdit>

// The grey text box of the attribute editors: a text box whose text shows in grey
// italics, for values the editor derives or the user rarely changes.
class jTxtGreyD : public QLineEdit {
    Q_OBJECT
public:
    explicit jTxtGreyD(QWidget* parent = nullptr);
};
