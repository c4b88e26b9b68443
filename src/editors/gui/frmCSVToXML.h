#pragma once

#include <QWidget>

#include "editors/CsvToXmlConversion.h"

class QLineEdit;
class QPushButton;

// The maintenance window that appends the rows of a CSV dictionary to the XML
// dictionary of the same name (CsvToXmlConversion): the name is typed into txtNameSpr,
// Command1 runs the conversion. A top-level window of its own, shown without waiting.
class frmCSVToXML : public QWidget {
    Q_OBJECT
public:
    explicit frmCSVToXML(QWidget* parent = nullptr);

    // The window, made on first use and brought to the front when it is already open.
    static frmCSVToXML* showTheOne();

    void Command1_Click();

    QLineEdit* txtNameSpr = nullptr;
    QPushButton* Command1 = nullptr;

private:
    CsvToXmlConversion m_conversion;
};
