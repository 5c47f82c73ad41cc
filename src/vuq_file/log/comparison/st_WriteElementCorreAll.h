// The element correspondence groups of the comparison log: the matches that
// the comparison found between elements of the source and the target model,
// the members whose comparison failed, the edges and faces of matched
// bodies in no group, and the faces unique to one model.
#ifndef ST_WRITE_ELEMENT_CORRE_ALL_H
#define ST_WRITE_ELEMENT_CORRE_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"

// One "ElementCorreGrp" per written group with a "CorreGrpElement" per
// member; failed edges and faces (190, 290) also with their CAD id, their
// reference points and "Error". With bWriteNoCorre the edges (not
// degenerate) and faces of one-to-one bodies in no group, then their
// totals. Attributes that are no group or have no members are recorded and
// skipped. 0; 10 invalid input; 20 group data; 40 "ElementCorreGrp"; 50 a
// member without comp rep; 60 "CorreGrpElement"; 62, 63 edge id element,
// its points; 64, 66 face id element, its points; 68 "Error"; 70 closing
// tag; 80 bodies; 90 a body's edges; 92 edge curve; 94 degenerate flag; 100
// "NoCorreEdge"; 110 a body's faces; 120 "NoCorreFace"; 130
// "NoCorreEdgeNum"; 140 "NoCorreFaceNum"; 99.
int st_WriteElementCorreAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting);
// The unique faces (groups of type 211) per body and the number of
// connected groups they form (the registered face-grouping function, one
// group without it), then "UniqueFaceGroupNum". A problem with one
// attribute is reported (error stack printed and cleared) and passed over.
// 0; 20 group data; 110 "UniqueFaceGroupNum"; 99.
int st_WriteElementCorreAllForFaceGeomComparison(int nAttr, AX_ELEMENT* const* apzAttr,
                                                 const AX_RKD_LOG_SETTING& zSetting);

#endif
