// Deleting every attribute of a version-2 assembly, for the deletion of
// the assembly itself.
#ifndef ST_REMOVE_ALL_ATTRIBUTES_H
#define ST_REMOVE_ALL_ATTRIBUTES_H

#include "hdr/ax_ElementRecord.h"

// Walks a snapshot of the assembly's attributes and deletes each; a
// deletion that fails is reported and the walk goes on. The walk's result
// (0 unless it was interrupted or the list could not be walked).
int st_RemoveAllAttributes(AX_ELEMENT* pzAssembly);

#endif
