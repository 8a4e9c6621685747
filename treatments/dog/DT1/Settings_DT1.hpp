#pragma once
// The dog's wounds-germs-and-dinner treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings dt1Settings();
