// The whole model as one JSON object, for inspection and comparison of models: a tool can
// check that what it wrote reads back as the model it meant.
#pragma once

#include <string>

#include "Gaibu.h"

namespace vorn {

// Members are named as the model's fields, in their declaration order; the reading order and
// the entity arrays become one array "entities" of records in reading order. The output
// buffer, the writer's polyline buffer and the Escape hook are left out.
std::string ModelJson(const TJGdata& jg);

// A read report as one JSON object, its members named as the report's fields; status is the
// number of its TReadStatus value.
std::string ReadReportJson(const TReadReport& report);

// A text as one JSON string, quotes and escapes included, for a tool that writes JSON of its
// own around the model's texts.
std::string JsonString(std::u16string_view text);

}  // namespace vorn
