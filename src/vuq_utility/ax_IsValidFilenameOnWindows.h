// Component file names that Windows can store: the device names it reserves
// ("con", "aux", "prn", "nul", "clock$", "com0".."com9", "lpt0".."lpt9",
// any case, alone or before a '.') are refused and can be made usable.
#ifndef AX_IS_VALID_FILENAME_ON_WINDOWS_H
#define AX_IS_VALID_FILENAME_ON_WINDOWS_H

// *piValid 1 when the file-name part of acPath is not a reserved device
// name, else 0. 0; 99 for a null argument or an exception (logged).
int ax_IsValidFilenameOnWindows(const char* acPath, int* piValid);
// Inserts '_' before the first '.' of the file-name part of acPath, or
// appends it without one; the directory part is never touched. nBuffer is
// the size of acPath's buffer, NUL included. 0; -1 when the buffer has no
// room for one more byte (path unchanged); 99 for a null path or an
// exception (logged).
int ax_CreateSanitizedFilename(int nBuffer, char* acPath);

#endif
