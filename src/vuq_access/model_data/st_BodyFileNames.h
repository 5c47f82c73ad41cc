// Private helpers of the body setters of where a body's data lie, shared by
// the setters that live in files of their own.
#ifndef ST_BODY_FILE_NAMES_H
#define ST_BODY_FILE_NAMES_H

#include <cstdint>

struct _AX_BODY;

namespace st_access {

// The input (bOutput false) or output file name of a separated body (file
// type 2): a plain name, stored in the ANSI code page under the length rules
// of the body's file names. 99 with the failed check under acFunction.
int SetSeparatedBodyFileName(const char* acFunction, _AX_BODY* pzBody, bool bOutput, const char* acName);
// The seek of a body in the main file (file type 1): 1 "NULL pointer", 3
// "File type is not AX_SINGLE_FILE"; any value is stored.
int SetBodyFileSeek(const char* acFunction, _AX_BODY* pzBody, bool bOutput, int32_t iSeek);

} // namespace st_access

#endif
