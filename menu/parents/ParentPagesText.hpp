/*
 * Holds the pages as a compile-time table whose size sets both the frames of the pages clip and
 * the number of dots, which keeps the two in step.
 */
#pragma once
// What the parents' pages say, one entry a page.

#include <array>
#include <string_view>

// Both fields are views; the entries below point at string literals, which last as long as the
// program.
struct ParentPage {
  std::string_view heading;
  std::string_view body;
};

// Table order is page order. Neighbouring literals join with nothing between them, so each piece
// needs its own trailing space. The 4 must follow the entries: one too many does not compile, one
// too few leaves a blank page.
inline constexpr std::array<ParentPage, 4> kParentPages{{
    {"How to play",
     "Your child helps Tolly run her animal clinic. Tap a pet in the waiting room to read its "
     "card, "
     "then send it up in the lift. In the treatment room, drag the tools onto the pet one after "
     "another, as the checklist shows. A cured pet leaves hearts, and hearts buy new things for "
     "the clinic."},
    {"Playing against the clock",
     "The clock button on a pet's card starts the treatment against the clock. Three clock hearts "
     "empty as time passes: the quicker the treatment, the more of them stay full. Without the "
     "clock there is no hurry at all, which suits the youngest players best."},
    {"Music and sounds",
     "Tap Settings on the title screen to switch the music or the sound effects on and off. "
     "The choice holds on every screen of the game until you change it, and the game starts "
     "with both on the next time it is opened."},
    {"What the game keeps",
     "The game stores only its own progress on this device: the level reached, the hearts, the "
     "pets "
     "waiting, the clinic's improvements and Tolly's clothes. It asks for no personal details and "
     "sends "
     "nothing anywhere. "
     "Pictures taken with the game's camera go to the device's pictures folder. "
     "The store and web buttons open pages outside the game."},
}};
