// The short form of the name getters of bodies, assemblies and instances,
// which fill a caller's buffer of AX_SHORT_NAME_SIZE bytes.
#ifndef ST_SHORT_NAME_H
#define ST_SHORT_NAME_H

#include <string>

namespace st_access {

// A name that does not fit is refused whole (the buffer is left alone) with
// the warning record "Warning: Check bytes owerwrite" whose code is the
// excess over 79, and 99; else the name is copied and 0.
enum : int { AX_SHORT_NAME_SIZE = 80 };
int CopyShortName(const char* acName, bool bHasName, const std::string& strName, char* acBuffer);

} // namespace st_access

#endif
