// The "Data input" form and the engine's sample form: every value as typed, every choice
// as its item's index. Calculate checks them with the window's messages.
import type { SampleForm } from "./engine";

type Field = HTMLInputElement | HTMLSelectElement;
const field = (form: HTMLFormElement, name: string) => form.elements.namedItem(name) as Field | RadioNodeList | null;

function setValue(form: HTMLFormElement, name: string, value: string | number | boolean) {
  const f = field(form, name);
  if (!f) return;
  if (f instanceof RadioNodeList) f.value = String(value);
  else if (f instanceof HTMLInputElement && f.type === "checkbox") f.checked = Boolean(value);
  else f.value = String(value);
}

function valueOf(form: HTMLFormElement, name: string): string {
  const f = field(form, name);
  return f ? String(f.value) : "";
}

const texts = ["phaseAbundance", "vesiclePercent", "binsPerDecade", "linearInterval", "measuredArea1", "measuredArea2", "frequencyArea"] as const;
const choices = ["measurement", "roundness", "fabric", "fabricQuality", "section", "scale", "log2Step", "method", "dataPage"] as const;

export function showForm(form: HTMLFormElement, s: SampleForm) {
  const measurement = field(form, "measurement") as HTMLSelectElement;
  if (measurement.options.length !== s.measurements.length)
    measurement.replaceChildren(...s.measurements.map((caption, k) => new Option(caption, String(k))));
  for (const name of texts) setValue(form, name, s[name]);
  for (const name of choices) setValue(form, name, s[name]);
  s.shape.forEach((v, k) => setValue(form, `shape${k}`, v));
  setValue(form, "correctToPhaseAbundance", s.correctToPhaseAbundance);
  setValue(form, "customLimits", s.customLimits.join(", "));
  form.querySelector<HTMLElement>(".fabricDetails")!.hidden = s.fabric === 0;
}

export function readForm(form: HTMLFormElement): Partial<SampleForm> {
  const read: Record<string, unknown> = {};
  for (const name of texts) read[name] = valueOf(form, name).trim();
  for (const name of choices) {
    const v = valueOf(form, name);
    if (v !== "") read[name] = Number(v);
  }
  read.shape = [0, 1, 2].map((k) => valueOf(form, `shape${k}`).trim());
  read.correctToPhaseAbundance = (field(form, "correctToPhaseAbundance") as HTMLInputElement).checked;
  read.customLimits = valueOf(form, "customLimits").split(/[;\s]+|,\s+/).map((t) => t.trim()).filter(Boolean);
  return read as Partial<SampleForm>;
}

export function watchFabric(form: HTMLFormElement) {
  form.addEventListener("change", () => {
    form.querySelector<HTMLElement>(".fabricDetails")!.hidden = valueOf(form, "fabric") === "0";
  });
}
