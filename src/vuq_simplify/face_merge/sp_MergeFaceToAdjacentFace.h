// A small or narrow face with one loop merged into a neighbour: its edges
// are ranked by how well the face continues into the neighbour across
// them (class 0: the boundary runs straight on at both ends, 1: at one
// end, 2: at neither, the surfaces parallel there), longest first, and
// tried in that order until one merge succeeds, in two passes (the
// iso-parameter join, then the extended-surface join of
// sp_ConnectContinuousFacesAroundEdge.h). In attribute mode the pair is
// only recorded as mergeable (sp_MergeableFaces.h).
#ifndef SP_MERGE_FACE_TO_ADJACENT_FACE_H
#define SP_MERGE_FACE_TO_ADJACENT_FACE_H

#include "hdr/ax_ElementRecord.h"

// adTol the calculation tolerances. dExtendSize: with bExtend, boundaries
// of the surface under the merged face (or under the face itself when
// nothing merged) narrower than it are extended by half of it; negative:
// model tolerance 6. dAngleDeg 0 or less: model tolerance 3. Outputs may be
// null: *pbMerged 1 when merged (cleared on entry), *ppzEdge the edge across
// which it happened (gone after a join), *ppzAttribute the mergeable-faces
// attribute (attribute mode), *ppzMergedFace the face that resulted (join
// mode). A face with other than one loop is left alone. 0; 1 tolerance 3 or
// a null face; 2 tolerance 0; 11 the loops; 13 the trimmed surface; 14 the
// degenerate uv-curves; 21 the edges or the length limit; 31 the extension
// of the face that was not merged; 99.
int sp_MergeFaceToAdjacentFace(const double adTol[3], double dExtendSize, double dAngleDeg, AX_ELEMENT* pzFace,
                               int bExtend, int bAttributeMode, int* pbMerged, AX_ELEMENT** ppzEdge,
                               AX_ELEMENT** ppzAttribute, AX_ELEMENT** ppzMergedFace);

#endif
