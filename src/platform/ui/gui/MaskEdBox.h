#pragma once

#include <QLineEdit>
#include <QString>

// The masked edit box of the editors, for dates: mask "##.##.####" ("#" a digit, every
// other character a literal), prompt character "_".
//
// Text is the empty text while no digit is typed, otherwise the box's text with its
// literals and prompt characters ("12.05.2003", "12.0_.____"). Setting a text lays it
// out in the mask when it fits (the mask's layout, or as many bare digits as the mask
// has places: "12052003"). A text that does not fit ("1.2.2003", "2003") is kept and
// shown as it is, and Text gives it back until the user types in the box: a stored value
// is never lost by being shown and written back. The unfilled layout ("__.__.____") is
// taken as the empty text.
class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    QString Mask() const { return m_mask; }
    void setMask(const QString& mask);
    QChar PromptChar() const { return m_prompt; }
    void setPromptChar(QChar prompt);

    QString Text() const;
    void setText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool fits(const QString& text) const;
    void applyMask();
    static bool edits(const QKeyEvent& event);

    QString m_mask;
    QChar m_prompt = u'_';
    bool m_keptAsIs = false;
};
