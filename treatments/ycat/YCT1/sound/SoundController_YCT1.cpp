/*
 * Ties the ids to named sounds and hands both tables to the base class, through which the sounds
 * are played and stopped. Music and effects need separate tables because their ids both start at
 * 0. The tables are compile-time constants with static storage, so they are ready before a
 * controller is constructed and outlast it.
 */
#include "treatments/ycat/YCT1/sound/SoundController_YCT1.hpp"

namespace {
using S = SoundController_YCT1;
constexpr bool loop = true;

constexpr SoundRow kMusics[] = {
    {S::MUSIC_INGAME1, "IngameSound1_YCT1", 0.3, loop},
};

// A looping row has to spell out the third value, here 1, because `loop` comes fourth and
// initializers go by position. Scan, ultra, sip and eat loop, so something has to stop them.
constexpr SoundRow kSounds[] = {
    {S::SOUND_CATPOS, "CatPositive_YCT1"},
    {S::SOUND_SCAN, "ScanSound_YCT1", 1, loop},
    {S::SOUND_BONEFOUND, "BoneFound_YCT1"},
    {S::SOUND_ULTRA, "Ultramachine_YCT1", 1, loop},
    {S::SOUND_PUSHBONE, "PushBone_YCT1"},
    {S::SOUND_CATNEG1, "CatNegative1_YCT1"},
    {S::SOUND_CATNEG2, "CatNegative2_YCT1"},
    {S::SOUND_VOMIT, "CatVomit_YCT1"},
    {S::SOUND_CLICK, "ClickSound_YCT1"},
    {S::SOUND_DROP, "DropSound_YCT1", 0.5},
    {S::SOUND_STAR, "StarSound_YCT1"},
    {S::SOUND_POPUP, "PopUp_YCT1"},
    {S::SOUND_POUR, "PourSound_YCT1"},
    {S::SOUND_HIGHLIGHT, "HighlightSound_YCT1"},
    {S::SOUND_CATMASSAGE, "CatMassage_YCT1"},
    {S::SOUND_MISS, "MissSound_YCT1"},
    {S::SOUND_SIP, "SipSound_YCT1", 1, loop},
    {S::SOUND_CATLAUGH, "CatLaugh_YCT1"},
    {S::SOUND_SYRUP, "SyrupSound_YCT1"},
    {S::SOUND_THRON, "PutThorn_YCT1"},
    {S::SOUND_REMOVEBONE, "RemoveBone_YCT1"},
    {S::SOUND_BUBBLE, "BubbleSound_YCT1"},
    {S::SOUND_OBJECTSHAKE, "ObjectShake_YCT1"},
    {S::SOUND_SMILY, "SmilySound_YCT1"},
    {S::SOUND_TOLLYS1, "ComeOn_YCT1"},
    {S::SOUND_TOLLYS2, "TollyHurryUp_YCT1"},
    {S::SOUND_TOLLYS3, "ohthatpatientlooksunhealthy_YCT1"},
    {S::SOUND_TOLLYH1, "GreatJobSound_YCT1"},
    {S::SOUND_TOLLYH2, "KeepItUpSound_YCT1"},
    {S::SOUND_TOLLYH3, "VeryGood_YCT1"},
    {S::SOUND_TOLLYST2, "TollyGoodWorkSound_YCT1"},
    {S::SOUND_TOLLYST1, "TryOnceMoreSound_YCT1"},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_YCT1"},
    {S::SOUND_WHOOPS, "Whoops_YCT1"},
    {S::SOUND_EAT, "EatSound_YCT1", 1, loop},
    {S::SOUND_LEVELUP, "LevelUp_YCT1"},
};
// Catches a forgotten or surplus row at compile time, but not swapped rows or an id given twice,
// since it compares counts alone.
static_assert(std::size(kSounds) == S::SOUND_COUNT);
}  // namespace

SoundController_YCT1::SoundController_YCT1() : SoundControllerBase(kMusics, kSounds) {}
