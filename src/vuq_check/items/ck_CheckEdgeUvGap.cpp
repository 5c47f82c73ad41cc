#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_QVector.h"

namespace {

// The edges of one face tested so far, so that a seam edge is measured
// through its first UV curve only.
struct StFaceGapRecord {
    double dThreshold = 0;
    QVector* pzEdges = nullptr;
};

int st_CheckEdgeUvGapOfUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    static const char* const NAME = "st_CheckEdgeUvGapOfUvc";
    StFaceGapRecord* pzRecord = reinterpret_cast<StFaceGapRecord*>(lData);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 2, "ax_GetUvcEdge");
    if (ax_QVectorFindNoCheck(pzRecord->pzEdges, &pzEdge) != nullptr)
        return 0;
    int bFound = 0;
    if (const int iRc = ck_CheckEdgeUvGap(pzUvc, pzRecord->dThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckEdgeUvGap", __FILE__, __LINE__);
        return 11;
    }
    if (ax_QVectorPushBack(pzRecord->pzEdges, &pzEdge) != 0)
        return ax_Fail(NAME, 12, "ax_QVectorPushBack");
    return 0;
}

int st_CheckEdgeUvGapInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckEdgeUvGapOfUvc, 0, lData) != 0)
        return ax_Fail("st_CheckEdgeUvGapInLoop", 12, "ax_DoForAllWithData");
    return 0;
}

int st_CheckEdgeUvGapInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const NAME = "st_CheckEdgeUvGapInFace";
    StFaceGapRecord zRecord;
    zRecord.dThreshold = *reinterpret_cast<const double*>(lData);
    if (ax_QVectorNew(&zRecord.pzEdges, static_cast<int>(sizeof(AX_ELEMENT*))) != 0)
        return ax_Fail(NAME, 11, "ax_QVectorNew");
    const int iWalk = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckEdgeUvGapInLoop, 0,
                                          reinterpret_cast<int64_t>(&zRecord));
    ax_QVectorDelete(&zRecord.pzEdges);
    if (iWalk != 0)
        return ax_Fail(NAME, 12, "ax_DoForAllWithData");
    return 0;
}

} // namespace

int ck_CheckEdgeUvGap(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeUvGap";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzUvc, &iMust) != 0)
        return ax_Fail(NAME, 3, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    int bGap = 0;
    double dParam = 0, dGap = 0;
    double adPoint[3] = {0, 0, 0};
    if (ax_CheckGapBetweenEdgeAndUv(pzUvc, dThreshold, &bGap, &dParam, adPoint, &dGap) != 0)
        return ax_Fail(NAME, 11, "ax_CheckGapBetweenEdgeAndUv");
    // The measurement's own test is strict; keep it strict here too.
    if (bGap == 0 || !(dGap > dThreshold))
        return 0;
    *pbFound = 1;
    if (ck_SetErrorEdgeUvGap(pzUvc, dParam, adPoint, dGap, nullptr) != 0)
        return ax_Fail(NAME, 31, "ck_SetErrorEdgeUvGap");
    return 0;
}

int ck_CheckEdgeUvGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgeUvGapInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
