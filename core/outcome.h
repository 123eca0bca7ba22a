// The outcome of a calculation: its result, or the failure that says why there is none.
#pragma once

#include <utility>
#include <variant>

namespace finvista {

// Result is the calculation's result struct; Failure an enum that names each reason.
template <typename Result, typename Failure> class Outcome {
public:
    Outcome(Result result) : value(std::move(result)) {}
    Outcome(Failure failure) : value(failure) {}

    bool Succeeded() const { return std::holds_alternative<Result>(value); }
    // Only when Succeeded.
    const Result& Value() const { return std::get<Result>(value); }
    // Only when not Succeeded.
    Failure Why() const { return std::get<Failure>(value); }

private:
    std::variant<Result, Failure> value;
};

} // namespace finvista
