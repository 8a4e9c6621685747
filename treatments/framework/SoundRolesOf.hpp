#pragma once
// A treatment's sound roles read off its controller's id constants, so that the settings block
// only lists what is its own (the coaxing and heart voices, the report sounds):
//
//   s.sounds = soundRolesOf<SoundController_YCT1>({
//       .heartVoices = {S::SOUND_TOLLYH1, S::SOUND_TOLLYST2, S::SOUND_TOLLYST1},
//       .plainReportFrame5 = {S::SOUND_SMILY, S::SOUND_TOLLYH1},
//   });
//
// The single roles left at -1 come from the constants of the same name (MUSIC_INGAME1,
// SOUND_CLICK, SOUND_LEVELUP, SOUND_SMILY, SOUND_TOLLYP1); a controller without one leaves its
// role at -1. The document class runs this on every scene's settings (TreatmentModuleOf), so a
// settings block names only the roles and lists that are its own, with the ids of its table.
// An empty coaxing list becomes SOUND_TOLLYS1 to SOUND_TOLLYS3 where the controller has them,
// the voices of the framework's default coaxing words.

#include "treatments/framework/TreatmentSettings.hpp"

template <class Controller>
SoundRoles soundRolesOf(SoundRoles roles = {}) {
  using S = Controller;
  if constexpr (requires { int{S::MUSIC_INGAME1}; })
    if (roles.music < 0) roles.music = S::MUSIC_INGAME1;
  if constexpr (requires { int{S::SOUND_CLICK}; })
    if (roles.click < 0) roles.click = S::SOUND_CLICK;
  if constexpr (requires { int{S::SOUND_LEVELUP}; })
    if (roles.levelUp < 0) roles.levelUp = S::SOUND_LEVELUP;
  if constexpr (requires { int{S::SOUND_SMILY}; })
    if (roles.smile < 0) roles.smile = S::SOUND_SMILY;
  if constexpr (requires { int{S::SOUND_TOLLYP1}; })
    if (roles.exitQuestion < 0) roles.exitQuestion = S::SOUND_TOLLYP1;
  if constexpr (requires { int{S::SOUND_TOLLYS1} + S::SOUND_TOLLYS2 + S::SOUND_TOLLYS3; })
    if (roles.coaxing.empty())
      roles.coaxing = {S::SOUND_TOLLYS1, S::SOUND_TOLLYS2, S::SOUND_TOLLYS3};
  return roles;
}
