/*
 * Runs FileExist and FileDelete on real files, each test in its own folder under the test
 * temporary directory, removed at the end.
 */
#include <gtest/gtest.h>
#include <vorn/MyFunc.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vorn {
namespace {

// The generic form separates folders with forward slashes, on Windows too.
std::u16string Path16(const std::filesystem::path& p) {
  return p.generic_u16string();
}

TEST(FileExist, SeesFilesButNotFolders) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "vorn_myfunc_exist";
  std::filesystem::create_directories(folder);
  const auto file = folder / "present.txt";
  std::ofstream(file) << "x";

  EXPECT_TRUE(FileExist(Path16(file)));
  EXPECT_FALSE(FileExist(Path16(folder)));
  EXPECT_FALSE(FileExist(Path16(folder / "absent.txt")));
  EXPECT_FALSE(FileExist(u""));
  std::filesystem::remove_all(folder);
}

TEST(FileDelete, DeletesOnceAndRefusesWhatItCannot) {
  const auto folder = std::filesystem::path(testing::TempDir()) / "vorn_myfunc_delete";
  std::filesystem::create_directories(folder);
  const auto file = folder / "doomed.txt";
  // The unnamed stream closes the file as this statement ends; on Windows a handle still open
  // could block the delete.
  std::ofstream(file) << "x";

  EXPECT_TRUE(FileDelete(Path16(file)));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(FileDelete(Path16(file)));
  // Here the parent folder is missing too, not just the file.
  EXPECT_FALSE(FileDelete(Path16(folder / "no folder" / "x.txt")));
  EXPECT_FALSE(FileDelete(u""));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vorn
