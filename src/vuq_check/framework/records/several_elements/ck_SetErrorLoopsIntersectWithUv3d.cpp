/*
 * Records crossings of two UV curves with parameter pairs and two 3D points supplied by the
 * caller. Inputs are checked and the body is found through the first curve's edge before the
 * writer gathers its texts. The record is then created, related to both curves in argument order
 * and finished; the first failing step ends the call with its code.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <climits>

int ck_SetErrorLoopsIntersectWithUv3d(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int n, const double* adPair,
                                      const double aadPoint[2][3], AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOPS_INTERSECT_WITH_UV3D);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        // Without crossings neither array is read, so both may be null when n is 0 or less.
        if (n > 0 && (adPair == nullptr || aadPoint == nullptr))
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
        // Refused before anything is made, as the rows' setters do.
        if (pzUvc2 == nullptr)
            return ax_Fail(acName, zRow.aGroup[1].iAttach, "NULL pointer");
        // The body is taken from the first curve's edge, so this curve must have one; the second
        // curve's edge is not looked up.
        AX_ELEMENT* pzEdge = nullptr;
        if (pzUvc1 == nullptr || ax_GetUvcEdge(pzUvc1, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 1, "ax_GetUvcEdge");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementBody");
        // The pairs, then the two points; a count of 0 or less stores neither.
        CkRecordWriter zWriter(acName);
        if (n > 0) {
            // A larger count would overflow in n + 2.
            if (n > INT_MAX - 2)
                return ax_Fail(acName, zRow.iArray, "Illegal count");
            // With n = 2 this makes four texts: the pairs in 0 and 1, the points in 2 and 3. The
            // reader subtracts 2 from the length to get n back.
            if (const int iRc = zWriter.Reserve(n + 2, zRow.iArray))
                return iRc;
            for (int i = 0; i < n; ++i)
                if (const int iRc = zWriter.AddText(CK_TEXT_EE, adPair + 2 * static_cast<size_t>(i), 12))
                    return iRc;
            for (int k = 0; k < 2; ++k)
                if (const int iRc = zWriter.AddText(CK_TEXT_EEE, aadPoint[k], 12))
                    return iRc;
        }
        if (const int iRc = zWriter.Create(pzBody, zRow.iCheck, zRow.iCreate))
            return iRc;
        // The first curve is related before the second, because readers take the first and the
        // last related element in that order.
        if (const int iRc = zWriter.Attach(pzUvc1, zRow.aGroup[0].iAttach))
            return iRc;
        if (const int iRc = zWriter.Attach(pzUvc2, zRow.aGroup[1].iAttach))
            return iRc;
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}
