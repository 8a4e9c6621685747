#pragma once
// A screen's taps as a table, from the tapped instance's name to what it does:
//
//   void RateUs_ClinovaIAP::onClick(rt::MouseEvent& event) {
//     static const TapTable<RateUs_ClinovaIAP> taps{
//         {"BtnRate", &RateUs_ClinovaIAP::rate},
//         {"BtnClose", [](RateUs_ClinovaIAP& s) { s.close(); }},
//     };
//     taps.run(*this, event);
//   }

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/display_object.hpp"
#include "rt/event.hpp"

template <class Screen>
class TapTable {
 public:
  using Action = std::function<void(Screen&)>;
  struct Row {
    std::string_view name;
    Action action;
  };

  TapTable(std::initializer_list<Row> rows) : rows_(rows) {}

  // Runs the row of the tapped object's name. False when no row has that name.
  bool run(Screen& screen, const rt::MouseEvent& event) const {
    return event.target ? run(screen, event.target->name) : false;
  }
  bool run(Screen& screen, std::string_view tapped) const {
    for (const Row& row : rows_) {
      if (row.name == tapped) {
        row.action(screen);
        return true;
      }
    }
    return false;
  }
  bool has(std::string_view tapped) const {
    for (const Row& row : rows_)
      if (row.name == tapped) return true;
    return false;
  }

 private:
  std::vector<Row> rows_;
};
