// What the preview server knows of its folder between requests: a version that grows with each
// change, the content check's findings, and the requests of open pages waiting for the next
// change.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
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
  // What the folder is now, in a form that differs after any change to it.
  using Fingerprint = std::function<std::string()>;
  // Lets a waiting request go on (it is then answered with the state as it is).
  using Release = std::function<void(void* waiter)>;
  // Writes lines for the terminal.
  using Note = std::function<void(const std::string& lines)>;

  // `watching`: a folder watch reports changes, so pages wait for them; otherwise each state
  // question is held until the hub's thread has compared the folder's fingerprint with the one
  // the last check saw, and run the check again if it differs: one run per change, off the
  // request threads, its findings shared by every question held meanwhile. `longest` is how long
  // a question may wait before it is answered as things are. Each run of the check notes its
  // findings (or that there are none), but without a watch only when they differ from the last.
  // Runs the check once now.
  PreviewHub(bool watching, Check check, Fingerprint fingerprint, Release release, Note note,
             Clock::duration longest);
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

  // Without a watch, a page asks for the state as it is: `waiter` is held (suspended as for
  // wait()) until the folder is known to be checked as it is now, and true is returned. False,
  // and answered now, with a watch or once stopped.
  bool refresh(void* waiter, const std::function<void()>& suspend);

  // Lets `waiter` go now if it is held (the connection guard needs its place).
  void release(void* waiter);

  [[nodiscard]] std::size_t checkRuns();  // how often the check has run

  // The state as JSON: {"watching":…,"version":…,"findings":[…]}.
  std::string stateJson();

  // Stops holding questions and releases those held.
  void stop();

 private:
  void setFindings(std::vector<std::string> findings);  // notes them
  // The hub's thread: answers held questions at their time limit and, without a watch, looks at
  // the folder for those that asked for a fresh state.
  void run();
  // Runs the check unless the folder is as the last check saw it; the lock is let go meanwhile.
  void refreshFindings(std::unique_lock<std::mutex>& lock);
  void releaseAll(std::unique_lock<std::mutex>& lock);
  // Holds `waiter` until its time limit (the lock is held).
  void hold(void* waiter);
  // Answers the questions whose time limit has come (the lock is held).
  void releaseExpired();

  const bool watching_;
  const Check check_;
  const Fingerprint fingerprint_;
  const Release release_;
  const Note note_;
  const Clock::duration longest_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::uint64_t version_ = 1;
  std::vector<std::string> findings_;
  bool printed_ = false;
  bool stopping_ = false;
  std::map<void*, Clock::time_point> waiters_;  // each held question and its time limit
  // The time limits in the order the questions came, which is their order, since every question
  // waits as long: the soonest is always first, however many are held. A question let go early
  // leaves its entry here until its time comes.
  std::deque<std::pair<Clock::time_point, void*>> deadlines_;
  std::vector<void*> refreshing_;  // held until the folder is checked as it is now
  std::string checkedFingerprint_;
  std::size_t checkRuns_ = 0;
  std::thread thread_;
};

// `text` as a JSON string literal, quotes included.
std::string jsonString(const std::string& text);

}  // namespace vrel::edition
