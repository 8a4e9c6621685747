#pragma once
// Each test starts a fresh run of the handler with a fake opener in place of the stage's.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "FakeUrlOpener.hpp"
#include "GameURL/GameURL.hpp"
#include "GameURL/URLHandler.hpp"

class URLHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    URLHandler::reset();
    URLHandler::setOpener(&opener);
  }
  void TearDown() override {
    URLHandler::setOpener(nullptr);
    URLHandler::reset();
  }

  // What the title menu does first: build the handler, then choose the store.
  static void start(std::string_view store) {
    URLHandler handler;
    URLHandler::setPortal(store);
  }

  static std::string cell(std::string_view key, std::string_view store) {
    return GameURL::GameURL().gamesurls.at(std::string(key)).at(std::string(store));
  }

  static std::string categoryPage(std::string_view category) {
    return std::string(GameURL::fixedPages.WPCAddress) + "/" + std::string(category) + "-games";
  }

  FakeUrlOpener opener;
};
