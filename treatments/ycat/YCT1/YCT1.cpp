#include "treatments/ycat/YCT1/YCT1.hpp"

#include "GameURL/URLHandler.hpp"

YCT1::YCT1() : urlHandler_(std::make_unique<URLHandler>()) {}

YCT1::~YCT1() = default;
