/*
 * Records each dialog call in asked and answers it from a queue of scripted answers, using one
 * answer per call in order. FakeScreen serves grabs and snapshots from one picture placed at
 * origin, counting each call and running onGrab first.
 */
#include "platform/fake_services.h"

#include <QPainter>

namespace platform {

FakeDialogs::Answer FakeDialogs::Next() {
  // An empty queue yields a default Answer, whose kind is Cancel.
  if (answers_.empty()) return {};
  Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

std::optional<QStringList> FakeDialogs::Open(QWidget*, const OpenRequest& request) {
  Asked a;
  a.kind = Asked::Open;
  a.title = request.title;
  a.filter = request.filter;
  a.open = request;
  asked.push_back(a);
  auto answer = Next();
  // An answer of another kind is still used up and counts as a cancel.
  if (answer.kind == Answer::Open) return answer.files;
  return std::nullopt;
}

std::optional<QString> FakeDialogs::Save(QWidget*, const SaveRequest& request) {
  Asked a;
  a.kind = Asked::Save;
  a.title = request.title;
  a.filter = request.filter;
  a.save = request;
  asked.push_back(a);
  auto answer = Next();
  if (answer.kind == Answer::Save) return answer.path;
  return std::nullopt;
}

std::optional<TColor> FakeDialogs::AskColour(Asked::Kind kind, TColor initial, bool fullOpen) {
  Asked a;
  a.kind = kind;
  a.initialColour = initial;
  a.fullOpen = fullOpen;
  asked.push_back(a);
  auto answer = Next();
  if (answer.kind == Answer::Colour) return answer.colour;
  return std::nullopt;
}

std::optional<TColor> FakeDialogs::Colour(QWidget*, TColor initial, bool fullOpen) {
  return AskColour(Asked::Colour, initial, fullOpen);
}

std::optional<TColor> FakeDialogs::HslColour(QWidget*, TColor initial) {
  return AskColour(Asked::Hsl, initial, false);
}

std::optional<platform::Font> FakeDialogs::FontChoice(QWidget*, const platform::Font& initial) {
  Asked a;
  a.kind = Asked::Font;
  a.initialFont = initial;
  asked.push_back(a);
  auto answer = Next();
  if (answer.kind == Answer::Font) return answer.font;
  return std::nullopt;
}

MessageResult FakeDialogs::Message(QWidget*, const QString& text, const QString& caption,
                                   MessageButtons buttons) {
  Asked a;
  a.kind = Asked::Message;
  a.title = caption;
  a.text = text;
  a.buttons = buttons;
  asked.push_back(a);
  auto answer = Next();
  if (answer.kind == Answer::Message) return answer.result;
  // With no message answer queued, the first button wins: Ok for Ok and OkCancel, Yes for YesNo.
  switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::OkCancel: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::Yes;
  }
  return MessageResult::Ok;
}

QImage FakeScreen::Grab(const QRect& rect) const {
  // The count and onGrab run even when the screen is unreadable, so a test sees the attempt that
  // returned nothing.
  ++grabs;
  if (onGrab) onGrab();
  if (!readable) return QImage();
  QImage out(rect.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  // An empty rectangle gives a null image, which cannot be painted on.
  if (out.isNull()) return out;
  QPainter p(&out);
  // Places the picture in the rectangle's coordinates: with origin (100, 50) and rect at (120, 60)
  // it is drawn at (-20, -10), so picture pixel (20, 10) lands at (0, 0); anything outside the
  // picture stays black.
  p.drawImage(origin - rect.topLeft(), picture);
  p.end();
  return out;
}

Screen::Picture FakeScreen::Snapshot() const {
  ++snapshots;
  if (onGrab) onGrab();
  if (!readable) return {};
  return {picture.convertToFormat(QImage::Format_RGB32), origin};
}

}  // namespace platform
