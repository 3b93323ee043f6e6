// A table of the window as it shows it (captions and cells as texts), with the "Select"
// ticks of the interval table as check boxes.
export function gridTable(
  grid: string[][] | undefined,
  caption: string,
  select?: { selectColumn: number; onToggle: (row: number) => void },
): HTMLTableElement {
  const table = document.createElement("table");
  table.createCaption().textContent = caption;
  if (!grid?.length) return table;
  const [head, ...rows] = grid;
  const header = table.createTHead().insertRow();
  for (const text of head) header.append(Object.assign(document.createElement("th"), { scope: "col", textContent: text }));
  const body = table.createTBody();
  rows.forEach((cells, k) => {
    // Rows past the last interval hold nothing but an unticked box.
    if (cells.every((c, column) => c.trim() === "" || column === 0 || column === select?.selectColumn)) return;
    const row = body.insertRow();
    cells.forEach((text, column) => {
      const cell = row.insertCell();
      if (select && column === select.selectColumn && text !== "") {
        const box = Object.assign(document.createElement("input"), { type: "checkbox", checked: text === "1" });
        box.setAttribute("aria-label", `Select interval ${cells[0]}`);
        box.addEventListener("change", () => select.onToggle(k + 1));
        cell.append(box);
      } else cell.textContent = text;
    });
  });
  return table;
}
