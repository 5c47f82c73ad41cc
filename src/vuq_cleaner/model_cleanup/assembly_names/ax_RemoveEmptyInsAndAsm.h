// Removal of what empty bodies leave in the version-2 assembly structure:
// instances that place nothing and assemblies without children, which may
// empty their parents in turn.
#ifndef AX_REMOVE_EMPTY_INS_AND_ASM_H
#define AX_REMOVE_EMPTY_INS_AND_ASM_H

#include "hdr/ax_ElementRecord.h"

// Every instance of the model that places neither a body nor an assembly
// is deleted. 0; 1 reading the instances; 11 deleting one.
int st_RemoveEmptyInstance();
// One pass over the assemblies: one without child instances goes with the
// instances that place it, its slot cleared. *pbDone 1 when the pass
// removed nothing (or there are none). 0; 1 null pbDone or a child list; 2
// a placing list; 3 deleting an instance; 4 deleting an assembly.
int st_RemoveEmptyAssembly(int nAssembly, AX_ELEMENT** apzAssembly, int* pbDone);
// Empty instances, then (bRemoveBodies) the empty bodies of the mode, then
// empty assemblies until a pass removes none. 0; 31 the instances; 1
// reading the assemblies; 11 the bodies; 21 the assemblies.
int st_RemoveEmptyBodyInsAndAsm(int bRemoveBodies, int iMode);
// st_RemoveEmptyBodyInsAndAsm(0, 0).
int ax_RemoveEmptyInsAndAsm();
// st_RemoveEmptyBodyInsAndAsm(1, 0).
int ax_RemoveEmptyBody();

#endif
