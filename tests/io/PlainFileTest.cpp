/*
 * Checks that PlainFile::open opens only a regular file and that an opened PlainFile keeps reading
 * that file after its name changes hands. The first test uses make to build one kind of entry per
 * case in a fresh folder, then opens it for Read and for ReadWrite and checks both isOpen and the
 * text put in found. The second opens a file, removes it, puts a dangling link at its name, and
 * expects isNamedBy to turn false while read and digest still give the old content.
 */
#include "platform/io/PlainFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// What a name beside a file may hold, made at path.
enum class Standing { Nothing, PlainFile, Pipe, LinkToAPlainFile, LinkToAPipe, Folder, Socket };

// Each case makes exactly one entry at path; the two link cases also make the link's target at
// elsewhere, named by absolute path. An ASSERT here only returns from make, so a failed setup
// shows up as failed expectations in the test.
void make(Standing what, const QString& path, const QString& elsewhere)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(elsewhere);
    switch (what) {
    case Standing::Nothing: break;
    case Standing::PlainFile: ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); break;
    case Standing::Pipe: ASSERT_EQ(::mkfifo(name.constData(), 0666), 0); break;
    case Standing::LinkToAPlainFile:
        ASSERT_TRUE(QFile(elsewhere).open(QIODevice::WriteOnly));
        ASSERT_EQ(::symlink(target.constData(), name.constData()), 0);
        break;
    case Standing::LinkToAPipe:
        ASSERT_EQ(::mkfifo(target.constData(), 0666), 0);
        ASSERT_EQ(::symlink(target.constData(), name.constData()), 0);
        break;
    case Standing::Folder: ASSERT_EQ(::mkdir(name.constData(), 0777), 0); break;
    case Standing::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying one byte less than sun_path's size keeps the zero that value-initialization left
        // at its end; the short /tmp folder keeps the path within that size.
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        break;
    }
    }
}

// Only a plain file is opened, and nothing waits on a pipe or goes through a link: for
// anything else the caller learns what stands at the name, in the user's words.
TEST(PlainFileTest, OnlyAPlainFileOpensAndAnythingElseIsNamed)
{
    const struct {
        Standing what;
        bool opens;
        const char* found;
    } cases[] = {
        {Standing::Nothing, false, ""},
        {Standing::PlainFile, true, ""},
        {Standing::Pipe, false, "именованный канал (FIFO)"},
        {Standing::LinkToAPlainFile, false, "символическая ссылка"},
        {Standing::LinkToAPipe, false, "символическая ссылка"},
        {Standing::Folder, false, "папка"},
        {Standing::Socket, false, "сокет"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.what));
        // A socket's path is short.
        const QTemporaryDir folder(QStringLiteral("/tmp/pf-XXXXXX"));
        const QString path = folder.filePath(QStringLiteral("n"));
        make(c.what, path, folder.filePath(QStringLiteral("elsewhere")));
        for (const auto access : {PlainFile::Access::Read, PlainFile::Access::ReadWrite}) {
            // A non-empty seed shows that open clears found when nothing is to be named, rather
            // than leaving it untouched.
            QString found = QStringLiteral("stale");
            const PlainFile file = PlainFile::open(path, access, &found);
            EXPECT_EQ(file.isOpen(), c.opens);
            EXPECT_EQ(found.toStdString(), c.found);
        }
    }
}

// What is read through the descriptor is the file opened, whatever later stands at its name.
TEST(PlainFileTest, ItsContentIsTheFileOpenedWhateverTakesItsName)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy"));
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::WriteOnly));
    original.write("the old content");
    original.close();
    const PlainFile file = PlainFile::open(path);
    ASSERT_TRUE(file.isNamedBy(path));
    ASSERT_TRUE(QFile::remove(path));
    // The link leads to a name that was never made, so nothing can be read through the name; only
    // the open descriptor still reaches the old bytes.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("elsewhere")), path));
    EXPECT_FALSE(file.isNamedBy(path));
    EXPECT_EQ(file.read(100), "the old content");
    EXPECT_EQ(file.digest(), QCryptographicHash::hash("the old content", QCryptographicHash::Sha256).toHex());
}

}  // namespace
