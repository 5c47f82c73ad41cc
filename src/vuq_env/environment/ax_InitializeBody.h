// Initial state of a body record's administration: empty primitive and
// history lists, new id index tables, an empty preview, and for a new body
// its id, type, load flag, data files, units and tolerances.
#ifndef AX_INITIALIZE_BODY_H
#define AX_INITIALIZE_BODY_H

#include <string>

struct _AX_BODY;

// iReset 0 for a new body; non-zero starts the lists, tables and preview
// afresh and keeps everything else (the body is not detached from its
// assembly instances). 0, or 2, 3, 4, 5, 11, 21, 31 by the failing step.
int ax_InitializeBody(_AX_BODY* pzBody, int iReset);
// Model tolerances 0, 1, 2 to the body's coincidence, zero and fitting
// tolerances. 5 without a current model, 13 to 18 by the failing call.
int ax_CopyTolFromModelToBody(_AX_BODY* pzBody);
// ax_CopyTolFromModelToBody on every loaded body of the current model.
int ax_CopyTolFromModelToAllBodies();

// The kernel's private directory of body data files, in the operating
// system's form: made on first use, mode 0700, under the current model's
// temporary directory. Empty when there is no temporary directory or the
// directory cannot be made.
std::string ax_GetBodyDataDirectoryForVuqInternalUse();
// Removes that directory when no data file is left in it; kernel clearing.
void ax_RemoveBodyDataDirectoryForVuqInternalUse();

#endif
