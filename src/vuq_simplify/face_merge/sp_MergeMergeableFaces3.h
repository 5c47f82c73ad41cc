// The merge of the faces of a mergeable-faces attribute into one face on
// one surface, with the merged faces handed out. Not built yet: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself, the body unchanged.
#ifndef SP_MERGE_MERGEABLE_FACES3_H
#define SP_MERGE_MERGEABLE_FACES3_H

#include "hdr/ax_ElementRecord.h"

// ppzAttr the address of the attribute; pnFace and papzFace optional
// (ax_free); bKeepG1 the keep-G1 mode; bGroup the group flag.
int sp_MergeMergeableFaces3(AX_ELEMENT** ppzAttr, int* pnFace, AX_ELEMENT*** papzFace, int bKeepG1, int bGroup);

#endif
