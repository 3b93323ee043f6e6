/*
 * Keeps what the program does to its host in public fields and takes the host's replies from
 * others. A caller fills the queues first, runs the code, then reads the fields back. Nothing
 * waits for a user: a question with no scripted answer takes its default button, and a file dialog
 * with no scripted choice returns nothing.
 */
#pragma once
// A Host without a display: records every box shown, answers questions and file
// dialogs from a script. Used by the tests and by the command line.
#include <deque>

#include "app/host.hpp"

namespace app {

struct RecordedMessage {
  MessageKind kind;
  std::string text;
  bool operator==(const RecordedMessage&) const = default;
};

class ScriptedHost : public Host {
 public:
  std::vector<RecordedMessage> messages;
  std::deque<int> answers;               // question answers in order; empty: the default button
  // An entry without a value plays a dialog left without a choice, so a script can place one
  // between two chosen files.
  std::deque<std::optional<std::string>> openChoices, saveChoices;
  std::vector<FileDialog> dialogsShown;
  std::string clipboard;
  // Time stands still until the caller changes this value.
  uint32_t ticks = 12345;
  int pendingEventCalls = 0;
  std::vector<int> progressSeen;
  bool busy = false;
  std::vector<std::string> addressesOpened;
  bool ended = false;

  void showMessage(MessageKind kind, const std::string& text) override { messages.push_back({kind, text}); }
  int ask(const Question& question) override {
    // Questions join the messages in one list, which keeps the order in which both appeared. The
    // question is recorded before the answer is looked up, so it is listed even when the default
    // answers it.
    messages.push_back({MessageKind::Question, question.text});
    if (answers.empty()) return question.defaultButton;
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void setBusy(bool b) override { busy = b; }
  void setProgress(bool visible, int percent) override {
    // A call that hides the progress bar leaves no entry, whatever percent it carries.
    if (visible) progressSeen.push_back(percent);
  }
  void processPendingEvents() override { ++pendingEventCalls; }
  uint32_t tickCount() override { return ticks; }
  std::optional<std::string> chooseFileToOpen(const FileDialog& d) override { return next(openChoices, d); }
  std::optional<std::string> chooseFileToSave(const FileDialog& d) override { return next(saveChoices, d); }
  std::string clipboardText() override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }
  void openAddress(const std::string& address) override { addressesOpened.push_back(address); }
  void endProgram() override { ended = true; }

  // The texts shown, for compact assertions.
  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const auto& m : messages) result.push_back(m.text);
    return result;
  }

 private:
  std::optional<std::string> next(std::deque<std::optional<std::string>>& choices, const FileDialog& d) {
    // The dialog is recorded even when no choice is left, so a test can still check what was
    // asked.
    dialogsShown.push_back(d);
    if (choices.empty()) return std::nullopt;
    auto choice = choices.front();
    choices.pop_front();
    return choice;
  }
};

}  // namespace app
