#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/gui/Twips.h"
#include "office/DocumentListTemplates.h"
#include "office/gui/frmSpisDoc.h"
#include "support/FreshApp.h"
#include "support/UnwritableFolder.h"

namespace {

// The dialog over the shipped document dictionary and the user's template file.
class frmSpisDocTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        editorList.setColumnCount(2);
    }
    void TearDown() override
    {
        delete dialog;
        FreshApp::TearDown();
    }
    void open() { dialog = new frmSpisDoc; }
    // The documentation editor's "add" over its own list.
    void openFromEditor() { dialog = frmSpisDoc::showFor(&editorList, nullptr); }

    QTreeWidgetItem* row(const QString& code) const
    {
        const auto found = dialog->lstSpis->findItems(code, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    void check(const QStringList& codes)
    {
        for (const QString& code : codes) row(code)->setCheckState(0, Qt::Checked);
    }
    QStringList checkedCodes() const
    {
        QStringList codes;
        for (int i = 0; i < dialog->lstSpis->topLevelItemCount(); ++i)
            if (dialog->lstSpis->topLevelItem(i)->checkState(0) == Qt::Checked) codes << dialog->lstSpis->topLevelItem(i)->text(0);
        return codes;
    }
    QStringList setNames() const
    {
        QStringList names;
        for (int i = 0; i < dialog->cmbTemplate->count(); ++i) names << dialog->cmbTemplate->itemText(i);
        return names;
    }
    void storeAs(const QString& name)
    {
        dialog->cmbTemplate->setEditText(name);
        dialog->Command1->click();
    }
    void recall(const QString& name)
    {
        const int index = dialog->cmbTemplate->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        dialog->cmbTemplate->setCurrentIndex(index);
        emit dialog->cmbTemplate->activated(index);
    }
    void addEditorRow(const QString& code, const QString& title)
    {
        auto* item = new QTreeWidgetItem(&editorList, {code, title});
        item->setData(0, frmSpisDoc::TagRole, code);
        item->setData(0, frmSpisDoc::KeyRole, QStringLiteral("b") + code);
    }
    // Whether the dialog has unloaded itself (it goes once the pending deletes are done).
    bool unloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
    QStringList editorCodes() const
    {
        QStringList codes;
        for (int i = 0; i < editorList.topLevelItemCount(); ++i) codes << editorList.topLevelItem(i)->text(0);
        return codes;
    }

    QTreeWidget editorList;
    QPointer<frmSpisDoc> dialog;
};

TEST_F(frmSpisDocTest, TheListHoldsTheShippedDictionaryUnchecked)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Список Документов"));
    ASSERT_EQ(dialog->lstSpis->topLevelItemCount(), 72);
    const QTreeWidgetItem* first = dialog->lstSpis->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("001"));
    EXPECT_EQ(first->text(1), QStringLiteral("Пояснювальна записка"));
    EXPECT_EQ(first->data(0, frmSpisDoc::TagRole).toString(), QStringLiteral("001"));
    EXPECT_EQ(first->data(0, frmSpisDoc::KeyRole).toString(), QStringLiteral("b001"));
    EXPECT_TRUE(checkedCodes().isEmpty());
    EXPECT_EQ(dialog->lstSpis->headerItem()->text(0), QStringLiteral("Код"));
    EXPECT_EQ(dialog->lstSpis->headerItem()->text(1), QStringLiteral("Описание"));
    EXPECT_EQ(dialog->cmbTemplate->count(), 0);
    EXPECT_EQ(dialog->cmbFontch->count(), 11);
    EXPECT_EQ(dialog->cmbFontch->currentText(), QStringLiteral("10 шрифт"));
    EXPECT_EQ(dialog->cmbFontch->itemText(10), QStringLiteral("20 шрифт"));
}

// Without the dictionary the list is empty; without the template file the set names stay as
// they were and "Сохранить" stores nothing.
TEST_F(frmSpisDocTest, MissingFilesLeaveTheListsAlone)
{
    const QString programFolder = app().programFolder;
    app().programFolder = userFolder.filePath("nowhere");
    open();
    EXPECT_EQ(dialog->lstSpis->topLevelItemCount(), 0);
    EXPECT_EQ(dialog->cmbTemplate->count(), 0);
    delete dialog;

    app().programFolder = programFolder;
    open();
    storeAs(QStringLiteral("Межа"));
    ASSERT_TRUE(QFile::remove(DocumentListTemplates::userFile()));
    app().programFolder = userFolder.filePath("nowhere");
    check({"001"});
    storeAs(QStringLiteral("Поділ"));
    dialog->readTemplate();
    EXPECT_EQ(setNames(), QStringList{"Межа"});
    EXPECT_FALSE(QFile::exists(DocumentListTemplates::userFile()));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(frmSpisDocTest, AStoredSetIsRecalledExactly)
{
    open();
    check({"001", "014", "022"});
    storeAs(QStringLiteral("Межа"));
    dialog->lstSpis->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    check({"003"});
    storeAs(QStringLiteral("Поділ"));
    EXPECT_EQ(setNames(), (QStringList{"Межа", "Поділ"}));
    EXPECT_EQ(dialog->cmbTemplate->currentText(), QStringLiteral("Поділ"));

    check({"050"});
    recall(QStringLiteral("Межа"));
    EXPECT_EQ(checkedCodes(), (QStringList{"001", "014", "022"}));
    recall(QStringLiteral("Поділ"));
    EXPECT_EQ(checkedCodes(), (QStringList{"003", "014", "022"}));

    // Storing again under a name replaces its codes and keeps its place.
    dialog->lstSpis->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    storeAs(QStringLiteral("Межа"));
    EXPECT_EQ(setNames(), (QStringList{"Межа", "Поділ"}));
    recall(QStringLiteral("Поділ"));
    recall(QStringLiteral("Межа"));
    EXPECT_EQ(checkedCodes(), (QStringList{"014", "022"}));
}

// The wheel over the closed list of sets, passing by on its way down the dialog, must not
// recall another set: OK would then put rows the user never chose into the document.
TEST_F(frmSpisDocTest, TheWheelOverTheSetListRecallsNothingUnlessTheListHasTheFocus)
{
    open();
    check({"001"});
    storeAs(QStringLiteral("Межа"));
    check({"003"});
    storeAs(QStringLiteral("Поділ"));
    dialog->show();
    const auto wheelDown = [this] {
        QComboBox* list = dialog->cmbTemplate;
        const QPointF centre = list->rect().center();
        QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
    };
    recall(QStringLiteral("Межа"));
    wheelDown();
    EXPECT_EQ(dialog->cmbTemplate->currentText(), QStringLiteral("Межа"));
    EXPECT_EQ(checkedCodes(), (QStringList{"001"}));
}

TEST_F(frmSpisDocTest, DeletingRemovesTheSetAndAnUnknownNameChangesNothing)
{
    open();
    check({"001"});
    storeAs(QStringLiteral("Межа"));
    storeAs(QStringLiteral("Поділ"));
    dialog->cmbTemplate->setEditText(QStringLiteral("Невідомий"));
    dialog->Command2->click();
    EXPECT_EQ(setNames(), (QStringList{"Межа", "Поділ"}));
    dialog->cmbTemplate->setEditText(QStringLiteral("Межа"));
    dialog->Command2->click();
    EXPECT_EQ(setNames(), QStringList{"Поділ"});
    EXPECT_EQ(DocumentListTemplates(DocumentListTemplates::userFile()).names(), QStringList{"Поділ"});
}

// A set that cannot be written is not silently lost: the user is told where and why.
TEST_F(frmSpisDocTest, AFailedStoreIsReported)
{
    open();
    const QString folder = QFileInfo(DocumentListTemplates::userFile()).absolutePath();
    const UnwritableFolder locked(folder);
    if (!locked.holds()) GTEST_SKIP() << "the folder cannot be made unwritable here";
    storeAs(QStringLiteral("Межа"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Внимание"));
    EXPECT_TRUE(prompts.shown().front().text.contains(DocumentListTemplates::userFile()));
}

TEST_F(frmSpisDocTest, OpeningFromTheEditorChecksItsRows)
{
    addEditorRow("010", "Висновок");
    addEditorRow("003", "Обґрунтування");
    openFromEditor();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(checkedCodes(), (QStringList{"003", "010"}));

    // A second synchronisation clears what the user checked meanwhile.
    check({"001"});
    editorList.takeTopLevelItem(0);
    dialog->sincList();
    EXPECT_EQ(checkedCodes(), QStringList{"003"});
}

TEST_F(frmSpisDocTest, OkReplacesTheEditorsRowsAndCloses)
{
    addEditorRow("010", "Висновок");
    openFromEditor();
    row("010")->setCheckState(0, Qt::Unchecked);
    check({"002", "001"});
    dialog->btnOK->click();
    EXPECT_TRUE(unloaded());
    ASSERT_EQ(editorCodes(), (QStringList{"001", "002"}));
    const QTreeWidgetItem* second = editorList.topLevelItem(1);
    EXPECT_EQ(second->text(1), QStringLiteral("Технічне завдання"));
    EXPECT_EQ(second->data(0, frmSpisDoc::TagRole).toString(), QStringLiteral("002"));
    EXPECT_EQ(second->data(0, frmSpisDoc::KeyRole).toString(), QStringLiteral("b002"));

    openFromEditor();
    for (const QString& code : editorCodes()) row(code)->setCheckState(0, Qt::Unchecked);
    dialog->btnOK->click();
    EXPECT_TRUE(unloaded());
    EXPECT_TRUE(editorCodes().isEmpty());
}

TEST_F(frmSpisDocTest, OkWithoutAnEditorAndCancelChangeNothing)
{
    open();
    dialog->show();
    check({"001"});
    dialog->btnOK->click();
    ASSERT_FALSE(unloaded());
    EXPECT_TRUE(dialog->isVisible());

    addEditorRow("010", "Висновок");
    dialog->lstParent = &editorList;
    dialog->btnCancel->click();
    EXPECT_TRUE(unloaded());
    EXPECT_EQ(editorCodes(), QStringList{"010"});
}

TEST_F(frmSpisDocTest, TheChosenFontSizeShowsTheEntries)
{
    open();
    dialog->show();
    const int designedHeight = dialog->lstSpis->visualItemRect(dialog->lstSpis->topLevelItem(0)).height();
    const int index = dialog->cmbFontch->findText(QStringLiteral("14 шрифт"));
    ASSERT_GE(index, 0);
    dialog->cmbFontch->setCurrentIndex(index);
    emit dialog->cmbFontch->activated(index);
    EXPECT_EQ(dialog->lstSpis->font().pointSize(), 14);
    EXPECT_GT(dialog->lstSpis->visualItemRect(dialog->lstSpis->topLevelItem(0)).height(), designedHeight);
}

// "OK" at the left edge and "Отмена" at the right, the list filling the rest.
TEST_F(frmSpisDocTest, ResizingKeepsTheListAndButtonsAtTheEdges)
{
    open();
    dialog->show();
    dialog->resize(700, 500);
    QCoreApplication::processEvents();
    const int twip = Twips::perPixel();
    EXPECT_NEAR(dialog->btnOK->x(), Twips::toPixels(100), 1);
    EXPECT_EQ(dialog->btnCancel->size(), dialog->btnOK->size());
    EXPECT_EQ(dialog->btnCancel->y(), dialog->btnOK->y());
    EXPECT_NEAR(dialog->btnCancel->geometry().right() + 1, 700 - Twips::toPixels(100), 1);
    EXPECT_NEAR(dialog->btnOK->geometry().bottom() + 1, 500 - Twips::toPixels(20), 2);
    EXPECT_NEAR(dialog->lstSpis->width(), 700 - 10 / twip, 1);
    EXPECT_LT(dialog->lstSpis->geometry().bottom(), dialog->btnOK->y());
    const QHeaderView* header = dialog->lstSpis->header();
    EXPECT_LE(header->sectionPosition(1) + header->sectionSize(1), dialog->lstSpis->viewport()->width());
}

}  // namespace
