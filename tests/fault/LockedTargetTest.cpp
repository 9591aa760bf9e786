// A target that another program holds open without sharing write or delete access cannot be
// replaced: SaveTempFile reports failure as "in use" and vorn-cli exits with 2 and says so, the
// old content stays as it was and no temporary file is left beside it. Once that handle is
// closed the same saves succeed, which shows that it was the other handle that made them fail.
//
// usage: vorn_fault_locked VORN-CLI.EXE
#include <vorn/Conversion.h>
#include <vorn/Gaibu.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOld[] = "hd\r\nold content\r\n";
constexpr char kInput[] = "lg0\r\nly3\r\ncn1\r\nc2 100 50 300 0 \"1.2,3.4V\r\n";

int failures = 0;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::printf("FAIL: %s\n", what);
  ++failures;
}

// The content of the file read through a handle that shares everything.
std::string Content(const fs::path& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "(cannot be opened)";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(h);
  return bytes;
}

struct CliRun {
  DWORD code;
  std::string err;
};

// "CLI convert --all INPUT -o TARGET": its exit code and what it wrote to standard error, which
// goes to the file errFile.
CliRun RunCli(const std::wstring& cli, const fs::path& input, const fs::path& target,
              const fs::path& errFile) {
  std::wstring command = L"\"" + cli + L"\" convert --all \"" + input.wstring() + L"\" -o \"" +
                         target.wstring() + L"\"";
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE err = CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(cli.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(err);
  if (!started) {
    std::printf("cannot start vorn-cli (error %lu)\n", GetLastError());
    return {0xFFFFFFFF, {}};
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0xFFFFFFFF;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {code, Content(errFile)};
}

// SaveTempFile of the tool's run after OK on the input.
vorn::TSaveResult Save(const fs::path& input, const fs::path& target, std::string& bytes) {
  vorn::TJGdata jg;
  Check(jg.OpenTempFile(input.u16string()), "the input reads");
  vorn::ConvertAndWrite(jg, std::vector<bool>(vorn::ListTexts(jg).size(), true),
                        {.pollEscape = false});
  bytes = jg.OutputBytes();
  vorn::TSaveResult result;
  jg.SaveTempFile(target.u16string(), result);
  return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: vorn_fault_locked VORN-CLI.EXE\n");
    return 2;
  }
  const std::wstring cli = argv[1];
  const vorn::test::TempFolder folder;
  const fs::path input = folder / L"input.txt";
  const fs::path target = folder / L"JWC_TEMP.TXT";
  folder.Write(input, kInput);
  folder.Write(target, kOld);
  const std::vector<std::string> names = folder.Entries();

  // Another program reads the target and lets others only read it.
  HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(held != INVALID_HANDLE_VALUE, "the target can be held open");

  // vorn-cli's standard error goes to a file of another folder, which the checks leave alone.
  const vorn::test::TempFolder errFolder;
  const fs::path errFile = errFolder / L"stderr.txt";

  std::string bytes;
  const vorn::TSaveResult refusedSave = Save(input, target, bytes);
  Check(refusedSave.failure == vorn::TSaveFailure::InUse, "SaveTempFile reports the target in use");
  Check(!refusedSave.systemText.empty(), "SaveTempFile gives the system's words");
  Check(Content(target) == kOld, "SaveTempFile leaves the old content");
  Check(folder.Entries() == names, "SaveTempFile leaves no other file");
  const CliRun refused = RunCli(cli, input, target, errFile);
  Check(refused.code == 2, "vorn-cli exits with 2 on the held target");
  const std::string said = "vorn-cli: " + target.string() + ": cannot be written: in use (";
  const bool toldWhy = refused.err.rfind(said, 0) == 0 && refused.err.size() > said.size() + 2;
  Check(toldWhy, "vorn-cli says the target is in use, in the system's words too");
  if (!toldWhy) std::printf("vorn-cli said: %s\n", refused.err.c_str());
  Check(Content(target) == kOld, "vorn-cli leaves the old content");
  Check(folder.Entries() == names, "vorn-cli leaves no other file");

  CloseHandle(held);
  Check(Save(input, target, bytes).failure == vorn::TSaveFailure::None,
        "SaveTempFile succeeds once the target is free");
  Check(Content(target) == bytes, "SaveTempFile wrote the output");
  folder.Write(target, kOld);
  Check(RunCli(cli, input, target, errFile).code == 0, "vorn-cli succeeds once the target is free");
  Check(Content(target) == bytes, "vorn-cli wrote the output");
  Check(folder.Entries() == names, "no other file is left after the saves");
  std::printf(failures == 0 ? "ok\n" : "%d checks failed\n", failures);
  return failures == 0 ? 0 : 1;
}
