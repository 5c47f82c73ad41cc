// Groups of faces that one identification attribute (a note with "ID")
// relates, as the duplicate-face and tiny-face checks judge them together.
#ifndef CK_CLASSIFY_FACES_WITH_ID_ATTR_H
#define CK_CLASSIFY_FACES_WITH_ID_ATTR_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// For each face i in order: a face skipped (vbSkip[i] != 0) heads no group
// (vvGroup[i] empty); a face without identification, or whose note relates
// fewer than two faces of the array not skipped, is a group of one; else
// its group is those faces in the note's order, and each of them standing
// after i in the array is skipped from then on, so that each group is held
// once, at its first face. vbSkip holds n entries. 0; 99 a failing step
// (logged with the callee's name).
int ck_ClassifyFacesWithIDAttr(int nFace, AX_ELEMENT* const* apzFace, std::vector<int>* pvbSkip,
                               std::vector<std::vector<AX_ELEMENT*>>* pvvGroup);

#endif
