// The tool's job: list the 2.5D texts of a model, preview their conversion from metres to
// millimetres, convert the selected ones in place and write the model back. No window is
// needed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Gaibu.h"
#include "WriteBack.h"

namespace vorn {

// The converted content of one 2.5D text: its numeric fields times 1000 by the rule of its
// closing letter (V/H, D/T, G or none). A pure function of the content.
std::u16string ConvertText(std::u16string_view s);

// True for a text of kind 9 whose content is not blank: a listed 2.5D text.
bool Is25DText(const TEntText& t);

// The contents of the 2.5D texts of the model, in input order, exactly as stored.
std::vector<std::u16string> ListTexts(const TJGdata& jg);
// How many items ListTexts gives, without copying them.
std::size_t CountTexts(const TJGdata& jg);

// One preview item per listed item: converted when selected, unchanged otherwise,
// a full-width space when the result is empty.
std::vector<std::u16string> PreviewTexts(const std::vector<std::u16string>& items,
                                         const std::vector<bool>& selected);

// Converts, in the model, the content of every 2.5D text whose listed item is selected.
// selected[k] belongs to the k-th listed item; missing flags count as not selected.
void ConvertSelected(TJGdata& jg, const std::vector<bool>& selected);

// The two refusals of OK: no 2.5D text is listed, or none of the listed ones is selected.
inline constexpr std::u16string_view kNoTexts = u"2.5D文字がありません。";
inline constexpr std::u16string_view kNothingSelected = u"2.5D文字を選択していません。";

// The refusal of OK for `listed` listed items with these selection flags, or an empty text
// when the run may go ahead.
std::u16string_view OkRefusal(std::size_t listed, const std::vector<bool>& selected);

// The run after OK, up to the save: converts the selected 2.5D texts as ConvertSelected does,
// then writes "hd" and every stored entity into the output buffer as WriteEntities does with
// the options (the writer reset first by default), unless they refuse it. The caller saves the
// buffer (SaveTempFile) or takes its bytes (OutputBytes).
WriteBackReport ConvertAndWrite(TJGdata& jg, const std::vector<bool>& selected,
                                const WriteBackOptions& options = {});

}  // namespace vorn
