#!/usr/bin/env python3
"""calc --json of every example (both correction methods, a changed selection, a file that
cannot be read) against the shipped schema, and calc --csv read back equal to the JSON."""
import csv
import json
import pathlib
import subprocess
import sys
import tempfile

import jsonschema

granostereo, schema_file, examples = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
schema = json.loads(pathlib.Path(schema_file).read_text())
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def calc(*arguments):
    run = subprocess.run([granostereo, "calc", "--seed", "7", *arguments], capture_output=True, text=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def check(result, what):
    for error in validator.iter_errors(result):
        failures.append(f"{what}: {error.json_path}: {error.message[:200]}")


samples = sorted(str(p) for p in examples.glob("*.csd"))
with tempfile.TemporaryDirectory() as folder:
    unreadable = pathlib.Path(folder, "unreadable.csd")
    unreadable.write_bytes(b"\x00\x01 not a sample")
    runs = [(samples, "standard"), (samples + ["--method", "full-kernel"], "full kernel"),
            ([samples[0], "--toggle", "1,2"], "selection changed"), ([str(unreadable)], "unreadable")]
    for arguments, what in runs:
        for result in calc("--json", *arguments):
            check(result, f"{result['input']['file']} ({what})")

    # The CSV files hold the JSON's numbers exactly.
    csv_folder = pathlib.Path(folder, "csv")
    results = calc("--json", "--csv", str(csv_folder), *samples)
    for result in results:
        name = result["input"]["sampleName"]
        with open(csv_folder / f"{name}-intervals.csv", newline="") as f:
            rows = list(csv.reader(f))
        keys = ["index", "lower", "upper", "mid", "countDataSet1", "countDataSet2", "numberPerArea",
                "lnPopulationDensity", "lnPopulationDensityLow", "lnPopulationDensityHigh", "numberPerVolume",
                "volumePercent", "correctionFactor"]
        if len(rows) != len(result["intervals"]) + 1:
            failures.append(f"{name}: {len(rows) - 1} CSV rows for {len(result['intervals'])} intervals")
        for row, interval in zip(rows[1:], result["intervals"]):
            for key, cell in zip(keys, row[1:]):
                expected = interval[key]
                read = None if cell == "" else float(cell)
                if read != expected:
                    failures.append(f"{name} interval {interval['index']} {key}: CSV {cell!r}, JSON {expected!r}")
        with open(csv_folder / f"{name}-regression.csv", newline="") as f:
            header, row = list(csv.reader(f))
        if result["regression"] and float(row[1]) != result["regression"]["slope"]:
            failures.append(f"{name}: regression slope {row[1]} against {result['regression']['slope']}")

print("\n".join(failures) if failures else f"{len(samples)} examples checked")
sys.exit(1 if failures else 0)
