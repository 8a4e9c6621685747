#pragma once
// The budgie's stomach-ache treatment's settings of the treatment framework.

#include "treatments/framework/TreatmentSettings.hpp"

TreatmentSettings bt1Settings();
