// TFormEndGame, "The completion of game": the result of a finished cycle of 25 games, with
// the medal and the place for a result among the best ten, and a result animation.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <memory>

#include "table/dialogs/end_game_texts.h"

namespace klondar::table {

class GifPlayer;
class ResourceLibrary;

// The result animation of a place: it plays once and stops on `stopFrame` (-1: it repeats),
// and with the animations off it stands on `stillFrame`.
struct ResultAnimation {
  QString name;
  int stopFrame;
  int stillFrame;
};
ResultAnimation ResultAnimationFor(int place);
// The club animation beside the result.
QString ClubAnimationFor(CyclePlayer player);

class TFormEndGame : public QDialog {
  Q_OBJECT

 public:
  // `animate`: the "Gif-animation" option; without it the result animation stands still
  // (ResultAnimationFor). `salute`: the "Salute" option for buttons.
  // award: the club currency a rated account's cycle earned (0: no award block). Design 4,
  // "Customizable", takes its pictures from the graphics library and is shown as 2 without
  // them.
  TFormEndGame(int place, int total, CyclePlayer player, int design, bool animate, bool salute,
               QWidget* parent, int award = 0);
  ~TFormEndGame() override;

  bool Customizable() const { return graphics_ != nullptr; }

  const EndGameTexts& Texts() const { return texts_; }
  GifPlayer* ResultPlayer() const { return result_; }
  GifPlayer* ClubPlayer() const { return club_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintCustomizable(QPainter& p);

  EndGameTexts texts_;
  int design_;
  int award_;
  bool account_;
  QPixmap header_;
  QPixmap scroll_;
  QPixmap medal_;  // the medal with the place on it; null for a bad result
  GifPlayer* result_ = nullptr;
  GifPlayer* club_ = nullptr;
  // The "Customizable" look: the library held while the window lives, the ground with the
  // title of the language and the place picture.
  std::unique_ptr<ResourceLibrary> graphics_;
  QPixmap ground_;
  QPixmap place_;
};

}  // namespace klondar::table
