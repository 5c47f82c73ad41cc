/*
 * Decides whether an edge with two UV curves is bad, and keeps what it measured as gap marks. The
 * entry function settles the tolerance, fetches the UV curves and picks a mode. UV-3D mode
 * compares the two curves with each other and keeps one mark on the edge; normal mode tests each
 * curve against its own surface and marks each separately. Both read marks before measuring, and
 * the stricter and looser flags decide when a mark may answer or be written.
 */
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv3d/ax_CheckUv3dGapBetweenUvc.h"

namespace {

const char* const NAME = "hl_IsBadEdge4";

// The edge's UV curve list, freed on every way out.
struct UvcList {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~UvcList()
    {
        void* p = pp;
        if (p != nullptr)
            ax_free(&p);
    }
};

// The test tolerance against the model's gap tolerance: within the
// underflow band around G a requested tolerance counts as G itself.
struct TestTolerance {
    double t = 0.0;
    bool bStricter = false;
    bool bLooser = false;
};

// With G = 0.001, a dTol of 0.0005 is stricter and 0.1 is looser. A negative dTol becomes G and
// sets neither flag.
TestTolerance st_TestTolerance(const double adTol[3], double dTol, double dGapTol)
{
    TestTolerance z;
    z.t = dTol < 0.0 ? dGapTol : dTol;
    if (dTol >= 0.0) {
        z.bStricter = dTol < dGapTol - adTol[1];
        z.bLooser = dTol > dGapTol + adTol[1];
    }
    return z;
}

int st_UvcMark(AX_ELEMENT* pzUvc, int* piMark)
{
    int bExist = 0;
    *piMark = AX_GAP_NONE;
    if (ax_GapIsMarkedToUvc(pzUvc, &bExist, piMark) != 0)
        return 1;
    // Without a mark, whatever value the reader left in *piMark is overridden.
    if (!bExist)
        *piMark = AX_GAP_NONE;
    return 0;
}

int st_Uv3dMode(const double adTol[3], const TestTolerance& z, AX_ELEMENT* pzEdge, AX_ELEMENT* const apzUvc[2],
                int* pbBad)
{
    int bExist = 0;
    int iMark = AX_GAP_NONE;
    if (ax_GetGapUv3d(pzEdge, &bExist, &iMark) != 0)
        return ax_Fail(NAME, 12, "ax_GetGapUv3d");
    if (!bExist)
        iMark = AX_GAP_NONE;
    // A gap beyond G is also beyond any smaller tolerance, so only a looser test has to measure
    // again.
    if (iMark == AX_GAP_FOUND && !z.bLooser) {
        *pbBad = 1;
        return 0;
    }
    if (iMark == AX_GAP_CHECKED && !z.bStricter)
        return 0;
    double dGap = 0.0;
    if (ax_CheckUv3dGapBetweenUvc(adTol, z.t, apzUvc[0], apzUvc[1], &dGap, nullptr) != 0)
        return ax_Fail(NAME, 52, "ax_CheckUv3dGapBetweenUvc");
    // A mark must hold for G, not just for this tolerance. With G = 0.001 and a test at 0.0005, a
    // gap of 0.0007 is bad here but gets no mark. A gap equal to the tolerance is good and also
    // stays unmarked.
    int iNew = AX_GAP_NONE;
    if (dGap > z.t && !z.bStricter)
        iNew = AX_GAP_FOUND;
    else if (dGap < z.t && !z.bLooser)
        iNew = AX_GAP_CHECKED;
    if (iNew != AX_GAP_NONE && ax_SetGapUv3d(pzEdge, iNew) != 0)
        return ax_Fail(NAME, 61, "ax_SetGapUv3d");
    *pbBad = dGap > z.t ? 1 : 0;
    return 0;
}

// One UV curve of the normal mode: *pbOff 1 when it makes the edge bad.
int st_TestUvc(const double adTol[3], const TestTolerance& z, int bVertexCheck, AX_ELEMENT* pzUvc, int iMark,
               int* pbOff)
{
    *pbOff = 0;
    double adUv[2] = {0, 0};
    bool bUv = false;
    // The start vertex is looked up even without the vertex check, because its UV point is handed
    // to the curve-on-surface test below.
    if (bVertexCheck || iMark != AX_GAP_CHECKED || z.bStricter) {
        double dGap = 0.0;
        if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_START_VERTEX, adUv, &dGap) != 0)
            return ax_Fail(NAME, 21, "ax_GetUvcVtxPrm");
        bUv = true;
        if (bVertexCheck) {
            // A vertex off the surface returns before any mark is written, since marks describe
            // the curve and not its vertices.
            if (dGap > z.t) {
                *pbOff = 1;
                return 0;
            }
            double adEnd[2] = {0, 0};
            if (ax_GetUvcVtxPrm(pzUvc, AX_UVC_END_VERTEX, adEnd, &dGap) != 0)
                return ax_Fail(NAME, 22, "ax_GetUvcVtxPrm");
            if (dGap > z.t) {
                *pbOff = 1;
                return 0;
            }
        }
    }
    // This comes after the vertex check, so a curve marked good can still make the edge bad
    // through a vertex.
    if (iMark == AX_GAP_CHECKED && !z.bStricter)
        return 0;
    bool bOn = false;
    int bFound = 0;
    double dHealGap = 0.0;
    if (ax_GetEdgeSurfaceGapInHeal(pzUvc, &bFound, nullptr, nullptr, nullptr, &dHealGap) != 0)
        return ax_Fail(NAME, 30, "ax_GetEdgeSurfaceGapInHeal");
    if (bFound) {
        // A gap found here replaces the measurement; one equal to the tolerance counts as off,
        // unlike in the vertex check.
        bOn = z.t > dHealGap;
    } else {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 31, "ax_GetUvc3DCurveGeometryPtr");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 32, "ax_GetUvcSurfaceGeometryPtr");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME, 33, "ax_GetUvc2DCurveGeometryPtr");
        int bOnSurf = 0;
        if (gm_CheckCurveOnSurf3(adTol, z.t, pzCurve, pzSurface, iStatus == 1 ? pz2D : nullptr,
                                 bUv ? adUv : nullptr, &bOnSurf, nullptr) != 0)
            return ax_Fail(NAME, 34, "gm_CheckCurveOnSurf3");
        bOn = bOnSurf != 0;
    }
    // On at a tolerance up to G proves good for G, and off at G or more proves bad. A curve 0.05
    // off passes a test at 0.1 but gets no mark when G is 0.001.
    int iNew = AX_GAP_NONE;
    if (bOn && !z.bLooser)
        iNew = AX_GAP_CHECKED;
    else if (!bOn && !z.bStricter)
        iNew = AX_GAP_FOUND;
    if (iNew != AX_GAP_NONE && ax_SetGapUvc(pzUvc, iNew, nullptr) != 0)
        return ax_Fail(NAME, 35, "ax_SetGapUvc");
    *pbOff = bOn ? 0 : 1;
    return 0;
}

}  // namespace

int hl_IsBadEdge4(const double adTol[3], double dTol, int bUv3d, int bVertexCheck, AX_ELEMENT* pzEdge, int* pbBad)
{
    if (pbBad == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbBad = 0;
    double dGapTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 2, &dGapTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetModelTolerance");
    if (bUv3d) {
        double dTol11 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 11, &dTol11) != 0)
            return ax_Fail(NAME, 3, "ax_GetModelTolerance");
        if (dTol11 > dGapTol)
            dGapTol = dTol11;
    }
    // Checked only here, just before its first use, so a failed model tolerance lookup is reported
    // first.
    if (adTol == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const TestTolerance z = st_TestTolerance(adTol, dTol, dGapTol);

    UvcList zUvc;
    if (pzEdge == nullptr || ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.pp) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllElement");
    if (zUvc.n != 2 || zUvc.pp == nullptr) {
        *pbBad = -1;
        return 0;
    }
    if (bUv3d)
        return st_Uv3dMode(adTol, z, pzEdge, zUvc.pp, pbBad);

    int aiMark[2] = {AX_GAP_NONE, AX_GAP_NONE};
    for (int i = 0; i < 2; ++i)
        if (st_UvcMark(zUvc.pp[i], &aiMark[i]) != 0)
            return ax_Fail(NAME, 12, "ax_GapIsMarkedToUvc");
    // Both marks are scanned before anything is measured, so a bad mark on the second curve spares
    // the work on the first.
    for (int i = 0; i < 2; ++i) {
        if (aiMark[i] == AX_GAP_FOUND && !z.bLooser) {
            *pbBad = 1;
            return 0;
        }
    }
    // The first curve found off ends the test, so the second may be left unmeasured and unmarked.
    for (int i = 0; i < 2; ++i) {
        int bOff = 0;
        if (const int iRc = st_TestUvc(adTol, z, bVertexCheck, zUvc.pp[i], aiMark[i], &bOff))
            return iRc;
        if (bOff) {
            *pbBad = 1;
            return 0;
        }
    }
    return 0;
}
