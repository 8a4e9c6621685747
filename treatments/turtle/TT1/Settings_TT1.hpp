#pragma once
// The turtle's shell-and-bones treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings tt1Settings();
