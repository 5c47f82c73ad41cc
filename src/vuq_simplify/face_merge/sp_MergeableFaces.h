// Merging faces through a mergeable-faces attribute: the test that makes
// one for the faces around an edge, and the merge of its faces. Not built
// yet: both refuse with AX_RC_NOT_AVAILABLE and a record naming themselves,
// the model unchanged and no attribute made.
#ifndef SP_MERGEABLE_FACES_H
#define SP_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"

// dAngleTol in degrees; *ppzAttribute the new attribute or null.
int sp_CheckMergeableFaceAroundEdge(double dAngleTol, int iOption, AX_ELEMENT* pzEdge, int bStrict, int nMaxFace,
                                    int iReserved, void* pReserved, AX_ELEMENT** ppzAttribute);
// *ppzMerged (may be null) the merged face.
int sp_MergeMergeableFaces2(AX_ELEMENT* pzAttribute, int bKeepG1, AX_ELEMENT** ppzMerged);

#endif
