// vorn-cli when memory runs out: every allocation of at least a chosen size fails while the
// command runs. Whatever allocation fails, the command ends with exit 2 and a message, never
// by abort, and FILE is as it was; the smallest limit fails while FILE is read.
#include <vorn/Gaibu.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "TestSupport.h"

namespace {

// Allocations of this many bytes or more fail.
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};

}  // namespace

void* operator new(std::size_t size) {
  if (size >= failFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (ok) return;
  std::printf("FAILED: %s\n", what.c_str());
  ++failures;
}

struct Run {
  int code;
  std::string err;
};

Run RunWithLimit(const std::vector<std::string>& args, std::size_t limit) {
  vorn::TJGdata jg;
  std::ostringstream out, err;
  failFrom = limit;
  const int code = vorn::cli::RunCli(args, jg, out, err);
  failFrom = std::numeric_limits<std::size_t>::max();
  return {code, err.str()};
}

}  // namespace

int main() {
  const vorn::test::TempFolder folder;
  // 20000 2.5D texts and as many lines: about 1 MB.
  std::string input = "lg0\r\nly3\r\ncn1\r\n";
  for (int k = 0; k < 20000; ++k) {
    input += "c2 " + std::to_string(k) + " 50 300 0 \"1.2,3.4V\r\n";
    input += std::to_string(k) + " 0 " + std::to_string(k + 1) + " 1\r\n";
  }
  folder.Write("JWC_TEMP.TXT", input);
  const std::string file = (folder / "JWC_TEMP.TXT").string();
  const std::string ranOut = "vorn-cli: memory ran out; no file is changed\n";
  const std::string notWritten = "vorn-cli: " + file + ": cannot be written: other\n";

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"convert", file, "--all"}, {"list", file}}) {
    const std::string command = args[0];
    const Run smallest = RunWithLimit(args, input.size() / 2);
    Check(smallest.code == 2 && smallest.err == ranOut,
          command + " with no memory for FILE: exit " + std::to_string(smallest.code) + ", " +
              smallest.err);
    for (std::size_t limit = 4096; limit <= (std::size_t{64} << 20); limit *= 2) {
      const Run run = RunWithLimit(args, limit);
      const std::string what = command + " with allocations from " + std::to_string(limit) +
                               " bytes failing: exit " + std::to_string(run.code) + ", " + run.err;
      Check(run.code == 0 || (run.code == 2 && (run.err == ranOut || run.err == notWritten)), what);
      const bool written = command == "convert" && run.code == 0;
      Check(written || folder.Read("JWC_TEMP.TXT") == input, what + ": FILE changed");
      Check(folder.Entries() == std::vector<std::string>{"JWC_TEMP.TXT"},
            what + ": the folder changed");
      if (written) folder.Write("JWC_TEMP.TXT", input);
    }
  }
  std::printf("%s\n", failures == 0 ? "ok" : "failed");
  return failures == 0 ? 0 : 1;
}
