#pragma once

#include "platform/drawing/CadTableRecord.h"
#include "platform/drawing/TextMeasurer.h"

// A text style: a TrueType typeface set with SetFont, or a font file.
class CadTextStyle : public CadTableRecord {
public:
    using CadTableRecord::CadTableRecord;

    // Setting the typeface names its usual font file too, as a CAD does.
    void SetFont(const QString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    void GetFont(QString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    QString fontFile() const { return m_fontFile; }
    // A file chosen by name keeps no typeface.
    void setfontFile(const QString& file);
    QString BigFontFile() const { return m_bigFontFile; }
    void setBigFontFile(const QString& file);
    // 0 when texts choose their own height.
    double Height() const { return m_height; }
    void setHeight(double height);
    double Width() const { return m_width; }
    void setWidth(double width);
    double ObliqueAngle() const { return m_oblique; }
    void setObliqueAngle(double radians);

    FontSpec fontSpec() const { return {m_typeface, m_fontFile, m_bold, m_italic}; }
    int charset() const { return m_charset; }
    int pitchAndFamily() const { return m_pitchAndFamily; }
    // Reading from a file: the font and sizes as the file has them.
    void restoreFont(const FontSpec& font, const QString& bigFontFile, int charset, int pitchAndFamily);
    void restoreSizes(double height, double width, double oblique);
    // Group 71 (backwards, upside down) and 42 (the height last used) as the file had them.
    int generationFlags = 0;
    double lastHeight = 2.5;

private:
    QString m_typeface;
    bool m_bold = false;
    bool m_italic = false;
    int m_charset = 0;
    int m_pitchAndFamily = 0;
    QString m_fontFile = QStringLiteral("txt");
    QString m_bigFontFile;
    double m_height = 0.0;
    double m_width = 1.0;
    double m_oblique = 0.0;
};
