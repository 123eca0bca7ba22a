// The bond-yield calculator: yield to maturity of a fixed-interest bond bought at a price.
#pragma once

#include "app/calc_dialog.h"
#include "savings/bond_yield_engine.h"

namespace finvista {

using BondYieldCalc = CalcDescription<BondYieldInputs, BondYieldResult, BondYieldFailure>;
using BondYieldFigures = BondYieldCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message.
extern const BondYieldCalc BondYieldCalculator;

} // namespace finvista
