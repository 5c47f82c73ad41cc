// The configuration file of a conversion and the kernel-interface readers of
// its values. Sections, keys and values cross this interface in the current
// character-set mode; the file itself is in the ANSI code page.
//
// Results shared by the readers: 0 found; 1 no file set; 2 the file cannot
// be opened (also a directory where the file belongs); 3 a null section, key or output; -1 key not found; -2 empty
// value (numeric and colour readers); -3 not "(%d,%d,%d)" (colour readers);
// -4 value longer than the buffer (cut to whole characters); 22 null output
// (numeric and colour readers); 23 colour conversion failed; 31, 32 first or
// second number missing; 99 an exception (logged).
#ifndef AX_READ_CONFIG_FILE_H
#define AX_READ_CONFIG_FILE_H

// The section of the kernel's own settings.
#define AX_CONFIG_SECTION "VUQ"

// Null clears the file. Otherwise the path (current mode) is kept in the
// ANSI code page. 1 conversion failure, 2 a path of 1024 bytes or more in
// the code page (both logged; nothing changes); 0.
int ax_SetConfigFile(const char* acPath);
// The file in force, in the current mode, so that a caller that sets
// another one can put it back: *pacPath a new text from ax_calloc (release
// with ax_free), null when none is set. 3 a null output; 0.
int ax_GetConfigFile(char** pacPath);

// *pacValue: a new text from ax_calloc (release with ax_free); null unless 0.
int ax_ReadConfigFileText(const char* acSection, const char* acKey, char** pacValue);
// The buffer is emptied first when nBuffer > 0; nBuffer < 1 gives 99.
int ax_ReadConfigFileTextBuffer(const char* acSection, const char* acKey, int nBuffer, char* acBuffer);
// Every matching line of every such section, in file order. *pnCount is the
// number found; when ppacValues is given it receives a new array of that
// many new texts (release with ax_FreePointerArray).
int ax_ReadConfigFileAll(const char* acSection, const char* acKey, int* pnCount, char*** ppacValues);

// Numbers in the "C" locale from a value of at most 1023 bytes.
int ax_ReadConfigFileInt(const char* acSection, const char* acKey, int* piOut);
int ax_ReadConfigFileLong(const char* acSection, const char* acKey, int* piOut);
// The text up to the first ',', ':' or ';'.
int ax_ReadConfigFileDouble(const char* acSection, const char* acKey, double* pdOut);
// The same reader under the name healing uses for it.
int ax_ReadConfigFileReal(const char* acSection, const char* acKey, double* pdOut);
// The first two fields separated by ',', ':' or ';'.
int ax_ReadConfigFileDoubleDouble(const char* acSection, const char* acKey, double* pdFirst, double* pdSecond);
// "(r,g,b)"; each output may be null.
int ax_ReadConfigFileColor2(const char* acSection, const char* acKey, int* piRed, int* piGreen, int* piBlue);
// The same numbers, each kept to its low 8 bits.
int ax_ReadConfigFileRgb255(const char* acSection, const char* acKey, unsigned char abRgb[3]);
// The same, as a colour id (see ConvertRgb255ToRgb100).
int ax_ReadConfigFileColor(const char* acSection, const char* acKey, int* piColorId);

#endif
