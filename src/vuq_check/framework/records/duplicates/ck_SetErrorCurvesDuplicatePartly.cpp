/*
 * Stores a partial curve overlap: two edges of one body, each with a length and a two-value range.
 * The checks run in a fixed order, common body, largest id, then range pointers, and the first
 * failure decides the return code.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorCurvesDuplicatePartly(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dLength1,
                                     const double adRange1[2], double dLength2, const double adRange2[2],
                                     AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorCurvesDuplicatePartly";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVES_DUPLICATE_PARTLY);
        AX_ELEMENT* pzBody = nullptr;
        if (const int iRc = st_DuplicateCommonBody(acName, pzEdge1, pzEdge2, 1, 2, &pzBody))
            return iRc;
        // This record alone stops when the body's largest id is unreadable.
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
            return ax_Fail(acName, 3, "ax_MaxAttrIdBody");
        if (adRange1 == nullptr || adRange2 == nullptr)
            return ax_Fail(acName, zRow.iArray, "NULL pointer");
        // The order is length, range start, range end for edge 1, then for edge 2, as the getter
        // expects. Lengths 5 and 7 with ranges {0, 2} and {1, 3} give 5, 0, 2, 7, 1, 3.
        const double ad[6] = {dLength1, adRange1[0], adRange1[1], dLength2, adRange2[0], adRange2[1]};
        CkRecordValues zIn;
        // zIn holds addresses into ad, so ad must stay alive until the record is written.
        for (int i = 0; i < 6; ++i)
            zIn.apvList[i] = &ad[i];
        return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge1, pzEdge2}, &zIn, ppzAttr);
    });
}
