/*
 * Builds the card printing dialog, with an interval box and a double-side check above Печать and
 * Отмена. showOver reuses the owner's direct child dialog when there is one, so the typed interval
 * survives between openings. Печать parses the interval against the current project's document
 * count and passes the resulting positions and the double-side flag to app().hooks.cardAutomat.
 */
#include "office/gui/frmCardAutomat.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "model/mProj.h"
#include "office/CardAutomatInterval.h"

namespace {

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Zero when no project is loaded; this count bounds the interval parsed on Печать.
int documentCount()
{
    const std::shared_ptr<mProj> project = app().curProj;
    return project ? project->colDocuments.Count() : 0;
}

}  // namespace

frmCardAutomat* frmCardAutomat::showOver(QWidget* owner)
{
    // Only direct children are searched; a null owner makes a new dialog on every call.
    auto* dialog = owner ? owner->findChild<frmCardAutomat*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!dialog) dialog = new frmCardAutomat(owner);
    // Modality is set before show on each call, because Qt applies a modality change only when the
    // window is shown.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

frmCardAutomat::frmCardAutomat(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Печать карточек"));
    auto* layout = new QVBoxLayout(this);
    // The fixed size constraint keeps the dialog at its contents' size, in line with the
    // fixed-size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(buildIntervalFrame());
    cmdRunAutomat = new QPushButton(QStringLiteral("Печать"), this);
    cmdRunAutomat->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Отмена"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRunAutomat);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    CommandSeam::bind(cmdRunAutomat, this, [this] { cmdRunAutomat_Click(); });
    CommandSeam::bind(cmdCancel, this, [this] { cmdCancel_Click(); });
}

QWidget* frmCardAutomat::buildIntervalFrame()
{
    auto* frame = new QWidget(this);
    auto* layout = new QVBoxLayout(frame);
    auto* caption = new QLabel(QStringLiteral("Укажите интервал:"), frame);
    caption->setFont(bold(caption->font()));
    txtInterval = new QLineEdit(frame);
    txtInterval->setObjectName(QStringLiteral("txtInterval"));
    txtInterval->setAlignment(Qt::AlignCenter);
    txtInterval->setFont(bold(txtInterval->font()));
    txtInterval->setMinimumWidth(220);
    chkDoubleSide = new QCheckBox(QStringLiteral("печать с двух сторон"), frame);
    chkDoubleSide->setObjectName(QStringLiteral("chkDoubleSide"));
    layout->addWidget(caption);
    layout->addWidget(txtInterval);
    layout->addWidget(chkDoubleSide);
    return frame;
}

void frmCardAutomat::cmdRunAutomat_Click()
{
    const std::optional<std::vector<int>> positions = CardAutomatInterval::positions(txtInterval->text(), documentCount());
    // A null result means the text is no valid interval; printing is then skipped silently, just
    // as it is when no filler is installed.
    if (!positions || !app().hooks.cardAutomat) return;
    // A partially checked box also counts as double-sided.
    app().hooks.cardAutomat(*positions, chkDoubleSide->checkState() != Qt::Unchecked);
}

// Closing the window counts as "Отмена": QDialog only hides it.
void frmCardAutomat::cmdCancel_Click()
{
    reject();
}
