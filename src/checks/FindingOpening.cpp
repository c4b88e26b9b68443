#include "checks/FindingOpening.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/AppState.h"
#include "tree/AttributePanel.h"
#include "tree/mTreManipulate.h"

namespace FindingOpening {

namespace {

constexpr qint16 kLeftButton = 1;

void showInPanel(mTreManipulate& tree, const QString& objectKey, int errId, const QString& kindWord)
{
    tree.myButton = kLeftButton;
    tree.NodeClickSem(objectKey, objectKey.left(1), true);
    if (!app().flagSemVisible) return;
    if (AttributePanel* panel = tree.attributePanel()) panel->GoToSemField(errId, kindWord);
}

}  // namespace

void open(const QString& msgKey)
{
    const QStringList parts = msgKey.split(QLatin1Char(';'));
    if (parts.size() != 4) return;
    mTreManipulate& tree = treMan();
    if (!tree.nodes().find(parts[0])) return;
    tree.setSelectedItem(parts[0]);
    QCoreApplication::processEvents();
    if (app().flagSemVisible) showInPanel(tree, parts[0], parts[1].toInt(), parts[3]);
}

}  // namespace FindingOpening
