#include "references/Picker.h"

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "platform/dialog_components.h"
#include "platform/services.h"
#include "references/screen_sample.h"

using namespace platform;

Tfo6Picker* fo6Picker = nullptr;

namespace {
const QString kWhiteText = QStringLiteral("FFFFFF");
}

Tfo6Picker::Tfo6Picker() : Form(QStringLiteral("Screen colour picker"), 218, 173) {
  RegisterWindow(WindowId::Picker, this);
  SetOwnPlace(200, 108);
  la6Fore = MakeLabel(this, QStringLiteral("Foreground"), 75, 0);
  la6Back = MakeLabel(this, QStringLiteral("Background"), 143, 1);
  ed6Hexval = MakeEdit(this, 75, 14, 55, 21, true);
  ed6back = MakeEdit(this, 144, 14, 55, 21, true);
  bb6ForeCopy = MakeCopyButton(this, 105, 39, QStringLiteral("Copy foreground value to clipboard"));
  bb6BackCopy = MakeCopyButton(this, 174, 39, QStringLiteral("Copy background value to clipboard"));
  la6Info = MakeWrappedLabel(
      this,
      QStringLiteral("Left click in top left square for foreground, right click background - "
                     "move cursor to wanted pixel and release"),
      76, 68, 129, kStripTop - 68);
  // A size smaller than the window font the hint takes five lines, down to the rainbow strip.
  UseSmallerFont(la6Info);
  bu624bit = MakeButton(this, QStringLiteral("24 bit "), 39, 75, 33, 22,
                        QStringLiteral("24 bit colour selection"));
  bu6Menu = MakeButton(this, QStringLiteral("Menu"), 39, 99, 33, 22,
                       QStringLiteral("Return to main menu"));
  bu6quit = MakeButton(this, QStringLiteral("Quit"), 4, 99, 33, 22);

  connect(bb6ForeCopy, &QToolButton::clicked, this, &Tfo6Picker::bb6ForeCopyClick);
  connect(bb6BackCopy, &QToolButton::clicked, this, &Tfo6Picker::bb6BackCopyClick);
  connect(bu624bit, &QPushButton::clicked, this, &Tfo6Picker::bu624bitClick);
  connect(bu6Menu, &QPushButton::clicked, this, &Tfo6Picker::bu6MenuClick);
  connect(bu6quit, &QPushButton::clicked, this, &Tfo6Picker::bu6quitClick);
  FormCreate();
}

Tfo6Picker::~Tfo6Picker() {
  if (fo6Picker == this) fo6Picker = nullptr;
}

void Tfo6Picker::FormCreate() {
  const QSize screenSize = platform::screen().Size();
  ScreenWidthAtStart = screenSize.width();
  ScreenHeightAtStart = screenSize.height();
  PickForeground = false;
  Picking = false;
  ForeChanged = false;
  SharedForeHex = kWhiteText;
  PickerForeHex = SharedForeHex;
  BackChanged = false;
  SharedBackHex = kWhiteText;
  PickerBackHex = SharedBackHex;
  // Each swatch sits under its edit box, left of its copy button.
  const auto swatchUnder = [](const QWidget* edit) {
    return QRect(edit->x(), edit->y() + edit->height() + 4, edit->width() - 27, 25);
  };
  foreSwatch_ = swatchUnder(ed6Hexval);
  backSwatch_ = swatchUnder(ed6back);
  SetColor(kWindowColour);
}

void Tfo6Picker::CreateImages() {
  if (SampleImage.isNull()) {
    SampleImage = QImage(kSampleSize, kSampleSize, QImage::Format_RGB32);
    SampleImage.fill(Qt::black);
  }
  if (ZoomImage.isNull()) {
    ZoomImage = QImage(kZoomSize, kZoomSize, QImage::Format_RGB32);
    ZoomImage.fill(Qt::black);
  }
}

void Tfo6Picker::ReleaseImages() {
  SampleImage = QImage();
  ZoomImage = QImage();
}

// A rectangle with the current black 1-pixel outline, filled with a colour; the fill
// colour goes back to the window colour afterwards.
void Tfo6Picker::DrawFramed(const QRect& rect, TColor fill) {
  Canvas& c = canvas();
  c.brush.style = BrushStyle::Solid;
  c.brush.color = fill;
  c.Rectangle(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
  c.brush.color = Color();
}

void Tfo6Picker::FormPaint() {
  CreateImages();
  // The picker's own last picks become the shared colours again on every repaint.
  SharedForeHex = PickerForeHex;
  SharedBackHex = PickerBackHex;

  Canvas& c = canvas();
  c.pen = Pen{};
  // Both views start blank until the next pick.
  DrawFramed(kZoomFrame, Color());
  DrawFramed(kActualFrame, Color());
  DrawFramed(foreSwatch_, ColourTextToValue(SharedForeHex));
  ed6Hexval->setText(SharedForeHex);
  DrawFramed(backSwatch_, ColourTextToValue(SharedBackHex));
  ed6back->setText(SharedBackHex);
  PaintSpectrumStrip(c, 0, kStripTop, ClientWidth(), kStripHeight, true);
}

void Tfo6Picker::FormMouseDown(MouseButton button, int, int) {
  if (frozen_) return;  // the pointer's points are the still picture's
  // The press itself picks nothing; the window keeps the mouse until the release.
  PickForeground = button == MouseButton::Left;
  if (platform::screen().Reading() == ScreenReading::Live)
    Picking = true;
  else
    PickWithoutLiveScreen();
}

void Tfo6Picker::FormMouseUp(MouseButton, int, int) {
  // A pick over the still picture ends on the picture.
  if (!frozen_) Picking = false;
}

void Tfo6Picker::FormMouseMove(int x, int y) {
  if (!Picking || frozen_) return;
  const QPoint at = platform::screen().ClientToScreen(this, QPoint(x, y));
  const SampleBounds bounds = SampleRect(at.x(), at.y(), ScreenWidthAtStart, ScreenHeightAtStart);
  const QImage grabbed = platform::screen().Grab(bounds.ToQRect());
  if (grabbed.isNull()) {
    // The window system gave nothing: never a colour read from an empty picture.
    Picking = false;
    PickWithoutLiveScreen();
    return;
  }
  // A screen that has shrunk gives less.
  ShowSample(grabbed.size() == QSize(kSampleSize, kSampleSize)
                 ? grabbed
                 : grabbed.copy(0, 0, kSampleSize, kSampleSize));
}

void Tfo6Picker::ShowSample(const QImage& sample) {
  CreateImages();
  SampleImage = sample.convertToFormat(QImage::Format_RGB32);
  Canvas& c = canvas();
  c.Draw(kSampleAt.x(), kSampleAt.y(), SampleImage);
  MagnifySample(SampleImage, ZoomImage);
  c.Draw(kZoomAt.x(), kZoomAt.y(), ZoomImage);
  TakeColour(FromQRgb(SampleImage.pixel(kSampleCentre, kSampleCentre)));
}

void Tfo6Picker::TakeColour(TColor picked) {
  DrawFramed(PickForeground ? foreSwatch_ : backSwatch_, picked);
  const QString text = JoinColourText(RedOf(picked), GreenOf(picked), BlueOf(picked));
  if (PickForeground) {
    SharedForeHex = text;
    PickerForeHex = text;
    ed6Hexval->setText(text);
  } else {
    SharedBackHex = text;
    PickerBackHex = text;
    ed6back->setText(text);
  }
}

void Tfo6Picker::PickWithoutLiveScreen() {
  Screen::Picture picture = platform::screen().Snapshot();
  if (picture.image.width() >= kSampleSize && picture.image.height() >= kSampleSize) {
    foreBeforePick_ = PickerForeHex;
    backBeforePick_ = PickerBackHex;
    Picking = true;
    frozen_ = new FrozenScreen(std::move(picture), this, this);
    frozen_->onMove = [this](QPoint at) { SampleFrozen(at); };
    frozen_->onPress = [this](MouseButton button, QPoint at) {
      // This button picks: a side that only followed the pointer gets its colour back.
      const bool fore = button == MouseButton::Left;
      if (fore != PickForeground) {
        TakeColour(ColourTextToValue(PickForeground ? foreBeforePick_ : backBeforePick_));
        PickForeground = fore;
      }
      SampleFrozen(at);
    };
    frozen_->onRelease = [this](MouseButton, QPoint at) {
      SampleFrozen(at);
      EndFrozenPick();
    };
    frozen_->onCancel = [this] {
      const bool side = PickForeground;
      PickForeground = true;
      TakeColour(ColourTextToValue(foreBeforePick_));
      PickForeground = false;
      TakeColour(ColourTextToValue(backBeforePick_));
      PickForeground = side;
      EndFrozenPick();
    };
    frozen_->Show();
    return;
  }
  // The desktop's own picker: one colour, no view of the pixels around it.
  if (const std::optional<TColor> colour = platform::screen().PickColour()) {
    TakeColour(*colour);
    return;
  }
  ShowMessage(this,
              QStringLiteral("This desktop does not let programs read the screen, so no colour "
                             "can be picked from it."),
              QStringLiteral("Screen colour picker"));
}

void Tfo6Picker::SampleFrozen(QPoint at) {
  const QImage& image = frozen_->Image();
  const QPoint p = at - frozen_->Origin();
  ShowSample(image.copy(SampleRect(p.x(), p.y(), image.width(), image.height()).ToQRect()));
}

void Tfo6Picker::EndFrozenPick() {
  frozen_->Close();
  frozen_ = nullptr;
  Picking = false;
}

void Tfo6Picker::bb6ForeCopyClick() { ed6Hexval->CopyAll(); }

void Tfo6Picker::bb6BackCopyClick() { ed6back->CopyAll(); }

void Tfo6Picker::bu624bitClick() {
  ReleaseImages();
  SwitchTo(WindowId::All);
  // The shared texts already hold the picks; the 24-bit window takes them at its next paint.
  ForeChanged = true;
  BackChanged = true;
}

void Tfo6Picker::bu6MenuClick() { SwitchTo(WindowId::Start); }

void Tfo6Picker::bu6quitClick() {
  ReleaseImages();
  Terminate();
}

void Tfo6Picker::FormClose() {
  ReleaseImages();
  Terminate();
}

void PaintSpectrumStrip(Canvas& canvas, int x, int y, int width, int height, bool wrap) {
  const Pen savedPen = canvas.pen;
  const QPoint savedPos = canvas.PenPos();
  canvas.pen = Pen{};
  const auto columns = SpectrumColumns(width, wrap);
  for (int i = 0; i < width; ++i) {
    if (!columns[i]) continue;
    canvas.pen.color = *columns[i];
    canvas.MoveTo(x + i, y);
    canvas.LineTo(x + i, y + height);
  }
  canvas.pen = savedPen;
  canvas.MoveTo(savedPos.x(), savedPos.y());
}
