// The keyboard reaches every control of every window that a click reaches.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "tests/support/window_fixture.h"

namespace {

class TabTest : public WindowTest {};

// A control the user clicks: buttons, boxes, lists, sliders; not a part of another control
// that takes the focus itself (a list's scroll bars, an up-down's arrows).
bool TakesClicks(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if ((p->focusPolicy() & Qt::TabFocus) && !p->focusProxy()) return false;
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

TEST_F(TabTest, EveryControlThatTakesAClickIsReachedByTab) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<platform::Form*>(window);
    if (!form) continue;
    form->show();
    Pump();
    const std::vector<QWidget*> order = platform::TabOrder(form);
    for (QWidget* w : form->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || !TakesClicks(w, form)) continue;
      const bool reached = std::find(order.begin(), order.end(), w) != order.end() ||
                           (w->focusProxy() &&
                            std::find(order.begin(), order.end(), w->focusProxy()) != order.end());
      EXPECT_TRUE(reached) << form->windowTitle().toStdString() << ": "
                           << w->metaObject()->className() << " " << w->objectName().toStdString()
                           << " at " << w->x() << "," << w->y() << " "
                           << w->property("text").toString().toStdString();
    }
    form->hide();
  }
}

}  // namespace
