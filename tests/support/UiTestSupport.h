#pragma once

#include <QImage>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelCollection.h"
#include "levels/PlayfieldGeometry.h"
#include "platform/SoundOutput.h"
#include "support/LegendMap.h"

class QWidget;

namespace quorbel {

// A sound output that plays nothing and remembers what it was asked. A sound "plays" from its
// start until the test ends it with Silence(); each call is logged as "play <data>",
// "if-silent <data>" or "refused <data>", where <data> is the slot's WAV data as text.
class RecordingSoundOutput : public SoundOutput {
 public:
  std::optional<std::string> openError;  // what Open() reports
  std::map<std::size_t, std::string> loaded;
  std::vector<std::string> log;
  bool playing = false;
  bool closed = false;

  std::optional<std::string> Open() override { return openError; }
  void Close() override { closed = true; }
  void Load(std::size_t slot, std::string_view wav) override { loaded[slot] = std::string(wav); }
  void Play(std::size_t slot) override {
    log.push_back("play " + Data(slot));
    playing = true;
  }
  bool PlayIfSilent(std::size_t slot) override {
    if (playing) {
      log.push_back("refused " + Data(slot));
      return false;
    }
    log.push_back("if-silent " + Data(slot));
    playing = true;
    return true;
  }
  bool IsPlaying() override { return playing; }
  void Silence() { playing = false; }

 private:
  std::string Data(std::size_t slot) const {
    const auto it = loaded.find(slot);
    return it == loaded.end() ? "(unread)" : it->second;
  }
};

// Answers modal windows while it lives, looking every 5 ms. Each message box is remembered and
// answered: with OK, or, when buttons are given, with the next of them; a box beyond the given
// buttons, or one that lacks its button, is a test failure and is closed unanswered. Any other
// modal window goes to `answer`, which must close it.
class ModalAnswerer {
 public:
  struct Box {
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;  // the buttons the user sees
    QMessageBox::Icon icon;
  };
  using Answer = std::function<void(QWidget&)>;

  ModalAnswerer();  // OK for every message box
  explicit ModalAnswerer(Answer answer);
  explicit ModalAnswerer(std::deque<QMessageBox::StandardButton> buttons);

  // Called with each message box before it is answered, e.g. to look at the screen.
  std::function<void(QMessageBox&)> onMessageBox;
  std::vector<Box> boxes;

 private:
  ModalAnswerer(std::optional<std::deque<QMessageBox::StandardButton>> buttons, Answer answer);
  void Poll();
  void AnswerBox(QMessageBox& box);

  std::optional<std::deque<QMessageBox::StandardButton>> buttons_;  // none: OK for every box
  Answer answer_;
  QTimer timer_;
};

// Lets events through until `done` holds or `limit` passes; returns whether it holds.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

LevelEntry Level(std::string map, std::string password, std::uint8_t fields = 0,
                 std::uint8_t charges = 0);

// The 32 x 32 square of `image` at (x, y), in the opaque format of the back buffers.
QImage Square(const QImage& image, int x, int y);

// A black 32 x 32 square.
QImage BlackSquare();

}  // namespace quorbel
