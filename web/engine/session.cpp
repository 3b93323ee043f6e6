/*
 * Runs one sample through the command line's own import, calculation and output code and answers
 * in JSON. File contents are first written to the engine's folder, because that code opens files
 * by name. run_ holds the window, the workbench and the messages; open and an import of a first
 * data set replace it and put the old one back on failure. calculated_ together with the run's
 * exit code decides whether a figure or an interval choice has results to work on.
 */
#include "web/engine/session.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/result_csv.hpp"
#include "app/sample_files.hpp"
#include "cli/command_line.hpp"
#include "cli/import.hpp"
#include "cli/result_output.hpp"
#include "cli/sample_options.hpp"
#include "cli/table_options.hpp"
#include "cli/window_grids_json.hpp"
#include "web/engine/figure_json.hpp"
#include "web/engine/sample_form.hpp"

namespace web {

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The page's files live in one folder of the engine's own memory, under the names of the
// user's files without any folder: a name cannot reach outside it.
const char* const SessionFolder = "/session";

// Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name is kept;
// "C:\data\a.csd" gives "a.csd". A name that would mean a folder or nothing becomes "sample".
std::string safeName(const std::string& name) {
  std::string base = name.substr(name.find_last_of("/\\") + 1);
  if (base.empty() || base == "." || base == "..") base = "sample";
  return base;
}

void writeFile(const std::string& name, const std::string& contents) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* kindName(app::MessageKind kind) {
  switch (kind) {
    case app::MessageKind::Error:
      return "error";
    case app::MessageKind::Warning:
      return "warning";
    case app::MessageKind::Question:
      return "question";
    case app::MessageKind::Message:
      break;
  }
  return "message";
}

// Parses the arguments as the command line does, the command's own name first.
std::optional<std::string> parse(CLI::App& command, std::vector<std::string> arguments) {
  // CLI11 takes an argument vector in reverse order: --seed 1 has to arrive as "1", "--seed".
  std::reverse(arguments.begin(), arguments.end());
  try {
    command.parse(std::move(arguments));
  } catch (const CLI::ParseError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace

// The folder becomes the current one before the first run starts, so bare file names resolve in
// it. Sessions of one engine share it.
Session::Session(std::function<void(int)> progress) : progress_(std::move(progress)) {
  fs::create_directories(SessionFolder);
  fs::current_path(SessionFolder);
  startRun("");
}

void Session::startRun(const std::string& file) {
  run_ = std::make_unique<cli::SampleRun>();
  run_->file = file;
  run_->host.showProgress = progress_;
  inputMessages_ = 0;
  calculated_ = false;
}

// Passing the list's own length shows no message; of 5 messages, firstMessage 3 shows the last
// two. "sample" is written last, so an entry of that name in made would be overwritten.
std::string Session::reply(bool ok, size_t firstMessage, ordered_json&& made) const {
  ordered_json answer;
  answer["ok"] = ok;
  ordered_json messages = ordered_json::array();
  const auto& shown = run_->host.messages;
  for (size_t k = std::min(firstMessage, shown.size()); k < shown.size(); ++k)
    messages.push_back({{"kind", kindName(shown[k].kind)}, {"text", shown[k].text}});
  answer["messages"] = std::move(messages);
  for (auto& [key, value] : made.items()) answer[key] = std::move(value);
  answer["sample"] = sampleForm(run_->window);
  // Texts taken from files may hold bytes that are not UTF-8; replace puts U+FFFD for them where
  // dump would otherwise throw.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Session::refusal(const std::string& why, size_t firstMessage) {
  run_->host.showMessage(app::MessageKind::Error, why);
  return reply(false, firstMessage);
}

ordered_json Session::result() const { return cli::resultOf(*run_); }

app::FigureSample Session::figureSample() const {
  return app::figureSampleOf(run_->window, run_->workbench.calculation());
}

std::string Session::figure(int kind, bool regression) const { return compareFigure(kind, regression, {this}); }

std::string Session::compareFigure(int kind, bool regression, const std::vector<const Session*>& samples) {
  const auto figureKind = static_cast<app::FigureKind>(std::clamp(kind, 0, static_cast<int>(app::FigureKind::Rose)));
  std::vector<app::FigureSample> drawn;
  // Sessions without a completed Calculate are passed over, so positions in drawn can differ from
  // those in samples. With none left the figure is still built, but ok is false.
  for (const Session* s : samples)
    if (s->calculated_ && s->run_->exitCode == cli::Completed) drawn.push_back(s->figureSample());
  const app::Figure figure = app::figureOf(figureKind, drawn, regression);
  ordered_json made = {{"figure", figureJson(figure)},
                       {"leftOut", app::samplesLeftOut(figure, drawn)},
                       {"unitMismatch", app::unitMismatch(drawn).value_or("")}};
  // The answer goes through the first session, so "sample" is that one's form and samples must not
  // be empty.
  return samples.front()->reply(!drawn.empty(), samples.front()->run_->host.messages.size(), std::move(made));
}

std::string Session::open(const std::string& name, const std::string& contents) {
  const std::string file = safeName(name);
  writeFile(file, contents);
  // The run is set aside, not destroyed, and its two values are copied before startRun resets
  // them; a failed open can then restore the three together.
  std::unique_ptr<cli::SampleRun> previous = std::move(run_);
  const size_t previousMessages = inputMessages_;
  const bool previousCalculated = calculated_;
  startRun(file);
  if (cli::openInput(*run_, cli::CalcOptions{})) {
    // Marks the end of the open's messages, which calculate keeps when it cuts the list.
    inputMessages_ = run_->host.messages.size();
    return reply(true, 0);
  }
  keepPrevious(std::move(previous), previousMessages, previousCalculated);
  return reply(false, firstKept_);
}

std::string Session::importTables(const std::vector<std::string>& names, const std::vector<std::string>& contents,
                                  const std::vector<std::string>& arguments) {
  CLI::App command{"Import", "import"};
  cli::TableOptions tableOptions;
  cli::addTableOptions(command, tableOptions, {.dataSet = true});
  cli::ImageOptions imageOptions;
  cli::addImageOptions(command, imageOptions);
  cli::SampleOptions sampleOptions;
  cli::addSampleOptions(command, sampleOptions);
  const size_t first = run_->host.messages.size();
  auto refuse = [&](const std::string& why) { return refusal(why, first); };
  if (names.empty() || names.size() != contents.size()) return refuse("Choose the results tables or images to import");
  if (const auto usage = parse(command, arguments)) return refuse(*usage);
  std::vector<std::string> paths;
  for (size_t k = 0; k < names.size(); ++k) {
    paths.push_back(safeName(names[k]));
    writeFile(paths.back(), contents[k]);
  }
  // Images are told from tables by their first bytes.
  const auto choices = cli::importChoices(paths, tableOptions, imageOptions, sampleOptions);
  if (!choices.ok()) return refuse(choices.status().message());

  // A first data set starts a sample of its own, as calc of a table does; a second joins
  // the sample open.
  const bool intoSecond = choices->tables.dataSet == 2;
  std::unique_ptr<cli::SampleRun> previous;
  const size_t previousMessages = inputMessages_;
  const bool previousCalculated = calculated_;
  // Until here run_ has not been replaced, so a refusal above keeps the open sample and only adds
  // its message. For data set 2 previous stays null, and a failure has no run to restore.
  if (!intoSecond) {
    previous = std::move(run_);
    startRun(paths.front());
  }
  const bool ok = cli::importFiles(run_->workbench, paths, *choices);
  if (!ok && previous) {
    keepPrevious(std::move(previous), previousMessages, previousCalculated);
    return reply(false, firstKept_);
  }
  // Results from before the second data set no longer match the sample; for a first one startRun
  // has cleared the flag already.
  if (ok && intoSecond) calculated_ = false;
  if (!intoSecond) inputMessages_ = run_->host.messages.size();
  return reply(ok, intoSecond ? first : 0);
}

std::string Session::openSecondDataSet(const std::string& name, const std::string& contents) {
  const size_t first = run_->host.messages.size();
  const std::string file = safeName(name);
  writeFile(file, contents);
  app::Workbench& workbench = run_->workbench;
  // The choice of file and the answer about saving changes are queued before the workbench runs.
  // Clearing both queues afterwards keeps an unused answer from serving a later question.
  run_->host.openChoices.push_back(file);
  run_->host.answers.push_back(app::SaveAnswerDoNotSave);
  workbench.dispatch([&] { workbench.sampleFiles().openSecondDataSet(); });
  run_->host.openChoices.clear();
  run_->host.answers.clear();
  const bool ok = !workbench.sampleFiles().lastRead().failed();
  if (ok) calculated_ = false;
  return reply(ok, first);
}

std::string Session::storeFile(const std::string& name, const std::string& contents) {
  const std::string file = safeName(name);
  writeFile(file, contents);
  return reply(true, run_->host.messages.size(), {{"file", file}});
}

std::string Session::takeSettings(const std::string& name, const std::string& contents) {
  const size_t first = run_->host.messages.size();
  const std::string file = safeName(name);
  writeFile(file, contents);
  bool ok = false;
  // ok is captured by reference and read on the next line, so this relies on dispatch running the
  // lambda before it returns.
  run_->workbench.dispatch([&] { ok = run_->workbench.tableImport().takeSettingsFrom(file); });
  return reply(ok, first);
}

void Session::keepPrevious(std::unique_ptr<cli::SampleRun> previous, size_t inputMessages, bool calculated) {
  // Nothing is lost: the sample that was open stays, and is told why the other was not.
  const std::vector<app::RecordedMessage> why = std::move(run_->host.messages);
  // The messages were moved out first because this assignment destroys the failed run that held
  // them.
  run_ = std::move(previous);
  inputMessages_ = inputMessages;
  calculated_ = calculated;
  // Taken before the insert: with 4 old messages and 2 new ones it is 4, and the caller's reply
  // shows just the two.
  firstKept_ = run_->host.messages.size();
  run_->host.messages.insert(run_->host.messages.end(), why.begin(), why.end());
}

std::string Session::sample() const { return reply(true, run_->host.messages.size()); }

std::string Session::editSample(const std::string& form) {
  // With exceptions off, malformed text gives a discarded value, which is no object; the window is
  // then left alone and ok is false.
  const nlohmann::json parsed = nlohmann::json::parse(form, nullptr, false);
  // The member of the same name hides the free function, hence the full name. calculated_ is not
  // cleared, so the last results stay available after an edit.
  if (parsed.is_object()) ::web::editSample(parsed, run_->window);
  return reply(parsed.is_object(), run_->host.messages.size());
}

std::string Session::calculate(const std::vector<std::string>& arguments) {
  CLI::App command{"Calculate", "calc"};
  cli::CalcOptions options;
  std::string separator = ".";
  cli::IntervalOptions intervalOptions;
  cli::addCalculationOptions(command, options, separator, intervalOptions);
  cli::SampleOptions sampleOptions;
  cli::addSampleOptions(command, sampleOptions);
  const size_t first = run_->host.messages.size();
  auto refuse = [&](const std::string& why) { return refusal(why, first); };
  // Options are checked before the message list is cut or the sample changed, so a refused
  // Calculate keeps the earlier results and only adds its error.
  if (const auto usage = parse(command, arguments)) return refuse(*usage);
  const auto parameters = cli::sampleParameters(sampleOptions);
  if (!parameters.ok()) return refuse(parameters.status().message());
  const auto intervals = cli::intervalChoices(intervalOptions);
  if (!intervals.ok()) return refuse(intervals.status().message());
  options.intervals = *intervals;
  options.decimalSeparator = separator.front();

  // Each result carries the messages of the open and of its own Calculate, as calc's does.
  run_->host.messages.resize(std::min(inputMessages_, run_->host.messages.size()));
  run_->window.sample.decimalSeparator = options.decimalSeparator;
  app::applyParameters(run_->workbench, *parameters);
  cli::calculateOpenSample(*run_, options);
  calculated_ = true;
  // first was counted before the cut. With 3 messages from the open and 8 in all, the list is cut
  // to 3 and the new ones start at index 3, not 8.
  return reply(run_->exitCode == cli::Completed, std::min(first, inputMessages_),
               {{"result", result()}, {"window", cli::windowGridsJson(*run_)}});
}

std::string Session::toggleInterval(int row) {
  const size_t first = run_->host.messages.size();
  app::Workbench& workbench = run_->workbench;
  // Rows count from 1, and the range is checked before selection is indexed with the row. The
  // tables are sent back for a refused click too.
  const bool ok = calculated_ && run_->exitCode == cli::Completed && row >= 1 && row <= core::SelectableRows;
  if (ok)
    workbench.dispatch(
        [&] { workbench.derivedResults().setIntervalSelected(row, !workbench.calculation().selection[row]); });
  return reply(ok, first, {{"result", result()}, {"window", cli::windowGridsJson(*run_)}});
}

std::string Session::estimateShape() {
  const size_t first = run_->host.messages.size();
  std::optional<app::Question> question;
  run_->workbench.dispatch([&] { question = run_->workbench.shapeChoice().estimateForOffer(); });
  ordered_json made = ordered_json::object();
  if (question)
    made["question"] = {{"title", question->title}, {"text", question->text}, {"buttons", question->buttons}};
  // The lines of the estimate are sent even when there is no question to ask and ok is false.
  made["lines"] = run_->window.results.shapeEstimate;
  return reply(question.has_value(), first, std::move(made));
}

// Accepts the offer that estimateShape made, so it has to follow that call with no open or first
// import between, as those replace the workbench.
std::string Session::useEstimatedShape() {
  run_->workbench.shapeChoice().useOfferedShape();
  return reply(true, run_->host.messages.size());
}

std::string Session::saveSample() {
  const size_t first = run_->host.messages.size();
  app::WindowState& w = run_->window;
  const std::string target = safeName(w.fileName.empty() ? "sample.csd" : w.fileName);
  // The last extension is exchanged: "a.b.txt" gives "a.b.csd". Without a dot rfind gives npos,
  // and substr keeps the whole name.
  const std::string path = target.ends_with(".csd") ? target : target.substr(0, target.rfind('.')) + ".csd";
  run_->host.saveChoices.push_back(path);
  run_->workbench.dispatch([&] { run_->workbench.sampleFiles().saveSample(); });
  run_->host.saveChoices.clear();
  // Success is read from what the save leaves behind: the sample counts as unmodified and no
  // message was added.
  const bool ok = !w.modified && run_->host.messages.size() == first;
  ordered_json made = ordered_json::object();
  if (ok) {
    made["text"] = readFile(safeName(w.fileName));
    made["fileName"] = safeName(w.fileName);
  }
  return reply(ok, first, std::move(made));
}

std::string Session::resultFiles() const {
  if (!calculated_) return reply(false, run_->host.messages.size());
  // The CSV tables and the name are made from the same JSON that is sent, so the files agree with
  // each other.
  const ordered_json json = result();
  const app::ResultCsv csv = app::resultCsv(json);
  return reply(true, run_->host.messages.size(),
               {{"name", app::csvName(json)},
                {"json", json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"},
                {"intervals", csv.intervals},
                {"summary", csv.summary},
                {"regression", csv.regression}});
}

}  // namespace web
