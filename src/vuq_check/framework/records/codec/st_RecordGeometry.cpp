/*
 * Fetches two details for geometry records: the order of an edge's curve less an offset, and the
 * identification of the face or edge behind a UV curve. Both bodies run inside KXU_GUARD_RC with
 * code 99. The first returns its own failure codes, while the second throws on failed lookups.
 */
#include "vuq_check/framework/records/codec/st_RecordGeometry.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_StringUtil.h"

int st_GetRecordCurveOrder(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int iLess,
                           int* piValue)
{
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        // Must come first: *ppzEdge is dereferenced below, and a nonzero code from here goes back
        // unchanged.
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        // With no output pointer, the call serves as a record check alone and reads no geometry.
        if (piValue == nullptr)
            return 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
        int iOrder = 0;
        // *piValue is written only after this succeeds; order 4 with iLess 1 stores 3.
        if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
            return ax_Fail(acName, 32, "ac_GetNbcOrder");
        *piValue = iOrder - iLess;
        return 0;
    });
}

int st_GetUvcElementIdentification(const char* acName, AX_ELEMENT* pzUvc, bool bFace, int nSize, char* acText)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzUvc != 0);
        KXU_ASSERT(acText != 0);
        KXU_ASSERT(nSize > 0);
        AX_ELEMENT* pzElement = nullptr;
        if (bFace) {
            if (ax_GetUvcFace(pzUvc, &pzElement) != 0 || pzElement == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_GetUvcFace", __FILE__, __LINE__);
        } else if (ax_GetUvcEdge(pzUvc, &pzElement) != 0 || pzElement == nullptr) {
            throw KxuRuntimeErrorWithMsg("ax_GetUvcEdge", __FILE__, __LINE__);
        }
        // Read whole, then cut to the caller's size between characters.
        char acId[AX_IDENTIFICATION_SIZE] = {0};
        // Only a positive result counts as failure; zero and negative values continue to the copy.
        if (ax_GetIdentification(pzElement, acId) > 0)
            throw KxuRuntimeErrorWithMsg("ax_GetIdentification", __FILE__, __LINE__);
        // Guarantees termination even if the identification fills the whole buffer.
        acId[AX_IDENTIFICATION_SIZE - 1] = '\0';
        if (ax_CopyMbcsString(acId, nSize, acText) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyMbcsString", __FILE__, __LINE__);
        return 0;
    });
}
