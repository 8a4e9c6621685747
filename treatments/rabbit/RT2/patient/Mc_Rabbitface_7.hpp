#pragma once
// The patient: the rabbit's face with its open mouth, one frame a pose ("normal", "shaking",
// "no", "laugh", "pain"); each pose is the clip `inrabbit` holding the mouth
// `inrabbit.mouth`. Every frame puts the finished work back on the new mouth.

#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/art/RabbitFigure.hpp"

class Mc_Rabbitface_7 : public rt::Clip {
 public:
  Mc_Rabbitface_7();
};

// A pose: the head in a mood with the mouth, over `total` frames that loop unless a frame
// stops them; `shake` moves the head sideways by that much on alternate frames.
class RabbitPose_RT2 : public rt::Clip {
 public:
  RabbitPose_RT2(art::RabbitMood mood, const std::string& caption, int total, double shake = 0);
};

// Shaking with sore teeth, in a loop.
class RabbitShake_RT2 : public RabbitPose_RT2 {
 public:
  RabbitShake_RT2();
};
// Refusing the syringe: shakes its head; each pass of frame 7 tells the scene (afterNo).
class Rbbitteethno_73 : public RabbitPose_RT2 {
 public:
  Rbbitteethno_73();
};
// The injection's sting: at frame 10 the rabbit is calm again ("normal").
class Rbbitteethremoveexp_72 : public RabbitPose_RT2 {
 public:
  Rbbitteethremoveexp_72();
};
// Laughing: each pass of frame 7 tells the scene (afterLaugh).
class RabbitLaugh_RT2 : public RabbitPose_RT2 {
 public:
  RabbitLaugh_RT2();
};

// The open mouth: 1 the treatment view (germs g1..g7, carrot pieces c1..c5, cavities cv1..cv8,
// foams fm1..fm6, dust1..dust3, teeth, water, waterremover1), 2 the polished teeth.
class RabbitteethPopupcopy_15 : public rt::Clip {
 public:
  RabbitteethPopupcopy_15();
};

// A small thing in the mouth: frame 1 shown, "blank" (2) gone.
class MouthBit_RT2 : public rt::Clip {
 public:
  explicit MouthBit_RT2(rt::Look look);
};

// The teeth: 1 before the shower, 2 clean; stains stain1..stain3 on both.
class Teeth_RT2 : public rt::Clip {
 public:
  explicit Teeth_RT2(double scale);
};

// A foam on the teeth: 1 none, 2 coming, 3 foamed, where its `inf` (1 foam, 2 washed off) is.
class mc_foam_60 : public rt::Clip {
 public:
  mc_foam_60();
};

// The water in the mouth: 1 none; played from 2 it comes and rests at "full"; played from
// "remove" it is sucked away and rests at "gone".
class MouthWater_RT2 : public rt::Clip {
 public:
  MouthWater_RT2();
};

// The water remover at work in the mouth: 1 none, 2 its pipe sucking.
class WaterRemover_RT2 : public rt::Clip {
 public:
  WaterRemover_RT2();
};
// The pipe: at frame 21 the water is out (afterWaterRemove) and the remover goes.
class Mc_water_pipe_50 : public rt::Clip {
 public:
  static constexpr int DONE = 21;
  Mc_water_pipe_50();
};
