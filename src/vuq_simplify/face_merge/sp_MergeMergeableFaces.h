// The merge of the faces of a mergeable-faces attribute into one face on
// one surface (the third form hands the merged faces out). Not built yet: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself, the body unchanged.
#ifndef SP_MERGE_MERGEABLE_FACES_H
#define SP_MERGE_MERGEABLE_FACES_H

#include "hdr/ax_ElementRecord.h"

// ppzAttr the address of the attribute; pnFace and papzFace optional
// (ax_free); bKeepG1 the keep-G1 mode; bGroup the group flag.
int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup);

// *ppzMerged (may be null) the merged face.
int sp_MergeMergeableFaces2(AX_ELEMENT* pzAttribute, int bKeepG1, AX_ELEMENT** ppzMerged);
int sp_MergeMergeableFaces(AX_ELEMENT* pzAttribute);

#endif
