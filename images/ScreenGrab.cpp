/*
 * Runs the "Copy Screen" window. Two red squares beside the labels are the drag handles: a press
 * in one starts marking that corner, moves show the screen coordinate inside the square, and the
 * release stores it in CornerX1/Y1 (top) or CornerX2/Y2 (bottom) and sets TopSet or BottomSet.
 * Where screen reading is not live, the press opens a FrozenScreen snapshot whose callbacks do the
 * same marking. Both copy buttons need both corners: Capture hides the window, waits half a
 * second, grabs the marked area into CapturedBitmap and shows the window again.
 */
#include "images/ScreenGrab.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include "images/image_writer.h"
#include "images/output_name.h"
#include "images/picture.h"
#include "platform/controls.h"
#include "platform/services.h"

using namespace platform;
using namespace screen_copy;

Tfo9ScreenCopy* fo9ScreenCopy = nullptr;

namespace {

// Paints the 16x16 button glyph in code: a dark blue square with two white rectangles on a
// transparent background.
QIcon FileGlyph() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(QColor(0, 0, 128));
  p.drawRect(1, 1, 13, 13);  // a diskette
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 7, 5);
  p.drawRect(3, 9, 9, 5);
  p.end();
  return QIcon(pm);
}

}  // namespace

void WaitMilliseconds(int ms) {
  // Zero, negative and one-second-or-longer waits return at once; Capture's 500 ms is within
  // range.
  if (ms <= 0 || ms >= 1000) return;
  // Every 5 ms tick checks both the platform clock and the elapsed timer, and whichever passes ms
  // first ends the loop.
  const qint64 until = platform::clock().Milliseconds() + ms;
  QElapsedTimer elapsed;  // the end, should the clock be held still
  elapsed.start();
  QEventLoop loop;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    if (platform::clock().Milliseconds() >= until || elapsed.elapsed() >= ms) loop.quit();
  });
  timer.start();
  loop.exec();
}

Tfo9ScreenCopy::Tfo9ScreenCopy() : Form(QStringLiteral("Copy Screen"), 217, 191) {
  RegisterWindow(WindowId::ScreenCopy, this);
  setCursor(Qt::CrossCursor);
  la9Left =
      MakeWrappedLabel(this,
                       QStringLiteral("Left click in top square, drag cursor to top left corner of "
                                      "required section and release"),
                       1, 0, 134, 39);
  la9Right =
      MakeWrappedLabel(this,
                       QStringLiteral("Left click in bottom square, drag cursor to bottom right of "
                                      "required section and release "),
                       0, 45, 136, 39);
  // The labels are refitted before DrawSquares reads their geometry, so the squares sit beside
  // their final size.
  FitWrappedLabel(la9Left);
  FitWrappedLabel(la9Right);
  bu9WholeScreen = MakeButton(this, QStringLiteral("Whole screen"), 7, 96, 75, 25,
                              QStringLiteral("Select whole screen for copy"));
  bb9ClipboardCopy =
      MakeCopyButton(this, 95, 96, QStringLiteral("Copy selected area to Clipboard"));
  bb9CopyToFile = MakeCopyButton(this, 135, 96, QStringLiteral("Copy image to file"));
  bb9CopyToFile->setIcon(FileGlyph());
  bu9MainMenu = MakeButton(this, QStringLiteral("Main menu"), 11, 130);
  bu9Quit = MakeButton(this, QStringLiteral("Quit"), 93, 130);
  sd9CopyBitmap.request.defaultExt = QStringLiteral("bmp");
  sd9CopyBitmap.request.filter = QStringLiteral("Bitmap file (*.bmp)|*.bmp");
  sd9CopyBitmap.request.overwritePrompt = false;

  connect(bu9WholeScreen, &QPushButton::clicked, this, &Tfo9ScreenCopy::bu9WholeScreenClick);
  connect(bb9ClipboardCopy, &QToolButton::clicked, this, &Tfo9ScreenCopy::bb9ClipboardCopyClick);
  connect(bb9CopyToFile, &QToolButton::clicked, this, &Tfo9ScreenCopy::bb9CopyToFileClick);
  connect(bu9MainMenu, &QPushButton::clicked, this, &Tfo9ScreenCopy::bu9MainMenuClick);
  connect(bu9Quit, &QPushButton::clicked, this, &Tfo9ScreenCopy::bu9QuitClick);
}

Tfo9ScreenCopy::~Tfo9ScreenCopy() {
  if (fo9ScreenCopy == this) fo9ScreenCopy = nullptr;
}

void Tfo9ScreenCopy::DrawSquares() {
  // The square positions are recomputed from the labels on each paint and stored, because
  // hit-testing and DrawText use the stored values.
  const Squares s = SquaresBeside(la9Left->geometry(), la9Right->geometry());
  SquareLeft = s.left;
  TopSquareTop = s.topSquareTop;
  BottomSquareTop = s.bottomSquareTop;
  Canvas& c = canvas();
  // The window colour fills the whole strip from the top square to the bottom one, wiping earlier
  // coordinate text, before each square is outlined in red 2 pixels wide.
  c.brush = Brush{Color()};
  c.FillRect(SquareLeft, TopSquareTop, SquareLeft + kSquareWidth, BottomSquareTop + kSquareHeight);
  c.pen = Pen{kRed, 2};
  c.Rectangle(SquareLeft, TopSquareTop, SquareLeft + kSquareWidth, TopSquareTop + kSquareHeight);
  c.Rectangle(SquareLeft, BottomSquareTop, SquareLeft + kSquareWidth,
              BottomSquareTop + kSquareHeight);
  c.pen = Pen{};
}

void Tfo9ScreenCopy::DrawText(bool top, const QString& text) {
  Canvas& c = canvas();
  c.brush = Brush{Color()};
  c.font = Font{};
  c.TextOut(SquareLeft + 5, (top ? TopSquareTop : BottomSquareTop) + 5, text);
}

void Tfo9ScreenCopy::FormPaint() {
  DrawSquares();
  // Only corners already set have their text redrawn, so a repaint during a drag drops the text of
  // the unfinished corner.
  if (TopSet) DrawText(true, TopText);
  if (BottomSet) DrawText(false, BottomText);
}

void Tfo9ScreenCopy::FormMouseDown(MouseButton button, int x, int y) {
  // Presses while a frozen snapshot is up are ignored; Dragging is reset so a press outside both
  // squares ends a drag whose release was missed.
  if (button == MouseButton::Right || frozen_) return;
  Dragging = false;
  const Squares s{SquareLeft, TopSquareTop, BottomSquareTop};
  const Hit hit = HitSquare(s, x, y);
  if (hit == Hit::None) return;
  DraggingTop = hit == Hit::Top;
  if (platform::screen().Reading() == ScreenReading::Live)
    Dragging = true;  // the window keeps the mouse until the release
  else
    MarkOnFrozenScreen();
}

void Tfo9ScreenCopy::FormMouseMove(int x, int y) {
  if (!Dragging) return;
  // Client coordinates become screen coordinates, so the shown text and the stored corner are in
  // desktop pixels.
  const QString text = CoordinateText(platform::screen().ClientToScreen(this, QPoint(x, y)));
  (DraggingTop ? TopText : BottomText) = text;
  DrawText(DraggingTop, text);
}

void Tfo9ScreenCopy::FormMouseUp(MouseButton, int x, int y) {
  if (!Dragging) return;
  SetCorner(platform::screen().ClientToScreen(this, QPoint(x, y)));
}

// Shared by the window's release and the frozen screen's release; DraggingTop, set at the press,
// picks which corner is stored.
void Tfo9ScreenCopy::SetCorner(QPoint at) {
  const QString text = CoordinateText(at);
  if (DraggingTop) {
    CornerX1 = at.x(), CornerY1 = at.y(), TopSet = true, TopText = text;
  } else {
    CornerX2 = at.x(), CornerY2 = at.y(), BottomSet = true, BottomText = text;
  }
  Dragging = false;
  // The last move showed the text already, unless the release came without one.
  DrawText(DraggingTop, text);
}

void Tfo9ScreenCopy::MarkOnFrozenScreen() {
  Screen::Picture picture = platform::screen().Snapshot();
  // A null snapshot means the screen cannot be read: nothing is frozen and the user is told.
  if (picture.image.isNull()) {
    TellScreenUnreadable();
    return;
  }
  // Kept so a cancel can restore the text shown before the mark began.
  const QString textBefore = DraggingTop ? TopText : BottomText;
  // While frozen_ is set, FormMouseDown ignores presses; end clears it again.
  frozen_ = new FrozenScreen(std::move(picture), this, this);
  const auto end = [this] {
    frozen_->Close();
    frozen_ = nullptr;
  };
  frozen_->onMove = [this](QPoint at) {
    const QString text = CoordinateText(at);
    (DraggingTop ? TopText : BottomText) = text;
    DrawText(DraggingTop, text);
  };
  // The corner is stored before the snapshot is closed.
  frozen_->onRelease = [this, end](MouseButton, QPoint at) {
    SetCorner(at);
    end();
  };
  // Cancel restores the earlier text and repaints through FormPaint, which shows text only for
  // corners already set.
  frozen_->onCancel = [this, end, textBefore] {
    (DraggingTop ? TopText : BottomText) = textBefore;
    FormPaint();
    end();
  };
  frozen_->Show();
}

void Tfo9ScreenCopy::TellScreenUnreadable() {
  ShowMessage(this,
              QStringLiteral("This desktop does not let programs read the screen, so nothing "
                             "can be copied from it."),
              QStringLiteral("Copy Screen"));
}

void Tfo9ScreenCopy::bu9WholeScreenClick() {
  const QRect whole = platform::screen().Geometry();
  Dragging = false;
  // The far corner is left plus width and top plus height, one past the last pixel: a 1920x1080
  // screen at 0,0 gives (0,0) and (1920,1080).
  CornerX1 = whole.left(), CornerY1 = whole.top(), TopSet = true;
  CornerX2 = whole.left() + whole.width(), CornerY2 = whole.top() + whole.height(),
  BottomSet = true;
  DrawSquares();
  // A desktop starting at the origin shows WholeScreenTopText for its top corner rather than
  // coordinates.
  TopText = whole.topLeft().isNull() ? WholeScreenTopText() : CoordinateText(whole.topLeft());
  BottomText = CoordinateText(QPoint(CornerX2, CornerY2));
  DrawText(true, TopText);
  DrawText(false, BottomText);
}

void Tfo9ScreenCopy::GetImage() {
  CapturedBitmap =
      platform::screen().Grab(MarkedArea(QPoint(CornerX1, CornerY1), QPoint(CornerX2, CornerY2)));
}

bool Tfo9ScreenCopy::Capture() {
  if (!TopSet || !BottomSet) return false;
  // An empty area is refused with a message before the window is hidden.
  if (MarkedArea(QPoint(CornerX1, CornerY1), QPoint(CornerX2, CornerY2)).isEmpty()) {
    ShowMessage(this, QStringLiteral("The marked area is empty"),
                QStringLiteral("Nothing to copy"));
    return false;
  }
  hide();
  WaitMilliseconds(500);  // for the windows underneath to repaint
  GetImage();
  show();
  if (CapturedBitmap.isNull()) {
    TellScreenUnreadable();
    return false;
  }
  return true;
}

void Tfo9ScreenCopy::bb9ClipboardCopyClick() {
  RunGuarded(this, [this] {
    if (!Capture()) return;
    clipboard().SetImage(CapturedBitmap);
    CapturedBitmap = QImage();
  });
}

void Tfo9ScreenCopy::bb9CopyToFileClick() {
  RunGuarded(this, [this] {
    if (!Capture()) return;
    // The capture is moved out before the save dialog, so the member is already empty if the
    // dialog is cancelled or the write fails.
    const QImage captured = std::exchange(CapturedBitmap, QImage());
    if (!sd9CopyBitmap.Execute()) return;
    const QString path = sd9CopyBitmap.fileName;
    if (!ExtensionRuleAccepts(path)) {
      ShowMessage(this, QDir::toNativeSeparators(path), QStringLiteral("Invalid file extension"));
      return;
    }
    if (const WriteResult written = WriteImageFile(captured, path); !written)
      throw ImageError(QStringLiteral("%1 could not be written. %2")
                           .arg(QDir::toNativeSeparators(path), written.reason));
  });
}

void Tfo9ScreenCopy::bu9MainMenuClick() {
  CapturedBitmap = QImage();
  SwitchTo(WindowId::Start);
}

void Tfo9ScreenCopy::bu9QuitClick() {
  CapturedBitmap = QImage();
  Terminate();
}

// Closing the window takes the Quit path: the bitmap is dropped and Terminate called.
void Tfo9ScreenCopy::FormClose() { bu9QuitClick(); }
