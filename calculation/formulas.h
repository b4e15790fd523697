// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three rearrangements of E = 1/2 · m · v², with the energy in joules, the speed in metres
// per second and the mass in grams.
namespace calculation {

double energyFrom(double speed, double mass);
double speedFrom(double energy, double mass);
double massFrom(double energy, double speed);

} // namespace calculation
