// The page: the "Data input" form, Calculate in the engine's worker with its progress, the
// results with the interval table's Select ticks, the charts, Estimate shape, Compare
// samples and the downloads. The science is all the engine's; the page shows and asks.
import "./style.css";
import { drawFigure, ChartNames, type Figure } from "./charts";
import { download, pngOf, svgText } from "./downloads";
import { EngineClient, type Answer, type Message, type SampleForm } from "./engine";
import { readForm, showForm, watchFabric } from "./form";
import { askImportOptions, isImage, isTable } from "./import";
import { gridTable } from "./tables";

const engine = new EngineClient();
const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const form = $<HTMLFormElement>("sampleForm");
const progress = $<HTMLProgressElement>("progress");
let sample: SampleForm | undefined;
let chart = 0;
let compared: string[] = [];
let busy = false;

// ---- message boxes, as the window's: the text, and the buttons named -------------------

const box = $<HTMLDialogElement>("messageBox");
function ask(title: string, text: string, buttons: string[] = ["OK"]): Promise<number> {
  $("messageTitle").textContent = title;
  $("messageText").textContent = text;
  const menu = $("messageButtons");
  menu.replaceChildren(...buttons.map((label, k) => Object.assign(document.createElement("button"), { value: String(k), textContent: label })));
  box.showModal();
  (menu.firstElementChild as HTMLButtonElement | null)?.focus();
  return new Promise((resolve) => box.addEventListener("close", () => resolve(box.returnValue === "" ? -1 : Number(box.returnValue)), { once: true }));
}
const titles: Record<Message["kind"], string> = { error: "Error", warning: "Warning", message: "Granostereolab", question: "Granostereolab" };
async function showMessages(messages: Message[]) {
  for (const m of messages) if (m.kind !== "question") await ask(titles[m.kind], m.text);
}

// ---- the engine's answers ---------------------------------------------------------------

async function run(method: string, args: unknown[] = []): Promise<Answer> {
  const answer = await engine.call(method, args);
  if (answer.sample) showSample(answer.sample);
  await showMessages(answer.messages);
  return answer;
}

function showSample(s: SampleForm) {
  sample = s;
  showForm(form, s);
  $("caption").textContent = s.fileName ? `${s.caption || "Granostereolab"}${s.modified ? " (changed)" : ""}` : $("caption").textContent;
  $("outlines1").textContent = `${s.outlines1} outlines`;
  $("outlines2").textContent = `${s.outlines2} outlines`;
  $("frequencyRows").textContent = `${s.frequencyRows} rows`;
  $("notes").textContent = s.notes.join("\n");
}

// Data may be replaced only when it was saved or the user lets it go, as the window asks.
async function mayReplace(): Promise<boolean> {
  if (!sample?.modified) return true;
  const answer = await ask("Granostereolab", "Data may have been changed - Do you want to save the file?", ["Save", "Do not save", "Cancel"]);
  if (answer === 0) await saveSample();
  return answer === 0 || answer === 1;
}

const bytesOf = async (file: File) => new Uint8Array(await file.arrayBuffer());

async function openSample(file: File) {
  if (!(await mayReplace())) return;
  const answer = await run("open", [file.name, await bytesOf(file)]);
  if (answer.ok) forgetResults();
}

// Results tables or segmented images, with the options of the command line's import.
async function importFiles(files: File[], images: boolean) {
  const choice = await askImportOptions(files, images);
  if (!choice || (choice.dataSet === 1 && !(await mayReplace()))) return;
  const args = [...choice.arguments];
  if (choice.settings) {
    const stored = await run("storeFile", [choice.settings.name, await bytesOf(choice.settings)]);
    args.push("--settings", String(stored.file));
  }
  const contents = await Promise.all(files.map(bytesOf));
  const answer = await run("importTables", [files.map((f) => f.name), contents, args]);
  if (answer.ok) forgetResults();
}

async function openSecondDataSet(file: File) {
  if (!(await mayReplace())) return;
  const answer = await run("openSecondDataSet", [file.name, await bytesOf(file)]);
  if (answer.ok) forgetResults();
}

async function takeSettings(file: File) {
  await run("editSample", [JSON.stringify(readForm(form))]);
  await run("takeSettings", [file.name, await bytesOf(file)]);
}

async function openFiles(files: File[]) {
  if (!files.length) return;
  if (files.every((f) => isTable(f.name))) return importFiles(files, false);
  if (files.some((f) => isImage(f.name))) return importFiles(files, true);
  return openSample(files[0]);
}

async function saveSample() {
  await run("editSample", [JSON.stringify(readForm(form))]);
  const answer = await run("saveSample");
  if (answer.ok) download(String(answer.fileName), String(answer.text), "application/xml");
  const refreshed = await engine.call("sample");
  showSample(refreshed.sample);
}

// ---- Calculate and the results ------------------------------------------------------------

function forgetResults() {
  $<HTMLButtonElement>("exportResults").disabled = true;
  for (const id of ["intervalTable", "summaryTable", "regressionTable", "warnings", "chart", "shapeEstimate", "selectionScope", "chartNote"]) $(id).replaceChildren();
}

async function calculate() {
  if (busy) return;
  busy = true;
  const button = $<HTMLButtonElement>("calculate");
  button.disabled = true;
  progress.hidden = false;
  progress.value = 0;
  try {
    await run("editSample", [JSON.stringify(readForm(form))]);
    const seed = String(new FormData(form).get("seed") ?? "").trim();
    const answer = await run("calculate", [seed ? ["--seed", seed] : []]);
    compared = [];
    if (answer.window) showResults(answer);
    if (answer.ok) selectPage("results");
  } finally {
    busy = false;
    button.disabled = false;
    progress.hidden = true;
  }
}

interface WindowGrids {
  grids: Record<string, string[][]>;
  labels: Record<string, string>;
  warnings: { text: string }[];
}

function showResults(answer: Answer) {
  const window = answer.window as WindowGrids;
  $<HTMLButtonElement>("exportResults").disabled = !answer.ok;
  $("selectionScope").textContent = window.labels.data_mode ?? "";
  $("intervalTable").replaceChildren(gridTable(window.grids.CSDData, "Size intervals", { selectColumn: 5, onToggle: toggleInterval }));
  $("summaryTable").replaceChildren(gridTable(window.grids.paramgrid, "Summary"));
  $("regressionTable").replaceChildren(gridTable(window.grids.regress_table, "Regression"));
  $("warnings").replaceChildren(...window.warnings.map((w) => Object.assign(document.createElement("li"), { textContent: w.text })));
  if (!window.warnings.length) $("warnings").append(Object.assign(document.createElement("li"), { textContent: "None" }));
  void showChart();
}

async function toggleInterval(row: number) {
  if (busy) return;
  const answer = await run("toggleInterval", [row]);
  if (answer.window) showResults(answer);
}

let figureShown: SVGSVGElement | undefined;
async function showChart() {
  const regression = $<HTMLInputElement>("showRegression").checked;
  const answer = compared.length
    ? await engine.call("compareFigure", [chart, regression, compared])
    : await engine.call("figure", [chart, regression]);
  const note = [...((answer.leftOut as string[]) ?? []), String(answer.unitMismatch ?? "")].filter(Boolean).join(" ");
  $("chartNote").textContent = note;
  if (!answer.ok) return $("chart").replaceChildren();
  figureShown = drawFigure(answer.figure as Figure, ChartNames[chart], ChartNames[chart] === "Rose");
  $("chart").replaceChildren(figureShown);
}

function graphName(extension: string) {
  const base = (sample?.fileName || "sample").replace(/\.[^.]*$/, "");
  return `${base}-${ChartNames[chart].toLowerCase().replace(/[^a-z0-9]+/g, "-")}.${extension}`;
}

async function exportResults() {
  const answer = await run("resultFiles");
  if (!answer.ok) return;
  const name = String(answer.name);
  download(`${name}.json`, String(answer.json), "application/json");
  for (const table of ["intervals", "summary", "regression"]) download(`${name}-${table}.csv`, String(answer[table]), "text/csv");
}

async function estimateShape() {
  const answer = await run("estimateShape");
  const question = answer.question as { title: string; text: string; buttons: string[] } | undefined;
  $("shapeEstimate").textContent = ((answer.lines as string[]) ?? []).join("\n");
  if (question && (await ask(question.title, question.text, question.buttons)) === 0) await run("useEstimatedShape");
}

async function compareSamples(files: File[]) {
  if (!files.length) return;
  const seed = String(new FormData(form).get("seed") ?? "").trim();
  const names: string[] = [];
  for (const [k, file] of files.entries()) {
    const session = `compare-${k}`;
    await engine.call("forget", [], session);
    const opened = await engine.call("open", [file.name, await bytesOf(file)], session);
    const answer = opened.ok ? await engine.call("calculate", [seed ? ["--seed", seed] : []], session) : opened;
    await showMessages(answer.messages);
    names.push(session);
  }
  compared = names;
  selectPage("results");
  await showChart();
}

// ---- pages, tabs, files and keys ----------------------------------------------------------

function selectPage(page: "dataInput" | "results") {
  for (const [tab, panel] of [["tabInput", "dataInput"], ["tabResults", "results"]]) {
    $(tab).setAttribute("aria-selected", String(panel === page));
    $(panel).hidden = panel !== page;
  }
}
$("tabInput").addEventListener("click", () => selectPage("dataInput"));
$("tabResults").addEventListener("click", () => selectPage("results"));

const chartTabs = $("chartTabs");
ChartNames.forEach((name, k) => {
  const tab = Object.assign(document.createElement("button"), { textContent: name, type: "button" });
  tab.setAttribute("role", "tab");
  tab.setAttribute("aria-selected", String(k === chart));
  tab.addEventListener("click", () => {
    chart = k;
    chartTabs.querySelectorAll("button").forEach((b, j) => b.setAttribute("aria-selected", String(j === k)));
    void showChart();
  });
  chartTabs.append(tab);
});

const files = (input: HTMLInputElement) => {
  const chosen = [...(input.files ?? [])];
  input.value = "";
  return chosen;
};
$<HTMLInputElement>("openFile").addEventListener("change", (e) => void openFiles(files(e.target as HTMLInputElement)));
$<HTMLInputElement>("tableFiles").addEventListener("change", (e) => void importFiles(files(e.target as HTMLInputElement), false));
$<HTMLInputElement>("imageFiles").addEventListener("change", (e) => void importFiles(files(e.target as HTMLInputElement), true));
$<HTMLInputElement>("secondDataSetFile").addEventListener("change", (e) => {
  const [file] = files(e.target as HTMLInputElement);
  if (file) void openSecondDataSet(file);
});
$<HTMLInputElement>("settingsFile").addEventListener("change", (e) => {
  const [file] = files(e.target as HTMLInputElement);
  if (file) void takeSettings(file);
});
$<HTMLInputElement>("compareFiles").addEventListener("change", (e) => void compareSamples(files(e.target as HTMLInputElement)));
$("saveSample").addEventListener("click", () => void saveSample());
$("calculate").addEventListener("click", () => void calculate());
$("exportResults").addEventListener("click", () => void exportResults());
$("estimateShape").addEventListener("click", () => void estimateShape());
$("showRegression").addEventListener("change", () => void showChart());
$("saveSvg").addEventListener("click", () => figureShown && download(graphName("svg"), svgText(figureShown), "image/svg+xml"));
$("savePng").addEventListener("click", async () => figureShown && download(graphName("png"), await pngOf(figureShown), "image/png"));
// Labels that stand for file buttons open them from the keyboard too.
document.querySelectorAll<HTMLLabelElement>("label.button").forEach((label) => {
  label.tabIndex = 0;
  label.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      $(label.htmlFor).click();
    }
  });
});
const dropZone = $("dropZone");
document.addEventListener("dragover", (e) => {
  e.preventDefault();
  dropZone.hidden = false;
});
document.addEventListener("dragleave", (e) => {
  if (!e.relatedTarget) dropZone.hidden = true;
});
document.addEventListener("drop", (e) => {
  e.preventDefault();
  dropZone.hidden = true;
  void openFiles([...(e.dataTransfer?.files ?? [])]);
});
engine.onProgress = (percent) => (progress.value = percent);
window.addEventListener("beforeunload", (e) => {
  if (sample?.modified) e.preventDefault();
});
void engine.call("sample").then((a) => showSample(a.sample));
(window as unknown as { granostereoReady: boolean }).granostereoReady = true;
watchFabric(form);
