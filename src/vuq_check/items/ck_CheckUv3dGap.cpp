/*
 * Measures how far apart the UV-3D curves of an edge's UV curves stand, and records the pairs
 * whose gap exceeds the threshold. The edge test screens out unselected and degenerate edges, then
 * gives st_CheckUvcPairsOfEdge a function that measures one pair, fetches the two 3D points and
 * writes the record. The body entry runs the edge test on the body's edges through a callback,
 * inside a trace scope that spans the walk.
 */
#include "vuq_check/items/ck_CheckUv3dGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_UvcPairTrace.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

namespace {

// The 3D points of the two UV curves' UV-3D curves at their parameters.
// 0; 2 null input; 12 preparing a UV-3D curve, 22 none ("can not get
// UV3D"); 21 evaluation.
int st_Get3dCodOnUv3dFromParam(AX_ELEMENT* const apzUvc[2], const double adParam[2], double aadPoint[2][3])
{
    static const char* const acName = "st_Get3dCodOnUv3dFromParam";
    if (apzUvc[0] == nullptr || apzUvc[1] == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    for (int i = 0; i < 2; ++i) {
        NW_CURVE* pzUv3d = nullptr;
        // The UV-3D curve is prepared if need be, so evaluating a point may change the element and
        // not merely read it.
        if (ax_PrepareAndGetUV3DPtr(apzUvc[i], &pzUv3d) != 0)
            return ax_Fail(acName, 12, "ax_PrepareAndGetUV3DPtr");
        // A successful call that yields no curve is told apart from a failed one by its own code,
        // 22 against 12.
        if (pzUv3d == nullptr)
            return ax_Fail(acName, 22, "can not get UV3D");
        if (ax_gtptvc(adTol, 0, adParam[i], pzUv3d, aadPoint[i], nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_gtptvc");
    }
    return 0;
}

// 0; 1 null input or tolerances; 11 the measurement; 31 the record; 41
// the points.
int st_CheckUv3dGapForTwoUvc(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dThreshold, int* pbFound)
{
    static const char* const acName = "st_CheckUv3dGapForTwoUvc";
    // The flag describes this pair alone: it is cleared on entry and says nothing about pairs
    // measured earlier.
    if (pzUvc1 == nullptr || pzUvc2 == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dGap = 0.0;
    double adParam[2] = {0, 0};
    if (ax_CheckUv3dGapBetweenUvc(adTol, dThreshold, pzUvc1, pzUvc2, &dGap, adParam) != 0)
        return ax_Fail(acName, 11, "ax_CheckUv3dGapBetweenUvc");
    // Equality is no error: a gap of 0.02 against a threshold of 0.02 passes. Written as a negated
    // comparison, it also lets a NaN gap leave without a record.
    if (!(dGap > dThreshold))
        return 0;
    AX_ELEMENT* const apzUvc[2] = {pzUvc1, pzUvc2};
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    // The points are needed only for the record, so they are evaluated after the gap is known to
    // be too large. adParam[i] belongs to apzUvc[i], and that order must be kept.
    if (st_Get3dCodOnUv3dFromParam(apzUvc, adParam, aadPoint) != 0)
        return ax_Fail(acName, 41, "st_Get3dCodOnUv3dFromParam");
    if (ck_SetErrorUv3dGap(apzUvc, adParam, dGap, aadPoint, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorUv3dGap");
    *pbFound = 1;
    return 0;
}

// Turns the integer argument back into the threshold's address and folds a failure of the edge
// test into 11, after pushing the original code.
int st_CheckUv3dGap(AX_ELEMENT* pzEdge, int64_t lThreshold)
{
    static const char* const acName = "st_CheckUv3dGap";
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pzEdge == nullptr || pdThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckUv3dGap(pzEdge, *pdThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckUv3dGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckUv3dGap(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckUv3dGap";
    if (pzEdge == nullptr || pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    // Tested before the selection, so a negative threshold fails even on an edge that would not be
    // checked. It shares code 2 with a failed selection query.
    if (dThreshold < 0.0)
        return ax_Fail(acName, 2, "Invalid threshold (dTolGap < 0.0)");
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_UV3D_GAP, 0, &iMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        return ax_Fail(acName, 10, "ax_IsEdgeDegenCurve");
    // A degenerate edge is passed with the flag at 0 and none of its pairs measured.
    if (bDegen != 0)
        return 0;
    // The function's own name goes along with the pair test and its name. The pair test must keep
    // the signature of two UV curves, threshold and found flag.
    return st_CheckUvcPairsOfEdge(acName, pzEdge, dThreshold, &st_CheckUv3dGapForTwoUvc, "st_CheckUv3dGapForTwoUvc", pbFound);
}

int ck_CheckUv3dGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckUv3dGapInBody", 1, "NULL pointer");
    // Has to be a named local declared before the walk: an unnamed temporary would end at its own
    // semicolon, before the first edge is visited.
    const StUvcPairTraceScope zTrace;
    // Carries the address of the by-value threshold, which stays valid until the walk has
    // returned.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckUv3dGap, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
