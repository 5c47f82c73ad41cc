#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ck_SetErrorEdgesCoincidentPoint(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int n, const double* adPair,
                                    AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGES_COINCIDENT_POINT);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (pzEdge1 == pzEdge2)
            return ax_Fail(acName, 1, "two edges are the same.");
        AX_ELEMENT* const apzEdge[2] = {pzEdge1, pzEdge2};
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(2, apzEdge, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, zRow.iBody, "ax_GetElementCommonBody");
        // The pairs as the two lists that the getter hands out.
        const int nPair = n > 0 ? n : 0;
        if (nPair > 0 && adPair == nullptr)
            return ax_Fail(acName, zRow.iRefuse, "NULL pointer");
        std::vector<double> vdFirst(static_cast<size_t>(nPair)), vdSecond(static_cast<size_t>(nPair));
        for (size_t i = 0; i < vdFirst.size(); ++i) {
            vdFirst[i] = adPair[2 * i];
            vdSecond[i] = adPair[2 * i + 1];
        }
        CkRecordValues zIn;
        zIn.aiCount[0] = nPair;
        zIn.apvList[0] = vdFirst.data();
        zIn.apvList[1] = vdSecond.data();
        return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge1, pzEdge2}, &zIn, ppzAttr);
    });
}
