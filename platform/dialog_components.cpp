/*
 * Runs each dialog component through the installed Dialogs service, copying a confirmed answer
 * into the component's public fields and leaving them unchanged on cancel; RunGuarded turns a
 * handler's exception into a message box.
 */
#include "platform/dialog_components.h"

#include <QApplication>
#include <exception>
#include <new>

namespace platform {

bool ColourDialog::Execute() {
  auto chosen = dialogs().Colour(owner_, color, fullOpen_);
  if (!chosen) return false;
  color = *chosen;
  return true;
}

bool HslColourDialog::Execute() {
  auto chosen = dialogs().HslColour(owner_, color);
  if (!chosen) return false;
  color = *chosen;
  return true;
}

bool FontDialog::Execute() {
  auto chosen = dialogs().FontChoice(owner_, font);
  if (!chosen) return false;
  font = *chosen;
  return true;
}

bool OpenDialog::Execute() {
  auto chosen = dialogs().Open(owner_, request);
  // An empty file list counts as a cancel.
  if (!chosen || chosen->isEmpty()) return false;
  files = *chosen;
  fileName = files.first();
  // Stored in the request so the next Execute starts from the file just chosen.
  request.fileName = fileName;
  return true;
}

bool SaveDialog::Execute() {
  // The current name becomes the dialog's suggested name.
  request.fileName = fileName;
  auto chosen = dialogs().Save(owner_, request);
  if (!chosen || chosen->isEmpty()) return false;
  fileName = *chosen;
  return true;
}

MessageResult ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageButtons buttons) {
  return dialogs().Message(owner, text, caption, buttons);
}

void RunGuarded(QWidget* owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ShowMessage(owner, QStringLiteral("Not enough memory for this picture."),
                QStringLiteral("Tessary"));
  } catch (const std::exception& e) {
    ShowMessage(owner, QString::fromUtf8(e.what()), QStringLiteral("Tessary"));
  } catch (...) {
    ShowMessage(owner, QStringLiteral("An unexpected error occurred."), QStringLiteral("Tessary"));
  }
}

}  // namespace platform
