#include "Pieces.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "Platform.h"

namespace vorn::pieces {

std::vector<std::size_t> Ends(std::size_t size, std::size_t forced, std::size_t threshold,
                              double pass, int maxThreads) {
  std::vector<std::size_t> ends;
  if (forced > 0) {
    const std::size_t step = std::max(forced, (size + kMost - 1) / kMost);
    for (std::size_t end = step; end < size; end += step) ends.push_back(end);
    ends.push_back(size);
    return ends;
  }
  std::size_t cores = platform::UsableCores();
  if (maxThreads > 0) cores = std::min(cores, static_cast<std::size_t>(maxThreads));
  if (size < threshold || cores == 1) return {size};
  // Piece j first passes over the pieces before it: its own length is what is left of the
  // common time after that pass. Once that is less than a quarter, a further core would
  // spend most of its time passing over what others read.
  std::vector<double> lengths;
  double before = 0;
  for (std::size_t j = 0; j < std::min(cores, kMost); ++j) {
    const double length = 1.0 - pass * before;
    if (length < 0.25) break;
    lengths.push_back(length);
    before += length;
  }
  double at = 0;
  for (std::size_t j = 0; j + 1 < lengths.size(); ++j) {
    at += lengths[j];
    ends.push_back(static_cast<std::size_t>(static_cast<double>(size) * at / before));
  }
  ends.push_back(size);
  return ends;
}

void Run(std::size_t count, int maxThreads, const std::function<void(std::size_t)>& work,
         const std::function<void()>& waiting) {
  std::vector<std::exception_ptr> failed(count);
  const auto guarded = [&](std::size_t j) {
    try {
      work(j);
    } catch (...) {
      failed[j] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  std::vector<std::size_t> onCaller;
  for (std::size_t j = 1; j < count; ++j) {
    if (maxThreads > 0 && threads.size() + 1 >= static_cast<std::size_t>(maxThreads)) {
      onCaller.push_back(j);
      continue;
    }
    try {
      threads.emplace_back(guarded, j);
    } catch (const std::system_error&) {
      onCaller.push_back(j);
    }
  }
  guarded(0);
  for (const std::size_t j : onCaller) guarded(j);
  if (waiting) {
    try {
      waiting();
    } catch (...) {
      failed[0] = failed[0] ? failed[0] : std::current_exception();
    }
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& e : failed) {
    if (e) std::rethrow_exception(e);
  }
}

}  // namespace vorn::pieces
