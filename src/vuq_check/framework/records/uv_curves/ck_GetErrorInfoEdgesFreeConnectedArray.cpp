#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ck_GetErrorInfoEdgesFreeConnectedArray(AX_ELEMENT* pzAttr, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGES_FREE_CONNECTED_ARRAY);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnEdge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        const int n = zReader.ElementCount();
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (papzEdge != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 31, "ax_calloc");
            *zEdge.Out() = static_cast<AX_ELEMENT**>(pv);
            for (int i = 0; i < n; ++i)
                zEdge[static_cast<size_t>(i)] = zReader.Element(i);
        }
        *pnEdge = n;
        if (papzEdge != nullptr)
            *papzEdge = zEdge.Detach();
        return 0;
    });
}
