#pragma once
// The more-games panel's four promotional images. Each listens to clicks from its frame 1 and
// opens its game's page in the current store.

#include <cstdint>
#include <string_view>

#include "rt/clip.hpp"
#include "rt/event.hpp"

class PromoImage_ClinovaIAP : public rt::Clip {
 public:
  void onClick(rt::MouseEvent& event);
  std::string_view catalogueKey() const { return key_; }

 protected:
  PromoImage_ClinovaIAP(std::string_view catalogueKey, std::string_view title, std::uint32_t color);

 private:
  std::string_view key_;
};

class gameiamge1_23 : public PromoImage_ClinovaIAP {
 public:
  gameiamge1_23();
};
class gameiamge2_28 : public PromoImage_ClinovaIAP {
 public:
  gameiamge2_28();
};
class gameiamge3_29 : public PromoImage_ClinovaIAP {
 public:
  gameiamge3_29();
};
class gameiamge4_30 : public PromoImage_ClinovaIAP {
 public:
  gameiamge4_30();
};
