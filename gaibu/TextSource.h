// The text a read parses: decoded text, or the body of a file's bytes decoded a chunk at a
// time; and the reading of such a text into a model.
#pragma once

#include <vorn/Gaibu.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Platform.h"

namespace vorn {

struct TTextSource {
  // Units of the whole source: code units of a text, bytes of a body.
  virtual std::size_t Size() const = 0;
  // The first place at or after from that is just after a line feed, or Size(): the text
  // between two such places is a run of whole lines.
  virtual std::size_t Cut(std::size_t from) const = 0;
  // The text of the units [begin, end) between two cuts; buffer may hold it.
  virtual std::u16string_view Text(std::size_t begin, std::size_t end,
                                   std::u16string& buffer) const = 0;
  // A NUL cut the text short (platform::PadsEnd): lines of it follow the NUL.
  virtual bool CutShort() const = 0;
  // The text is empty or ends with a line end: a NUL after it stands on a line of its own.
  virtual bool EndsLine() const = 0;

 protected:
  ~TTextSource() = default;
};

// Decoded text, read up to its first NUL.
class DecodedSource final : public TTextSource {
 public:
  explicit DecodedSource(std::u16string_view text)
      : text_(text.substr(0, text.find(u'\0'))),
        cutShort_(!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(text_.size()), text.end(),
                               platform::PadsEnd)) {}
  std::size_t Size() const override { return text_.size(); }
  std::size_t Cut(std::size_t from) const override {
    const std::size_t feed = text_.find(u'\n', from);
    return feed == std::u16string_view::npos ? text_.size() : feed + 1;
  }
  std::u16string_view Text(std::size_t begin, std::size_t end, std::u16string&) const override {
    return text_.substr(begin, end - begin);
  }
  bool CutShort() const override { return cutShort_; }
  bool EndsLine() const override {
    return text_.empty() || text_.back() == u'\r' || text_.back() == u'\n';
  }

 private:
  std::u16string_view text_;
  bool cutShort_;
};

// The body of a decodable file (platform::Decodable).
class EncodedSource final : public TTextSource {
 public:
  explicit EncodedSource(const platform::EncodedText& text) : text_(text) {}
  std::size_t Size() const override { return text_.body.size(); }
  std::size_t Cut(std::size_t from) const override { return platform::LineFeedCut(text_, from); }
  std::u16string_view Text(std::size_t begin, std::size_t end,
                           std::u16string& buffer) const override {
    platform::DecodePart(text_, begin, end, buffer);
    return buffer;
  }
  bool CutShort() const override { return text_.cutShort; }
  bool EndsLine() const override { return platform::EndsLine(text_); }

 private:
  platform::EncodedText text_;
};

// Reads the source into the model, in pieces on the machine's cores when it is large, and
// adds what it read to the report. release, when given, is called as soon as no piece needs
// the source any more.
void ReadSource(TJGdata& jg, const TTextSource& source, TReadReport& report,
                const std::function<void()>& release);

// Decodes file bytes (byte-order mark or ANSI code page) and reads them (ReadSource); false,
// with report.status Undecodable, when they cannot be decoded. MojiCode is set for UTF-8.
bool ReadEncoded(TJGdata& jg, std::string_view bytes, TReadReport& report,
                 const std::function<void()>& release);

}  // namespace vorn
