// The source and target systems of the current model, which make its
// product id; the opening of the output neutral file; small questions about
// the source system.
#ifndef AX_SET_SOURCE_SYSTEM_H
#define AX_SET_SOURCE_SYSTEM_H

#include <cstdint>

// Stores the source CAD id, then the product id of (source, target). 11 the
// id was refused, 12 the target could not be read, 13 "invalid target
// CADID" (the source stays stored), 14 the product id could not be stored.
int ax_SetSourceSystem(int32_t iCadId);
// The same with the roles exchanged ("invalid original CADID").
int ax_SetTargetSystem(int32_t iCadId);

// Prepares the current model for writing the output neutral file (version
// 3.4) and opens acPath when given. Nothing changes while an output file is
// open. An invalid product id leaves the target alone. 1 when the file
// cannot be opened (message 502).
int ax_stflwt(const char* acPath, int32_t iSourceCadId, int32_t iExecutionType, int32_t iProductId, int32_t iVer1,
              int32_t iVer2, int32_t iVer3);

// The current model's source CAD id; the accessor's result.
int ax_GetCurrentOrgCadId(int32_t* piCadId);
// 1 for a source of the CATIA V5 family (117, 179, 195); 0 otherwise, also
// when the id cannot be read.
int ax_IsOrgCadCatiaV5();

// Closes the status file and opens the next one; with a debug level above
// 0 an empty line starts the error file.
void ax_ReopenStatusFile();

#endif
