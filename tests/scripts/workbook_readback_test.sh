#!/bin/bash
# Reads the workbooks the windows export back with an independent reader (openpyxl) and
# compares every cell with what the windows showed: amounts as numbers of exactly the
# cents shown with the euro format, percentages as the shown number / 100 with its
# decimals, texts identical, empty cells empty; sheet names, bold headers, frozen rows,
# filters, column widths and the properties. Under a German locale.
# Arguments: source dir, build dir.
set -euo pipefail
build=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import openpyxl' 2>/dev/null || fail "python3-openpyxl fehlt (scripts/install-deps.sh)"
exporter=$build/tests/test_forms_workbookexport_test
[[ -x $exporter ]] || fail "$exporter missing"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen TILGORA_WORKBOOK_DIR=$out \
  "$exporter" >"$out/log.txt" 2>&1 || { cat "$out/log.txt" >&2; fail "export test failed"; }

"$python" - "$out" <<'EOF'
import datetime, json, os, re, sys
import openpyxl

out = sys.argv[1]
wanted = ["hauptdarlehen-tabelle", "hauptdarlehen-tabelle-sep", "hauptdarlehen",
          "hauptdarlehen-sep", "laufzeiten", "gesamtfinanzierung", "angebote",
          "tilgungsvergleich", "zinsverrechnung", "lang-sep"]
found = sorted(f[:-5] for f in os.listdir(out) if f.endswith(".json"))
errors = []
if found != sorted(wanted):
    errors.append(f"cases: {found}")

AMOUNT = re.compile(r"^-?(\d{1,3}(\.\d{3})*|\d+),(\d{2})$")
PERCENT = re.compile(r"^(-?)(\d+)(?:,(\d+))?( %)?$")
EURO = '#,##0.00 "€"'

def percent_format(decimals):
    return "0" + ("." + "0" * decimals if decimals else "") + " %"

def check_cell(where, text, cell):
    value = cell.value
    if text == "":
        if value is not None:
            errors.append(f"{where}: {value!r} where nothing is shown")
        return
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        if cell.number_format == EURO:
            m = AMOUNT.match(text)
            if not m:
                errors.append(f"{where}: amount {value!r} for the text {text!r}")
                return
            cents = int(text.replace(".", "").replace(",", ""))
            if value != cents / 100:
                errors.append(f"{where}: {value!r} is not {text!r}")
            return
        m = PERCENT.match(text)
        if not m:
            errors.append(f"{where}: number {value!r} for the text {text!r}")
            return
        decimals = len(m.group(3) or "")
        if cell.number_format != percent_format(decimals):
            errors.append(f"{where}: format {cell.number_format!r} for {text!r}")
        scaled = int(m.group(2) + (m.group(3) or ""))
        expected = scaled / 10 ** (decimals + 2)
        if value != (-expected if m.group(1) else expected):
            errors.append(f"{where}: {value!r} is not {text!r}")
        return
    if value != text:
        errors.append(f"{where}: {value!r} is not {text!r}")
    elif AMOUNT.match(text) or (PERCENT.match(text) and text.endswith(" %")):
        errors.append(f"{where}: the figure {text!r} arrived as text")

for case in found:
    record = json.load(open(os.path.join(out, case + ".json"), encoding="utf-8"))
    book = openpyxl.load_workbook(os.path.join(out, case + ".xlsx"))
    names = [s["name"] for s in record["sheets"]]
    if book.sheetnames != names:
        errors.append(f"{case}: sheets {book.sheetnames} instead of {names}")
        continue
    p = book.properties
    if p.title != record["title"] or p.creator != record["creator"] or \
            p.created != datetime.datetime.fromisoformat(record["created"]):
        errors.append(f"{case}: properties {p.title!r} {p.creator!r} {p.created!r}")
    for sheet in record["sheets"]:
        ws = book[sheet["name"]]
        rows = sheet["rows"]
        where = f"{case}/{sheet['name']}"
        if ws.max_row != len(rows):
            errors.append(f"{where}: {ws.max_row} rows instead of {len(rows)}")
        columns = max(len(r) for r in rows)
        for r, row in enumerate(rows):
            for c in range(columns):
                text = row[c] if c < len(row) else ""
                check_cell(f"{where}!{openpyxl.utils.get_column_letter(c + 1)}{r + 1}", text,
                           ws.cell(r + 1, c + 1))
        header = None if sheet["name"] == "Übersicht" else \
            1 if sheet["name"] in ("Tilgungsverlauf", "Monate") else 0
        if header is None:
            if ws.freeze_panes or ws.auto_filter.ref:
                errors.append(f"{where}: frozen or filtered")
        else:
            for c, text in enumerate(rows[header]):
                if text and not ws.cell(header + 1, c + 1).font.b:
                    errors.append(f"{where}: header {text!r} not bold")
            if ws.freeze_panes != f"A{header + 2}":
                errors.append(f"{where}: frozen at {ws.freeze_panes}")
            last = len(rows) - (1 if rows[-1][0] == "Summe" else 0)
            last_column = openpyxl.utils.get_column_letter(columns)
            if ws.auto_filter.ref != f"A{header + 1}:{last_column}{last}":
                errors.append(f"{where}: filter {ws.auto_filter.ref}")
        for c in range(columns):
            longest = max(len(r[c]) if c < len(r) else 0 for r in rows)
            letter = openpyxl.utils.get_column_letter(c + 1)
            width = ws.column_dimensions[letter].width if longest else None
            # The file holds Excel's width with its padding of 5 pixels (0.71 characters).
            if longest and int(width) != min(longest + 2, 60):
                errors.append(f"{where}: column {letter} {width} wide for {longest} characters")

for e in errors[:40]:
    print(e, file=sys.stderr)
if errors:
    sys.exit(f"{len(errors)} differences")
print(f"{len(found)} workbooks compared cell by cell")
EOF
