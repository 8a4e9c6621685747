/*
 * Turns two tables of rows into assets kept in vectors indexed by id, and routes starts, stops and
 * volume changes to them. The constructor copies the tables, then builds each asset through the
 * create methods, which look the row up again by id. Starts read the stored music or effects
 * transform, so a volume set while nothing sounds still counts later. Effects take a second
 * factor, their level, at the start and on volume changes alike.
 */
#include "shell/sound/SoundControllerBase.hpp"

#include <algorithm>
#include <cmath>

namespace {

template <class Assets>
CustomSound* assetAt(const Assets& assets, int id) {
  // The negative test must precede the cast in the next line. An id in range can still give null,
  // from an empty slot.
  if (id < 0 || id >= int(assets.size())) return nullptr;
  return assets[std::size_t(id)].get();
}

template <class Assets>
void put(Assets& assets, int id, std::unique_ptr<CustomSound> asset) {
  // Ids left out become null slots: with only ids 0 and 3 the vector has four slots, and 1 and 2
  // are empty.
  if (id >= int(assets.size())) assets.resize(std::size_t(id) + 1);
  // An asset already in this slot is destroyed, so pointers got earlier from soundAt or musicAt
  // for this id must not be kept.
  assets[std::size_t(id)] = std::move(asset);
}

// A transform's volume on the 0..100 scale of the setters.
int percent(const SoundTransform& t) { return int(std::lround(t.volume * 100)); }

}  // namespace

SoundControllerBase::SoundControllerBase(std::span<const SoundRow> musicRows,
                                         std::span<const SoundRow> soundRows)
    : musicTable_(musicRows.begin(), musicRows.end()),
      soundTable_(soundRows.begin(), soundRows.end()) {
  for (const auto& row : musicTable_) createMusicObject(row.id);
  for (const auto& row : soundTable_) createSoundObject(row.id);
}

SoundControllerBase::~SoundControllerBase() = default;

const SoundRow* SoundControllerBase::rowOf(const std::vector<SoundRow>& table, int id) {
  // The first row wins when an id occurs twice.
  auto it =
      std::find_if(table.begin(), table.end(), [id](const SoundRow& r) { return r.id == id; });
  return it == table.end() ? nullptr : &*it;
}

void SoundControllerBase::createMusicObject(int id) {
  const SoundRow* row = rowOf(musicTable_, id);
  if (!row || id < 0) return;
  auto asset = std::make_unique<CustomSound>(std::string(row->assetClass));
  asset->setCustomVolume(row->gain);
  asset->setLoop(true);
  put(musics, id, std::move(asset));
}

void SoundControllerBase::createSoundObject(int id) {
  const SoundRow* row = rowOf(soundTable_, id);
  if (!row || id < 0) return;
  auto asset = std::make_unique<CustomSound>(std::string(row->assetClass));
  asset->setCustomVolume(row->gain);
  if (row->loops) asset->setLoop(true);
  put(sounds, id, std::move(asset));
}

CustomSound* SoundControllerBase::soundAt(int id) const { return assetAt(sounds, id); }
CustomSound* SoundControllerBase::musicAt(int id) const { return assetAt(musics, id); }

void SoundControllerBase::stopAllMusics() {
  for (auto& m : musics)
    if (m) m->stopSound();
}

void SoundControllerBase::stopAllSoundEffects() {
  for (auto& s : sounds)
    if (s) s->stopSound();
}

void SoundControllerBase::stopCurrentMusic() { stopMusic(currentMusicIndex); }

void SoundControllerBase::stopCurrentSound() { stopSound(currentSoundIndex); }

void SoundControllerBase::stopSound(int id) {
  if (auto* s = soundAt(id)) s->stopSound();
}

void SoundControllerBase::stopMusic(int /*id: every module has one music*/) {
  if (auto* m = musicAt(currentMusicIndex)) m->stopSound();
}

void SoundControllerBase::playMusic(int id) {
  CustomSound* music = musicAt(id);
  if (!music) return;
  // stopMusic stops whatever currentMusicIndex names, so this has to run before the index changes.
  if (currentMusicIndex != -1 && currentMusicIndex != id) stopMusic();
  // The current music skips this start and is started below only if it has no channel.
  if (id != currentMusicIndex) music->playSound(_musicTransform);
  // Current but stopped, or the start just made was lost: one more start, from the beginning.
  if (!music->_channel) music->playSound(_musicTransform);
  currentMusicIndex = id;
}

void SoundControllerBase::playSound(int id) {
  CustomSound* sound = soundAt(id);
  if (!sound) return;
  currentSoundIndex = id;
  SoundTransform transform = _soundTransform;
  // Scales a copy, so the shared effects volume stays as set: 0.6 at level 50 starts at 0.3,
  // before the asset's own gain.
  transform.volume *= soundLevel(id) / 100.0;
  sound->playSound(transform);
}

void SoundControllerBase::setMusicVolume(int v) {
  v = std::clamp(v, 0, 100);
  _musicTransform.volume = v / 100.0;
  // Other musics need no update, since playMusic hands them the stored transform.
  if (auto* m = musicAt(currentMusicIndex)) m->setVolume(v);
}

void SoundControllerBase::setSoundVolume(int v) {
  v = std::max(v, 0);
  _soundTransform.volume = v / 100.0;
  for (int id = 0; id < int(sounds.size()); ++id)
    if (CustomSound* s = soundAt(id)) s->setVolume(v * soundLevel(id) / 100.0);
}

void SoundControllerBase::setSoundLevel(int id, int level) {
  if (id < 0) return;
  // Slots added on the way get 100, so effects whose level was never set stay at full level.
  if (id >= int(levels_.size())) levels_.resize(std::size_t(id) + 1, 100);
  levels_[std::size_t(id)] = std::clamp(level, 0, 100);
  // The effects volume (0..1) times the level (0..100) is the 0..100 scale setVolume takes.
  if (CustomSound* s = soundAt(id)) s->setVolume(_soundTransform.volume * soundLevel(id));
}

int SoundControllerBase::soundLevel(int id) const {
  if (id < 0 || id >= int(levels_.size())) return 100;
  return levels_[std::size_t(id)];
}

void SoundControllerBase::reduseMusicVolume() {
  if (musicBeforeLowering_) return;
  musicBeforeLowering_ = percent(_musicTransform);
  // From 80 this sets 20. The division is whole, so a volume below 4 becomes 0.
  setMusicVolume(*musicBeforeLowering_ / 4);
}

void SoundControllerBase::setNormalMusicVolume() {
  if (!musicBeforeLowering_) return;
  const int normal = *musicBeforeLowering_;
  musicBeforeLowering_.reset();
  setMusicVolume(normal);
}

void SoundControllerBase::toggleMusic() {
  const bool on = percent(_musicTransform) > 0;
  // Without this a later setNormalMusicVolume would bring back the old volume over the player's
  // choice.
  musicBeforeLowering_.reset();
  setMusicVolume(on ? VOLUME_OFF : VOLUME_ON);
}

void SoundControllerBase::toggleSound() {
  setSoundVolume(percent(_soundTransform) > 0 ? VOLUME_OFF : VOLUME_ON);
}
