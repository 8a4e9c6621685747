#pragma once
// The dog's ear treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings dt2Settings();
