#include "platform/fake_services.h"

#include <QPainter>

namespace platform {

std::optional<FakeDialogs::Answer> FakeDialogs::Next() {
  if (answers_.empty()) return std::nullopt;
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

std::optional<QStringList> FakeDialogs::Open(QWidget*, const OpenRequest& request) {
  Asked a{Asked::Open};
  a.title = request.title;
  a.filter = request.filter;
  a.open = request;
  asked.push_back(a);
  auto answer = Next();
  if (answer && std::holds_alternative<QStringList>(*answer)) return std::get<QStringList>(*answer);
  return std::nullopt;
}

std::optional<QString> FakeDialogs::Save(QWidget*, const SaveRequest& request) {
  Asked a{Asked::Save};
  a.title = request.title;
  a.filter = request.filter;
  a.save = request;
  asked.push_back(a);
  auto answer = Next();
  if (answer && std::holds_alternative<QString>(*answer)) return std::get<QString>(*answer);
  return std::nullopt;
}

std::optional<TColor> FakeDialogs::Colour(QWidget*, TColor initial, bool fullOpen) {
  Asked a{Asked::Colour};
  a.initialColour = initial;
  a.fullOpen = fullOpen;
  asked.push_back(a);
  auto answer = Next();
  if (answer && std::holds_alternative<TColor>(*answer)) return std::get<TColor>(*answer);
  return std::nullopt;
}

std::optional<platform::Font> FakeDialogs::FontChoice(QWidget*, const platform::Font& initial) {
  Asked a{Asked::Font};
  a.initialFont = initial;
  asked.push_back(a);
  auto answer = Next();
  if (answer && std::holds_alternative<platform::Font>(*answer))
    return std::get<platform::Font>(*answer);
  return std::nullopt;
}

MessageResult FakeDialogs::Message(QWidget*, const QString& text, const QString& caption,
                                   MessageButtons buttons) {
  Asked a{Asked::Message};
  a.title = caption;
  a.text = text;
  a.buttons = buttons;
  asked.push_back(a);
  auto answer = Next();
  if (answer && std::holds_alternative<MessageResult>(*answer))
    return std::get<MessageResult>(*answer);
  switch (buttons) {
    case MessageButtons::Ok: return MessageResult::Ok;
    case MessageButtons::OkCancel: return MessageResult::Ok;
    case MessageButtons::YesNo: return MessageResult::Yes;
  }
  return MessageResult::Ok;
}

QImage FakeScreen::Grab(const QRect& rect) const {
  ++grabs;
  QImage out(rect.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), picture, rect);
  p.end();
  return out;
}

}  // namespace platform
