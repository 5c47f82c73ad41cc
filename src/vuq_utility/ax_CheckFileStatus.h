// Whether a path names a file or a directory, and the readers of the
// colour table (the table itself is kept by ax_GetModifiedColorId).
#ifndef AX_CHECK_FILE_STATUS_H
#define AX_CHECK_FILE_STATUS_H

// Paths are in the current character-set mode. 0 an existing file,
// 2 a directory, 1 nothing there (or it cannot be examined); 99 for a null
// path (logged under "st_CheckFileStatus").
int st_CheckFileStatus(const char* acFilePath);
int ax_CheckFileStatus(const char* acFilePath);
int ax_CheckFileStatus2(const char* acFilePath);

// Rows of a colour table: entry 0 is unused, entries 1..1023 hold r, g, b
// from 0 to 1.
#define AX_COLOR_TABLE_SIZE 1024

// Reads the colour-table file (QRV_COLOR_TABLE_FILE when set and 1..1023
// bytes long, else "colortable.txt" in the current directory): a count of 1
// to 1023, then that many lines "r g b". Numbers that cannot be read leave
// their entries as they were. 1 null argument, 5 no file (or none that can
// be read: a directory there is refused), 11 invalid count
// (the table unchanged); 0.
int st_GetRgbFromFile(int* pnCount, double aadTable[][3]);
// The built-in table of 255 entries. 1 null argument; 0.
int st_GetRgbDefault(int* pnCount, double aadTable[][3]);

#endif
