/*
 * Writes a plan as CSV text in memory, from the exact pfennig values of its rows and totals
 * instead of the Real figures. A small writer collects the text and takes both the field separator
 * and the form of the figures from the presentation. Savings plans have five columns; schedules
 * have a sixth for the special repayments contained in the payments.
 */
#include "plans/plan_csv.h"

#include "core/texts.h"

#include <string_view>
#include <vector>

namespace finvista {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

class CsvWriter {
public:
    explicit CsvWriter(const Presentation& presentation)
        : presentation(presentation),
          separator(presentation.numbers == NumberFormat::German ? ';' : ',') {
        text += ByteOrderMark;
    }

    // Fields are joined as given, without quoting, so none may contain the separator or a line
    // break.
    void Line(const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += separator;
            text += fields[i];
        }
        text += LineEnd;
    }

    // An amount with all its digits, from its exact pfennigs.
    std::string Figure(const Int256& pfennigs) const {
        // In the German format 123456 pfennigs become 1234,56, whose comma can't be mistaken for
        // the separator ";".
        return PresentNumberText(presentation, CentsText(pfennigs));
    }

    std::string Unit(std::string_view heading) const {
        return std::string(heading) + " " + std::string(UnitName(presentation));
    }

    std::string text;

private:
    // Held by reference: the presentation has to outlive the writer.
    const Presentation& presentation;
    char separator;
};

} // namespace

std::string PlanTitle(const PlanTable& plan) {
    return std::holds_alternative<SavingsPlanTable>(plan) ? "Sparplan" : "Tilgungsplan";
}

std::string PlanCsv(const Presentation& presentation, const PlanTable& plan) {
    CsvWriter csv(presentation);
    if (const auto* savings = std::get_if<SavingsPlanTable>(&plan)) {
        csv.Line({"Jahr", "Monat", csv.Unit("Zins"), csv.Unit("Rate"), csv.Unit("Guthaben")});
        for (const PlanRow& row : savings->rows)
            csv.Line({std::to_string(row.year), std::to_string(row.month),
                      csv.Figure(row.interestCents), csv.Figure(row.paymentsCents),
                      csv.Figure(row.balanceCents)});
        const PlanTotals& totals = savings->totals;
        // The empty second field stands for the month and keeps the sums under their own columns.
        // A plan without rows still gets its header and this line.
        csv.Line({"Summe", "", csv.Figure(totals.interestCents), csv.Figure(totals.paymentsCents),
                  csv.Figure(totals.balanceCents)});
        return csv.text;
    }
    const auto& schedule = std::get<RepaymentPlanTable>(plan);
    csv.Line({"Jahr", "Monat", csv.Unit("Zins"), csv.Unit("Rate"), csv.Unit("davon Sondertilgung"),
              csv.Unit("Restschuld")});
    // The sum of the special repayments is formed here from the rows, in whole pfennigs, so it
    // equals the sum of the column as written.
    Int256 specials;
    for (const PlanRow& row : schedule.rows) {
        specials += row.specialRepaymentsCents;
        csv.Line({std::to_string(row.year), std::to_string(row.month),
                  csv.Figure(row.interestCents), csv.Figure(row.paymentsCents),
                  csv.Figure(row.specialRepaymentsCents), csv.Figure(row.balanceCents)});
    }
    const PlanTotals& totals = schedule.totals;
    csv.Line({"Summe", "", csv.Figure(totals.interestCents), csv.Figure(totals.paymentsCents),
              csv.Figure(specials), csv.Figure(totals.balanceCents)});
    return csv.text;
}

} // namespace finvista
