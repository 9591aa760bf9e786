/* vorn.h: the C interface of the vorn library, for tools written in any language that can call
   a C function (C, C#, Delphi, Python, VBA ...). It covers the model of the host's exchange
   file as the C++ library has it: reading, walking and changing the stored entities, appending
   new ones, the 2.5D text job of the Vorn program, and the write-back. docs/c-api.md gives the
   contract of every call.

   The rules, for every call:
   - A call returns a vorn_status: VORN_OK, or an error code. After an error,
     vorn_last_error(model) says what went wrong, in English, as UTF-8. Nothing crosses the
     interface as an exception or an abort, whatever the caller passes.
   - Texts are UTF-8 in and out, each ended by a NUL. A text or a block of bytes the library
     hands out belongs to the model handle and stays valid until the next call on that handle
     (but vorn_last_error) or until the handle is freed; copy it to keep it.
   - Only fixed-size integers, doubles and the plain structs below cross the interface. Flags
     are int32_t: 0 is false, anything else true.
   - A handle is used by one thread at a time; distinct handles may be used by distinct threads
     at once. The library starts worker threads of its own only within a call.
   - The interface is versioned (VORN_INTERFACE_VERSION): a later release adds calls and adds
     fields at the end of the structs that carry a size member, and keeps the calls and
     fields of earlier versions as they are. */
#ifndef VORN_H
#define VORN_H

#include <stdint.h>

#if defined(_WIN32)
#if defined(VORN_C_BUILD)
#define VORN_API __declspec(dllexport)
#else
#define VORN_API __declspec(dllimport)
#endif
#else
#define VORN_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the interface this header declares; vorn_interface_version() gives the
   library's. A client built against version N runs with any library of version N or later. */
#define VORN_INTERFACE_VERSION 1

/* ---- Status codes */
typedef int32_t vorn_status;
#define VORN_OK 0
#define VORN_E_NULL_HANDLE 1 /* the model handle is null */
#define VORN_E_ARGUMENT 2    /* a null pointer, or a value outside its range */
#define VORN_E_INDEX 3       /* an entry or item index names nothing */
#define VORN_E_KIND 4        /* the entry's kind has no such field, or cannot be appended */
#define VORN_E_BUFFER 5      /* the caller's buffer is too small; the needed size is given */
#define VORN_E_TEXT 6        /* a text is not valid UTF-8 */
#define VORN_E_READ 7        /* the file or the bytes could not be read; see the read report */
#define VORN_E_WRITE 8       /* the file could not be written */
#define VORN_E_MEMORY 9      /* memory ran out; the call did not finish */
#define VORN_E_INTERNAL 10   /* a fault of the library, caught at the interface */
#define VORN_E_REFUSED 11    /* refuse_blocks held the write-back back: nothing was written */

/* ---- Entity kinds: the codes of the C++ library's EntKind */
#define VORN_LINE 1
#define VORN_CIRCLE 2
#define VORN_ARC 3
#define VORN_TEXT 4
#define VORN_POINT 5
#define VORN_MARK 6
#define VORN_DIM 7
#define VORN_BLOCK 8
#define VORN_SOLID2 9
#define VORN_SOLID3 10
#define VORN_SOLID4 11
#define VORN_SOLIDC 12
#define VORN_SOLIDE 13
#define VORN_SOLIDO 14
#define VORN_SOLIDG 15

/* The most numbers of one entry's geometry (a dimension's) or of one append call. */
#define VORN_GEOMETRY_MAX 15

/* ---- The model handle */
typedef struct vorn_model vorn_model;

/* The library's version, "major.minor.patch.build"; a static text. */
VORN_API const char* vorn_version(void);
/* The interface version the library implements (VORN_INTERFACE_VERSION of its build). */
VORN_API int32_t vorn_interface_version(void);

/* A new, empty model; null only when memory ran out. Free it with vorn_free. */
VORN_API vorn_model* vorn_create(void);
/* Frees the model and everything it handed out. A null handle is ignored. */
VORN_API void vorn_free(vorn_model* model);
/* What the last failed call on this handle reported; "" after a call that succeeded. Never
   null: for a null handle a static text. */
VORN_API const char* vorn_last_error(vorn_model* model);

/* ---- Reading */
#define VORN_READ_OK 0          /* the text was read (it may still hold no exchange-file line) */
#define VORN_READ_MISSING 1     /* no file of that name */
#define VORN_READ_FOLDER 2      /* the name is a folder's */
#define VORN_READ_UNREADABLE 3  /* the file could not be opened or read */
#define VORN_READ_UNDECODABLE 4 /* its bytes are not the text their byte-order mark promises */

#define VORN_LISTED 10 /* line numbers listed in the read report */

typedef struct vorn_read_report {
  uint32_t size;                      /* set by the caller: sizeof(vorn_read_report) */
  int32_t status;                     /* VORN_READ_OK, or why nothing was read */
  int32_t lines;                      /* lines read, blank ones included; a NUL ends the text */
  int32_t ignored;                    /* lines not blank that no command took */
  int32_t first_ignored_n;            /* how many of first_ignored are filled, 0..VORN_LISTED */
  int32_t first_ignored[VORN_LISTED]; /* line numbers (from 1) of the first ignored lines */
  int32_t recognised;                 /* some line was taken: the text reads as an exchange file */
  int32_t nul_line;            /* the line (from 1) whose NUL cut the text short; 0 when none did */
  int32_t bad_numbers;         /* entity lines taken with a number word that is no number */
  int32_t first_bad_numbers_n; /* how many of first_bad_numbers are filled */
  int32_t first_bad_numbers[VORN_LISTED]; /* their line numbers (from 1) */
  int32_t block_references; /* block references read: a write-back cannot carry them back */
} vorn_read_report;

/* Sets report->size and the rest to zero. */
VORN_API void vorn_read_report_init(vorn_read_report* report);

/* Reads the file at path (UTF-8) into the model, which is emptied first, then resets the
   writer's pending attributes (S_Init) as a tool does after a read. The file may be UTF-8 or
   UTF-16 with a byte-order mark, or in the system's ANSI code page. report may be null.
   VORN_E_READ when the file could not be read or decoded: the model is then empty and
   report->status says why. A file that is no exchange file reads as VORN_OK with no entity:
   report->recognised tells it apart. */
VORN_API vorn_status vorn_read_file(vorn_model* model, const char* path, vorn_read_report* report);
/* The same for the size bytes at bytes, as they would stand in a file. */
VORN_API vorn_status vorn_read_bytes(vorn_model* model, const void* bytes, int64_t size,
                                     vorn_read_report* report);

/* ---- Walking the entries in reading order; index runs from 0 to count - 1 */
VORN_API vorn_status vorn_entry_count(vorn_model* model, int32_t* count);
/* The entry's kind, VORN_LINE .. VORN_SOLIDG. */
VORN_API vorn_status vorn_entry_kind(vorn_model* model, int32_t index, int32_t* kind);

/* The attributes every entity has; a dimension's are those of the dimension itself. */
typedef struct vorn_attr {
  int32_t ip_no;       /* indicated-point number; 0 = none */
  int32_t layer_group; /* 0..15 as read */
  int32_t layer;       /* 0..15 within the group, as read */
  int32_t colour;      /* pen colour; text colour for texts, point colour for points */
  int32_t line_type;
  int32_t width;
  int32_t flags; /* bits 1, 2, 4, 8, 16 for the lines "z1" .. "z5" */
} vorn_attr;

VORN_API vorn_status vorn_entry_attr(vorn_model* model, int32_t index, vorn_attr* attr);
VORN_API vorn_status vorn_set_entry_attr(vorn_model* model, int32_t index, const vorn_attr* attr);

/* The entry's geometry as numbers, in the order docs/c-api.md lists for each kind (integer
   fields such as a text's kind are whole numbers). *count gets the number of values of the
   kind; VORN_E_BUFFER when capacity is smaller, with nothing written to values.
   VORN_GEOMETRY_MAX values always suffice. */
VORN_API vorn_status vorn_entry_geometry(vorn_model* model, int32_t index, double* values,
                                         int32_t capacity, int32_t* count);
/* Sets the entry's geometry: count must be the kind's number of values, and the integer fields
   whole numbers in the range of int32_t (VORN_E_ARGUMENT otherwise, nothing changed). */
VORN_API vorn_status vorn_set_entry_geometry(vorn_model* model, int32_t index, const double* values,
                                             int32_t count);

/* Texts of an entry */
#define VORN_FIELD_CONTENT 0 /* texts and dimensions: the content; blocks: the block name */
#define VORN_FIELD_FONT 1    /* texts and dimensions: the font name */

/* The text field of the entry as UTF-8 (a lone surrogate becomes U+FFFD); *text is owned by
   the handle (see above). length may be null; else it gets the bytes before the NUL.
   VORN_E_KIND for a kind without that field. */
VORN_API vorn_status vorn_entry_text(vorn_model* model, int32_t index, int32_t field,
                                     const char** text, int32_t* length);
VORN_API vorn_status vorn_set_entry_text(vorn_model* model, int32_t index, int32_t field,
                                         const char* text);

/* ---- Drawing settings */
/* The name of layer 0..15 of layer group 0..15 as the file gave it (UTF-8, owned by the
   handle); "" when it gave none. */
VORN_API vorn_status vorn_layer_name(vorn_model* model, int32_t group, int32_t layer,
                                     const char** name);

/* ---- Appending, with the pending attributes the setters below leave (the A_ operations) */
VORN_API vorn_status vorn_a_layer_group(vorn_model* model, int32_t group);
VORN_API vorn_status vorn_a_layer(vorn_model* model, int32_t layer);
VORN_API vorn_status vorn_a_colour(vorn_model* model, int32_t colour, int32_t mode);
VORN_API vorn_status vorn_a_line_type(vorn_model* model, int32_t line_type, int32_t mode);
VORN_API vorn_status vorn_a_width(vorn_model* model, int32_t width);
VORN_API vorn_status vorn_a_text_size(vorn_model* model, int32_t size_kind, double width,
                                      double height, double spacing, int32_t colour, int32_t mode);
VORN_API vorn_status vorn_a_base_point(vorn_model* model, int32_t base_point);
VORN_API vorn_status vorn_a_font(vorn_model* model, const char* font);
VORN_API vorn_status vorn_a_point_colour(vorn_model* model, int32_t colour, int32_t mode);
VORN_API vorn_status vorn_a_solid_colour(vorn_model* model, int32_t colour);
VORN_API vorn_status vorn_a_solid_rgb(vorn_model* model, int32_t red, int32_t green, int32_t blue);
VORN_API vorn_status vorn_a_flags(vorn_model* model, int32_t flags);

/* Appends one entity of the kind with the numbers of its append operation, in the order
   docs/c-api.md lists (count must match), and for texts and dimensions the content text
   (UTF-8; null for the other kinds). Block references cannot be appended (VORN_E_KIND). The
   new entry is the last of the reading order. */
VORN_API vorn_status vorn_append(vorn_model* model, int32_t kind, const double* values,
                                 int32_t count, const char* text);

/* ---- The Vorn job: the 2.5D texts, their preview and their conversion from metres to
   millimetres. A list of texts is handed out as one block of bytes: each item in UTF-8
   followed by a NUL, count items in all; the block is owned by the handle. */
VORN_API vorn_status vorn_list_texts(vorn_model* model, int32_t* count, const char** items,
                                     int64_t* size);
/* The preview of the listed items: converted where selected[k] is nonzero, unchanged
   elsewhere, a full-width space where the result is empty. selected holds count flags, one
   per listed item; missing flags count as not selected, surplus ones are ignored. */
VORN_API vorn_status vorn_preview_texts(vorn_model* model, const uint8_t* selected,
                                        int32_t selected_count, int32_t* count, const char** items,
                                        int64_t* size);
/* Converts, in the model, the listed 2.5D texts whose flag is nonzero. */
VORN_API vorn_status vorn_convert_texts(vorn_model* model, const uint8_t* selected,
                                        int32_t selected_count);

/* ---- Writing back: "hd" and every stored entity, then the save */
typedef struct vorn_write_options {
  uint32_t size;          /* set by the caller: sizeof(vorn_write_options) */
  int32_t keep_polylines; /* default 0: polylines as groups after the rest, or each line alone */
  int32_t reset_writer;   /* default 1: reset the writer first */
  int32_t poll_escape;    /* default 1: Escape held (Windows) empties the output */
  int32_t refuse_blocks;  /* default 0: with block references, write nothing (VORN_E_REFUSED) */
} vorn_write_options;

/* Why a save failed (vorn_write_report.save_failure). */
#define VORN_SAVE_NONE 0            /* the file was written */
#define VORN_SAVE_READ_ONLY 1       /* the target or its medium may not be written */
#define VORN_SAVE_IN_USE 2          /* another program holds the target */
#define VORN_SAVE_NO_SPACE 3        /* the disk or the quota is full */
#define VORN_SAVE_NO_FOLDER 4       /* the target's folder does not exist */
#define VORN_SAVE_FOLDER_IN_PLACE 5 /* a folder stands where the file should be */
#define VORN_SAVE_OTHER 6           /* anything else: vorn_save_text has the system's words */

typedef struct vorn_write_report {
  uint32_t size;           /* set by the caller: sizeof(vorn_write_report) */
  int32_t blocks_left_out; /* block references the file cannot carry back */
  int32_t escaped;         /* Escape ended the walk: the output holds no entity */
  int32_t saved;           /* the file was written (vorn_write_file only) */
  int32_t refused;         /* refuse_blocks held the write-back back */
  int32_t save_failure;    /* VORN_SAVE_NONE, or why the save failed (vorn_write_file only) */
} vorn_write_report;

/* Set the size and the defaults: options as above, the report all zero. */
VORN_API void vorn_write_options_init(vorn_write_options* options);
VORN_API void vorn_write_report_init(vorn_write_report* report);

/* Writes the model back to the file at path (UTF-8), replacing it atomically. options and
   report may be null (defaults; no report). VORN_E_WRITE when the file could not be written:
   it is then as it was, report->save_failure says why and vorn_save_text gives the system's
   own words. VORN_E_REFUSED when refuse_blocks held it back: the file is untouched. */
VORN_API vorn_status vorn_write_file(vorn_model* model, const char* path,
                                     const vorn_write_options* options, vorn_write_report* report);
/* The system's own words (UTF-8, owned by the handle) for why the handle's last
   vorn_write_file failed; "" after a save that succeeded, or when the system gave none. */
VORN_API vorn_status vorn_save_text(vorn_model* model, const char** text);
/* The same write-back into memory: *bytes gets the file's bytes (owned by the handle), *size
   their number; none after VORN_E_REFUSED. */
VORN_API vorn_status vorn_write_bytes(vorn_model* model, const vorn_write_options* options,
                                      vorn_write_report* report, const char** bytes, int64_t* size);

/* ---- Inspection */
/* The whole model as one JSON object (UTF-8, owned by the handle; *size its bytes): the
   settings and every entity in reading order, the members named as the C++ model's fields. */
VORN_API vorn_status vorn_model_json(vorn_model* model, const char** json, int64_t* size);

#ifdef __cplusplus
}
#endif

#endif
