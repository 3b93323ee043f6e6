// The "Import table" and "Import image" dialog: the options of the command line's import
// for the files chosen, one value for all of them or, where import takes one for each
// (pixel size, measured area, image size), one for each file in their order.
export const isTable = (name: string) => /\.(csv|tsv)$/i.test(name);
// A JPEG goes to the image import too, which says why it cannot be measured.
export const isImage = (name: string) => /\.(tiff?|png|jpe?g)$/i.test(name);

export interface ImportChoice {
  arguments: string[];
  dataSet: number;
  settings?: File;
}

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const dialog = $<HTMLDialogElement>("importDialog");
const form = dialog.querySelector("form")!;
const field = (name: string) => form.elements.namedItem(name) as HTMLInputElement;
// A number as the command line reads it: a decimal comma would split a list of values.
const typed = (text: string) => text.trim().replace(/(\d),(\d)/g, "$1.$2");

function showFor(files: File[], images: boolean) {
  $("importTitle").textContent = images ? "Import image" : "Import table";
  $("importFiles").textContent = files.map((f) => f.name).join(", ");
  form.querySelectorAll<HTMLElement>(".ofTables").forEach((e) => (e.hidden = images));
  form.querySelectorAll<HTMLElement>(".ofImages").forEach((e) => (e.hidden = !images));
  field("pixelSize").placeholder = images ? "from the file" : "";
  const into = (form.elements.namedItem("dataSet") as HTMLSelectElement).options;
  into[0].textContent = images ? "Data set 1 (a new sample)" : "Data set 1: a new sample with this window's settings";
  into[1].textContent = images ? "Data set 2" : "Data set 2: beside data set 1";
  $("eachFileText").textContent = images ? "Each image its own pixel size" : "Each table its own pixel size and measured area";
  $("sectionsFileHeader").textContent = images ? "Image" : "Table";
  $("sections").hidden = files.length < 2;
  field("eachFile").checked = false;
  $("sectionRows").replaceChildren(
    ...files.map((file, k) => {
      const row = document.createElement("tr");
      const name = Object.assign(document.createElement("td"), { textContent: file.name });
      const cells = ["pixelSize", "measuredArea", "imageSize"].map((option) => {
        const cell = document.createElement("td");
        if (option !== "pixelSize") cell.className = "ofTables";
        cell.hidden = images && option !== "pixelSize";
        const input = Object.assign(document.createElement("input"), { name: `${option}-${k}`, size: 10, disabled: true });
        input.setAttribute("aria-label", `${option === "pixelSize" ? "Pixel size" : option === "measuredArea" ? "Measured area" : "Image size"} of ${file.name}`);
        cell.append(input);
        return cell;
      });
      row.append(name, ...cells);
      return row;
    }),
  );
  showEachFile();
}

// One value for all files, or one for each: the other kind of field gives way.
function showEachFile() {
  const each = field("eachFile").checked;
  form.querySelectorAll<HTMLInputElement>("#sectionRows input").forEach((i) => (i.disabled = !each));
  form.querySelectorAll<HTMLElement>(".oneForAll input").forEach((i) => ((i as HTMLInputElement).disabled = each));
}
field("eachFile").addEventListener("change", showEachFile);

function tableArguments(fields: FormData, count: number, each: boolean): string[] {
  const args: string[] = [];
  for (const column of ["length", "width", "angle", "area", "x", "y"]) {
    const name = String(fields.get(column) ?? "").trim();
    if (name) args.push(`--${column}`, name);
  }
  args.push("--unit", String(fields.get("unit")));
  for (const option of ["pixelSize", "measuredArea", "imageSize"]) {
    const flag = { pixelSize: "--pixel-size", measuredArea: "--measured-area", imageSize: "--image-size" }[option]!;
    const values = each ? [...Array(count).keys()].map((k) => String(fields.get(`${option}-${k}`) ?? "")) : [String(fields.get(option) ?? "")];
    // Blank throughout: none given. Each file's own: every one is needed, and a blank one is
    // passed on for the engine to name.
    if (values.every((v) => !v.trim())) continue;
    for (const value of values) args.push(flag, typed(value));
  }
  return args;
}

function imageArguments(fields: FormData, count: number, each: boolean): string[] {
  const args: string[] = [];
  const readAs = String(fields.get("readAs"));
  const grain = String(fields.get("grainValue") ?? "").trim();
  const boundary = String(fields.get("boundaryValue") ?? "").trim();
  if (readAs === "labels") args.push("--label-image");
  if (readAs !== "labels" && grain) args.push("--grain-value", grain);
  if (readAs !== "labels" && boundary) args.push("--boundary-value", boundary);
  args.push("--edge", String(fields.get("edge")), "--measure", String(fields.get("measure")));
  const minimum = String(fields.get("minimumPixels") ?? "").trim();
  if (minimum) args.push("--min-area-px", minimum);
  const sizes = each ? [...Array(count).keys()].map((k) => String(fields.get(`pixelSize-${k}`) ?? "")) : [String(fields.get("pixelSize") ?? "")];
  if (sizes.some((v) => v.trim())) for (const size of sizes) args.push("--pixel-size", typed(size));
  return args;
}

// The dialog for these files; undefined when it was cancelled.
export async function askImportOptions(files: File[], images: boolean): Promise<ImportChoice | undefined> {
  showFor(files, images);
  dialog.showModal();
  await new Promise((resolve) => dialog.addEventListener("close", resolve, { once: true }));
  if (dialog.returnValue !== "import") return undefined;
  const fields = new FormData(form);
  const each = field("eachFile").checked && files.length > 1;
  const args = images ? imageArguments(fields, files.length, each) : tableArguments(fields, files.length, each);
  const dataSet = Number(fields.get("dataSet"));
  args.push("--data-set", String(dataSet));
  const settings = field("settings").files?.[0];
  field("settings").value = "";
  return { arguments: args, dataSet, settings };
}
