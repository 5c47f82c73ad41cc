/*
 * Closes surfaces and edge curves whose ends nearly meet, so that the stored geometry meets
 * exactly. For a surface, the gap between the first and last control rows is measured in both
 * directions and confirmed by a closed test. A copy is then edited, checked against the original
 * and swapped in, or the surface is divided at mid-range and its pieces marked when that does not
 * work. Edge curves take a separate path that pulls both curve ends onto the edge's single vertex
 * and aligns nearly parallel end tangents. Both paths change saved open/closed flags on the live
 * geometry for a while, so small holder objects put them right on early returns.
 */
#include "vuq_cleaner/repair_steps/ax_MakeGeomPeriodicAll.h"
#include "vuq_cleaner/repair_steps/st_UvcRecalcCheck.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_geometry/interface/continuity/gm_MaintainNbcTerminalContinuity.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_element/heal_helper/ax_HandlePeriodicFailure.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_BreakFace4.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Control points closer than this count as meeting. With kNearGap, rows that are apart everywhere
// are still examined while their widest gap stays below 1.05e-5.
const double kCoincide = 1e-5;
const double kNearGap = 1.05;
const double kG1Angle = 1e-12;
// Upper cap on adTol[1], which the code here uses as the length below which a tangent or control
// vector counts as zero. A larger configured value would reject short but usable vectors.
const double kTol2Cap = 1e-15;

// Control point of row k of direction d at cross index i.
int RowU(int iDir, int k, int i) { return iDir == 0 ? k : i; }
// Together with RowU this lets one loop serve both directions. For k = 0 and i = 3, direction 0
// addresses point (0, 3) and direction 1 addresses point (3, 0).
int RowV(int iDir, int k, int i) { return iDir == 0 ? i : k; }

// Tells whether cross index i lies on a pole: 1 means the pole is at index 0, 2 at index m - 1,
// and 3 at both. With m = 5 and iPole = 3, indices 0 and 4 are skipped and 1 to 3 are compared.
// Pole rows are left out because their points coincide anyway and would say nothing about closure.
bool PassedOver(int i, int m, int iPole)
{
    return (i == 0 && (iPole == 1 || iPole == 3)) || (i == m - 1 && (iPole == 2 || iPole == 3));
}

double Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The saved open/closed flags, put back when the holder ends unless done.
class CloseFlagRestore {
public:
    // Keeps a plain pointer without owning the surface, so the surface must stay valid until
    // Restore has run.
    explicit CloseFlagRestore(NF_SURFACE* pz) : m_pz(pz) {}
    ~CloseFlagRestore() { Restore(); }
    CloseFlagRestore(const CloseFlagRestore&) = delete;
    CloseFlagRestore& operator=(const CloseFlagRestore&) = delete;
    void Save(int iDir, int iFlag) { m_aiFlag[iDir] = iFlag, m_abSaved[iDir] = true; }
    // Tries both directions even if the first one fails, and returns the last failing code. The
    // saved mark is cleared before the write, so a call by hand turns the later destructor call
    // into a no-op.
    int Restore()
    {
        int iRc = 0;
        for (int d = 0; d < 2; ++d)
            if (m_abSaved[d]) {
                m_abSaved[d] = false;
                if (const int i = ac_SetNbfCloseFlag(m_pz, d, m_aiFlag[d]))
                    iRc = i;
            }
        return iRc;
    }

private:
    NF_SURFACE* m_pz;
    int m_aiFlag[2] = {-1, -1};
    bool m_abSaved[2] = {false, false};
};

// Adapter between the list walk, which passes one packed integer, and st_MakeSurfacePeriodic. The
// packed value leads back to an array in ax_MakeGeomPeriodicInBody, which stays in scope for the
// whole walk.
int SurfaceWithTrim(AX_ELEMENT* pzTSur, int64_t lData)
{
    const int32_t* aiData = st_UnpackStepData(lData);
    if (aiData == nullptr)
        return ax_Fail("st_MakeSurfacePeriodic", 1, "NULL input");
    return st_MakeSurfacePeriodic(pzTSur, aiData[0]);
}

// A failed mark is logged and dropped rather than returned, so the remaining pieces still get
// theirs.
void MarkPiece(const char* acName, AX_ELEMENT* pzTSur)
{
    if (const int iRc = ax_MarkPeriodicSurfaceFailure(pzTSur))
        ax_ErrorClear(acName, iRc, "ax_MarkPeriodicSurfaceFailure", __FILE__, __LINE__);
}

// The surface cannot be closed exactly: its faces (or the lone trimmed
// surface) are divided at the middle of each closing direction and marked.
int Divide(const char* acName, AX_ELEMENT* pzTSur, NF_SURFACE* pzGeom, int iTrim, const int abClose[2])
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, &apzFace))
        return st_StepFail(acName, 51, iRc, "ax_GetTSurAllFace");
    // Frees the face array on every way out of Divide, including the error returns inside the
    // loop.
    struct FreeFaces {
        AX_ELEMENT*** pp;
        ~FreeFaces() { if (*pp) ax_free(reinterpret_cast<void**>(pp)); }
    } zFree{&apzFace};
    if (nFace > 0) {
        // Ids, not pointers: the close test with the trim option moves a face
        // onto a trimmed surface of its own (the given one and its geometry
        // go with its last face) or consumes it, and breaking replaces faces.
        _AX_BODY* pzBody = nullptr;
        if (const int iRc = ax_GetElementBody(pzTSur, &pzBody))
            return st_StepFail(acName, 51, iRc, "ax_GetElementBody");
        std::vector<int32_t> viFace(static_cast<size_t>(nFace), 0);
        for (int f = 0; f < nFace; ++f)
            if (const int iRc = ax_getidx(apzFace[f], &viFace[static_cast<size_t>(f)]))
                return st_StepFail(acName, 51, iRc, "ax_getidx");
        // Looks the face up afresh by id and gives null when it is gone, which the loop treats as
        // nothing left to do for that face.
        auto Find = [pzBody](int32_t iId) {
            AX_ELEMENT* pz = nullptr;
            return ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pz) == 0 ? pz : nullptr;
        };
        for (const int32_t iId : viFace) {
            AX_ELEMENT* pzFace = Find(iId);
            if (pzFace == nullptr)
                continue;
            int bU = 0, bV = 0;
            if (const int iRc = ax_ckfccl3(pzFace, iTrim, &bU, &bV))
                return st_StepFail(acName, 52, iRc, "ax_ckfccl3");
            // The close test above may have moved or consumed the face, so the earlier pointer
            // cannot be used any further.
            pzFace = Find(iId);
            if (pzFace == nullptr)
                continue;
            // A face that is closed in neither direction needs no cut. It is trimmed instead, and
            // the trimmed surface it lies on afterwards is fetched again for marking.
            if (!bU && !bV) {
                if (const int iRc = ax_trmsrf(pzFace))
                    return st_StepFail(acName, 56, iRc, "ax_trmsrf");
                AX_ELEMENT* pzOwn = nullptr;
                if (ax_GetFaceTSur(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
                    return st_StepFail(acName, 57, 0, "ax_GetFaceTSur");
                MarkPiece(acName, pzOwn);
                continue;
            }
            // The range of the surface the face lies on now.
            AX_ELEMENT* pzNow = nullptr;
            NF_SURFACE* pzNowGeom = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzNow) != 0 || pzNow == nullptr ||
                ax_GetTSurGeometryPtr(pzNow, &pzNowGeom) != 0 || pzNowGeom == nullptr)
                return st_StepFail(acName, 53, 0, "ax_GetTSurGeometryPtr");
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            // The range is read from the face's current surface and not from pzGeom, because the
            // close test can have put the face on another one. A range of 0 to 10 gives a cut at
            // 5.
            if (const int iRc = gn_GetSurfParamRange(pzNowGeom, &u0, &u1, &v0, &v1))
                return st_StepFail(acName, 53, iRc, "gn_GetSurfParamRange");
            int nPiece = 0;
            AX_ELEMENT** apzPiece = nullptr;
            // The directions to cut come from this face's own close test, not from abClose, since
            // a face may cover just part of a closed surface.
            if (const int iRc = ax_BreakFace4(pzFace, 1, bU, 0.5 * (u0 + u1), bV, 0.5 * (v0 + v1), 0, 0, &nPiece,
                                              &apzPiece))
                return st_StepFail(acName, 54, iRc, "ax_BreakFace4");
            for (int p = 0; p < nPiece; ++p) {
                AX_ELEMENT* pzOwn = nullptr;
                // The face is already broken at this point, so a piece without a surface is logged
                // and the loop goes on to mark the others.
                if (ax_GetFaceTSur(apzPiece[p], &pzOwn) != 0 || pzOwn == nullptr)
                    ax_ErrorClear(acName, 55, "ax_GetFaceTSur", __FILE__, __LINE__);
                else
                    MarkPiece(acName, pzOwn);
            }
            if (apzPiece != nullptr)
                ax_free(reinterpret_cast<void**>(&apzPiece));
        }
        return 0;
    }
    // From here on the trimmed surface carries no faces, so it is cut directly, in the directions
    // the caller found to close.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (const int iRc = gn_GetSurfParamRange(pzGeom, &u0, &u1, &v0, &v1))
        return st_StepFail(acName, 61, iRc, "gn_GetSurfParamRange");
    // One closing direction gives 2 pieces and two give 4, which is why four slots are enough
    // below. With no direction to cut, the surface stays whole.
    const int nPiece = (abClose[0] ? 2 : 1) * (abClose[1] ? 2 : 1);
    if (nPiece < 2)
        return 0;
    AX_ELEMENT* apzPiece[4] = {nullptr, nullptr, nullptr, nullptr};
    const double dU = 0.5 * (u0 + u1), dV = 0.5 * (v0 + v1);
    // Each direction passes a count of 0 or 1 with the address of its single cut parameter. Slots
    // left null are skipped when marking.
    if (const int iRc = ax_BreakIsolateTSur(pzTSur, abClose[0] ? 1 : 0, &dU, abClose[1] ? 1 : 0, &dV, apzPiece))
        return st_StepFail(acName, 63, iRc, "ax_BreakIsolateTSur");
    for (AX_ELEMENT* pzPiece : apzPiece)
        if (pzPiece != nullptr)
            MarkPiece(acName, pzPiece);
    return 0;
}

}  // namespace

int ax_MakeGeomPeriodicAll(int iTrim)
{
    return st_ForEachLoadedBodyWith<ax_MakeGeomPeriodicInBody>(iTrim);
}

int ax_MakeGeomPeriodicInBody(AX_ELEMENT* pzBody, int iTrim)
{
    static const char* const acName = "ax_MakeGeomPeriodicInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // This array must outlive the walk, because the packed value handed to the callback refers
        // to it.
        const int32_t aiData[1] = {iTrim};
        if (const int iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, SurfaceWithTrim,
                                                              AX_WALK_GO_ON, st_PackStepData(aiData), 0, 100))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllWithDataByTableCheckPB");
        return 0;
    });
}

// Same pass under a second name; the heal step at the end of the code enters through this name and
// its per-body partner.
int ax_MakeGeomClosedExactlyAll(int iTrim)
{
    return ax_MakeGeomPeriodicAll(iTrim);
}

int ax_MakeGeomClosedExactlyInBody(AX_ELEMENT* pzBody, int iTrim)
{
    return ax_MakeGeomPeriodicInBody(pzBody, iTrim);
}

// Decides whether the first and last of the n control rows in direction iDir almost meet,
// comparing them at the m cross indices. On success pdGap holds the widest gap among the point
// pairs at least x apart, or 0 if there are none. The caller uses that gap as the tolerance for
// its closed test, so it can be set even when pbAlmost stays 0.
int st_IsSurfaceIntersectingBoundaries(const double adTol[3], double x, NF_SURFACE* pzSurface, int iDir, int n,
                                       int m, int iPole, int* pbAlmost, double* pdGap)
{
    static const char* const acName = "st_IsSurfaceIntersectingBoundaries";
    if (pbAlmost == nullptr || pdGap == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbAlmost = 0;
    *pdGap = 0.0;
    // With two cross indices and a pole, at most one index is left to compare, which is too little
    // to judge a seam.
    if ((m == 2 && iPole != 0) || m <= 0 || n < 2)
        return 0;
    int nApart = 0, nSame = 0;
    double dGap = 0.0;
    for (int i = 0; i < m; ++i) {
        if (PassedOver(i, m, iPole))
            continue;
        double a[3], b[3];
        if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, RowU(iDir, 0, i), RowV(iDir, 0, i), a))
            return st_StepFail(acName, 11, iRc, "ac_GetNbfCptOrd");
        if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, RowU(iDir, n - 1, i), RowV(iDir, n - 1, i), b))
            return st_StepFail(acName, 12, iRc, "ac_GetNbfCptOrd");
        const double d = Dist(a, b);
        if (d < x)
            ++nSame;
        else
            ++nApart, dGap = std::max(dGap, d);
    }
    *pdGap = dGap;
    // Every compared pair is already within x, so the direction is reported as needing no work,
    // with a gap of 0.
    if (nApart == 0)
        return 0;
    // Some pairs meet and others do not, which marks the direction as a candidate whatever the
    // gap. Gaps of 2e-6 and 4e-5, for example, give pbAlmost 1 and pdGap 4e-5; the caller's closed
    // test has the final say.
    if (nSame > 0) {
        *pbAlmost = 1;
        return 0;
    }
    // No pair meets. Only a gap between 1e-5 and 1.05e-5 is worth the costlier curve comparison
    // that follows.
    if (dGap >= kNearGap * x)
        return 0;
    NW_CURVE* apzBnd[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        int bDegen = 0;
        // Boundary numbers run from 1 to 4: direction 0 reads curves 1 and 2, direction 1 reads
        // curves 3 and 4. A degenerate boundary ends the test as not almost closed.
        if (const int iRc = ac_GetNbfBndCrv(pzSurface, 2 * iDir + k + 1, &apzBnd[k], &bDegen))
            return st_StepFail(acName, 21 + k, iRc, "ac_GetNbfBndCrv");
        if (bDegen || apzBnd[k] == nullptr)
            return 0;
    }
    double d = 0.0;
    if (const int iRc =
            gm_CalcDistBetweenTwoNbc3(adTol, x, 1, apzBnd[0], apzBnd[1], GM_DIST_MAXIMUM, &d, nullptr, nullptr, nullptr))
        return st_StepFail(acName, 23, iRc, "gm_CalcDistBetweenTwoNbc3");
    // The maximum distance can depend on which curve is measured from, so the swapped order gets a
    // try when the first exceeds the limit. One order within 1.05e-5 is enough.
    if (d > kNearGap * x) {
        if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, x, 1, apzBnd[1], apzBnd[0], GM_DIST_MAXIMUM, &d, nullptr,
                                                      nullptr, nullptr))
            return st_StepFail(acName, 24, iRc, "gm_CalcDistBetweenTwoNbc3");
        if (d > kNearGap * x)
            return 0;
    }
    *pbAlmost = 1;
    return 0;
}

// Makes the seam exact by copying the first control row over the last, weight included, and then
// collapses each pole row onto its first point. It edits the given surface in place and can stop
// halfway on an error, so callers should pass a copy. With n = 5, m = 4 and iPole = 1 in direction
// 0, points (0, 1..3) go to (4, 1..3), and (1..4, 0) all take the value of (0, 0).
int st_ModifySurfaceBoundary(const double[3], int iDir, int n, int m, int iPole, NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_ModifySurfaceBoundary";
    // Fewer than three rows would leave nothing between the two coinciding end rows.
    if (n < 3)
        return ax_Fail(acName, 1, "cannot be closed surface");
    double p[4];
    for (int i = 0; i < m; ++i) {
        if (PassedOver(i, m, iPole))
            continue;
        if (const int iRc = ac_GetNbfCntrolPoint(pzSurface, RowU(iDir, 0, i), RowV(iDir, 0, i), p))
            return st_StepFail(acName, 11, iRc, "ac_GetNbfCntrolPoint");
        if (const int iRc = ac_SetNbfCntrolPoint(pzSurface, RowU(iDir, n - 1, i), RowV(iDir, n - 1, i), p))
            return st_StepFail(acName, 12, iRc, "ac_SetNbfCntrolPoint");
    }
    // One entry for each end of the cross direction: whether a pole is there, its index, and the
    // step codes reported for a failed read or write.
    const struct {
        bool bOn;
        int i;
        int iGet, iSet;
    } aPole[2] = {{iPole == 1 || iPole == 3, 0, 13, 14}, {iPole == 2 || iPole == 3, m - 1, 15, 16}};
    for (const auto& z : aPole) {
        if (!z.bOn)
            continue;
        if (const int iRc = ac_GetNbfCntrolPoint(pzSurface, RowU(iDir, 0, z.i), RowV(iDir, 0, z.i), p))
            return st_StepFail(acName, z.iGet, iRc, "ac_GetNbfCntrolPoint");
        for (int k = 1; k < n; ++k)
            if (const int iRc = ac_SetNbfCntrolPoint(pzSurface, RowU(iDir, k, z.i), RowV(iDir, k, z.i), p))
                return st_StepFail(acName, z.iSet, iRc, "ac_SetNbfCntrolPoint");
    }
    return 0;
}

// Checks that the surface leaves and enters the seam in the same direction, and bends it into line
// where it does not. It relies on the last row already equalling the first. pbIsG1 means nothing
// had to change and pbMadeG1 means rows were moved. If both stay 0 with return code 0, a control
// vector was too short to give a direction, and the caller then gives up on the copy.
int st_IsSurfClosedWithG1Continuity(const double adTol[3], double x, int iDir, int n, int m, int iPole,
                                    NF_SURFACE* pzSurface, int* pbIsG1, int* pbMadeG1)
{
    static const char* const acName = "st_IsSurfClosedWithG1Continuity";
    if (pbIsG1 == nullptr || pbMadeG1 == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsG1 = 0;
    *pbMadeG1 = 0;
    if (n < 3)
        return ax_Fail(acName, 2, "cannot be closed surface");
    struct Seam {
        double p0[3], p1[3], pn2[3], pn1[3], dStart[3], dEnd[3];
    };
    // Reads the two rows on each side of the seam, for n = 6 rows 0, 1, 4 and 5, and forms the
    // vectors leaving the start and arriving at the end. Both point in the direction of increasing
    // row, so a smooth seam gives an angle near 0.
    auto Read = [&](int i, Seam& z) {
        const int aiRow[4] = {0, 1, n - 2, n - 1};
        double* apd[4] = {z.p0, z.p1, z.pn2, z.pn1};
        for (int k = 0; k < 4; ++k)
            if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzSurface, RowU(iDir, aiRow[k], i), RowV(iDir, aiRow[k], i),
                                                apd[k]))
                return iRc;
        for (int c = 0; c < 3; ++c)
            z.dStart[c] = z.p1[c] - z.p0[c], z.dEnd[c] = z.pn1[c] - z.pn2[c];
        return 0;
    };
    bool bAllG1 = true;
    for (int i = 0; i < m && bAllG1; ++i) {
        if (PassedOver(i, m, iPole))
            continue;
        Seam z;
        if (const int iRc = Read(i, z))
            return st_StepFail(acName, 11, iRc, "ac_GetNbfCptOrd");
        const double dZero[3] = {0, 0, 0};
        if (Dist(z.dStart, dZero) < adTol[1] || Dist(z.dEnd, dZero) < adTol[1])
            return 0;
        double dAngle = 0.0;
        // A failed angle calculation counts as a kink, so it leads to the correcting pass instead
        // of an error.
        if (hxVecRad(adTol[1], z.dEnd, z.dStart, &dAngle) != 0 || dAngle > x)
            bAllG1 = false;
    }
    if (bAllG1) {
        *pbIsG1 = 1;
        return 0;
    }
    // The second pass changes control points, so it starts only once the first has found a kink.
    // Cross indices that are already aligned are left as they are.
    for (int i = 0; i < m; ++i) {
        if (PassedOver(i, m, iPole))
            continue;
        Seam z;
        if (const int iRc = Read(i, z))
            return st_StepFail(acName, 21, iRc, "ac_GetNbfCptOrd");
        const double dZero[3] = {0, 0, 0};
        const double g = Dist(z.dStart, dZero), h = Dist(z.dEnd, dZero);
        if (g < adTol[1] || h < adTol[1])
            return 0;
        double dAngle = 0.0;
        if (hxVecRad(adTol[1], z.dEnd, z.dStart, &dAngle) == 0 && dAngle <= x)
            continue;
        double w[4];
        if (const int iRc = ac_GetNbfCntrolPoint(pzSurface, RowU(iDir, n - 2, i), RowV(iDir, n - 2, i), w))
            return st_StepFail(acName, 22, iRc, "ac_GetNbfCntrolPoint");
        // Places the second last point so that the arriving vector becomes dStart scaled to its
        // old length h. With the seam at the origin, dStart = (2, 0, 0) and h = 1, the point moves
        // to (-1, 0, 0). Control points are stored multiplied by their weight, hence the factor
        // w[3]: a weight of 2 stores (-2, 0, 0, 2).
        for (int c = 0; c < 3; ++c)
            w[c] = (z.pn1[c] - (h / g) * z.dStart[c]) * w[3];
        if (const int iRc = ac_SetNbfCntrolPoint(pzSurface, RowU(iDir, n - 2, i), RowV(iDir, n - 2, i), w))
            return st_StepFail(acName, 23, iRc, "ac_SetNbfCntrolPoint");
    }
    *pbMadeG1 = 1;
    return 0;
}

// Handles one trimmed surface in stages: find the directions that almost close, confirm them,
// repair a copy, compare it with the original, then replace or divide. Return code 0 also covers
// surfaces that needed nothing, while a locked surface returns AX_RC_FORBID_CHANGE before any
// change.
int st_MakeSurfacePeriodic(AX_ELEMENT* pzTSur, int iTrim)
{
    static const char* const acName = "st_MakeSurfacePeriodic";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 1, iRc, "ax_GetTol");
        adTol[1] = std::min(adTol[1], kTol2Cap);
        NF_SURFACE* pzGeom = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
            return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
        int bForbid = 0;
        if (const int iRc = ax_TSurIsForbidChange(pzTSur, &bForbid))
            return st_StepFail(acName, 3, iRc, "ax_TSurIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);

        CloseFlagRestore zFlags(pzGeom);
        int an[2] = {0, 0}, am[2] = {0, 0}, aiPole[2] = {0, 0}, abAlmost[2] = {0, 0};
        double adGap[2] = {0, 0};
        for (int d = 0; d < 2; ++d) {
            int iFlag = -1;
            if (const int iRc = ac_GetNbfOpnCls(pzGeom, d, &iFlag))
                return st_StepFail(acName, 11, iRc, "ac_GetNbfOpnCls");
            // Saved before anything can alter it, so that each later return puts back the value
            // found here.
            zFlags.Save(d, iFlag);
            if (const int iRc = ac_GetNbfNumCpt(pzGeom, d, &an[d]))
                return st_StepFail(acName, 12, iRc, "ac_GetNbfNumCpt");
            // Rows are counted along d but compared across the other direction, so the cross count
            // and the pole flag are both taken from 1 - d.
            if (const int iRc = ac_GetNbfNumCpt(pzGeom, 1 - d, &am[d]))
                return st_StepFail(acName, 13, iRc, "ac_GetNbfNumCpt");
            if (const int iRc = ac_GetNbfPoleFlag(pzGeom, 1 - d, &aiPole[d]))
                return st_StepFail(acName, 14, iRc, "ac_GetNbfPoleFlag");
            // A flag of -1 means the poles have not been determined yet, so they are computed
            // here. The tolerance is changed in a separate copy to keep adTol the same for the
            // later steps.
            if (aiPole[d] == -1) {
                double adPoleTol[3] = {adTol[0], adTol[1], adTol[2]};
                if (const int iRc = ax_GetTolByIndex(0, &adPoleTol[2]))
                    return st_StepFail(acName, 15, iRc, "ax_GetTolByIndex");
                int aiFound[2] = {-1, -1};
                if (const int iRc = gm_CheckNbfPole2(adPoleTol, pzGeom, 0, &aiFound[0], &aiFound[1]))
                    return st_StepFail(acName, 16, iRc, "gm_CheckNbfPole2");
                aiPole[d] = aiFound[1 - d];
            }
            if (const int iRc = st_IsSurfaceIntersectingBoundaries(adTol, kCoincide, pzGeom, d, an[d], am[d],
                                                                   aiPole[d], &abAlmost[d], &adGap[d]))
                return st_StepFail(acName, 17, iRc, "st_IsSurfaceIntersectingBoundaries");
        }
        if (!abAlmost[0] && !abAlmost[1])
            return 0;

        int abClose[2] = {0, 0};
        for (int d = 0; d < 2; ++d) {
            if (!abAlmost[d])
                continue;
            // Setting the flag to unknown makes the check below work from the geometry instead of
            // a stored answer. The measured gap serves as its tolerance, and just the result for
            // direction d is used.
            if (const int iRc = ac_SetNbfCloseFlag(pzGeom, d, -1))
                return st_StepFail(acName, 21, iRc, "ac_SetNbfCloseFlag");
            int aiFlag[2] = {-1, -1};
            if (const int iRc = gm_CheckNbfOpnCls(adTol, adGap[d], pzGeom, &aiFlag[0], &aiFlag[1]))
                return st_StepFail(acName, 22, iRc, "gm_CheckNbfOpnCls");
            abClose[d] = aiFlag[d] == 1;
        }
        // Restored by hand so that a failure can be reported, and before the copy is taken so that
        // the copy starts with the original flags. It also keeps the holder from touching pzGeom
        // after the replacement.
        if (const int iRc = zFlags.Restore())
            return st_StepFail(acName, 23, iRc, "ac_SetNbfCloseFlag");
        if (!abClose[0] && !abClose[1])
            return 0;

        // Closing by moving control points is tried only where the gap is within
        // ST_PERIODIC_LIMIT. One such direction is enough to start on a copy.
        int abExact[2] = {abClose[0] && adGap[0] <= ST_PERIODIC_LIMIT, abClose[1] && adGap[1] <= ST_PERIODIC_LIMIT};
        bool bReplace = abExact[0] || abExact[1];
        // Edits go to this copy, so an error or a rejected result leaves the surface in the body
        // as it was.
        NfCachedDataGuard zCopy;
        if (bReplace) {
            if (const int iRc = ax_CopyTSurGeometry(pzTSur, zCopy.Out()))
                return st_StepFail(acName, 31, iRc, "ax_CopyTSurGeometry");
            if (zCopy.Get() == nullptr)
                return st_StepFail(acName, 31, 0, "ax_CopyTSurGeometry");
            for (int d = 0; d < 2 && bReplace; ++d) {
                if (!abExact[d])
                    continue;
                ac_FreeNbfAdditionals(zCopy.Get());
                if (const int iRc = st_ModifySurfaceBoundary(adTol, d, an[d], am[d], aiPole[d], zCopy.Get()))
                    return st_StepFail(acName, 32, iRc, "st_ModifySurfaceBoundary");
                int bIsG1 = 0, bMadeG1 = 0;
                if (const int iRc = st_IsSurfClosedWithG1Continuity(adTol, kG1Angle, d, an[d], am[d], aiPole[d],
                                                                    zCopy.Get(), &bIsG1, &bMadeG1))
                    return st_StepFail(acName, 33, iRc, "st_IsSurfClosedWithG1Continuity");
                // The seam could not be made smooth, so the copy is abandoned and the surface is
                // divided instead.
                if (!bIsG1 && !bMadeG1)
                    bReplace = false;
            }
        }
        if (bReplace) {
            ac_FreeNbfAdditionals(zCopy.Get());
            int bSameA = 0, bSameB = 0;
            // Aligning the seam can move control points further than the gap itself, so the whole
            // shape is compared with the original. The check must hold in both orders, and the
            // second runs only if the first passes.
            if (const int iRc = gm_CheckDuplicateNbf(adTol, ST_PERIODIC_LIMIT, zCopy.Get(), pzGeom, &bSameA))
                return st_StepFail(acName, 34, iRc, "gm_CheckDuplicateNbf");
            if (bSameA)
                if (const int iRc = gm_CheckDuplicateNbf(adTol, ST_PERIODIC_LIMIT, pzGeom, zCopy.Get(), &bSameB))
                    return st_StepFail(acName, 35, iRc, "gm_CheckDuplicateNbf");
            bReplace = bSameA && bSameB;
        }
        if (bReplace) {
            AX_ELEMENT* pzSurface = nullptr;
            if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
                return st_StepFail(acName, 41, 0, "ax_GetTSurSurface");
            if (const int iRc = ax_ReplaceSurfaceGeometry(pzSurface, zCopy.Get()))
                return st_StepFail(acName, 42, iRc, "ax_ReplaceSurfaceGeometry");
            // The replacement removed the faces' UV curves.
            if (const int iRc = st_RecalcUvcOfTSurFaces(pzTSur))
                return st_StepFail(acName, 43, iRc, "st_RecalcUvcOfTSurFaces");
            return 0;
        }
        // Reached when the gap is too wide, the seam cannot be smoothed or the copy strays too
        // far. pzGeom is still the unedited surface.
        return Divide(acName, pzTSur, pzGeom, iTrim, abClose);
    });
}

namespace {

// One degree in radians. End tangents within this angle are treated as meant to be smooth, and a
// larger angle is kept as a real corner.
const double kParallelEdgeTangents = 0.017453292519943295;

double Norm(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

}  // namespace

int ax_MakeEdgeGeomPeriodicAll()
{
    return st_ForEachLoadedBody(ax_MakeEdgeGeomPeriodicInBody);
}

int ax_MakeEdgeGeomPeriodicInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MakeEdgeGeomPeriodicInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        if (const int iRc =
                ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_EDGE, st_MakeEdgeGeomPeriodic, AX_WALK_GO_ON))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllByTableCheck");
        return 0;
    });
}

// Closes the curve of an edge that starts and ends at the same vertex. New curves are built beside
// the old one, which stays in place until the replacement call. Edges that do not qualify return
// 0, and locked ones return AX_RC_FORBID_CHANGE.
int st_MakeEdgeGeomPeriodic(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_MakeEdgeGeomPeriodic";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 5, iRc, "ax_GetTol");
        adTol[1] = std::min(adTol[1], kTol2Cap);
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
        int bForbid = 0;
        if (const int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid))
            return st_StepFail(acName, 13, iRc, "ax_EdgeIsForbidChange");
        if (bForbid)
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        int iType = 0, iFlag = -1;
        if (const int iRc = ac_GetNbcType(pzCurve, &iType))
            return st_StepFail(acName, 10, iRc, "ac_GetNbcType");
        if (const int iRc = ac_GetNbcOpnCls(pzCurve, &iFlag))
            return st_StepFail(acName, 12, iRc, "ac_GetNbcOpnCls");

        // A curve left alone keeps the flag recomputed here, or unknown.
        int iLeftFlag = -1;
        // Writes the flag back on exits that keep the old curve. It holds a pointer to iLeftFlag
        // because that value may change later. After a replacement pzCurve must not be used, which
        // is what bReplaced prevents.
        struct LeaveFlag {
            NW_CURVE* pz;
            const int* piFlag;
            bool bReplaced = false;
            ~LeaveFlag()
            {
                if (!bReplaced)
                    ac_SetNbcOpnCls(pz, *piFlag);
            }
        } zLeave{pzCurve, &iLeftFlag};

        // Flags 1 and 2 are accepted as they stand. With another value the flag is reset to
        // unknown and worked out again from the curve, and the step ends if it is still neither.
        if (iFlag != 1 && iFlag != 2) {
            if (const int iRc = ac_SetNbcOpnCls(pzCurve, -1))
                return st_StepFail(acName, 21, iRc, "ac_SetNbcOpnCls");
            if (const int iRc = gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iFlag))
                return st_StepFail(acName, 22, iRc, "gm_CheckNbcOpnCls");
            iLeftFlag = iFlag;
            if (iFlag != 1 && iFlag != 2)
                return 0;
        }
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (const int iRc = ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd))
            return st_StepFail(acName, 31, iRc, "ax_GetEdgeVertices");
        // With two different end vertices the edge is open in the topology, whatever its curve
        // looks like, and there is no single point to pull both ends onto.
        if (pzStart == nullptr || pzStart != pzEnd)
            return 0;
        double adVertex[3];
        if (const int iRc = ax_GetVertexGeometry(pzStart, adVertex))
            return st_StepFail(acName, 32, iRc, "ax_GetVertexGeometry");
        double adP0[3], adP1[3], adT0[3], adT1[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, pzCurve, 1, adP0, adP1, adT0, adT1))
            return st_StepFail(acName, 41, iRc, "gm_GetNbcTerminals");
        const double d0 = Norm(adT0), d1 = Norm(adT1);
        // A tangent of almost no length has no direction to hold at the end, and d0 is a divisor
        // below.
        if (d0 < adTol[1] || d1 < adTol[1])
            return 0;
        double dAngle = 0.0;
        // Turns the end tangent into the direction of the start tangent but keeps its own length.
        // For (2, 0, 0) and (3, 0.03, 0) the angle is about 0.01, below the limit of 0.01745, so
        // the end tangent becomes about (3.00015, 0, 0).
        if (hxVecRad(adTol[1], adT0, adT1, &dAngle) == 0 && dAngle <= kParallelEdgeTangents)
            for (int k = 0; k < 3; ++k)
                adT1[k] = adT0[k] / d0 * d1;
        // The ends are fixed one after the other, the second call working on the result of the
        // first. Both get the same vertex position, and that is what makes the curve close.
        NwCachedDataGuard zFirst, zBoth;
        if (const int iRc = gm_MaintainNbcTerminalContinuity(adTol, pzCurve, 0, 1, adVertex, adT0, nullptr, 0.0,
                                                             zFirst.Out(), nullptr))
            return st_StepFail(acName, 51, iRc, "gm_MaintainNbcTerminalContinuity");
        if (const int iRc = gm_MaintainNbcTerminalContinuity(adTol, zFirst.Get(), 1, 1, adVertex, adT1, nullptr, 0.0,
                                                             zBoth.Out(), nullptr))
            return st_StepFail(acName, 52, iRc, "gm_MaintainNbcTerminalContinuity");
        if (zBoth.Get() == nullptr)
            return 0;
        // The rebuilt curve gets its circle or ellipse type back along with fresh analytic data.
        // If that data cannot be attached, the curve is still used, but as a general one, so that
        // its type does not promise a form it lacks.
        if (iType == NW_TYPE_CIRCLE || iType == NW_TYPE_ELLIPSE) {
            if (const int iRc = ac_SetNbcType(zBoth.Get(), iType))
                return st_StepFail(acName, 60, iRc, "ac_SetNbcType");
            ac_UpdateNbcAnalytic(zBoth.Get(), nullptr);
            if (const int iRc = gm_AttachAnalyticCurve(adTol, zBoth.Get())) {
                ax_ErrorClear(acName, iRc, "gm_AttachAnalyticCurve", __FILE__, __LINE__);
                ac_SetNbcType(zBoth.Get(), NW_TYPE_GENERAL);
            }
        }
        if (const int iRc = ax_ReplaceEdgeGeometry(pzEdge, zBoth.Get()))
            return st_StepFail(acName, 53, iRc, "ax_ReplaceEdgeGeometry");
        // Set only after the replacement has succeeded; on a failure the old curve still gets its
        // flag written.
        zLeave.bReplaced = true;
        return 0;
    });
}

// Runs the surface pass as a heal step, for the loaded bodies or for one given body. One switch
// decides whether the step is on, and the other is reduced to 0 or 1 and passed down as iTrim to
// the close test in Divide. Edge curves are not handled from here.
int Exec_MakeGeomClosedExactlyAll(const HealStepTarget& zTarget)
{
    const int iTrim = st_RepairSwitch(AX_SW_TRIM_SURFACE) != 0;
    return st_RunHealStep(
        zTarget, st_RepairSwitch(AX_SW_MAKE_GEOM_PERIODIC) != 0, "Making surface periodic!!",
        [&] { return ax_MakeGeomClosedExactlyAll(iTrim); },
        [&](AX_ELEMENT* pzBody) { return ax_MakeGeomClosedExactlyInBody(pzBody, iTrim); });
}
