/*
 * Gives each hub sound a number and a table row that ties the number to a name, an asset class, a
 * gain and a loop flag. Code plays or stops a sound by its constant, or turns a cue word into an
 * id through soundIdOf, which compares row names. The constructor passes both tables on to the
 * base controller. A sound is therefore written down in three places that have to agree: the
 * constant, the row's id and the row's name string.
 */
#pragma once
// The hub's sounds: one music and 92 effects (ids 0..91), played by every hub screen, floor
// clip and heroine figure on GamePlay::statics.soundController. Each row is a library sound
// with its gain; nine effects loop. Superb_GamePlay serves two ids, each with its own asset.

#include <array>
#include <optional>
#include <string_view>

#include "shell/sound/SoundControllerBase.hpp"

// One effect or music of the hub's table: its id, the id's name and its library sound.
struct HubSoundRow {
  // Rows take this from the named constant, so renumbering a constant carries its row along. The
  // ids match the row positions in both tables, but soundIdOf returns this field and not the
  // position.
  int id;
  // Has to spell the constant exactly, prefix and capitals included, because soundIdOf compares
  // whole strings. The compiler does not check the two against each other: a misspelt name still
  // builds, and its cue then yields nullopt.
  std::string_view name;
  // The views point at string literals, which last as long as the program, so rows can be copied
  // freely.
  std::string_view assetClass;
  // Among the effects only SOUND_FIGHT (0.6) and SOUND_THUNDER (0.5) lower this. The struct stands
  // outside the class because a nested struct's member defaults could not be used by the tables
  // before the class is complete.
  double gain = 1;
  // Rows are filled by position, so a looping row has to write out its gain even when it is 1, as
  // SOUND_LAUGH does.
  bool loops = false;
};

// Adds data and a name lookup to the base and declares no playing or stopping of its own. The
// tables and soundIdOf are static, so a cue can be resolved before a controller exists, while
// hub::playSound does nothing until then.
class SoundController_GamePlay : public SoundControllerBase {
 public:
  // Music and effects are numbered separately: 0 here is the music, and 0 among the effects is
  // SOUND_CLICK.
  static constexpr int MUSIC_GAMEPLAY = 0;

  // Effect ids run from 0 to 91 without gaps. A new effect takes 92 and needs its own row and a
  // larger array size in SOUND_TABLE.
  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_LAUGH = 1;
  static constexpr int SOUND_CLAP = 2;
  static constexpr int SOUND_WOW = 3;
  static constexpr int SOUND_SUPERB = 4;
  static constexpr int SOUND_AWESOME = 5;
  static constexpr int SOUND_COMEON = 6;
  static constexpr int SOUND_WATCH = 7;
  static constexpr int SOUND_HURRYUP = 8;
  static constexpr int SOUND_THANKS = 9;
  static constexpr int SOUND_STAR = 10;
  static constexpr int SOUND_LOTSOFSTUFF = 11;
  static constexpr int SOUND_IWANTTHIS = 12;
  // FloorTolly::vezuReaction stops this one together with the tool sounds while Tolly holds a tool
  // whose pose she is not showing.
  static constexpr int SOUND_GIGGLE = 13;
  static constexpr int SOUND_WELCOMEDOCTOR = 14;
  static constexpr int SOUND_HAHA = 15;
  static constexpr int SOUND_LALA = 16;
  // Tolly's talk lines are drawn from the cues "diag1" to "diag5" in FloorTolly::talkSoundArray. A
  // further line is not drawn until its cue is added there too.
  static constexpr int SOUND_DIAG1 = 17;
  static constexpr int SOUND_DIAG2 = 18;
  static constexpr int SOUND_DIAG3 = 19;
  static constexpr int SOUND_DIAG4 = 20;
  static constexpr int SOUND_DIAG5 = 21;
  static constexpr int SOUND_OHNO = 22;
  static constexpr int SOUND_PETNO = 23;
  static constexpr int SOUND_EXITDIAG = 24;
  static constexpr int SOUND_NEWDAYDIAG = 25;
  // The number in the name is not the id: here the id is 25 plus that number, so "hdiag3" gives 28
  // and "hdiag11" gives 36. Whole names are compared, so "hdiag1" cannot match SOUND_HDIAG10.
  static constexpr int SOUND_HDIAG1 = 26;
  static constexpr int SOUND_HDIAG2 = 27;
  static constexpr int SOUND_HDIAG3 = 28;
  static constexpr int SOUND_HDIAG4 = 29;
  static constexpr int SOUND_HDIAG5 = 30;
  static constexpr int SOUND_HDIAG6 = 31;
  static constexpr int SOUND_HDIAG7 = 32;
  static constexpr int SOUND_HDIAG8 = 33;
  // Shares its asset with SOUND_SUPERB (4). Separate ids let both "hdiag9" and "superb" resolve.
  static constexpr int SOUND_HDIAG9 = 34;
  static constexpr int SOUND_HDIAG10 = 35;
  static constexpr int SOUND_HDIAG11 = 36;
  static constexpr int SOUND_HELPDRESSUP = 37;
  static constexpr int SOUND_WHATSHOULDIWEAR = 38;
  static constexpr int SOUND_GREATCHOICE = 39;
  static constexpr int SOUND_FABULOUS = 40;
  static constexpr int SOUND_FANTASTIC = 41;
  static constexpr int SOUND_DOUTHINK = 42;
  static constexpr int SOUND_NOTTHAT = 43;
  static constexpr int SOUND_SMILY = 44;
  static constexpr int SOUND_LETSHAVEFUN = 45;
  static constexpr int SOUND_WHATTOEAT = 46;
  static constexpr int SOUND_DELICIOUS = 47;
  static constexpr int SOUND_YUMMY = 48;
  static constexpr int SOUND_NOTEPADOPEN = 49;
  static constexpr int SOUND_NOTEPADCLOSE = 50;
  static constexpr int SOUND_MORNING = 51;
  static constexpr int SOUND_NIGHT = 52;
  static constexpr int SOUND_RING = 53;
  static constexpr int SOUND_HI = 54;
  static constexpr int SOUND_DOOR = 55;
  // This effect and the next two loop, unlike the three shakes after them.
  static constexpr int SOUND_EAT = 56;
  static constexpr int SOUND_DRINK = 57;
  static constexpr int SOUND_POUR = 58;
  static constexpr int SOUND_SHAKE1 = 59;
  static constexpr int SOUND_SHAKE2 = 60;
  static constexpr int SOUND_SHAKE3 = 61;
  static constexpr int SOUND_CAMERA = 62;
  static constexpr int SOUND_WRITE = 63;
  static constexpr int SOUND_RAIN = 64;
  static constexpr int SOUND_SNOWFALL = 65;
  static constexpr int SOUND_PLANE = 66;
  static constexpr int SOUND_CATAFRAID = 67;
  static constexpr int SOUND_RABBITAFRAID = 68;
  static constexpr int SOUND_TURTLEAFRAID = 69;
  static constexpr int SOUND_BIRDAFRAID = 70;
  static constexpr int SOUND_DOGAFRAID = 71;
  static constexpr int SOUND_LIFT = 72;
  static constexpr int SOUND_LEVELUP = 73;
  // The four tool sounds from here to SOUND_SCISSOR are listed one by one in vezuReaction, not
  // taken as a range, so another tool's sound has to be added there by hand.
  static constexpr int SOUND_HAMMER = 74;
  static constexpr int SOUND_INJECTION = 75;
  static constexpr int SOUND_THERMOMETER = 76;
  static constexpr int SOUND_SCISSOR = 77;
  static constexpr int SOUND_UPDIAG1 = 78;
  // FloorTolly::giveDraggedProp stops this id when the mobile is dropped on Tolly, before her pose
  // changes. SOUND_RING is a different asset, and it loops where this one does not.
  static constexpr int SOUND_MOBILE = 79;
  static constexpr int SOUND_TAKECALL = 80;
  static constexpr int SOUND_PARROTBIRDLOBBY = 81;
  static constexpr int SOUND_TURTLELOBBY = 82;
  static constexpr int SOUND_CATLOBBY = 83;
  static constexpr int SOUND_BUNNYDOGLOBBY = 84;
  static constexpr int SOUND_FIGHT = 85;
  static constexpr int SOUND_SELECT = 86;
  static constexpr int SOUND_CHEER = 87;
  static constexpr int SOUND_THUNDER = 88;
  static constexpr int SOUND_SCOOTER = 89;
  static constexpr int SOUND_CYLINDER = 90;
  // Cues follow the constant's spelling: "calender" gives 91, "calendar" gives nothing.
  static constexpr int SOUND_CALENDER = 91;

  // soundIdOf does not search this table, so the music has no cue word and is reached by its
  // constant.
  static constexpr std::array<HubSoundRow, 1> MUSIC_TABLE{{
      {MUSIC_GAMEPLAY, "MUSIC_GAMEPLAY", "IngameSound_GamePlay", 0.3, true},
  }};

  // The size is written by hand. With more rows than 92 the code does not compile; with fewer it
  // does, and the rows left over are filled with id 0, which is SOUND_CLICK's, and empty names.
  // Asset names follow no rule from the id names (SOUND_PETNO has "TollyNoSound"), so look them up
  // here.
  static constexpr std::array<HubSoundRow, 92> SOUND_TABLE{{
      {SOUND_CLICK, "SOUND_CLICK", "ClickSound_GamePlay"},
      {SOUND_LAUGH, "SOUND_LAUGH", "LaughSound_GamePlay", 1, true},
      {SOUND_CLAP, "SOUND_CLAP", "ClapSound_GamePlay", 1, true},
      {SOUND_WOW, "SOUND_WOW", "WowSound_GamePlay"},
      {SOUND_SUPERB, "SOUND_SUPERB", "Superb_GamePlay"},
      {SOUND_AWESOME, "SOUND_AWESOME", "TollyAwesome_GamePlay"},
      {SOUND_COMEON, "SOUND_COMEON", "ComeOn_GamePlay"},
      {SOUND_WATCH, "SOUND_WATCH", "WatchSound_GamePlay"},
      {SOUND_HURRYUP, "SOUND_HURRYUP", "TollyHurryUp_GamePlay"},
      {SOUND_THANKS, "SOUND_THANKS", "ThanksSound_GamePlay"},
      {SOUND_STAR, "SOUND_STAR", "StarSound_GamePlay"},
      {SOUND_LOTSOFSTUFF, "SOUND_LOTSOFSTUFF", "wowlotsofstuffstoupgrade"},
      {SOUND_IWANTTHIS, "SOUND_IWANTTHIS", "Iwantthis"},
      {SOUND_GIGGLE, "SOUND_GIGGLE", "GiggleSound_GamePlay"},
      {SOUND_WELCOMEDOCTOR, "SOUND_WELCOMEDOCTOR", "WelcomeDoctor_GamePlay"},
      {SOUND_HAHA, "SOUND_HAHA", "HaHa_GamePlay"},
      {SOUND_LALA, "SOUND_LALA", "Lala_GamePlay"},
      {SOUND_DIAG1, "SOUND_DIAG1", "pleasehelpmetakecareofpatient"},
      {SOUND_DIAG2, "SOUND_DIAG2", "helpthispatientneedurgenttreatment"},
      {SOUND_DIAG3, "SOUND_DIAG3", "ohnowhathappenedtothatpatient"},
      {SOUND_DIAG4, "SOUND_DIAG4", "Pleasetreatinjuredpatient"},
      {SOUND_DIAG5, "SOUND_DIAG5", "ohthatpatientlooksunhealthy"},
      {SOUND_OHNO, "SOUND_OHNO", "OhNo"},
      {SOUND_PETNO, "SOUND_PETNO", "TollyNoSound"},
      {SOUND_EXITDIAG, "SOUND_EXITDIAG", "Doctorthispatientwilllivehospital"},
      {SOUND_NEWDAYDIAG, "SOUND_NEWDAYDIAG", "Doctoryouwanttostartnewday"},
      {SOUND_HDIAG1, "SOUND_HDIAG1", "AmazingSound"},
      {SOUND_HDIAG2, "SOUND_HDIAG2", "BrilliantSound"},
      {SOUND_HDIAG3, "SOUND_HDIAG3", "doctoryoutreatedthispatientthankyou"},
      {SOUND_HDIAG4, "SOUND_HDIAG4", "FantasticWorkSound"},
      {SOUND_HDIAG5, "SOUND_HDIAG5", "GreatJobSound"},
      {SOUND_HDIAG6, "SOUND_HDIAG6", "HurraySound"},
      {SOUND_HDIAG7, "SOUND_HDIAG7", "KeepItUpSound"},
      {SOUND_HDIAG8, "SOUND_HDIAG8", "nicework_thispatientiswellnow"},
      {SOUND_HDIAG9, "SOUND_HDIAG9", "Superb_GamePlay"},
      {SOUND_HDIAG10, "SOUND_HDIAG10", "WelldoneSound"},
      {SOUND_HDIAG11, "SOUND_HDIAG11", "VeryGood"},
      {SOUND_HELPDRESSUP, "SOUND_HELPDRESSUP", "Helpmetogetdressupplease"},
      {SOUND_WHATSHOULDIWEAR, "SOUND_WHATSHOULDIWEAR", "HmmwhatshouldIwear"},
      {SOUND_GREATCHOICE, "SOUND_GREATCHOICE", "Greatchoice"},
      {SOUND_FABULOUS, "SOUND_FABULOUS", "FabulousSound"},
      {SOUND_FANTASTIC, "SOUND_FANTASTIC", "FantasticSound"},
      {SOUND_DOUTHINK, "SOUND_DOUTHINK", "DoyouthinkIlookbestinthisdress"},
      {SOUND_NOTTHAT, "SOUND_NOTTHAT", "nonotthat"},
      {SOUND_SMILY, "SOUND_SMILY", "SmileySound_GamePlay"},
      {SOUND_LETSHAVEFUN, "SOUND_LETSHAVEFUN", "Letshavefun"},
      {SOUND_WHATTOEAT, "SOUND_WHATTOEAT", "mmmmmmmwhattoeat"},
      {SOUND_DELICIOUS, "SOUND_DELICIOUS", "Delicious"},
      {SOUND_YUMMY, "SOUND_YUMMY", "Mmmyummy"},
      {SOUND_NOTEPADOPEN, "SOUND_NOTEPADOPEN", "NotePadOpen_GamePlay"},
      {SOUND_NOTEPADCLOSE, "SOUND_NOTEPADCLOSE", "NotePadClose_GamePlay"},
      {SOUND_MORNING, "SOUND_MORNING", "MorningAmbience"},
      {SOUND_NIGHT, "SOUND_NIGHT", "NightAmbience"},
      {SOUND_RING, "SOUND_RING", "RingSound", 1, true},
      {SOUND_HI, "SOUND_HI", "TollyHi"},
      {SOUND_DOOR, "SOUND_DOOR", "DoorSound_GamePlay"},
      {SOUND_EAT, "SOUND_EAT", "EatSound_GamePlay", 1, true},
      {SOUND_DRINK, "SOUND_DRINK", "DrinkSound_GamePlay", 1, true},
      {SOUND_POUR, "SOUND_POUR", "LiquidPour_GamePlay", 1, true},
      {SOUND_SHAKE1, "SOUND_SHAKE1", "Shake1Sound_GamePlay"},
      {SOUND_SHAKE2, "SOUND_SHAKE2", "Shake2Sound_GamePlay"},
      {SOUND_SHAKE3, "SOUND_SHAKE3", "Shake3Sound_GamePlay"},
      {SOUND_CAMERA, "SOUND_CAMERA", "CameraSound_GamePlay"},
      {SOUND_WRITE, "SOUND_WRITE", "WriteSound_GamePlay", 1, true},
      {SOUND_RAIN, "SOUND_RAIN", "RainSound_GamePlay", 1, true},
      {SOUND_SNOWFALL, "SOUND_SNOWFALL", "SnowfallSound_GamePlay", 1, true},
      {SOUND_PLANE, "SOUND_PLANE", "PlaneSound_GamePlay"},
      {SOUND_CATAFRAID, "SOUND_CATAFRAID", "CatAfraid_GamePlay"},
      {SOUND_RABBITAFRAID, "SOUND_RABBITAFRAID", "RabbitAfraid_GamePlay"},
      {SOUND_TURTLEAFRAID, "SOUND_TURTLEAFRAID", "TurtleAfraid_GamePlay"},
      {SOUND_BIRDAFRAID, "SOUND_BIRDAFRAID", "BirdAfraid_GamePlay"},
      {SOUND_DOGAFRAID, "SOUND_DOGAFRAID", "DogAfraid_GamePlay"},
      {SOUND_LIFT, "SOUND_LIFT", "LiftSound_GamePlay"},
      {SOUND_LEVELUP, "SOUND_LEVELUP", "LevelupSound_GamePlay"},
      {SOUND_HAMMER, "SOUND_HAMMER", "HammerSound_GamePlay"},
      {SOUND_INJECTION, "SOUND_INJECTION", "InjectionSound_GamePlay"},
      {SOUND_THERMOMETER, "SOUND_THERMOMETER", "Thermometeshake_GamePlay"},
      {SOUND_SCISSOR, "SOUND_SCISSOR", "ScissorSound_GamePlay"},
      {SOUND_UPDIAG1, "SOUND_UPDIAG1", "Doctorwehavegotnewfacility_GamePlay"},
      {SOUND_MOBILE, "SOUND_MOBILE", "MobileRing_GamePlay"},
      {SOUND_TAKECALL, "SOUND_TAKECALL", "TakeCall_GamePlay"},
      {SOUND_PARROTBIRDLOBBY, "SOUND_PARROTBIRDLOBBY", "Parrotandbirdlobby"},
      {SOUND_TURTLELOBBY, "SOUND_TURTLELOBBY", "turtleloby"},
      {SOUND_CATLOBBY, "SOUND_CATLOBBY", "whitecatlobby"},
      {SOUND_BUNNYDOGLOBBY, "SOUND_BUNNYDOGLOBBY", "Bunny_dog_loby"},
      {SOUND_FIGHT, "SOUND_FIGHT", "FightSound_GamePlay", 0.6},
      {SOUND_SELECT, "SOUND_SELECT", "Selection_GamePlay"},
      {SOUND_CHEER, "SOUND_CHEER", "CheerSound_GamePlay"},
      {SOUND_THUNDER, "SOUND_THUNDER", "ThunderSound_GamePlay", 0.5},
      {SOUND_SCOOTER, "SOUND_SCOOTER", "ScooterShake_GamePlay"},
      {SOUND_CYLINDER, "SOUND_CYLINDER", "CylinderShake_GamePlay"},
      {SOUND_CALENDER, "SOUND_CALENDER", "CalenderSound_GamePlay"},
  }};

  // Needs no arguments because the tables are fixed; the base receives their rows without the
  // names, so cue words have to become ids before they reach it.
  SoundController_GamePlay();

  // The effect of a cue word: "click" is SOUND_CLICK, "hdiag3" SOUND_HDIAG3; none for a word
  // the table does not know. The clips' exceptions (such as "petwrong") are their own.
  static std::optional<int> soundIdOf(std::string_view cue);
};
