#!/usr/bin/env python3
"""Compares two outputs of calc --json-grids, one JSON object a line: equal in every value,
but for the shape page's density curves, which agree to 1e-12 of their largest value (the
curve is summed by a recurrence, the same to about 1e-14). Exits 1 when they differ."""
import json
import sys

CURVES = {"wl_chart_model_series", "wl_chart_sample_series"}


def same_curve(a, b):
    if len(a) != len(b) or [p is None for p in a] != [p is None for p in b]:
        return False
    points = [(p, q) for p, q in zip(a, b) if p is not None]
    largest = max([abs(p[1]) for p, _ in points] + [0])
    return all(p[0] == q[0] and abs(p[1] - q[1]) <= 1e-12 * largest for p, q in points)


def same(a, b):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            return False
        return all(same_curve(a[k], b[k]) if k in CURVES else same(a[k], b[k]) for k in a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    return a == b and type(a) == type(b)


def main(old, new):
    with open(old) as f, open(new) as g:
        a, b = f.read().splitlines(), g.read().splitlines()
    if len(a) != len(b):
        return 1
    for x, y in zip(a, b):
        try:
            if not same(json.loads(x), json.loads(y)):
                return 1
        except json.JSONDecodeError:
            if x != y:
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
