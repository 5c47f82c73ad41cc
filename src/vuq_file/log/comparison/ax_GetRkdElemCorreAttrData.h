// Element correspondence groups and continuity results of a model
// comparison, read from their attributes.
#ifndef AX_GET_RKD_ELEM_CORRE_ATTR_DATA_H
#define AX_GET_RKD_ELEM_CORRE_ATTR_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmElement;
}

// One correspondence group of attribute type iAttrType (403, 407, 408 or
// 412). Outputs are reset first (*pbIsGroup 0, ids, group type and
// correspondence id -1, count 0, elements null); another attribute type
// gives 0 with *pbIsGroup 0. The group name holds "group-type corre-id".
// Body-level groups (301-303, 330, 600, 601) list comp reps, the others
// B-rep elements. *pppzElement (KxmElement pointers, not counted) comes from
// ax_calloc and is freed by the caller with ax_free. Every output but
// pbIsGroup may be null. 0; 1 type; 3 group name; -40 the name is not two
// numbers; 10 no owner; 15 a "KRK_CORRE_BODY" entry is no comp rep; 20-26
// the attribute's bodies; 30, 35 the group's elements; -100 a group type or
// correspondence id below 1 (outputs set); 99.
int ax_GetRkdElemCorreAttrData(AX_ELEMENT* pzAttr, int iAttrType, int* pbIsGroup, int* piId1, int* piId2,
                               int* piGroupType, int* piCorreId, int* pnElement, mox::KxmElement*** pppzElement);
// The same for type 403, the members as counted references. Its result;
// 1 on an exception.
int st_GetElemCorreAttrData(AX_ELEMENT* pzAttr, bool* pbIsGroup, int* piId1, int* piId2, int* piGroupType,
                            int* piCorreId, std::vector<mox::KxmSmartPtr<mox::KxmElement>>* papzElement);
// A continuity result (type 404): another type gives 0 with false. 0; 10
// type; 20 ax_GetContCompResultOnEdge; 30 no first edge; 1 exception.
int st_GetFaceContinuityAttrData(AX_ELEMENT* pzAttr, bool* pbIsContinuity, AX_ELEMENT** ppzEdge0,
                                 AX_ELEMENT** ppzEdge1, int* piDiffType, double* pdValue1, double* pdValue2,
                                 double* pdValue3, double* pdValue4);

#endif
