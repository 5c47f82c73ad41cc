// The operating-system description that archives record.
#ifndef MOG_SYSTEM_DESCRIPTION_H
#define MOG_SYSTEM_DESCRIPTION_H

#include <cstdint>

// Writes the system name "WINNT" (6 bytes with its NUL) into acName and the
// operating system's version numbers; returns 0. On failure logs and returns
// the code without writing anything. The stored name stays "WINNT" on every
// platform so that recorded bytes do not depend on the machine.
int mog_uname(char* acName, uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild);

// The version numbers alone; each pointer may be null. 0, or 99 after a
// logged failure.
int mog_GetWindowsOSVersionInfo(uint32_t* puMajor, uint32_t* puMinor, uint32_t* puBuild);

#endif
