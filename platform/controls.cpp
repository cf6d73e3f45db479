/*
 * Builds the window's basic widgets at fixed client positions and sizes, plus Edit, a line box
 * that adds upper-casing, a colour-code validator and callbacks for leaving the box and for typed
 * characters. Each Make function creates its widget as a child of the given parent, which then
 * owns it. SetColourCode depends on the upper-case handler connected in the Edit constructor and
 * on the validator defined here.
 */
#include "platform/controls.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QValidator>

#include "platform/services.h"

namespace platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // textEdited fires only for user edits, so the setText below does not run this handler again.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!upperCase_) return;
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = cursorPosition();
    setText(upper.left(maxLength()));
    // Clamps the cursor to the new text, which maxLength may have cut short.
    setCursorPosition(std::min(cursor, int(this->text().size())));
  });
}

namespace {
// Drops a leading "#" and refuses a text longer than the code.
class ColourCodeValidator : public QValidator {
 public:
  ColourCodeValidator(int digits, QObject* parent) : QValidator(parent), digits_(digits) {}
  State validate(QString& text, int& cursor) const override {
    if (text.startsWith(QLatin1Char('#'))) {
      text.remove(0, 1);
      // Keeps the cursor on the same character now that the text before it is one shorter.
      cursor = std::max(0, cursor - 1);
    }
    return text.size() <= digits_ ? Acceptable : Invalid;
  }

 private:
  int digits_;
};
}  // namespace

// With 6 digits, a pasted "#ff8800" (7 characters) fits the length limit, the validator drops the
// "#", and the upper-case handler shows "FF8800".
void Edit::SetColourCode(int digits) {
  setMaxLength(digits + 1);  // room for the "#" that the validator drops
  setValidator(new ColourCodeValidator(digits, this));
  SetUpperCase(true);
}

void Edit::CopyAll() {
  selectAll();
  clipboard().SetText(text());
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Switching to another application or opening a menu leaves the box focused within its
  // window: that is not leaving the box.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  if (OnExit) OnExit();
}

void Edit::keyPressEvent(QKeyEvent* event) {
  const QString t = event->text();
  if (OnKeyPress) {
    QChar c;
    // Return and Enter become character 13 whatever text the event carries; keys with no text or
    // several characters, such as arrows or input-method commits, go straight to the line edit.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
      c = QChar(13);
    else if (t.size() == 1)
      c = t[0];
    // A handler that returns true swallows the character, and QLineEdit never sees it.
    if (!c.isNull() && OnKeyPress(c)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int x, int y, TColor fontColour) {
  auto* label = new QLabel(caption, parent);
  label->move(x, y);
  label->adjustSize();
  if (fontColour != kBlack) SetLabelColour(label, fontColour);
  return label;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
  auto* label = new QLabel(caption, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(x, y, w, h);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int x, int y, int w, int h,
                        const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(x, y, w, h);
  // Otherwise a dialog makes the focused push button its default, and Enter would press it.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

Edit* MakeEdit(QWidget* parent, int x, int y, int w, int h, bool readOnly) {
  auto* edit = new Edit(parent);
  edit->setGeometry(x, y, w, h);
  edit->setReadOnly(readOnly);
  return edit;
}

QFrame* MakePanel(QWidget* parent, int x, int y, int w, int h) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(x, y, w, h);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetWidgetColour(panel, kWindowColour);
  return panel;
}

QIcon CopyGlyph() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 8, 10);
  // The second sheet is drawn after the first with a white brush, so it hides the overlap; the
  // three lines at y 7, 9 and 11 are its text.
  p.drawRect(6, 4, 8, 10);
  p.setPen(QColor(0, 0, 128));
  for (int y = 7; y <= 11; y += 2) p.drawLine(8, y, 12, y);
  p.end();
  return QIcon(pm);
}

QToolButton* MakeCopyButton(QWidget* parent, int x, int y, const QString& hint, int size) {
  auto* button = new QToolButton(parent);
  button->setGeometry(x, y, size, size);
  button->setIcon(CopyGlyph());
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

void SetWidgetColour(QWidget* w, TColor c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  pal.setColor(QPalette::Base, ToQColor(c));
  w->setPalette(pal);
  // A child widget paints its Window colour only when it fills its own background.
  w->setAutoFillBackground(true);
}

void UseSmallerFont(QWidget* w) {
  QFont f = w->font();
  // QFontInfo gives the pixel size in use even for a font set in points, so a 13-pixel font
  // becomes 12.
  f.setPixelSize(QFontInfo(f).pixelSize() - 1);
  w->setFont(f);
}

void FitWrappedLabel(QLabel* label) {
  QFont f = label->font();
  for (int size = QFontInfo(f).pixelSize();
       size > 6 && label->heightForWidth(label->width()) > label->height();) {
    f.setPixelSize(--size);
    label->setFont(f);
  }
}

void SetLabelColour(QLabel* label, TColor c) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ToQColor(c));
  label->setPalette(pal);
}

}  // namespace platform
