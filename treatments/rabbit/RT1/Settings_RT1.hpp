#pragma once
// The dusty rabbit's settings for the framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings rt1Settings();
