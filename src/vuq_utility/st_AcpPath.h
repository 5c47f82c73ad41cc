// Private helpers of the readers that keep a file path: the caller's path in
// the ANSI code page, and the opening of the file they name.
#ifndef ST_ACP_PATH_H
#define ST_ACP_PATH_H

#include <cstdio>
#include <string>

// acPath (current mode) converted into *pstrAcp: 0, or 1 when the conversion
// threw. The exception is logged under acName, then the failure is pushed
// as "Exception while converting character set" at the caller's position
// (acSource, iLine).
int st_PathToAcp(const char* acName, const char* acPath, const char* acSource, int iLine, std::string* pstrAcp);

// The file at acOsPath (the system's form of the name) opened to read, or
// null when there is none or it is not a regular file: a directory, a FIFO
// or a device is a file that cannot be opened for these readers, never an
// empty one (and a FIFO must not hang the reader).
std::FILE* st_OpenRegularFileToRead(const char* acOsPath);
// True when something is at acOsPath that is not a regular file.
bool st_IsThereButNotAFile(const char* acOsPath);

#endif
