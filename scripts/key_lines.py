#!/usr/bin/env python3
"""Random lines of keys for the command-line program, biased towards the
spellings that reach the arithmetic in odd shapes: a bare sign or point,
leading zeros, signed zeros, long entries, pastes of every accepted form.
Usage: key_lines.py [--seed N] [--count N]; prints one line of keys each."""
import argparse
import random

OPERATORS = ["+", "-", "KEY-", "*", "/", "pow(^)", "="]
FUNCTIONS = ["route", "sin()", "cos()", "tan()", "arcsin()", "arccos()", "arctan()", "log10", "exp", "log2", "PI"]
MEMORY = ["M1<", "M1>", "M1+", "M1-", "M1C", "M2<", "M2>", "M2+", "M2-", "M2C"]
EDITS = ["BS", "C", "000"]


def digits(r, n):
    return "".join(r.choice("0123456789") for _ in range(n))


def entry(r):
    """Keys that type one operand, in one of the odd shapes."""
    shape = r.randrange(11)
    if shape == 0:
        return []  # nothing typed: an empty entry
    if shape == 1:
        return ["KEY-"]  # a bare sign
    if shape == 2:
        return ["KEY-", "."] + list(digits(r, r.randrange(0, 4)))
    if shape == 3:
        return ["."] + list(digits(r, r.randrange(1, 4)))
    if shape == 4:
        return list("00" + digits(r, r.randrange(0, 3)))
    if shape == 5:
        return list(digits(r, r.randrange(1, 4))) + ["."]
    if shape == 6:
        return list(digits(r, r.randrange(30, 999)))  # long entries reach the cut
    if shape == 7:
        return [r.choice("0123456789")] + (["."] + list(digits(r, r.randrange(1, 4))) if r.randrange(2) else [])
    return list(digits(r, r.randrange(1, 6))) + (["."] + list(digits(r, r.randrange(1, 5))) if r.randrange(2) else [])


def paste(r):
    forms = [".5", "-.5", "007", "-0", "5.", "-5.", "0.000", "-.0", "1,234.5", "-2.5e-3", "1e3", "+7",
             "0." + "0" * r.randrange(990, 1000) + "1", digits(r, 999), "-." + digits(r, 998), "12" * 300]
    return ["paste:" + r.choice(forms)]


def line(r):
    # A cleared calculator takes a bare sign as the start of an entry, not
    # as an operator.
    keys = ["C"] if r.randrange(3) == 0 else []
    if r.randrange(2):
        # A calculation written out: entry, operator, entry, ..., =.
        keys += entry(r)
        for _ in range(r.randrange(1, 3)):
            keys += [r.choice(["*", "/", "+", "-", "pow(^)"])] + entry(r)
        return " ".join(keys + ["="])
    for _ in range(r.randrange(1, 7)):
        pick = r.randrange(12)
        if pick < 5:
            keys += entry(r)
        elif pick < 8:
            keys.append(r.choice(OPERATORS))
        elif pick == 8:
            keys.append(r.choice(FUNCTIONS))
        elif pick == 9:
            keys.append(r.choice(MEMORY))
        elif pick == 10:
            keys.append(r.choice(EDITS))
        else:
            keys += paste(r)
    return " ".join(keys) if keys else "C"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=2000)
    args = parser.parse_args()
    r = random.Random(args.seed)
    for _ in range(args.count):
        print(line(r))


if __name__ == "__main__":
    main()
