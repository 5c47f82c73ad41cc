// Private scratch files: the Linux form of an exclusive, delete-on-close,
// temporary file handle.
#ifndef PLATFORM_SCRATCH_FILE_H
#define PLATFORM_SCRATCH_FILE_H

#include <cstdint>

// Creates acPath anew for reading and writing with mode 0600, never through a
// symbolic link, and takes an exclusive lock on it so that a second opener is
// refused. A regular file of this user already at the path is replaced unless
// another handle holds it; anything else there (a link, a directory, another
// user's file) makes the open fail. Returns the descriptor, or -1 with errno.
int PlatformOpenScratchFile(const char* acPath);

// Removes acPath when it still names the file open on iFd (so a file that
// has been replaced in the meantime is left alone). The descriptor stays open.
void PlatformRemoveScratchFile(int iFd, const char* acPath);

// Reads until nCount bytes arrived or the end of the file; retries after
// signals. Returns the bytes read, or -1 when the system reports an error.
int64_t PlatformReadFully(int iFd, void* pBuf, uint64_t nCount);

// Writes until nCount bytes are out; retries after signals. Returns the bytes
// written, which is less than nCount only when an error stopped it.
uint64_t PlatformWriteFully(int iFd, const void* pBuf, uint64_t nCount, int* piError);

#endif
