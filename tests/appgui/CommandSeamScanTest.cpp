#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "../app/FilesBelow.h"

namespace {

// A press of a button, a toolbar button, a menu item or an option.
const QRegularExpression kPress(QStringLiteral(
    R"(&Q(Action::(triggered|toggled)|ToolBar::actionTriggered|Menu(Bar)?::triggered|(Abstract|Push|Tool)Button::(clicked|pressed|toggled)|CheckBox::(clicked|toggled)|RadioButton::(clicked|toggled)|ButtonGroup::\w+|DialogButtonBox::\w+))"));
// addAction(text, [shortcut,] receiver, slot): a menu item wired in the same call.
const QRegularExpression kWiredItem(QStringLiteral(R"(addAction\([^;]*,\s*(this|\w+)\s*,\s*(&|\[))"));
// Closing a dialog unanswered reads nothing of the model.
const QRegularExpression kReject(QStringLiteral(R"(,\s*&\w+::reject\s*\)\s*;$)"));

// The seam itself, and the binder whose run() passes it (CommandBinderWriteBackTest).
const QStringList kSeam = {QStringLiteral("app/gui/CommandSeam.cpp"), QStringLiteral("app/gui/CommandBinder.cpp")};

// The attribute pane's editors: their own controls are the edit the seam writes back, and
// writing the pane back reads its object into them again.
const QStringList kPaneEditors = {
    QStringLiteral("editors/gui/SemForm.cpp"),   QStringLiteral("editors/gui/frmKvartal.cpp"),
    QStringLiteral("editors/gui/frmTehDoc.cpp"), QStringLiteral("editors/gui/frmZemVla.cpp"),
    QStringLiteral("editors/gui/frmZemDil.cpp"), QStringLiteral("editors/gui/frmUgodie.cpp"),
    QStringLiteral("editors/gui/frmSmejnik.cpp")};

// The statements of a source that begin at a match of the word and end at the first ';'
// outside brackets, each with its line.
QList<std::pair<int, QString>> statements(const QString& text, const QRegularExpression& start)
{
    QList<std::pair<int, QString>> found;
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const qsizetype from = it.next().capturedStart();
        int depth = 0;
        qsizetype end = from;
        for (; end < text.size(); ++end) {
            const QChar c = text.at(end);
            if (c == u'(' || c == u'{' || c == u'[') ++depth;
            if (c == u')' || c == u'}' || c == u']') --depth;
            if (c == u';' && depth == 0) break;
        }
        const int line = int(text.left(from).count(u'\n')) + 1;
        found.append({line, text.mid(from, end - from + 1).simplified()});
    }
    return found;
}

// Whether the statement wires a press straight to its handler, past the seam.
bool passesBy(const QString& statement)
{
    if (!kPress.match(statement).hasMatch() && !kWiredItem.match(statement).hasMatch()) return false;
    if (statement.contains(QLatin1String("CommandSeam::")) || statement.contains(QLatin1String("m_binder.run("))) return false;
    return !kReject.match(statement).hasMatch();
}

}  // namespace

// Every toolbar button, button and menu item of every window and navigator reaches its
// handler through the command seam, which writes the attribute pane's edit back first. The
// only wirings left direct are those of the pane's own editors, the Cancel of a dialog, and
// the CAD workspace of the platform layer, which sees no model at all.
TEST(CommandSeamScanTest, EveryWindowsButtonsReachTheirHandlersThroughTheSeam)
{
    const QString sources = QStringLiteral(SARTOL_TEST_DATA "/../../src");
    const QRegularExpression wiring(QStringLiteral(R"(\b(connect|addAction)\()"));
    QStringList direct;
    int wirings = 0;
    for (const QString& file : filesBelow(sources)) {
        if (!file.contains(QLatin1String("gui/")) || !file.endsWith(QLatin1String(".cpp"))) continue;
        if (file.startsWith(QLatin1String("platform/")) || kSeam.contains(file)) continue;
        QFile source(QDir(sources).filePath(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
        const QString text = QString::fromUtf8(source.readAll());
        for (const auto& [line, statement] : statements(text, wiring)) {
            if (kPress.match(statement).hasMatch()) ++wirings;
            if (!passesBy(statement) || kPaneEditors.contains(file)) continue;
            direct << QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(statement);
        }
    }
    EXPECT_GT(wirings, 0) << "the scan finds the wirings it looks for";
    EXPECT_TRUE(direct.isEmpty()) << direct.join(u'\n').toStdString();
}

// The scan's own rule, on wirings of each form: the seam's, a binder's, a dialog's Cancel
// pass; a toolbar's, a button's, an option's and a menu item wired in its addAction do not.
TEST(CommandSeamScanTest, TheScanTellsTheSeamFromAWiringPastIt)
{
    const std::pair<const char*, bool> cases[] = {
        {"connect(action, &QAction::triggered, this, [this, key] { buttonClick(key); });", true},
        {"connect(m_bar, &QToolBar::actionTriggered, this, [this](QAction* a) { run(a); });", true},
        {"connect(ok, &QPushButton::clicked, this, &frmX::cmdOK_Click);", true},
        {"connect(option, &QRadioButton::clicked, this, [this, type] { chooseMap(type); });", true},
        {"connect(box, &QCheckBox::toggled, this, &frmX::apply);", true},
        {"file->addAction(QStringLiteral(\"Открыть\"), QKeySequence::Open, this, &frmX::open);", true},
        {"CommandSeam::bind(action, this, [this, key] { buttonClick(key); });", false},
        {"connect(item, &QAction::triggered, this, [this, index] { m_binder.run(QStringLiteral(\"x\"), index); });", false},
        {"connect(cancel, &QPushButton::clicked, this, &QDialog::reject);", false},
        {"connect(m_list, &QTreeView::clicked, this, &frmX::openRow);", false},
        {"QAction* action = bar->addAction(QString::fromUtf8(button.tooltip));", false},
    };
    for (const auto& [statement, direct] : cases)
        EXPECT_EQ(passesBy(QString::fromUtf8(statement)), direct) << statement;
}
