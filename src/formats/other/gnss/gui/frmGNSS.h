#pragma once

#include <QWidget>

#include "formats/other/gnss/GNSSReceiverData.h"

class QListWidget;
class QPushButton;

// The window "Обработка данных GNSS-приемника": a top-level window of its own, shown without
// waiting. "Читать XML" reads a receiver's LandXML export with its point list and lists a
// summary; "Выгрузить в Word" writes the survey report of that reading and shows it. Nothing
// read here enters a project.
class frmGNSS : public QWidget {
    Q_OBJECT
public:
    explicit frmGNSS(QWidget* parent = nullptr);

    // The window, made on first use and brought to the front when it is already open.
    static frmGNSS* showTheOne();

    // Asks for the LandXML file and reads it; a cancelled dialog changes nothing.
    void cmdReadGNSS_XML_Click();
    // Writes the report of the reading held and shows it; a failure is told to the user.
    void cmdGNSSToWord_Click();

    const GNSSReceiverData& data() const { return m_data; }

    QPushButton* cmdReadGNSS_XML = nullptr;
    QPushButton* cmdGNSSToWord = nullptr;
    QListWidget* lstGNSS_XML = nullptr;

private:
    QPushButton* button(const char* name, const QString& text, const QRect& twips);
    void showSummary(bool loaded);

    GNSSReceiverData m_data;
};
