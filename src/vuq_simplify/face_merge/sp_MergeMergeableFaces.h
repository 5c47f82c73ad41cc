// The merge of the faces of a mergeable-faces attribute into new faces on
// the attribute's surface: the loops of their union, the orientation of the
// old faces, the old faces and the edges only they used deleted, and the
// attribute deleted. A merge either completes or leaves the attribute, the
// old faces and their edges as they were, with no new face left behind.
#ifndef SP_MERGE_MERGEABLE_FACES_H
#define SP_MERGE_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"

// bKeepG1: 1 and 3 ask that the merged face stay G1-continuous with its
// neighbours where the old faces were; bGroup: each edge-connected group of
// the faces becomes a face of its own (divided along spike edges);
// bConnect: joins the tangent-continuous edges at the vertices of deleted
// edges; bTrim: trims the base surface of each result face. On success the
// attribute is gone and *ppzAttr null; pnFace and papzFace (ax_free) are
// optional and written on success only. 0; 99 a failed merge (logged under
// "st_MergeMergeableFaces4" with the failing step's code).
int sp_MergeMergeableFaces4(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup,
                            int bConnect, int bTrim);
// Connect flag 1, trim flag 0.
int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup);

// All faces into one; *ppzMerged (may be null) the merged face. The
// attribute is gone on success and stays on failure.
int sp_MergeMergeableFaces2(AX_ELEMENT* pzAttribute, int bKeepG1, AX_ELEMENT** ppzMerged);
int sp_MergeMergeableFaces(AX_ELEMENT* pzAttribute);

// Every mergeable-faces attribute of the body, one after the other, with
// the body current meanwhile; a failed merge is logged and the next
// follows. 0; 1 a null body; 2 the body cannot be made current; 11 the
// attributes cannot be read.
int sp_MergeAllMergeableFacesInBody(_AX_BODY* pzBody);

#endif
