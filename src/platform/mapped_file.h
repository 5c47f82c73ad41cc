// File mappings: the Linux form of file-mapping objects and their views.
#ifndef PLATFORM_MAPPED_FILE_H
#define PLATFORM_MAPPED_FILE_H

#include <cstdint>

// Views start at multiples of this; fixed so that layouts do not depend on
// the machine's page size.
constexpr uint64_t PLATFORM_MAPPING_GRANULARITY = 65536;

// Makes iFd ready for a shared mapping of *pnSize bytes. Size 0 stands for
// the file's current size (an empty file cannot be mapped). For a writable
// mapping the disk space of all its bytes is reserved first, growing the
// file to the mapping size when it is shorter, so that writing into the
// mapping never meets a full disk; false (errno set) when the space cannot be
// had. A read-only mapping must lie inside the file, since touching a page
// past the end would kill the process. On success *pnSize is the mapping
// size.
bool PlatformPrepareMapping(int iFd, uint64_t* pnSize, bool bReadOnly);

// Maps nLength bytes from nOffset (a multiple of the granularity) shared with
// the file; null when the system refuses.
void* PlatformMapView(int iFd, uint64_t nOffset, uint64_t nLength, bool bReadOnly);
void PlatformUnmapView(void* pView, uint64_t nLength);

// The file's size, or -1 when the system cannot tell.
int64_t PlatformGetFileSize(int iFd);

#endif
