/* Identifiers shared by Vorn.rc, the window code and the window's end-to-end driver. */
#ifndef VORN_RESOURCE_H
#define VORN_RESOURCE_H

#define IDI_VORN 1

/* Control ids. OK and cancel carry the ids the dialog manager sends for Enter and Escape
   (IDOK, IDCANCEL). */
#define IDC_BUTTON1 1
#define IDC_BUTTON2 2
#define IDC_BUTTON3 103
#define IDC_BUTTON4 104
#define IDC_BUTTON5 105
#define IDC_LISTBOX1 201
#define IDC_LISTBOX2 202
#define IDC_LABELM 301
#define IDC_LABEL1 302
#define IDC_LABEL2 303
#define IDC_LABEL3 304
#define IDC_LABEL4 305
#define IDC_PANEL1 401
#define IDC_PANEL2 402

#endif
