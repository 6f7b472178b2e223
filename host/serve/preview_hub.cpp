#include "preview_hub.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vrel::edition {

std::string jsonString(const std::string& text) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

PreviewHub::PreviewHub(bool watching, Check check, Fingerprint fingerprint, Release release,
                       Note note, Clock::duration longest)
    : watching_(watching),
      check_(std::move(check)),
      fingerprint_(std::move(fingerprint)),
      release_(std::move(release)),
      note_(std::move(note)),
      longest_(longest) {
  if (!watching_) checkedFingerprint_ = fingerprint_();
  setFindings(check_());
  checkRuns_ = 1;
  thread_ = std::thread([this] { run(); });
}

PreviewHub::~PreviewHub() {
  stop();
  if (thread_.joinable()) thread_.join();
}

std::uint64_t PreviewHub::version() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}

std::size_t PreviewHub::checkRuns() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return checkRuns_;
}

void PreviewHub::setFindings(std::vector<std::string> findings) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // findings_ starts empty, so without printed_ a first run with no findings would look like a
  // repeat and print nothing.
  const bool same = printed_ && findings == findings_;
  findings_ = std::move(findings);
  printed_ = true;
  if (same && !watching_) return;  // a reload without a change says nothing new
  std::string lines;
  for (const std::string& finding : findings_) lines += "vrel-serve: content: " + finding + "\n";
  note_(findings_.empty() ? "vrel-serve: content check: no findings\n" : lines);
}

void PreviewHub::changed() {
  setFindings(check_());
  std::unique_lock<std::mutex> lock(mutex_);
  ++checkRuns_;
  ++version_;
  releaseAll(lock);
}

bool PreviewHub::wait(void* waiter, std::uint64_t since, const std::function<void()>& suspend) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!watching_ || stopping_ || since != version_) return false;
  hold(waiter);
  suspend();
  return true;
}

bool PreviewHub::refresh(void* waiter, const std::function<void()>& suspend) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (watching_ || stopping_) return false;
  hold(waiter);
  refreshing_.push_back(waiter);
  // The hub's thread looks again for every question asked while it looked: it needs waking only
  // for the first.
  if (refreshing_.size() == 1) wake_.notify_all();
  suspend();
  return true;
}

void PreviewHub::hold(void* waiter) {
  const Clock::time_point deadline = Clock::now() + longest_;
  waiters_[waiter] = deadline;
  deadlines_.emplace_back(deadline, waiter);
  // Later limits come after the first: the hub's thread is woken only when it has none to wait
  // for (a crowd of questions would otherwise wake it for each).
  if (deadlines_.size() == 1) wake_.notify_all();
}

void PreviewHub::release(void* waiter) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (waiters_.erase(waiter) == 0) return;
  refreshing_.erase(std::remove(refreshing_.begin(), refreshing_.end(), waiter), refreshing_.end());
  release_(waiter);
}

std::string PreviewHub::stateJson() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::string json = std::string("{\"watching\":") + (watching_ ? "true" : "false") +
                     ",\"version\":" + std::to_string(version_) + ",\"findings\":[";
  for (std::size_t i = 0; i < findings_.size(); ++i) {
    if (i > 0) json += ',';
    json += jsonString(findings_[i]);
  }
  return json + "]}";
}

void PreviewHub::stop() {
  std::unique_lock<std::mutex> lock(mutex_);
  stopping_ = true;
  releaseAll(lock);
  wake_.notify_all();
}

void PreviewHub::releaseAll(std::unique_lock<std::mutex>& lock) {
  static_cast<void>(lock);  // held by the caller
  for (const auto& waiter : waiters_) release_(waiter.first);
  waiters_.clear();
  deadlines_.clear();
  refreshing_.clear();
}

void PreviewHub::refreshFindings(std::unique_lock<std::mutex>& lock) {
  // Every question asked before the folder is looked at is answered by this look.
  const std::vector<void*> batch = std::move(refreshing_);
  refreshing_.clear();
  lock.unlock();
  std::string now = fingerprint_();
  const bool changed = now != checkedFingerprint_;  // only this thread sets it after the start
  if (changed) setFindings(check_());
  lock.lock();
  if (changed) {
    checkedFingerprint_ = std::move(now);
    ++checkRuns_;
  }
  for (void* waiter : batch) {
    if (waiters_.erase(waiter) != 0) release_(waiter);
  }
}

void PreviewHub::releaseExpired() {
  const Clock::time_point now = Clock::now();
  while (!deadlines_.empty() && deadlines_.front().first <= now) {
    const auto [deadline, waiter] = deadlines_.front();
    deadlines_.pop_front();
    // Not let go already, nor held again since with a later limit.
    const auto held = waiters_.find(waiter);
    if (held != waiters_.end() && held->second == deadline) {
      waiters_.erase(held);
      release_(waiter);
    }
  }
}

void PreviewHub::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (!refreshing_.empty()) {
      refreshFindings(lock);
      continue;
    }
    if (waiters_.empty()) {
      deadlines_.clear();  // only entries of questions let go early are left
      wake_.wait(lock);
      continue;
    }
    wake_.wait_until(lock, deadlines_.front().first);
    releaseExpired();
  }
}

}  // namespace vrel::edition
