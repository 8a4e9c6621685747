#pragma once
// The goldfish's water-and-heart treatment's framework settings.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings ft1Settings();
