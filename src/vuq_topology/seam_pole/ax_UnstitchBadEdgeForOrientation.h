// Unstitching the edges that keep a shell from one consistent orientation:
// face uses are grown into groups that can be oriented together, joined
// through their longest shared edges first; a shared edge that contradicts
// the orientation already fixed inside its group gets its second UV curve
// an edge of its own. With bNonManifold, edges shared by more than two face
// uses of the shell keep only their first UV curve. The face uses' senses
// are not changed.
#ifndef AX_UNSTITCHBADEDGEFORORIENTATION_H
#define AX_UNSTITCHBADEDGEFORORIENTATION_H

#include "hdr/ax_ElementRecord.h"

// 0; 11 face uses of the shell; 12 face of a face use; 13 edges of the
// faces; 21 edge curve; 22 degenerate flag; 23 UV curves of an edge; 24
// face of a UV curve; 25 face uses of a face; 26 shell of a face use; 27
// edge length; -3 "internal error" (an edge without use in the shell); 99.
// An unstitching that fails is logged and the next is made.
int ax_UnstitchBadEdgeForOrientation(AX_ELEMENT* pzShell, int bNonManifold);

// *pbOpposite 1 when the two UV curves run their edge in opposite senses.
// 0; 1 "NULL pointer"; 11 a flag cannot be read; 12 "unknown direction".
int st_CheckUvcDir(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* pbOpposite);

#endif
