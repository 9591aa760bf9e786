// Times the real Vorn.exe on large exchange files, as a user with a large selection meets it:
// launch until the window shows its filled list, select all, preview, clear all, and OK until
// the file is written and the program has ended. A step ends when the window answers again:
// its handler has returned, a WM_NULL round trip comes back and nothing is left to repaint.
//
// usage: vorn_window_bench.exe [--runs R] [--timeout SECONDS] FILE...
// FILE: an exchange file (Unix path). VORN_EXE: the program to time (Unix path).
// Prints one line per file and step: "FILE STEP SECONDS", the best of R runs; a step that did
// not end within the timeout prints "timeout", and the steps after it in that run are skipped.
// The step "texts" gives the number of listed texts instead of a time.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Driver.h"
#include "Resource.h"

namespace vorn::e2e {
namespace {

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::optional<std::string> ReadFile(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A send that waits as long as the step may take; false when it did not come back in time.
bool SendWaiting(HWND hwnd, UINT msg, DWORD timeoutMs, LRESULT* result = nullptr) {
  DWORD_PTR value = 0;
  if (!SendMessageTimeoutW(hwnd, msg, 0, 0, SMTO_NORMAL, timeoutMs, &value)) return false;
  if (result) *result = static_cast<LRESULT>(value);
  return true;
}

// The window answers a WM_NULL and has nothing left to paint in it or its lists.
bool Answers(const App& app, DWORD timeoutMs) {
  const double end = Now() + timeoutMs / 1000.0;
  for (;;) {
    if (!SendWaiting(app.Main(), WM_NULL, timeoutMs)) return false;
    bool pending = GetUpdateRect(app.Main(), nullptr, FALSE);
    for (const int id : {IDC_LISTBOX1, IDC_LISTBOX2}) {
      pending = pending || GetUpdateRect(app.Control(id), nullptr, FALSE);
    }
    if (!pending) return true;
    if (Now() >= end) return false;
    Sleep(1);
  }
}

class Bench {
 public:
  Bench(std::wstring program, DWORD timeoutMs)
      : program_(std::move(program)), timeoutMs_(timeoutMs) {}

  // One run on one file; each measured step goes into best_.
  void Run(const std::string& file, const std::string& bytes) {
    const Folder folder(L"bench", program_);
    folder.Write(L"JWC_TEMP.TXT", bytes);
    const double start = Now();
    App app(folder);
    if (!app.Main() || !Answers(app, timeoutMs_)) return Timeout(file, "launch");
    Record(file, "launch", Now() - start);
    const HWND list1 = app.Control(IDC_LISTBOX1);
    const LRESULT count = SendMessageW(list1, LB_GETCOUNT, 0, 0);
    Record(file, "texts", static_cast<double>(count));

    struct Step {
      const char* name;
      int button;
      HWND list;
      UINT query;
      LRESULT expected;
    };
    const Step steps[] = {
        {"select-all", IDC_BUTTON3, list1, LB_GETSELCOUNT, count},
        {"preview", IDC_BUTTON5, app.Control(IDC_LISTBOX2), LB_GETCOUNT, count},
        {"clear-all", IDC_BUTTON4, list1, LB_GETSELCOUNT, 0},
        {"select-all-again", IDC_BUTTON3, list1, LB_GETSELCOUNT, count},
    };
    for (const Step& step : steps) {
      const double begin = Now();
      if (!SendWaiting(app.Control(step.button), BM_CLICK, timeoutMs_) ||
          !Answers(app, timeoutMs_)) {
        return Timeout(file, step.name);
      }
      const double took = Now() - begin;
      LRESULT got = -1;
      SendWaiting(step.list, step.query, timeoutMs_, &got);
      if (got != step.expected) return Fail(file, step.name, "unexpected list state");
      Record(file, step.name, took);
    }

    // OK; block references in the file make the window ask first, answered Yes at once.
    const double begin = Now();
    app.Press(IDC_BUTTON1);
    double asked = 0;
    while (!app.WaitExit(5)) {
      if (Now() - begin > timeoutMs_ / 1000.0) return Timeout(file, "ok");
      if (HWND box = app.NoMessageBox() ? nullptr : app.WaitMessageBox()) {
        const double shown = Now();
        PostMessageW(box, WM_COMMAND, IDYES, 0);
        WaitUntil([&] { return app.NoMessageBox(); }, timeoutMs_);
        asked += Now() - shown;
      }
    }
    const double took = Now() - begin - asked;
    const std::optional<std::string> written = folder.Read(L"JWC_TEMP.TXT");
    if (!written || written->rfind("hd\r\n", 0) != 0) return Fail(file, "ok", "file not written");
    Record(file, "ok", took);
  }

  // One launch and cancel that is not timed: the first one starts the Wine server.
  void Warm() {
    const Folder folder(L"bench-warm", program_);
    App app(folder);
    app.Press(IDC_BUTTON2);
    app.WaitExit();
  }

  void Print() const {
    for (const auto& [key, seconds] : best_) {
      if (seconds < 0) {
        std::printf("%s %s timeout\n", key.first.c_str(), key.second.c_str());
      } else {
        std::printf("%s %s %.4f\n", key.first.c_str(), key.second.c_str(), seconds);
      }
    }
  }

 private:
  using Key = std::pair<std::string, std::string>;

  void Record(const std::string& file, const char* step, double seconds) {
    auto [it, added] = best_.emplace(Key{file, step}, seconds);
    if (!added && (it->second < 0 || seconds < it->second)) it->second = seconds;
  }
  void Timeout(const std::string& file, const char* step) { best_.emplace(Key{file, step}, -1.0); }
  static void Fail(const std::string& file, const char* step, const char* why) {
    std::fprintf(stderr, "%s %s: %s\n", file.c_str(), step, why);
    std::exit(1);
  }

  std::wstring program_;
  DWORD timeoutMs_;
  std::map<Key, double> best_;
};

int Main(int argc, char** argv) {
  int runs = 1;
  DWORD timeoutMs = 120000;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (arg == "--timeout" && i + 1 < argc) {
      timeoutMs = static_cast<DWORD>(std::atof(argv[++i]) * 1000);
    } else {
      files.push_back(arg);
    }
  }
  const std::wstring program = PathFromEnvironment("VORN_EXE");
  if (program.empty() || files.empty()) {
    std::fprintf(stderr, "usage: VORN_EXE=PROGRAM vorn_window_bench.exe [--runs R] FILE...\n");
    return 2;
  }
  Bench bench(program, timeoutMs);
  bench.Warm();
  for (const std::string& file : files) {
    const std::optional<std::string> bytes = ReadFile(FromUnixPath(file));
    if (!bytes) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 2;
    }
    for (int run = 0; run < runs; ++run) bench.Run(file, *bytes);
  }
  bench.Print();
  return 0;
}

}  // namespace
}  // namespace vorn::e2e

int main(int argc, char** argv) {
  return vorn::e2e::Main(argc, argv);
}
