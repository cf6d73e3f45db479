#include "platform/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <cmath>

#include "platform/desktop_portal.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/hsl_dialog.h"
#include "platform/native_pointer.h"

namespace platform {

QString ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt takes the last parenthesised group as the patterns; the dialogs hide that group,
    // so the user reads the label exactly as the program gives it.
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return out.join(QStringLiteral(";;"));
}

namespace {
QString NthFilter(const QString& qtFilter, int index) {
  const QStringList all = qtFilter.split(QStringLiteral(";;"));
  return index >= 1 && index <= all.size() ? all[index - 1] : QString();
}

// What every file dialog of the program shares: the labels shown as given, and patterns
// that match names in either case (PHOTO.JPG is a JPEG as much as photo.jpg).
void Prepare(QFileDialog& dialog, const QString& filter, int filterIndex,
             const QString& defaultExt) {
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  // A classic default extension may be given with its dot (".bmp").
  if (!defaultExt.isEmpty())
    dialog.setDefaultSuffix(defaultExt.startsWith(QLatin1Char('.')) ? defaultExt.mid(1)
                                                                    : defaultExt);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  const QString qtFilter = ToQtFilter(filter);
  if (!qtFilter.isEmpty()) dialog.setNameFilter(qtFilter);
  const QString selected = NthFilter(qtFilter, filterIndex);
  if (!selected.isEmpty()) dialog.selectNameFilter(selected);
}

// The picture-preview form of the open dialog: beside the list, the picture under the
// cursor scaled down to fit a square, and its natural size in pixels below it.
void AddPicturePreview(QFileDialog& dialog) {
  constexpr int kSide = 160;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
  if (!grid) return;
  auto* picture = new QLabel(&dialog);
  picture->setObjectName(QStringLiteral("picturePreview"));
  picture->setFixedSize(kSide, kSide);
  picture->setAlignment(Qt::AlignCenter);
  picture->setFrameShape(QFrame::StyledPanel);
  auto* size = new QLabel(&dialog);
  size->setObjectName(QStringLiteral("picturePreviewSize"));
  size->setAlignment(Qt::AlignHCenter);
  auto* column = new QVBoxLayout;
  column->addWidget(picture);
  column->addWidget(size);
  column->addStretch();
  grid->addLayout(column, 1, grid->columnCount());
  QObject::connect(
      &dialog, &QFileDialog::currentChanged, picture, [picture, size](const QString& path) {
        picture->clear();
        size->clear();
        QImageReader reader(path);
        const QSize natural = reader.size();  // from the header alone
        if (natural.isEmpty()) return;
        size->setText(QStringLiteral("%1 x %2").arg(natural.width()).arg(natural.height()));
        const QSize box(kSide - 4, kSide - 4);
        if (natural.width() > box.width() || natural.height() > box.height())
          reader.setScaledSize(natural.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        const QImage image = reader.read();  // null when too large or unreadable: no picture
        if (!image.isNull()) picture->setPixmap(QPixmap::fromImage(image));
      });
}
}  // namespace

std::optional<QStringList> QtDialogs::Open(QWidget* owner, const OpenRequest& r) {
  QFileDialog dialog(owner, r.title, r.initialDir);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  Prepare(dialog, r.filter, r.filterIndex, r.defaultExt);
  if (r.preview) AddPicturePreview(dialog);
  if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  QStringList files = dialog.selectedFiles();
  for (QString& f : files) f = QDir::toNativeSeparators(f);
  return files;
}

std::optional<QString> QtDialogs::Save(QWidget* owner, const SaveRequest& r) {
  QFileDialog dialog(owner, r.title, r.initialDir);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!r.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  Prepare(dialog, r.filter, r.filterIndex, r.defaultExt);
  if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

std::optional<TColor> QtDialogs::Colour(QWidget* owner, TColor initial, bool) {
  // Qt's colour dialog always shows its full form: the custom colours and the hue,
  // saturation, value and red, green, blue fields.
  const QColor c = QColorDialog::getColor(ToQColor(initial), owner);
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<TColor> QtDialogs::HslColour(QWidget* owner, TColor initial) {
  HslDialog dialog(owner, initial);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Colour();
}

namespace {
// Where several foundries supply one family, Qt names it "Family [foundry]"; the face name
// is the family alone.
QString FaceName(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
  return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}
}  // namespace

std::optional<Font> QtDialogs::FontChoice(QWidget* owner, const Font& initial) {
  bool ok = false;
  QFont start = initial.ToQFont();
  start.setPointSize(initial.size > 0 ? initial.size : 8);
  // Qt's font dialog opens on the style the font names, and without one on the first style
  // it lists (an oblique one): name the style of the face that the font is drawn with.
  start.setStyleName(QFontInfo(start).styleName());
  const QFont chosen = QFontDialog::getFont(&ok, start, owner);
  if (!ok) return std::nullopt;
  Font f = initial;
  f.name = FaceName(chosen.family());
  f.size = chosen.pointSize() > 0 ? chosen.pointSize() : (chosen.pixelSize() * 72 + 48) / 96;
  f.height = 0;
  f.bold = chosen.bold();
  f.italic = chosen.italic();
  f.underline = chosen.underline();
  return f;
}

MessageResult QtDialogs::Message(QWidget* owner, const QString& text, const QString& caption,
                                 MessageButtons buttons) {
  QMessageBox box(owner);
  box.setWindowTitle(caption);
  box.setText(text);
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    default: return MessageResult::Ok;
  }
}

void QtDialogs::Beep() { QApplication::beep(); }

void QtClipboard::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString QtClipboard::Text() const { return QGuiApplication::clipboard()->text(); }
void QtClipboard::SetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
QImage QtClipboard::Image() const { return QGuiApplication::clipboard()->image(); }

namespace {

// A screen in physical pixels. Qt keeps each screen's top-left corner as the window system
// gives it and divides only its size by the screen's scale factor.
QRect PhysicalGeometry(const QScreen* s) {
  const QRect g = s->geometry();
  const qreal dpr = s->devicePixelRatio();
  return QRect(g.topLeft(),
               QSize(int(std::lround(g.width() * dpr)), int(std::lround(g.height() * dpr))));
}

QPoint ToPhysical(const QScreen* s, QPoint logical) {
  const QPoint origin = s->geometry().topLeft();
  const qreal dpr = s->devicePixelRatio();
  return origin + QPoint(int(std::lround((logical.x() - origin.x()) * dpr)),
                         int(std::lround((logical.y() - origin.y()) * dpr)));
}

// The pixels of a rectangle of one screen, in physical pixels from the screen's corner.
QImage GrabFromScreen(QScreen* s, const QRect& rect) {
  // Qt grabs in device-independent pixels: grab the logical area that covers the physical
  // rectangle, then cut the physical pixels out of the result.
  const qreal dpr = s->devicePixelRatio();
  const int lx = int(std::floor(rect.x() / dpr)), ly = int(std::floor(rect.y() / dpr));
  const int lr = int(std::ceil((rect.x() + rect.width()) / dpr));
  const int lb = int(std::ceil((rect.y() + rect.height()) / dpr));
  const QPixmap pixmap = s->grabWindow(0, lx, ly, lr - lx, lb - ly);
  if (pixmap.isNull()) return QImage();
  QImage grabbed = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  // Screen pixels, one image pixel each: drawn on a window, one of them covers a client pixel.
  grabbed.setDevicePixelRatio(1);
  const qreal scale = grabbed.width() > 0 ? grabbed.width() / qreal(lr - lx) : dpr;
  const QPoint offset(int(std::lround(rect.x() - lx * scale)),
                      int(std::lround(rect.y() - ly * scale)));
  if (offset.isNull() && grabbed.size() == rect.size()) return grabbed;
  return grabbed.copy(QRect(offset, rect.size()));
}

}  // namespace

int QtScreen::BitsPerPixel() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->depth() : 24;
}

QRect QtScreen::Geometry() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? PhysicalGeometry(s) : QRect();
}

ScreenReading QtScreen::Reading() const {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
             ? ScreenReading::Snapshot
             : ScreenReading::Live;
}

QImage QtScreen::Grab(const QRect& rect) const {
  if (Reading() == ScreenReading::Snapshot) {
    const Picture whole = Snapshot();
    if (whole.image.isNull()) return QImage();
    QImage out(rect.size(), QImage::Format_RGB32);
    if (out.isNull()) return out;
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(whole.origin - rect.topLeft(), whole.image);
    return out;
  }
  QImage out(rect.size(), QImage::Format_RGB32);
  if (out.isNull()) return out;
  out.fill(Qt::black);
  QPainter painter(&out);
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect screenRect = PhysicalGeometry(s);
    const QRect part = rect & screenRect;
    if (part.isEmpty()) continue;
    const QImage pixels = GrabFromScreen(s, part.translated(-screenRect.topLeft()));
    if (pixels.isNull()) return QImage();            // the window system gave nothing
    if (pixels.size() == out.size()) return pixels;  // all on one screen
    painter.drawImage(part.topLeft() - rect.topLeft(), pixels);
  }
  return out;
}

Screen::Picture QtScreen::Snapshot() const {
  QRect logical;  // the virtual desktop as Qt places its screens
  for (const QScreen* s : QGuiApplication::screens()) logical |= s->geometry();
  if (Reading() == ScreenReading::Snapshot) {
    // A non-interactive screenshot, answered at once, or after the user allowed it once.
    return {portal::Screenshot(20000), logical.topLeft()};
  }
  QRect desktop;
  for (const QScreen* s : QGuiApplication::screens()) desktop |= PhysicalGeometry(s);
  return {Grab(desktop), desktop.topLeft()};
}

std::optional<TColor> QtScreen::PickColour() {
  // The portal's picker is interactive: the user may take a while to choose.
  const std::optional<QColor> c = portal::PickColor(120000);
  if (!c) return std::nullopt;
  return FromQColor(*c);
}

QPoint QtScreen::ClientToScreen(const QWidget* window, QPoint client) const {
  const auto* form = qobject_cast<const Form*>(window);
  const QPoint logical = window->mapToGlobal(form ? client + form->ClientOrigin() : client);
  const QScreen* s = window->screen();
  if (!s) return logical;
  const qreal dpr = s->devicePixelRatio();
  if (dpr != 1.0) {
    // Client points are whole scaled pixels, rounded from where the pointer is (either way,
    // left of or above the window): when the point asked for is within a scaled pixel of
    // the pointer, as it is for every mouse event, the pointer's own position is exact.
    if (const std::optional<QPoint> pointer = NativePointerPosition()) {
      const QPointF origin = s->geometry().topLeft();
      const QPointF pointerLogical = origin + (QPointF(*pointer) - origin) / dpr;
      if (std::abs(pointerLogical.x() - logical.x()) < 1 &&
          std::abs(pointerLogical.y() - logical.y()) < 1)
        return *pointer;
    }
  }
  return ToPhysical(s, logical);
}

bool QtShell::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

qint64 QtClock::Milliseconds() const { return QDateTime::currentMSecsSinceEpoch(); }

void QtApplication::Terminate() { QCoreApplication::exit(0); }

void InstallFontSubstitutions() {
  InstallFaceSubstitutions();
  // Every window's controls use the classic window font, 8 points at 96 dots per inch.
  QFont windowFont = Font{}.ToQFont();
  windowFont.setStyleStrategy(QFont::PreferDefault);
  QApplication::setFont(windowFont);
}

}  // namespace platform
