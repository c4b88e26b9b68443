#pragma once

#include <optional>

#include "platform/wordproc/DocxTable.h"
#include "platform/wordproc/PackageDocument.h"

// A Word document (.docx): what the document commands ask of Word, on the file itself.
class DocxDocument : public PackageDocument {
public:
    // Reads the file; false with lastError() when it is no Word document this engine reads
    // (not a package, no main part, the strict variant of the format).
    bool open(const QString& path);

    int replace(const PlaceholderMatcher& placeholders) override;

    // Editing restrictions enforced on the document.
    bool isProtected();
    // Removes them; nothing when there are none.
    void unprotect();

    // The tables of the body, not those inside other tables, in document order.
    int tableCount();
    // Table n, from 1; none when there is no such table.
    std::optional<DocxTable> table(int n);

private:
    friend class DocxTable;
    pugi::xml_node body();
    pugi::xml_node protection();
    void mainChanged() { markChanged(m_mainPart); }
    std::vector<pugi::xml_node> tables();
    QString m_mainPart;
    QString m_settingsPart;
};
