#pragma once
// The teeth treatment's settings for the framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings rt2Settings();
