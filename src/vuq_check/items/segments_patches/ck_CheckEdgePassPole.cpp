/*
 * Looks for edges whose curve runs through a pole of their surface and records the places on the
 * UV curve. The body walk visits the trimmed surfaces and goes down through faces and loops to the
 * UV curves. The pole data is read once per surface and handed down unchanged as a pointer, so all
 * UV curves of that surface are tested against the same poles and tolerance.
 */
#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The pole record of one trimmed surface with the tolerance of the test.
struct PassPoleData {
    // Filled once in the surface step and only read further down.
    AX_DEGEN_INFO zInfo;
    double dTol;
};

int st_CheckEdgePassPoleOfUvc(AX_ELEMENT* pzUvc, int64_t lData)
{
    // Used without a null test: the surface step, where the descent starts, passes the address of
    // its own data.
    const PassPoleData* pz = reinterpret_cast<const PassPoleData*>(lData);
    int bFound = 0;
    if (ck_CheckEdgePassPole(pzUvc, pz->dTol, &pz->zInfo, &bFound) != 0)
        return ax_Fail("st_CheckEdgePassPoleOfUvc", 11, "ck_CheckEdgePassPole");
    return 0;
}

// Passes the data pointer through untouched. A failure below comes back as 12 at the loop and face
// levels alike, so the inner cause is found on the error stack.
int st_CheckEdgePassPoleInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    if (ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckEdgePassPoleOfUvc, 0, lData) != 0)
        return ax_Fail("st_CheckEdgePassPoleInLoop", 12, "ax_DoForAllWithData");
    return 0;
}

int st_CheckEdgePassPoleInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckEdgePassPoleInLoop, 0, lData) != 0)
        return ax_Fail("st_CheckEdgePassPoleInFace", 12, "ax_DoForAllWithData");
    return 0;
}

int st_CheckEdgePassPoleInTSur(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const NAME = "st_CheckEdgePassPoleInTSur";
    const double* pdTol = reinterpret_cast<const double*>(lData);
    if (pdTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    PassPoleData zData{};
    zData.dTol = *pdTol;
    if (ax_GetTSurDegenInfo(pzTSur, &zData.zInfo) != 0)
        return ax_Fail(NAME, 11, "ax_GetTSurDegenInfo");
    // The plain distance test, not the relative one of the edge breaking.
    zData.zInfo.iCallerValue = 0;
    // Without a pole no edge can fail, so the faces are not walked at all.
    if (zData.zInfo.nPole <= 0)
        return 0;
    // The data lives on this function's stack, which is enough because the nested walks end before
    // it returns.
    if (ax_DoForAllWithData(pzTSur, AX_LIST_TSUR_FACE, st_CheckEdgePassPoleInFace, 0,
                            reinterpret_cast<int64_t>(&zData)) != 0)
        return ax_Fail(NAME, 12, "ax_DoForAllWithData");
    return 0;
}

} // namespace

// The edge decides whether the test runs, but the record goes on the UV curve. An edge with
// several UV curves is therefore tested once for each of them, against the poles of the surface
// that UV curve lies on. When the edge is not to be checked, the found flag is left untouched.
int ck_CheckEdgePassPole(AX_ELEMENT* pzUvc, double dTol, const AX_DEGEN_INFO* pzInfo, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgePassPole";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(NAME, 1, "ax_GetUvcEdge");
        int iMust = 0;
        if (ck_ElementMustBeChecked(pzEdge, &iMust) != 0)
            return ax_Fail(NAME, 2, "ck_ElementMustBeChecked");
        if (iMust == 0)
            return 0;
        int n = 0;
        // Entry i of both arrays describes the same passage: the parameter on the edge and the
        // pole met there. Both have room for AX_MAX_POLE passages.
        double adParam[AX_MAX_POLE];
        int aiPole[AX_MAX_POLE];
        if (ax_CheckEdgePassPole2(dTol, pzEdge, pzInfo, &n, adParam, aiPole) != 0)
            return ax_Fail(NAME, 11, "ax_CheckEdgePassPole2");
        if (n <= 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        // The setter takes 32-bit ids, so the pole numbers are copied rather than the int array
        // being reinterpreted.
        int32_t aiId[AX_MAX_POLE];
        for (int i = 0; i < n; ++i)
            aiId[i] = aiPole[i];
        if (ck_SetErrorEdgePassPole(pzUvc, n, adParam, aiId, nullptr) != 0)
            return ax_Fail(NAME, 12, "ck_SetErrorEdgePassPole");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckEdgePassPoleInBody(AX_ELEMENT* pzBody, double dTol)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckEdgePassPoleInTSur, 0,
                                 reinterpret_cast<int64_t>(&dTol), 0, 100);
}
