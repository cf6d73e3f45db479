#pragma once
// The desktop portal's Screenshot interface on the session bus, the one way a program may
// read the screen on Wayland. Each call makes one request with a handle token of its own,
// listens for the request's Response signal before asking (the portal may answer at once,
// and sends the answer only to the caller), and waits for it without taking user input.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace platform::portal {

// A picture of the whole desktop in physical pixels, taken without asking the user; null
// when there is no portal, it refused or failed, or gave no answer within timeoutMs.
QImage Screenshot(int timeoutMs);

// A colour the user points at with the portal's own picker; nothing when there is none or
// the user cancelled.
std::optional<QColor> PickColor(int timeoutMs);

// Waits for one request's Response signal (a slot QtDBus can call; internal).
class ResponseWaiter : public QObject {
  Q_OBJECT
 public:
  bool answered = false;
  uint code = 2;  // 0 success, 1 cancelled by the user, 2 any other end
  QVariantMap results;
 signals:
  void Answered();
 public slots:
  void Response(uint response, const QVariantMap& answer);
};

}  // namespace platform::portal
