/*
 * Builds, on top of CardDocumentFixture, a complete project and a private copy of a converted
 * template in the user folder, so the Word and Writer fill tests can run a fill command and
 * inspect what it wrote. The constructor only records the format; SetUp copies the converted
 * template, names the exchange file, sets the cadastral codes, registers dictionary names, fills
 * the parcel, owner and document, adds neighbours, and only then refreshes the tree and selects
 * the parcel. The remaining helpers read results back: the message prompts shown, the path the
 * fill writes to, and a file's hash or text.
 */
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <map>

#include "card/CardDocumentFixture.h"
#include "model/mSmejnik.h"
#include "platform/xml/XmlOps.h"
#include "support/LibreOffice.h"
#include "tree/mTreManipulate.h"

// The placeholder fills' fixture: a complete project read from XML: a woman owner with
// stored genitive and dative names, passport data and a council's decision as her basis; a
// KOATUU code the small dictionaries know; V1 to V10 partly blank; two land-use groups;
// three neighbours, two of them citizens; the parcel's node selected. The user's template
// "шаблон.<format>" is written by LibreOffice from the flat source once per format for all
// tests.
class TemplFillFixture : public CardDocumentFixture {
protected:
    explicit TemplFillFixture(const QString& format)
        : m_format(format)
    {
    }

    void SetUp() override
    {
        // The base set-up runs before any project, parcel or app field below is touched.
        CardDocumentFixture::SetUp();
        const QString converted = convertedTemplate(m_format);
        // An empty path means the conversion produced nothing; the assertion returns from SetUp
        // before the copy is tried.
        ASSERT_FALSE(converted.isEmpty());
        templ = userFolder.filePath(QStringLiteral("шаблон.") + m_format);
        // QFile::copy does not overwrite an existing file, so this needs a fresh user folder; each
        // test edits its own copy while the converted file stays shared and untouched.
        ASSERT_TRUE(QFile::copy(converted, templ));
        // The fill's output is named after this file, so it lands beside the template in the same
        // folder.
        project->setIFullFileName(userFolder.filePath(QStringLiteral("ділянка.xml")));
        project->xmlLoad = true;
        project->DS_KodKOATU = QStringLiteral("3223155400");
        project->SD_ZonaCadastr = QStringLiteral("01");
        project->BC_KvartalCadastr = QStringLiteral("001");
        // The three dictionary keys are prefixes of the KOATUU code set above: the first 8 digits
        // "32231554", the first 5 "32231" and the first 2 "32" of "3223155400".
        app().koatuNames.add(QStringLiteral("32231554"), QStringLiteral("Гірська сільська рада"));
        app().raionNames.add(QStringLiteral("32231"), QStringLiteral("Обухівський"));
        app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
        // fillOwner attaches the owner to the document taken from the base fixture, and
        // fillDocument only sets fields on that same document.
        fillParcel();
        fillOwner();
        fillDocument();
        for (const char* name : {"землі гр. Коваль Іван Петрович", "землі запасу", "гр. Мельник Олена"})
            project->colSmejnik.Add()->NM_PibVlasn = QString::fromUtf8(name);
        // The tree is rebuilt from the finished project before the parcel's id is noted as
        // selected, so the fills start from the parcel's node.
        treMan().Refresh();
        treMan().noteSelectedItem(parcel->Pol_ID);
    }

    void fillParcel()
    {
        parcel->SC_NomUch = QStringLiteral("0010123");
        parcel->AS_PlosadUch = 2.5;
        parcel->AD_AdressUch2_NasNaz = QStringLiteral("с. Гора");
        parcel->StreetType = QStringLiteral("вул.");
        parcel->AD_AdressUch4_PrNazva = QStringLiteral("Садова");
        parcel->AD_AdressUch5_NomBud = QStringLiteral("12");
        parcel->TX_OpisUch = QStringLiteral("Для ведення особистого селянського господарства");
        // Four metric points with no repeated first point, which the Writer test later reads as
        // "точок: 4.".
        parcel->ColMetric = QStringList{"1", "2", "3", "4"};
        addLandUse("001", 1.0);
        addLandUse("002", 0.5);
        addLandUse("003", 0.25);
        // Five group settings: codes 001 and 002 under "рілля", 003 alone, a code 999 that no land
        // use of this parcel has, and two blanks.
        app().settings.DefUgod = {QStringLiteral("001, 002:рілля"), QStringLiteral("003"), QStringLiteral("999:пасовища"),
                                  QString(), QString()};
    }

    void fillOwner()
    {
        owner = addOwner(document, QStringLiteral("Петренко Марія Іванівна"));
        owner->NM_rad = QStringLiteral("Петренко Марії Іванівни");
        owner->NM_dat = QStringLiteral("Петренко Марії Іванівні");
        owner->KF_INKfizOsobi = QStringLiteral("1234567890");
        owner->KU_INKUredOsobi = QStringLiteral("87654321");
        // The series and number keep their surrounding blanks, so any trimming is left to the
        // fill.
        owner->PP_Pasport3_SeriaNom = QStringLiteral(" МА 123456 ");
        owner->AU_AdressVlasn3_Oblast = QStringLiteral("Київська область");
        owner->AU_AdressVlasn4_Raion = QStringLiteral("Обухівський район");
        owner->AU_AdressVlasn51_SeloNazva = QStringLiteral("с. Гора");
        owner->AU_AdressVlasn61_PrNazva = QStringLiteral("вул. Садова");
        owner->AU_AdressVlasn7_NomBud = QStringLiteral("1");
        owner->AU_AdressVlasn9_NomKv = QStringLiteral("5");
        // These go into the owner's XML rather than into fields; the dates are stored in
        // year-month-day form.
        setOwnerXml(".//Document", "001");
        setOwnerXml(".//DocumentNumber", "15");
        setOwnerXml(".//DocumentDate", "2004-03-12");
        setOwnerXml(".//Passport/IssuanceAuthority", "Обухівським РВ");
        setOwnerXml(".//Passport/PassportIssuedDate", "1990-05-17");
    }

    void fillDocument()
    {
        document->V1 = QStringLiteral("перше");
        document->V2 = QStringLiteral("друге");
        document->V4 = QStringLiteral("четверте");
        document->V10 = QStringLiteral("десяте");
    }

    // An ASSERT here returns only from this helper, so a missing element is reported with its path
    // but the calling SetUp carries on.
    void setOwnerXml(const char* path, const char* text)
    {
        const XmlElem element = XmlOps::selectSingle(owner->ProprietorInfo(), QString::fromUtf8(path));
        ASSERT_TRUE(element) << path;
        XmlOps::setText(element, QString::fromUtf8(text));
    }

    // Keeps only Message prompts in the order shown; file choices and shown documents are skipped.
    QStringList messages() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
        return texts;
    }

    // Where the fill writes: the exchange file's name with the format's extension.
    QString filledPath() const { return userFolder.filePath(QStringLiteral("ділянка.") + m_format); }

    // A file that cannot be opened gives an empty array, so two missing files compare equal.
    static QByteArray fileHash(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // An unreadable file gives an empty string rather than a failure.
    static QString readText(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Full path of this test's copy of the template.
    QString templ;
    std::shared_ptr<mOwner> owner;

private:
    // The flat template source converted to the format; LibreOffice's folder lives as long
    // as the test program.
    static QString convertedTemplate(const QString& format)
    {
        // Both statics live for the whole test program, so each format is converted once; a later
        // call for the same format returns the cached path, even an empty one.
        static LibreOffice converter;
        static std::map<QString, QString> converted;
        auto found = converted.find(format);
        if (found == converted.end())
            found = converted.emplace(format, converter.convert(QStringLiteral(SARTOL_TEST_DATA "/card/template.fodt"), format)).first;
        return found->second;
    }

    // The extension the fixture was built for, "docx" or "odt" in the shown tests.
    QString m_format;
};
