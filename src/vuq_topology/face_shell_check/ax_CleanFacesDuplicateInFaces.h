// Duplicate-face cleaning of a given set of faces among themselves: the
// faces are tidied (edge ends on their vertices, degenerate leftovers
// removed, faces closing around a seam divided), their partly duplicate
// overlaps cut into faces of their own and the duplicates removed, then
// bridges and slivers left over are removed. The faces are changed in
// place; the faces made from them stay in the body.
#ifndef AX_CLEAN_FACES_DUPLICATE_IN_FACES_H
#define AX_CLEAN_FACES_DUPLICATE_IN_FACES_H

#include "hdr/ax_ElementRecord.h"

// The faces must belong to one body. dTol is the coincidence tolerance,
// adTolMesh the mesh tolerance pair, dTolArea the least overlap area of a
// partly duplicate pair; pzAttrToRemovePriority (may be null) marks faces
// that go first of a duplicate pair. 0; 33 a step failed under an
// interrupt request; 99 an exception (pushed under the function's name).
int ax_CleanFacesDuplicateInFaces(int nFace, AX_ELEMENT** apzFace, double dTol, const double adTolMesh[2],
                                  double dTolArea, int bSkipExactClean, int bCheckDirection,
                                  AX_ELEMENT* pzAttrToRemovePriority);

#endif
