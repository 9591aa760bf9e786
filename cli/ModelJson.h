// The whole model as one JSON object, for inspection and comparison of models.
#pragma once

#include <vorn/Gaibu.h>

#include <string>

namespace vorn::cli {

// Members are named as the model's fields, in their declaration order; the reading order and
// the entity arrays become one array "entities" of records in reading order. The output
// buffer, the writer's polyline buffer and the Escape hook are left out.
std::string ModelJson(const TJGdata& jg);

}  // namespace vorn::cli
