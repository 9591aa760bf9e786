/* The walk a tool makes through the C interface, timed alone: for every entry its kind, its
   attributes, its geometry numbers and its texts, one call each, as a C tool writes it. The
   clients in other languages time the same walk over the same file (scripts/bench --clients)
   and print the same sums, so that each is seen to read every field.

   Usage: vorn_walk_bench FILE RUNS
   Prints: best seconds, the sum of the numbers, the sum of the integers, the text bytes. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "vorn.h"

static double Now(void) {
  struct timespec t;
  timespec_get(&t, TIME_UTC);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(int argc, char* argv[]) {
  if (argc != 3) {
    fprintf(stderr, "usage: vorn_walk_bench FILE RUNS\n");
    return 2;
  }
  vorn_model* m = vorn_create();
  if (m == NULL || vorn_read_file(m, argv[1], NULL) != VORN_OK) {
    fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  /* Which kinds have which text fields, asked once: a call for a field a kind lacks fails,
     and a failure costs more than a call that succeeds. */
  int has_text[VORN_SOLIDG + 1][VORN_FIELD_FONT + 1];
  for (int32_t kind = 0; kind <= VORN_SOLIDG; ++kind)
    for (int32_t field = VORN_FIELD_CONTENT; field <= VORN_FIELD_FONT; ++field) {
      const char* name = NULL;
      has_text[kind][field] = vorn_kind_text_field(kind, field, &name) == VORN_OK;
    }
  int runs = atoi(argv[2]);
  double best = 1e30;
  double numbers = 0;
  long long integers = 0;
  long long text = 0;
  for (int run = 0; run < (runs > 0 ? runs : 1); ++run) {
    double start = Now();
    int32_t count = 0;
    numbers = 0;
    integers = 0;
    text = 0;
    vorn_entry_count(m, &count);
    for (int32_t i = 0; i < count; ++i) {
      int32_t kind = 0;
      int32_t n = 0;
      vorn_attr a;
      double values[VORN_GEOMETRY_MAX];
      vorn_entry_kind(m, i, &kind);
      vorn_entry_attr(m, i, &a);
      integers += kind + a.ip_no + a.layer_group + a.layer + a.colour + a.line_type + a.width +
                  a.flags;
      vorn_entry_geometry(m, i, values, VORN_GEOMETRY_MAX, &n);
      for (int32_t k = 0; k < n; ++k) numbers += values[k];
      /* The text fields the kind has, as the library describes it. */
      for (int32_t field = VORN_FIELD_CONTENT; field <= VORN_FIELD_FONT; ++field) {
        const char* t = NULL;
        int32_t length = 0;
        if (!has_text[kind][field]) continue;
        if (vorn_entry_text(m, i, field, &t, &length) == VORN_OK) text += length;
      }
    }
    double seconds = Now() - start;
    if (seconds < best) best = seconds;
  }
  printf("%.4f %.17g %lld %lld\n", best, numbers, integers, text);
  vorn_free(m);
  return 0;
}
