#pragma once
// One sample in the web page's engine, held as the command line's calc holds one: opened
// or imported, its input page edited, calculated, its intervals ticked, its shape
// estimated, and written as a .csd file, the result JSON and the CSV tables. Options are
// the command line's, as argument lists; every call answers with one JSON object text:
// "ok", the "messages" shown during the call (kind and text), and what the call made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/figure.hpp"
#include "cli/sample_run.hpp"

namespace web {

class Session {
 public:
  // progress is told how far a Calculate has come, in percent.
  explicit Session(std::function<void(int)> progress = {});

  // A sample file (.csd or an older text file), named as the user's file is; a results
  // table is imported instead, into data set 1, with import's defaults.
  std::string open(const std::string& name, const std::string& contents);
  // Results tables or segmented images, the sections of one data set, with the table, image
  // and sample options of import ("--length", "Major", "--label-image", "--data-set", "2", ...).
  std::string importTables(const std::vector<std::string>& names, const std::vector<std::string>& contents,
                           const std::vector<std::string>& arguments);
  // "Open *.csd" of the "Raw Data DS 2" grid: the file's first data set into data set 2,
  // data set 1 kept; the page has asked whether to save the changes before.
  std::string openSecondDataSet(const std::string& name, const std::string& contents);
  // A file kept in the engine under its name without a folder ("file"), for an option that
  // names one, as import's --settings does.
  std::string storeFile(const std::string& name, const std::string& contents);
  // calc's --settings: the shape, fabric, scale and corrections of another sample file
  // replace those of the sample open.
  std::string takeSettings(const std::string& name, const std::string& contents);
  // The input page as a form ("sample"), and the form's values written back.
  std::string sample() const;
  std::string editSample(const std::string& form);
  // Calculate with calc's options ("--seed", "1", "--method", "full-kernel", ...): the
  // "result" in the schema granostereo.result/1, as calc --json prints it.
  std::string calculate(const std::vector<std::string>& arguments);
  // A click on the "Select" box of an interval-table row.
  std::string toggleInterval(int row);
  // "Estimate shape": the "question" that offers the shape, then its answer.
  std::string estimateShape();
  std::string useEstimatedShape();
  // The sample as a .csd file ("text", "fileName"); the results as the JSON and CSV
  // tables ("json", "intervals", "summary", "regression", "name").
  std::string saveSample();
  std::string resultFiles() const;
  // The figure for print of a chart (app::FigureKind's order: classic, lognormal, fractal,
  // histogram, shape, length against ratio, rose) of this sample, or of several samples
  // overlaid as "Compare samples…" draws them, each as last calculated.
  std::string figure(int kind, bool regression) const;
  static std::string compareFigure(int kind, bool regression, const std::vector<const Session*>& samples);

 private:
  void startRun(const std::string& file);
  // Back to the sample that was open before an open or import that failed, with its messages.
  void keepPrevious(std::unique_ptr<cli::SampleRun> previous, size_t inputMessages, bool calculated);
  std::string reply(bool ok, size_t firstMessage,
                    nlohmann::ordered_json&& made = nlohmann::ordered_json::object()) const;
  // An error box with the reason, as the answer of a call that could not start.
  std::string refusal(const std::string& why, size_t firstMessage);
  nlohmann::ordered_json result() const;
  app::FigureSample figureSample() const;

  std::function<void(int)> progress_;
  std::unique_ptr<cli::SampleRun> run_;
  size_t inputMessages_ = 0;  // the messages of the open or import, which every result carries
  bool calculated_ = false;
  size_t firstKept_ = 0;  // where the failed open's messages start, after keepPrevious
};

}  // namespace web
