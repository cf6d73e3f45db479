#include "platform/desktop_portal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#if defined(TESSARY_HAVE_DBUS)
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#endif

namespace platform::portal {

void ResponseWaiter::Response(uint response, const QVariantMap& answer) {
  answered = true;
  code = response;
  results = answer;
  emit Answered();
}

#if defined(TESSARY_HAVE_DBUS)
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// Calls a method of the Screenshot interface and returns the results of its Response, or
// nothing when there was no successful answer in time.
std::optional<QVariantMap> Request(const QString& method, QVariantMap options, int timeoutMs) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  static int serial = 0;
  const QString token =
      QStringLiteral("tessary_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
  // The request object's path is known before the call: the caller's unique name without
  // its colon, dots made underscores, and the token.
  const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
  QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  ResponseWaiter waiter;
  const auto listen = [&](const QString& at) {
    return bus.connect(kService, at, kRequest, QStringLiteral("Response"), &waiter,
                       SLOT(Response(uint, QVariantMap)));
  };
  const auto stop = [&](const QString& at) {
    bus.disconnect(kService, at, kRequest, QStringLiteral("Response"), &waiter,
                   SLOT(Response(uint, QVariantMap)));
  };
  if (!listen(path)) return std::nullopt;
  options.insert(QStringLiteral("handle_token"), token);
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                     QStringLiteral("org.freedesktop.portal.Screenshot"), method);
  call << QString() << options;
  const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    stop(path);
    return std::nullopt;
  }
  // A portal older than handle tokens names a path of its own.
  const QString handle = reply.arguments().first().value<QDBusObjectPath>().path();
  if (!handle.isEmpty() && handle != path) {
    stop(path);
    path = handle;
    if (!listen(path)) return std::nullopt;
  }
  if (!waiter.answered) {
    QEventLoop loop;
    QObject::connect(&waiter, &ResponseWaiter::Answered, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Input to the program's windows waits: the user answers the portal, not us.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  stop(path);
  if (!waiter.answered || waiter.code != 0) return std::nullopt;
  return waiter.results;
}

}  // namespace

QImage Screenshot(int timeoutMs) {
  const std::optional<QVariantMap> results =
      Request(QStringLiteral("Screenshot"), {{QStringLiteral("interactive"), false}}, timeoutMs);
  if (!results) return QImage();
  const QUrl uri(results->value(QStringLiteral("uri")).toString());
  if (!uri.isLocalFile()) return QImage();
  // Read at once: the portal may write every screenshot to the same file.
  QImage image(uri.toLocalFile());
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

std::optional<QColor> PickColor(int timeoutMs) {
  const std::optional<QVariantMap> results = Request(QStringLiteral("PickColor"), {}, timeoutMs);
  if (!results) return std::nullopt;
  const QVariant colour = results->value(QStringLiteral("color"));
  if (!colour.canConvert<QDBusArgument>()) return std::nullopt;
  const QDBusArgument argument = colour.value<QDBusArgument>();
  double red = -1, green = -1, blue = -1;
  argument.beginStructure();
  argument >> red >> green >> blue;
  argument.endStructure();
  const auto valid = [](double c) { return c >= 0 && c <= 1; };
  if (!valid(red) || !valid(green) || !valid(blue)) return std::nullopt;
  return QColor::fromRgbF(float(red), float(green), float(blue));
}

#else

QImage Screenshot(int) { return QImage(); }
std::optional<QColor> PickColor(int) { return std::nullopt; }

#endif

}  // namespace platform::portal
