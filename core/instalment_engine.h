// Value of regular instalments of 1 DM, with interest periods and instalment periods combined.
//
// Instalments paid inside an interest period earn simple interest until its end; at the end of
// every interest period the interest is credited and compounds. A term starts at the beginning
// of an interest period; a broken period at its end earns simple interest only. `inArrears`
// false means each instalment is paid at the start of its instalment period, true at its end.
#pragma once

#include "core/interest_engine.h"

#include <cstdint>

namespace finvista {

class InstalmentEngine : public InterestEngine {
public:
    InstalmentEngine() { InstalmentEngine::Reset(); }

    void Reset() override;

    // Mean months from a payment to the end of the interest period: (Y + X) / 2 paid in
    // advance, (Y - X) / 2 in arrears; 0 when the instalment period X exceeds the interest
    // period Y.
    static Real MeanTerm(PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                         bool inArrears);

    // Value at the end of one interest period of the instalments paid in it.
    static Real PeriodInstalmentValue(Real rate, PeriodMonths instalmentPeriod,
                                      PeriodMonths interestPeriod, bool inArrears);

    // Value at the end of a stretch of `months` months (inside one interest period) of the
    // instalments paid in it.
    static Real StubInstalmentValue(Real rate, PeriodMonths instalmentPeriod, std::int16_t months,
                                    bool inArrears);

    // Value at the end of the term of all instalments, for the term split beforehand into
    // WholePeriods interest periods and RestMonths months. At a rate of exactly 0 it is the
    // plain number of instalments of the whole periods plus those of the rest.
    Real InstalmentEndFactor(Real rate, PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                             bool inArrears) const;

    // Splits count × instalment period by the interest period, then InstalmentEndFactor.
    // Not a figure (NoFigure) when that term does not fit into 16 bits.
    Real InstalmentEndFactorForCount(std::int16_t count, Real rate, PeriodMonths instalmentPeriod,
                                     PeriodMonths interestPeriod, bool inArrears);

    // The rate at which `count` instalments of 1 reach `factor`. False when the term does not
    // fit into 16 bits or no such rate lies in LowestRate..HighestRate (CheckedSecantSearch).
    bool SolveInstalmentRate(std::int16_t count, PeriodMonths instalmentPeriod,
                             PeriodMonths interestPeriod, bool inArrears, Real factor, Real& rate);

    // The whole number of instalments of 1 that reaches `factor` at `rate`, the count nearest
    // the exact root. False when no count from 1 to 32767 reaches it (CheckedSecantSearchWhole).
    bool SolveInstalmentCount(Real rate, PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                              bool inArrears, Real factor, std::int16_t& count);

private:
    // The operations above on month counts that need not be period codes.
    static Real MeanMonths(int instalmentPeriod, int interestPeriod, bool inArrears);
    static Real PeriodValue(Real rate, int instalmentPeriod, int interestPeriod, bool inArrears);
};

} // namespace finvista
