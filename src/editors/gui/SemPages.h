#pragma once

#include <QString>
#include <QWidget>
#include <map>

class QFrame;
class QTabBar;

// The pages of an editor: a tab strip over borderless frames of one control array, all
// of one size and lying on top of each other; the frame in front is the page shown. Tab
// n shows the frame with index n. A page may have no tab (it is then brought to the
// front only by the program). Covered pages stay shown beneath the front one, so their
// fields can take the focus without changing the page in front. Tabs that do not fit the
// strip's width scroll with the strip's arrow buttons; their captions are never cut.
class SemPages : public QWidget {
    Q_OBJECT
public:
    // tabStripName names the strip ("TabDil"), frameName the frames ("frameDil" gives
    // "frameDil(1)", "frameDil(2)", ...).
    SemPages(const QString& tabStripName, const QString& frameName, QWidget* parent = nullptr);

    // A new page with the index; with a caption it gets the next tab.
    QFrame* addPage(int index, const QString& caption = QString());
    QFrame* page(int index) const;
    // The index of a page of this strip; -1 for another widget.
    int indexOf(const QWidget* frame) const;
    QTabBar* tabs() const { return m_tabs; }

    // Brings the page to the front and selects its tab (when it has one).
    void showPage(int index);
    // The index of the page in front; -1 before any page is shown.
    int pageInFront() const { return m_front; }

    // The strip over the largest least size of the pages.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tabClicked(int tab);
    void placePages();
    int stripHeight() const;

    QTabBar* m_tabs;
    QString m_frameName;
    std::map<int, QFrame*> m_pages;
    int m_front = -1;
};
