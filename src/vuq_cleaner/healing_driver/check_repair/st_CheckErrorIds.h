// The ids of a body's check-error attributes of one check, taken before
// any of them is repaired or deleted: the repairs may delete attributes of
// the list, so each is found again by its id when its turn comes, and a
// list handle is never used after the first change.
#ifndef ST_CHECK_ERROR_IDS_H
#define ST_CHECK_ERROR_IDS_H

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_Memory.h"

#include <cstdint>

enum : int { ST_ERROR_IDS_LIST = 2, ST_ERROR_IDS_ALLOCATION = 3 };

// The ids of the attributes of type iType in the body, in list order; an
// entry whose id cannot be read holds 0. 0; ST_ERROR_IDS_LIST when the
// attributes cannot be listed; ST_ERROR_IDS_ALLOCATION when the ids find no
// memory.
inline int st_GetCheckErrorIds(AX_ELEMENT* pzBody, int iType, int* pnId, KutAxBlock<int32_t>* pzIds)
{
    *pnId = 0;
    KutAxBlock<AX_ELEMENT*> zList;
    int nAttr = 0;
    if (ax_GetAllAttributeTypeOwner(pzBody, iType, &nAttr, zList.Out()) != 0)
        return ST_ERROR_IDS_LIST;
    if (nAttr <= 0 || zList.Get() == nullptr)
        return 0;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nAttr), sizeof(int32_t), &pv) != 0 || pv == nullptr)
        return ST_ERROR_IDS_ALLOCATION;
    *pzIds->Out() = static_cast<int32_t*>(pv);
    for (int i = 0; i < nAttr; ++i) {
        int32_t iId = 0;
        if (zList[i] == nullptr || ax_getidx(zList[i], &iId) != 0)
            iId = 0;
        (*pzIds)[i] = iId;
    }
    *pnId = nAttr;
    return 0;
}

// The attribute of the id that still exists in the body with the type;
// null for an id that could not be read (0 or less), one deleted meanwhile
// or one whose id came to another attribute.
inline AX_ELEMENT* st_FindCheckError(AX_ELEMENT* pzBody, int iType, int32_t iId)
{
    if (iId <= 0)
        return nullptr;
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CheckAttrIdInOwner(iId, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return nullptr;
    int iFound = -1;
    if (ax_GetAttrType(pzAttr, &iFound) != 0 || iFound != iType)
        return nullptr;
    return pzAttr;
}

#endif
