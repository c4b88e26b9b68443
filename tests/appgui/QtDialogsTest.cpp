#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/gui/QtPrompts.h"
#include "platform/ui/gui/QtTranslations.h"

namespace {

// The save dialog starts with the filter asked for and gives back the one the user left
// selected, also for a caption with two blanks, which the dialog keeps simplified.
TEST(QtDialogsTest, TheSaveDialogKeepsTheChosenFilter)
{
    QTemporaryDir folder;
    const QString filter = QStringLiteral("Обменные Файлы XML  (*.xml)|*.xml|Обменные файлы IN4 (*.in4)|*.in4");
    const struct {
        int asked;
        int chosen;
    } cases[] = {{1, 1}, {2, 2}, {2, 1}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << " then " << c.chosen);
        QString shownFirst;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownFirst = dialog->selectedNameFilter();
            dialog->selectNameFilter(dialog->nameFilters().value(c.chosen - 1));
            dialog->selectFile(folder.filePath(QStringLiteral("Квартал")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Prompts::FileRequest request;
        request.save = true;
        request.filter = filter;
        request.filterIndex = c.asked;
        request.initialFolder = folder.path();
        QtPrompts prompts;
        const auto choice = prompts.chooseFile(request);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(shownFirst, QtPrompts::qtFilters(filter).value(c.asked - 1));
        EXPECT_EQ(choice->filterIndex, c.chosen);
    }
}

TEST(QtDialogsTest, QtsOwnTextsSpeakTheUsersLanguage)
{
    {
        const QtTranslations ukrainian(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        ASSERT_TRUE(ukrainian.loaded());
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

}  // namespace
