#pragma once
// The turtle's thorns-glass-and-stitches treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings tt2Settings();
