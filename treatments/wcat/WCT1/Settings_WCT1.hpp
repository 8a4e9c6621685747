#pragma once
// The burns treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings wct1Settings();
