#pragma once
// The second budgie treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings bt2Settings();
