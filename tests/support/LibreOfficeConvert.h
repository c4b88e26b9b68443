#pragma once

#include <QString>
#include <QTemporaryDir>

// Runs LibreOffice headless to convert a file, the real reader that checks what the program
// writes for other programs. Each instance has its own user profile, so tests converting at
// the same time do not wait for one another. A missing LibreOffice fails the conversion.
class LibreOfficeConvert {
public:
    LibreOfficeConvert();

    // Converts `input` with the filter spec ("pdf", "docx", "fodt",
    // "txt:Text (encoded):UTF8") into this instance's output folder; the path written, or an
    // empty text with error() set.
    QString convert(const QString& input, const QString& filter);
    // The converted file's content as UTF-8 text; empty when the conversion failed.
    QString convertToText(const QString& input);
    const QString& error() const { return m_error; }

private:
    QTemporaryDir m_work;
    QString m_error;
};
