#pragma once
// The parrot's wing-and-wounds treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings pt2Settings();
