#pragma once
// The sound controller every module copies: all of a module's sound assets, built once when
// the controller is made, played and stopped by small integer ids, with a music volume and
// an effects volume on the 0..100 scale. Muting and pausing only set a volume to 0: the
// sounds go on running, silently.
//
// A module's controller is this class with the module's own table and id constants:
//
//   class SoundController_GamePlay : public SoundControllerBase {
//    public:
//     static constexpr int MUSIC_INGAME1 = 0;
//     static constexpr int SOUND_CLICK = 0;
//     static constexpr int SOUND_DOOR = 1;
//     SoundController_GamePlay();
//   };
//
//   // in its .cpp
//   using S = SoundController_GamePlay;
//   constexpr SoundRow kMusics[] = {{S::MUSIC_INGAME1, "InGameMusic_GamePlay", 0.3, true}};
//   constexpr SoundRow kSounds[] = {{S::SOUND_CLICK, "ClickSound_GamePlay"},
//                                   {S::SOUND_DOOR, "DoorSound_GamePlay", 0.5, true}};
//   SoundController_GamePlay::SoundController_GamePlay() : SoundControllerBase(kMusics, kSounds) {}

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/ShellExport.hpp"
#include "shell/sound/CustomSound.hpp"
#include "shell/sound/SoundTransform.hpp"

// One row of a module's sound table.
struct SoundRow {
  int id;
  std::string_view assetClass;  // the sound's class name in the sound library
  double gain = 1;
  bool loops = false;
};

class CLINIC_SHELL_API SoundControllerBase {
 public:
  // The only two volumes the game uses: a switch that is on, and off or paused.
  static constexpr int VOLUME_ON = 80;
  static constexpr int VOLUME_OFF = 0;

  // Builds every music row, then every effect row. Ids index the tables; an id may be left out.
  SoundControllerBase(std::span<const SoundRow> musicRows, std::span<const SoundRow> soundRows);
  virtual ~SoundControllerBase();
  SoundControllerBase(const SoundControllerBase&) = delete;
  SoundControllerBase& operator=(const SoundControllerBase&) = delete;

  // Makes the row's asset with its gain, marked as a loop.
  void createMusicObject(int id);
  // Makes the row's asset with its gain, a loop when its row says so.
  void createSoundObject(int id);

  void stopAllMusics();
  void stopAllSoundEffects();
  void stopCurrentMusic();
  void stopCurrentSound();
  void stopSound(int id);
  // Stops the current music, whatever id is given; it stays current.
  void stopMusic(int id = -1);
  // Another current music is stopped; this one starts unless it is current and sounding.
  void playMusic(int id);
  // The effect becomes current and starts at the effects volume.
  void playSound(int id);
  // v clamped to 0..100; the current music changes volume at once.
  void setMusicVolume(int v);
  // v below 0 counts as 0; every effect holding a channel changes volume at once, each at v
  // scaled by its row's level.
  virtual void setSoundVolume(int v);

  // The music lowered to a quarter of its volume (under a voice, say), and set back to the
  // volume it had. Lowering twice lowers once; setting back without a lowering does nothing.
  void reduseMusicVolume();
  void setNormalMusicVolume();
  // The music or the effects switched off (volume 0), or, when off, back on (volume 80), as the
  // player's switches do. Switching the lowered music off forgets the lowering.
  void toggleMusic();
  void toggleSound();

  // A row's own level, 0..100 (100 until set), on top of the effects volume: an envelope a
  // clip writes (the title's siren), heard only as far as the effects volume lets it, so it
  // stays silent with effects off or paused like every other effect. Applied at once to a
  // sounding effect and at its every start.
  void setSoundLevel(int id, int level);
  int soundLevel(int id) const;

  // Every operation ignores an id without an asset, -1 included.
  CustomSound* soundAt(int id) const;
  CustomSound* musicAt(int id) const;

  int currentSoundIndex = -1;  // the last effect played
  int currentMusicIndex = -1;  // the current music; stays current after a stop
  std::vector<std::unique_ptr<CustomSound>> sounds;  // by id; empty slots allowed
  std::vector<std::unique_ptr<CustomSound>> musics;
  SoundTransform _soundTransform{0.6, 0};
  SoundTransform _musicTransform{0.6, 0};

 private:
  static const SoundRow* rowOf(const std::vector<SoundRow>& table, int id);
  std::vector<SoundRow> musicTable_;
  std::vector<SoundRow> soundTable_;
  std::vector<int> levels_;                 // by effect id; missing ones are 100
  std::optional<int> musicBeforeLowering_;  // set while the music is lowered
};
