#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

namespace {

typedef int (*ST_FACE_UVC_GETTER)(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnUvc, AX_ELEMENT*** papzUvc);

// The face line, then one line per UV curve naming its edge; the last
// edge line keeps the catalogue's line end.
int st_WriteLogFaceUvcs(const char* acName, AX_ELEMENT* pzAttr, FILE* pzLog, ST_FACE_UVC_GETTER pfGet,
                        int32_t iFaceMessage, int32_t iEdgeMessage)
{
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzFace = nullptr;
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (pfGet(pzAttr, &pzFace, &nUvc, &apzUvc) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfo");
    struct Free {
        AX_ELEMENT** pz;
        ~Free()
        {
            void* pv = pz;
            ax_free(&pv);
        }
    } zFree{apzUvc};
    int32_t iFaceId = 0;
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    std::vector<long> vEdgeId;
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        vEdgeId.push_back(static_cast<long>(iId));
    }
    CkLogFormat zFormat;
    st_GetLogLineFormat(iFaceMessage, "   Face ID[%ld], Edge Num = %ld\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iFaceId), static_cast<long>(nUvc));
    for (size_t i = 0; i < vEdgeId.size(); ++i) {
        st_GetLogLineFormat(iEdgeMessage, "       Edge ID = %ld\n", &zFormat, i + 1 == vEdgeId.size() ? 1 : 0);
        mog_fprintf(pzLog, zFormat.acText, vEdgeId[i]);
    }
    return 0;
}

} // namespace

int ck_WriteLogFaceWithDegenUvc(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteLogFaceUvcs("ck_WriteLogFaceWithDegenUvc", pzAttr, pzLog, &ck_GetErrorInfoFaceWithDegenUvc, 9701,
                               9702);
}

int ck_WriteLogFaceWithOnBndUvc(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteLogFaceUvcs("ck_WriteLogFaceWithOnBndUvc", pzAttr, pzLog, &ck_GetErrorInfoFaceWithOnBndUvc, 9801,
                               9802);
}
