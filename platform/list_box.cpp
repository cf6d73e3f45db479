/*
 * Builds a single-selection list at a fixed geometry, with every item given the same height
 * through its size hint. Each release handler lets the base class act first and only then calls
 * the optional callback, so the callback sees the selection already moved.
 */
#include "platform/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

ListBox::ListBox(QWidget* parent, int x, int y, int w, int h, const QStringList& items,
                 int itemHeight)
    : QListWidget(parent) {
  setGeometry(x, y, w, h);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, this);
    item->setSizeHint(QSize(0, itemHeight));
  }
}

int ListBox::SelectedIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  // The row of the first selected item.
  return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::SelectIndex(int index) {
  // ClearAndSelect replaces any earlier selection; when no item exists at that index, nothing is
  // scrolled.
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  if (QListWidgetItem* it = item(index)) scrollToItem(it);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  if (OnMouseUp) OnMouseUp(ToMouseButton(event->button()));
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
  QListWidget::keyReleaseEvent(event);
  if (OnKeyUp) OnKeyUp(event->key());
}

}  // namespace platform
