// A small writer of one JSON text: commas between members and elements are put in by itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the open object.
  void Key(std::string_view name);
  void Int(long long v);
  // Shortest text that reads back as the same Double; null for infinities and NaN.
  void Number(double v);
  void Bool(bool v);
  // UTF-8 with JSON escapes; a lone surrogate is written as a \u escape.
  void String(std::u16string_view s);
  // The next member, element or closing bracket starts on a new line, for a readable layout.
  void LineBreak();

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);

  std::string out_;
  std::vector<bool> hasItems_;  // one per open object or array
  bool afterKey_ = false;
  bool breakPending_ = false;
};

}  // namespace vorn
