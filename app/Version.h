/* The program's name, version and user-visible titles, shared by the resource script and the
   code. ASCII only: the resource compiler reads this file in the build machine's code page, so
   Japanese texts are written as UTF-16 escapes, split wherever a hex digit follows. */
#ifndef VORN_VERSION_H
#define VORN_VERSION_H

#define VORN_VERSION_MAJOR 1
#define VORN_VERSION_MINOR 1
#define VORN_VERSION_PATCH 0
#define VORN_VERSION_BUILD 0
#define VORN_VERSION_TEXT "1.1.0.0"

#define VORN_NAME "Vorn"

/* "Vorn－2.5D文字ｍ→mm": the window caption and the application title. */
#define VORN_TITLE_W          \
  L"Vorn"                     \
  L"\xFF0D"                   \
  L"2.5D"                     \
  L"\x6587\x5B57\xFF4D\x2192" \
  L"mm"

/* "選択した2.5D文字をmm単位の2.5D文字に変換します": the file description. */
#define VORN_DESCRIPTION_W    \
  L"\x9078\x629E\x3057\x305F" \
  L"2.5D"                     \
  L"\x6587\x5B57\x3092"       \
  L"mm"                       \
  L"\x5358\x4F4D\x306E"       \
  L"2.5D"                     \
  L"\x6587\x5B57\x306B\x5909\x63DB\x3057\x307E\x3059"

#endif
