#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "card/CardFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "office/CardTarget.h"
#include "office/RegCardFill.h"
#include "platform/text/Cp1251.h"
#include "platform/wordproc/DocxDocument.h"

// The card's fixture: a program folder of the test's own holding the shipped card template
// and small card dictionaries (the shipped ones change with the classifiers), and a
// document of the current project linked to the card's parcel.
class CardDocumentFixture : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        const QString shipped = QDir(app().programFolder).filePath(QStringLiteral("карточка/карточка.docx"));
        ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("Base")));
        ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("карточка")));
        ASSERT_TRUE(QFile::copy(shipped, templatePath())) << shipped.toStdString();
        app().programFolder = programFolder.path();
        writeDictionary("PravDok.csv", "Opis;Kod_pravdok\r\nДержавний акт на право власності на землю;2\r\n");
        writeDictionary("UKFVZ.csv", "Opis;Kod_formvlas\r\nПриватна власність;100\r\n");
        writeDictionary("UKCVZ.csv",
                        "Opis;Prizn_f\r\nДля ведення товарного сільськогосподарського виробництва;01.01\r\n");
        document = project->colDocuments.Add();
        parcel->LinkDoc = document->Doc_ID;
        document->LinkPolygon.Add(parcel->Pol_ID, parcel->Pol_ID);
    }

    QString templatePath() const { return QDir(programFolder.path()).filePath(QStringLiteral("карточка/карточка.docx")); }

    void writeDictionary(const char* name, const QString& text)
    {
        QFile file(QDir(programFolder.path()).filePath(QStringLiteral("Base/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp1251::encode(text));
    }

    // The document's card filled from the template and saved under name in the user's
    // folder; its path.
    QString savedCard(const QString& name)
    {
        EXPECT_TRUE(mdlRegCard::TakeCardObjects(document));
        DocxDocument card;
        EXPECT_TRUE(card.open(templatePath()));
        EXPECT_TRUE(mdlRegCard::FillCard(card));
        const QString path = userFolder.filePath(name);
        EXPECT_TRUE(card.saveAs(path)) << card.lastError().toStdString();
        return path;
    }

    std::shared_ptr<mOwner> addOwner(const std::shared_ptr<mDocument>& to, const QString& name)
    {
        auto owner = project->colOwners.Add();
        owner->NM_PibVlasn = name;
        owner->LinkDoc = to->Doc_ID;
        to->LinkOwner.Add(owner->Vl_ID, owner->Vl_ID);
        return owner;
    }

    // The card's body rows as "table row: cell | cell | ...", tables 2 to 9, each table
    // from the first row the fill writes.
    static QStringList listing(DocxDocument& card)
    {
        static const int firstRow[] = {0, 0, 1, 3, 5, 4, 3, 3, 3, 1};
        QStringList lines;
        for (int t = 2; t <= 9; ++t) {
            const std::optional<DocxTable> table = card.table(t);
            if (!table) continue;
            for (int r = firstRow[t]; r <= table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 1; table->cellText(r, c); ++c) cells << *table->cellText(r, c);
                lines << QStringLiteral("%1 %2: %3").arg(t).arg(r).arg(cells.join(QStringLiteral(" | ")));
            }
        }
        return lines;
    }

    QTemporaryDir programFolder;
    std::shared_ptr<mDocument> document;
};
