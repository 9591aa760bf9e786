// stats: counts the entities of the selection the host handed over, per kind and per layer,
// and leaves the file as it is (the host takes that as a cancel).
//
// Usage: stats JWC_TEMP.TXT
// Prints one line per kind ("Line 4") and one per layer ("layer 0-3 5"), in code order; a
// layer's name follows in double quotes as the file gives it, its leading blank included.
#include <vorn/Entities.h>
#include <vorn/Gaibu.h>
#include <vorn/Utf8.h>
#include <vorn/Verdict.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>

int main(int argc, char* argv[]) {
  const std::optional<std::u16string> file = argc == 2 ? vorn::FromUtf8(argv[1]) : std::nullopt;
  if (!file) {
    std::cerr << "usage: stats JWC_TEMP.TXT\n";
    return 2;
  }
  vorn::TJGdata jg;
  vorn::TReadReport read;
  if (!jg.OpenTempFile(*file, read)) {
    std::cerr << "stats: " << argv[1] << ": " << vorn::ReadFailureText(read.status) << '\n';
    return 1;
  }

  std::map<int, int> perKind;
  std::map<std::pair<int, int>, int> perLayer;  // (group, layer)
  vorn::ForEachEntity(jg, [&](vorn::EntKind kind, const vorn::TEntAttr& att, const auto&) {
    ++perKind[kind];
    ++perLayer[{att.LGrp, att.Lay}];
  });

  for (const auto& [kind, n] : perKind) std::cout << vorn::KindName(kind) << ' ' << n << '\n';
  for (const auto& [layer, n] : perLayer) {
    const auto& [group, lay] = layer;
    std::cout << "layer " << std::hex << group << '-' << lay << std::dec << ' ' << n;
    // A name is known only for the layers 0..15 of the groups 0..15, which the reader gives.
    const int slot = vorn::LayerSlot(group, lay);
    const std::u16string name = slot < 0 ? u"" : jg.LayName[static_cast<std::size_t>(slot)];
    std::cout << (name.empty() ? "" : " \"" + vorn::ToUtf8(name) + '"') << '\n';
  }
  return 0;
}
