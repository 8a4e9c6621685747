#pragma once
// The parents' screen, laid over the title: a few pages about the game, turned by swipes
// (or the arrow keys), with page dots, the maker's logo and a close button.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class ParentScreen_ClinovaIAP : public rt::Clip {
 public:
  ParentScreen_ClinovaIAP();
  // Listens to swipes and clicks (once).
  void init();
  void remove();
  void onClick(rt::MouseEvent& event);
  // Offset 1 (towards the right): the page before; -1 (towards the left): the page after.
  void onSwipe(rt::SwipeEvent& event);
  void add_SwipeListener();
  void remove_SwipeListener();

  int page() const;
  int pageCount() const;
};
