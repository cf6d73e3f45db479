#pragma once
// The classic up-down control: two small arrow buttons, one above the other, that step a
// position between Min and Max. The up arrow adds Increment and the down arrow takes it away
// (a negative Increment turns that round); with Wrap a step past one end lands on the other,
// without it the position stops at the end. OnClick runs after every step, as the classic
// control's click event does. With the keyboard focus, the Up and Down keys step as the
// arrows do.
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace platform {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  enum class Arrow { Up, Down };

  UpDown(QWidget* parent, int x, int y, int w, int h, const QString& hint = QString());

  int Min = 0;
  int Max = 100;
  int Increment = 1;
  bool Wrap = false;

  int Position() const { return position_; }
  // Sets the position quietly (clamped to Min..Max), as a program does.
  void SetPosition(int position);
  // One step of an arrow, as a click on it gives.
  void Step(Arrow arrow);

  std::function<void(Arrow)> OnClick;

  QToolButton* upArrow;
  QToolButton* downArrow;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int position_ = 0;
};

}  // namespace platform
