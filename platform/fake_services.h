#pragma once
// Fakes of the services for tests: scripted answers and a record of what was asked.
#include <QList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace platform {

class FakeDialogs : public Dialogs {
 public:
  struct Asked {
    enum Kind { Open, Save, Colour, Hsl, Font, Message } kind = Open;
    QString title;  // dialog title or message caption
    QString filter;
    QString text;  // message text
    MessageButtons buttons = MessageButtons::Ok;
    TColor initialColour = 0;
    platform::Font initialFont;
    bool fullOpen = false;
    OpenRequest open;
    SaveRequest save;
  };

  // Answers, taken in turn by the dialogs asked. A dialog asked with no answer queued is
  // cancelled (a message box answers with its first button). A colour answers either
  // colour dialog.
  void QueueOpen(QStringList files) { Queue(Answer::Open).files = std::move(files); }
  void QueueSave(QString path) { Queue(Answer::Save).path = std::move(path); }
  void QueueColour(TColor c) { Queue(Answer::Colour).colour = c; }
  void QueueFont(platform::Font f) { Queue(Answer::Font).font = std::move(f); }
  void QueueMessage(MessageResult r) { Queue(Answer::Message).result = r; }
  void QueueCancel() { Queue(Answer::Cancel); }

  std::optional<QStringList> Open(QWidget* owner, const OpenRequest& request) override;
  std::optional<QString> Save(QWidget* owner, const SaveRequest& request) override;
  std::optional<TColor> Colour(QWidget* owner, TColor initial, bool fullOpen) override;
  std::optional<TColor> HslColour(QWidget* owner, TColor initial) override;
  std::optional<platform::Font> FontChoice(QWidget* owner, const platform::Font& initial) override;
  MessageResult Message(QWidget* owner, const QString& text, const QString& caption,
                        MessageButtons buttons) override;
  void Beep() override { ++beeps; }

  std::vector<Asked> asked;
  int beeps = 0;
  size_t Pending() const { return answers_.size(); }

 private:
  struct Answer {
    enum Kind { Cancel, Open, Save, Colour, Font, Message } kind = Cancel;
    QStringList files;
    QString path;
    TColor colour = 0;
    platform::Font font;
    MessageResult result = MessageResult::Ok;
  };
  Answer& Queue(Answer::Kind kind) {
    answers_.emplace_back();
    answers_.back().kind = kind;
    return answers_.back();
  }
  // The next answer; Cancel when none is queued.
  Answer Next();
  std::optional<TColor> AskColour(Asked::Kind kind, TColor initial, bool fullOpen);
  std::deque<Answer> answers_;
};

class FakeClipboard : public Clipboard {
 public:
  void SetText(const QString& t) override {
    text = t;
    image = QImage();
    ++writes;
  }
  QString Text() const override { return text; }
  void SetImage(const QImage& i) override {
    image = i;
    text.clear();
    ++writes;
  }
  QImage Image() const override { return image; }

  QString text;
  QImage image;
  int writes = 0;
};

// A virtual desktop that shows a picture with its top-left corner at `origin`; the primary
// screen is all of it unless `primary` is set. A window's client origin sits at a chosen
// screen point. With `readable` false nothing reads it, as on a desktop that forbids it.
class FakeScreen : public Screen {
 public:
  explicit FakeScreen(QImage picture = QImage()) : picture(std::move(picture)) {}
  int BitsPerPixel() const override { return bitsPerPixel; }
  QRect Geometry() const override {
    return primary.isValid() ? primary : QRect(origin, picture.size());
  }
  ScreenReading Reading() const override { return reading; }
  QImage Grab(const QRect& rect) const override;
  Picture Snapshot() const override;
  std::optional<TColor> PickColour() override {
    ++colourPicks;
    return pickedColour;
  }
  QPoint ClientToScreen(const QWidget*, QPoint client) const override {
    return client + clientOrigin;
  }

  QImage picture;
  QPoint origin{0, 0};
  QRect primary;
  int bitsPerPixel = 24;
  QPoint clientOrigin{0, 0};
  ScreenReading reading = ScreenReading::Live;
  bool readable = true;
  std::optional<TColor> pickedColour;  // the desktop picker's answer
  mutable int grabs = 0;
  mutable int snapshots = 0;
  int colourPicks = 0;
  // Called at each grab or snapshot, before the pixels are read (to look at the windows then).
  std::function<void()> onGrab;
};

class FakeShell : public Shell {
 public:
  bool OpenDocument(const QString& path) override {
    opened.push_back(path);
    return succeed;
  }
  QStringList opened;
  bool succeed = true;
};

// A clock that stands still, or moves on by `step` at each reading.
class FakeClock : public Clock {
 public:
  qint64 Milliseconds() const override { return std::exchange(now, now + step); }
  mutable qint64 now = 0;
  qint64 step = 0;
};

class FakeApplication : public Application {
 public:
  void Terminate() override { ++terminations; }
  int terminations = 0;
};

}  // namespace platform
