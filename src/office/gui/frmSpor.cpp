/*
 * A fixed-size dialog shows the owner's name and, in an editable field, the surname form held in
 * app().fioFam. A second field prefilled from app().fioFam2 is created but kept hidden. buildFrame
 * runs first so lblNameSpor and txt1 exist before the constructor fills them. cmd1 only closes the
 * dialog, which then deletes itself. Nothing shown here reads the edited text.
 */
#include "office/gui/frmSpor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"

frmSpor::frmSpor(const QString& ownerName, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Укажите правильный вариант"));
    auto* layout = new QVBoxLayout(this);
    // The dialog is held to the size its contents need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildFrame());
    // A child of the dialog but not added to the layout. It is hidden right after creation, as is
    // cmd2.
    txt2 = new QLineEdit(app().fioFam2, this);
    txt2->setObjectName(QStringLiteral("txt2"));
    txt2->hide();
    cmd2 = new QPushButton(QStringLiteral("Принять"), this);
    cmd2->setObjectName(QStringLiteral("cmd2"));
    cmd2->hide();
    // Filled only after buildFrame has created the label and the field.
    lblNameSpor->setText(ownerName);
    txt1->setText(app().fioFam);
}

QWidget* frmSpor::buildFrame()
{
    auto* frame = new QGroupBox(this);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(QStringLiteral("Выберите правильный вариант склонения фамилии"), frame));
    lblNameSpor = new QLabel(QStringLiteral("фамилия"), frame);
    QFont font = lblNameSpor->font();
    font.setBold(true);
    lblNameSpor->setFont(font);
    lblNameSpor->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblNameSpor);
    layout->addWidget(new QLabel(QStringLiteral("или напишите свой"), frame));
    lblSpor = new QLabel(QStringLiteral("Дательный падеж (кому?)"), frame);
    layout->addWidget(lblSpor);
    txt1 = new QLineEdit(frame);
    txt1->setObjectName(QStringLiteral("txt1"));
    txt1->setAlignment(Qt::AlignCenter);
    layout->addWidget(txt1);
    cmd1 = new QPushButton(QStringLiteral("Принять"), frame);
    cmd1->setObjectName(QStringLiteral("cmd1"));
    layout->addWidget(cmd1);
    CommandSeam::bind(cmd1, this, [this] { cmd1_Click(); });
    return frame;
}

void frmSpor::cmd1_Click()
{
    close();
}
