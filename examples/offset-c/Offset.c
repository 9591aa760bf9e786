/* offset, in C against vorn.h: moves every entity of the selection the host handed over by
   (DX, DY) and writes the selection back in its new place. It writes the same bytes as the
   C++ example of the same name.

   Usage: offset JWC_TEMP.TXT DX DY
   On any failure the file is left as it was, which the host takes as a cancel. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vorn.h"

/* Where the points stand in an entry's geometry numbers, as (x, y) index pairs, per kind.
   Vectors (a text's x2, y2), radii, scales and angles do not move. */
typedef struct {
  int n;
  int at[4][2];
} Points;

static Points PointsOf(int32_t kind) {
  static const Points none = {0, {{0}}};
  static const Points kinds[] = {
      [VORN_LINE] = {2, {{1, 2}, {3, 4}}},
      [VORN_CIRCLE] = {1, {{0, 1}}},
      [VORN_ARC] = {1, {{0, 1}}},
      [VORN_TEXT] = {1, {{6, 7}}},
      [VORN_POINT] = {1, {{0, 1}}},
      [VORN_MARK] = {1, {{0, 1}}},
      [VORN_DIM] = {3, {{1, 2}, {3, 4}, {11, 12}}},
      [VORN_BLOCK] = {1, {{0, 1}}},
      [VORN_SOLID2] = {2, {{1, 2}, {3, 4}}},
      [VORN_SOLID3] = {3, {{1, 2}, {3, 4}, {5, 6}}},
      [VORN_SOLID4] = {4, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
      [VORN_SOLIDC] = {1, {{1, 2}}},
      [VORN_SOLIDE] = {1, {{1, 2}}},
      [VORN_SOLIDO] = {1, {{1, 2}}},
      [VORN_SOLIDG] = {1, {{1, 2}}},
  };
  return kind > 0 && kind < (int32_t)(sizeof kinds / sizeof kinds[0]) ? kinds[kind] : none;
}

/* Moves every point of entry i. */
static vorn_status Move(vorn_model* m, int32_t i, double dx, double dy) {
  double v[VORN_GEOMETRY_MAX];
  int32_t kind = 0, n = 0, k;
  Points p;
  vorn_status s = vorn_entry_kind(m, i, &kind);
  if (s == VORN_OK) s = vorn_entry_geometry(m, i, v, VORN_GEOMETRY_MAX, &n);
  if (s != VORN_OK) return s;
  p = PointsOf(kind);
  for (k = 0; k < p.n; ++k) {
    v[p.at[k][0]] += dx;
    v[p.at[k][1]] += dy;
  }
  return vorn_set_entry_geometry(m, i, v, n);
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
  vorn_read_report read;
  vorn_write_options options;
  vorn_write_report report;
  vorn_status s;
  int ok;
  if (argc != 4 || !Number(argv[2], &dx) || !Number(argv[3], &dy)) {
    fprintf(stderr, "usage: offset JWC_TEMP.TXT DX DY\n");
    return 2;
  }
  m = vorn_create();
  if (m == NULL) return 1;
  vorn_read_report_init(&read);
  s = vorn_read_file(m, argv[1], &read);
  if (s != VORN_OK) {
    /* Bytes that are no UTF-8 name no file: the C++ example refuses them as a usage error. */
    const int usage = s == VORN_E_TEXT;
    fprintf(stderr, usage ? "usage: offset JWC_TEMP.TXT DX DY\n" : "offset: cannot read %s\n",
            argv[1]);
    vorn_free(m);
    return usage ? 2 : 1;
  }
  /* Only part of the selection was read: writing it back would delete the rest. */
  if (read.nul_line > 0) {
    fprintf(stderr, "offset: a NUL on line %d cuts %s short\n", (int)read.nul_line, argv[1]);
    vorn_free(m);
    return 1;
  }
  ok = vorn_entry_count(m, &n) == VORN_OK;
  for (i = 0; ok && i < n; ++i) ok = Move(m, i, dx, dy) == VORN_OK;

  /* The host deletes the selection and draws only what comes back: nothing may be lost, block
     references (which cannot be written back) included. */
  vorn_write_options_init(&options);
  options.refuse_blocks = 1;
  options.refuse_losses = 1;
  vorn_write_report_init(&report);
  s = ok ? vorn_write_file(m, argv[1], &options, &report) : VORN_E_WRITE;
  if (s == VORN_E_REFUSED) {
    const char* lost = "";
    vorn_loss_text(m, &lost);
    fprintf(stderr, "offset: %s\n", lost);
  } else if (s != VORN_OK) {
    const char* why = "";
    vorn_save_text(m, &why);
    fprintf(stderr, "offset: cannot write %s: %s\n", argv[1], why);
  }
  vorn_free(m);
  return s == VORN_OK ? 0 : 1;
}
