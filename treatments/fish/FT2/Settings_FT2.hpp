#pragma once
// The second goldfish treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings ft2Settings();
