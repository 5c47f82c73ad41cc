#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The UV curve the record relates, its failures logged under the getter.
int st_GetErrorInfoEdgeBadDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc)
{
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_BAD_DIR), pzAttr, ppzUvc, nullptr);
}

} // namespace

int ck_GetErrorInfoEdgeBadDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzEdge,
                              AX_ELEMENT** ppzNextEdge)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_BAD_DIR);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.CheckType(zRow.iCheck, zRow.iTypeRead, zRow.iType))
            return iRc;
        AX_ELEMENT* pzUvc = nullptr;
        if (st_GetErrorInfoEdgeBadDir(pzAttr, &pzUvc) != 0)
            return ax_Fail(acName, 21, "st_GetErrorInfoEdgeBadDir");
        // Loop and edges as the model has them now.
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 22, "ax_GetUvcLoop");
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 23, "ax_CheckUvcDegen");
        if (bDegen != 0)
            return ax_Fail(acName, 24, "degenerate edge");
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(acName, 25, "ax_GetNonDegenUvcNextInLoop");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 31, "ax_GetUvcEdge");
        AX_ELEMENT* pzNextEdge = nullptr;
        if (ax_GetUvcEdge(pzNext, &pzNextEdge) != 0 || pzNextEdge == nullptr)
            return ax_Fail(acName, 32, "ax_GetUvcEdge");
        if (ppzLoop != nullptr)
            *ppzLoop = pzLoop;
        if (ppzEdge != nullptr)
            *ppzEdge = pzEdge;
        if (ppzNextEdge != nullptr)
            *ppzNextEdge = pzNextEdge;
        return 0;
    });
}
