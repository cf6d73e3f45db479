#pragma once
// The classic folder chooser: a list of the folders from the top of a drive down to the
// current one, each a step further in, then the sub-folders of the current one. A double
// click (or Enter) on any of them makes it the current folder. The drive box beside it
// lists the mounted file systems and moves the folder list to the one chosen.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform {

class FolderList : public QListWidget {
 public:
  FolderList(QWidget* parent, int x, int y, int w, int h);

  QString Directory() const { return directory_; }
  // Moves to the folder (made absolute); a folder that cannot be read shows only itself.
  void SetDirectory(const QString& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(QListWidgetItem* item);
  QString directory_;
};

class DriveBox : public QComboBox {
 public:
  // Lists the mounted file systems where files are kept (not the kernel's own); the
  // folder list follows the drive chosen.
  DriveBox(QWidget* parent, int x, int y, int w, FolderList* folders);
  // Shows the drive that holds the folder.
  void ShowDriveOf(const QString& folder);

 private:
  FolderList* folders_;
};

}  // namespace platform
