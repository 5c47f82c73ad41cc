// Choice of the current model's temporary directory: the caller's directory
// when it is writable, else the first writable one named by DF_VUQ_TEMP_DIR,
// TEMP, TMP or TMPDIR, else the directory of the model's output file when
// writable, else the home directory, else none (the empty path).
#ifndef AX_PREPARE_TEMP_DIRECTORY_H
#define AX_PREPARE_TEMP_DIRECTORY_H

// Directory in the current character-set mode, or null. 0, or 99 when an
// exception was caught.
int ax_PrepareTempDirectory(const char* acDirectory);

// Stores the path (ANSI code page) as the temporary directory when it names
// a directory the process may write to; false when it is not taken.
bool st_SetTempDirectoryWithAcpString(const char* acPath);

#endif
