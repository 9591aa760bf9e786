/* mirror, in C against vorn.h: mirrors every entity of the selection the host handed over
   about the line through (X1, Y1) and (X2, Y2) and writes the selection back. It writes the
   same bytes as the C++ example of the same name.

   Usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2
   On any failure the file is left as it was, which the host takes as a cancel. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vorn.h"

/* A whole argument as a number, full stop decimals; 0 when it is none. */
static int Number(const char* text, double* v) {
  char* end = NULL;
  if (text[0] == '\0' || text[0] == ' ' || text[0] == '+') return 0;
  *v = strtod(text, &end);
  return *end == '\0' && strpbrk(text, "xX") == NULL;
}

int main(int argc, char* argv[]) {
  double p[4] = {0, 0, 0, 0};
  int k, numbers = argc == 6;
  vorn_matrix mirror;
  vorn_model* m;
  vorn_write_options options;
  vorn_status s;
  for (k = 0; numbers && k < 4; ++k) numbers = Number(argv[k + 2], &p[k]);
  if (!numbers) {
    fprintf(stderr, "usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2\n");
    return 2;
  }
  /* Points that coincide give the identity, points out of range no finite map: no mirror. */
  vorn_matrix_mirror(&mirror, p[0], p[1], p[2], p[3]);
  if (!(mirror.a * mirror.d - mirror.b * mirror.c < 0 && isfinite(mirror.e) &&
        isfinite(mirror.f))) {
    fprintf(stderr, "mirror: the points give no line to mirror about\n");
    return 2;
  }
  m = vorn_create();
  if (m == NULL) return 1;
  s = vorn_read_file(m, argv[1], NULL);
  if (s != VORN_OK) {
    /* Bytes that are no UTF-8 name no file: the C++ example refuses them as a usage error. */
    const int usage = s == VORN_E_TEXT;
    fprintf(stderr, usage ? "usage: mirror JWC_TEMP.TXT X1 Y1 X2 Y2\n" : "mirror: %s\n",
            vorn_last_error(m));
    vorn_free(m);
    return usage ? 2 : 1;
  }
  /* Every kind follows the mirror as a drawing does; what cannot (a mark under a map that is
     no similarity) is said, and the rest is written all the same. Block references, which
     have no angle to turn, are the write-back's to refuse. */
  s = vorn_transform(m, &mirror, NULL, 0, 0, NULL);
  if (s == VORN_OK) {
    const char* bent = "";
    s = vorn_inexact_text(m, &bent);
    if (s == VORN_OK && bent[0] != '\0') fprintf(stderr, "mirror: %s\n", bent);
  }

  /* The host deletes the selection and draws only what comes back: nothing may be lost, the
     lines after a NUL that cut the read short (the handle keeps its read report) and block
     references (which cannot be written back) included. The verdict says what stood in the
     way. */
  vorn_write_options_init(&options);
  options.refuse_nul_cut = 1;
  options.refuse_blocks = 1;
  options.refuse_losses = 1;
  if (s == VORN_OK) s = vorn_write_file(m, argv[1], &options, NULL);
  /* The library's words: the verdict on what stood in the way, or why the save failed. */
  if (s != VORN_OK) fprintf(stderr, "mirror: %s\n", vorn_last_error(m));
  vorn_free(m);
  return s == VORN_OK ? 0 : 1;
}
