/*
 * A top-level window with one name box and one button: the button hands the box's text to the
 * window's own conversion object, which does all the work, and the window deletes itself when it
 * is closed.
 */
#include "editors/gui/frmCSVToXML.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/gui/CommandSeam.h"
#include "platform/ui/gui/SingleWindow.h"

frmCSVToXML::frmCSVToXML(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCSVToXML"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("CSVToXML"));
    txtNameSpr = new QLineEdit(QStringLiteral("Text1"), this);
    txtNameSpr->setObjectName(QStringLiteral("txtNameSpr"));
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(txtNameSpr, 1);
    row->addWidget(Command1);
    CommandSeam::bind(Command1, this, [this] { Command1_Click(); });
}

frmCSVToXML* frmCSVToXML::showTheOne()
{
    return showSingleWindow<frmCSVToXML>();
}

void frmCSVToXML::Command1_Click()
{
    // The text goes to the conversion as typed, without trimming.
    m_conversion.Convert(txtNameSpr->text());
}
