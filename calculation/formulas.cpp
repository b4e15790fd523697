// SPDX-License-Identifier: GPL-3.0-or-later
// The three rearrangements of E = 1/2 · m · v², with the mass in grams. Each step is one
// rounded double operation, in the order shown in the formula box; another order or
// grouping changes the last bit of some results.

#include "window/morvelant_form.h"

#include <cmath>

QVariant Morvelant_Form::ausrechnen_Joule(const double& mSec, const double& gramm)
{
    const double half = 1.0 / 2.0;
    const double halfMass = half * gramm;
    const double halfMassInKilograms = halfMass / 1000.0;
    const double speedSquared = mSec * mSec;
    return QVariant(halfMassInKilograms * speedSquared);
}

QVariant Morvelant_Form::ausrechnen_mSec(const double& joule, const double& gramm)
{
    const double half = 1.0 / 2.0;
    const double halfMass = half * gramm;
    const double halfMassInKilograms = halfMass / 1000.0;
    const double speedSquared = joule / halfMassInKilograms;
    return QVariant(std::sqrt(speedSquared));
}

QVariant Morvelant_Form::ausrechnen_Gramm(const double& joule, const double& mSec)
{
    const double speedSquared = mSec * mSec;
    const double quotient = joule / speedSquared;
    const double doubled = quotient * 2.0;
    return QVariant(doubled * 1000.0);
}
