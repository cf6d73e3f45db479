// The real dialogs, as the user first sees them.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt_services.h"
#include "tests/support/window_fixture.h"

using namespace platform;

namespace {

class QtDialogsTest : public ServicesTest {};

// Quick font opens on the window font's normal style, not on the first style of the family
// that the dialog happens to list.
TEST_F(QtDialogsTest, TheFontDialogOpensOnTheNormalStyleOfTheWindowFont) {
  Font initial;
  initial.name = QStringLiteral("MS Sans Serif");
  initial.size = 8;
  QFont shown;
  QString style;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentFont();
    style = shown.styleName();
    dialog->reject();
  });
  EXPECT_FALSE(QtDialogs().FontChoice(nullptr, initial));
  EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(shown.style(), QFont::StyleNormal);
  EXPECT_EQ(shown.weight(), QFont::Normal);
  EXPECT_EQ(shown.pointSize(), 8);
}

// Where one family comes from several foundries the dialog lists "Family [foundry]"; the
// chosen font's face name is the family alone, as a page's font-family needs it.
TEST_F(QtDialogsTest, TheChosenFontIsNamedByItsFamilyWithoutTheFoundry) {
  QString listed;
  for (const QString& family : QFontDatabase::families())
    if (family.endsWith(QLatin1Char(']')) && family.contains(QStringLiteral(" ["))) {
      listed = family;
      break;
    }
  if (listed.isEmpty()) GTEST_SKIP() << "no family here comes from two foundries";
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->setCurrentFont(QFontDatabase::font(listed, QString(), 12));
    dialog->accept();
  });
  const std::optional<Font> chosen = QtDialogs().FontChoice(nullptr, Font{});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, listed.left(listed.indexOf(QStringLiteral(" ["))));
}

// The open dialog shows each filter's label exactly as the program gives it, and its
// patterns match names in either case, as on the classic platform.
TEST_F(QtDialogsTest, FileDialogsShowTheLabelsAsGivenAndMatchNamesInEitherCase) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"PHOTO.JPG", "small.jpeg", "notes.txt"}) {
    QFile f(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  OpenRequest request;
  request.title = QStringLiteral("Open");
  request.filter = QStringLiteral("JPEG's (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap image ( *.bmp)|*.bmp");
  request.initialDir = folder.path();

  QStringList labels, listed;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    for (int i = 0; i < types->count(); ++i) labels << types->itemText(i);
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    // The folder is read on a thread of the dialog's own.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::AllEvents, 50);
      listed.clear();
      const QModelIndex root = view->rootIndex();
      for (int row = 0; row < view->model()->rowCount(root); ++row)
        listed << view->model()->index(row, 0, root).data().toString();
      if (listed.size() >= 2) break;
    }
    dialog->reject();
  });
  EXPECT_FALSE(QtDialogs().Open(nullptr, request));
  EXPECT_EQ(labels, (QStringList{QStringLiteral("JPEG's (*.jpg;*.jpeg)"),
                                 QStringLiteral("Bitmap image ( *.bmp)")}));
  listed.sort();
  EXPECT_EQ(listed, (QStringList{QStringLiteral("PHOTO.JPG"), QStringLiteral("small.jpeg")}));
}

// The picture-preview form shows the picture under the cursor, scaled down to fit, with its
// size in pixels; the plain form has no preview.
TEST_F(QtDialogsTest, ThePreviewFormShowsThePictureAndItsSize) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage wide(600, 150, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(folder.filePath(QStringLiteral("wide.png"))));
  for (bool preview : {true, false}) {
    SCOPED_TRACE(preview);
    OpenRequest request;
    request.initialDir = folder.path();
    request.preview = preview;
    QString sizeText;
    QSize shown;
    bool hasPreview = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* label = dialog->findChild<QLabel*>(QStringLiteral("picturePreview"));
      auto* size = dialog->findChild<QLabel*>(QStringLiteral("picturePreviewSize"));
      hasPreview = label && size;
      QElapsedTimer waited;
      waited.start();
      auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
      ASSERT_NE(view, nullptr);
      // The folder is read on a thread of the dialog's own; then the cursor goes to the file.
      while (hasPreview && waited.elapsed() < 5000 && size->text().isEmpty()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
          if (view->model()->index(row, 0, root).data().toString() == QLatin1String("wide.png"))
            view->setCurrentIndex(view->model()->index(row, 0, root));
      }
      if (hasPreview) {
        sizeText = size->text();
        shown = label->pixmap().size();
      }
      dialog->reject();
    });
    EXPECT_FALSE(QtDialogs().Open(nullptr, request));
    EXPECT_EQ(hasPreview, preview);
    if (preview) {
      EXPECT_EQ(sizeText, QStringLiteral("600 x 150"));
      EXPECT_EQ(shown, QSize(156, 39));
    }
  }
}

}  // namespace
