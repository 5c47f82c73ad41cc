/*
 * Records the gap between the 3D curves of two UV curves that share an edge. The UV curves are
 * only the way in: they give a common body, the edge and one face each, and the record relates the
 * edge and the faces instead. Parameters, gap and points then go to the shared writer as values.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorUv3dGap(AX_ELEMENT* const apzUvc[2], const double adParam[2], double dGap,
                       const double aadPoint[2][3], AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_GAP);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (apzUvc == nullptr || apzUvc[0] == nullptr || apzUvc[1] == nullptr || adParam == nullptr ||
            aadPoint == nullptr)
            return ax_Fail(acName, 1, "Null pointer");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(2, apzUvc, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementCommonBody");
        // Checked before anything is made: a record of two edges is no record.
        AX_ELEMENT* pzEdge = nullptr;
        // Face i belongs to UV curve i, which keeps the faces in step with the parameters and
        // points of the same index.
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (const int iRc = st_EdgeAndFacesOfUvcs(acName, apzUvc, &pzEdge, apzFace))
            return iRc;
        // The slots hold the two parameters, the gap and the points, in the order the layout row
        // expects.
        CkRecordValues zIn;
        zIn.apvList[0] = adParam;
        zIn.apvList[1] = &dGap;
        // The points lie one after the other, so this address reaches all six coordinates.
        zIn.apvList[2] = &aadPoint[0][0];
        return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge, apzFace[0], apzFace[1]}, &zIn, ppzAttr);
    });
}
