#pragma once

#include <QString>
#include <span>

// What every IN4 field check of an object does around its own tests: it clears the
// object's error flags, reports each failed test into the findings store under the
// object's key and kind word, keeps one flag per error number, and marks the object when
// any flag is set. Made only while the findings window is loaded.
class In4CheckFrame {
public:
    // A field check of a table: the error number, the member checked, the text, the status.
    template <class Object>
    struct Row {
        qint32 err;
        QString Object::*member;
        const char* text;
        qint32 status;
    };

    // Empty once its leading and trailing spaces are removed.
    static bool isBlank(const QString& value) { return value.trimmed().isEmpty(); }

    In4CheckFrame(std::span<bool> flags, bool& errObj, QString msgId, QString msgObj);
    In4CheckFrame(const In4CheckFrame&) = delete;
    In4CheckFrame& operator=(const In4CheckFrame&) = delete;
    // Marks the object when a flag is set.
    ~In4CheckFrame();

    // Reports one finding when failed and sets the error's flag; clears it otherwise.
    void check(bool failed, qint32 err, const QString& name, const char* text, qint32 status);

    // The rows in order, each failing on a blank member; the name column is the member,
    // or fixedName when one is given.
    template <class Object>
    void blankRows(const Object& object, std::span<const Row<Object>> rows, const QString* fixedName = nullptr)
    {
        for (const Row<Object>& row : rows) {
            const QString& value = object.*(row.member);
            check(isBlank(value), row.err, fixedName ? *fixedName : value, row.text, row.status);
        }
    }

private:
    std::span<bool> m_flags;
    bool& m_errObj;
    QString m_msgId;
    QString m_msgObj;
};
