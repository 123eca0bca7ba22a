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

    void Line(const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += separator;
            text += fields[i];
        }
        text += LineEnd;
    }

    std::string Figure(Real value) const {
        return PresentNumberText(presentation, FormatReal(value, 0, 2));
    }

    std::string Unit(std::string_view heading) const {
        return std::string(heading) + " " + std::string(UnitName(presentation));
    }

    std::string text;

private:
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
            csv.Line({std::to_string(row.year), std::to_string(row.month), csv.Figure(row.interest),
                      csv.Figure(row.payments), csv.Figure(row.balance)});
        const PlanTotals& totals = savings->totals;
        csv.Line({"Summe", "", csv.Figure(totals.interest), csv.Figure(totals.payments),
                  csv.Figure(totals.balance)});
        return csv.text;
    }
    const auto& schedule = std::get<RepaymentPlanTable>(plan);
    csv.Line({"Jahr", "Monat", csv.Unit("Zins"), csv.Unit("Rate"), csv.Unit("davon Sondertilgung"),
              csv.Unit("Restschuld")});
    Real specials = 0;
    for (const PlanRow& row : schedule.rows) {
        specials += row.specialRepayments;
        csv.Line({std::to_string(row.year), std::to_string(row.month), csv.Figure(row.interest),
                  csv.Figure(row.payments), csv.Figure(row.specialRepayments),
                  csv.Figure(row.balance)});
    }
    const PlanTotals& totals = schedule.totals;
    csv.Line({"Summe", "", csv.Figure(totals.interest), csv.Figure(totals.payments),
              csv.Figure(specials), csv.Figure(totals.balance)});
    return csv.text;
}

} // namespace finvista
