/*
 * Pairs each sound id of the header with the class name of its sound and, where a row gives them,
 * a number and a loop flag. The two constant tables go to the base class as the object is built,
 * and this class adds no other behaviour.
 */
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

#include <iterator>

namespace {
using S = SoundController_WCT1;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_WCT1", 0.3, loop},
};

// Rows stand in id order, from 0 for SOUND_CLICK to 36 for SOUND_LEVELUP. Rows that stop after the
// name take whatever defaults SoundRow gives for the rest.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CLICK, "ClickSound_WCT1"},
    {S::SOUND_DROP, "DropSound_WCT1"},
    {S::SOUND_STAR, "StarSound_WCT1", 0.5},
    {S::SOUND_POPUP, "PopUp_WCT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_WCT1"},
    {S::SOUND_WRITE, "WriteSound_WCT1", 0.3},
    {S::SOUND_TOWEL, "TowelSound_WCT1", 3},
    {S::SOUND_CATPOS, "CatPositive_WCT1"},
    {S::SOUND_CATNEG1, "CatNegative1_WCT1"},
    {S::SOUND_CATNEG2, "CatNegative2_WCT1"},
    {S::SOUND_INJECTION, "Injection_WCT1", 1, loop},
    {S::SOUND_BANDAGE, "Bandage_WCT1"},
    {S::SOUND_SCAN, "Scan_WCT1", 1, loop},
    {S::SOUND_FOUND, "Found_WCT1"},
    {S::SOUND_CATSCREAM, "CatScream_WCT1"},
    {S::SOUND_FAN, "FanSound_WCT1", 1, loop},
    {S::SOUND_CATLAUGH, "CatLaugh_WCT1", 3},
    {S::SOUND_MONITER, "Heartbeatmonitor_WCT1", 1, loop},
    {S::SOUND_FASTBEAT, "FastHeartbeat_WCT1", 1, loop},
    {S::SOUND_SLOWBEAT, "SlowHeartbeat_WCT1", 1, loop},
    {S::SOUND_CATHURT, "CatHurt_WCT1", 3},
    {S::SOUND_STAMP, "StampSound_WCT1", 3},
    {S::SOUND_CATSOB, "CatSobbing_WCT1"},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_WCT1"},
    {S::SOUND_TOLLYST2, "GreatEffortSound_WCT1"},
    {S::SOUND_TOLLYST3, "TryOnceMoreSound_WCT1"},
    {S::SOUND_SMILY, "SmileySound_WCT1"},
    {S::SOUND_SELECT, "Selection_WCT1"},
    {S::SOUND_TOLLYS1, "ComeOn_WCT1"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_WCT1"},
    {S::SOUND_TOLLYH1, "FantasticWorkSound_WCT1"},
    {S::SOUND_TOLLYH2, "Goinggreat_WCT1"},
    {S::SOUND_TOLLYH3, "TollyIntelligentSound_WCT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_WCT1"},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_WCT1"},
    {S::SOUND_SCISSOR, "ScissorSound_GamePlay", 1, loop},
    {S::SOUND_LEVELUP, "LevelUp_WCT1"},
};
// Adding an effect takes a row here and a higher SOUND_COUNT together, or the build stops. Only
// the number of rows is compared, 37 with 37, so their order has to be kept by hand.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_WCT1::SoundController_WCT1() : SoundControllerBase(kMusics, kSounds) {}
