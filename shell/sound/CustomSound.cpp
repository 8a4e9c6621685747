#include "shell/sound/CustomSound.hpp"

#include "rt/stage.hpp"

CustomSound::CustomSound(std::string assetClass) : assetClass_(std::move(assetClass)) {}
CustomSound::~CustomSound() = default;

void CustomSound::setCustomVolume(double gain) { customVolumeMax = gain; }

void CustomSound::setLoop(bool loop) { isLooping = loop; }

void CustomSound::playSound(const SoundTransform& transform) {
  if (!_transform) _transform.emplace();
  _transform->volume = transform.volume * customVolumeMax;
  if (_channel) {
    // A running loop goes on where it is, volume included; a one-shot starts again.
    if (isLooping) return;
    _channel->stop();
    _channel.reset();
  }
  rt::Stage* stage = rt::Stage::current();
  if (!stage || !stage->services().sound) return;  // no sound system: the start is lost
  auto channel = stage->services().sound->play(assetClass_, _transform->volume, _transform->pan,
                                               isLooping ? LOOP_COUNT : 1);
  // The system hands out a silent channel when it has none free: the start is lost, quietly.
  if (channel && channel->isPlaying()) _channel = std::move(channel);
}

void CustomSound::stopSound() {
  if (!_channel) return;
  _channel->stop();
  _channel.reset();
}

void CustomSound::setVolume(double v) {
  if (!_channel) return;
  const double volume = v * customVolumeMax / 100.0;
  if (!_transform) _transform = SoundTransform{volume, 0};
  _transform->volume = volume;
  _channel->setVolume(volume, _transform->pan);
}
