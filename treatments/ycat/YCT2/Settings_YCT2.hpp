#pragma once
// The cold treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings yct2Settings();
