/*
 * Fills FolderList with the chain of folders from the root down to the current one, then its
 * sub-folders, storing each item's full path under kFolderPathRole. Opening an item calls
 * SetDirectory again, which rebuilds the list. DriveBox lists mount points and moves the
 * FolderList to the one the user picks; ShowDriveOf only selects the matching entry, without
 * moving the list.
 */
#include "platform/folder_list.h"

#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>

namespace platform {

namespace {
// The display text is indented, so the full path is kept in the item for Open.
constexpr int kFolderPathRole = Qt::UserRole;
}

FolderList::FolderList(QWidget* parent, int x, int y, int w, int h) : QListWidget(parent) {
  setGeometry(x, y, w, h);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::Open);
}

void FolderList::SetDirectory(const QString& folder) {
  directory_ = QDir::toNativeSeparators(QDir(folder).absolutePath());
  clear();
  // The chain from the top down to the current folder, each one a step further in.
  QStringList chain;
  // For /usr/share/doc the chain becomes "/", "/usr", "/usr/share", "/usr/share/doc"; the loop
  // also stops if cdUp fails.
  for (QDir d(directory_);;) {
    chain.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  int depth = 0;
  for (const QString& path : chain) {
    const QString name =
        QDir(path).isRoot() ? QDir::toNativeSeparators(path) : QDir(path).dirName();
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name, this);
    item->setData(kFolderPathRole, path);
    ++depth;
  }
  // The current folder is the last chain item.
  setCurrentRow(count() - 1);
  const QDir current(directory_);
  for (const QString& sub :
       current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    // Sub-folders all sit one level past the current folder; an unreadable folder lists none.
    auto* item = new QListWidgetItem(QString(depth * 2, ' ') + sub, this);
    item->setData(kFolderPathRole, current.filePath(sub));
  }
}

void FolderList::Open(QListWidgetItem* item) {
  if (item) SetDirectory(item->data(kFolderPathRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Open(currentItem());
  QListWidget::keyPressEvent(event);
}

DriveBox::DriveBox(QWidget* parent, int x, int y, int w, FolderList* folders)
    : QComboBox(parent), folders_(folders) {
  setGeometry(x, y, w, 21);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Kernel and memory file systems have no device file behind them.
    if (!volume.isValid() || !volume.isReady()) continue;
    if (!volume.isRoot() && !volume.device().startsWith('/')) continue;
    addItem(QDir::toNativeSeparators(volume.rootPath()));
  }
  // If no volume passes the filter, the file system root is offered alone.
  if (count() == 0) addItem(QDir::toNativeSeparators(QDir::rootPath()));
  connect(this, &QComboBox::activated, this,
          [this](int index) { folders_->SetDirectory(itemText(index)); });
}

void DriveBox::ShowDriveOf(const QString& folder) {
  // The longest mount point that holds the folder.
  const QString path = QDir::fromNativeSeparators(QDir(folder).absolutePath());
  int best = -1, bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    QString root = QDir::fromNativeSeparators(itemText(i));
    if (!root.endsWith('/')) root += '/';
    // The trailing "/" on both sides keeps /mnt/datastore from matching a mount at /mnt/data; "/"
    // matches every path, so the longest match wins.
    if ((path + '/').startsWith(root) && root.size() > bestLength)
      best = i, bestLength = int(root.size());
  }
  if (best >= 0) setCurrentIndex(best);
}

}  // namespace platform
