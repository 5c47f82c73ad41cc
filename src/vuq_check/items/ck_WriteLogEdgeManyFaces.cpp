#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The faces of the edge's UV curves in order: form 0 ",id" each, form 1
// ",id,identification".
int WriteFaces(const char* acName, AX_ELEMENT* pzEdge, int iForm, FILE* pzLog)
{
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(acName, 15, "ax_GetEdgeAllUvc");
    static const char* const BUILT_IN = ",%ld";
    CkLogFormat zFormat;
    st_GetLogLineFormat(402, BUILT_IN, &zFormat, 0);
    for (int i = 0; i < zUvc.n; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(zUvc.p[i], &pzLoop) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
            return ax_Fail(acName, 22, "ax_GetLoopFace");
        int32_t iFace = 0;
        if (ax_getidx(pzFace, &iFace) != 0)
            return ax_Fail(acName, 23, "ax_getidx");
        if (iForm == 0) {
            mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iFace));
        } else {
            char acIdent[AX_IDENTIFICATION_SIZE];
            st_GetLogIdentification(pzFace, acIdent);
            mog_fprintf(pzLog, ",%ld,%s", static_cast<long>(iFace), acIdent);
        }
    }
    mog_fprintf(pzLog, "\n");
    return 0;
}

} // namespace

int ck_WriteLogEdgeManyFaces(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeManyFaces";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int nUvc = 0;
    if (ck_GetErrorInfoEdgeManyFaces(pzAttr, &pzEdge, &nUvc) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    const int iForm = ch_GetFlagWriteIdentification();
    switch (iForm) {
    case 0: {
        static const char* const BUILT_IN = ",,%ld,%ld";
        CkLogFormat zFormat;
        st_GetLogLineFormat(401, BUILT_IN, &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nUvc));
        return WriteFaces(NAME, pzEdge, iForm, pzLog);
    }
    case 1:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(nUvc));
        return WriteFaces(NAME, pzEdge, iForm, pzLog);
    case 2:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,x,x,x,,%ld Connected Faces", acIdent, static_cast<long>(nUvc));
        mog_fprintf(pzLog, "\n");
        return 0;
    default:
        return 0;
    }
}
