// Check-driven orientation repairs, handed to ax_ScanErrorInBody: a face
// used against its neighbours in a shell (check 151) and a loop running
// against its surface (check 156).
#ifndef CK_REPAIR_FACE_DIR_H
#define CK_REPAIR_FACE_DIR_H

#include "hdr/ax_ElementRecord.h"

// The shell of the record's edge gets consistent face-use senses again:
// the senses around every recorded edge of that shell are forgotten and
// spread anew from the first known one (ax_CheckTFaceSenseInShell2 mode
// 2); the shell's records are deleted, the given one included (an edge
// holding two records is warned about and keeps them). -1 for a record of
// another check (nothing changed, nothing pushed); 0; 11 the record's
// type; 21 its edge; 31 no single target shell (a free edge, a face in no
// or several shells, faces in different shells); 32 no shell (not
// pushed); 33 collecting the shell's records or forgetting senses; 34 the
// spreading.
int ck_RepairFaceDir(AX_ELEMENT* pzAttr);
// The record's loop's face has its loops turned to agree with the surface
// (ax_AlignLoopAndSurfaceDirection, face direction not kept). -1 for a
// record of another check; 0; 11 the type; 21 the loop or the alignment.
int ck_RepairLoopDirection(AX_ELEMENT* pzAttr);

// The one shell all faces of the edge lie in. 0 with the shell; -1 at most
// one UV curve; -2 a face in no or several shells; -3 faces in different
// shells (all three not pushed); 1 the UV curves; 2 a face or its shells.
int st_GetTargetShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzShell);

#endif
