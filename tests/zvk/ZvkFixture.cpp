/*
 * Helpers for the catalogue tests. SetUp adds to the model fixture a set of file readers and
 * writers and points the settings' folder at the temporary folder. writeCatalogue and
 * readCatalogue go through clsZvkFile to make files and to check them. contour adds points to the
 * current project. messages and titles filter what the scripted prompts recorded, in the order it
 * was shown.
 */
#include "ZvkFixture.h"

#include <gtest/gtest.h>

#include "formats/mIOfile.h"

const QList<CataloguePoint> kSquare = {
    {"_1", 231000, 5460000}, {"_2", 231040.5, 5460000}, {"_3", 231040.5, 5460025.125}, {"_4", 231000, 5460025.125}};

void ZvkFixture::SetUp()
{
    ModelFixture::SetUp();
    app().ioFiles = std::make_unique<mIOfile>();
    app().settings.pathFolder = folder.path();
}

void ZvkFixture::writeCatalogue(const QString& name, const QList<Point>& points) const
{
    clsZvkFile file;
    QStringList names;
    QList<double> x, y;
    for (const Point& p : points) {
        names << p.name;
        x << p.x;
        y << p.y;
    }
    file.setX(x);
    file.setY(y);
    file.setPointNames(names);
    // The count is set apart from the lists, and SaveFile refuses a count that differs from them.
    file.setPointCount(points.size());
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test goes on unless
    // it checks for fatal failures.
    ASSERT_TRUE(file.SaveFile(path(name)).ok());
}

QList<ZvkFixture::Point> ZvkFixture::readCatalogue(const QString& path)
{
    clsZvkFile file;
    const clsZvkFile::Result result = file.OpenFile(path);
    // A failed open records the failure but still returns; the component then reports no points,
    // so the list comes back empty.
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    QList<Point> points;
    for (qsizetype i = 0; i < file.PointCount(); ++i) points.append({file.PointNames()[i], file.X()[i], file.Y()[i]});
    return points;
}

QStringList ZvkFixture::contour(const QList<Point>& points) const
{
    QStringList keys;
    // Each point goes in with its name and zero for the other four values; the keys, in the order
    // of the points, make up the contour.
    for (const Point& p : points) keys << project->colPoints.Add(p.x, p.y, 0, 0, 0, 0, p.name)->p_Id;
    return keys;
}

QStringList ZvkFixture::messages() const
{
    QStringList texts;
    for (const auto& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
    return texts;
}

QStringList ZvkFixture::titles(ScriptedPrompts::Kind kind) const
{
    QStringList result;
    for (const auto& shown : prompts.shown())
        if (shown.kind == kind) result << shown.title;
    return result;
}
