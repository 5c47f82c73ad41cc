// Private helper of the readers that keep a file path: the caller's path in
// the ANSI code page.
#ifndef ST_ACP_PATH_H
#define ST_ACP_PATH_H

#include <string>

// acPath (current mode) converted into *pstrAcp: 0, or 1 when the conversion
// threw. The exception is logged under acName, then the failure is pushed
// as "Exception while converting character set" at the caller's position
// (acSource, iLine).
int st_PathToAcp(const char* acName, const char* acPath, const char* acSource, int iLine, std::string* pstrAcp);

#endif
