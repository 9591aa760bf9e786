/* vorn.h: the C interface of the vorn library, for tools written in any language that can call
   a C function (C, C#, Delphi, Python, VBA ...). It covers the model of the host's exchange
   file as the C++ library has it: reading, walking and changing the stored entities, appending
   new ones, the 2.5D text job of the Vorn program, and the write-back. This header is the
   contract: every call is documented where it is declared. docs/c-api.md is the guide, with
   the tables of codes and struct layouts (a test holds them to this header) and the clients.

   The rules, for every call:
   - A call returns a vorn_status: VORN_OK, or an error code. After an error,
     vorn_last_error(model) says what went wrong, in English, as UTF-8. Nothing crosses the
     interface as an exception or an abort, whatever the caller passes.
   - Texts are UTF-8 in and out, each ended by a NUL. A text or a block of bytes the library
     hands out belongs to the model handle and stays valid until the next call on that handle
     (but vorn_last_error) or until the handle is freed; copy it to keep it. Such a text or
     block may be passed straight back into a call on the same handle: a call reads its
     arguments before it hands anything out.
   - Only fixed-size integers, doubles, the plain structs below and the progress callback with
     its user pointer cross the interface. Flags are int32_t: 0 is false, anything else true.
   - A handle is used by one thread at a time; distinct handles may be used by distinct threads
     at once. The library starts worker threads of its own only within a call, no more than
     vorn_set_max_threads allows.
   - The interface is versioned (VORN_INTERFACE_VERSION): a later release adds calls and adds
     fields at the end of the structs that carry a size member, and keeps the calls and
     fields of earlier versions as they are. A struct's size member tells the library how
     much of it the caller has: the _init_size calls fill exactly size bytes, and the _init
     macros below pass the size this header gives. (A program built against version 1 calls
     the _init functions, which fill the version-1 fields only.) */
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
#define VORN_INTERFACE_VERSION 5

/* ---- Status codes */
typedef int32_t vorn_status;
#define VORN_OK 0
#define VORN_E_NULL_HANDLE 1 /* the model handle is null */
#define VORN_E_ARGUMENT 2    /* a null pointer, or a value outside its range */
#define VORN_E_INDEX 3       /* an entry or item index names nothing */
#define VORN_E_KIND 4        /* a field the kind lacks or does not write; a kind not appended */
#define VORN_E_BUFFER 5      /* the caller's buffer is too small; the needed size is given */
#define VORN_E_TEXT 6        /* a text is not valid UTF-8 */
#define VORN_E_READ 7        /* the file or the bytes could not be read; see the read report */
#define VORN_E_WRITE 8       /* the file could not be written */
#define VORN_E_MEMORY 9      /* memory ran out; the call did not finish */
#define VORN_E_INTERNAL 10   /* a fault of the library, caught at the interface */
#define VORN_E_REFUSED 11    /* a refuse_ option held the write-back or the transform back */
/* Interface version 5: */
#define VORN_E_BUSY 12 /* a call on a handle from within its own progress callback: not done */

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

/* ---- Encodings of the file's text */
#define VORN_ENCODING_ANSI 0    /* the system's ANSI code page (code page 932 off Windows) */
#define VORN_ENCODING_UTF8 1    /* UTF-8 with its byte-order mark */
#define VORN_ENCODING_UTF16LE 2 /* UTF-16, little-endian, with its byte-order mark */
#define VORN_ENCODING_UTF16BE 3 /* UTF-16, big-endian, with its byte-order mark */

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
#define VORN_READ_BAD_NAME 5    /* no file can have the name: it is empty */
#define VORN_READ_NOT_A_FILE 6  /* the name is a pipe's, a device's or a socket's */

#define VORN_LISTED 10 /* line numbers listed in the read report */

typedef struct vorn_read_report {
  uint32_t size;           /* set by the caller: sizeof(vorn_read_report) */
  int32_t status;          /* VORN_READ_OK, or why nothing was read */
  int32_t lines;           /* lines read, blank ones included; a NUL ends the text */
  int32_t ignored;         /* lines not blank that no command word with its token count took */
  int32_t first_ignored_n; /* how many of first_ignored are filled, 0..VORN_LISTED */
  int32_t first_ignored[VORN_LISTED]; /* line numbers (from 1) of the first ignored lines */
  int32_t recognised;                 /* some line was taken: the text reads as an exchange file */
  int32_t nul_line;            /* the line (from 1) whose NUL cut the text short; 0 when none did */
  int32_t bad_numbers;         /* entity lines taken with a number word that is no number */
  int32_t first_bad_numbers_n; /* how many of first_bad_numbers are filled */
  int32_t first_bad_numbers[VORN_LISTED]; /* their line numbers (from 1) */
  int32_t block_references; /* block references read: a write-back cannot carry them back */
  /* Interface version 2: */
  int32_t encoding; /* VORN_ENCODING_*: the code page, or what the byte-order mark named */
  /* Interface version 4: */
  int32_t odd_byte; /* a UTF-16 file of odd length: its last byte, half a code unit, was not read */
} vorn_read_report;

/* Sets report->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_read_report_init_size(vorn_read_report* report, uint32_t size);
VORN_API void(vorn_read_report_init)(vorn_read_report* report); /* version 1: 120 bytes */
#define vorn_read_report_init(report) \
  vorn_read_report_init_size((report), (uint32_t)sizeof(vorn_read_report))

/* File names (path) are UTF-8 and end at their NUL, so a name that holds a NUL cannot be passed:
   a binding refuses it before the call. An empty name is refused as no file's name
   (VORN_READ_BAD_NAME, VORN_SAVE_BAD_NAME), touching no file. */
/* Reads the file at path (UTF-8) into the model, which is emptied first, then resets the
   writer's pending attributes (S_Init) as a tool does after a read. The file may be UTF-8 or
   UTF-16 with a byte-order mark, or in the system's ANSI code page. report may be null.
   VORN_E_READ when the file could not be read or decoded: the model is then empty,
   report->status says why and vorn_last_error says it in words, the path first: "JWC_TEMP.TXT:
   no such file" (vorn_read_status_text; "the bytes: cannot be decoded" for vorn_read_bytes). A file
   that is no exchange file reads as VORN_OK with no entity: report->recognised tells it apart. */
VORN_API vorn_status vorn_read_file(vorn_model* model, const char* path, vorn_read_report* report);
/* The same for the size bytes at bytes, as they would stand in a file. */
VORN_API vorn_status vorn_read_bytes(vorn_model* model, const void* bytes, int64_t size,
                                     vorn_read_report* report);

/* The words of a read status (VORN_READ_*) to follow a file's name and a colon, as vorn-cli
   prints them (interface version 5): "no such file", "is a folder", "is not a regular file (a
   pipe, a device or a socket)", "is not a file name", "cannot be read", "cannot be decoded"; ""
   for VORN_READ_OK and for a code that names no status. A static text. */
VORN_API const char* vorn_read_status_text(int32_t status);
/* The words of the risks of the handle's last read (interface version 5), each in one line of
   English (UTF-8, owned by the handle), "" when the read ran no such risk or the model was never
   read:
   vorn_nul_cut_text:    "a NUL character on line 12 cuts the file short";
   vorn_bad_number_text: "2 lines hold numbers that are no numbers, read as 0 (lines 3, 9)",
                         with ", ..." after the listed lines when there are more;
   vorn_ignored_text:    "1 line that no command takes is left out (line 4)". */
VORN_API vorn_status vorn_nul_cut_text(vorn_model* model, const char** text);
VORN_API vorn_status vorn_bad_number_text(vorn_model* model, const char** text);
VORN_API vorn_status vorn_ignored_text(vorn_model* model, const char** text);

/* ---- Walking the entries in reading order; index runs from 0 to count - 1 */
/* The number of entries: those read, in the order of the file, then those appended. */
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

/* The entry's own attributes (a dimension's, not its line's or its text's). */
VORN_API vorn_status vorn_entry_attr(vorn_model* model, int32_t index, vorn_attr* attr);
/* Sets them: VORN_E_ARGUMENT, nothing changed, for a layer group or layer outside 0..15, which
   the file cannot carry. VORN_E_KIND, nothing changed, for a change to an attribute the writer
   does not write for the entry's kind (vorn_kind_attribute: a point number, a text's line type
   and width, a dimension's own colour, line type and width ...; interface version 5); the
   message names the attribute and the kind. Setting the value an attribute already has is
   allowed, so that what vorn_entry_attr gives can be set back as it stands. */
VORN_API vorn_status vorn_set_entry_attr(vorn_model* model, int32_t index, const vorn_attr* attr);

/* ---- Attributes by name (interface version 5): every attribute an entry of a kind carries in
   the model, by its field as vorn_model_json names it: "att.IPNo", "att.LGrp", "att.Lay",
   "att.Col", "att.Ltp", "att.Wid", "att.Attr" for the kinds with one attribute set (a text's
   are "txt.att.IPNo" .. "txt.att.Attr", as its record stands in the JSON under "txt"), and for
   a dimension its own "att.*", its line's "lin.att.*" and its text's "txt.att.*". Each is
   written back or not, as the writer writes it for the kind: a point number ("hhp") never; a
   line's, circle's and arc's group, layer, colour, line type, width and flags; a text's group,
   layer, colour (its text colour, written with the free size kind 0 only) and flags; a point's
   and a mark's group, layer, colour, width and flags; a solid's group, layer, colour and flags,
   and a width for Solid2 and SolidE; a dimension's own group, layer and flags, its line's
   colour, line type, width and flags, its text's colour; nothing of a block reference. A width
   is written only in a file with width lines; the change report says when one comes back as 0.
   These calls take no model handle, return their status alone (vorn_last_error does not apply)
   and write nothing on an error. */
/* The number of attributes of the kind (VORN_LINE .. VORN_SOLIDG). VORN_E_KIND for a code that
   names no kind, VORN_E_ARGUMENT for a null count. */
VORN_API vorn_status vorn_kind_attribute_count(int32_t kind, int32_t* count);
/* Attribute n (0 .. count - 1) of the kind: *name its field (a static text), *written nonzero
   when the writer writes it for the kind (written may be null). VORN_E_KIND for a code that
   names no kind, VORN_E_INDEX for an n outside its attributes, VORN_E_ARGUMENT for a null
   name. */
VORN_API vorn_status vorn_kind_attribute(int32_t kind, int32_t n, const char** name,
                                         int32_t* written);
/* The attribute of the entry at index by its name (UTF-8). VORN_E_INDEX for an index that
   names no entry, VORN_E_KIND when the entry's kind has no attribute of that name. */
VORN_API vorn_status vorn_entry_attribute(vorn_model* model, int32_t index, const char* name,
                                          int32_t* value);
/* Sets it. Nothing changes on an error: VORN_E_KIND when the kind has no attribute of that
   name, or when the writer does not write it for the kind and value is not the one it has
   (the message names the attribute and the kind): no call succeeds without effect on what is
   written back. VORN_E_ARGUMENT for a layer group or layer outside 0..15, as
   vorn_set_entry_attr. */
VORN_API vorn_status vorn_set_entry_attribute(vorn_model* model, int32_t index, const char* name,
                                              int32_t value);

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
/* Sets it: VORN_E_ARGUMENT, nothing changed, for a text with a control character (below
   U+0020), which no line of the file can carry. */
VORN_API vorn_status vorn_set_entry_text(vorn_model* model, int32_t index, int32_t field,
                                         const char* text);

/* What the file carries of the entry (interface version 4): every value its kind writes and a
   read gives back, in the order vorn_model_json gives them, each with its field as that JSON
   names it ("att.LGrp", "lin.att.Col", "txt.st" ...) and its value as the file holds it
   (numbers in fifteen significant digits, texts in UTF-8). Two entries of one kind are the same
   drawing when these agree. Not carried: a point number, a curve number (the file carries the
   groups), a text's line type and width, a text's sizes and colour with a size kind of the
   table, a width without width lines, a solid's colour value under a pen colour other than 10,
   a dimension's own colour, line type and width. *count gets their number. */
VORN_API vorn_status vorn_carried_count(vorn_model* model, int32_t index, int32_t* count);
/* The n-th of them (from 0): *field and *value are owned by the handle until its next
   vorn_carried_at. VORN_E_INDEX for an n outside 0 .. count - 1. */
VORN_API vorn_status vorn_carried_at(vorn_model* model, int32_t index, int32_t n,
                                     const char** field, const char** value);

/* ---- Many entries in one call (interface version 3): for clients whose calls into C cost
   much. An entry that names no stored record (a C++ tool can leave one) has kind 0, attributes
   of zero and no geometry numbers, and belongs to no kind. */
/* The kinds and attributes of the count entries from first on: kinds[k] and attrs[k] are those
   of entry first + k. Either array may be null. VORN_E_INDEX, nothing written, when the run
   leaves the entries. */
VORN_API vorn_status vorn_entries(vorn_model* model, int32_t first, int32_t count, int32_t* kinds,
                                  vorn_attr* attrs);
/* The geometry rows of the count entries from first on, one after another, each as long as its
   kind's (vorn_kind_field_count). *size gets the numbers of all the rows; VORN_E_BUFFER, nothing
   written, when capacity is smaller (count * VORN_GEOMETRY_MAX always suffices). */
VORN_API vorn_status vorn_entries_geometry(vorn_model* model, int32_t first, int32_t count,
                                           double* values, int64_t capacity, int64_t* size);
/* The number of entries of each kind, in one pass: counts[k] for kind k, from 0 (entries that
   name no stored record) to capacity - 1; VORN_SOLIDG + 1 counts cover every kind. */
VORN_API vorn_status vorn_kind_counts(vorn_model* model, int32_t* counts, int32_t capacity);
/* Every entry of the kind, in reading order: *count gets how many; indexes[k] (may be null)
   the entry index of the k-th, values (may be null) their geometry rows one after another,
   vorn_kind_field_count numbers each. capacity is the room in entries: VORN_E_BUFFER, nothing
   written but *count, when it is smaller than *count. VORN_E_KIND for a code that names no
   kind. */
VORN_API vorn_status vorn_kind_entries(vorn_model* model, int32_t kind, int32_t* indexes,
                                       double* values, int32_t capacity, int32_t* count);
/* Sets the geometry of every entry of the kind, in reading order, from rows laid out as
   vorn_kind_entries gives them; count is the number of rows and must be the kind's number of
   entries. VORN_E_ARGUMENT, nothing changed, for another count or an integer field that is not
   a whole number in the range of int32_t. */
VORN_API vorn_status vorn_set_kind_geometry(vorn_model* model, int32_t kind, const double* values,
                                            int32_t count);
/* The text field (VORN_FIELD_*) of every entry of the kind, in reading order, handed out as one
   block of bytes: each text in UTF-8 followed by a NUL, *count texts in all, *size bytes (size
   may be null); the block is owned by the handle. VORN_E_KIND for a kind without that field. */
VORN_API vorn_status vorn_kind_texts(vorn_model* model, int32_t kind, int32_t field, int32_t* count,
                                     const char** texts, int64_t* size);
/* Tables the library allocates (interface version 5), so that no call is needed to learn a
   count first: the arrays are owned by the handle as its other handed-out blocks are, valid
   until its next call (but vorn_last_error). Each output pointer may be null: that array is
   not made. */
/* Every entry of the kind, in reading order, as vorn_kind_entries gives them: *rows entries,
   (*indexes)[r] the entry index of row r, its geometry at (*values)[r * *width], *width the
   kind's number of geometry numbers (vorn_kind_field_count). Arrays of no row may be null.
   VORN_E_KIND for a code that names no kind; rows and width must not be null
   (VORN_E_ARGUMENT). */
VORN_API vorn_status vorn_kind_table(vorn_model* model, int32_t kind, const int32_t** indexes,
                                     const double** values, int32_t* rows, int32_t* width);
/* The count entries from first on, as vorn_entries and vorn_entries_geometry give them:
   (*kinds)[k] and (*attrs)[k] of entry first + k; (*starts)[k] the place in *values of its
   geometry row, count + 1 places in all, the last one the number of all the rows' values, so
   that row k runs from (*starts)[k] to (*starts)[k + 1] (an entry that names no stored record
   has an empty row). VORN_E_INDEX, nothing made, when the run leaves the entries. */
VORN_API vorn_status vorn_entries_table(vorn_model* model, int32_t first, int32_t count,
                                        const int32_t** kinds, const vorn_attr** attrs,
                                        const int64_t** starts, const double** values);

/* ---- Removing, inserting and replacing entries (interface version 2). The others keep their
   order; the indexes of the entries after a change move with it. */
/* Removes the entries at the count indexes given, in one pass over the drawing however many
   they are; an index given twice is removed once. A removed entry is not written back.
   VORN_E_INDEX, with nothing removed, when an index names no entry. */
VORN_API vorn_status vorn_remove_entries(vorn_model* model, const int32_t* indexes, int32_t count);
/* Moves the last count entries (those appended last, vorn_append) to stand before the entry at
   index, in their order: index 0 puts them first, entry count - count leaves them last.
   VORN_E_ARGUMENT for a negative count; VORN_E_INDEX, with nothing moved, when count or index
   is out of range. */
VORN_API vorn_status vorn_insert_appended(vorn_model* model, int32_t index, int32_t count);
/* Replaces the entry at index by the last count entries (those appended last), in their order;
   count 0 removes it. VORN_E_ARGUMENT for a negative count; VORN_E_INDEX, with nothing
   changed, when index names no entry before those count. */
VORN_API vorn_status vorn_replace_entry(vorn_model* model, int32_t index, int32_t count);

/* ---- Transforms (interface version 2): one affine map for every kind, each kind following it
   as a drawing does (docs/format.md, "Transforms"). */
typedef struct vorn_matrix {
  double a, b, c, d, e, f; /* the point (x, y) goes to (a·x + b·y + e, c·x + d·y + f) */
} vorn_matrix;

/* Maps to start from, written into *out; angles in degrees, counter-clockwise. They return
   nothing: a null out is ignored, and so is the call when first, second or matrix is null. */
/* The move by (dx, dy). */
VORN_API void vorn_matrix_move(vorn_matrix* out, double dx, double dy);
/* The turn about (cx, cy); a multiple of 90 degrees is exact (cos 90 degrees in doubles is not
   0). */
VORN_API void vorn_matrix_rotate(vorn_matrix* out, double degrees, double cx, double cy);
/* The scale by sx along x and sy along y about (cx, cy). */
VORN_API void vorn_matrix_scale(vorn_matrix* out, double sx, double sy, double cx, double cy);
/* The mirror about the line through (x1, y1) and (x2, y2); the identity when they coincide. */
VORN_API void vorn_matrix_mirror(vorn_matrix* out, double x1, double y1, double x2, double y2);
/* first, then second; out may be either of them. */
VORN_API void vorn_matrix_then(vorn_matrix* out, const vorn_matrix* first,
                               const vorn_matrix* second);
/* The map that undoes matrix; matrix itself when it has none. */
VORN_API void vorn_matrix_inverse(vorn_matrix* out, const vorn_matrix* matrix);

typedef struct vorn_transform_report {
  uint32_t size;       /* set by the caller: sizeof(vorn_transform_report) */
  int32_t transformed; /* entries changed */
  int32_t inexact;     /* entries whose shape cannot follow the map exactly: a text under a skew
                          or unequal scale that does not keep its box a rectangle, a mark under
                          a map that is no similarity, a block reference under anything but a
                          move */
  int32_t refused;     /* refuse_inexact held the transform back: nothing changed */
  int32_t inexact_by_kind[16];        /* by kind code */
  int32_t first_inexact_n;            /* how many of first_inexact are filled */
  int32_t first_inexact[VORN_LISTED]; /* their entry indexes (from 0) */
} vorn_transform_report;

/* Sets report->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_transform_report_init_size(vorn_transform_report* report, uint32_t size);
#define vorn_transform_report_init(report) \
  vorn_transform_report_init_size((report), (uint32_t)sizeof(vorn_transform_report))

/* Transforms the entries at the count indexes given, or every entry when indexes is null
   (count is then ignored); an entry given twice is transformed once. report may be null.
   VORN_E_ARGUMENT, nothing changed, when the matrix holds a number that is not finite or has
   no inverse; VORN_E_INDEX, nothing changed, when an index names no entry; VORN_E_REFUSED,
   nothing changed, when refuse_inexact is set and an entry cannot follow the map exactly (the
   report says which). A circle that the map makes an ellipse becomes an arc from 0 to 360:
   its entry keeps its place but changes kind. */
VORN_API vorn_status vorn_transform(vorn_model* model, const vorn_matrix* matrix,
                                    const int32_t* indexes, int32_t count, int32_t refuse_inexact,
                                    vorn_transform_report* report);
/* The entries of the handle's last transform that could not follow the map exactly, in one line
   of English for a tool's user (UTF-8, owned by the handle; interface version 4); "" when every
   one followed it, or after a read: "3 entities cannot follow the map exactly and were brought
   as close as they allow: 2 Text, 1 Mark". Block references are not counted: a write-back
   leaves every one out, which the verdict says. */
VORN_API vorn_status vorn_inexact_text(vorn_model* model, const char** text);

/* Appends a copy of each entry at the count indexes given, in the order given (an index given
   twice is copied twice), after every entry (interface version 5): a new record with every field
   of the original, all three attribute sets of a dimension, a text's font and sizes and a
   solid's colour value included. The copies of the lines of one polyline form a polyline of
   their own. With a matrix (null: no map) the copies then follow it as vorn_transform moves
   entries, with its report and its refusals, the originals staying where they are; the
   handle's vorn_inexact_text then words the copies. positions (may be null) gets count
   indexes: the new entries' in the order given. report may be null. Nothing is appended on an
   error: VORN_E_ARGUMENT for a negative count, a null indexes with a count, or a matrix
   vorn_transform refuses; VORN_E_INDEX when an index names no entry; VORN_E_REFUSED when
   refuse_inexact is set and a copy cannot follow the map exactly. */
VORN_API vorn_status vorn_copy_entries(vorn_model* model, const int32_t* indexes, int32_t count,
                                       const vorn_matrix* matrix, int32_t refuse_inexact,
                                       int32_t* positions, vorn_transform_report* report);

/* ---- Drawing settings */
/* The name of layer 0..15 of layer group 0..15 as the file gave it (UTF-8, owned by the
   handle); "" when it gave none. */
VORN_API vorn_status vorn_layer_name(vorn_model* model, int32_t group, int32_t layer,
                                     const char** name);

/* The host's current settings, each as the first line of its kind in the file gave it (the
   defaults where none did; interface version 2). */
typedef struct vorn_settings {
  uint32_t size;       /* set by the caller: sizeof(vorn_settings) */
  int32_t layer_group; /* current layer group 0..15 ("lg") */
  int32_t layer;       /* current layer 0..15 within it ("ly") */
  int32_t colour;      /* current pen colour ("lc") */
  int32_t line_type;   /* current line type ("lt") */
  int32_t width;       /* current line width ("lw") */
  int32_t size_kind;   /* current text size kind: 1..10 of the size table, 0 the free size */
  int32_t text_colour; /* text colour of the free size (size kind 0) */
  double text_width;   /* character width, height and spacing of the free size */
  double text_height;
  double text_spacing;
  int32_t encoding_read;    /* VORN_ENCODING_* of the last read; ANSI for a new model */
  int32_t encoding_written; /* what a write-back writes: VORN_ENCODING_ANSI or _UTF8 */
  /* Interface version 5: with the fields above, everything a text in the current style takes
     (vorn_append_text). */
  int32_t base_point; /* current text base point 0..8 ("cc"); 0 when the file gave none */
  const char* font;   /* the font a new text gets: the current font ("cn$"), or the default
                         font (vorn_default_font) when the file gave none or "<>"; UTF-8, owned
                         by the handle */
} vorn_settings;

/* Sets settings->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_settings_init_size(vorn_settings* settings, uint32_t size);
#define vorn_settings_init(settings) \
  vorn_settings_init_size((settings), (uint32_t)sizeof(vorn_settings))
/* The settings, written into the size bytes settings->size names. VORN_E_ARGUMENT for a null
   settings or one whose size member is not set. */
VORN_API vorn_status vorn_get_settings(vorn_model* model, vorn_settings* settings);
/* The current font name as the file gave it first ("cn$"; UTF-8, owned by the handle); "" when
   it gave none. */
VORN_API vorn_status vorn_current_font(vorn_model* model, const char** font);
/* The default font, "<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>"
   in UTF-8 (nine characters: "<", the full-width letters M and S, a blank, the katakana
   go-shi-kku and ">"): what a font that is empty or "<>" becomes when the file gave no
   current font (interface version 5). A static text. */
VORN_API const char* vorn_default_font(void);

/* One text size kind of the size table. */
typedef struct vorn_text_size {
  double width;   /* character width ("hcw") */
  double height;  /* character height ("hch") */
  double spacing; /* spacing between characters ("hcd") */
  int32_t colour; /* text colour ("hcc") */
} vorn_text_size;
/* Size kind 1..10 of the size table, as the file gave it (the defaults where it gave none).
   VORN_E_ARGUMENT for another size kind or a null size. */
VORN_API vorn_status vorn_size_table(vorn_model* model, int32_t size_kind, vorn_text_size* size);
/* Sets the encoding a write-back writes: VORN_ENCODING_ANSI or VORN_ENCODING_UTF8
   (VORN_E_ARGUMENT for another). A read sets it to UTF-8 for a UTF-8 file and to ANSI for any
   other. Where the ANSI code page is itself UTF-8, ANSI writes UTF-8. */
VORN_API vorn_status vorn_set_output_encoding(vorn_model* model, int32_t encoding);
/* Whether the file a write-back writes (its encoding: vorn_get_settings' encoding_written) can
   hold text (UTF-8) as it stands (interface version 5): *offset gets the byte offset in text of
   the first character it cannot hold, a control character (below U+0020) included, or -1 when
   it holds them all. Code page 932 is judged by the table the library converts with, which
   differs from other converters' for a few characters (U+301C, U+2212, U+00A2 ...).
   VORN_E_TEXT for a text that is not valid UTF-8. */
VORN_API vorn_status vorn_first_not_held(vorn_model* model, const char* text, int32_t* offset);

/* ---- Appending, with the pending attributes the setters below leave (the A_ operations of
   the C++ library). A setter writes nothing: it sets the pending value that the entities
   appended after it take. A value the file cannot carry is refused with VORN_E_ARGUMENT, and
   the pending one stays: a layer group or layer outside 0..15, a font with a control character
   (below U+0020). A read resets the pending values to the defaults (S_Init).
   A mode argument says how a colour or line type is numbered: mode 1 is a running number
   without gaps, which the setter maps to its code (pen colours 1..9, then 10 onward for the
   codes 101 onward; line types 1..9, then 10..18 for the codes 11..19, then 19 onward for the
   codes 31 onward; 0 or below: the current one of vorn_get_settings); any other mode passes the
   number on as the code itself. */
/* The layer group 0..15 ("lg") of appended entities. */
VORN_API vorn_status vorn_a_layer_group(vorn_model* model, int32_t group);
/* The layer 0..15 within the group ("ly"). */
VORN_API vorn_status vorn_a_layer(vorn_model* model, int32_t layer);
/* The pen colour ("lc") of lines, circles, arcs, dimension lines and solids. */
VORN_API vorn_status vorn_a_colour(vorn_model* model, int32_t colour, int32_t mode);
/* The line type ("lt"). */
VORN_API vorn_status vorn_a_line_type(vorn_model* model, int32_t line_type, int32_t mode);
/* The line width ("lw"): -1 is the current width, a width outside 0..30000 becomes 0. */
VORN_API vorn_status vorn_a_width(vorn_model* model, int32_t width);
/* The text size of texts and dimension texts ("cn"): size_kind 1..10 takes the sizes and colour
   of the size table; 0 is the free size of width, height and spacing (drawing units) and
   colour (a text colour, numbered as mode says); a size_kind outside 0..10 becomes the current
   one, and when that is 0 the current free size and colour too. */
VORN_API vorn_status vorn_a_text_size(vorn_model* model, int32_t size_kind, double width,
                                      double height, double spacing, int32_t colour, int32_t mode);
/* The text base point 0..8 ("cc"); another value becomes 0. */
VORN_API vorn_status vorn_a_base_point(vorn_model* model, int32_t base_point);
/* The font name (UTF-8) of texts and dimension texts ("cn$"): "" or "<>" is the current font
   (the default font when the file gave none). VORN_E_TEXT for a text that is not valid UTF-8. */
VORN_API vorn_status vorn_a_font(vorn_model* model, const char* font);
/* The colour of points and marks ("pn"). */
VORN_API vorn_status vorn_a_point_colour(vorn_model* model, int32_t colour, int32_t mode);
/* The colour value of solids drawn with pen colour 10 ("lc10"): red + 256 green + 65536 blue;
   a value outside 0..0xFFFFFF becomes 0. */
VORN_API vorn_status vorn_a_solid_colour(vorn_model* model, int32_t colour);
/* The same from its parts, each 0..255; a part outside becomes 0. */
VORN_API vorn_status vorn_a_solid_rgb(vorn_model* model, int32_t red, int32_t green, int32_t blue);
/* The flags ("z1" .. "z5") of the entities appended, until they are set again: bits 1, 2, 4, 8,
   16; other bits are dropped and "z4" gives way to "z5". */
VORN_API vorn_status vorn_a_flags(vorn_model* model, int32_t flags);

/* Appends one entity of the kind with the pending attributes and the numbers of its append
   operation, count of them in this order (whole numbers where marked integer):
     VORN_LINE     x1, y1, x2, y2
     VORN_CIRCLE   cx, cy, r
     VORN_ARC      cx, cy, r, start, end, ratio, tilt
     VORN_TEXT     text kind (integer, 0..9), x1, y1, x2, y2 (start point and direction)
     VORN_POINT    x, y
     VORN_MARK     x, y, scale, angle, code (integer)
     VORN_DIM      the line's x1, y1, x2, y2, the text's x1, y1, x2, y2
     VORN_SOLID2, VORN_SOLID3, VORN_SOLID4   the corners, x1, y1 .. x4, y4
     VORN_SOLIDC, VORN_SOLIDE   cx, cy, r, ratio, tilt, start, sweep, code (integer)
     VORN_SOLIDO, VORN_SOLIDG   cx, cy, r, ratio, tilt, start, sweep, inner radius
   and for texts and dimensions the content text (UTF-8; null for the other kinds). Block
   references cannot be appended (VORN_E_KIND); another count, an integer that is not whole, a
   shape the append rules leave out and a content with a control character give
   VORN_E_ARGUMENT, with nothing appended. The new entry is the last of the reading order. */
VORN_API vorn_status vorn_append(vorn_model* model, int32_t kind, const double* values,
                                 int32_t count, const char* text);
/* Appends a text in the drawing's current style (interface version 5): the content text (UTF-8)
   from the start point (x, y) at angle_degrees (counter-clockwise from +x; quarter turns
   exact), as a text of kind 0 ("ch") with the current size kind (with the free size's width,
   height, spacing and colour, or those of the size table), the font a new text gets, the
   current layer group, layer and base point and no flags: the settings of vorn_get_settings,
   whatever the pending attributes (which it leaves as they are). VORN_E_TEXT for a text that
   is not valid UTF-8; VORN_E_ARGUMENT, nothing appended, for a content with a control
   character, a content of blanks alone or an empty one, or a number that is not finite. */
VORN_API vorn_status vorn_append_text(vorn_model* model, const char* text, double x, double y,
                                      double angle_degrees);

/* ---- The Vorn job: the 2.5D texts, their preview and their conversion from metres to
   millimetres. A list of texts is handed out as one block of bytes: each item in UTF-8
   followed by a NUL, count items in all; the block is owned by the handle. */
/* The 2.5D texts of the model, in reading order, as they stand: *count items, *size bytes. */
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
  uint32_t size;         /* set by the caller: sizeof(vorn_write_options) */
  int32_t polylines;     /* default VORN_POLYLINES_IN_PLACE: how polyline lines are written */
  int32_t reset_writer;  /* default 1: reset the writer first */
  int32_t poll_escape;   /* default 1: Escape held (Windows) empties the output */
  int32_t refuse_blocks; /* default 0: with block references, write nothing (VORN_E_REFUSED) */
  /* Interface version 2: */
  int32_t refuse_losses; /* default 0: with any loss (see the report), write nothing
                            (VORN_E_REFUSED) */
  /* Interface version 4: each default 0; when set, a write-back that runs the risk writes
     nothing (VORN_E_REFUSED). The read-side risks are those of the handle's last read
     (vorn_read_file, vorn_read_bytes); a model never read runs none of them. */
  int32_t refuse_changes;       /* any value that would come back different (see the report) */
  int32_t refuse_nul_cut;       /* a NUL cut the last read short: the lines after it are lost */
  int32_t refuse_bad_numbers;   /* lines of the last read held numbers that are no numbers */
  int32_t refuse_ignored_lines; /* lines of the last read that no command took */
} vorn_write_options;

/* How the lines of a polyline are written (vorn_write_options.polylines); any other value is
   VORN_E_ARGUMENT. */
/* In their place, each run of them as one group: they read back as the same groups. */
#define VORN_POLYLINES_IN_PLACE 0
/* One group per curve number, after every other entity. */
#define VORN_POLYLINES_AT_THE_END 1
/* Every line on its own: the groups are gone. */
#define VORN_POLYLINES_APART 2

/* Why a save failed (vorn_write_report.save_failure). */
#define VORN_SAVE_NONE 0            /* the file was written */
#define VORN_SAVE_READ_ONLY 1       /* the target or its medium may not be written */
#define VORN_SAVE_IN_USE 2          /* another program holds the target */
#define VORN_SAVE_NO_SPACE 3        /* the disk or the quota is full */
#define VORN_SAVE_NO_FOLDER 4       /* the target's folder does not exist */
#define VORN_SAVE_FOLDER_IN_PLACE 5 /* a folder stands where the file should be */
#define VORN_SAVE_OTHER 6           /* anything else: vorn_save_text has the system's words */
#define VORN_SAVE_BAD_NAME 7        /* no file can have the name: it is empty */
#define VORN_SAVE_NOT_A_FILE 8      /* a pipe, a device or a socket in the file's place */

/* Why an entry is left out of a write-back (vorn_left_out_count, vorn_rule_name). The shape
   rules carry the names of the writer's rules: an entry that breaks one draws nothing. */
#define VORN_RULE_NON_FINITE 0      /* a number of its geometry is a NaN or an infinity */
#define VORN_RULE_BLOCK_REFERENCE 1 /* the file cannot carry block references back */
#define VORN_RULE_NO_RECORD 2       /* the entry names no stored record */
#define VORN_RULE_LINE_SHAPE 3      /* a line whose ends coincide */
#define VORN_RULE_CIRCLE_SHAPE 4    /* a circle without a radius */
#define VORN_RULE_ARC_SHAPE 5       /* an arc without a radius or a ratio */
#define VORN_RULE_TEXT_SHAPE 6      /* a text without a direction, or only blanks */
#define VORN_RULE_DIM_SHAPE 7       /* a dimension without a line or a text direction */
#define VORN_RULE_SOLID2_SHAPE 8    /* a two-corner solid whose corners coincide */
#define VORN_RULE_SOLID3_SHAPE 9    /* a three-corner solid with corners that coincide */
#define VORN_RULE_SOLID4_SHAPE 10   /* a four-corner solid that collapses */
#define VORN_RULE_SOLIDC_SHAPE 11   /* an "sc" solid without a radius or ratio, or a bad code */
#define VORN_RULE_SOLIDE_SHAPE 12   /* an "se" solid without a radius or ratio, or a bad code */
#define VORN_RULE_RING_SHAPE 13     /* an "so" or "sg" ring without a proper inner radius */
#define VORN_RULE_COUNT 14

/* Why a value comes back different (interface version 4; vorn_change_count, vorn_change_at,
   vorn_change_rule_name): one rule for each form the writer brings a value into. */
#define VORN_CHANGE_SIZE_KIND 0       /* a text size kind outside 0..10: the current one */
#define VORN_CHANGE_FONT 1            /* an empty font or "<>": the current font */
#define VORN_CHANGE_FLAGS 2           /* bits other than "z1" .. "z5" dropped; "z4" under "z5" */
#define VORN_CHANGE_MARK_SCALE 3      /* a mark's scale of zero: 1 */
#define VORN_CHANGE_MARK_CODE 4       /* a mark code outside -7..11: -3 */
#define VORN_CHANGE_WIDTH 5           /* a width outside 0..30000: 0; -1: the current width */
#define VORN_CHANGE_WIDTH_UNWRITTEN 6 /* the file has no width lines: every width 0 */
#define VORN_CHANGE_BASE_POINT 7      /* a text base point outside 0..8: 0 */
#define VORN_CHANGE_SOLID_COLOUR 8    /* a solid colour value outside 0..0xFFFFFF: 0 */
#define VORN_CHANGE_TEXT_KIND 9       /* a text kind outside 0..9: 0 ("ch") */
#define VORN_CHANGE_DIM_TEXT 10       /* a blank dimension text: the length of its line */
#define VORN_CHANGE_POLYLINE 11       /* a polyline as several groups, apart, or at the end */
#define VORN_CHANGE_POINT_NUMBER 12   /* an "hhp" point number is not written: 0 */
#define VORN_CHANGE_LAYER 13          /* a layer group or layer outside 0..15: another one */
#define VORN_CHANGE_SOLID_CORNERS 14  /* a four-corner solid with two corners alike: three */
#define VORN_CHANGE_COUNT 15

/* What a write-back would do to the drawing beyond what the tool asked (interface version 4;
   vorn_write_report.risks and refused_by, vorn_risk_name): each a risk a tool may refuse. */
#define VORN_RISK_NUL_CUT 0       /* a NUL cut the read short (refuse_nul_cut) */
#define VORN_RISK_BAD_NUMBERS 1   /* numbers that are no numbers, read as 0 (refuse_bad_numbers) */
#define VORN_RISK_IGNORED_LINES 2 /* lines no command took (refuse_ignored_lines) */
#define VORN_RISK_BLOCK_REFERENCES 3 /* block references (refuse_blocks) */
#define VORN_RISK_LOSSES 4           /* entries left out, texts not held (refuse_losses) */
#define VORN_RISK_CHANGES 5          /* values that come back different (refuse_changes) */
#define VORN_RISK_COUNT 6

typedef struct vorn_write_report {
  uint32_t size;           /* set by the caller: sizeof(vorn_write_report) */
  int32_t blocks_left_out; /* block references the file cannot carry back */
  int32_t escaped;         /* Escape ended the walk: the output holds no entity */
  int32_t saved;           /* the file was written (vorn_write_file only) */
  int32_t refused;         /* a refuse_ option held the write-back back */
  int32_t save_failure;    /* VORN_SAVE_NONE, or why the save failed (vorn_write_file only) */
  /* Interface version 2: what does not come back, found before anything is written. */
  int32_t left_out;                    /* entries left out, block references included */
  int32_t first_left_out_n;            /* how many of first_left_out are filled, 0..VORN_LISTED */
  int32_t first_left_out[VORN_LISTED]; /* their entry indexes (from 0), the first ones */
  int32_t texts_not_held; /* texts and dimensions whose content or font holds a character that
                             the file's encoding lacks, or a control character: they come back
                             with other characters */
  int32_t first_texts_not_held_n;
  int32_t first_texts_not_held[VORN_LISTED]; /* their entry indexes (from 0) */
  /* Interface version 4: what comes back different, found before anything is written, and
     every risk the write-back runs. */
  int32_t changed;         /* entries with at least one value that comes back different */
  int32_t values_changed;  /* the values that come back different, of every rule */
  int32_t first_changes_n; /* how many of first_changes are filled, 0..VORN_LISTED */
  int32_t first_changes[VORN_LISTED]; /* the entry index (from 0) of each of the first changes,
                                         in reading order: an entry with two changes stands
                                         twice (vorn_change_at tells them apart) */
  int32_t risks[VORN_RISK_COUNT]; /* what each risk counts, by VORN_RISK_*; 0 when not run: 1 for
                                     a NUL cut, the lines of bad numbers, the lines no command
                                     took, the block references, the entries left out and texts
                                     not held, the values that change */
  int32_t refused_by; /* bit 1 << VORN_RISK_* for each risk found that the options refuse */
} vorn_write_report;

/* Set the size and the defaults in the size bytes: options as above, the report all zero. */
VORN_API void vorn_write_options_init_size(vorn_write_options* options, uint32_t size);
VORN_API void vorn_write_report_init_size(vorn_write_report* report, uint32_t size);
VORN_API void(vorn_write_options_init)(vorn_write_options* options); /* version 1: 20 bytes */
VORN_API void(vorn_write_report_init)(vorn_write_report* report);    /* version 1: 24 bytes */
#define vorn_write_options_init(options) \
  vorn_write_options_init_size((options), (uint32_t)sizeof(vorn_write_options))
#define vorn_write_report_init(report) \
  vorn_write_report_init_size((report), (uint32_t)sizeof(vorn_write_report))

/* What a write-back with these options would report, without writing: the losses, the changes
   and every risk, and whether the options refuse them (report->refused; the call still
   returns VORN_OK). The
   model, its output and every file are left as they are. options and report may be null. */
VORN_API vorn_status vorn_check_write(vorn_model* model, const vorn_write_options* options,
                                      vorn_write_report* report);
/* Entries of the handle's last write-back or check (since its last read) left out by the rule
   (VORN_RULE_*), of the kind (VORN_LINE .. VORN_SOLIDG), or of every kind for kind 0. */
VORN_API vorn_status vorn_left_out_count(vorn_model* model, int32_t kind, int32_t rule,
                                         int32_t* count);
/* The losses of the handle's last write-back or check in one line of English for a tool's user
   (UTF-8, owned by the handle); "" when nothing is lost: "2 block references are left out of
   the output, and 1 entity by LineShape, 2 entities by NonFinite; 1 text loses characters that
   the output's encoding cannot hold". */
VORN_API vorn_status vorn_loss_text(vorn_model* model, const char** text);
/* The name of a rule: "NonFinite", "BlockReference", "LineShape" ...; "" for no rule. */
VORN_API const char* vorn_rule_name(int32_t rule);
/* The name of a kind: "Line", "Circle" ... "SolidG" (VORN_LINE .. VORN_SOLIDG); "" for no
   kind. A static text. */
VORN_API const char* vorn_kind_name(int32_t kind);

/* ---- What comes back different, and the verdict (interface version 4): of the handle's last
   write-back or check (none after a read), as vorn_left_out_count. */
/* Values that come back different by the rule (VORN_CHANGE_*); VORN_E_ARGUMENT for no rule. */
VORN_API vorn_status vorn_change_count(vorn_model* model, int32_t rule, int32_t* count);

/* One of the first changes, as the report lists them. */
typedef struct vorn_change {
  uint32_t size;      /* set by the caller: sizeof(vorn_change) */
  int32_t index;      /* the entry's index in the reading order (from 0) */
  int32_t kind;       /* its kind, VORN_LINE .. VORN_SOLIDG */
  int32_t rule;       /* VORN_CHANGE_* */
  const char* field;  /* the field as vorn_model_json names it: "att.Wid", "txt.cn", "bai" ... */
  const char* before; /* the value as it stands, and as it comes back, as text (UTF-8): numbers */
  const char* after;  /* as the file writes them, texts as they are */
} vorn_change;

/* Sets change->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_change_init_size(vorn_change* change, uint32_t size);
#define vorn_change_init(change) vorn_change_init_size((change), (uint32_t)sizeof(vorn_change))
/* Change n (0 .. first_changes_n - 1) of the handle's last write-back or check, written into
   the size bytes change->size names; its texts are owned by the handle. VORN_E_INDEX for an n
   outside the listed changes, VORN_E_ARGUMENT for a null change or one whose size member is not
   set. */
VORN_API vorn_status vorn_change_at(vorn_model* model, int32_t n, vorn_change* change);
/* The name of a change rule: "SizeKind", "Font" ...; "" for no rule. A static text. */
VORN_API const char* vorn_change_rule_name(int32_t rule);
/* The changes of the handle's last write-back or check in one line of English for a tool's
   user (UTF-8, owned by the handle); "" when every value comes back as it stands: "2 values
   come back different in 2 entities: 1 by SizeKind, 1 by Font". */
VORN_API vorn_status vorn_change_text(vorn_model* model, const char** text);
/* The name of a risk: "NulCut", "BadNumbers", "IgnoredLines", "BlockReferences", "Losses",
   "Changes"; "" for no risk. A static text. */
VORN_API const char* vorn_risk_name(int32_t risk);
/* The verdict on the handle's last write-back or check in one line of English that a tool
   prints as it stands (UTF-8, owned by the handle); "" when it runs no risk. The words of each
   risk, in the order of VORN_RISK_*, joined by "; ", and "; nothing is written" when the
   options refused it: "a NUL character on line 12 cuts the file short; nothing is written".
   After VORN_E_REFUSED, vorn_last_error gives the same text. */
VORN_API vorn_status vorn_verdict_text(vorn_model* model, const char** text);

/* Writes the model back to the file at path (UTF-8), replacing it atomically: only a regular
   file is replaced (a symbolic link is followed to the file it names), keeping its mode and,
   where the process may set them, its owner and group; a folder, a pipe, a device or a socket
   at path is refused before anything is written. options and
   report may be null (defaults; no report). VORN_E_WRITE when the file could not be written:
   it is then as it was, report->save_failure says why and vorn_save_text gives the system's
   own words. VORN_E_REFUSED when a refuse_ option held it back: the file is untouched, and
   vorn_last_error gives the verdict (vorn_verdict_text). */
VORN_API vorn_status vorn_write_file(vorn_model* model, const char* path,
                                     const vorn_write_options* options, vorn_write_report* report);
/* The system's own words (UTF-8, owned by the handle) for why the handle's last
   vorn_write_file failed; "" after a save that succeeded, or when the system gave none. */
VORN_API vorn_status vorn_save_text(vorn_model* model, const char** text);
/* Why the handle's last vorn_write_file failed, in the words vorn-cli prints after "TARGET: "
   (UTF-8, owned by the handle; interface version 5): "cannot be written: " and "read-only",
   "in use", "no space", "no folder", "a folder in its place", "a pipe, device or socket in its
   place", "not a file name" or "other", then the system's own words in parentheses when it
   gave some: "cannot be written: read-only (Permission denied)". "" after a save that
   succeeded or when no file was written (a refusal, or no vorn_write_file since the handle was
   made). After VORN_E_WRITE, vorn_last_error gives the path, ": " and these words. */
VORN_API vorn_status vorn_save_failure_text(vorn_model* model, const char** text);
/* The same write-back into memory: *bytes gets the file's bytes (owned by the handle), *size
   their number; none after VORN_E_REFUSED. */
VORN_API vorn_status vorn_write_bytes(vorn_model* model, const vorn_write_options* options,
                                      vorn_write_report* report, const char** bytes, int64_t* size);

/* Whether back, a model read from the file that model's write-back wrote with the polylines as
   given (VORN_POLYLINES_*), is model as its report said it would come back (interface version
   4): every entry not left out, in the order written, of its kind, with every value the file
   carries (vorn_carried_at) as model holds it but those a change names. *text gets "" when it
   is, else the first difference, as "entry 3 (Text): txt.cn 5 -> 1" (UTF-8, owned by model). */
VORN_API vorn_status vorn_written_back_difference(vorn_model* model, vorn_model* back,
                                                  int32_t polylines, const char** text);

/* ---- Threads and progress (interface version 5). Both stay with the handle across reads. */
/* The most threads a read or a write-back runs at once, the calling one included: 1 starts no
   thread, 0 (the default) leaves it to the machine (every core for a large file).
   VORN_E_ARGUMENT for a negative n. */
VORN_API vorn_status vorn_set_max_threads(vorn_model* model, int32_t n);

/* What a progress report is of (vorn_progress_fn's work). */
#define VORN_WORK_READING 0 /* a file or bytes being read; units are bytes of its text */
#define VORN_WORK_WRITING 1 /* the entries being written back; units are entries */

/* Told how far a read (vorn_read_file, vorn_read_bytes) or a write-back (vorn_write_file,
   vorn_write_bytes) of the handle has got: at the start (done 0), as it goes (no more often
   than about every hundredth of the work), and last at the end, the only report with done equal to
   total. It is called on the thread that made the call, while the call runs. It may not call back
   into the library on the same handle: such a call returns VORN_E_BUSY and does nothing
   (vorn_last_error still answers, and a vorn_free of the handle waits until the call returns). It
   must return: no longjmp out of it, and no C++ exception or other unwinding through the library.
   It may use other handles. */
typedef void (*vorn_progress_fn)(void* user, int32_t work, int64_t done, int64_t total);
/* Sets the callback and the user pointer it is given; a null callback clears it (the
   default). */
VORN_API vorn_status vorn_set_progress(vorn_model* model, vorn_progress_fn callback, void* user);

/* ---- What each kind's geometry numbers are (interface version 2): the library's own
   description of its records, so that a tool can find a kind's points, lengths and angles
   without a table of positions of its own. These calls take no model handle: they answer the
   same for every model. Having no handle, they have nowhere to keep a message: they return
   their status alone, and vorn_last_error does not apply to them. On an error they write
   nothing. */
/* Roles. Only points move when a tool moves the drawing: a point's x and y stand side by side,
   the x first, each naming the other as its partner; so do a direction vector's, which turns and
   scales with the drawing but does not move. Integer fields have VORN_ROLE_CODE, and only
   they. */
#define VORN_ROLE_POINT_X 1   /* x of a point the shape is placed at or passes through */
#define VORN_ROLE_POINT_Y 2   /* y of that point, the field after its x */
#define VORN_ROLE_VECTOR_X 3  /* x of a direction from a point: a text's x2 */
#define VORN_ROLE_VECTOR_Y 4  /* y of that direction, the field after its x */
#define VORN_ROLE_LENGTH 5    /* a length on the drawing: a radius, a semi-axis */
#define VORN_ROLE_ANGLE 6     /* degrees counter-clockwise: a start, end, sweep, tilt, rotation */
#define VORN_ROLE_RATIO 7     /* a factor without unit: an ellipse's flatness, a mark's scale */
#define VORN_ROLE_TEXT_SIZE 8 /* a character's width, height or spacing; kept with size kind 0 */
#define VORN_ROLE_CODE 9      /* an integer: a kind, a polyline number, a colour value, a code */

typedef struct vorn_field_info {
  uint32_t size;    /* set by the caller: sizeof(vorn_field_info) */
  int32_t role;     /* VORN_ROLE_* */
  int32_t partner;  /* index of the other coordinate of a point or vector; -1 for other roles */
  int32_t integer;  /* nonzero for an integer field (the VORN_ROLE_CODE ones): it takes whole
                       numbers only */
  const char* name; /* the C++ member's name, "x1", "cr"; a dimension's are named by their part,
                       "lin.x1" .. "txt.y2". A static text: it stays valid and is never freed */
} vorn_field_info;

/* Sets info->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_field_info_init_size(vorn_field_info* info, uint32_t size);
#define vorn_field_info_init(info) \
  vorn_field_info_init_size((info), (uint32_t)sizeof(vorn_field_info))

/* The number of geometry numbers of the kind (VORN_LINE .. VORN_SOLIDG): what
   vorn_entry_geometry gives for each of its entries. VORN_E_KIND for a code that names no kind,
   VORN_E_ARGUMENT for a null count. */
VORN_API vorn_status vorn_kind_field_count(int32_t kind, int32_t* count);
/* Geometry number index (0 .. count - 1) of the kind: its role, its partner, whether it is an
   integer and its name, written into the size bytes info->size names (vorn_field_info_init
   sets it). VORN_E_KIND for a code that names no kind, VORN_E_INDEX for an index outside the
   kind's numbers, VORN_E_ARGUMENT for a null info or one whose size member is not set. */
VORN_API vorn_status vorn_kind_field(int32_t kind, int32_t index, vorn_field_info* info);

/* The name of the text field (VORN_FIELD_*) of the kind, the C++ member's: "st", "fo", a
   dimension's "txt.st", a block reference's "nam" (interface version 3). A static text.
   VORN_E_KIND for a code that names no kind or a kind without that field, VORN_E_ARGUMENT for a
   null name. */
VORN_API vorn_status vorn_kind_text_field(int32_t kind, int32_t field, const char** name);

/* ---- Inspection */
/* The whole model as one JSON object (UTF-8, owned by the handle; *size its bytes): the
   settings and every entity in reading order, the members named as the C++ model's fields. */
VORN_API vorn_status vorn_model_json(vorn_model* model, const char** json, int64_t* size);

/* ---- Pictures, extents and what changed (interface version 4); docs/library.md ("Pictures,
   extents and what changed") gives how each kind is measured and drawn. */
/* The smallest rectangle, parallel to the axes, that holds what entries draw: exact for lines,
   circles, arcs and ellipse arcs (their ends and extreme points), points, marks and block
   references (their point) and solids of every form; a text is its box, computed from its
   start point, direction, sizes and spacing (not measured on a font); a dimension its line and
   text. An entry with a number that is not finite adds nothing. */
typedef struct vorn_extents {
  uint32_t size; /* set by the caller: sizeof(vorn_extents) */
  int32_t empty; /* nonzero when the entries draw nothing: the four numbers are then 0 */
  double min_x, min_y, max_x, max_y;
} vorn_extents;

/* Sets extents->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_extents_init_size(vorn_extents* extents, uint32_t size);
#define vorn_extents_init(extents) vorn_extents_init_size((extents), (uint32_t)sizeof(vorn_extents))
/* The extents of the entry at index, written into the size bytes extents->size names.
   VORN_E_INDEX for an index that names no entry, VORN_E_ARGUMENT for a null extents or one
   whose size member is not set. */
VORN_API vorn_status vorn_entry_extents(vorn_model* model, int32_t index, vorn_extents* extents);
/* The extents of the entries at the count indexes given (an index given twice counts once), or
   of every entry of the model when indexes is null (count is then ignored). VORN_E_INDEX when
   an index names no entry. */
VORN_API vorn_status vorn_entries_extents(vorn_model* model, const int32_t* indexes, int32_t count,
                                          vorn_extents* extents);

#define VORN_BACKGROUND_WHITE 0
#define VORN_BACKGROUND_BLACK 1 /* black pens are then drawn white */

typedef struct vorn_render_options {
  uint32_t size;      /* set by the caller: sizeof(vorn_render_options) */
  int32_t width;      /* the picture's size in pixels, 800 by 600 by default: the view fits */
  int32_t height;     /* the extents into it with a margin, keeping the drawing's proportions */
  int32_t background; /* VORN_BACKGROUND_WHITE (the default) or VORN_BACKGROUND_BLACK */
} vorn_render_options;

/* Set the size and the defaults in the size bytes. */
VORN_API void vorn_render_options_init_size(vorn_render_options* options, uint32_t size);
#define vorn_render_options_init(options) \
  vorn_render_options_init_size((options), (uint32_t)sizeof(vorn_render_options))

/* The model as an SVG document (UTF-8): every entry in reading order, in the drawing's own
   coordinates, y up. The count entries at highlighted (null for none) are drawn on top, in
   magenta (#ff00ff), two pixels wider. *svg gets the document (owned by the handle), *size its
   bytes. options may be null (the defaults). VORN_E_ARGUMENT for a width or height below 1 or
   a background that is not one of VORN_BACKGROUND_*; VORN_E_INDEX when a highlighted index
   names no entry. */
VORN_API vorn_status vorn_render_svg(vorn_model* model, const vorn_render_options* options,
                                     const int32_t* highlighted, int32_t count, const char** svg,
                                     int64_t* size);

/* What changed from one model to another, entry by entry: the entries of both are aligned in
   reading order as a line diff aligns lines, two being the same when they are of one kind and
   equal in every value the file carries (vorn_carried_at), so a model and its write-back read
   back are the same drawing. Between two entries the alignment keeps, a removed and an added
   entry of one kind are paired in order as one changed entry, with the fields in which they
   differ. */
#define VORN_DIFF_REMOVED 0 /* the entry of the first model is not in the second */
#define VORN_DIFF_ADDED 1   /* the entry of the second model is not in the first */
#define VORN_DIFF_CHANGED 2 /* the entry stands in both, with other values */

typedef struct vorn_diff_report {
  uint32_t size;   /* set by the caller: sizeof(vorn_diff_report) */
  int32_t entries; /* the differences listed, vorn_diff_entry_at 0 .. entries - 1; 0: the same */
  int32_t removed; /* of them, VORN_DIFF_REMOVED */
  int32_t added;   /* VORN_DIFF_ADDED */
  int32_t changed; /* VORN_DIFF_CHANGED */
  int32_t same;    /* entries the two models share */
} vorn_diff_report;

/* Sets report->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_diff_report_init_size(vorn_diff_report* report, uint32_t size);
#define vorn_diff_report_init(report) \
  vorn_diff_report_init_size((report), (uint32_t)sizeof(vorn_diff_report))

/* Compares model a with model b (which may be a itself) and keeps the differences on a's
   handle until its next vorn_diff, for vorn_diff_entry_at and vorn_diff_field_at. report may be
   null. VORN_E_ARGUMENT for a null b. */
VORN_API vorn_status vorn_diff(vorn_model* a, vorn_model* b, vorn_diff_report* report);

/* One difference, as vorn_diff lists them: by position in a, the added entries where they
   stand between the others. */
typedef struct vorn_diff_entry {
  uint32_t size;   /* set by the caller: sizeof(vorn_diff_entry) */
  int32_t change;  /* VORN_DIFF_* */
  int32_t index_a; /* the entry's index in a (from 0); -1 when added */
  int32_t index_b; /* its index in b; -1 when removed */
  int32_t kind;    /* VORN_LINE .. VORN_SOLIDG */
  int32_t fields;  /* a changed entry's differing fields, vorn_diff_field_at 0 .. fields - 1 */
} vorn_diff_entry;

/* Sets entry->size to size and the rest of its size bytes to zero. */
VORN_API void vorn_diff_entry_init_size(vorn_diff_entry* entry, uint32_t size);
#define vorn_diff_entry_init(entry) \
  vorn_diff_entry_init_size((entry), (uint32_t)sizeof(vorn_diff_entry))
/* Difference n (0 .. entries - 1) of the handle's last vorn_diff, written into the size bytes
   entry->size names. VORN_E_INDEX for an n outside them, VORN_E_ARGUMENT for a null entry or
   one whose size member is not set. */
VORN_API vorn_status vorn_diff_entry_at(vorn_model* model, int32_t n, vorn_diff_entry* entry);
/* Field f (0 .. fields - 1) of difference n: *field its name as vorn-cli dump names it
   ("att.Col", "x2", "txt.st" ...), *before and *after its value in a and in b as the file holds
   it (UTF-8), each null where the file carries the field for one of the two only (the sizes of
   a text whose size kind changed from 0). The texts are owned by the handle until its next
   vorn_diff. VORN_E_INDEX for an n or f outside them. */
VORN_API vorn_status vorn_diff_field_at(vorn_model* model, int32_t n, int32_t f, const char** field,
                                        const char** before, const char** after);
/* A picture of what changed from a to b (compared again), as vorn_render_svg draws a model:
   the entries b shares with a in grey (#a0a0a0), those removed and the old form of the changed
   ones in red (#ff0000), those added and the new form in green (#00c000), over the extents of
   both. *svg is owned by a's handle. options may be null; VORN_E_ARGUMENT for a null b and the
   options vorn_render_svg refuses. */
VORN_API vorn_status vorn_diff_svg(vorn_model* a, vorn_model* b, const vorn_render_options* options,
                                   const char** svg, int64_t* size);

#ifdef __cplusplus
}
#endif

#endif
