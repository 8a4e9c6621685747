#pragma once
// What became of a request to open a page outside the game. Callers may ignore it and carry on.

#include <string_view>

enum class LinkStatus {
  Opened,      // handed to the platform, which took it
  Refused,     // the platform refused the address
  Failed,      // the platform could not open it
  NotAllowed,  // not an http(s) address of an allowed host; never handed over
  NoAddress,   // the link is empty: there is no such page in the current store
  NotReady,    // no store has been chosen yet (setPortal has not run)
  NoOpener,    // no stage and no opener to hand the address to
};

constexpr std::string_view toString(LinkStatus s) {
  switch (s) {
    case LinkStatus::Opened: return "opened";
    case LinkStatus::Refused: return "refused by the platform";
    case LinkStatus::Failed: return "failed to open";
    case LinkStatus::NotAllowed: return "not an allowed address";
    case LinkStatus::NoAddress: return "no address";
    case LinkStatus::NotReady: return "no store chosen yet";
    case LinkStatus::NoOpener: return "nothing to open addresses with";
  }
  return "unknown";
}
