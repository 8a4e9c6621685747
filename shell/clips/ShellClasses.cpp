/*
 * Registers the shell's clip classes under strings that match their C++ names. LogoButton is left
 * out: its constructor is protected, and it serves only as the base of Symbol105_8 and
 * babytollytext_pr_5.
 */
#include "shell/clips/ShellClasses.hpp"

#include "shell/clips/LoadingCurtain.hpp"
#include "shell/clips/Mc_Logo_Intro_Animation_91.hpp"
#include "shell/clips/PreloaderButtonStrip.hpp"
#include "shell/clips/PreloaderRunner.hpp"
#include "shell/clips/SVP_Stovepals_preloader_animationpre_72.hpp"
#include "shell/clips/Snaz_preloader_BarDisplay_sg_gfxprecopy_75.hpp"
#include "shell/clips/Symbol105_8.hpp"
#include "shell/clips/babytollytext_pr_5.hpp"
#include "shell/clips/buttonspre_82.hpp"

void registerShellClasses(rt::ClassRegistry& registry) {
  // The compiler does not check the string against the type, so renaming a class here means
  // changing both by hand.
  registry.add<Mc_Logo_Intro_Animation_91>("Mc_Logo_Intro_Animation_91");
  registry.add<SVP_Stovepals_preloader_animationpre_72>("SVP_Stovepals_preloader_animationpre_72");
  registry.add<Snaz_preloader_BarDisplay_sg_gfxprecopy_75>(
      "Snaz_preloader_BarDisplay_sg_gfxprecopy_75");
  registry.add<Symbol105_8>("Symbol105_8");
  registry.add<babytollytext_pr_5>("babytollytext_pr_5");
  registry.add<buttonspre_82>("buttonspre_82");
  registry.add<PreloaderButtonStrip>("PreloaderButtonStrip");
  registry.add<PreloaderRunner>("PreloaderRunner");
  registry.add<LoadingCurtain>("LoadingCurtain");
}
