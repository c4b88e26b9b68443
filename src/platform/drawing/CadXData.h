#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

class CadDocument;

// One group of extended data: a DXF code from 1000 up and its value (a text, a real or an
// integer as the code says).
struct XDataItem {
    int code = 0;
    QVariant value;
};

// The extended data of an object: groups of applications, each opened by its 1001 name.
class CadXData {
public:
    // Replaces the data of every application named in codes (1001) and keeps the others.
    // Codes: 1001 application (registered in the document), 1000 text, 1002 "{" or "}",
    // 1003 layer name, 1040 to 1042 reals, 1070 16-bit and 1071 32-bit integers. A list that
    // does not start with 1001, another code, a value of the wrong kind or more than the
    // format's 16 KB per object is refused.
    void set(const std::vector<int>& codes, const QVariantList& values, CadDocument& document);
    // The groups of one application (its 1001 first), or of all when the name is empty.
    void get(const QString& application, std::vector<int>& codes, QVariantList& values) const;

    const std::vector<XDataItem>& items() const { return m_items; }
    void append(const XDataItem& item) { m_items.push_back(item); }
    bool isEmpty() const { return m_items.empty(); }

private:
    std::vector<XDataItem> checked(const std::vector<int>& codes, const QVariantList& values) const;
    void removeApplication(const QString& application);

    std::vector<XDataItem> m_items;
};
