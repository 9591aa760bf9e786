/* The C interface from C: every error
   road (a null handle, an index out of range, a field of another kind, a buffer too small,
   bad UTF-8, a struct of an older interface version), and a whole read, walk, change, append
   and write on the sample selection and on a small model in memory.

   Usage: vorn_c_test SAMPLE */
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "vorn.h"

static int failures = 0;

#define CHECK(cond)                                                      \
  do {                                                                   \
    if (!(cond)) {                                                       \
      ++failures;                                                        \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
    }                                                                    \
  } while (0)

/* A call that must fail with status and leave a message on the handle. */
#define FAILS(model, call, status)             \
  do {                                         \
    CHECK((call) == (status));                 \
    CHECK(strlen(vorn_last_error(model)) > 0); \
  } while (0)

static const char kTexts[] =
    "lc1\r\n"
    "c2 100 50 300 0 \"1.2,3.4V\r\n"
    "ch 0 0 1 0 \"plain\r\n"
    "c2 100 80 300 0 \"45.25G\r\n"
    "nonsense line\r\n"
    "BL 0 0 block\r\n";

/* One entity of every kind, a polyline of one segment first. */
static const char kEveryKind[] =
    "pl\r\n11 12 13 14\r\n#\r\nci 21 22 23\r\nci 31 32 33 34 35 0.5 37\r\ncc5\r\n"
    "cn0 43 44 45 6\r\ncv 46 47 48 49 \"abc\r\npt 51 52\r\npt 61 62 63 0 65\r\nmsg\r\n"
    "71 72 73 74\r\ncs 81 82 83 84 \"9\r\nBL 91 92 blk\r\nlc10 7\r\nsl 101 102 103 104\r\n"
    "sl 111 112 113 114 115 116\r\nsl 121 122 123 124 125 126 127 128\r\n"
    "sc 131 132 133 0.5 135 136 137 5\r\nse 141 142 143 0.25 145 146 147 0\r\n"
    "so 151 152 153 0.75 155 156 157 15\r\nsg 161 162 163 0.125 165 166 167 16\r\n";

static void NullHandle(void) {
  int32_t n = 0;
  double v[VORN_GEOMETRY_MAX];
  const char* text = NULL;
  int64_t size = 0;
  vorn_attr attr = {0};
  CHECK(vorn_read_bytes(NULL, kTexts, 3, NULL) == VORN_E_NULL_HANDLE);
  CHECK(vorn_read_file(NULL, "x", NULL) == VORN_E_NULL_HANDLE);
  CHECK(vorn_entry_count(NULL, &n) == VORN_E_NULL_HANDLE);
  CHECK(vorn_entry_geometry(NULL, 0, v, VORN_GEOMETRY_MAX, &n) == VORN_E_NULL_HANDLE);
  CHECK(vorn_entry_attr(NULL, 0, &attr) == VORN_E_NULL_HANDLE);
  CHECK(vorn_entry_text(NULL, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_E_NULL_HANDLE);
  CHECK(vorn_append(NULL, VORN_POINT, v, 2, NULL) == VORN_E_NULL_HANDLE);
  CHECK(vorn_a_layer(NULL, 1) == VORN_E_NULL_HANDLE);
  CHECK(vorn_list_texts(NULL, &n, &text, &size) == VORN_E_NULL_HANDLE);
  CHECK(vorn_write_bytes(NULL, NULL, NULL, &text, &size) == VORN_E_NULL_HANDLE);
  CHECK(strlen(vorn_last_error(NULL)) > 0);
  vorn_free(NULL);
}

/* The sample selection: 13 entities; every entry walks, and each road of a bad argument
   fails with its code. */
static void Sample(const char* path) {
  vorn_model* m = vorn_create();
  vorn_read_report report;
  int32_t n = 0, kind = 0, i;
  double v[VORN_GEOMETRY_MAX];
  const char* text = NULL;
  int32_t length = 0;
  vorn_attr attr;

  vorn_read_report_init(&report);
  CHECK(vorn_read_file(m, path, &report) == VORN_OK);
  CHECK(report.status == VORN_READ_OK && report.recognised && report.lines > 13);
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 13);
  for (i = 0; i < n; ++i) {
    int32_t count = -1;
    CHECK(vorn_entry_kind(m, i, &kind) == VORN_OK && kind >= VORN_LINE && kind <= VORN_SOLIDG);
    CHECK(vorn_entry_attr(m, i, &attr) == VORN_OK);
    CHECK(vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &count) == VORN_OK);
    CHECK(count >= 2 && count <= VORN_GEOMETRY_MAX);
    /* One number short: the buffer is too small, and the count says how many are needed. */
    FAILS(m, vorn_entry_geometry(m, i, v, count - 1, &length), VORN_E_BUFFER);
    CHECK(length == count);
  }

  /* Entry 0 is the 2.5D text "1.2,3.4V" at (100, 50), vector (300, 0), size kind 1. */
  CHECK(vorn_entry_kind(m, 0, &kind) == VORN_OK && kind == VORN_TEXT);
  CHECK(vorn_entry_geometry(m, 0, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && n == 10);
  CHECK(v[0] == 9 && v[2] == 1 && v[6] == 100 && v[7] == 50 && v[8] == 300 && v[9] == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, &length) == VORN_OK);
  CHECK(strcmp(text, "1.2,3.4V") == 0 && length == 8);
  /* The font "<ＭＳ ゴシック>" of the sample, read from Shift-JIS, comes out as UTF-8. */
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_FONT, &text, NULL) == VORN_OK);
  CHECK(strcmp(text,
               "<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>") == 0);
  CHECK(vorn_entry_attr(m, 0, &attr) == VORN_OK && attr.layer == 3 && attr.colour == 1);

  /* Entry 4 is the line (0, 0)-(1000, 0). */
  CHECK(vorn_entry_kind(m, 4, &kind) == VORN_OK && kind == VORN_LINE);
  FAILS(m, vorn_entry_text(m, 4, VORN_FIELD_CONTENT, &text, NULL), VORN_E_KIND);
  FAILS(m, vorn_entry_text(m, 0, 7, &text, NULL), VORN_E_KIND);
  FAILS(m, vorn_entry_kind(m, -1, &kind), VORN_E_INDEX);
  FAILS(m, vorn_entry_kind(m, 13, &kind), VORN_E_INDEX);
  FAILS(m, vorn_entry_attr(m, 0, NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_entry_geometry(m, 4, NULL, VORN_GEOMETRY_MAX, &n), VORN_E_ARGUMENT);
  FAILS(m, vorn_set_entry_text(m, 0, VORN_FIELD_CONTENT, "\xC3\x28"), VORN_E_TEXT);
  FAILS(m, vorn_read_file(m, "\xFF", NULL), VORN_E_TEXT);

  /* Geometry written back: a count of another kind and a fractional integer field are refused
     and change nothing; a whole row is taken. */
  CHECK(vorn_entry_geometry(m, 4, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && n == 5);
  FAILS(m, vorn_set_entry_geometry(m, 4, v, 4), VORN_E_ARGUMENT);
  v[0] = 0.5; /* the polyline number */
  v[3] = 7;
  FAILS(m, vorn_set_entry_geometry(m, 4, v, 5), VORN_E_ARGUMENT);
  CHECK(vorn_entry_geometry(m, 4, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[3] == 1000);
  v[3] = 7;
  CHECK(vorn_set_entry_geometry(m, 4, v, 5) == VORN_OK);
  CHECK(vorn_entry_geometry(m, 4, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[3] == 7);
  CHECK(strcmp(vorn_last_error(m), "") == 0);
  vorn_free(m);
}

static void MissingFile(void) {
  vorn_model* m = vorn_create();
  vorn_read_report report;
  vorn_write_report written;
  int32_t n = -1;
  vorn_read_report_init(&report);
  vorn_write_report_init(&written);
  FAILS(m, vorn_read_file(m, "no/such/folder/JWC_TEMP.TXT", &report), VORN_E_READ);
  CHECK(report.status == VORN_READ_MISSING);
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 0);
  FAILS(m, vorn_write_file(m, "no/such/folder/JWC_TEMP.TXT", NULL, &written), VORN_E_WRITE);
  CHECK(!written.saved && written.save_failure != VORN_SAVE_NONE);
  {
    const char* why = NULL;
    CHECK(vorn_save_text(m, &why) == VORN_OK && why != NULL);
  }
  /* An empty name is no file's: refused with its own reason. */
  FAILS(m, vorn_read_file(m, "", &report), VORN_E_READ);
  CHECK(report.status == VORN_READ_BAD_NAME);
  FAILS(m, vorn_write_file(m, "", NULL, &written), VORN_E_WRITE);
  CHECK(!written.saved && written.save_failure == VORN_SAVE_BAD_NAME);
  vorn_free(m);
}

/* A model in memory: the report lists the ignored line; the job lists, previews and converts
   the 2.5D texts; a write-back in memory reads again. */
static void Job(void) {
  vorn_model* m = vorn_create();
  vorn_read_report report;
  vorn_write_report written;
  int32_t n = 0;
  int64_t size = 0;
  const char* items = NULL;
  const char* bytes = NULL;
  const uint8_t second[] = {0, 1};
  static const char kListed[] =
      "1.2,3.4V\0"
      "45.25G";
  static const char kPreview[] =
      "1.2,3.4V\0"
      "45250G";

  vorn_read_report_init(&report);
  CHECK(vorn_read_bytes(m, kTexts, (int64_t)strlen(kTexts), &report) == VORN_OK);
  CHECK(report.lines == 6 && report.ignored == 1 && report.first_ignored_n == 1 &&
        report.first_ignored[0] == 5 && report.block_references == 1);
  CHECK(vorn_list_texts(m, &n, &items, &size) == VORN_OK);
  CHECK(n == 2 && size == (int64_t)sizeof kListed && memcmp(items, kListed, sizeof kListed) == 0);
  CHECK(vorn_preview_texts(m, second, 2, &n, &items, &size) == VORN_OK);
  CHECK(n == 2 && size == (int64_t)sizeof kPreview &&
        memcmp(items, kPreview, sizeof kPreview) == 0);
  FAILS(m, vorn_preview_texts(m, NULL, 2, &n, &items, &size), VORN_E_ARGUMENT);
  CHECK(vorn_convert_texts(m, second, 2) == VORN_OK);

  /* Asked to refuse block references, the write-back writes nothing. */
  {
    vorn_write_options refuse;
    vorn_write_options_init(&refuse);
    refuse.refuse_blocks = 1;
    vorn_write_report_init(&written);
    FAILS(m, vorn_write_bytes(m, &refuse, &written, &bytes, &size), VORN_E_REFUSED);
    CHECK(written.refused && written.blocks_left_out == 1);
  }
  vorn_write_report_init(&written);
  CHECK(vorn_write_bytes(m, NULL, &written, &bytes, &size) == VORN_OK);
  CHECK(written.blocks_left_out == 1 && !written.escaped && !written.saved);
  CHECK(strstr(bytes, "\"45250G\r\n") != NULL && strstr(bytes, "\"1.2,3.4V\r\n") != NULL);
  /* The block reference is left out: three entities come back. A second write-back gives the
     same bytes. */
  {
    vorn_model* again = vorn_create();
    char first[512];
    CHECK(size < (int64_t)sizeof first);
    memcpy(first, bytes, (size_t)size);
    CHECK(vorn_read_bytes(again, bytes, size, NULL) == VORN_OK);
    CHECK(vorn_entry_count(again, &n) == VORN_OK && n == 3);
    CHECK(vorn_model_json(again, &items, &size) == VORN_OK && (size_t)size == strlen(items));
    CHECK(strstr(items, "\"entities\"") != NULL && strstr(items, "45250G") != NULL);
    CHECK(vorn_write_bytes(m, NULL, NULL, &bytes, &size) == VORN_OK);
    CHECK(memcmp(first, bytes, (size_t)size) == 0);
    vorn_free(again);
  }
  vorn_free(m);
}

/* Every kind but a block reference appends; wrong counts, texts and kinds are refused, and
   so is a shape the rules leave out. */
static void Append(void) {
  static const struct {
    int32_t kind, count;
    const char* text;
    double v[8];
  } kinds[] = {
      {VORN_LINE, 4, NULL, {1, 2, 3, 4}},
      {VORN_CIRCLE, 3, NULL, {1, 2, 3}},
      {VORN_ARC, 7, NULL, {1, 2, 3, 0, 90, 1, 0}},
      {VORN_TEXT, 5, "t", {0, 1, 2, 3, 4}},
      {VORN_POINT, 2, NULL, {1, 2}},
      {VORN_MARK, 5, NULL, {1, 2, 1, 0, 3}},
      {VORN_DIM, 8, "1000", {0, 0, 10, 0, 5, 1, 1, 0}},
      {VORN_SOLID2, 4, NULL, {1, 2, 3, 4}},
      {VORN_SOLID3, 6, NULL, {0, 0, 1, 0, 1, 1}},
      {VORN_SOLID4, 8, NULL, {0, 0, 1, 0, 1, 1, 0, 1}},
      {VORN_SOLIDC, 8, NULL, {1, 2, 9, 1, 0, 0, 90, 5}},
      {VORN_SOLIDE, 8, NULL, {1, 2, 9, 1, 0, 0, 90, 100}},
      {VORN_SOLIDO, 8, NULL, {1, 2, 9, 1, 0, 0, 90, 4}},
      {VORN_SOLIDG, 8, NULL, {1, 2, 9, 1, 0, 0, 90, 4}},
  };
  const double* v = kinds[0].v;
  vorn_model* m = vorn_create();
  int32_t n = 0, kind = 0;
  size_t k;
  CHECK(vorn_a_layer_group(m, 2) == VORN_OK && vorn_a_layer(m, 5) == VORN_OK);
  CHECK(vorn_a_font(m, "<\xEF\xBC\xAD\xEF\xBC\xB3 \xE6\x98\x8E\xE6\x9C\x9D>") == VORN_OK);
  FAILS(m, vorn_a_font(m, "\x80"), VORN_E_TEXT);
  for (k = 0; k < sizeof kinds / sizeof kinds[0]; ++k) {
    vorn_attr attr;
    CHECK(vorn_append(m, kinds[k].kind, kinds[k].v, kinds[k].count, kinds[k].text) == VORN_OK);
    CHECK(vorn_entry_count(m, &n) == VORN_OK && n == (int32_t)k + 1);
    CHECK(vorn_entry_kind(m, n - 1, &kind) == VORN_OK && kind == kinds[k].kind);
    CHECK(vorn_entry_attr(m, n - 1, &attr) == VORN_OK && attr.layer_group == 2 && attr.layer == 5);
    FAILS(m, vorn_append(m, kinds[k].kind, kinds[k].v, kinds[k].count + 1, kinds[k].text),
          VORN_E_ARGUMENT);
  }
  FAILS(m, vorn_append(m, VORN_LINE, v, 4, "text"), VORN_E_ARGUMENT);
  FAILS(m, vorn_append(m, VORN_TEXT, v, 5, NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_append(m, VORN_BLOCK, v, 2, NULL), VORN_E_KIND);
  FAILS(m, vorn_append(m, 0, v, 2, NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_append(m, 16, v, 2, NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_append(m, VORN_MARK, (const double[]){1, 2, 3, 4, 1e10}, 5, NULL), VORN_E_ARGUMENT);
  /* A ring whose inner radius is wider than its outer one. */
  FAILS(m, vorn_append(m, VORN_SOLIDO, (const double[]){1, 2, 3, 1, 0, 0, 90, 4}, 8, NULL),
        VORN_E_ARGUMENT);
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 14);
  vorn_free(m);
}

/* Values the file cannot carry back are refused where a tool sets them, and change nothing: a
   layer group or layer outside 0..15, a control character in a text or a font. */
static void NotCarried(void) {
  static const int32_t kRefused[] = {-1, 16, 0x7FFFFFFF, INT32_MIN};
  static const char* const kControl[] = {"a\tb", "\n", "a\rb", "\x1F", "ab\x01"};
  static const double kText[] = {0, 0, 0, 1, 0};
  static const double kDim[] = {0, 0, 10, 0, 5, 1, 1, 0};
  vorn_model* m = vorn_create();
  vorn_attr attr, after;
  const char* text = NULL;
  int32_t n = 0;
  size_t k;
  CHECK(vorn_a_layer_group(m, 3) == VORN_OK && vorn_a_layer(m, 4) == VORN_OK);
  CHECK(vorn_a_font(m, "<F>") == VORN_OK);
  CHECK(vorn_append(m, VORN_TEXT, kText, 5, "t") == VORN_OK);
  CHECK(vorn_entry_attr(m, 0, &attr) == VORN_OK);
  for (k = 0; k < sizeof kRefused / sizeof kRefused[0]; ++k) {
    vorn_attr bad = attr;
    FAILS(m, vorn_a_layer_group(m, kRefused[k]), VORN_E_ARGUMENT);
    FAILS(m, vorn_a_layer(m, kRefused[k]), VORN_E_ARGUMENT);
    bad.layer_group = kRefused[k];
    FAILS(m, vorn_set_entry_attr(m, 0, &bad), VORN_E_ARGUMENT);
    bad = attr;
    bad.layer = kRefused[k];
    FAILS(m, vorn_set_entry_attr(m, 0, &bad), VORN_E_ARGUMENT);
  }
  CHECK(strcmp(vorn_last_error(m), "layers run from 0 to 15, not -2147483648") == 0);
  FAILS(m, vorn_a_layer_group(m, 16), VORN_E_ARGUMENT);
  CHECK(strcmp(vorn_last_error(m), "layer groups run from 0 to 15, not 16") == 0);
  for (k = 0; k < sizeof kControl / sizeof kControl[0]; ++k) {
    FAILS(m, vorn_a_font(m, kControl[k]), VORN_E_ARGUMENT);
    FAILS(m, vorn_append(m, VORN_TEXT, kText, 5, kControl[k]), VORN_E_ARGUMENT);
    FAILS(m, vorn_append(m, VORN_DIM, kDim, 8, kControl[k]), VORN_E_ARGUMENT);
    FAILS(m, vorn_set_entry_text(m, 0, VORN_FIELD_FONT, kControl[k]), VORN_E_ARGUMENT);
    FAILS(m, vorn_set_entry_text(m, 0, VORN_FIELD_CONTENT, kControl[k]), VORN_E_ARGUMENT);
  }
  CHECK(strcmp(vorn_last_error(m),
               "text holds a control character, which no line of the file can carry") == 0);
  FAILS(m, vorn_a_font(m, "<\t>"), VORN_E_ARGUMENT);
  CHECK(strcmp(vorn_last_error(m),
               "font holds a control character, which no line of the file can carry") == 0);

  /* Nothing changed: the one entry, its attributes and texts, and the pending values the next
     entity takes. */
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 1);
  CHECK(vorn_entry_attr(m, 0, &after) == VORN_OK && memcmp(&after, &attr, sizeof attr) == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK &&
        strcmp(text, "t") == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_FONT, &text, NULL) == VORN_OK && strcmp(text, "<F>") == 0);
  CHECK(vorn_append(m, VORN_TEXT, kText, 5, "u") == VORN_OK);
  CHECK(vorn_entry_attr(m, 1, &after) == VORN_OK && after.layer_group == 3 && after.layer == 4);
  CHECK(vorn_entry_text(m, 1, VORN_FIELD_FONT, &text, NULL) == VORN_OK && strcmp(text, "<F>") == 0);

  /* 0 and 15, a blank and DEL are taken. */
  CHECK(vorn_a_layer_group(m, 0) == VORN_OK && vorn_a_layer(m, 15) == VORN_OK);
  attr.layer_group = 15;
  attr.layer = 0;
  CHECK(vorn_set_entry_attr(m, 0, &attr) == VORN_OK);
  CHECK(vorn_entry_attr(m, 0, &after) == VORN_OK && after.layer_group == 15 && after.layer == 0);
  CHECK(vorn_set_entry_text(m, 0, VORN_FIELD_CONTENT, "a b\x7F") == VORN_OK);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK &&
        strcmp(text, "a b\x7F") == 0);
  CHECK(vorn_append(m, VORN_LINE, kDim, 4, NULL) == VORN_OK);
  CHECK(vorn_entry_attr(m, 2, &after) == VORN_OK && after.layer_group == 0 && after.layer == 15);
  vorn_free(m);
}

/* Structs of an older, shorter version: only the fields they have are written; a size
   member left unset is refused. */
/* A degenerate line, a text code page 932 cannot hold and a block reference: the check and a
   refused write-back report them by rule and position, and write nothing. */
static void Losses(void) {
  static const char kLossy[] =
      "0 0 1 1\r\n"
      "5 5 5 5\r\n"
      "ch 0 0 1 0 \"caf\xC3\xA9\r\n" /* caf\u00E9, read from UTF-8 by its mark below */
      "BL 0 0 block\r\n";
  char text[sizeof kLossy + 3] = "\xEF\xBB\xBF";
  vorn_model* m = vorn_create();
  vorn_write_options options;
  vorn_write_report report;
  const char* bytes = NULL;
  int64_t size = 0;
  int32_t count = -1;
  memcpy(text + 3, kLossy, sizeof kLossy);
  CHECK(vorn_read_bytes(m, text, (int64_t)strlen(text), NULL) == VORN_OK);
  /* Written as UTF-8, as it was read, the text comes back. */
  vorn_write_options_init(&options);
  options.refuse_losses = 1;
  vorn_write_report_init(&report);
  CHECK(vorn_check_write(m, &options, &report) == VORN_OK);
  CHECK(report.refused && report.left_out == 2 && report.texts_not_held == 0);
  CHECK(report.first_left_out_n == 2 && report.first_left_out[0] == 1 &&
        report.first_left_out[1] == 3 && report.blocks_left_out == 1);
  CHECK(vorn_left_out_count(m, VORN_LINE, VORN_RULE_LINE_SHAPE, &count) == VORN_OK && count == 1);
  CHECK(vorn_left_out_count(m, 0, VORN_RULE_BLOCK_REFERENCE, &count) == VORN_OK && count == 1);
  CHECK(vorn_left_out_count(m, VORN_POINT, VORN_RULE_LINE_SHAPE, &count) == VORN_OK && count == 0);
  FAILS(m, vorn_left_out_count(m, 16, VORN_RULE_LINE_SHAPE, &count), VORN_E_ARGUMENT);
  FAILS(m, vorn_left_out_count(m, 0, VORN_RULE_COUNT, &count), VORN_E_ARGUMENT);
  CHECK(strcmp(vorn_rule_name(VORN_RULE_SOLID4_SHAPE), "Solid4Shape") == 0);
  CHECK(strcmp(vorn_rule_name(VORN_RULE_COUNT), "") == 0);
  CHECK(strcmp(vorn_kind_name(VORN_SOLIDG), "SolidG") == 0 && strcmp(vorn_kind_name(16), "") == 0);
  /* In the ANSI code page it does not. */
  CHECK(vorn_set_output_encoding(m, VORN_ENCODING_ANSI) == VORN_OK);
  FAILS(m, vorn_set_output_encoding(m, VORN_ENCODING_UTF16LE), VORN_E_ARGUMENT);
  vorn_write_report_init(&report);
  FAILS(m, vorn_write_bytes(m, &options, &report, &bytes, &size), VORN_E_REFUSED);
  CHECK(report.refused && report.texts_not_held == 1 && report.first_texts_not_held_n == 1 &&
        report.first_texts_not_held[0] == 2 && strstr(vorn_last_error(m), "LineShape") != NULL);
  /* Removed, they no longer stand in the way. */
  {
    const int32_t lost[] = {3, 1, 2, 1};
    const int32_t bad[] = {0, 4};
    FAILS(m, vorn_remove_entries(m, bad, 2), VORN_E_INDEX);
    CHECK(vorn_remove_entries(m, lost, 4) == VORN_OK);
    CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 1);
    CHECK(vorn_write_bytes(m, &options, &report, &bytes, &size) == VORN_OK);
    CHECK(report.left_out == 0 && !report.refused);
  }
  vorn_free(m);
}

/* A file that runs every risk: numbers that are no numbers (line 1), a line no command takes
   (line 2), a block reference (line 3), a line of no length (line 4), a size kind the writer
   does not keep (lines 5 and 6), and a NUL that cuts it short (line 7). Each option refuses only
   its own risk, and the refusal's message is the verdict. */
static const char kRisky[] =
    "0 0 1 x\r\nwhat\r\nBL 1 2 door\r\n5 5 5 5\r\ncn-3\r\nch 0 0 1 0 \"a\r\n2 2 3 3\0\r\n4 4 5 "
    "5\r\n";
static const char kRiskyVerdict[] =
    "a NUL character on line 7 cuts the file short; 1 line holds numbers that are no numbers, "
    "read as 0 (line 1); 1 line that no command takes is left out (line 2); 1 block reference "
    "is left out of the output, and 1 entity by LineShape; 1 value comes back different in 1 "
    "entity: 1 by SizeKind";

/* The words of the read's risks, of a read status and of a failed save, as vorn-cli prints
   them; "" where there is nothing to say. */
static void Words(void) {
  static const char* const kStatus[] = {"",
                                        "no such file",
                                        "is a folder",
                                        "cannot be read",
                                        "cannot be decoded",
                                        "is not a file name",
                                        "is not a regular file (a pipe, a device or a socket)"};
  vorn_model* m = vorn_create();
  vorn_write_options options;
  const char* text = NULL;
  int32_t status;
  for (status = VORN_READ_OK; status <= VORN_READ_NOT_A_FILE; ++status)
    CHECK(strcmp(vorn_read_status_text(status), kStatus[status]) == 0);
  CHECK(strcmp(vorn_read_status_text(-1), "") == 0);
  CHECK(strcmp(vorn_read_status_text(VORN_READ_NOT_A_FILE + 1), "") == 0);
  /* A model never read nor written has nothing to say. */
  CHECK(vorn_nul_cut_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  CHECK(vorn_bad_number_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  CHECK(vorn_ignored_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  CHECK(vorn_save_failure_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  CHECK(vorn_read_bytes(m, kRisky, (int64_t)sizeof kRisky - 1, NULL) == VORN_OK);
  CHECK(vorn_nul_cut_text(m, &text) == VORN_OK &&
        strcmp(text, "a NUL character on line 7 cuts the file short") == 0);
  CHECK(vorn_bad_number_text(m, &text) == VORN_OK &&
        strcmp(text, "1 line holds numbers that are no numbers, read as 0 (line 1)") == 0);
  CHECK(vorn_ignored_text(m, &text) == VORN_OK &&
        strcmp(text, "1 line that no command takes is left out (line 2)") == 0);
  FAILS(m, vorn_nul_cut_text(m, NULL), VORN_E_ARGUMENT);
  /* A failed read or save is told in the library's words, what was read or written first. */
  FAILS(m, vorn_read_file(m, "no/such/file.txt", NULL), VORN_E_READ);
  CHECK(strcmp(vorn_last_error(m), "no/such/file.txt: no such file") == 0);
  FAILS(m, vorn_read_bytes(m, "\xEF\xBB\xBF\xFF", 4, NULL), VORN_E_READ);
  CHECK(strcmp(vorn_last_error(m), "the bytes: cannot be decoded") == 0);
  CHECK(vorn_read_bytes(m, kRisky, (int64_t)sizeof kRisky - 1, NULL) == VORN_OK);
  /* A save into a folder that does not exist, then one that a refusal held back. */
  FAILS(m, vorn_write_file(m, "no/such/folder/JWC_TEMP.TXT", NULL, NULL), VORN_E_WRITE);
  CHECK(strncmp(vorn_last_error(m), "no/such/folder/JWC_TEMP.TXT: cannot be written: no folder",
                57) == 0);
  CHECK(vorn_save_failure_text(m, &text) == VORN_OK &&
        strncmp(text, "cannot be written: no folder", 28) == 0);
  vorn_write_options_init(&options);
  options.refuse_blocks = 1;
  FAILS(m, vorn_write_file(m, "no/such/folder/JWC_TEMP.TXT", &options, NULL), VORN_E_REFUSED);
  CHECK(vorn_save_failure_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  vorn_free(m);
}

/* What the file carries of an entry, and a model read back compared with the model written. */
static void Carried(void) {
  static const char kDrawing[] = "lc3\r\npl\r\n0 0 1 1\r\n#\r\ncn-3\r\nch 0 0 1 0 \"a\r\n";
  static const char* const kLine[][2] = {{"att.LGrp", "0"}, {"att.Lay", "0"}, {"att.Attr", "0"},
                                         {"att.Col", "3"},  {"att.Ltp", "1"}, {"x1", "0"},
                                         {"y1", "0"},       {"x2", "1"},      {"y2", "1"}};
  vorn_model* m = vorn_create();
  vorn_model* back = vorn_create();
  const char* field = NULL;
  const char* value = NULL;
  const char* bytes = NULL;
  const char* text = NULL;
  int64_t size = 0;
  int32_t count = -1, n;
  CHECK(vorn_read_bytes(m, kDrawing, (int64_t)sizeof kDrawing - 1, NULL) == VORN_OK);
  CHECK(vorn_carried_count(m, 0, &count) == VORN_OK && count == 9);
  for (n = 0; n < count; ++n) {
    CHECK(vorn_carried_at(m, 0, n, &field, &value) == VORN_OK);
    CHECK(strcmp(field, kLine[n][0]) == 0 && strcmp(value, kLine[n][1]) == 0);
  }
  FAILS(m, vorn_carried_at(m, 0, count, &field, &value), VORN_E_INDEX);
  FAILS(m, vorn_carried_count(m, 2, &count), VORN_E_INDEX);
  /* Read back, the text's size kind -3 comes back as 1, as the report says: no difference. */
  CHECK(vorn_write_bytes(m, NULL, NULL, &bytes, &size) == VORN_OK);
  CHECK(vorn_read_bytes(back, bytes, size, NULL) == VORN_OK);
  CHECK(vorn_written_back_difference(m, back, VORN_POLYLINES_IN_PLACE, &text) == VORN_OK);
  CHECK(strcmp(text, "") == 0);
  CHECK(vorn_read_bytes(back, "lc4\r\n0 0 1 1\r\n", 14, NULL) == VORN_OK);
  CHECK(vorn_written_back_difference(m, back, VORN_POLYLINES_IN_PLACE, &text) == VORN_OK);
  CHECK(strcmp(text, "1 entry comes back, not 2") == 0);
  FAILS(m, vorn_written_back_difference(m, NULL, VORN_POLYLINES_IN_PLACE, &text), VORN_E_ARGUMENT);
  FAILS(m, vorn_written_back_difference(m, back, 3, &text), VORN_E_ARGUMENT);
  vorn_free(back);
  vorn_free(m);
}

/* Attributes by name: each kind's list with whether the writer writes each; on an entry of
   every kind, each attribute read, set back as it stands, and changed: a written one takes the
   value, one the writer does not write is refused with VORN_E_KIND naming it and its kind, and
   keeps its value. The struct setter refuses such a change the same way. */
static void Attributes(void) {
  vorn_model* m = vorn_create();
  int32_t count = 0, entries = 0, i, n, kind = 0, written = 0, value = 0, now = 0, refused = 0;
  const char* name = NULL;
  vorn_attr attr, before;
  char expected[160];
  CHECK(vorn_kind_attribute_count(VORN_LINE, &count) == VORN_OK && count == 7);
  CHECK(vorn_kind_attribute_count(VORN_DIM, &count) == VORN_OK && count == 21);
  CHECK(vorn_kind_attribute(VORN_DIM, 10, &name, &written) == VORN_OK &&
        strcmp(name, "lin.att.Col") == 0 && written);
  CHECK(vorn_kind_attribute(VORN_DIM, 3, &name, &written) == VORN_OK &&
        strcmp(name, "att.Col") == 0 && !written);
  CHECK(vorn_kind_attribute(VORN_TEXT, 4, &name, NULL) == VORN_OK &&
        strcmp(name, "txt.att.Ltp") == 0);
  CHECK(vorn_kind_attribute_count(0, &count) == VORN_E_KIND);
  CHECK(vorn_kind_attribute_count(VORN_LINE, NULL) == VORN_E_ARGUMENT);
  CHECK(vorn_kind_attribute(VORN_SOLIDG + 1, 0, &name, &written) == VORN_E_KIND);
  CHECK(vorn_kind_attribute(VORN_LINE, 7, &name, &written) == VORN_E_INDEX);
  CHECK(vorn_kind_attribute(VORN_LINE, -1, &name, &written) == VORN_E_INDEX);
  CHECK(vorn_kind_attribute(VORN_LINE, 0, NULL, &written) == VORN_E_ARGUMENT);

  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(vorn_entry_count(m, &entries) == VORN_OK && entries == 15);
  for (i = 0; i < entries; ++i) {
    CHECK(vorn_entry_kind(m, i, &kind) == VORN_OK);
    CHECK(vorn_kind_attribute_count(kind, &count) == VORN_OK);
    for (n = 0; n < count; ++n) {
      int32_t changed;
      CHECK(vorn_kind_attribute(kind, n, &name, &written) == VORN_OK);
      CHECK(vorn_entry_attribute(m, i, name, &value) == VORN_OK);
      CHECK(vorn_set_entry_attribute(m, i, name, value) == VORN_OK);
      changed = strstr(name, "LGrp") != NULL || strstr(name, "Lay") != NULL ? (value + 1) % 16
                                                                            : value + 1;
      if (written) {
        CHECK(vorn_set_entry_attribute(m, i, name, changed) == VORN_OK);
      } else {
        FAILS(m, vorn_set_entry_attribute(m, i, name, changed), VORN_E_KIND);
        snprintf(expected, sizeof expected,
                 "the writer does not write %s of a %s: it cannot be changed", name,
                 vorn_kind_name(kind));
        CHECK(strcmp(vorn_last_error(m), expected) == 0);
        ++refused;
      }
      CHECK(vorn_entry_attribute(m, i, name, &now) == VORN_OK);
      CHECK(now == (written ? changed : value));
    }
  }
  /* Every point number, a text's line type and width, a point's and a mark's line type, a
     dimension's 13, a block reference's 7, and the line types and widths of solids. */
  CHECK(refused == 49);
  FAILS(m, vorn_entry_attribute(m, 0, "lin.att.Col", &value), VORN_E_KIND);
  FAILS(m, vorn_set_entry_attribute(m, 0, "txt.att.Col", 1), VORN_E_KIND);
  FAILS(m, vorn_entry_attribute(m, 0, "\xFF", &value), VORN_E_TEXT);
  FAILS(m, vorn_entry_attribute(m, 15, "att.Col", &value), VORN_E_INDEX);
  FAILS(m, vorn_entry_attribute(m, 0, "att.Col", NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_entry_attribute(m, 0, NULL, &value), VORN_E_ARGUMENT);
  FAILS(m, vorn_set_entry_attribute(m, 0, "att.Lay", 16), VORN_E_ARGUMENT);

  /* The struct setter: the text's own attributes set back as they are, then a line type. */
  CHECK(vorn_entry_kind(m, 3, &kind) == VORN_OK && kind == VORN_TEXT);
  CHECK(vorn_entry_attr(m, 3, &before) == VORN_OK && vorn_set_entry_attr(m, 3, &before) == VORN_OK);
  attr = before;
  attr.layer = (attr.layer + 1) % 16;
  attr.line_type += 1;
  FAILS(m, vorn_set_entry_attr(m, 3, &attr), VORN_E_KIND);
  CHECK(strcmp(vorn_last_error(m),
               "the writer does not write txt.att.Ltp of a Text: it cannot be changed") == 0);
  CHECK(vorn_entry_attr(m, 3, &attr) == VORN_OK && memcmp(&attr, &before, sizeof attr) == 0);
  attr.ip_no = 5;
  FAILS(m, vorn_set_entry_attr(m, 3, &attr), VORN_E_KIND);
  vorn_free(m);
}

/* Copies of every kind with every field, all three attribute sets of a dimension included; copies
   that follow a map, the originals staying; and every refusal, with nothing appended. */
static void Copies(void) {
  static const int32_t kAll[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  static const int32_t kText[] = {3, 3}, kBad[] = {2, 99};
  vorn_model* m = vorn_create();
  vorn_matrix move, skew = {1, 0.5, 0, 1, 0, 0}, flat = {1, 0, 0, 0, 0, 0};
  vorn_transform_report report;
  double v[VORN_GEOMETRY_MAX], w[VORN_GEOMETRY_MAX];
  int32_t positions[15], count = 0, k, n = 0, f, kind = 0, copied = 0, value = 0, again = 0;
  const char *name = NULL, *text = NULL;
  char original[64];
  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(vorn_copy_entries(m, kAll, 15, NULL, 0, positions, NULL) == VORN_OK);
  CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 30);
  for (k = 0; k < 15; ++k) {
    CHECK(positions[k] == 15 + k);
    CHECK(vorn_entry_kind(m, k, &kind) == VORN_OK);
    CHECK(vorn_entry_kind(m, positions[k], &copied) == VORN_OK && copied == kind);
    CHECK(vorn_entry_geometry(m, k, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    CHECK(vorn_entry_geometry(m, positions[k], w, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    /* A copied polyline takes a curve number of its own. */
    if (kind == VORN_LINE) {
      CHECK(v[0] == 1 && w[0] == 2);
      w[0] = v[0];
    }
    CHECK(memcmp(v, w, (size_t)n * sizeof v[0]) == 0);
    CHECK(vorn_kind_attribute_count(kind, &n) == VORN_OK);
    for (f = 0; f < n; ++f) {
      CHECK(vorn_kind_attribute(kind, f, &name, NULL) == VORN_OK);
      CHECK(vorn_entry_attribute(m, k, name, &value) == VORN_OK);
      CHECK(vorn_entry_attribute(m, positions[k], name, &again) == VORN_OK && again == value);
    }
    for (f = VORN_FIELD_CONTENT; f <= VORN_FIELD_FONT; ++f) {
      if (vorn_entry_text(m, k, f, &text, NULL) != VORN_OK) continue;
      snprintf(original, sizeof original, "%s", text);
      CHECK(vorn_entry_text(m, positions[k], f, &text, NULL) == VORN_OK);
      CHECK(strcmp(text, original) == 0);
    }
  }

  /* The text twice, moved: two copies, the original where it was. */
  vorn_matrix_move(&move, 10, 0);
  vorn_transform_report_init(&report);
  CHECK(vorn_copy_entries(m, kText, 2, &move, 1, positions, &report) == VORN_OK);
  CHECK(positions[0] == 30 && positions[1] == 31 && report.transformed == 2);
  CHECK(vorn_entry_geometry(m, 3, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
  CHECK(vorn_entry_geometry(m, 31, w, VORN_GEOMETRY_MAX, &n) == VORN_OK && w[6] == v[6] + 10);

  /* Refused, with nothing appended and the positions untouched. */
  positions[0] = -1;
  FAILS(m, vorn_copy_entries(m, kText, 1, &skew, 1, positions, &report), VORN_E_REFUSED);
  CHECK(report.refused && report.inexact == 1 && report.first_inexact[0] == 32);
  FAILS(m, vorn_copy_entries(m, kBad, 2, NULL, 0, positions, NULL), VORN_E_INDEX);
  FAILS(m, vorn_copy_entries(m, kText, 1, &flat, 0, positions, &report), VORN_E_ARGUMENT);
  FAILS(m, vorn_copy_entries(m, NULL, 1, NULL, 0, positions, NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_copy_entries(m, kText, -1, NULL, 0, positions, NULL), VORN_E_ARGUMENT);
  CHECK(positions[0] == -1);
  CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 32);
  /* Bent, not refused: the words are the copy's. */
  CHECK(vorn_copy_entries(m, kText, 1, &skew, 0, NULL, NULL) == VORN_OK);
  CHECK(vorn_inexact_text(m, &text) == VORN_OK &&
        strcmp(text,
               "1 entity cannot follow the map exactly and was brought as close as it allows: "
               "1 Text") == 0);
  vorn_free(m);
}

static void Verdict(void) {
  static const int32_t kRisks[VORN_RISK_COUNT] = {1, 1, 1, 1, 2, 1};
  static const char* const kNames[VORN_RISK_COUNT] = {
      "NulCut", "BadNumbers", "IgnoredLines", "BlockReferences", "Losses", "Changes"};
  vorn_model* m = vorn_create();
  vorn_write_options options;
  vorn_write_report report;
  vorn_change change;
  const char* text = NULL;
  const char* bytes = NULL;
  int64_t size = 0;
  int32_t count = -1;
  int risk, k;
  char refused[sizeof kRiskyVerdict + 32];
  CHECK(vorn_read_bytes(m, kRisky, (int64_t)sizeof kRisky - 1, NULL) == VORN_OK);
  /* Unrefused, every risk is counted and worded, and the bytes are written. */
  vorn_write_report_init(&report);
  CHECK(vorn_write_bytes(m, NULL, &report, &bytes, &size) == VORN_OK && size > 0);
  CHECK(!report.refused && report.refused_by == 0);
  for (k = 0; k < VORN_RISK_COUNT; ++k) CHECK(report.risks[k] == kRisks[k]);
  CHECK(vorn_verdict_text(m, &text) == VORN_OK && strcmp(text, kRiskyVerdict) == 0);
  snprintf(refused, sizeof refused, "%s; nothing is written", kRiskyVerdict);
  /* Each option refuses its own risk, and no other's. */
  for (risk = 0; risk < VORN_RISK_COUNT; ++risk) {
    int32_t* const refuse[VORN_RISK_COUNT] = {
        &options.refuse_nul_cut, &options.refuse_bad_numbers, &options.refuse_ignored_lines,
        &options.refuse_blocks,  &options.refuse_losses,      &options.refuse_changes};
    vorn_write_options_init(&options);
    *refuse[risk] = 1;
    vorn_write_report_init(&report);
    bytes = NULL;
    FAILS(m, vorn_write_bytes(m, &options, &report, &bytes, &size), VORN_E_REFUSED);
    CHECK(bytes == NULL && report.refused && report.refused_by == (int32_t)1 << risk);
    CHECK(strcmp(vorn_last_error(m), refused) == 0);
    CHECK(vorn_verdict_text(m, &text) == VORN_OK && strcmp(text, refused) == 0);
    CHECK(strcmp(vorn_risk_name(risk), kNames[risk]) == 0);
  }
  CHECK(strcmp(vorn_risk_name(VORN_RISK_COUNT), "") == 0 && strcmp(vorn_risk_name(-1), "") == 0);
  /* The change, listed with its entry, field and values. */
  vorn_write_report_init(&report);
  CHECK(vorn_check_write(m, NULL, &report) == VORN_OK);
  CHECK(report.changed == 1 && report.values_changed == 1 && report.first_changes_n == 1 &&
        report.first_changes[0] == 3);
  CHECK(vorn_change_count(m, VORN_CHANGE_SIZE_KIND, &count) == VORN_OK && count == 1);
  CHECK(vorn_change_count(m, VORN_CHANGE_FONT, &count) == VORN_OK && count == 0);
  FAILS(m, vorn_change_count(m, VORN_CHANGE_COUNT, &count), VORN_E_ARGUMENT);
  vorn_change_init(&change);
  CHECK(vorn_change_at(m, 0, &change) == VORN_OK);
  CHECK(change.index == 3 && change.kind == VORN_TEXT && change.rule == VORN_CHANGE_SIZE_KIND);
  CHECK(strcmp(change.field, "txt.cn") == 0 && strcmp(change.before, "-3") == 0 &&
        strcmp(change.after, "1") == 0);
  FAILS(m, vorn_change_at(m, 1, &change), VORN_E_INDEX);
  FAILS(m, vorn_change_at(m, -1, &change), VORN_E_INDEX);
  FAILS(m, vorn_change_at(m, 0, NULL), VORN_E_ARGUMENT);
  CHECK(vorn_change_text(m, &text) == VORN_OK &&
        strcmp(text, "1 value comes back different in 1 entity: 1 by SizeKind") == 0);
  CHECK(strcmp(vorn_change_rule_name(VORN_CHANGE_SOLID_CORNERS), "SolidCorners") == 0 &&
        strcmp(vorn_change_rule_name(VORN_CHANGE_COUNT), "") == 0);
  /* A new read forgets the report; a clean one runs no risk of the read. */
  CHECK(vorn_read_bytes(m, "0 0 1 1\r\n", 9, NULL) == VORN_OK);
  CHECK(vorn_verdict_text(m, &text) == VORN_OK && strcmp(text, "") == 0);
  FAILS(m, vorn_change_at(m, 0, &change), VORN_E_INDEX);
  vorn_write_options_init(&options);
  options.refuse_nul_cut = options.refuse_bad_numbers = options.refuse_ignored_lines = 1;
  options.refuse_changes = 1;
  vorn_write_report_init(&report);
  CHECK(vorn_write_bytes(m, &options, &report, &bytes, &size) == VORN_OK);
  CHECK(report.refused_by == 0 && report.risks[VORN_RISK_NUL_CUT] == 0);
  vorn_free(m);
  /* A model never read has no read to judge. */
  m = vorn_create();
  {
    const double line[] = {0, 0, 1, 1};
    CHECK(vorn_append(m, VORN_LINE, line, 4, NULL) == VORN_OK);
  }
  vorn_write_report_init(&report);
  CHECK(vorn_check_write(m, &options, &report) == VORN_OK && !report.refused);
  for (k = 0; k < VORN_RISK_COUNT; ++k) CHECK(report.risks[k] == 0);
  vorn_free(m);
}

/* Appended entities take the place a tool gives them. */
static void InsertAndReplace(void) {
  vorn_model* m = vorn_create();
  const double a[] = {1, 1}, b[] = {2, 2}, c[] = {3, 3}, d[] = {4, 4};
  double v[VORN_GEOMETRY_MAX];
  int32_t n = 0, i;
  double xs[4];
  CHECK(vorn_append(m, VORN_POINT, a, 2, NULL) == VORN_OK);
  CHECK(vorn_append(m, VORN_POINT, b, 2, NULL) == VORN_OK);
  CHECK(vorn_append(m, VORN_POINT, c, 2, NULL) == VORN_OK);
  CHECK(vorn_insert_appended(m, 0, 1) == VORN_OK); /* 3 1 2 */
  CHECK(vorn_append(m, VORN_POINT, d, 2, NULL) == VORN_OK);
  CHECK(vorn_replace_entry(m, 1, 1) == VORN_OK); /* 3 4 2 */
  FAILS(m, vorn_insert_appended(m, 4, 1), VORN_E_INDEX);
  FAILS(m, vorn_replace_entry(m, 2, 1), VORN_E_INDEX);
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 3);
  for (i = 0; i < 3; ++i) {
    CHECK(vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    xs[i] = v[0];
  }
  CHECK(xs[0] == 3 && xs[1] == 4 && xs[2] == 2);
  vorn_free(m);
}

/* A map for every entry or for chosen ones, the maps to start from, and the refusal of a map
   that some entry cannot follow exactly. */
static void Transforms(void) {
  static const char kDrawing[] = "0 0 10 0\r\nci 5 5 2\r\nch 0 0 1 0 \"a\r\n";
  vorn_model* m = vorn_create();
  vorn_matrix move, turn, both, back, skew = {1, 0.5, 0, 1, 0, 0}, flat = {1, 0, 0, 0, 0, 0};
  vorn_transform_report report;
  double v[VORN_GEOMETRY_MAX];
  int32_t n = 0, kind = 0;
  const int32_t first[] = {0, 0}, bad[] = {3};
  vorn_matrix_move(&move, 2, 3);
  vorn_matrix_rotate(&turn, 90, 0, 0);
  CHECK(turn.a == 0 && turn.b == -1 && turn.c == 1 && turn.d == 0);
  vorn_matrix_then(&both, &move, &turn);
  vorn_matrix_inverse(&back, &both);
  CHECK(both.e == -3 && both.f == 2 && back.e == 2 * 0 - 2 && back.f == -3);
  CHECK(vorn_read_bytes(m, kDrawing, (int64_t)strlen(kDrawing), NULL) == VORN_OK);

  vorn_transform_report_init(&report);
  CHECK(vorn_transform(m, &move, first, 2, 0, &report) == VORN_OK && report.transformed == 1);
  CHECK(vorn_entry_geometry(m, 0, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
  CHECK(v[1] == 2 && v[2] == 3 && v[3] == 12 && v[4] == 3); /* the line's ends, after its flag */
  FAILS(m, vorn_transform(m, &move, bad, 1, 0, &report), VORN_E_INDEX);
  FAILS(m, vorn_transform(m, &flat, NULL, 0, 0, &report), VORN_E_ARGUMENT);
  FAILS(m, vorn_transform(m, NULL, NULL, 0, 0, &report), VORN_E_ARGUMENT);
  /* A skew bends the text: refused when asked, reported otherwise. */
  vorn_transform_report_init(&report);
  FAILS(m, vorn_transform(m, &skew, NULL, 0, 1, &report), VORN_E_REFUSED);
  CHECK(report.refused && report.inexact == 1 && report.inexact_by_kind[VORN_TEXT] == 1 &&
        report.first_inexact_n == 1 && report.first_inexact[0] == 2);
  CHECK(vorn_entry_geometry(m, 0, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[1] == 2);
  CHECK(vorn_transform(m, &skew, NULL, 0, 0, &report) == VORN_OK && report.transformed == 3);
  /* The circle became a whole ellipse, in its place, from 0 to 360. */
  CHECK(vorn_entry_kind(m, 1, &kind) == VORN_OK && kind == VORN_ARC);
  CHECK(vorn_entry_geometry(m, 1, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[3] == 0 && v[4] == 360);
  vorn_free(m);
}

/* What each kind's geometry numbers are, asked without a model: the rows named and paired as
   the interface promises, every error road (nothing written), and a tool that moves every kind
   by the roles alone, which must agree with vorn_transform number for number. */
static void Describe(void) {
  vorn_model* moved = vorn_create();
  vorn_model* m = vorn_create();
  vorn_field_info info;
  vorn_matrix move;
  double v[VORN_GEOMETRY_MAX], w[VORN_GEOMETRY_MAX];
  int32_t n = -1, count = 0, kind = 0, i, k, fields = 0, points;
  unsigned kinds = 0;

  vorn_field_info_init(&info);
  CHECK(info.size == sizeof info && info.role == 0 && info.name == NULL);
  CHECK(vorn_kind_field_count(VORN_LINE, &n) == VORN_OK && n == 5);
  CHECK(vorn_kind_field(VORN_LINE, 1, &info) == VORN_OK && info.size == sizeof info);
  CHECK(info.role == VORN_ROLE_POINT_X && info.partner == 2 && !info.integer &&
        strcmp(info.name, "x1") == 0);
  CHECK(vorn_kind_field(VORN_LINE, 2, &info) == VORN_OK && info.role == VORN_ROLE_POINT_Y &&
        info.partner == 1 && strcmp(info.name, "y1") == 0);
  CHECK(vorn_kind_field(VORN_LINE, 0, &info) == VORN_OK && info.role == VORN_ROLE_CODE &&
        info.partner == -1 && info.integer && strcmp(info.name, "CrvNo") == 0);
  CHECK(vorn_kind_field(VORN_TEXT, 8, &info) == VORN_OK && info.role == VORN_ROLE_VECTOR_X &&
        info.partner == 9 && strcmp(info.name, "x2") == 0);
  CHECK(vorn_kind_field(VORN_ARC, 2, &info) == VORN_OK && info.role == VORN_ROLE_LENGTH &&
        strcmp(info.name, "cr") == 0);
  CHECK(vorn_kind_field_count(VORN_DIM, &n) == VORN_OK && n == VORN_GEOMETRY_MAX);
  CHECK(vorn_kind_field(VORN_DIM, 11, &info) == VORN_OK && info.role == VORN_ROLE_POINT_X &&
        info.partner == 12 && strcmp(info.name, "txt.x1") == 0);

  /* Errors write nothing. */
  n = -1;
  CHECK(vorn_kind_field_count(0, &n) == VORN_E_KIND && n == -1);
  CHECK(vorn_kind_field_count(VORN_SOLIDG + 1, &n) == VORN_E_KIND && n == -1);
  CHECK(vorn_kind_field_count(VORN_LINE, NULL) == VORN_E_ARGUMENT);
  memset(&info, 0x7F, sizeof info);
  info.size = sizeof info;
  CHECK(vorn_kind_field(-1, 0, &info) == VORN_E_KIND);
  CHECK(vorn_kind_field(VORN_LINE, 5, &info) == VORN_E_INDEX);
  CHECK(vorn_kind_field(VORN_LINE, -1, &info) == VORN_E_INDEX);
  CHECK(vorn_kind_field(VORN_LINE, 0, NULL) == VORN_E_ARGUMENT);
  info.size = 0;
  CHECK(vorn_kind_field(VORN_LINE, 0, &info) == VORN_E_ARGUMENT);
  CHECK(info.size == 0 && info.role == 0x7F7F7F7F && info.partner == 0x7F7F7F7F);
  /* A caller's struct without the name gets the members it has and not one byte more. */
  info.size = offsetof(vorn_field_info, name);
  CHECK(vorn_kind_field(VORN_LINE, 3, &info) == VORN_OK && info.partner == 4);
  CHECK(((const unsigned char*)&info)[offsetof(vorn_field_info, name)] == 0x7F);

  /* Every kind moved by its roles alone matches the transform's move. */
  vorn_matrix_move(&move, 3.5, -7.25);
  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(vorn_read_bytes(moved, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(vorn_transform(moved, &move, NULL, 0, 0, NULL) == VORN_OK);
  CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 15);
  for (i = 0; i < count; ++i) {
    CHECK(vorn_entry_kind(m, i, &kind) == VORN_OK && kind >= VORN_LINE && kind <= VORN_SOLIDG);
    CHECK(vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    CHECK(vorn_kind_field_count(kind, &fields) == VORN_OK && fields == n);
    kinds |= 1u << kind;
    points = 0;
    for (k = 0; k < n; ++k) {
      vorn_field_info_init(&info);
      CHECK(vorn_kind_field(kind, k, &info) == VORN_OK && info.name != NULL && info.name[0]);
      if (info.role != VORN_ROLE_POINT_X) continue;
      CHECK(info.partner == k + 1);
      v[k] += 3.5;
      v[k + 1] += -7.25;
      ++points;
    }
    CHECK(points > 0);
    CHECK(vorn_set_entry_geometry(m, i, v, n) == VORN_OK);
    CHECK(vorn_entry_geometry(moved, i, w, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    for (k = 0; k < n; ++k) CHECK(v[k] == w[k]);
  }
  CHECK(kinds == 0xFFFEu); /* kinds 1 to 15 */
  vorn_free(m);
  vorn_free(moved);
}

/* Many entries in one call agree with the calls for one entry, and refuse as they do. */
static void Bulk(void) {
  vorn_model* m = vorn_create();
  int32_t count = 0, i, k, n = 0, kinds[32], kind = 0, indexes[4], rows = -1, texts = 0;
  int32_t counts[VORN_SOLIDG + 1];
  vorn_attr attrs[32], a;
  double all[32 * VORN_GEOMETRY_MAX], v[VORN_GEOMETRY_MAX], lines[4 * 5];
  int64_t size = -1, at = 0, bytes = 0;
  const char *block = NULL, *name = NULL;
  char everything[2048];

  /* Every kind, and every kind again, so that each has two entries. */
  snprintf(everything, sizeof everything, "%s%s", kEveryKind, kEveryKind);
  CHECK(vorn_read_bytes(m, everything, (int64_t)strlen(everything), NULL) == VORN_OK);
  CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 30);
  CHECK(vorn_entries(m, 0, count, kinds, attrs) == VORN_OK);
  FAILS(m, vorn_entries_geometry(m, 0, count, all, 10, &size), VORN_E_BUFFER);
  CHECK(size > 10);
  CHECK(vorn_entries_geometry(m, 0, count, all, 32 * VORN_GEOMETRY_MAX, &size) == VORN_OK);
  for (i = 0; i < count; ++i) {
    CHECK(vorn_entry_kind(m, i, &kind) == VORN_OK && kinds[i] == kind);
    CHECK(vorn_entry_attr(m, i, &a) == VORN_OK && memcmp(&a, &attrs[i], sizeof a) == 0);
    CHECK(vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &n) == VORN_OK);
    for (k = 0; k < n; ++k) CHECK(all[at + k] == v[k]);
    at += n;
  }
  CHECK(at == size);
  /* A run inside, an empty run at the end, runs that leave the entries. */
  CHECK(vorn_entries(m, 29, 1, kinds, NULL) == VORN_OK && kinds[0] == VORN_SOLIDG);
  CHECK(vorn_entries(m, 30, 0, NULL, NULL) == VORN_OK);
  FAILS(m, vorn_entries(m, 29, 2, kinds, attrs), VORN_E_INDEX);
  FAILS(m, vorn_entries(m, -1, 1, kinds, attrs), VORN_E_INDEX);
  FAILS(m, vorn_entries(m, 0, -1, kinds, attrs), VORN_E_INDEX);
  FAILS(m, vorn_entries_geometry(m, 0, 1, all, 100, NULL), VORN_E_ARGUMENT);

  /* Two of every kind; room for some kinds only counts those. */
  CHECK(vorn_kind_counts(m, counts, VORN_SOLIDG + 1) == VORN_OK);
  for (k = 0; k <= VORN_SOLIDG; ++k) CHECK(counts[k] == (k == 0 ? 0 : 2));
  counts[3] = -1;
  CHECK(vorn_kind_counts(m, counts, 3) == VORN_OK && counts[2] == 2 && counts[3] == -1);
  CHECK(vorn_kind_counts(m, NULL, 0) == VORN_OK);
  FAILS(m, vorn_kind_counts(m, NULL, 16), VORN_E_ARGUMENT);
  FAILS(m, vorn_kind_counts(m, counts, -1), VORN_E_ARGUMENT);

  /* Every line: indexes, rows; too little room gives the count and writes nothing. */
  indexes[0] = -7;
  FAILS(m, vorn_kind_entries(m, VORN_LINE, indexes, lines, 1, &rows), VORN_E_BUFFER);
  CHECK(rows == 2 && indexes[0] == -7);
  CHECK(vorn_kind_entries(m, VORN_LINE, indexes, lines, 4, &rows) == VORN_OK && rows == 2);
  CHECK(indexes[0] == 0 && indexes[1] == 15 && lines[1] == 11 && lines[5 + 4] == 14);
  FAILS(m, vorn_kind_entries(m, 16, NULL, NULL, 0, &rows), VORN_E_KIND);
  /* Set them all; a whole-number field given a fraction, or a count of rows that is not the
     kind's, changes nothing. */
  lines[1] = 1000;
  lines[5 + 1] = 2000;
  CHECK(vorn_set_kind_geometry(m, VORN_LINE, lines, 2) == VORN_OK);
  CHECK(vorn_entry_geometry(m, 15, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[1] == 2000);
  lines[5 + 1] = 3000;
  lines[0] = 0.5;
  FAILS(m, vorn_set_kind_geometry(m, VORN_LINE, lines, 2), VORN_E_ARGUMENT);
  lines[0] = 0;
  FAILS(m, vorn_set_kind_geometry(m, VORN_LINE, lines, 1), VORN_E_ARGUMENT);
  CHECK(vorn_entry_geometry(m, 15, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && v[1] == 2000);

  /* Texts of a kind: one block, a NUL after each. */
  CHECK(vorn_kind_texts(m, VORN_DIM, VORN_FIELD_CONTENT, &texts, &block, &bytes) == VORN_OK);
  CHECK(texts == 2 && bytes == 4 &&
        memcmp(block,
               "9\0"
               "9\0",
               4) == 0);
  CHECK(vorn_kind_texts(m, VORN_BLOCK, VORN_FIELD_CONTENT, &texts, &block, NULL) == VORN_OK);
  CHECK(texts == 2 && strcmp(block, "blk") == 0);
  FAILS(m, vorn_kind_texts(m, VORN_BLOCK, VORN_FIELD_FONT, &texts, &block, NULL), VORN_E_KIND);
  FAILS(m, vorn_kind_texts(m, VORN_LINE, VORN_FIELD_CONTENT, &texts, &block, NULL), VORN_E_KIND);

  /* The names of the text fields. */
  CHECK(vorn_kind_text_field(VORN_TEXT, VORN_FIELD_CONTENT, &name) == VORN_OK &&
        strcmp(name, "st") == 0);
  CHECK(vorn_kind_text_field(VORN_DIM, VORN_FIELD_FONT, &name) == VORN_OK &&
        strcmp(name, "txt.fo") == 0);
  CHECK(vorn_kind_text_field(VORN_BLOCK, VORN_FIELD_CONTENT, &name) == VORN_OK &&
        strcmp(name, "nam") == 0);
  CHECK(vorn_kind_text_field(VORN_LINE, VORN_FIELD_CONTENT, &name) == VORN_E_KIND);
  CHECK(vorn_kind_text_field(0, VORN_FIELD_CONTENT, &name) == VORN_E_KIND);
  CHECK(vorn_kind_text_field(VORN_TEXT, 2, &name) == VORN_E_KIND);
  CHECK(vorn_kind_text_field(VORN_TEXT, VORN_FIELD_FONT, NULL) == VORN_E_ARGUMENT);
  vorn_free(m);
}

/* The host's current settings, the size table and the encodings of a read. */
static void Settings(void) {
  static const char kHeader[] =
      "lg2\r\nly5\r\nlc3\r\nlt2\r\nlw7\r\ncn0 2.5 3 0.5 6\r\ncn\"$<font>\r\n"
      "hcw 1 2 3 4 5 6 7 8 9 10.5\r\nhcc 1 2 3 4 5 6 7 8 9 11\r\n0 0 1 1\r\n";
  static const char kUtf16[] =
      "\xFF\xFE"
      "0\0 \0"
      "0\0 \0"
      "1\0 \0"
      "1\0";
  vorn_model* m = vorn_create();
  vorn_settings s;
  vorn_text_size t;
  vorn_read_report report;
  const char* font = NULL;
  vorn_settings_init(&s);
  CHECK(vorn_get_settings(m, &s) == VORN_OK && s.size_kind == 1 && s.text_width == 2 &&
        s.encoding_read == VORN_ENCODING_ANSI && s.encoding_written == VORN_ENCODING_ANSI);
  CHECK(vorn_read_bytes(m, kHeader, (int64_t)strlen(kHeader), NULL) == VORN_OK);
  CHECK(vorn_get_settings(m, &s) == VORN_OK);
  CHECK(s.layer_group == 2 && s.layer == 5 && s.colour == 3 && s.line_type == 2 && s.width == 7);
  CHECK(s.size_kind == 0 && s.text_width == 2.5 && s.text_height == 3 && s.text_spacing == 0.5 &&
        s.text_colour == 6);
  CHECK(vorn_current_font(m, &font) == VORN_OK && strcmp(font, "<font>") == 0);
  CHECK(vorn_size_table(m, 1, &t) == VORN_OK && t.width == 1 && t.colour == 1);
  CHECK(vorn_size_table(m, 10, &t) == VORN_OK && t.width == 10.5 && t.height == 3 &&
        t.colour == 11);
  FAILS(m, vorn_size_table(m, 0, &t), VORN_E_ARGUMENT);
  FAILS(m, vorn_size_table(m, 11, &t), VORN_E_ARGUMENT);
  vorn_read_report_init(&report);
  CHECK(vorn_read_bytes(m, kUtf16, (int64_t)sizeof kUtf16 - 1, &report) == VORN_OK);
  CHECK(report.encoding == VORN_ENCODING_UTF16LE && !report.odd_byte);
  CHECK(vorn_get_settings(m, &s) == VORN_OK && s.encoding_read == VORN_ENCODING_UTF16LE &&
        s.encoding_written == VORN_ENCODING_ANSI);
  /* A UTF-16 file of odd length: its last byte, half a code unit, is said. */
  CHECK(vorn_read_bytes(m,
                        "\xFF\xFE"
                        "1\0x",
                        5, &report) == VORN_OK);
  CHECK(report.odd_byte == 1);
  vorn_free(m);
}

/* A text in the drawing's current style, and the settings that give it: the first base point,
   the font a new text gets (the default font when the file gave none), beside the sizes and
   the layer; a settings struct of version 4 gets neither. */
static void CurrentStyle(void) {
  static const char kHeader[] =
      "lg2\r\nly5\r\nlc3\r\ncn0 2.5 3 0.5 6\r\ncn\"$<font>\r\ncc6\r\ncc2\r\nlg7\r\ncn4\r\n";
  /* "<", full-width M and S, a blank, the katakana go-shi-kku, ">" */
  static const char kDefault[] =
      "<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>";
  static const double kLabel[] = {0, 6, 0, 2.5, 3, 0.5, 1, 2, 0, 1};
  vorn_model* m = vorn_create();
  vorn_settings s;
  vorn_attr attr;
  double v[VORN_GEOMETRY_MAX];
  const char* text = NULL;
  int32_t n = 0;
  CHECK(strcmp(vorn_default_font(), kDefault) == 0);
  vorn_settings_init(&s);
  CHECK(vorn_get_settings(m, &s) == VORN_OK && s.base_point == 0 && strcmp(s.font, kDefault) == 0);
  CHECK(vorn_read_bytes(m, kHeader, (int64_t)strlen(kHeader), NULL) == VORN_OK);
  CHECK(vorn_get_settings(m, &s) == VORN_OK && s.base_point == 6 && strcmp(s.font, "<font>") == 0);
  memset(&s, 0x5A, sizeof s);
  vorn_settings_init_size(&s, 64);
  CHECK(vorn_get_settings(m, &s) == VORN_OK && s.size_kind == 0 && s.base_point == 0x5A5A5A5A);

  /* Whatever the pending attributes say. */
  CHECK(vorn_a_layer_group(m, 9) == VORN_OK && vorn_a_base_point(m, 1) == VORN_OK);
  CHECK(vorn_a_font(m, "<pending>") == VORN_OK);
  CHECK(vorn_append_text(m, "label", 1, 2, 90) == VORN_OK);
  CHECK(vorn_entry_geometry(m, 0, v, VORN_GEOMETRY_MAX, &n) == VORN_OK && n == 10);
  CHECK(memcmp(v, kLabel, sizeof kLabel) == 0);
  CHECK(vorn_entry_attr(m, 0, &attr) == VORN_OK && attr.layer_group == 2 && attr.layer == 5 &&
        attr.colour == 6 && attr.flags == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_FONT, &text, NULL) == VORN_OK &&
        strcmp(text, "<font>") == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK &&
        strcmp(text, "label") == 0);
  FAILS(m, vorn_append_text(m, "", 0, 0, 0), VORN_E_ARGUMENT);
  FAILS(m, vorn_append_text(m, "  ", 0, 0, 0), VORN_E_ARGUMENT);
  FAILS(m, vorn_append_text(m, "a\nb", 0, 0, 0), VORN_E_ARGUMENT);
  FAILS(m, vorn_append_text(m, "a", 0, 0, 1.0 / 0.0), VORN_E_ARGUMENT);
  FAILS(m, vorn_append_text(m, "\xFF", 0, 0, 0), VORN_E_TEXT);
  FAILS(m, vorn_append_text(m, NULL, 0, 0, 0), VORN_E_ARGUMENT);
  CHECK(vorn_entry_count(m, &n) == VORN_OK && n == 1);
  vorn_free(m);
}

/* A text the handle handed out, passed straight back into a call on the same handle: the
   current font as the pending font, an entry's text as another's, the last message as a
   content. */
static void HandedBack(void) {
  static const char kDrawing[] = "cn\"$<font>\r\nch 0 0 1 0 \"first\r\nch 0 0 1 0 \"second\r\n";
  static const double kText[] = {0, 5, 5, 1, 0};
  vorn_model* m = vorn_create();
  const char* text = NULL;
  char message[128];
  CHECK(vorn_read_bytes(m, kDrawing, (int64_t)strlen(kDrawing), NULL) == VORN_OK);
  CHECK(vorn_current_font(m, &text) == VORN_OK && vorn_a_font(m, text) == VORN_OK);
  CHECK(vorn_append(m, VORN_TEXT, kText, 5, "third") == VORN_OK);
  CHECK(vorn_entry_text(m, 2, VORN_FIELD_FONT, &text, NULL) == VORN_OK &&
        strcmp(text, "<font>") == 0);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK);
  CHECK(vorn_set_entry_text(m, 1, VORN_FIELD_CONTENT, text) == VORN_OK);
  CHECK(vorn_entry_text(m, 1, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK &&
        strcmp(text, "first") == 0);
  FAILS(m, vorn_entry_kind(m, 9, &(int32_t){0}), VORN_E_INDEX);
  snprintf(message, sizeof message, "%s", vorn_last_error(m));
  CHECK(vorn_set_entry_text(m, 0, VORN_FIELD_CONTENT, vorn_last_error(m)) == VORN_OK);
  CHECK(vorn_entry_text(m, 0, VORN_FIELD_CONTENT, &text, NULL) == VORN_OK &&
        strcmp(text, message) == 0 && strlen(message) > 0);
  CHECK(strcmp(vorn_last_error(m), "") == 0);
  vorn_free(m);
}

/* Whether the output holds a text: the UTF-8 offset of the first character it cannot, by the
   library's own table of code page 932, which holds the full-width tilde, minus and cent sign
   but not the wave dash, the minus sign and the cent sign that other converters take for them. */
static void Held(void) {
  struct {
    const char* text;
    int32_t ansi, utf8;
  } const kCases[] = {
      {"abc", -1, -1},
      {"ab\xE3\x80\x9C", 2, -1},                        /* U+301C wave dash */
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE2\x88\x92", 6, -1},  /* 日本, U+2212 minus sign */
      {"x\xC2\xA2", 1, -1},                             /* U+00A2 cent sign */
      {"\xEF\xBD\x9E\xEF\xBC\x8D\xEF\xBF\xA0", -1, -1}, /* U+FF5E, U+FF0D, U+FFE0 */
      {"a\tb", 1, 1},                                   /* a control character */
      {"", -1, -1},
  };
  vorn_model* m = vorn_create();
  int32_t offset = 0;
  size_t k;
  for (k = 0; k < sizeof kCases / sizeof kCases[0]; ++k) {
    CHECK(vorn_set_output_encoding(m, VORN_ENCODING_ANSI) == VORN_OK);
    CHECK(vorn_first_not_held(m, kCases[k].text, &offset) == VORN_OK && offset == kCases[k].ansi);
    CHECK(vorn_set_output_encoding(m, VORN_ENCODING_UTF8) == VORN_OK);
    CHECK(vorn_first_not_held(m, kCases[k].text, &offset) == VORN_OK && offset == kCases[k].utf8);
  }
  FAILS(m, vorn_first_not_held(m, "\xC3", &offset), VORN_E_TEXT);
  FAILS(m, vorn_first_not_held(m, "a", NULL), VORN_E_ARGUMENT);
  FAILS(m, vorn_first_not_held(m, NULL, &offset), VORN_E_ARGUMENT);
  vorn_free(m);
}

/* Tables the library allocates: every kind's rows with their width, and a run of entries with
   each row's start, the same numbers as the calls into the caller's arrays give. */
static void Tables(void) {
  vorn_model* m = vorn_create();
  const int32_t *indexes = NULL, *kinds = NULL;
  const double* values = NULL;
  const vorn_attr* attrs = NULL;
  const int64_t* starts = NULL;
  int32_t count = 0, kind, rows = -1, width = -1, n = 0, i, k, wanted[4], expectedKinds[32];
  double geometry[4 * VORN_GEOMETRY_MAX], all[32 * VORN_GEOMETRY_MAX];
  vorn_attr expectedAttrs[32];
  int64_t size = 0;
  char everything[2048];
  snprintf(everything, sizeof everything, "%s%s", kEveryKind, kEveryKind);
  CHECK(vorn_read_bytes(m, everything, (int64_t)strlen(everything), NULL) == VORN_OK);
  CHECK(vorn_entry_count(m, &count) == VORN_OK && count == 30);
  for (kind = VORN_LINE; kind <= VORN_SOLIDG; ++kind) {
    CHECK(vorn_kind_entries(m, kind, wanted, geometry, 4, &n) == VORN_OK && n == 2);
    CHECK(vorn_kind_table(m, kind, &indexes, &values, &rows, &width) == VORN_OK);
    CHECK(vorn_kind_field_count(kind, &k) == VORN_OK && rows == 2 && width == k);
    CHECK(memcmp(indexes, wanted, 2 * sizeof wanted[0]) == 0);
    CHECK(memcmp(values, geometry, 2 * (size_t)width * sizeof values[0]) == 0);
  }
  /* Only what is asked for; a kind with no entry has no rows. */
  CHECK(vorn_kind_table(m, VORN_MARK, NULL, &values, &rows, &width) == VORN_OK && rows == 2);
  CHECK(values[0] == 61 && values[width + 4] == 65);
  CHECK(vorn_read_bytes(m, "0 0 1 1\r\n", 9, NULL) == VORN_OK);
  indexes = wanted;
  CHECK(vorn_kind_table(m, VORN_CIRCLE, &indexes, &values, &rows, &width) == VORN_OK);
  CHECK(rows == 0 && width == 3 && indexes == NULL && values == NULL);
  FAILS(m, vorn_kind_table(m, 0, &indexes, &values, &rows, &width), VORN_E_KIND);
  FAILS(m, vorn_kind_table(m, VORN_LINE, &indexes, &values, NULL, &width), VORN_E_ARGUMENT);
  FAILS(m, vorn_kind_table(m, VORN_LINE, &indexes, &values, &rows, NULL), VORN_E_ARGUMENT);

  CHECK(vorn_read_bytes(m, everything, (int64_t)strlen(everything), NULL) == VORN_OK);
  CHECK(vorn_entries(m, 0, count, expectedKinds, expectedAttrs) == VORN_OK);
  CHECK(vorn_entries_geometry(m, 0, count, all, 32 * VORN_GEOMETRY_MAX, &size) == VORN_OK);
  CHECK(vorn_entries_table(m, 0, count, &kinds, &attrs, &starts, &values) == VORN_OK);
  CHECK(memcmp(kinds, expectedKinds, (size_t)count * sizeof kinds[0]) == 0);
  CHECK(memcmp(attrs, expectedAttrs, (size_t)count * sizeof attrs[0]) == 0);
  CHECK(starts[0] == 0 && starts[count] == size);
  CHECK(memcmp(values, all, (size_t)size * sizeof values[0]) == 0);
  for (i = 0; i < count; ++i) {
    CHECK(vorn_kind_field_count(kinds[i], &k) == VORN_OK && starts[i + 1] - starts[i] == k);
  }
  /* A run inside: its own rows from 0. */
  CHECK(vorn_entries_table(m, 3, 2, &kinds, NULL, &starts, &values) == VORN_OK);
  CHECK(kinds[0] == VORN_TEXT && kinds[1] == VORN_POINT && starts[0] == 0 && starts[1] == 10 &&
        starts[2] == 12 && values[10] == 51);
  CHECK(vorn_entries_table(m, 30, 0, &kinds, NULL, &starts, NULL) == VORN_OK && kinds == NULL &&
        starts[0] == 0);
  CHECK(vorn_entries_table(m, 0, 1, NULL, NULL, NULL, NULL) == VORN_OK);
  FAILS(m, vorn_entries_table(m, 29, 2, &kinds, &attrs, &starts, &values), VORN_E_INDEX);
  FAILS(m, vorn_entries_table(m, -1, 1, &kinds, &attrs, &starts, &values), VORN_E_INDEX);
  vorn_free(m);
}

/* What a progress callback saw, and what it tried on the handle whose call it reports. */
typedef struct Progress {
  vorn_model* model;   /* the handle reported on */
  vorn_model* other;   /* another handle, which the callback may use */
  int32_t work;        /* the work of the last report */
  int64_t done, total; /* its numbers */
  int calls, starts, ends, backwards, busy, others_busy, free_it;
} Progress;

static void Report(void* user, int32_t work, int64_t done, int64_t total) {
  Progress* p = (Progress*)user;
  int32_t n = 0;
  vorn_diff_report diff;
  if (p->calls > 0 && p->work == work && done < p->done) ++p->backwards;
  ++p->calls;
  p->starts += done == 0;
  p->ends += done == total;
  p->work = work;
  p->done = done;
  p->total = total;
  /* The handle refuses every call from here, the other handle takes them but one that reads
     this handle's model. */
  p->busy += vorn_entry_count(p->model, &n) == VORN_E_BUSY &&
             vorn_set_progress(p->model, NULL, NULL) == VORN_E_BUSY &&
             vorn_read_bytes(p->model, "0 0 1 1", 7, NULL) == VORN_E_BUSY;
  vorn_diff_report_init(&diff);
  p->others_busy += vorn_entry_count(p->other, &n) == VORN_OK &&
                    vorn_diff(p->other, p->model, &diff) == VORN_E_BUSY;
  if (p->free_it) vorn_free(p->model);
}

/* The thread limit and the progress of reads and write-backs, which stay with the handle across
   reads; a callback cannot break the handle whose call it reports. */
static void Threads(void) {
  vorn_model* m = vorn_create();
  vorn_model* other = vorn_create();
  Progress p;
  const char* bytes = NULL;
  char first[512];
  int64_t size = 0, firstSize = 0;
  memset(&p, 0, sizeof p);
  p.model = m;
  p.other = other;
  FAILS(m, vorn_set_max_threads(m, -1), VORN_E_ARGUMENT);
  CHECK(vorn_set_max_threads(m, 1) == VORN_OK);
  CHECK(vorn_set_progress(m, Report, &p) == VORN_OK);
  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(p.calls >= 2 && p.starts >= 1 && p.ends == 1 && p.backwards == 0);
  CHECK(p.work == VORN_WORK_READING && p.done == p.total && p.total > 0);
  CHECK(p.busy == p.calls && p.others_busy == p.calls);
  memset(&p.work, 0, sizeof p - offsetof(Progress, work));
  CHECK(vorn_write_bytes(m, NULL, NULL, &bytes, &size) == VORN_OK);
  CHECK(p.calls >= 2 && p.ends == 1 && p.work == VORN_WORK_WRITING && p.total == 15);
  CHECK(size > 0 && (size_t)size < sizeof first);
  memcpy(first, bytes, (size_t)size);
  firstSize = size;
  /* Cleared, nobody is told; the thread limit of every core gives the same bytes. */
  CHECK(vorn_set_progress(m, NULL, NULL) == VORN_OK && vorn_set_max_threads(m, 0) == VORN_OK);
  p.calls = 0;
  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(vorn_write_bytes(m, NULL, NULL, &bytes, &size) == VORN_OK && p.calls == 0);
  CHECK(size == firstSize && memcmp(bytes, first, (size_t)size) == 0);
  /* Freed from within its callback: the handle goes when the read returns. */
  CHECK(vorn_set_progress(m, Report, &p) == VORN_OK);
  p.free_it = 1;
  CHECK(vorn_read_bytes(m, kEveryKind, (int64_t)strlen(kEveryKind), NULL) == VORN_OK);
  CHECK(p.calls >= 1);
  vorn_free(other);
}

static void Versions(void) {
  vorn_model* m = vorn_create();
  vorn_read_report report;
  vorn_write_report written;
  const char* bytes = NULL;
  int64_t size = 0;
  CHECK(vorn_interface_version() == VORN_INTERFACE_VERSION);
  CHECK(strlen(vorn_version()) >= 7);
  memset(&report, 0x7F, sizeof report);
  report.size = offsetof(vorn_read_report, ignored);
  CHECK(vorn_read_bytes(m, kTexts, (int64_t)strlen(kTexts), &report) == VORN_OK);
  CHECK(report.size == offsetof(vorn_read_report, ignored) && report.lines == 6);
  CHECK(report.ignored == 0x7F7F7F7F && report.recognised == 0x7F7F7F7F);
  memset(&written, 0, sizeof written);
  FAILS(m, vorn_write_bytes(m, NULL, &written, &bytes, &size), VORN_E_ARGUMENT);
  /* A program of interface version 1 calls the _init functions on its shorter structs: they
     fill the version-1 bytes and not one more. */
  {
    union {
      vorn_write_options options;
      vorn_write_report report;
      vorn_read_report read;
      unsigned char bytes[128];
    } v1;
    memset(&v1, 0x7F, sizeof v1);
    (vorn_write_options_init)(&v1.options);
    CHECK(v1.options.size == 20 && v1.options.reset_writer == 1 && v1.bytes[20] == 0x7F);
    memset(&v1, 0x7F, sizeof v1);
    (vorn_write_report_init)(&v1.report);
    CHECK(v1.report.size == 24 && v1.report.save_failure == 0 && v1.bytes[24] == 0x7F);
    memset(&v1, 0x7F, sizeof v1);
    (vorn_read_report_init)(&v1.read);
    CHECK(v1.read.size == 120 && v1.read.block_references == 0 && v1.bytes[120] == 0x7F);
    memset(&v1, 0x7F, sizeof v1);
    vorn_write_options_init(&v1.options);
    CHECK(v1.options.size == sizeof(vorn_write_options) && v1.options.refuse_losses == 0);
    /* A report of interface version 3 ends before the change report: nothing is written past
       it. */
    memset(&v1, 0x7F, sizeof v1);
    v1.report.size = offsetof(vorn_write_report, changed);
    CHECK(vorn_check_write(m, NULL, &v1.report) == VORN_OK);
    CHECK(v1.report.size == 120 && v1.report.left_out == 1 && v1.bytes[120] == 0x7F);
  }
  vorn_free(m);
}

/* Counts the times needle stands in text. */
static int Occurrences(const char* text, const char* needle) {
  int n = 0;
  for (text = strstr(text, needle); text != NULL; text = strstr(text + 1, needle)) ++n;
  return n;
}

/* Extents, the picture and what changed, on a line, a circle and a text. */
static void Pictures(void) {
  static const char kA[] = "1 2 30 -4\r\nci 5 5 2\r\ncn0 2 3 1 1\r\nch 10 20 1 0 \"abc\r\n";
  /* The circle's radius 2 -> 3 and a point added at the end. */
  static const char kB[] =
      "1 2 30 -4\r\nci 5 5 3\r\ncn0 2 3 1 1\r\nch 10 20 1 0 \"abc\r\npt 1 1\r\n";
  static const struct {
    int32_t index;
    double min_x, min_y, max_x, max_y;
  } kEach[] = {{0, 1, -4, 30, 2}, {1, 3, 3, 7, 7}, {2, 10, 20, 18, 23}};
  vorn_model* a = vorn_create();
  vorn_model* b = vorn_create();
  vorn_model* back = vorn_create();
  vorn_extents e;
  vorn_render_options options;
  vorn_diff_report report;
  vorn_diff_entry d;
  const int32_t chosen[] = {1, 2, 1}, bad[] = {3};
  const char *svg = NULL, *field = NULL, *before = NULL, *after = NULL, *bytes = NULL;
  int64_t size = 0;
  size_t k;
  CHECK(vorn_read_bytes(a, kA, (int64_t)strlen(kA), NULL) == VORN_OK);
  CHECK(vorn_read_bytes(b, kB, (int64_t)strlen(kB), NULL) == VORN_OK);

  for (k = 0; k < sizeof kEach / sizeof kEach[0]; ++k) {
    vorn_extents_init(&e);
    CHECK(vorn_entry_extents(a, kEach[k].index, &e) == VORN_OK && !e.empty);
    CHECK(e.min_x == kEach[k].min_x && e.min_y == kEach[k].min_y && e.max_x == kEach[k].max_x &&
          e.max_y == kEach[k].max_y);
  }
  CHECK(vorn_entries_extents(a, chosen, 3, &e) == VORN_OK && !e.empty);
  CHECK(e.min_x == 3 && e.min_y == 3 && e.max_x == 18 && e.max_y == 23);
  CHECK(vorn_entries_extents(a, NULL, 0, &e) == VORN_OK && !e.empty);
  CHECK(e.min_x == 1 && e.min_y == -4 && e.max_x == 30 && e.max_y == 23);
  CHECK(vorn_entries_extents(a, chosen, 0, &e) == VORN_OK && e.empty && e.max_x == 0);
  FAILS(a, vorn_entry_extents(a, 3, &e), VORN_E_INDEX);
  FAILS(a, vorn_entries_extents(a, bad, 1, &e), VORN_E_INDEX);
  FAILS(a, vorn_entries_extents(a, chosen, -1, &e), VORN_E_ARGUMENT);
  FAILS(a, vorn_entry_extents(a, 0, NULL), VORN_E_ARGUMENT);
  CHECK(vorn_entries_extents(back, NULL, 0, &e) == VORN_OK && e.empty); /* an empty model */

  /* The picture: an element per entity, the black background, the circle highlighted. */
  vorn_render_options_init(&options);
  CHECK(options.width == 800 && options.height == 600 &&
        options.background == VORN_BACKGROUND_WHITE);
  options.width = 200;
  options.background = VORN_BACKGROUND_BLACK;
  CHECK(vorn_render_svg(a, &options, chosen, 1, &svg, &size) == VORN_OK);
  CHECK((int64_t)strlen(svg) == size && strncmp(svg, "<svg ", 5) == 0);
  CHECK(strstr(svg, "width=\"200\" height=\"600\"") != NULL);
  CHECK(strstr(svg, "fill=\"#000000\"/>") != NULL);
  CHECK(Occurrences(svg, "<path ") == 2 && Occurrences(svg, "<text ") == 1);
  CHECK(Occurrences(svg, "stroke=\"#ff00ff\"") == 1 && strstr(svg, ">abc</text>") != NULL);
  CHECK(vorn_render_svg(a, NULL, NULL, 0, &svg, &size) == VORN_OK);
  CHECK(strstr(svg, "fill=\"#ffffff\"/>") != NULL && strstr(svg, "#ff00ff") == NULL);
  FAILS(a, vorn_render_svg(a, NULL, bad, 1, &svg, &size), VORN_E_INDEX);
  options.height = 0;
  FAILS(a, vorn_render_svg(a, &options, NULL, 0, &svg, &size), VORN_E_ARGUMENT);
  options.height = 600;
  options.background = 2;
  FAILS(a, vorn_render_svg(a, &options, NULL, 0, &svg, &size), VORN_E_ARGUMENT);

  /* What changed: the circle's radius, and the point added. */
  vorn_diff_report_init(&report);
  CHECK(vorn_diff(a, b, &report) == VORN_OK);
  CHECK(report.entries == 2 && report.removed == 0 && report.added == 1 && report.changed == 1 &&
        report.same == 2);
  vorn_diff_entry_init(&d);
  CHECK(vorn_diff_entry_at(a, 0, &d) == VORN_OK);
  CHECK(d.change == VORN_DIFF_CHANGED && d.index_a == 1 && d.index_b == 1 &&
        d.kind == VORN_CIRCLE && d.fields == 1);
  CHECK(vorn_diff_field_at(a, 0, 0, &field, &before, &after) == VORN_OK);
  CHECK(strcmp(field, "cr") == 0 && strcmp(before, "2") == 0 && strcmp(after, "3") == 0);
  CHECK(vorn_diff_entry_at(a, 1, &d) == VORN_OK);
  CHECK(d.change == VORN_DIFF_ADDED && d.index_a == -1 && d.index_b == 3 && d.kind == VORN_POINT &&
        d.fields == 0);
  FAILS(a, vorn_diff_entry_at(a, 2, &d), VORN_E_INDEX);
  FAILS(a, vorn_diff_field_at(a, 1, 0, &field, &before, &after), VORN_E_INDEX);
  FAILS(a, vorn_diff(a, NULL, &report), VORN_E_ARGUMENT);
  /* The other way round the point is removed, and the radius goes back. */
  CHECK(vorn_diff(b, a, &report) == VORN_OK && report.removed == 1 && report.added == 0);
  CHECK(vorn_diff_field_at(b, 0, 0, &field, &before, &after) == VORN_OK);
  CHECK(strcmp(before, "3") == 0 && strcmp(after, "2") == 0);
  /* The picture: the shared line and text in grey, the old circle red, the new one and the
     point green. */
  CHECK(vorn_diff_svg(a, b, NULL, &svg, &size) == VORN_OK && (int64_t)strlen(svg) == size);
  CHECK(Occurrences(svg, "#a0a0a0") == 2 && Occurrences(svg, "#ff0000") == 1 &&
        Occurrences(svg, "#00c000") == 2);
  FAILS(a, vorn_diff_svg(a, NULL, NULL, &svg, &size), VORN_E_ARGUMENT);

  /* A model and its write-back read back are the same drawing. */
  CHECK(vorn_write_bytes(b, NULL, NULL, &bytes, &size) == VORN_OK);
  CHECK(vorn_read_bytes(back, bytes, size, NULL) == VORN_OK);
  CHECK(vorn_diff(b, back, &report) == VORN_OK && report.entries == 0 && report.same == 4);
  CHECK(vorn_diff(b, b, NULL) == VORN_OK);
  FAILS(b, vorn_diff_entry_at(b, 0, &d), VORN_E_INDEX);
  vorn_free(back);
  vorn_free(b);
  vorn_free(a);
}

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "usage: vorn_c_test SAMPLE\n");
    return 2;
  }
  NullHandle();
  Sample(argv[1]);
  MissingFile();
  Job();
  Append();
  NotCarried();
  Losses();
  Verdict();
  Words();
  Carried();
  Attributes();
  Copies();
  InsertAndReplace();
  Settings();
  CurrentStyle();
  HandedBack();
  Held();
  Threads();
  Transforms();
  Describe();
  Bulk();
  Tables();
  Versions();
  Pictures();
  if (failures > 0) fprintf(stderr, "%d checks failed\n", failures);
  return failures > 0 ? 1 : 0;
}
