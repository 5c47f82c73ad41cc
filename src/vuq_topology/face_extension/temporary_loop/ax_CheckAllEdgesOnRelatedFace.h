// Runs of a temporary loop whose related face already reaches round the
// rest of the loop: that face is enlarged to follow the rest of the loop,
// or a new face on its surface fills the whole loop, so that no
// intersection is needed there.
#ifndef AX_CHECK_ALL_EDGES_ON_RELATED_FACE_H
#define AX_CHECK_ALL_EDGES_ON_RELATED_FACE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

#include "hdr/ax_ElementRecord.h"

// Modes.
enum : int {
    AX_ON_RELATED_FACE_ENLARGE = 0, // the related face takes the rest of the loop
    AX_ON_RELATED_FACE_NEW_FACE = 1, // a new face on its surface for the whole loop
};

// The nItem try positions azItem of the temporary loop pzLoop in loop
// order. The first run whose rest of the loop lies on the related face's
// surface within dTol and that is not shorter than the larger of dTol and
// the model's Tol4MergingSmallFace is changed (at most one per call); in a
// sliver loop only a run that holds one whole side of the sliver counts.
// Where the enlarged face would meet a neighbour at an acute angle nothing
// is changed and *pbAcute (may be null) and *ppzAcuteFace (may be null)
// tell where. *pbChanged 1 when a change was made. 0; 1 null *pbChanged
// ("NULL pointer"); 11 next uv-curve; 12 previous uv-curve; 13 related
// face; 14 face surface; 15 length test; 21 on-surface test; 22 face
// enlargement; 34 new face; 99. A failure during a change leaves the face
// as far as it was changed.
int ax_CheckAllEdgesOnRelatedFace2(const double adTole[3], double dTol, AX_ELEMENT* pzLoop, int nItem,
                                   AX_INT_TRY_POS* azItem, int iMode, int* pbChanged, int* pbAcute,
                                   AX_ELEMENT** ppzAcuteFace);
// Without the acute outputs.
int ax_CheckAllEdgesOnRelatedFace(const double adTole[3], double dTol, AX_ELEMENT* pzLoop, int nItem,
                                  AX_INT_TRY_POS* azItem, int iMode, int* pbChanged);

#endif
