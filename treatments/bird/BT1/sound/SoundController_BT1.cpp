/*
 * Lists the treatment's music and sounds, one row an id, and hands both tables to the shared
 * controller base. The cue words and the scene's stopSound calls use the same ids.
 */
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"

#include <iterator>

namespace {
using S = SoundController_BT1;
// Names the last field of a row. A looping sound needs something to end it: afterSyrup stops the
// sip, and the thermometer pose stops its beeping.
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_BT1", 0.3, loop},
};

constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_BT1"},
    {S::SOUND_DROP, "DropSound_BT1"},
    {S::SOUND_STAR, "StarSound_BT1"},
    {S::SOUND_POPUP, "PopUp_BT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_BT1"},
    {S::SOUND_WRITE, "WriteSound_BT1"},
    {S::SOUND_INJECTION, "Injection_BT1", 1, loop},
    {S::SOUND_THERMOMETER, "Thermometer_BT1", 2, loop},
    {S::SOUND_TEXTBLINK, "TextBlink_BT1"},
    {S::SOUND_GERM, "GermsSound_BT1", 1, loop},
    {S::SOUND_CREAMDROP, "CreamDrop_BT1"},
    {S::SOUND_LAUGH, "LaughSound_BT1"},
    {S::SOUND_HURT, "HurtSound_BT1"},
    {S::SOUND_SCREAM, "ScremSound_BT1"},
    {S::SOUND_SIP, "SipSound_BT1", 1, loop},
    {S::SOUND_BUBBLE, "BubbleSound_BT1", 1, loop},
    {S::SOUND_VOMIT, "VomitSound_BT1"},
    {S::SOUND_STAMP, "StampSound_BT1"},
    {S::SOUND_STOMACHACHE, "BirdStomachache_BT1", 0.5},
    {S::SOUND_LASER, "LaserSound_BT1", 0.5, loop},
    {S::SOUND_GERM1, "Germ1_BT1"},
    {S::SOUND_GERM2, "Germ2_BT1"},
    {S::SOUND_SELECT, "Selection_BT1"},
    {S::SOUND_COMEON, "ComeOn_BT1"},
    {S::SOUND_HURRYUP, "TollyHurryUp_BT1"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_BT1"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_BT1"},
    {S::SOUND_TOLLYST3, "Tryagain_BT1"},
    {S::SOUND_TOLLYH1, "BrilliantSound_BT1"},
    {S::SOUND_TOLLYH2, "SuperbSound_BT1"},
    {S::SOUND_TOLLYH3, "WelldoneSound_BT1"},
    {S::SOUND_SMILY, "SmileySound_BT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_BT1"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_BT1"},
    {S::SOUND_LEVELUP, "LevelUp_BT1"},
};
// An id added without a row fails to compile here. The check compares counts, not ids, so each id
// must still be entered exactly once.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

// Both tables are constants with static storage, so they outlive any controller built on them.
SoundController_BT1::SoundController_BT1() : SoundControllerBase(kMusics, kSounds) {}
