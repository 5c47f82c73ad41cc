/*
 * Records the gap between two UV curves of one edge at a single edge parameter. The common body is
 * found first, then the edge and the face of each UV curve, and the record is made on those three
 * elements. The values are the parameter, a UV pair per curve and the gap.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorUvCurveGap(AX_ELEMENT* const apzUvc[2], double dParam, const double aadPair[2][2], double dGap,
                          AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV_CURVE_GAP);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        _AX_BODY* pzBody = nullptr;
        // A null array gives the body code here, since the check comes before the look-up.
        if (apzUvc == nullptr || ax_GetElementCommonBody(2, apzUvc, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementCommonBody");
        // Checked before anything is made: a record of two edges is no record.
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (const int iRc = st_EdgeAndFacesOfUvcs(acName, apzUvc, &pzEdge, apzFace))
            return iRc;
        // Reached only once the elements have passed, so an element error wins over a missing pair
        // array.
        if (aadPair == nullptr)
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
        CkRecordValues zIn;
        // Each coordinate has a slot of its own: U and V of the first curve in 1 and 2, of the
        // second in 3 and 4. Slots must follow the row's order.
        zIn.apvList[0] = &dParam;
        zIn.apvList[1] = &aadPair[0][0];
        zIn.apvList[2] = &aadPair[0][1];
        zIn.apvList[3] = &aadPair[1][0];
        zIn.apvList[4] = &aadPair[1][1];
        zIn.apvList[5] = &dGap;
        return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge, apzFace[0], apzFace[1]}, &zIn, ppzAttr);
    });
}
