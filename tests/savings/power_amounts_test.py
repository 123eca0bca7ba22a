#!/usr/bin/env python3
"""The amounts that pass through the power function, against exact rational arithmetic.

Runs power_amounts_driver (its path is the one argument) on seeded inputs up to the field limits
and on the cases below, and compares every amount it shows with the exact value of the formula
on the decimal inputs: cut to pfennigs where the program cuts, rounded half away from zero where
it rounds, twelve significant digits shown. Exits 1 on the first mismatch.
"""
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction as F

LARGEST = F(17) * 10**37  # the range of figures in DM
TOLERANCE = F(9, 10000)


def D(text):
    return F(Decimal(text))


def simple(rate, months):
    return 1 + rate * F(months) / 1200


def growth(rate, months, period):
    return simple(rate, period) ** (months // period) * simple(rate, months % period)


def mean(x, y, in_advance):
    if x > y:
        return F(0)
    return F(y + x, 2) if in_advance else F(y - x, 2)


def period_value(rate, x, y, in_advance):
    return F(y, x) * simple(rate, mean(x, y, in_advance))


def stub_value(rate, x, months, in_advance):
    if months < x and not in_advance:
        return F(0)
    whole = months // x
    covered = whole * x
    left = months - covered
    paid = period_value(rate, x, covered, in_advance) if covered > 0 else F(0)
    leftover = F(0)
    if left > 0 and whole > 0:
        leftover = (simple(rate, left) - 1) * whole
    if left > 0 and in_advance:
        leftover += simple(rate, left)
    return paid + leftover


def end_factor(rate, months, x, y, in_advance):
    """The value at the end of `months` months of instalments of 1 every x months, interest
    every y months."""
    if x > y:
        return F(0)
    whole, rest = months // y, months % y
    factor = simple(rate, y)
    interest = factor - 1
    per_period = period_value(rate, x, y, in_advance)
    if interest == 0:
        compounded = per_period * whole if whole > 0 else F(0)
    else:
        compounded = per_period * (factor ** whole - 1) / interest
    return compounded * simple(rate, rest) + stub_value(rate, x, rest, in_advance)


def cut(value):
    cents = value * 100
    return int(cents)  # towards zero


def rounded(value):
    cents = abs(value) * 100
    whole = int(cents)
    if cents - whole >= F(1, 2):
        whole += 1
    return whole if value >= 0 else -whole


def shown(pfennigs):
    """FormatReal(x, 0, 2) of a whole number of pfennigs."""
    digits = str(abs(pfennigs)).rjust(3, "0")
    first = len(digits) - len(digits.lstrip("0"))
    digits = "".join(d if k < first + 12 else "0" for k, d in enumerate(digits))
    sign = "-" if pfennigs < 0 and digits.strip("0") else ""
    return sign + digits[:-2] + "." + digits[-2:]


def bonus_amounts(instalment, count, rate, term, zb, eb):
    r, x, zb, eb = D(instalment), D(rate), D(zb), D(eb)
    hold = term - count
    whole_years, m = count // 12, count % 12
    fill = hold_years = hold_rest = 0
    if hold > 0:
        fill = 12 - count % 12
        fill = 0 if fill == 12 else min(fill, hold)
        hold_years, hold_rest = (hold - fill) // 12, (hold - fill) % 12
    d = (whole_years * 12 + m) * r
    w = r * end_factor(x, 12 * whole_years, 1, 12, True)
    p = r * stub_value(x, 1, m, True) if m > 0 else F(0)
    q = (simple(x, fill) - 1) * m * r if fill > 0 else F(0)
    rest = (simple(x, m + fill) - 1) * w if m + fill > 0 else F(0)
    a = w + q + rest + p
    if hold_years > 0 or hold_rest > 0:
        a *= simple(x, hold_rest) * simple(x, 12) ** hold_years
    b1 = (a - d) * zb / 100 if abs(zb) > TOLERANCE else F(0)
    b2 = d * eb / 100 if abs(eb) > TOLERANCE else F(0)
    bonus = cut(b1 + b2) if abs(b1 + b2) > TOLERANCE else 0
    total = cut(a + b1 + b2)
    return total, bonus, cut(d)


def expected(line, output):
    """The texts the amounts of `line` must show, or None when the figures lie beyond the range
    of figures (where the program refuses)."""
    f = line.split()
    kind = f[0]
    if kind == "single-end":
        value = D(f[1]) * growth(D(f[2]), int(f[4]), int(f[3]))
        return None if value > LARGEST else [shown(rounded(value))]
    if kind == "single-initial":
        value = D(f[4]) / growth(D(f[1]), int(f[3]), int(f[2]))
        return [shown(rounded(value))]
    if kind == "saving-instalment":
        count, rate, x, y = int(f[1]), D(f[2]), int(f[3]), int(f[4])
        return [shown(cut(D(f[5]) / end_factor(rate, count * x, x, y, True)))]
    if kind == "saving-end":
        instalment, count, rate, x, y = D(f[1]), int(f[2]), D(f[3]), int(f[4]), int(f[5])
        end = end_factor(rate, count * x, x, y, True) * instalment
        if end > LARGEST:
            return None
        return [shown(rounded(end)), shown(rounded(end - count * instalment))]
    if kind == "bonus":
        total, bonus, deposits = bonus_amounts(f[1], int(f[2]), f[3], int(f[4]), f[5], f[6])
        return [shown(total - bonus - deposits), shown(bonus), shown(total)]
    if kind == "loan":
        payout, amount, rate = D(f[1]), D(f[2]), D(f[3])
        k, percent, instalment, p, term = int(f[4]), D(f[5]), D(f[6]), int(f[7]), int(f[8])
        implied = instalment * F(12, p) / (amount / 100) - rate
        payment = (percent + rate) * amount * p / 1200 if percent > implied else instalment
        debt = amount * growth(rate, term, k) - payment * end_factor(rate, term, p, k, False)
        return [shown(rounded(debt))]
    if kind == "building":
        amount, rate, k, monthly = D(f[2]), D(f[3]), int(f[4]), D(f[5])
        term = int(output.split()[0])
        debt = amount * growth(rate, term, k) - monthly * end_factor(rate, term, 1, k, False)
        return [str(term), shown(rounded(debt))]
    if kind == "rebate":
        credit, count, month = D(f[1]), int(f[4]), int(f[5])
        words = output.split()
        rate, total = F(float(words[0])), D(words[1])
        rebate = 0
        if 0 < month < count:
            instalment = total / count
            contractual = total - month * instalment
            actuarial = credit * growth(rate, month, 12) - instalment * end_factor(
                rate, month, 1, 12, False)
            rebate = cut(contractual - actuarial)
        return [words[0], words[1], shown(rebate)]
    raise ValueError(kind)


# The figures of the examples, where doubles lost the last pfennig.
EXAMPLES = [
    ("saving-instalment 2 0.009 1 1 99999999.99", "49999437.49"),
    ("loan 99999999.99 99999999.99 99.999 6 0 0 6 360", "99999999.99"),
]


def amount(rng, low=0.01):
    """An amount field's value up to 99999999.99: half of them from 10^7 on, where a double's
    cancellation reaches the pfennigs, the rest spread over the magnitudes from a pfennig."""
    if rng.random() < 0.5:
        return "%.2f" % rng.uniform(1e7, 99999999.99)
    return "%.2f" % min(99999999.99, max(low, 10 ** rng.uniform(-2, 8)))


def rate(rng, high=999.999):
    """A rate field's value with three decimals, mostly small."""
    return "%.3f" % min(high, max(0.009, 10 ** rng.uniform(-2.1, 1.3 if rng.random() < 0.8 else 3)))


def cases(rng):
    periods = [1, 3, 6, 12]
    for _ in range(400):
        p = rng.choice(periods)
        yield "single-end %s %s %d %d" % (amount(rng), rate(rng), p, rng.randint(1, 1200))
        yield "single-initial %s %d %d %s" % (rate(rng), p, rng.randint(1, 1200), amount(rng))
        x = rng.choice(periods)
        y = rng.choice([q for q in periods if q >= x])
        yield "saving-instalment %d %s %d %d %s" % (
            rng.randint(1, 600 // x), rate(rng), x, y, amount(rng, 100))
        yield "saving-end %s %d %s %d %d" % (amount(rng), rng.randint(1, 600 // x), rate(rng), x, y)
        count = rng.randint(1, 240)
        yield "bonus %s %d %s %d %s %s" % (
            amount(rng), count, rate(rng, 20), count + rng.randint(0, 120),
            rng.choice(["0", rate(rng, 100)]), rng.choice(["0", rate(rng, 100)]))
        k = rng.choice(periods)
        pay = rng.choice([q for q in periods if q <= k])
        loan = amount(rng, 100)
        yield "loan %s %s %s %d %s 0 %d %d" % (
            loan, loan, rate(rng, 100), k, rng.choice(["0", rate(rng, 20)]), pay,
            rng.randint(1, 360))
        yield "building %s %s %s %d %s 0" % (
            loan, loan, rate(rng, 15), k, "%.2f" % (float(loan) * rng.uniform(0.006, 0.05)))
        credit_count = rng.randint(2, 120)
        yield "rebate %s %s %s %d %d" % (
            amount(rng, 100), rate(rng, 5), rate(rng, 3), credit_count,
            rng.randint(1, credit_count - 1))


def main():
    driver = sys.argv[1]
    rng = random.Random(20261231)
    lines = [line for line, _ in EXAMPLES] + list(cases(rng))
    result = subprocess.run([driver], input="\n".join(lines) + "\n", capture_output=True,
                            text=True, check=True)
    outputs = result.stdout.splitlines()
    assert len(outputs) == len(lines), "the driver answered %d of %d lines" % (
        len(outputs), len(lines))
    compared = 0
    for line, output in zip(lines, outputs):
        if output == "refused":
            continue
        want = expected(line, output)
        if want is None:
            print("shown beyond the range of figures: %s -> %s" % (line, output))
            return 1
        if output.split() != want:
            print("%s\n  shows  %s\n  exact  %s" % (line, output, " ".join(want)))
            return 1
        compared += 1
    for line, text in EXAMPLES:
        got = outputs[lines.index(line)]
        if got != text:
            print("%s\n  shows  %s\n  wants  %s" % (line, got, text))
            return 1
    # Nearly every seeded case has figures to compare.
    if compared < len(lines) * 3 // 4:
        print("only %d of %d computations had figures" % (compared, len(lines)))
        return 1
    print("%d computations, every amount exact" % compared)
    return 0


if __name__ == "__main__":
    sys.exit(main())
