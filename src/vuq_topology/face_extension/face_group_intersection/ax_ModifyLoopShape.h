// Shape repair of the loop that the intersection edges of a free-edge loop
// form when the loop is filled by extending its neighbouring faces.
#ifndef AX_MODIFY_LOOP_SHAPE_H
#define AX_MODIFY_LOOP_SHAPE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// adTol: the calculation tolerances (degenerate corner normal, angle and
// edge-break tolerance, projection tolerance). azElem: nElem loop elements
// in loop order. Drops the intersection edges that the trimming by faces
// made pointless, finds the corners where the loop folds by more than 60
// degrees and shortens the longest intersection edge at such a corner when
// it runs more than dLimit past its neighbours' corners (at most one per
// call). *pbUnchanged 1 when no edge was shortened. 0; 11 the removal; 12
// the corner evaluation; 13 the shortening.
int ax_ModifyLoopShape(const double adTol[3], double dLimit, int nElem, AX_INT_TRY_POS* azElem, int* pbUnchanged);

#endif
