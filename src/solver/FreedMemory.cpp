#include "solver/FreedMemory.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorbel {

#ifdef __EMSCRIPTEN__

// The page's solver runs without threads in a worker of its own, which the page ends after each
// answer: the memory goes back with the worker.
void ReleaseInBackground(std::shared_ptr<void> memory) {
  memory.reset();
}

#else

namespace {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// One thread that frees what it is given, in the order given, and then returns the freed
// memory to the system; when it is destroyed it frees what is queued and ends.
class Releaser {
 public:
  Releaser() : thread_([this] { Run(); }) {}
  ~Releaser() {
    {
      const std::lock_guard lock(mutex_);
      ending_ = true;
    }
    queued_.notify_one();
    thread_.join();
  }
  Releaser(const Releaser&) = delete;
  Releaser& operator=(const Releaser&) = delete;

  void Add(std::shared_ptr<void> memory) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(std::move(memory));
    }
    queued_.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      queued_.wait(lock, [this] { return ending_ || !queue_.empty(); });
      if (queue_.empty()) return;
      std::vector<std::shared_ptr<void> > taken;
      taken.swap(queue_);
      lock.unlock();
      taken.clear();
      ReturnFreedMemory();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable queued_;
  std::vector<std::shared_ptr<void> > queue_;
  bool ending_ = false;
  std::thread thread_;  // last: it starts once the members it uses are there
};

}  // namespace

void ReleaseInBackground(std::shared_ptr<void> memory) {
  static Releaser releaser;
  releaser.Add(std::move(memory));
}

#endif

}  // namespace quorbel
