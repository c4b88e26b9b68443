#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/gui/ProgramFileTypes.h"
#include "platform/ui/gui/QtPrompts.h"
#include "platform/ui/gui/QtTranslations.h"
#include "support/EventWait.h"

namespace {

// Opens the program's file dialog on an IN4 filter in the folder and lets look see it as
// the user would before the dialog is cancelled.
void lookAtTheFileDialog(const QString& folder, const std::function<void(QFileDialog&)>& look)
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        look(*dialog);
        dialog->reject();
    });
    Prompts::FileRequest request;
    request.filter = QStringLiteral("Файлы IN4 (*.in4)|*.in4");
    request.initialFolder = folder;
    QtPrompts prompts;
    EXPECT_FALSE(prompts.chooseFile(request).has_value());
}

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

// Each caption shows its patterns once, in the dialog's form; a bracket that names no
// pattern stays part of the caption.
TEST(QtDialogsTest, EveryFilterIsCaptionedOnce)
{
    const struct {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"Все обменные файлы (*.in4, *.xml)|*.in4;*.xml|Обменные файлы IN4 (*.in4)|*.in4|Обменные Файлы XML  (*.xml)|*.xml",
         {"Все обменные файлы (*.in4 *.xml)", "Обменные файлы IN4 (*.in4)", "Обменные Файлы XML (*.xml)"}},
        {"Файлы TIFF (*.tif)|*.tif|Файлы jpg  (*.jpg)|*.jpg", {"Файлы TIFF (*.tif)", "Файлы jpg (*.jpg)"}},
        {"Файлы ZVK|*.zvk|Растры (геопривязка)|*.tif", {"Файлы ZVK (*.zvk)", "Растры (геопривязка) (*.tif)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(QtPrompts::qtFilters(QString::fromUtf8(c.filter)), c.shown);
    }
}

TEST(QtDialogsTest, TheDialogShowsTheCaptionsAndFindsTheFilterChosen)
{
    QTemporaryDir folder;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = dialog->nameFilters();
        dialog->selectNameFilter(shown.value(2));
        dialog->selectFile(folder.filePath(QStringLiteral("kv.xml")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Prompts::FileRequest request;
    request.save = true;
    request.filter = QStringLiteral("Все обменные файлы (*.in4, *.xml)|*.in4;*.xml|Обменные файлы IN4 (*.in4)|*.in4|"
                                    "Обменные Файлы XML  (*.xml)|*.xml");
    request.initialFolder = folder.path();
    QtPrompts prompts;
    const auto choice = prompts.chooseFile(request);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(shown, QtPrompts::qtFilters(request.filter));
    EXPECT_EQ(choice->filterIndex, 3);
}

// A save dialog on a file that is there: the dialog's own question whether to replace it is
// asked only when the caller does not ask its own.
TEST(QtDialogsTest, TheSaveDialogAsksAboutReplacingOnlyWhenTheCallerDoesNot)
{
    QTemporaryDir folder;
    const QString taken = folder.filePath(QStringLiteral("Зайнятий.in4"));
    QFile(taken).open(QIODevice::WriteOnly);
    for (const bool dialogAsks : {false, true}) {
        SCOPED_TRACE(dialogAsks ? "the dialog asks" : "the caller asks");
        QStringList asked;
        bool accepted = false;
        bool acceptReturned = false;
        // The dialog's question answered No; the dialog, left open, is then cancelled. The name
        // is typed into the dialog's name field in the same step as the accept: a visible
        // dialog's selectFile only selects the file in its listing, which a slow machine may not
        // have loaded yet. The dialog is cancelled only once its accept has returned, since a
        // tick may come before the queued accept runs.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                box->reject();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (accepted) {
                    if (acceptReturned) dialog->reject();
                    return;
                }
                accepted = true;
                const auto chooseAndAccept = [dialog, &taken, &acceptReturned] {
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(taken).fileName());
                    QMetaObject::invokeMethod(dialog, "accept");
                    acceptReturned = true;
                };
                QMetaObject::invokeMethod(dialog, chooseAndAccept, Qt::QueuedConnection);
            }
        });
        poll.start(10);
        Prompts::FileRequest request;
        request.save = true;
        request.filter = QStringLiteral("Обменные файлы IN4 (*.in4)|*.in4");
        request.initialFolder = folder.path();
        request.confirmOverwrite = dialogAsks;
        QtPrompts prompts;
        const auto choice = prompts.chooseFile(request);
        EXPECT_EQ(asked.size(), dialogAsks ? 1 : 0) << asked.join(u'|').toStdString();
        EXPECT_EQ(choice.has_value(), !dialogAsks);
        if (choice) {
            EXPECT_EQ(choice->paths, QStringList{taken});
        }
    }
}

TEST(QtDialogsTest, QtsOwnTextsSpeakTheLanguageAskedFor)
{
    {
        const QtTranslations ukrainian(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
        ASSERT_TRUE(ukrainian.loaded());
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

// The tests run in the C locale, where the system's language would give Qt's English.
TEST(QtDialogsTest, QtsOwnTextsSpeakTheProgramsLanguageWhateverTheSystemLocale)
{
    const QtTranslations program;
    ASSERT_TRUE(program.loaded());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Да"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
}

// What the file dialog's type column shows, in the program's language.
TEST(QtDialogsTest, TheFileDialogNamesTypesInTheProgramsLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("проект")));
    const struct {
        const char* name;
        const char* type;
    } cases[] = {{"проект", "Папка"}, {"kv.in4", "Файл IN4"}, {"kv.XML", "Файл XML"}, {"README", "Файл"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        if (!QFileInfo(path).isDir()) QFile(path).open(QIODevice::WriteOnly);
        EXPECT_EQ(ProgramFileTypes::shared().type(QFileInfo(path)), QString::fromUtf8(c.type));
    }
    QString shownType;
    lookAtTheFileDialog(folder.path(), [&](QFileDialog& dialog) {
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (model) shownType = model->type(model->index(folder.filePath(QStringLiteral("проект"))));
    });
    EXPECT_EQ(shownType, QStringLiteral("Папка"));
}

// The size and date a file dialog shows for a file, in the program's language whatever the
// system's: the tests run in the C locale, where Qt would write "2.00" and "Dec".
TEST(QtDialogsTest, TheFileDialogGivesSizesAndDatesInTheProgramsLanguage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kv.in4"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(10, 30)), QFileDevice::FileModificationTime));
    }
    QStringList shown;
    lookAtTheFileDialog(folder.path(), [&](QFileDialog& dialog) {
        auto* files = dialog.findChild<QFileSystemModel*>();
        QAbstractProxyModel* proxy = dialog.proxyModel();
        if (!files || !proxy) return;
        const auto row = [&] { return proxy->mapFromSource(files->index(path)); };
        const bool listed = EventWait::until([&] { return row().isValid(); });
        if (listed) shown = QStringList{row().siblingAtColumn(1).data().toString(), row().siblingAtColumn(3).data().toString()};
    });
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("2,00 "))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("14.12.2026 10:30"));
}

}  // namespace
