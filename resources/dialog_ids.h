// The numbers of the dialog templates and of their controls, one enum per template, shared by the
// template data, the dialogs that run them and their tests.
//
// Buttons 1 (the default button) and 2 (cancel) are platform::IdOk and platform::IdCancel in
// every template. Radio buttons of a period group are listed monthly, quarterly, half-yearly,
// yearly, as the dialogs read them.
#pragma once

namespace finvista::ids {

// Template 101, "Effektivzins Darlehen".
namespace loan_effective_rate {
inline constexpr int TemplateId = 101;
enum Control : int {
    Payout = 101,
    RepaymentAmount = 102,
    NominalRate = 103,
    InterestMonthly = 104,
    InterestQuarterly = 105,
    InterestHalfYearly = 106,
    InterestYearly = 107,
    RepaymentPercent = 108,
    Instalment = 109,
    PaymentMonthly = 110,
    PaymentQuarterly = 111,
    PaymentHalfYearly = 112,
    PaymentYearly = 113,
    TermMonths = 114,
    Print = 120,
    Help = 121,
};
} // namespace loan_effective_rate

// Template 102, "Tilgungsplan".
namespace repayment_plan {
inline constexpr int TemplateId = 102;
enum Control : int {
    LoanAmount = 101,
    Instalment = 102,
    PaymentMonthly = 103,
    PaymentQuarterly = 104,
    PaymentHalfYearly = 105,
    PaymentYearly = 106,
    NominalRate = 107,
    InterestMonthly = 108,
    InterestQuarterly = 109,
    InterestHalfYearly = 110,
    InterestYearly = 111,
    PlanMonthly = 112,
    PlanQuarterly = 113,
    PlanHalfYearly = 114,
    PlanYearly = 115,
    TermMonths = 116,
    PayoutMonth = 117,
    RepaymentPercent = 118,
    Print = 120, // a check box: print the plan as well
    Help = 121,
};
} // namespace repayment_plan

// Template 103, "Sondertilgungen für Tilgungsplan": three rows of month and amount.
namespace special_repayments {
inline constexpr int TemplateId = 103;
enum Control : int {
    Help = 121,
    Remark = 122,
    FirstMonth = 131,
    FirstAmount = 132,
    SecondMonth = 133,
    SecondAmount = 134,
    ThirdMonth = 135,
    ThirdAmount = 136,
};
} // namespace special_repayments

// Template 105, "Bauspardarlehen".
namespace building_loan {
inline constexpr int TemplateId = 105;
enum Control : int {
    Payout = 101,
    RepaymentAmount = 102,
    NominalRate = 103,
    InterestMonthly = 104,
    InterestQuarterly = 105,
    InterestHalfYearly = 106,
    InterestYearly = 107,
    ClosingFee = 108,
    MonthlyInstalment = 109,
    Print = 120,
    Help = 121,
};
} // namespace building_loan

// Templates 106, "Ratenkredit", and 107, "Zinsrückvergütung Ratenkredit", which adds the
// repayment month. The remark shares its number with that field.
namespace instalment_credit {
inline constexpr int TemplateId = 106;
inline constexpr int RebateTemplateId = 107;
enum Control : int {
    CreditAmount = 101,
    FeePercent = 102,
    MonthlyRate = 103,
    InstalmentCount = 104,
    Instalment = 105,
    RepaymentMonth = 106,
    Remark = 106,
    Print = 120,
    Help = 121,
};
} // namespace instalment_credit

// Template 201, "Einmalzahlung".
namespace single_payment {
inline constexpr int TemplateId = 201;
enum Control : int {
    InitialCapital = 101,
    Rate = 102,
    InterestMonthly = 103,
    InterestQuarterly = 104,
    InterestHalfYearly = 105,
    InterestYearly = 106,
    TermMonths = 107,
    EndCapital = 108,
    Remark = 109,
    Print = 110,
    Help = 111,
};
} // namespace single_payment

// Template 202, "Zinswechsel": the rate of year i is field FirstYearRate - 1 + i.
namespace rate_change {
inline constexpr int TemplateId = 202;
inline constexpr int YearCount = 7;
enum Control : int {
    InitialCapital = 101,
    Credited = 102,
    PaidOut = 103,
    RatesGroup = 104,
    FirstYearRate = 111,
    LastYearRate = 117,
    Print = 121,
    Help = 123,
};
} // namespace rate_change

// Template 203, "Ratensparen".
namespace instalment_saving {
inline constexpr int TemplateId = 203;
enum Control : int {
    Instalment = 101,
    InstalmentMonthly = 102,
    InstalmentQuarterly = 103,
    InstalmentHalfYearly = 104,
    InstalmentYearly = 105,
    InstalmentCount = 106,
    Rate = 107,
    InterestMonthly = 108,
    InterestQuarterly = 109,
    InterestHalfYearly = 110,
    InterestYearly = 111,
    EndCapital = 112,
    Print = 120,
    Help = 121,
};
} // namespace instalment_saving

// Template 204, "Sondersparen".
namespace bonus_saving {
inline constexpr int TemplateId = 204;
enum Control : int {
    Instalment = 101,
    InstalmentCount = 102,
    InterestRate = 103,
    TermMonths = 104,
    InterestBonus = 105,
    DepositBonus = 106,
    Print = 110,
    Help = 111,
};
} // namespace bonus_saving

// Template 205, "Sparplan".
namespace savings_plan {
inline constexpr int TemplateId = 205;
enum Control : int {
    OneOff = 101,
    Instalment = 102,
    InstalmentMonthly = 103,
    InstalmentQuarterly = 104,
    InstalmentHalfYearly = 105,
    InstalmentYearly = 106,
    Rate = 107,
    InterestMonthly = 108,
    InterestQuarterly = 109,
    InterestHalfYearly = 110,
    InterestYearly = 111,
    PlanMonthly = 112,
    PlanQuarterly = 113,
    PlanHalfYearly = 114,
    PlanYearly = 115,
    TermMonths = 116,
    FirstMonth = 117,
    Print = 120, // a check box: print the plan as well
    Help = 121,
};
} // namespace savings_plan

// Template 206, "Wertpapierrendite".
namespace bond_yield {
inline constexpr int TemplateId = 206;
enum Control : int {
    Price = 101,
    NominalRate = 102,
    HalfYearly = 103,
    Yearly = 104,
    RedemptionPrice = 105,
    TermMonths = 106,
    Heading = 107,
    Print = 110,
    Help = 111,
};
} // namespace bond_yield

// Template 305, "Briefkopf".
namespace letterhead {
inline constexpr int TemplateId = 305;
enum Control : int {
    FirstSenderLine = 201,
    SecondSenderLine = 202,
    ThirdSenderLine = 203,
    ClosingLine = 204,
    TopMargin = 205,
    LetterheadGap = 206,
    LeftMargin = 207,
    LineSpacing = 208,
    BottomMargin = 209,
    Help = 998,
};
} // namespace letterhead

} // namespace finvista::ids
