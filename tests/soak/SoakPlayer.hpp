#pragma once
// A child at the screen: seeded random taps on what answers a press and on random points (now
// and then one that no window gives: no number, infinite, far off the stage),
// drags, the back key, the game sent to the background and back, answers to questions.
// In a treatment it also plays the moves that have left treatments stuck: a tray icon pressed
// and dragged beside an open popup, a tool tapped in its tray and then used, the back key while
// a step's animation plays.
// It plays the real shell and the real module files, in process, through the test driver,
// and stops at the first runtime error the stage records or at a dead end: a stretch in which
// nothing shown answers a press, no question waits, and no timer or tween is due; or a
// treatment's scene that stays busy with nothing running (no clip playing, no timer or tween,
// nothing held) for as long.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/driver.hpp"
#include "rt/scratch_folder.hpp"
#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

class TreatmentStep;

namespace soak {

// Where a run begins: the title menu from the start-up, or a module opened at once, on a new
// game or on a saved one, and led on by a few script lines to the screen the run starts from.
// Every start of the run, restarts too, begins there again.
struct Entry {
  std::string name;     // for messages: "title", "floor-1", "yct1-clock"
  std::string openKey;  // a key of loadRequiredGame; empty for the normal start-up
  bool clock = false;
  std::filesystem::path save;  // a save folder copied afresh at every start; empty: a new game
  std::string reach;           // script lines from the module opened to the start's screen
};

// Names of screens that stand in for ones not built yet, with nothing to press by design: a
// run that comes to a stop on one starts the game again instead of failing.
using StandIns = std::vector<std::string>;

struct Outcome {
  bool failed = false;
  std::string why;  // the failure, with the seed and the last events
  int eventsPlayed = 0;
  int restarts = 0;         // the game ended by the player (the exit question) and started again
  int standInStops = 0;     // runs that came to a stop on a stand-in screen, started again
  int unbuiltLoads = 0;     // loads of a module this build has no file for (the failure cover)
  std::uint64_t ticks = 0;  // over every restart
};

// Ticks in which nothing can happen before the run counts as a dead end (twenty seconds).
inline constexpr int kDeadEndTicks = 500;

class SoakPlayer {
 public:
  SoakPlayer(std::uint64_t seed, Entry entry, std::filesystem::path moduleFolder,
             StandIns standIns = {});
  ~SoakPlayer();
  SoakPlayer(const SoakPlayer&) = delete;
  SoakPlayer& operator=(const SoakPlayer&) = delete;

  Outcome play(int events);

  // A point that a press there would answer, and the name of the object that answers.
  struct Answering {
    rt::Point at;
    std::string name;
  };
  // What a press would reach now, in drawing order, one point per answering object.
  std::vector<Answering> answering() const;
  // Nothing answers, no question waits, no timer or tween runs.
  bool nothingCanHappen() const;

 private:
  void start();
  void reachTheStart();
  void stop();
  void startAgain(const char* why);
  bool onStandIn() const;
  bool onlyAnUnbuiltModuleFailed() const;
  void forgiveAnUnbuiltLoad();
  void oneEvent();
  void tapSomething();
  void tapAnywhere();
  void dragSomething();
  void backAndForth();
  void answerQuestion();
  // The treatment's scene shown, or none.
  TreatmentStep* scene() const;
  // A shown tray icon of the scene picked at random: its path from the module, or empty.
  std::string randomTrayIcon(const TreatmentStep& s);
  void trayIconBesidePopup(const TreatmentStep& s);
  void tapThenUse(const TreatmentStep& s);
  void dragFromTo(rt::Point from, rt::Point to, const std::string& what);
  // What a busy scene is doing: not busy, a step under way, waiting for the player (a popup or
  // panel, a tool held, a line to trace), or busy with nothing running.
  enum class BusyLook { NotBusy, Running, Waiting, Idle };
  BusyLook lookAtBusy();
  void checkStuckBusy();
  rt::Point randomPoint();
  int between(int lo, int hi);
  void note(std::string event);
  std::string failure(const std::string& what) const;
  std::string shownTree() const;

  std::uint64_t seed_;
  Entry entry_;
  std::filesystem::path moduleFolder_;
  StandIns standIns_;
  std::mt19937_64 random_;
  bool verbose_;  // every event on stderr as it is played (CLINIC_SOAK_VERBOSE)
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<SWCClass> shell_;
  std::unique_ptr<rt::Driver> driver_;
  std::unique_ptr<rt::ScratchFolder> saveFolder_;  // the saved game's copy, for entries on one
  std::deque<std::string> lastEvents_;
  int event_ = 0;
  int stuckTicks_ = 0;
  // Ticks the scene has been busy with nothing running, those it waited for the player left out.
  std::uint64_t idleBusyTicks_ = 0;
  BusyLook lastBusyLook_ = BusyLook::NotBusy;
  std::uint64_t lastBusyLookAt_ = 0;
  // While the scene is busy: the frames its playing clips showed when last looked at, and the
  // clips seen to loop (identities only, forgotten as soon as the scene is not busy).
  std::map<const rt::Clip*, int> framesSeen_;
  std::uint64_t framesSeenAt_ = 0;
  std::set<const rt::Clip*> loops_;
  std::string classAskedBefore_;  // the shell's class wanted when last looked at
  Outcome outcome_;
};

}  // namespace soak
