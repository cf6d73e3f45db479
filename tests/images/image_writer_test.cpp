// The one image writer of every save, and the rules the saves apply to a chosen name.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include "image_test_support.h"
#include "images/image_writer.h"
#include "images/jpeg_codec.h"
#include "images/output_name.h"
#include "images/picture.h"
#include "tests/support/photo_picture.h"

namespace {

TEST(OutputName, RulesLookAtTheFilesOwnNameOnly) {
  const struct {
    const char* path;
    bool extensionRule;  // at most four characters after the name's first dot
    bool oneDot;         // the converter's rule
  } cases[] = {
      {"/home/ann/.local/share/shot.bmp", true, true},
      {"/home/ann/photos.2024/shot.jpeg", true, true},
      {"C:\\my.pictures\\shot.bmp", true, true},
      {"/tmp/shot.bitmap", false, true},
      {"/tmp/shot.old.jpg", false, false},
      {"/tmp/a.b.c", true, false},
      {"/tmp/.hidden", false, true},
      {"/home/ann/.cache/shot", false, true},
      {"shot.", true, true},
  };
  for (const auto& c : cases) {
    // Both predicates look only at the part after the last slash or backslash. In
    // "/home/ann/photos.2024/shot.jpeg" only "shot.jpeg" counts, giving one dot and a
    // four-character extension. In "C:\\my.pictures\\shot.bmp" the backslash ends the folder part
    // the same way. "shot.bitmap" fails the extension rule because six characters follow the dot.
    const QString path = QString::fromUtf8(c.path);
    // The path is streamed after each expectation so that a failure names its row.
    EXPECT_EQ(ExtensionRuleAccepts(path), c.extensionRule) << c.path;
    EXPECT_EQ(HasAtMostOneDot(path), c.oneDot) << c.path;
  }
}

TEST(OutputName, ExtensionAndBaseOfTheName) {
  // `dot` is an out-parameter that says whether the name had a dot at all. It tells "photo" (no
  // dot) apart from "photo." (a dot with an empty extension), which both give an empty extension.
  bool dot = false;
  // The extension comes back lower-cased ("JPG" gives "jpg"), while PathWithoutExtension keeps the
  // folder part and the original case.
  EXPECT_EQ(LowerExtension(QStringLiteral("C:\\pics\\photo.JPG"), &dot), QStringLiteral("jpg"));
  EXPECT_TRUE(dot);
  EXPECT_EQ(PathWithoutExtension(QStringLiteral("C:\\pics\\photo.JPG")),
            QStringLiteral("C:\\pics\\photo"));
  EXPECT_EQ(LowerExtension(QStringLiteral("/a.b/photo"), &dot), QString());
  EXPECT_FALSE(dot);
  // The dot in the folder "a.b" is not an extension, so the path comes back unchanged.
  EXPECT_EQ(PathWithoutExtension(QStringLiteral("/a.b/photo")), QStringLiteral("/a.b/photo"));
  EXPECT_EQ(LowerExtension(QStringLiteral("/x/photo."), &dot), QString());
  EXPECT_TRUE(dot);
  EXPECT_EQ(FileNameOf(QStringLiteral("/a.b/c.d/e.png")), QStringLiteral("e.png"));
}

TEST(ImageWriter, TheNameChoosesTheFormat) {
  QTemporaryDir dir;
  const QImage picture = PhotoLikePicture(30, 20);
  const struct {
    const char* name;
    ImageFileFormat format;
    const char* readAs;
  } cases[] = {
      {"a.png", ImageFileFormat::Png, "png"},   {"b.PNG", ImageFileFormat::Png, "png"},
      {"c.jpg", ImageFileFormat::Jpeg, "jpeg"}, {"d.Jpeg", ImageFileFormat::Jpeg, "jpeg"},
      {"e.bmp", ImageFileFormat::Bmp, "bmp"},   {"f.jpe", ImageFileFormat::Bmp, "bmp"},
      {"g", ImageFileFormat::Bmp, "bmp"},       {"h.png.d/i.dat", ImageFileFormat::Bmp, "bmp"},
  };
  // The folder must exist before "h.png.d/i.dat" can be written. Its ".png" belongs to the folder,
  // so the file's extension is "dat" and it falls back to BMP, as do the unknown ".jpe" and the
  // bare name "g".
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("h.png.d")));
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    EXPECT_EQ(FormatForName(path), c.format) << c.name;
    ASSERT_TRUE(WriteImageFile(picture, path)) << c.name;
    QImageReader reader(path);
    // Deciding by content makes the check report what was actually written, not what the extension
    // claims.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(c.readAs)) << c.name;
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), picture.size()) << c.name;
    // PNG and BMP must come back exactly. JPEG is lossy, so a channel may differ by up to 40.
    EXPECT_LE(LargestDifference(back, picture), c.format == ImageFileFormat::Jpeg ? 40 : 0)
        << c.name;
  }
}

TEST(ImageWriter, JpegFilesAreTheProgramsEncoding) {
  QTemporaryDir dir;
  const QImage picture = PhotoLikePicture(30, 20);
  const QString path = dir.filePath(QStringLiteral("p.jpg"));
  ASSERT_TRUE(WriteImageFile(picture, path));
  QBuffer direct;
  direct.open(QIODevice::WriteOnly);
  // Encoding the same picture straight into a buffer gives the exact bytes the file must hold, so
  // the writer adds nothing of its own around the encoder.
  EncodeJpeg(picture, direct);
  EXPECT_EQ(FileBytes(path), direct.data());
}

TEST(ImageWriter, PngKeepsTransparency) {
  QTemporaryDir dir;
  // A fully transparent picture with one opaque pixel. Read back, it must still have an alpha
  // channel, alpha 0 at (0, 0) and the exact opaque colour at (1, 1).
  QImage button(4, 4, QImage::Format_ARGB32);
  button.fill(Qt::transparent);
  button.setPixel(1, 1, qRgba(10, 20, 30, 255));
  const QString path = dir.filePath(QStringLiteral("button.png"));
  ASSERT_TRUE(WriteImageFile(button, path));
  const QImage back(path);
  EXPECT_TRUE(back.hasAlphaChannel());
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_EQ(back.pixel(1, 1), qRgba(10, 20, 30, 255));
}

// A failed write says why and leaves an earlier file of the name as it was.
TEST(ImageWriter, FailuresSayWhyAndKeepTheEarlierFile) {
  QTemporaryDir dir;
  const QImage picture = PhotoLikePicture(8, 8);
  const struct {
    const char* name;
    QString path;
    const char* reason;
  } cases[] = {
      {"missing folder", dir.filePath(QStringLiteral("gone/a.bmp")), "does not exist"},
      {"a folder of that name", dir.path(), "folder of that name"},
      {"a file where the folder should be", dir.filePath(QStringLiteral("plain.txt/a.bmp")),
       "not a folder"},
      {"a folder nothing can be created in", QStringLiteral("/proc/tessary-test.bmp"),
       "cannot be created"},
  };
  // A regular file named "plain.txt" gives the third case a file where a folder is expected.
  ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("plain.txt")), "x"));
  for (const auto& c : cases) {
    // Each case must fail, and its reason must contain the phrase as a substring, so fuller
    // messages still pass.
    const WriteResult result = WriteImageFile(picture, c.path);
    EXPECT_FALSE(result) << c.name;
    EXPECT_TRUE(result.reason.contains(QLatin1String(c.reason)))
        << c.name << ": " << result.reason.toStdString();
  }

  // An encoding that fails half way (JPEG holds at most 65500 pixels a side).
  const QString earlier = dir.filePath(QStringLiteral("earlier.jpg"));
  ASSERT_TRUE(WriteBytes(earlier, "the earlier file"));
  // A width of 70000 is past JPEG's limit, so encoding fails after the write has begun. The
  // earlier file's text must survive byte for byte.
  const WriteResult wide = WriteImageFile(QImage(70000, 2, QImage::Format_RGB888), earlier);
  EXPECT_FALSE(wide);
  EXPECT_TRUE(wide.reason.contains(QLatin1String("65500"))) << wide.reason.toStdString();
  EXPECT_EQ(FileBytes(earlier), QByteArray("the earlier file"));
  // The two files are "plain.txt" and "earlier.jpg"; any third entry would be what the failed
  // write left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST(ImageWriter, AFullDeviceSaysSoAndStaysADevice) {
  const QString full = QStringLiteral("/dev/full");
  // Where /dev/full is missing or is an ordinary file, writing would not meet the full-device
  // error, so the test is skipped.
  if (!QFileInfo(full).exists() || QFileInfo(full).isFile()) GTEST_SKIP() << "no /dev/full";
  const WriteResult result = WriteImageFile(PhotoLikePicture(200, 200), full);
  EXPECT_FALSE(result);
  EXPECT_TRUE(result.reason.contains(QLatin1String("No space left")))
      << result.reason.toStdString();
  // The device must still not be a regular file, so the writer did not replace it with a new file
  // of that name.
  EXPECT_FALSE(QFileInfo(full).isFile());
}

TEST(ImageWriter, AReadOnlyFolderSaysSo) {
  // The superuser ignores permission bits, so the refused write would succeed.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bmp"));
  ASSERT_TRUE(WriteBytes(path, "earlier"));
  // The folder becomes read and search only. No new entry can be created in it, though the earlier
  // file still exists.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const WriteResult result = WriteImageFile(PhotoLikePicture(8, 8), path);
  // Write permission comes back before any check, so the temporary folder can still be removed at
  // the end.
  QFile::setPermissions(dir.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_FALSE(result);
  // "ermission" matches both "Permission" and "permission".
  EXPECT_TRUE(result.reason.contains(QLatin1String("ermission"))) << result.reason.toStdString();
  EXPECT_EQ(FileBytes(path), QByteArray("earlier"));
}

// The bytes of file i of a batch: sizes from a few bytes to several megabytes, each file's
// own.
QByteArray BatchBytes(int i, qsizetype size) {
  // Every byte starts as the letter for i mod 26, so file 27 is all 'b'.
  QByteArray bytes(size, char('a' + i % 26));
  // The first eight bytes become the number padded to eight characters ("27" followed by six
  // spaces), so files sharing a letter still differ.
  return bytes.replace(0, 8, QByteArray::number(i).leftJustified(8));
}

// File i of the folder is "f<i>.bin". Names lists every entry except "." and "..", folders
// included, so leftovers of any kind are counted.
struct BatchFolder {
  QTemporaryDir dir;
  QString Path(int i) const { return dir.filePath(QStringLiteral("f%1.bin").arg(i)); }
  QStringList Names() const {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  }
};

TEST(FileBatch, FilesAppearWholeAndTogetherAtTheCommit) {
  BatchFolder folder;
  // Files 3 and 20 exist before the batch, so the test can see that Add leaves them alone until
  // Commit.
  ASSERT_TRUE(WriteBytes(folder.Path(3), "earlier"));
  ASSERT_TRUE(WriteBytes(folder.Path(20), "earlier"));
  // Sizes cycle by i % 5: 9 bytes, 60000, 3 MiB (3145728), one byte under 1 MiB, and exactly 1
  // MiB.
  const qsizetype sizes[] = {9, 60000, 3 << 20, (1 << 20) - 1, 1 << 20};
  auto size = [&](int i) { return sizes[i % 5]; };
  {
    FileBatch batch;
    ASSERT_TRUE(batch.Add(
        30, [&](int i) { return folder.Path(i); },
        [&](int i, QIODevice& out) {
          const QByteArray bytes = BatchBytes(i, size(i));
          // A 60000-byte file goes in one write. A 1048576-byte file goes in 14 full pieces and a
          // last one of 68576 bytes.
          for (qsizetype at = 0; at < bytes.size(); at += 70000)  // in pieces of any size
            ASSERT_EQ(out.write(bytes.mid(at, 70000)), qMin<qsizetype>(70000, bytes.size() - at));
        }));
    // After Add, none of the 30 files is in place yet: file 3 still holds "earlier" and file 0
    // does not exist.
    EXPECT_EQ(FileBytes(folder.Path(3)), QByteArray("earlier"));  // nothing in place yet
    EXPECT_FALSE(QFile::exists(folder.Path(0)));
    // The inner block destroys the batch right after Commit, so the checks below see the state
    // that remains once it is gone.
    ASSERT_TRUE(batch.Commit());
  }
  for (int i = 0; i < 30; ++i) EXPECT_EQ(FileBytes(folder.Path(i)), BatchBytes(i, size(i))) << i;
  // Exactly 30 entries means files 3 and 20 were replaced, not doubled, and no temporary remains.
  EXPECT_EQ(folder.Names().size(), 30);  // no temporary file left

  // A folder that took the place of a file before the commit stays as it was.
  FileBatch batch;
  ASSERT_TRUE(batch.Add(
      3, [&](int i) { return folder.Path(i); },
      [&](int i, QIODevice& out) { out.write(BatchBytes(i + 100, 10)); }));
  // Between Add and Commit, f1.bin is replaced by a non-empty folder, which a file cannot replace.
  ASSERT_TRUE(QFile::remove(folder.Path(1)));
  ASSERT_TRUE(QDir(folder.dir.path()).mkpath(QStringLiteral("f1.bin/inside")));
  // Commit stops at file 1. File 0 gets the new bytes, the folder stays, and file 2 keeps the
  // first batch's content.
  const WriteResult committed = batch.Commit();
  EXPECT_FALSE(committed);
  EXPECT_TRUE(committed.reason.contains(QLatin1String("cannot be put in place")))
      << committed.reason.toStdString();
  EXPECT_TRUE(QFileInfo(folder.Path(1) + QStringLiteral("/inside")).isDir());
  EXPECT_EQ(FileBytes(folder.Path(0)), BatchBytes(100, 10));
  EXPECT_EQ(FileBytes(folder.Path(2)), BatchBytes(2, size(2)));  // not put in place
  // Again 30 entries, so the failed commit left no temporaries.
  EXPECT_EQ(folder.Names().size(), 30);
}

// Whatever the threads do, the outcome is that of writing the files one after another: the
// first failure in order decides, the files before it are kept, none after it.
TEST(FileBatch, TheFirstFailureInOrderDecides) {
  BatchFolder folder;
  // Folders named f37.bin and f60.bin block those two files. Index 37 comes before both the throw
  // at 50 and the folder at 60.
  ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("f37.bin")));
  ASSERT_TRUE(QDir(folder.dir.path()).mkdir(QStringLiteral("f60.bin")));
  {
    FileBatch batch;
    // Add reports the index and reason of the first failing file in index order. The WriteError
    // thrown for file 50 is a later failure and goes unreported.
    const FileBatch::Outcome added = batch.Add(
        100, [&](int i) { return folder.Path(i); },
        [&](int i, QIODevice& out) {
          if (i == 50) throw WriteError(QStringLiteral("later"));
          out.write(BatchBytes(i, 5000));
        });
    EXPECT_EQ(added.failed, 37);
    EXPECT_EQ(added.reason, QStringLiteral("There is a folder of that name."));
    // Commit still succeeds and puts in place only files 0 to 36, those before the reported
    // failure.
    ASSERT_TRUE(batch.Commit());
  }
  for (int i = 0; i < 37; ++i) EXPECT_EQ(FileBytes(folder.Path(i)), BatchBytes(i, 5000)) << i;
  // The folder holds 37 files plus the two folders, with nothing from index 38 on.
  EXPECT_EQ(folder.Names().size(), 37 + 2);

  // A fault of what is being written goes on to the caller, and nothing of the batch stays.
  BatchFolder other;
  try {
    FileBatch batch;
    (void)batch.Add(
        100, [&](int i) { return other.Path(i); },
        [&](int i, QIODevice& out) {
          out.write(BatchBytes(i, 5000));
          // An ImageError is not treated as the failure of one file: Add passes it on. Of the
          // faults at 12 and 70, the earlier one in order is the one seen.
          if (i == 12 || i == 70) throw ImageError(QStringLiteral("fault %1").arg(i));
        });
    ADD_FAILURE() << "no exception";
  } catch (const ImageError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("fault 12"));
  }
  // Not even the files before 12 remain, nor any temporaries.
  EXPECT_TRUE(other.Names().isEmpty());
}

#ifdef Q_OS_UNIX
// A disk that fills up in the middle of a file (here: the largest file the process may
// write) fails that file, says why, and leaves no part of it.
TEST(FileBatch, AFileThatCannotBeWrittenWholeSaysWhy) {
  BatchFolder folder;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit limited = before;
  // The soft file-size limit becomes 3 MiB (3145728 bytes). File 5, at 4 MiB, crosses it; the
  // 1000-byte files do not.
  limited.rlim_cur = 3 << 20;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
  // process. The old handler is kept so it can be restored.
  const auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  // Declared outside the block so it can be checked after the limit is restored.
  FileBatch::Outcome added;
  {
    FileBatch batch;
    added = batch.Add(
        8, [&](int i) { return folder.Path(i); },
        [&](int i, QIODevice& out) { out.write(BatchBytes(i, i == 5 ? 4 << 20 : 1000)); });
    EXPECT_TRUE(batch.Commit());
  }
  // The limit and signal handler come back before the checks, so the rest of the run is not
  // limited.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);
  // File 5 is the first failure, so files 0 to 4 are kept.
  EXPECT_EQ(added.failed, 5);
  EXPECT_EQ(added.reason, QStringLiteral("The file could not be written: File too large."));
  // Five entries means no partial file 5 and no temporary remain.
  EXPECT_EQ(folder.Names().size(), 5);
  EXPECT_EQ(FileBytes(folder.Path(4)), BatchBytes(4, 1000));
}
#endif

}  // namespace
