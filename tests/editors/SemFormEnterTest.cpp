#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "editors/gui/SemForm.h"
#include "editors/gui/SemPages.h"
#include "support/EventWait.h"

namespace {

// A form of two pages whose Enter chain runs from a field of the page in front to a
// field of a page no tab shows, and back.
class TwoPageForm : public SemForm {
public:
    TwoPageForm() : SemForm(QStringLiteral("frmTwoPages"), QStringLiteral("Сторінки"))
    {
        pages = new SemPages(QStringLiteral("TabPages"), QStringLiteral("framePage"), this);
        pages->setGeometry(rect());
        front = field(*pages->addPage(1, QStringLiteral("Перша")), "txtFront");
        covered = field(*pages->addPage(10), "txtCovered");
        pages->showPage(1);
        setEnterChain({{"txtFront", "txtCovered"}, {"txtCovered", "txtFront"}});
    }

    static QLineEdit* field(QWidget& page, const char* name)
    {
        auto* box = new QLineEdit(&page);
        box->setObjectName(QString::fromUtf8(name));
        return box;
    }

    SemPages* pages = nullptr;
    QLineEdit* front = nullptr;
    QLineEdit* covered = nullptr;
};

// Enter moves the focus into a field of a covered page and back; the page in front stays.
TEST(SemFormEnter, AFieldOfACoveredPageTakesTheFocusAndThePageStays)
{
    TwoPageForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(EventWait::untilActive(&form));
    form.front->setFocus();
    int returns = 0;
    QObject::connect(form.front, &QLineEdit::returnPressed, [&returns] { ++returns; });

    QTest::keyClick(form.front, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.covered);
    EXPECT_EQ(form.pages->pageInFront(), 1);
    EXPECT_EQ(returns, 1) << "the key goes on to the field";

    QTest::keyClick(form.covered, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), form.front);
    EXPECT_EQ(form.pages->pageInFront(), 1);

    QTest::keyClick(form.front, Qt::Key_B);
    EXPECT_EQ(QApplication::focusWidget(), form.front) << "other keys leave the focus alone";
    EXPECT_EQ(form.front->text(), QStringLiteral("b"));
}

}  // namespace
