// SPDX-License-Identifier: GPL-3.0-or-later
// Each step is one rounded double operation, in the order shown in the formula box; another
// order or grouping changes the last bit of some results.

#include "calculation/formulas.h"

#include <cmath>

namespace calculation {

double energyFrom(double speed, double mass)
{
    const double half = 1.0 / 2.0;
    const double halfMass = half * mass;
    const double halfMassInKilograms = halfMass / 1000.0;
    const double speedSquared = speed * speed;
    return halfMassInKilograms * speedSquared;
}

double speedFrom(double energy, double mass)
{
    const double half = 1.0 / 2.0;
    const double halfMass = half * mass;
    const double halfMassInKilograms = halfMass / 1000.0;
    const double speedSquared = energy / halfMassInKilograms;
    return std::sqrt(speedSquared);
}

double massFrom(double energy, double speed)
{
    const double speedSquared = speed * speed;
    const double quotient = energy / speedSquared;
    const double doubled = quotient * 2.0;
    return doubled * 1000.0;
}

} // namespace calculation
