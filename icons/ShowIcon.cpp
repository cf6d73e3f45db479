/*
 * Runs the 32-pixel icon window. A file is opened through the open dialog, which can be given a
 * starting name from a list of system files or from a folder search. Its readable icons go into
 * il8Icons, and fileIndexes_ maps each grid cell to that icon's index in the file. A one-row
 * IconGrid shows them, and the chosen cell is taken into SelectedIcon when the strip loses the
 * focus or a button calls TakeChoice. The chosen icon can be copied, saved as an icon file, or
 * framed by the IconButtonPanel. Clicking the panel composes the framed icon into resultArea_,
 * which the button outputs copy. Widgets that share the same place are switched with ShowOnly.
 */
#include "icons/ShowIcon.h"

#include <QDir>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "colour/colour_text.h"
#include "colour/shared_colour_state.h"
#include "icons/Message.h"
#include "icons/button_glyphs.h"
#include "icons/icon_file_writer.h"
#include "icons/icon_reader.h"
#include "icons/icon_search.h"
#include "icons/icon_window_glyphs.h"
#include "icons/windows_root.h"
#include "images/image_writer.h"
#include "images/output_name.h"
#include "platform/services.h"

using namespace platform;

Tfo8Icons* fo8Icons = nullptr;

namespace {

// The patterns in both cases: file names from Windows often come in capitals.
const QString kOpenFilter = QStringLiteral(
    "All ( *.cpl, *.dll, *.exe, *.icl, *.ico )|*.cpl;*.dll;*.exe;*.icl;*.ico;*.CPL;*.DLL;*.EXE;*.ICL;*.ICO|"
    "Control panel applets (*.cpl)|*.cpl;*.CPL|"
    "Dynamic link libraries (*.dll)|*.dll;*.DLL|"
    "Executables (*.exe)|*.exe;*.EXE|"
    "Icon libraries (*.icl)|*.icl;*.ICL|"
    "Icon file (*.ico)|*.ico;*.ICO");

// These paths are relative to the Windows root found at start-up. The rows of lb8FileList come
// from this list, so a row number indexes it.
const QStringList kSystemIconFiles = {"Windows\\Moricons.dll",
                                      "Windows\\System\\Iconlib.dll",
                                      "Windows\\System\\Shell32.dll",
                                      "Windows\\System\\Pifmgr.dll",
                                      "Windows\\System\\Appwiz.cpl",
                                      "Windows\\System\\Main.cpl",
                                      "Windows\\System\\Mmsys.cpl",
                                      "Windows\\System\\Sysdm.cpl",
                                      "Program Files\\Accessories\\Mspaint.exe"};

// The composed button is drawn 60 pixels right of the panel, in a 60 x 120 area that resultArea_
// mirrors.
constexpr int kPanelLeft = 12, kPanelTop = 165;
constexpr int kResultLeft = kPanelLeft + 60, kResultTop = kPanelTop;
constexpr int kResultWidth = 60, kResultHeight = 120;

// Glyph buttons are 25 x 25 with a 16-pixel glyph. The option-panel buttons are shrunk later to 23
// x 22.
QToolButton* MakeGlyphButton(QWidget* parent, int x, int y, const QIcon& glyph,
                             const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setGeometry(x, y, 25, 25);
  button->setIcon(glyph);
  button->setIconSize(QSize(16, 16));
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// Draws image c of the list at the cell's top-left corner, over the selection colour
// when the cell is the current one.
class IconCellPainter : public QStyledItemDelegate {
 public:
  // The grid has one row, and each column is one icon, so only the column picks the image. The
  // grid allows no selection, so the current column is highlighted here. A column past the end of
  // the images, left by icons that were skipped, draws no image.
  IconCellPainter(IconGrid* grid, const std::vector<QImage>* images)
      : QStyledItemDelegate(grid), grid_(grid), images_(images) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // Each cell paint reports through OnDrawCell, and that report is how the window learns the
    // strip has been painted.
    if (grid_->OnDrawCell) grid_->OnDrawCell();
    if (index.column() == grid_->currentColumn())
      painter->fillRect(option.rect, option.palette.highlight());
    if (index.column() < int(images_->size()))
      painter->drawImage(option.rect.topLeft(), (*images_)[std::size_t(index.column())]);
  }

 private:
  IconGrid* grid_;
  const std::vector<QImage>* images_;
};

}  // namespace

// The grid starts with one row and no columns, and GetIcons sets the column count. Cells are 32
// pixels square and the strip scrolls one icon at a time. Changing the current cell repaints the
// viewport, because the delegate draws the highlight.
IconGrid::IconGrid(QWidget* parent, const std::vector<QImage>* images)
    : QTableWidget(1, 0, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(32);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(32);
  setShowGrid(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setItemDelegate(new IconCellPainter(this, images));
  connect(this, &QTableWidget::currentCellChanged, this, [this] { viewport()->update(); });
}

// A focus change caused by window activation or a popup is not reported, so only a real focus move
// inside the window calls OnEnter or OnExit.
void IconGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
      OnEnter)
    OnEnter();
}

void IconGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
      OnExit)
    OnExit();
}

// Changed at construction sizes the panel to its default frame.
IconButtonPanel::IconButtonPanel(QWidget* parent) : QWidget(parent) {
  setToolTip(QStringLiteral("Click to display complete button image"));
  Changed();
}

// Must be called after any change to the frame, because the size comes from IconButtonSide of the
// frame.
void IconButtonPanel::Changed() {
  const int side = icons::IconButtonSide(frame);
  resize(side, side);
  update();
}

// The caption, "Click" until the panel is pressed, is drawn centred over the painted frame.
void IconButtonPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(rect(), icons::PaintIconButtonFrame(frame));
  if (!caption.isEmpty()) {
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, caption);
  }
}

// A click counts only when the left button is released over the panel.
void IconButtonPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
    OnClick();
}

// Several groups share the area under the toolbar: the system file list, the drive and folder
// tools, and the found-file list. Only one group is shown at a time.
Tfo8Icons::Tfo8Icons() : Form(QStringLiteral("32 pixel Icon extraction"), 430, 330) {
  RegisterWindow(WindowId::Icons, this);

  bu8Find = MakeButton(this, QStringLiteral("Extract Icons"), 8, 8, 90, 25,
                       QStringLiteral("Click to extract icons from files"));
  bb8List = MakeGlyphButton(this, 104, 8, MakeIconWindowGlyph(IconWindowGlyph::List),
                            QStringLiteral("List some system icon files - click file to process"));
  bb8Directory = MakeGlyphButton(this, 132, 8, MakeIconWindowGlyph(IconWindowGlyph::Folder),
                                 QStringLiteral("Find files containing icons in a folder"));
  bb8copy = MakeGlyphButton(this, 160, 8, CopyGlyph(), QStringLiteral("Copy image to clipboard"));
  bb8CopyToFile = MakeGlyphButton(this, 188, 8, MakeButtonGlyph(ButtonGlyph::ToFile),
                                  QStringLiteral("Copy icon to a file"));
  sg8Icons32 = new IconGrid(this, &il8Icons);
  sg8Icons32->move(24, 43);
  ed8FileName = MakeEdit(this, 6, 100, 410, 21, true);
  bu8MakeButton = MakeButton(this, QStringLiteral("Make button"), 220, 43, 90, 25,
                             QStringLiteral("Create a button image from the icon"));
  bu8MainMenu = MakeButton(this, QStringLiteral("Main menu"), 250, 268, 75, 25,
                           QStringLiteral("Return to main menu"));
  bu8quit = MakeButton(this, QStringLiteral("Quit"), 335, 268);
  lb8FileList = new ListBox(this, 6, 43, 200, 125, kSystemIconFiles);

  dl8Folders = new FolderList(this, 5, 65, 202, 130);
  dc8Drive = new DriveBox(this, 5, 40, 202, dl8Folders);
  bu8Search = MakeButton(this, QStringLiteral("Find files"), 8, 200, 75, 25,
                         QStringLiteral("Find files containing icons in selected folder"));
  bu8Cancel = MakeButton(this, QStringLiteral("Cancel"), 138, 200, 75, 25,
                         QStringLiteral("Cancel file search and display"));
  lb8Found = new ListBox(this, 5, 40, 202, 150, {});
  QFont courier(QStringLiteral("Courier"));
  courier.setPixelSize(13);
  lb8Found->setFont(courier);

  pa8IconButton = new IconButtonPanel(this);
  pa8IconButton->move(kPanelLeft, kPanelTop);
  pa8Options = MakePanel(this, 7, 128, 200, 30);
  QWidget* o = pa8Options;
  bb8GetColour = MakeGlyphButton(o, 3, 3, MakeButtonGlyph(ButtonGlyph::Colour),
                                 QStringLiteral("Select colour from 24 bit colours"));
  bb8Border = MakeGlyphButton(o, 30, 3, MakeIconWindowGlyph(IconWindowGlyph::Border),
                              QStringLiteral("Select border width"));
  bb8BevelWidth = MakeGlyphButton(o, 57, 3, MakeIconWindowGlyph(IconWindowGlyph::BevelWidth),
                                  QStringLiteral("Select bevel width"));
  bb8InnerBevel = MakeGlyphButton(o, 84, 3, MakeIconWindowGlyph(IconWindowGlyph::InnerBevel),
                                  QStringLiteral("Select inner bevel style"));
  bb8OuterBevel = MakeGlyphButton(o, 111, 3, MakeIconWindowGlyph(IconWindowGlyph::OuterBevel),
                                  QStringLiteral("Select outer bevel style"));
  bb8ClipboardButton = MakeGlyphButton(o, 144, 3, MakeButtonGlyph(ButtonGlyph::Clipboard),
                                       QStringLiteral("Copy icon button to clipboard"));
  bb8FileButton = MakeGlyphButton(o, 171, 3, MakeButtonGlyph(ButtonGlyph::ToFile),
                                  QStringLiteral("Copy icon button to bitmap file"));
  // These buttons are shrunk to fit the 30-pixel options panel.
  for (QToolButton* b : {bb8GetColour, bb8Border, bb8BevelWidth, bb8InnerBevel, bb8OuterBevel,
                         bb8ClipboardButton, bb8FileButton})
    b->resize(23, 22);
  // The border row index is the border width, 0 to 3, and the size row index plus one is the bevel
  // width, 1 to 4.
  lb8Border = new ListBox(this, 125, 163, 20, 56, {"0", "1", "2", "3"});
  lb8Size = new ListBox(this, 143, 163, 20, 56, {"1", "2", "3", "4"});
  // lb8BevelsClick casts the row index to BevelStyle, so these rows must keep that enum's order.
  lb8Bevels = new ListBox(this, 161, 163, 60, 43, {"None", "Raised", "Lowered"});

  od8OpenFile.request.filter = kOpenFilter;
  sd8SaveIcon.request.defaultExt = QStringLiteral("ico");
  sd8SaveIcon.request.filter = QStringLiteral("Icon file (*.ico)|*.ico");
  sd8SaveIcon.request.overwritePrompt = true;
  sd8SaveButton.request.defaultExt = QStringLiteral("bmp");
  sd8SaveButton.request.filter = QStringLiteral("Bitmap image (*.bmp)|*.bmp");

  connect(bu8Find, &QPushButton::clicked, this, &Tfo8Icons::bu8FindClick);
  connect(bb8List, &QToolButton::clicked, this, &Tfo8Icons::bb8ListClick);
  connect(bb8Directory, &QToolButton::clicked, this, &Tfo8Icons::bb8DirectoryClick);
  connect(bb8copy, &QToolButton::clicked, this, &Tfo8Icons::bb8copyClick);
  connect(bb8CopyToFile, &QToolButton::clicked, this, &Tfo8Icons::bb8CopyToFileClick);
  connect(bu8MakeButton, &QPushButton::clicked, this, &Tfo8Icons::bu8MakeButtonClick);
  connect(bu8MainMenu, &QPushButton::clicked, this, &Tfo8Icons::bu8MainMenuClick);
  connect(bu8quit, &QPushButton::clicked, this, &Tfo8Icons::bu8quitClick);
  connect(bu8Search, &QPushButton::clicked, this, &Tfo8Icons::bu8SearchClick);
  connect(bu8Cancel, &QPushButton::clicked, this, &Tfo8Icons::bu8CancelClick);
  connect(bb8GetColour, &QToolButton::clicked, this, &Tfo8Icons::bb8GetColourClick);
  connect(bb8Border, &QToolButton::clicked, this, &Tfo8Icons::bb8BorderClick);
  connect(bb8BevelWidth, &QToolButton::clicked, this, &Tfo8Icons::bb8BevelWidthClick);
  connect(bb8InnerBevel, &QToolButton::clicked, this, &Tfo8Icons::bb8InnerBevelClick);
  connect(bb8OuterBevel, &QToolButton::clicked, this, &Tfo8Icons::bb8OuterBevelClick);
  connect(bb8ClipboardButton, &QToolButton::clicked, this, &Tfo8Icons::bb8ClipboardButtonClick);
  connect(bb8FileButton, &QToolButton::clicked, this, &Tfo8Icons::bb8FileButtonClick);
  lb8FileList->OnMouseUp = [this](MouseButton) { lb8FileListClick(); };
  lb8Found->OnMouseUp = [this](MouseButton) { lb8FoundClick(); };
  lb8Size->OnMouseUp = [this](MouseButton) { lb8SizeClick(); };
  lb8Border->OnMouseUp = [this](MouseButton) { lb8BorderClick(); };
  lb8Bevels->OnMouseUp = [this](MouseButton) { lb8BevelsClick(); };
  // The option lists open with the focus: a key that moves the selection chooses as a click
  // does, so that the panel always shows what the list shows.
  lb8Size->OnKeyUp = [this](int) {
    if (lb8Size->SelectedIndex() + 1 != pa8IconButton->frame.bevelWidth) lb8SizeClick();
  };
  lb8Border->OnKeyUp = [this](int) {
    if (lb8Border->SelectedIndex() != pa8IconButton->frame.borderWidth) lb8BorderClick();
  };
  lb8Bevels->OnKeyUp = [this](int) {
    if (lb8Bevels->SelectedIndex() != (BevelListForInner ? InnerBevelChoice : OuterBevelChoice))
      lb8BevelsClick();
  };
  pa8IconButton->OnClick = [this] { pa8IconButtonClick(); };
  sg8Icons32->OnEnter = [this] { sg8Icons32Enter(); };
  sg8Icons32->OnExit = [this] { sg8Icons32Exit(); };
  sg8Icons32->OnDrawCell = [this] { sg8Icons32DrawCell(); };

  FormCreate();
}

Tfo8Icons::~Tfo8Icons() {
  if (fo8Icons == this) fo8Icons = nullptr;
}

// Every listed widget gets the given visibility; widgets not listed are left as they are.
void Tfo8Icons::ShowOnly(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* w : widgets) w->setVisible(visible);
}

// The Windows root is looked up once here, and the folder search and the system file list use it.
// The button maker and the search tools start hidden.
void Tfo8Icons::FormCreate() {
  WindowsRoot = icons::FindWindowsRoot();
  IconCount = 0;
  IconSelected = false;
  GridPainted = false;
  resultArea_ = QImage(kResultWidth, kResultHeight, QImage::Format_RGB32);
  clearbuttons();
  ed8FileName->hide();
  IconColourPending = false;
  SetColor(kWindowColour);
  lb8FileList->hide();
  ShowOnly({bb8copy, bb8CopyToFile, sg8Icons32}, false);
  ClearSearch();
}

// The kept copy is blanked to match, so a later copy or save gives the plain background until the
// panel is clicked again.
void Tfo8Icons::FormPaint() {
  // A repaint erased the result area on the window.
  resultArea_.fill(ToQColor(Color()));
  // A colour taken from the 24-bit window recolours the frame, and the caption asks for a fresh
  // click to compose the button.
  if (IconColourPending) {
    pa8IconButton->frame.colour = ColourTextToValue(SharedForeHex);
    pa8IconButton->caption = QStringLiteral("Click");
    pa8IconButton->Changed();
    IconColourPending = false;
  }
}

// The icons and the search results are freed before the window closes.
void Tfo8Icons::FormClose() {
  il8Icons.clear();
  ClearSearch();
  Form::FormClose();
}

// ---- Icon extraction ----

void Tfo8Icons::GetIcons() {
  // Everything is hidden and reset before the dialog, so Cancel leaves an empty window.
  lb8FileList->hide();
  ClearSearch();
  GridPainted = false;
  ShowOnly({sg8Icons32, ed8FileName}, false);
  IconSelected = false;
  clearbuttons();
  ShowOnly({bb8copy, bb8CopyToFile}, false);
  if (!od8OpenFile.Execute()) return;

  IconFileName = od8OpenFile.fileName;
  ed8FileName->setText(IconFileName);
  ed8FileName->show();
  il8Icons.clear();
  fileIndexes_.clear();
  // The reader runs inside RunGuarded, so an error while reading is reported and not passed on.
  RunGuarded(this, [this] {
    const icons::IconFileReader reader(IconFileName);
    IconCount = reader.Count();
    if (IconCount < 1) {
      ShowMessage(this, IconFileName, QStringLiteral("No icons in file"));
      GridPainted = false;
      return;
    }
    SelectedIcon = 0;
    // With six or more icons the strip is a fixed 164 x 52 with a scroll bar. With fewer it fits
    // them: three icons give 3 * 32 + 4 = 100 by 36.
    if (IconCount >= 6) {
      sg8Icons32->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      sg8Icons32->resize(164, 52);
    } else {
      sg8Icons32->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      sg8Icons32->resize(IconCount * 32 + 4, 36);
    }
    // There is one column for each icon the reader counted, readable or not. Cells past the
    // readable ones stay empty, and FileIndexOfCell gives -1 for them.
    sg8Icons32->setColumnCount(IconCount);
    for (int i = 0; i < IconCount; ++i) {
      // An icon that cannot be read is skipped without a word; the later ones move left.
      if (auto icon = reader.Icon(i)) {
        il8Icons.push_back(*icon);
        fileIndexes_.push_back(i);
      }
    }
    // The first cell becomes current and the strip takes the focus. A later press on a button
    // takes the focus away, and that records the choice.
    sg8Icons32->setCurrentCell(0, 0);
    sg8Icons32->horizontalScrollBar()->setValue(0);
    sg8Icons32->show();
    sg8Icons32->viewport()->update();
    sg8Icons32->setFocus(Qt::OtherFocusReason);
    ShowOnly({bb8CopyToFile, bb8copy, bu8MakeButton}, true);
  });
}

// For a file with icons 0, 1 and 2 where icon 1 cannot be read, fileIndexes_ is {0, 2}. Cell 1
// then gives 2, and cell 2 gives -1.
int Tfo8Icons::FileIndexOfCell(int cell) const {
  return cell >= 0 && cell < int(fileIndexes_.size()) ? fileIndexes_[std::size_t(cell)] : -1;
}

void Tfo8Icons::bu8FindClick() { GetIcons(); }

void Tfo8Icons::sg8Icons32DrawCell() { GridPainted = true; }

void Tfo8Icons::sg8Icons32Exit() {
  // The choice is the strip's current column at the moment the focus leaves it.
  SelectedIcon = sg8Icons32->Col();
  IconSelected = true;
}

// The buttons that use the choice take the focus from the strip, which takes the choice.
// Where the window system sends no focus events (a window that was never activated), they
// take it themselves: the strip's current cell only moves while the strip has the focus.
void Tfo8Icons::TakeChoice() {
  // A hidden strip leaves the earlier choice as it was.
  if (sg8Icons32->isVisible()) sg8Icons32Exit();
}

void Tfo8Icons::bb8copyClick() {
  TakeChoice();
  // Nothing is copied without a choice or when the chosen cell holds no icon.
  if (!IconSelected || FileIndexOfCell(SelectedIcon) < 0) return;
  const QImage& icon = il8Icons[std::size_t(SelectedIcon)];
  // A bitmap has no transparency: the icon lies on white, as on a fresh bitmap.
  QImage bitmap(icon.size(), QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  QPainter(&bitmap).drawImage(0, 0, icon);
  clipboard().SetImage(bitmap);
  // The focus goes back to the strip, so the next button press takes the choice again.
  sg8Icons32->setFocus(Qt::OtherFocusReason);
}

void Tfo8Icons::bb8CopyToFileClick() {
  TakeChoice();
  if (!sd8SaveIcon.Execute()) return;
  const QString path = sd8SaveIcon.fileName;
  if (!ExtensionRuleAccepts(path)) {
    ShowMessage(this, path, QStringLiteral("Invalid file extension"));
    sg8Icons32->setFocus(Qt::OtherFocusReason);
    return;
  }
  RunGuarded(this, [&] {
    // Taken afresh from the file: the icon of the chosen cell, wherever skipped icons put it.
    const int index = FileIndexOfCell(SelectedIcon);
    if (index < 0) throw std::runtime_error("There is no icon in the chosen cell.");
    // The file's own icon is written, read by its index in the file, not the 32 x 32 image shown
    // in the strip.
    icons::WriteIconFile(ExtractFileIcon(index, IconFileName), path);
  });
  sg8Icons32->setFocus(Qt::OtherFocusReason);
}

// The file list replaces the strip, the file name and any search.
void Tfo8Icons::bb8ListClick() {
  clearbuttons();
  ShowOnly({bb8copy, bb8CopyToFile, sg8Icons32, ed8FileName}, false);
  ClearSearch();
  lb8FileList->setGeometry(6, 43, 200, 125);
  lb8FileList->show();
  lb8FileList->raise();
}

void Tfo8Icons::lb8FileListClick() {
  const int row = lb8FileList->SelectedIndex();
  if (row < 0) return;
  lb8FileList->hide();
  // The resolved path becomes the dialog's starting name, and GetIcons still shows the dialog.
  od8OpenFile.request.fileName = icons::ResolveUnderRoot(WindowsRoot, kSystemIconFiles[row]);
  GetIcons();
}

// ---- Icon file search ----

void Tfo8Icons::ClearSearch() {
  // foundNames_ is emptied together with the list, so rows and names stay paired.
  ShowOnly({dl8Folders, dc8Drive, bu8Search, bu8Cancel, lb8Found}, false);
  lb8Found->clear();
  foundNames_.clear();
}

// The folder and drive boxes open on the Windows root.
void Tfo8Icons::bb8DirectoryClick() {
  clearbuttons();
  ShowOnly({bb8copy, bb8CopyToFile, sg8Icons32, lb8FileList, lb8Found, ed8FileName}, false);
  dl8Folders->SetDirectory(WindowsRoot);
  dc8Drive->ShowDriveOf(WindowsRoot);
  ShowOnly({dl8Folders, dc8Drive, bu8Cancel, bu8Search}, true);
}

// FindIconFiles blocks until it is done. Say has already drawn the message, and it is hidden once
// the results are in.
void Tfo8Icons::bu8SearchClick() {
  ClearSearch();
  // The search holds the window until it ends: the message window is the only sign of it.
  foDMessage->Say(QStringLiteral("Searching for files"), this);
  SearchFolder = dl8Folders->Directory();
  const std::vector<icons::FoundIconFile> found = icons::FindIconFiles(SearchFolder);
  foDMessage->hide();
  for (const auto& f : found) {
    lb8Found->addItem(icons::FoundFileEntry(f));
    // foundNames_ grows in step with the list rows, so a row number indexes it.
    foundNames_.push_back(f.name);
  }
  if (!found.empty()) {
    ShowOnly({lb8Found, bu8Cancel}, true);
    lb8Found->raise();
  } else {
    ShowMessage(this, QStringLiteral("No files found containing icons"), QStringLiteral("Tessary"));
  }
}

void Tfo8Icons::lb8FoundClick() {
  const int row = lb8Found->SelectedIndex();
  if (row < 0 || row >= int(foundNames_.size())) return;
  lb8Found->hide();
  // The name is kept beside the line, not cut out of it: a count of five digits would
  // otherwise eat its first letter.
  const QString name = foundNames_[std::size_t(row)];
  // ClearSearch empties foundNames_, so the name is copied out before this call.
  ClearSearch();
  // The folder and the name are joined with the platform's separators and given to the open dialog
  // as its starting name.
  od8OpenFile.request.fileName = QDir::toNativeSeparators(QDir(SearchFolder).filePath(name));
  GetIcons();
}

void Tfo8Icons::bu8CancelClick() { ClearSearch(); }

// ---- Icon button maker ----

void Tfo8Icons::clearimage() {
  // The kept image is filled with the window colour and drawn over the result area, erasing any
  // composed button there.
  resultArea_.fill(ToQColor(Color()));
  canvas().Draw(kResultLeft, kResultTop, resultArea_);
}

void Tfo8Icons::ClearMenues() { ShowOnly({lb8Border, lb8Size, lb8Bevels}, false); }

// The frame goes back to bevel 1, both bevels raised and no border, and button mode ends. The
// frame colour is left as it is.
void Tfo8Icons::clearbuttons() {
  ShowOnly({bu8MakeButton, pa8IconButton, lb8Border, lb8Size, lb8Bevels, pa8Options}, false);
  icons::IconButtonFrame& f = pa8IconButton->frame;
  f.bevelWidth = 1;
  f.outer = f.inner = icons::BevelStyle::Raised;
  f.borderWidth = 0;
  pa8IconButton->Changed();
  ButtonMode = false;
  clearimage();
}

// The choice is taken first, while the strip may still hold the focus. The colour is set before
// clearbuttons, which does not reset it.
void Tfo8Icons::bu8MakeButtonClick() {
  TakeChoice();
  pa8IconButton->frame.colour = icons::kButtonFace;
  clearbuttons();
  bu8MakeButton->show();
  // Row 0 of each list matches the reset frame: bevel width 1 and border 0. Choice 1 is Raised, as
  // both bevels now are.
  lb8Size->SelectIndex(0);
  lb8Border->SelectIndex(0);
  InnerBevelChoice = OuterBevelChoice = 1;
  pa8IconButton->Changed();  // 36 x 36, both bevels raised
  pa8IconButton->show();
  pa8Options->show();
  ClearMenues();
  pa8IconButton->caption = QStringLiteral("Click");
  pa8IconButton->update();
  ed8FileName->show();
  ButtonMode = true;
}

// Only one option list is open at a time. It takes the focus so that keys move its selection and
// OnKeyUp applies it.
void Tfo8Icons::OpenOptionList(ListBox* list) {
  ClearMenues();
  list->show();
  list->raise();
  list->setFocus(Qt::OtherFocusReason);
}

void Tfo8Icons::bb8BevelWidthClick() { OpenOptionList(lb8Size); }

void Tfo8Icons::bb8BorderClick() { OpenOptionList(lb8Border); }

// The shared bevel list is set to the inner bevel's choice and told which bevel it edits.
void Tfo8Icons::bb8InnerBevelClick() {
  lb8Bevels->SelectIndex(InnerBevelChoice);
  BevelListForInner = true;
  OpenOptionList(lb8Bevels);
}

void Tfo8Icons::bb8OuterBevelClick() {
  lb8Bevels->SelectIndex(OuterBevelChoice);
  BevelListForInner = false;
  OpenOptionList(lb8Bevels);
}

// The composed result is erased because the frame changes. Row "1" sits at index 0, so the width
// is the index plus one.
void Tfo8Icons::lb8SizeClick() {
  if (lb8Size->SelectedIndex() < 0) return;
  clearimage();
  pa8IconButton->frame.bevelWidth = lb8Size->SelectedIndex() + 1;
  pa8IconButton->caption = QStringLiteral("Click");
  pa8IconButton->Changed();
}

void Tfo8Icons::lb8BorderClick() {
  if (lb8Border->SelectedIndex() < 0) return;
  clearimage();
  pa8IconButton->frame.borderWidth = lb8Border->SelectedIndex();
  pa8IconButton->caption = QStringLiteral("Click");
  pa8IconButton->Changed();
}

void Tfo8Icons::lb8BevelsClick() {
  const int index = lb8Bevels->SelectedIndex();
  if (index < 0) return;
  clearimage();
  // The row index is the style: 0 None, 1 Raised, 2 Lowered.
  const auto style = static_cast<icons::BevelStyle>(index);
  if (BevelListForInner) {
    pa8IconButton->frame.inner = style;
    InnerBevelChoice = index;
  } else {
    pa8IconButton->frame.outer = style;
    OuterBevelChoice = index;
  }
  pa8IconButton->caption = QStringLiteral("Click");
  pa8IconButton->Changed();
}

// The colour comes back through SharedForeHex and is applied at this window's next paint.
void Tfo8Icons::bb8GetColourClick() {
  ReturnTarget = kReturnToIcons;
  ClearMenues();
  IconColourPending = true;
  SwitchTo(WindowId::All);
  ColourRequest = true;
}

// The caption is removed and the panel repainted at once, before the composed button is drawn
// beside it.
void Tfo8Icons::pa8IconButtonClick() {
  pa8IconButton->caption.clear();
  pa8IconButton->repaint();
  paintpanel();
  ClearMenues();
}

// The result area is cleared first, so a cell without an icon leaves it blank.
void Tfo8Icons::paintpanel() {
  clearimage();
  if (FileIndexOfCell(SelectedIcon) < 0) return;
  // The panel's frame painted again in client pixels, not read off the screen, so that the
  // image has the same size at every scale factor.
  const QImage button =
      icons::ComposeIconButton(pa8IconButton->frame, il8Icons[std::size_t(SelectedIcon)]);
  // The button is kept in resultArea_ and drawn on the window, and the outputs copy from the kept
  // image.
  QPainter(&resultArea_).drawImage(0, 0, button);
  canvas().Draw(kResultLeft, kResultTop, button);
}

// The panel's side sets the size: the default frame's 36 gives a 36 x 36 copy from the top-left
// corner of the kept result.
void Tfo8Icons::MakeBitmapImage() {
  const int side = pa8IconButton->width();
  ButtonImage = resultArea_.copy(0, 0, side, side);
}

void Tfo8Icons::bb8ClipboardButtonClick() {
  MakeBitmapImage();
  clipboard().SetImage(ButtonImage);
  ButtonImage = QImage();
}

void Tfo8Icons::bb8FileButtonClick() {
  // The extension is checked before the image is made, and a failed write shows its reason.
  if (!sd8SaveButton.Execute()) return;
  const QString path = sd8SaveButton.fileName;
  if (!ExtensionRuleAccepts(path)) {
    ShowMessage(this, path, QStringLiteral("Invalid file extension"));
    return;
  }
  MakeBitmapImage();
  const WriteResult written = WriteImageFile(ButtonImage, path);
  ButtonImage = QImage();
  if (!written) ShowMessage(this, written.reason, QStringLiteral("Tessary"));
}

void Tfo8Icons::sg8Icons32Enter() {
  // Going back to the strip while making a button closes the maker and leaves only the Make
  // button.
  if (!ButtonMode) return;
  clearbuttons();
  bu8MakeButton->show();
}

// ---- Leaving ----

void Tfo8Icons::bu8MainMenuClick() {
  // If the strip has been painted, it takes the focus before the window is left.
  if (GridPainted) sg8Icons32->setFocus(Qt::OtherFocusReason);
  SwitchTo(WindowId::Start);
}

void Tfo8Icons::bu8quitClick() {
  // The icons are freed before the program ends.
  il8Icons.clear();
  Terminate();
  ClearSearch();
}
