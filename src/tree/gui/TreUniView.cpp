/*
 * Adapts a QTreeWidget to the TreeView interface that mTreManipulate drives. showNodes rebuilds
 * every item from the controller's node list and keeps them in m_items by node index, so the other
 * show calls find an item by asking the controller for a key's index. Mouse presses, key presses
 * and key releases are filtered and passed on as button codes and Shift masks. A pressed item, or
 * a keyboard move of the current item, reports its key and a node click. The constructor registers
 * the view with the controller, and the destructor unregisters it.
 */
#include "tree/gui/TreUniView.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>

#include "app/gui/ThemeIcons.h"
#include "tree/TreeNodes.h"
#include "tree/mTreManipulate.h"

namespace {

constexpr int kKeyRole = Qt::UserRole;
// A colour with the high bit set is a system colour, which brushOf leaves to the palette.
constexpr quint32 kSystemColour = 0x80000000;

// The Shift mask of the tree events: Shift 1, Ctrl 2, Alt 4.
qint16 shiftMask(Qt::KeyboardModifiers modifiers)
{
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= mTreManipulate::kShift;
    if (modifiers & Qt::ControlModifier) mask |= mTreManipulate::kCtrl;
    if (modifiers & Qt::AltModifier) mask |= mTreManipulate::kAlt;
    return mask;
}

// The modifier a key itself is: platforms differ on whether its own press and release
// report it, so the press always counts it and the release never does.
Qt::KeyboardModifiers modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

qint16 buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// A Windows colour number as a brush; the system colours take the palette's own.
QVariant brushOf(quint32 colour)
{
    // An empty variant clears the role, so the item falls back to the palette.
    if (colour & kSystemColour) return QVariant();
    // Red is in the low byte, then green, then blue: 0x00FF8000 gives red 0, green 128 and blue
    // 255.
    return QBrush(QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
}

}  // namespace

TreUniView::TreUniView(QTreeWidget& tree, QLabel* heading, mTreManipulate& controller)
    : QObject(&tree)
    , m_tree(tree)
    , m_heading(heading)
    , m_controller(controller)
{
    // The multi-selection is the controller's, shown by colours.
    m_tree.setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree.installEventFilter(this);
    m_tree.viewport()->installEventFilter(this);
    connect(&m_tree, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) { clicked(item); });
    connect(&m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // A press reports itself through itemPressed; this is a move by the keyboard.
        if (QApplication::mouseButtons() == Qt::NoButton) clicked(current);
    });
    m_controller.setTreeViewCtl(this);
}

TreUniView::~TreUniView()
{
    m_controller.setTreeViewCtl(nullptr);
}

void TreUniView::showNodes(const TreeNodes& nodes)
{
    QCoreApplication::processEvents();
    m_tree.setUpdatesEnabled(false);
    {
        // Blocking signals keeps currentItemChanged from reporting nodes to the controller in the
        // middle of the rebuild.
        const QSignalBlocker quiet(&m_tree);
        m_tree.clear();
        // Sized to the node count, so every node index has a slot before any item is made.
        m_items.assign(static_cast<std::size_t>(nodes.Count()), nullptr);
        QList<QTreeWidgetItem*> topLevel;
        // A handful of images over many nodes: each is looked up once.
        QHash<QString, QIcon> icons;
        // Children go into their parents before the parents enter the widget: one pass,
        // no notifications per node.
        for (int index = 0; index < nodes.Count(); ++index) {
            const TreeNode& node = nodes.at(index);
            auto* item = new QTreeWidgetItem(QStringList{node.text});
            item->setData(0, kKeyRole, node.key);
            auto icon = icons.find(node.image);
            if (icon == icons.end()) icon = icons.insert(node.image, ThemeIcons::node(node.image));
            item->setIcon(0, *icon);
            m_items[static_cast<std::size_t>(index)] = item;
            // Each node's parent must come earlier in the list, because the parent's item is taken
            // from m_items, which holds only items already made.
            if (node.parent < 0)
                topLevel << item;
            else
                m_items[static_cast<std::size_t>(node.parent)]->addChild(item);
        }
        m_tree.addTopLevelItems(topLevel);
        // Expansion waits until every item is in the widget, since an item can only be expanded
        // once it is placed in a tree.
        for (int index = 0; index < nodes.Count(); ++index)
            if (nodes.at(index).expanded) m_items[static_cast<std::size_t>(index)]->setExpanded(true);
    }
    m_tree.setUpdatesEnabled(true);
    QCoreApplication::processEvents();
}

QTreeWidgetItem* TreUniView::itemOf(const QString& key) const
{
    const int index = m_controller.nodes().indexOf(key);
    // Unknown keys, and nodes beyond those filled by the last showNodes, give no item, so the show
    // calls skip them.
    return index < 0 || index >= int(m_items.size()) ? nullptr : m_items[static_cast<std::size_t>(index)];
}

void TreUniView::showColours(const TreeNode& node)
{
    if (QTreeWidgetItem* item = itemOf(node.key)) {
        item->setData(0, Qt::BackgroundRole, brushOf(node.backColor));
        item->setData(0, Qt::ForegroundRole, brushOf(node.foreColor));
    }
}

void TreUniView::showText(const TreeNode& node)
{
    if (QTreeWidgetItem* item = itemOf(node.key)) item->setText(0, node.text);
}

void TreUniView::showSelection(const QString& key)
{
    const QSignalBlocker quiet(&m_tree);
    // With signals blocked, a selection made by the controller is not reported back as a click; an
    // empty or unknown key clears the current item.
    m_tree.setCurrentItem(itemOf(key));
}

void TreUniView::setHeading(const QString& text)
{
    if (m_heading) m_heading->setText(QLatin1Char(' ') + text);
}

void TreUniView::repaintAndFocus()
{
    m_tree.viewport()->update();
    m_tree.setFocus();
}

void TreUniView::clicked(QTreeWidgetItem* item)
{
    // The key is noted before tre_NodeClick runs; a null item notes an empty key.
    m_controller.noteSelectedItem(item ? item->data(0, kKeyRole).toString() : QString());
    m_controller.tre_NodeClick();
}

bool TreUniView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree.viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The viewport filter runs before the tree handles the press, so MouseDown reaches the
        // controller before itemPressed leads to tre_NodeClick.
        m_controller.MouseDown(buttonCode(press->button()), shiftMask(press->modifiers()));
    } else if (watched == &m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Pressing Shift alone gives mask 1 even where the platform leaves Shift out of its own
        // press, and releasing it gives 0 even where the platform still reports it.
        m_controller.KeyDown(key->key(), shiftMask(key->modifiers() | modifierOfKey(key->key())));
    } else if (watched == &m_tree && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        m_controller.KeyUp(key->key(), shiftMask(key->modifiers() & ~modifierOfKey(key->key())));
    }
    // Events are passed on and never consumed, so the tree still moves and selects as usual.
    return QObject::eventFilter(watched, event);
}
