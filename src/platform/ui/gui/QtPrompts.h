#pragma once

#include "platform/ui/Prompts.h"

class QWidget;

// The prompts as real Qt dialogs, parented to the main window when there is one.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, const QString& title, Icon icon) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    Answer askYesNo(const QString& text, const QString& title) override;
    Answer askYesNoDefaultNo(const QString& text, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<FileChoice> chooseFile(const FileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override;
    bool askOkCancel(const QString& text, const QString& title) override;
    void showDocument(const QString& path) override;

    // "Caption|*.a;*.b|Other (*.c)|*.c" into Qt's "Caption (*.a *.b)", "Other (*.c)": the
    // patterns once, after the caption.
    static QStringList qtFilters(const QString& filter);

private:
    QWidget* m_parent;
};
