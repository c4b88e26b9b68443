#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

#include "PanelEndToEndFixture.h"
#include "editors/gui/SemPages.h"
#include "editors/gui/frmKvartal.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "platform/ui/gui/jTComboD.h"
#include "support/EventWait.h"

namespace {

using Editor = AttributePanel::Editor;

constexpr int kNotch = 120;

// The pane shown as a window of its own, at the size given, and active, so that the focus
// and the pointer behave as in the main window.
class WheelOverPaneTest : public PanelEndToEndFixture {
protected:
    void showPane(QSize size)
    {
        pane->resize(size);
        pane->show();
        pane->activateWindow();
        ASSERT_TRUE(EventWait::untilActive(pane.get()));
    }

    QScrollArea* scroll() const { return pane->findChild<QScrollArea*>(QStringLiteral("semScroll")); }

    // A notch of the wheel as the window system brings it to a point of window. Qt hands
    // a real wheel to the widget under the pointer, having first given the focus to the
    // nearest widget up from it whose focus policy takes the wheel, and passes it on to the
    // parents while a widget ignores it; a wheel a test sends goes to one widget only, so
    // the same steps are taken here.
    static void wheelAt(QWidget* window, QPoint at, int delta)
    {
        QWidget* under = window->childAt(at);
        if (!under) under = window;
        for (QWidget* widget = under; widget && !widget->hasFocus(); widget = widget->parentWidget()) {
            if (widget->isEnabled() && (widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
                widget->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (widget->isWindow()) break;
        }
        for (QWidget* widget = under; widget; widget = widget->parentWidget()) {
            const QPointF local = widget->mapFrom(window, at);
            QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget, &wheel);
            if (wheel.isAccepted() || widget->isWindow()) break;
        }
    }

    static void wheelOver(QWidget* target, int delta)
    {
        QWidget* window = target->window();
        wheelAt(window, target->mapTo(window, target->rect().center()), delta);
    }

    // What the user sees of the editor: every list's code and text, every box's text,
    // every check and the page in front of every strip.
    static QStringList shownValues(const SemForm& form)
    {
        QStringList shown;
        for (const jTComboD* list : form.findChildren<jTComboD*>()) shown << list->Code() + u'|' + list->Text();
        for (const QLineEdit* box : form.findChildren<QLineEdit*>()) shown << box->text();
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) shown << QString::number(button->isChecked());
        for (const SemPages* pages : form.findChildren<SemPages*>()) shown << QString::number(pages->pageInFront());
        return shown;
    }

    // The node of each editor, and of each kind of land use.
    std::vector<QString> nodeOfEachEditor() const
    {
        std::vector<QString> keys;
        for (const char kind : {'R', 'D', 'O', 'P', 'S'}) keys.push_back(nodeOf(kind));
        QStringList kinds;
        for (const auto& landUse : app().curProj->colUgodies)
            if (!kinds.contains(landUse->StrOpis)) {
                kinds << landUse->StrOpis;
                keys.push_back(landUse->Ug_ID);
            }
        EXPECT_EQ(kinds.size(), 4) << "a land use, a lease, a sublease and a restriction";
        return keys;
    }

    // The node of the first object of a kind ("U": the first land use of kind land use);
    // "Root" for R.
    static QString nodeOf(char kind)
    {
        const auto& project = *app().curProj;
        switch (kind) {
        case 'D': return project.colDocuments.Item(1)->Doc_ID;
        case 'O': return project.colOwners.Item(1)->Vl_ID;
        case 'P': return project.colPolygons.Item(1)->Pol_ID;
        case 'S': return project.colSmejnik.Item(1)->Smj_ID;
        case 'U':
            for (const auto& landUse : project.colUgodies)
                if (landUse->StrOpis == mUgodie::kLandUse) return landUse->Ug_ID;
            return {};
        default: return QStringLiteral("Root");
        }
    }

    // The control's page in front and the control in the pane's view.
    void bringForward(QWidget* control)
    {
        auto* form = qobject_cast<SemForm*>(app().curSemForm.data());
        ASSERT_TRUE(form && form->isAncestorOf(control));
        form->FlashControl = control;
        form->ActivateFlashControl();
        scroll()->ensureWidgetVisible(control);
    }

    struct Turned {
        int lists = 0;     // the lists the pointer was put over
        int scrolled = 0;  // the notches that scrolled the pane
    };

    // The pointer put over each code list of the shown editor that it can reach, page by
    // page, and the wheel turned there down, down and up while the pane scrolls beneath
    // the pointer: the editor shows what it showed, and no list takes the focus.
    Turned turnOverEveryList()
    {
        auto* shown = qobject_cast<SemForm*>(app().curSemForm.data());
        Turned turned;
        if (!shown) return turned;
        const QList<SemPages*> strips = shown->findChildren<SemPages*>();
        for (SemPages* pages : strips) {
            for (int page = 1; pages->page(page); ++page) {
                pages->showPage(page);
                for (jTComboD* list : pages->page(page)->findChildren<jTComboD*>()) turnOver(*shown, list, turned);
            }
        }
        if (strips.isEmpty())
            for (jTComboD* list : shown->findChildren<jTComboD*>()) turnOver(*shown, list, turned);
        return turned;
    }

    void turnOver(const SemForm& shown, jTComboD* list, Turned& turned)
    {
        if (!list->isVisible()) return;
        scroll()->ensureWidgetVisible(list);
        QWidget* window = list->window();
        const QPoint at = list->mapTo(window, list->rect().center());
        QWidget* under = window->childAt(at);
        if (under != list && !list->isAncestorOf(under)) return;  // another page or frame covers it
        SCOPED_TRACE(list->objectName().toStdString());
        ++turned.lists;
        const QStringList before = shownValues(shown);
        const QWidget* focused = QApplication::focusWidget();
        QScrollBar* bar = scroll()->verticalScrollBar();
        for (const int delta : {-kNotch, -kNotch, kNotch}) {
            const int value = bar->value();
            wheelAt(window, at, delta);
            if (bar->value() != value) ++turned.scrolled;
        }
        EXPECT_EQ(shownValues(shown), before) << "the wheel changed what the editor shows";
        EXPECT_EQ(QApplication::focusWidget(), focused) << "the wheel moved the focus";
    }
};

// Each editor's lists at a laptop's short pane, where the pane scrolls under the wheel, and
// at a tall one, where it has nowhere to go: no list changes, nothing is marked modified, and
// the file saves as it would have without the wheel.
TEST_F(WheelOverPaneTest, TheWheelOverTheListsChangesNothingAndScrollsThePane)
{
    const QString fixture = QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml");
    const QByteArray plain = saved(open(fixture, QStringLiteral("без колеса.xml")));
    ASSERT_FALSE(plain.isEmpty());
    for (const QSize size : {QSize(420, 300), QSize(420, 1400)}) {
        SCOPED_TRACE(size.height());
        showPane(size);
        const QString file = open(fixture, QStringLiteral("колесо %1.xml").arg(size.height()));
        ASSERT_FALSE(modified());
        const bool paneScrolls = size.height() < 600;
        int lists = 0;
        for (const QString& key : nodeOfEachEditor()) {
            SCOPED_TRACE(key.toStdString());
            click(key);
            const Turned turned = turnOverEveryList();
            EXPECT_GT(turned.lists, 0) << "no list of the editor lay under the pointer";
            if (paneScrolls) {
                EXPECT_GT(turned.scrolled, 0) << "the wheel did not scroll the pane";
            }
            lists += turned.lists;
        }
        EXPECT_GT(lists, 30);
        click(QStringLiteral("Root"));
        EXPECT_FALSE(modified()) << "the wheel marked the project modified";
        EXPECT_EQ(saved(file), plain);
        commands.CloseCurrentProj();
    }
}

// What the user changes in an editor marks the project modified at once, before anything
// writes the pane back, so that closing the project asks about it. The wheel over the list
// that has the focus is the user's choice.
TEST_F(WheelOverPaneTest, TheUsersOwnChangeMarksTheProjectAndClosingAsks)
{
    showPane(QSize(420, 300));
    const auto typed = [](QWidget* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("7"));
    };
    const auto wheeled = [](QWidget* list) {
        list->setFocus();
        wheelOver(list, -kNotch);
    };
    const auto stepped = [](QWidget* list) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_End);
    };
    const struct {
        const char* node;  // "Root", or the kind letter of the first object of a collection
        Editor editor;
        const char* control;
        std::function<void(QWidget*)> act;
    } cases[] = {
        {"Root", Editor::Kvartal, "BCTCadastrKvartal", typed},
        {"Root", Editor::Kvartal, "CS1CsystKoord", wheeled},
        {"U", Editor::Ugodie, "CNCUgKodF6Zem", stepped},
        {"S", Editor::Smejnik, "NMTSmejnik", typed},
        {"O", Editor::ZemVla, "PP2CVlPaspTip", wheeled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        prompts.clear();
        const QString file = open(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), QStringLiteral("зміна.xml"));
        click(nodeOf(c.node[0]));
        ASSERT_FALSE(app().curProj->iPrModify());
        QWidget* changed = control<QWidget>(c.editor, QString::fromLatin1(c.control));
        ASSERT_TRUE(changed);
        bringForward(changed);
        if (auto* list = qobject_cast<jTComboD*>(changed)) {
            const QString before = list->Code();
            c.act(changed);
            EXPECT_NE(list->Code(), before) << "the list with the focus takes the user's choice";
        } else {
            c.act(changed);
        }
        EXPECT_TRUE(app().curProj->iPrModify()) << "the change was not marked";
        prompts.clear();
        prompts.answer(Prompts::Answer::No);
        commands.CloseCurrentProj();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Сохранить изменения ?\n") + file});
        EXPECT_FALSE(app().curProj);
    }
}

// Without a project the editors take nothing: every one is disabled and says why, and
// the quarter editor's commands tell the user instead of doing nothing.
TEST_F(WheelOverPaneTest, WithoutAProjectTheEditorsTakeNothingAndSayWhy)
{
    showPane(QSize(420, 600));
    const auto expectEditors = [this](bool enabled) {
        for (const Editor editor : {Editor::Kvartal, Editor::TehDoc, Editor::ZemVla, Editor::ZemDil, Editor::Ugodie,
                                    Editor::Smejnik}) {
            const SemForm* form = panel->form(editor);
            SCOPED_TRACE(form->objectName().toStdString());
            EXPECT_EQ(form->isEnabled(), enabled);
            EXPECT_EQ(form->toolTip(), enabled ? QString() : SemForm::noProjectReason());
        }
    };
    expectEditors(false);
    auto* quarter = control<QLineEdit>(Editor::Kvartal, QStringLiteral("BCTCadastrKvartal"));
    quarter->setFocus();
    QTest::keyClicks(quarter, QStringLiteral("012"));
    EXPECT_EQ(quarter->text(), QString()) << "typing went into a box whose value has nowhere to go";

    prompts.clear();
    auto* outline = static_cast<frmKvartal*>(panel->form(Editor::Kvartal));
    for (const auto& command : {&frmKvartal::CreateKvartal, &frmKvartal::CompSQkv}) (outline->*command)();
    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown()) EXPECT_EQ(shown.text, SemForm::noProjectReason());

    open(QStringLiteral(SARTOL_TEST_DATA "/editors/clicks.xml"), QStringLiteral("відкритий.xml"));
    click(QStringLiteral("Root"));
    expectEditors(true);
    quarter->setFocus();
    QTest::keyClick(quarter, Qt::Key_Backspace);
    QTest::keyClicks(quarter, QStringLiteral("7"));
    EXPECT_TRUE(quarter->text().endsWith(u'7'));
    prompts.clear();
    prompts.answer(Prompts::Answer::No);
    commands.CloseCurrentProj();
    EXPECT_FALSE(app().curProj);
    expectEditors(false);
}

}  // namespace
