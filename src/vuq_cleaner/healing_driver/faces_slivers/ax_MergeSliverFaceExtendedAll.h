// Sliver faces that no single neighbour can take: faces no wider than
// Tol4MergingSmallFace whose first loop is one chain of edges where the
// face meets its neighbours smoothly (within 5 degrees) and one chain,
// tangent-continuous, where it meets them at a crease. They are grouped
// into connected sets, and every set whose boundary is one loop is removed
// with its neighbourhood closed up. Active only while Tol4MergingSmallFace
// is at least model tolerance 6.
#ifndef AX_MERGE_SLIVER_FACE_EXTENDED_ALL_H
#define AX_MERGE_SLIVER_FACE_EXTENDED_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0, also when nothing is to be done; 1 null body; 11 model tolerance 6;
// 12 the walk over the faces; 22 the removal; 99 an exception.
int ax_MergeSliverFaceExtendedInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, error mode 0.
int ax_MergeSliverFaceExtendedAll();

#endif
