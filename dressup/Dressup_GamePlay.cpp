#include "dressup/Dressup_GamePlay.hpp"

#include "rt/stage.hpp"

Dressup_GamePlay::Dressup_GamePlay() {
  stop();
  look = rt::Look::rect({0, 0, 800, 480}, 0xFCE4EC, "Dress-up");
}

Dressup_GamePlay::~Dressup_GamePlay() = default;

void Dressup_GamePlay::init() {
  addListeners();
  setInitState();
}

void Dressup_GamePlay::setInitState() {
  if (auto* stage = rt::Stage::current())
    stage->application().addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &Dressup_GamePlay::onBackPressed_Dressup);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &Dressup_GamePlay::onUp);
  expArray = {"talk1"};
}

void Dressup_GamePlay::afterCurtainOpen() {}

void Dressup_GamePlay::addListeners() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Dressup_GamePlay::onDown);
  addEventListener(rt::Event::ENTER_FRAME, this, &Dressup_GamePlay::onEnter);
}

void Dressup_GamePlay::removeListeners() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Dressup_GamePlay::onDown);
  removeEventListener(rt::Event::ENTER_FRAME, this, &Dressup_GamePlay::onEnter);
}

void Dressup_GamePlay::onEnter(rt::Event&) {}
void Dressup_GamePlay::onDown(rt::MouseEvent&) {}
void Dressup_GamePlay::onUp(rt::MouseEvent&) {}
void Dressup_GamePlay::onBackPressed_Dressup(rt::KeyboardEvent&) {}
