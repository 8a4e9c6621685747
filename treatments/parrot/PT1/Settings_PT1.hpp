#pragma once
// The parrot's heart-and-blood treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings pt1Settings();
