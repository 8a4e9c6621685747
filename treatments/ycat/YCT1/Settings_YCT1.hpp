#pragma once
// The fish-bone treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings yct1Settings();
