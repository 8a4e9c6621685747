#pragma once
// The maker's logo: it shows the pointing hand, and a click on it opens the maker's web site.

#include "rt/clip.hpp"
#include "rt/event.hpp"

class babytollytext_prcopy2nw_3 : public rt::Clip {
 public:
  babytollytext_prcopy2nw_3();
  void onClick(rt::MouseEvent& event);
};
