/*
 * Stacks the backing, the pages and the dots, with the dots counted from the same table as the
 * pages.
 */
#include "menu/parents/ParentPanel_ClinovaIAP.hpp"

#include "menu/parents/PageDots_ClinovaIAP.hpp"
#include "menu/parents/ParentPagesText.hpp"
#include "menu/parents/ParentPages_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"

ParentPanel_ClinovaIAP::ParentPanel_ClinovaIAP() {
  using namespace art;
  place("panelBack", rt::Look::round(box(600, 320), color::panel));
  place<ParentPages_ClinovaIAP>("inpanel");
  // PageDots needs a page count, so a function builds it here.
  place("panelCircle", [] {
    return std::shared_ptr<rt::DisplayObject>(
        rt::make<PageDots_ClinovaIAP>(int(kParentPages.size())));
  }).pos(0, 182);
}
