// What the preview server knows of its folder between requests: a version that grows with each
// change, the content check's findings, and the requests of open pages waiting for the next
// change.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vrel::edition {

class PreviewHub {
 public:
  using Clock = std::chrono::steady_clock;
  // Runs the content check and returns its findings.
  using Check = std::function<std::vector<std::string>()>;
  // Lets a waiting request go on (it is then answered with the state as it is).
  using Release = std::function<void(void* waiter)>;
  // Writes lines for the terminal.
  using Note = std::function<void(const std::string& lines)>;

  // `watching`: a folder watch reports changes, so pages wait for them; otherwise every state
  // question runs the check afresh. `longest` is how long a question may wait before it is
  // answered unchanged. Each run of the check notes its findings (or that there are none), but
  // without a watch only when they differ from the last. Runs the check once now.
  PreviewHub(bool watching, Check check, Release release, Note note, Clock::duration longest);
  ~PreviewHub();  // releases every waiter
  PreviewHub(const PreviewHub&) = delete;
  PreviewHub& operator=(const PreviewHub&) = delete;

  [[nodiscard]] bool watching() const noexcept { return watching_; }
  [[nodiscard]] std::uint64_t version();

  // The folder changed: runs the check, moves to the next version and releases every waiter.
  void changed();

  // A page at version `since` asks for the state. True when it must wait: `waiter` is then held
  // until the next change, the time limit or the end, and the caller suspends it (the hub's lock
  // is held meanwhile, so it cannot be released before it is suspended). False when it is
  // answered now.
  bool wait(void* waiter, std::uint64_t since, const std::function<void()>& suspend);

  // The state as JSON: {"watching":…,"version":…,"findings":[…]}; without a watch the check
  // runs first.
  std::string stateJson();

  // Stops holding questions and releases those held.
  void stop();

 private:
  void setFindings(std::vector<std::string> findings);  // notes them
  void expire();
  void releaseAll(std::unique_lock<std::mutex>& lock);

  const bool watching_;
  const Check check_;
  const Release release_;
  const Note note_;
  const Clock::duration longest_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::uint64_t version_ = 1;
  std::vector<std::string> findings_;
  bool printed_ = false;
  bool stopping_ = false;
  std::map<void*, Clock::time_point> waiters_;
  std::thread expirer_;
};

// `text` as a JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace vrel::edition
