// Paths and bytes of the test fixtures in tests/fixtures, for native and Wine runs alike.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace vorn::test {

// The fixture's path as the program sees it; under Wine the Unix tree is drive Z:.
inline std::string FixturePath(const std::string& name) {
#ifdef _WIN32
  return std::string("Z:") + VORN_FIXTURES + "/" + name;
#else
  return std::string(VORN_FIXTURES) + "/" + name;
#endif
}

inline std::u16string FixturePath16(const std::string& name) {
  const std::string p = FixturePath(name);
  return std::u16string(p.begin(), p.end());  // the fixture tree's path is ASCII
}

inline std::string FixtureBytes(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vorn::test
