#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int ck_SetErrorLoopDirection(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_DIRECTION);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        _AX_BODY* pzBody = nullptr;
        if (pzLoop == nullptr || ax_GetElementBody(pzLoop, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 1, "ax_GetElementBody");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 2, "ax_GetLoopFace");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        // A loop without edges would leave a record its getter refuses.
        if (ax_CollectAllEdgeInLoop(pzLoop, &nEdge, zEdge.Out()) != 0 || nEdge <= 0 || zEdge.Get() == nullptr)
            return ax_Fail(acName, 3, "ax_CollectAllEdgeInLoop");
        std::vector<AX_ELEMENT*> vpz;
        vpz.reserve(static_cast<size_t>(nEdge) + 1);
        vpz.push_back(pzFace);
        for (int i = 0; i < nEdge; ++i)
            vpz.push_back(zEdge[static_cast<size_t>(i)]);
        return st_SetErrorRecord(zRow, pzLoop, vpz, nullptr, ppzAttr);
    });
}
