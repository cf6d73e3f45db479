#pragma once
// A list box that reports the release of a mouse button or a key: the list moves its
// selection on the press, and the window takes the choice on the release.
#include <QListWidget>
#include <QStringList>
#include <functional>

#include "platform/form.h"

namespace platform {

class ListBox : public QListWidget {
 public:
  ListBox(QWidget* parent, int x, int y, int w, int h, const QStringList& items,
          int itemHeight = 13);

  // The selected item, or -1 when none is selected.
  int SelectedIndex() const;
  void SelectIndex(int index);

  std::function<void(MouseButton)> OnMouseUp;
  std::function<void(int key)> OnKeyUp;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace platform
