#pragma once
// The "24 bit Colours - 16,777,216 colours" window: the foreground and background colours
// are mixed channel by channel on two twin panels, picked from the spectrum palette,
// moved to the nearest browser colour or altered in the colour dialog. The shared colour
// state (colour/shared_colour_state.h) carries colours to and from the other windows.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTimer>
#include <QToolButton>

#include "colour/shared_colour_state.h"
#include "platform/controls.h"
#include "platform/dialog_components.h"
#include "platform/form.h"

// The window's colours, kept between visits: each hex text is always the join of its
// three channel values.
extern QString ForeHex;
extern int ForeRed, ForeGreen, ForeBlue;
extern QString BackHex;
extern int BackRed, BackGreen, BackBlue;

class Tfo2all : public platform::Form {
  Q_OBJECT
 public:
  Tfo2all();
  ~Tfo2all() override;

  QFrame* pa2fore;
  QLabel* la2fore;
  QLabel* la2ForeRed;
  QLabel* la2ForeGreen;
  QLabel* la2ForeBlue;
  QLabel* la2ForeRedDecimal;
  QLabel* la2ForeHex;
  QLabel* la2ForeValue;
  QScrollBar* sc2ForeRed;
  QScrollBar* sc2ForeGreen;
  QScrollBar* sc2ForeBlue;
  platform::Edit* ed2ForeRedDecimal;
  platform::Edit* ed2ForeGreenDecimal;
  platform::Edit* ed2ForeBlueDecimal;
  platform::Edit* ed2ForeRedHex;
  platform::Edit* ed2ForeGreenHex;
  platform::Edit* ed2ForeBlueHex;
  platform::Edit* ed2ForeHexValue;
  QToolButton* bb2ForeHexCopy;
  QPushButton* bu2ForeNavigator;
  QPushButton* bu2ForeHue;

  QFrame* pa2back;
  QLabel* la2back;
  QLabel* la2BackRed;
  QLabel* la2BackGreen;
  QLabel* la2BackBlue;
  QLabel* la2BackRedDecimal;
  QLabel* la2BackHex;
  QLabel* la2BackValue;
  QScrollBar* sc2BackRed;
  QScrollBar* sc2BackGreen;
  QScrollBar* sc2BackBlue;
  platform::Edit* ed2BackRedDecimal;
  platform::Edit* ed2BackGreenDecimal;
  platform::Edit* ed2BackBlueDecimal;
  platform::Edit* ed2BackRedHex;
  platform::Edit* ed2BackGreenHex;
  platform::Edit* ed2BackBlueHex;
  platform::Edit* ed2BackHexValue;
  QToolButton* bb2BackHexCopy;
  QPushButton* bu2BackNavgator;
  QPushButton* bu2BackHue;

  QPushButton* bu2ToNames;
  QPushButton* bu2Navigator;
  QPushButton* bu2Picker;
  QPushButton* bu2Special;
  QPushButton* bu2Icons;
  QPushButton* bu2Quit;
  QLabel* la2warning;

  // Alters a panel's colour by hue, saturation and luminosity as CSS hsl() has them.
  platform::HslColourDialog co2Colour;
  QTimer* ti2timer;

  void FormCreate();
  void FormPaint() override;
  void FormClose() override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;

  // Draws the two sample swatches and publishes both colours to the shared texts.
  void PaintSamples();
  // Draws the 192 cells of the palette and the values beside them.
  void PaintPalette();

  void sc2ForeRedChange();
  void sc2ForeGreenChange();
  void sc2ForeBlueChange();
  void sc2BackRedChange();
  void sc2BackGreenChange();
  void sc2BackBlueChange();

  void ed2ForeRedDecimalExit();
  void ed2ForeGreenDecimalExit();
  void ed2ForeBlueDecimalExit();
  void ed2BackRedDecimalExit();
  void ed2BackGreenDecimalExit();
  void ed2BackBlueDecimalExit();
  void ed2ForeRedHexExit();
  void ed2ForeGreenHexExit();
  void ed2ForeBlueHexExit();
  void ed2BackRedHexExit();
  void ed2BackGreenHexExit();
  void ed2BackBlueHexExit();
  void ed2ForeHexValueExit();
  void ed2BackHexValueExit();

  // Enter (character 13) is swallowed and moves the focus along the ring of boxes of the
  // same kind; every other character is let through.
  bool ed2ForeRedDecimalKeyPress(QChar key);
  bool ed2ForeGreenDecimalKeyPress(QChar key);
  bool ed2ForeBlueDecimalKeyPress(QChar key);
  bool ed2BackRedDecimalKeyPress(QChar key);
  bool ed2BackGreenDecimalKeyPress(QChar key);
  bool ed2BackBlueDecimalKeyPress(QChar key);
  bool ed2ForeRedHexKeyPress(QChar key);
  bool ed2ForeGreenHexKeyPress(QChar key);
  bool ed2ForeBlueHexKeyPress(QChar key);
  bool ed2BackRedHexKeyPress(QChar key);
  bool ed2BackGreenHexKeyPress(QChar key);
  bool ed2BackBlueHexKeyPress(QChar key);
  bool ed2ForeHexValueKeyPress(QChar key);
  bool ed2BackHexValueKeyPress(QChar key);

  void bb2ForeHexCopyClick();
  void bb2BackHexCopyClick();
  void bu2ForeNavigatorClick();
  void bu2BackNavgatorClick();
  void bu2ForeHueClick();
  void bu2BackHueClick();

  void bu2ToNamesClick();
  void bu2NavigatorClick();
  void bu2PickerClick();
  void bu2MainMenu();
  void bu2IconsClick();
  void bu2QuitClick();
  void bu2QuitKeyPress();
  void ti2timerTimer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The state and controls of one panel; the two panels are twins.
  struct ColourPanel {
    QString* hex;
    int* channel[3];
    QScrollBar* scroll[3];
    platform::Edit* decimal[3];
    platform::Edit* pair[3];
    platform::Edit* value;
  };

  QFrame* BuildPanel(int top, const QString& heading, bool fore);
  void TakeChannel(ColourPanel& panel, int channel, int v);
  void ScrollCommit(ColourPanel& panel, int channel);
  void DecimalCommit(ColourPanel& panel, int channel);
  void PairCommit(ColourPanel& panel, int channel);
  void HexValueCommit(ColourPanel& panel);
  // Makes a colour text the panel's colour and shows it in every control of the panel.
  void SetPanelColour(ColourPanel& panel, const QString& colourText);
  // Shows the panel's stored colour in its controls, replacing any uncommitted text.
  void RefreshPanel(ColourPanel& panel);
  // Copies the panel's hex value box, when it shows the panel's colour.
  void CopyPanelValue(ColourPanel& panel);
  void SnapPanel(ColourPanel& panel);
  void AdjustPanelInDialog(ColourPanel& panel);
  // Refuses an entry: beeps and gives the focus back to the box.
  void Refuse(platform::Edit* box);
  // Whether a box's exit is a real one, not the side effect of giving the focus back to
  // another box whose entry was refused.
  bool IsRealExit(const platform::Edit* box) const;
  bool MoveFocusOnEnter(QChar key, platform::Edit* next);
  void EndRequest();

  ColourPanel fore_{};
  ColourPanel back_{};
  platform::Edit* refocusing_ = nullptr;
};

extern Tfo2all* fo2all;
