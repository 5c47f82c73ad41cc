// The source and target systems of the current model, which make its
// product id; the opening of the output neutral file; small questions about
// the source system.
#ifndef AX_SET_SOURCE_SYSTEM_H
#define AX_SET_SOURCE_SYSTEM_H

#include <cstdint>
#include <cstdio>
#include <string>

// Stores the source CAD id, then the product id of (source, target). 11 the
// id was refused, 12 the target could not be read, 13 "invalid target
// CADID" (the source stays stored), 14 the product id could not be stored.
int ax_SetSourceSystem(int32_t iCadId);
// The same with the roles exchanged ("invalid original CADID").
int ax_SetTargetSystem(int32_t iCadId);

// Prepares the current model for writing the output neutral file (version
// 3.4) and, when acPath is given, its output stream. Nothing changes while
// an output stream is set. An invalid product id leaves the target alone.
// Nothing is opened or made under the name (see ax_IsPreparedOutput): a
// device or pipe of that name is opened itself. 1 when the output cannot
// be written (message 502): a symbolic link or a directory, a file that
// may not be written, a directory that takes no new file.
int ax_stflwt(const char* acPath, int32_t iSourceCadId, int32_t iExecutionType, int32_t iProductId, int32_t iVer1,
              int32_t iVer2, int32_t iVer3);

// The output stream for acPath (current mode) as ax_stflwt opens it: a
// nameless file beside the name, or a device or pipe of that name itself.
// Null when the output cannot be written (see ax_stflwt) or the name is
// empty.
FILE* ax_OpenOutputStream(const char* acPath);
// Closes a stream of ax_OpenOutputStream and forgets it; fclose's result.
int ax_CloseOutputStream(FILE* pzStream);

// True when pzStream is a nameless stream that ax_OpenOutputStream (or
// ax_stflwt) opened for acPath (current mode); it is never written: the
// writers make the output beside the name and rename it into place when
// complete.
bool ax_IsPreparedOutput(FILE* pzStream, const char* acPath);
// The name (system form) such a stream was opened for; false for any
// other stream.
bool ax_GetPreparedOutputPath(FILE* pzStream, std::string* pstrSystemPath);

// The current model's source CAD id; the accessor's result.
int ax_GetCurrentOrgCadId(int32_t* piCadId);
// 1 for a source of the CATIA V5 family (117, 179, 195); 0 otherwise, also
// when the id cannot be read.
int ax_IsOrgCadCatiaV5();
// The same test under the name healing uses for it.
int ax_IsSourceCad117Family();

// Closes the status file and opens the next one; with a debug level above
// 0 an empty line starts the error file.
void ax_ReopenStatusFile();

#endif
