// Reading a text into a model: bytes with their byte-order mark, or a body in a known
// encoding. Internal to the library.
#pragma once

#include <vorn/Gaibu.h>

#include <functional>
#include <string_view>

#include "Platform.h"

namespace vorn {

// Reads the decodable body into the model, in pieces on the machine's cores when it is large,
// and adds what it read to the report, with the line of a NUL that cut the text short.
// release, when given, is called as soon as no piece needs the body any more.
void ReadSource(TJGdata& jg, const codec::EncodedText& text, TReadReport& report,
                const std::function<void()>& release);

// Decodes file bytes (byte-order mark or ANSI code page) and reads them (ReadSource); false,
// with report.status Undecodable, when they cannot be decoded. MojiCode is set for UTF-8.
bool ReadEncoded(TJGdata& jg, std::string_view bytes, TReadReport& report,
                 const std::function<void()>& release);

}  // namespace vorn
