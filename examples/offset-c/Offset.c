/* offset, in C against vorn.h: moves every entity of the selection the host handed over by
   (DX, DY) and writes the selection back in its new place. It writes the same bytes as the
   C++ example of the same name.

   Usage: offset JWC_TEMP.TXT DX DY
   On any failure the file is left as it was, which the host takes as a cancel. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vorn.h"

/* Moves every point of entry i: the x and y the library names as a point's for its kind.
   Vectors (a text's x2, y2), radii, scales and angles do not move. */
static vorn_status Move(vorn_model* m, int32_t i, double dx, double dy) {
  double v[VORN_GEOMETRY_MAX];
  int32_t kind = 0, n = 0, k;
  vorn_field_info field;
  vorn_status s = vorn_entry_kind(m, i, &kind);
  if (s == VORN_OK) s = vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &n);
  for (k = 0; s == VORN_OK && k < n; ++k) {
    vorn_field_info_init(&field);
    s = vorn_kind_field(kind, k, &field);
    if (s == VORN_OK && field.role == VORN_ROLE_POINT_X) {
      v[k] += dx;
      v[field.partner] += dy;
    }
  }
  return s == VORN_OK ? vorn_set_entry_geometry(m, i, v, n) : s;
}

/* A whole argument as a number, full stop decimals; 0 when it is none. */
static int Number(const char* text, double* v) {
  char* end = NULL;
  if (text[0] == '\0' || text[0] == ' ' || text[0] == '+') return 0;
  *v = strtod(text, &end);
  return *end == '\0' && strpbrk(text, "xX") == NULL;
}

int main(int argc, char* argv[]) {
  double dx = 0, dy = 0;
  int32_t n = 0, i;
  vorn_model* m;
  vorn_write_options options;
  vorn_status s;
  int ok;
  if (argc != 4 || !Number(argv[2], &dx) || !Number(argv[3], &dy)) {
    fprintf(stderr, "usage: offset JWC_TEMP.TXT DX DY\n");
    return 2;
  }
  m = vorn_create();
  if (m == NULL) return 1;
  s = vorn_read_file(m, argv[1], NULL);
  if (s != VORN_OK) {
    /* Bytes that are no UTF-8 name no file: the C++ example refuses them as a usage error. */
    const int usage = s == VORN_E_TEXT;
    fprintf(stderr, usage ? "usage: offset JWC_TEMP.TXT DX DY\n" : "offset: %s\n",
            vorn_last_error(m));
    vorn_free(m);
    return usage ? 2 : 1;
  }
  ok = vorn_entry_count(m, &n) == VORN_OK;
  for (i = 0; ok && i < n; ++i) ok = Move(m, i, dx, dy) == VORN_OK;

  /* The host deletes the selection and draws only what comes back: nothing may be lost, the
     lines after a NUL that cut the read short (the handle keeps its read report) and block
     references (which cannot be written back) included. The verdict says what stood in the
     way. */
  vorn_write_options_init(&options);
  options.refuse_nul_cut = 1;
  options.refuse_blocks = 1;
  options.refuse_losses = 1;
  s = ok ? vorn_write_file(m, argv[1], &options, NULL) : VORN_E_WRITE;
  /* The library's words: the verdict on what stood in the way, or why the save failed. */
  if (s != VORN_OK) fprintf(stderr, "offset: %s\n", vorn_last_error(m));
  vorn_free(m);
  return s == VORN_OK ? 0 : 1;
}
