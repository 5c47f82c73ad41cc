/*
 * Divides a face whose loops touch themselves into faces that can stand alone. A loop passing one
 * vertex twice is cut there into two runs, copied into new loops, tested for area, nesting and UV
 * continuity and given faces of their own; where a cut through the surface is called for, the face
 * is broken along iso lines instead. Results travel in arrays the caller frees, and a cleared face
 * holder means the face was replaced or deleted. The driver at the end mends, divides, cleans and
 * then recurses into the pieces, finding faces again by id because editing may delete them.
 */
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CopyLoopToFace.h"

#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_topology/illegal_face/st_GetParamDividingInnerLoops.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_gtuvdt.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_BreakEdgePassPoleInTSur.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_uv/uv_curve/ax_GetUvValue.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateTinyCurveIntoLine.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_MergeVertexInFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_uv/ax_trmsrf.h"
#include "mox_utility/base/KxuErrorLog.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <new>
#include <set>
#include <vector>

namespace {

// The marking function writes this key and the query function reads it, so both must use the same
// constant or a marked loop reads as not reversed.
const char* const REV_LOOP_KEY = "$RevLoopInSelfIntDiv";
// Capacity handed to the curve intersection. The result buffer takes two doubles per intersection,
// so it is sized to 128 values, and raising one without the other would overrun it.
constexpr int MAX_INTERSECTIONS = 64;

// Owns a curve made by the iso evaluation. nwFreNbs wants the address of a pointer, so the deleter
// hands it its own by-value copy.
struct CurveFree {
    void operator()(NW_CURVE* pz) const { nwFreNbs(&pz); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The iso line of a surface: direction 0 at constant u, 1 at constant v.
CurvePtr st_Iso(NF_SURFACE* pzSurface, int iDir, double dParam)
{
    NW_CURVE* pz = nullptr;
    const int iRc = iDir == 0 ? nfVisoCv(pzSurface, dParam, &pz) : nfUisoCv(pzSurface, dParam, &pz);
    if (iRc != 0)
        nwFreNbs(&pz);
    // The caller owns the curve. Callers test the returned pointer and take an empty one as the
    // sign that the evaluation failed, since the return code itself is not passed on.
    return CurvePtr(pz);
}

// Reads one end of the valid parameter range from the knot vector: the knot at order - 1 for the
// start and the knot at the number of control points for the end. With order 4 and 6 control
// points these are knots 3 and 6; the knots outside them do not bound the surface.
double st_Range(const NF_SURFACE* pz, int iDir, int iEnd)
{
    if (iDir == 0)
        return pz->uknot[iEnd == 0 ? pz->uord - 1 : pz->ucpnt];
    return pz->vknot[iEnd == 0 ? pz->vord - 1 : pz->vcpnt];
}

// The UV length of one UV curve added to the sum; -1 without 2D curve.
int st_CalcCurveLengthInUv(AX_ELEMENT* pzUvc, double* pdSum)
{
    // The sum is changed only on success, so a run can be added up curve by curve. Callers treat
    // every nonzero code alike, including the -1 for a UV curve that has no 2D geometry.
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) != 0)
        return 11;
    if (pz == nullptr)
        return -1;
    double dUv0 = 0.0, dUv1 = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0) != 0 || ax_GetModelUVTolerance(ax_GetModel(), 1, &dUv1) != 0)
        return 1;
    const ZB_TOL zTol{dUv0, dUv1, dUv0};
    double d = 0.0;
    // The length is taken over the valid knot range of the 2D curve, so it is measured in UV units
    // and not in model space.
    if (nwLenNbs2(&zTol, pz->knot[pz->mord - 1], pz->knot[pz->ncpnt], pz, &d) != 0)
        return 14;
    *pdSum += d;
    return 0;
}

// Whether the iso lines of the same direction through a and b meet the
// halfway one.
int st_ValidateMidIsoparam(const double adTol[3], double dTol, NF_SURFACE* pzSurface, const NW_CURVE* pzMid, int iDir,
                           double a, double b, int* pbMeets)
{
    if (pbMeets == nullptr)
        return 1;
    *pbMeets = 0;
    // Base of the error codes: the line through a reports 11 or 12 and the line through b 21 or
    // 22, which tells the two passes apart.
    int iStep = 10;
    for (double d : {a, b}) {
        CurvePtr p = st_Iso(pzSurface, iDir, d);
        if (!p)
            return iStep + 1;
        // Goes in as the buffer capacity and comes back as the number of intersections found, so
        // it has to be set again for each line.
        int n = MAX_INTERSECTIONS;
        std::vector<double> v(static_cast<size_t>(2 * MAX_INTERSECTIONS), 0.0);
        const int iRc = gm_ItNbNb(adTol, dTol, p.get(), pzMid, &n, v.data());
        if (iRc > 0)
            return iStep + 2;
        // A negative result counts as a meeting just like a found point. The first line that meets
        // settles the answer, so the line through b is not built if the one through a already
        // does.
        if (iRc < 0 || n > 0) {
            *pbMeets = 1;
            return 0;
        }
        iStep += 10;
    }
    return 0;
}

// Compares where pzUvc begins with where pzPrev ends, both taken in loop direction, and reports
// whether the two points are close in UV. The flag is written only on success; each failing step
// has its own code.
int st_CheckOneUvcContinuous(AX_ELEMENT* pzUvc, AX_ELEMENT* pzPrev, int* pbContinuous)
{
    int iS1 = 0, iS2 = 0, iD1 = 0, iD2 = 0;
    NW_CURVE* pz1 = nullptr;
    NW_CURVE* pz2 = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iS1, &pz1) != 0)
        return 4;
    if (pz1 == nullptr)
        return 5;
    if (ax_GetUvc2DCurveGeometryPtr(pzPrev, &iS2, &pz2) != 0)
        return 6;
    if (pz2 == nullptr)
        return 7;
    if (ax_GetUvcDirectionFlag(pzUvc, &iD1) != 0)
        return 8;
    if (ax_GetUvcDirectionFlag(pzPrev, &iD2) != 0)
        return 10;
    const double adTol[2] = {1e-9, 1e-18};
    double a0[3] = {0, 0, 0}, a1[3] = {0, 0, 0}, b0[3] = {0, 0, 0}, b1[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTol, pz1, 0, a0, a1, nullptr, nullptr) != 0)
        return 9;
    if (gm_GetNbcTerminals(adTol, pz2, 0, b0, b1, nullptr, nullptr) != 0)
        return 11;
    // A UV curve with direction -1 runs against the loop, so its loop start is the end of the 2D
    // curve and its loop end is the start. Without the swap, a reversed curve would be compared at
    // the wrong end.
    const double* p = iD1 == -1 ? a1 : a0;
    const double* q = iD2 == -1 ? b0 : b1;
    *pbContinuous = std::hypot(p[0] - q[0], p[1] - q[1]) > 0.5 ? 0 : 1;
    return 0;
}

// Walks the loop until the first UV jump. A loop with no UV curves is reported as continuous,
// because the flag starts at 1 and nothing clears it.
int st_CheckLoopUVContinuous(AX_ELEMENT* pzLoop, int* pbContinuous)
{
    const char* acName = "st_CheckLoopUVContinuous";
    if (pbContinuous == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbContinuous = 1;
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    if (ax_GetAllUvcInLoop(pzLoop, &n, &pp) != 0)
        return ax_Fail(acName, 2, "ax_GetAllUvcInLoop");
    int iRc = 0;
    // Index i + n - 1 modulo n pairs the first curve with the last one, so the closing joint is
    // tested too: with n = 4, curve 0 is compared with curve 3. A loop of one curve is compared
    // with itself.
    for (int i = 0; i < n && *pbContinuous != 0; ++i)
        if (st_CheckOneUvcContinuous(pp[i], pp[(i + n - 1) % n], pbContinuous) != 0)
            iRc = ax_Fail(acName, 2, "st_CheckOneUvcContinuous");
    // The array is freed on this one path out, which is why a failing curve only records its code
    // in the loop instead of returning.
    ax_free(reinterpret_cast<void**>(&pp));
    return iRc;
}

// Reports two things about a loop: whether it can be dropped as too thin, and whether its UV area
// is positive. A removable loop returns before the area is measured and keeps the positive flag at
// 1, so a caller has to read both flags together.
int st_CheckLoopArea(AX_ELEMENT* pzLoop, int* pbPositive, int* pbRemovable)
{
    const char* acName = "st_CheckLoopArea";
    if (pbPositive == nullptr || pbRemovable == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPositive = 1;
    *pbRemovable = 0;
    double d0 = 0.0, d6 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &d0) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    // The larger of the model tolerances 0 and 6 decides what is removable, so a loop has to
    // exceed both to go on to the area test.
    if (ax_LoopIsRemovable(std::max(d0, d6), pzLoop, pbRemovable) != 0)
        return ax_Fail(acName, 11, "ax_LoopIsRemovable");
    if (*pbRemovable != 0)
        return 0;
    double dArea = 0.0;
    // The sign of the area carries the orientation of the loop. An area of exactly zero counts as
    // not positive.
    if (ax_cllpar(4, pzLoop, &dArea) != 0)
        return ax_Fail(acName, 12, "ax_cllpar");
    *pbPositive = dArea > 0.0 ? 1 : 0;
    return 0;
}

// Owns the polylines of one loop, so that the many early returns of the inclusion test release
// them without code of their own.
struct Polylines {
    int n = 0;
    NW_CURVE** pp = nullptr;
    ~Polylines() { ac_FreeNbcArray2(n, &pp); }
};

// 1 B inside A, 2 A inside B, 3 apart, 4 undecided, 5 crossing.
int st_CheckLoopsIncludeByPolyline(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* piCode)
{
    const char* acName = "st_CheckLoopsIncludeByPolyline";
    *piCode = 4;
    Polylines zA, zB;
    if (ax_CreatePolylineFromLoop(1, pzA, &zA.n, &zA.pp) != 0 || ax_CreatePolylineFromLoop(1, pzB, &zB.n, &zB.pp) != 0)
        return ax_Fail(acName, 2, "ax_CreatePolylineFromLoop");
    // Separate sampling arguments for the two tests; they change only when a test gave no
    // decision, so a loop that already answered is tested the same way again.
    int sA = 0, sB = 0;
    for (int iAttempt = 0; iAttempt < 3; ++iAttempt) {
        int aiA[3] = {0, 0, 0}, aiB[3] = {0, 0, 0};
        if (ax_CheckLoopIncludeForAllPoint(zA.n, zA.pp, zB.n, zB.pp, sA, aiA) != 0)
            return ax_Fail(acName, 11, "ax_CheckLoopIncludeForAllPoint");
        // The three counters must not all be zero: that would mean that no point was classified at
        // all, and the decisions below would rest on nothing.
        if (aiA[0] == 0 && aiA[1] == 0 && aiA[2] == 0)
            return ax_Fail(acName, 12, "internal error");
        if (ax_CheckLoopIncludeForAllPoint(zB.n, zB.pp, zA.n, zA.pp, sB, aiB) != 0)
            return ax_Fail(acName, 13, "ax_CheckLoopIncludeForAllPoint");
        if (aiB[0] == 0 && aiB[1] == 0 && aiB[2] == 0)
            return ax_Fail(acName, 14, "internal error");
        const bool aIn = aiA[0] != 0, aOut = aiA[2] != 0, bIn = aiB[0] != 0, bOut = aiB[2] != 0;
        // Crossing: one test found points both inside and outside, or both tests found points
        // inside, which two loops that are nested or apart cannot give.
        if ((aIn && aOut) || (aIn && bIn) || (aOut && bIn && bOut) || (!aIn && !aOut && bIn && bOut)) {
            *piCode = 5;
            return 0;
        }
        if (aIn && !aOut && bOut && !bIn) {
            *piCode = 2;
            return 0;
        }
        if (aOut && !aIn && bIn && !bOut) {
            *piCode = 1;
            return 0;
        }
        if (aOut && bOut && !aIn && !bIn) {
            *piCode = 3;
            return 0;
        }
        // Reached only if at least one test found points neither inside nor outside. That test is
        // tried again with another argument, which runs 0, 1, 4 over the three attempts. If no
        // attempt decides, the code stays 4.
        if (!aIn && !aOut)
            sA = 3 * sA + 1;
        if (!bIn && !bOut)
            sB = 3 * sB + 1;
    }
    *piCode = 4;
    return 0;
}

// Holds the arrays behind one loop's edge list and frees the arrays alone; the UV curves and edges
// they point to still belong to the model.
struct EdgeArrays {
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    int nEdge = 0;
    AX_ELEMENT** ppEdge = nullptr;
    int* piDir = nullptr;
    ~EdgeArrays()
    {
        ax_free(reinterpret_cast<void**>(&ppUvc));
        ax_free(reinterpret_cast<void**>(&ppEdge));
        ax_free(reinterpret_cast<void**>(&piDir));
    }
};

// Tells whether the edges of the two loops cancel out as a removable pair. It has no error
// channel: a failing step is logged and answered with false, which lets the caller go on with the
// reversal.
bool st_IsIdenticalLoopPair(AX_ELEMENT* apzLoop[2])
{
    const char* acName = "st_IsIdenticalLoopPair";
    EdgeArrays az[2];
    for (int i = 0; i < 2; ++i) {
        // Degenerate UV curves are left out, so that they cannot keep two otherwise matching edge
        // lists from being recognised.
        if (ax_GetAllNonDegenUvcInLoop(apzLoop[i], &az[i].nUvc, &az[i].ppUvc) != 0 ||
            ax_GetEdgePointersFromUvcArray(az[i].nUvc, az[i].ppUvc, 1, &az[i].nEdge, &az[i].ppEdge, &az[i].piDir) !=
                0) {
            ax_Warn(acName, 1, "ax_GetEdgePointersFromUvcArray");
            return false;
        }
    }
    double adTol[3] = {0, 0, 0}, d6 = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0) {
        ax_Warn(acName, 2, "ax_GetTol");
        return false;
    }
    int bRemovable = 0;
    if (ax_CheckRemovableEdgesOf2Loops(0, adTol, d6, az[0].nEdge, az[1].nEdge, az[0].ppEdge, az[1].ppEdge,
                                       az[0].piDir, az[1].piDir, nullptr, nullptr, &bRemovable, nullptr, nullptr,
                                       nullptr, nullptr, nullptr) != 0) {
        ax_Warn(acName, 3, "ax_CheckRemovableEdgesOf2Loops");
        return false;
    }
    return bRemovable != 0;
}

} // namespace

// Tells whether joining the start of pzFrom to the end of pzTo would close the run in space but
// leave a gap in UV, as when it goes round a closed surface. pbWraps is 1 only if the gap is
// large, or the run short compared with it, and the halfway iso line stays clear of both end
// points. The direction and parameter of that line are written only then.
int ax_ValidateUvc4CreatingNewLoop2(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                    int bCheckMid, int* pbWraps, int* piDir, double* pdParam)
{
    const char* acName = "ax_ValidateUvc4CreatingNewLoop2";
    if (pbWraps == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbWraps = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    double d0 = 0.0, dOrg = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &d0) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
        return ax_Fail(acName, 4, "ax_GetModelTolCoincOrg");
    // The larger tolerance decides whether an end point lies on the halfway line, so a model with
    // a coarse coincidence tolerance is judged by that one.
    const double dTol = std::max(d0, dOrg);
    if (pzSurface == nullptr || pzFrom == nullptr || pzTo == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double a0[2] = {0, 0}, a1[2] = {0, 0};
    // Code 0 takes the point where the run begins and code 1 the point where it ends, both in loop
    // direction. Their difference is the UV gap that a closed loop would have to bridge.
    if (ax_GetUvValue(0, pzFrom, a0) != 0)
        return ax_Fail(acName, 21, "ax_GetUvValue");
    if (ax_GetUvValue(1, pzTo, a1) != 0)
        return ax_Fail(acName, 22, "ax_GetUvValue");
    double p0[3] = {0, 0, 0}, p1[3] = {0, 0, 0};
    if (ax_sfvect(adTol, 0, a0[0], a0[1], pzSurface, p0, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "ax_sfvect");
    if (ax_sfvect(adTol, 0, a1[0], a1[1], pzSurface, p1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 32, "ax_sfvect");
    const double du = std::fabs(a1[0] - a0[0]), dv = std::fabs(a1[1] - a0[1]);
    int iDir = -1;
    // The wider direction wins if its gap exceeds dRatio. From (0.05, 0.3) to (0.95, 0.4) du is
    // 0.9 and dv 0.1; with dRatio 0.75 the direction is 0 and the halfway parameter 0.5.
    if (du >= dv && du > dRatio)
        iDir = 0;
    else if (dv > du && dv > dRatio)
        iDir = 1;
    else {
        double dLen = 0.0;
        AX_ELEMENT* pz = pzFrom;
        // Adds up the run from pzFrom to pzTo. Coming back to pzFrom means that pzTo is not on
        // this loop, which is an error; the counter bounds the walk if the list does not close.
        for (int nGuard = 0; nGuard < 1000000; ++nGuard) {
            if (pz == nullptr || st_CalcCurveLengthInUv(pz, &dLen) != 0)
                return ax_Fail(acName, 43, "st_CalcCurveLengthInUv");
            if (pz == pzTo)
                break;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcNextInLoop(pz, &pzNext) != 0 || pzNext == pzFrom)
                return ax_Fail(acName, 43, "ax_DoForRange");
            pz = pzNext;
        }
        // A small gap matters only if the run is short beside it. With a gap of 0.3 the limit is
        // 1.2: a run of length 0.5 is examined further, one of 1.5 is accepted as closing
        // normally. With no gap at all the limit is 0, so a run closed in UV leaves here.
        if (dLen <= adTol[1] || dLen >= 4.0 * std::hypot(du, dv))
            return 0;
        iDir = dv < du ? 0 : 1;
    }
    const double h = iDir == 0 ? 0.5 * (a0[0] + a1[0]) : 0.5 * (a0[1] + a1[1]);
    // Base of the error codes, so that the codes tell a failure on a constant-u line (51 to 53)
    // from one on a constant-v line (71 to 73).
    const int iBase = iDir == 0 ? 50 : 70;
    // The line is evaluated inside the surface's own range, since the halfway value may fall
    // outside it. The value handed to the caller below is the unclamped one.
    const double hClamped = std::clamp(h, st_Range(pzSurface, iDir, 0), st_Range(pzSurface, iDir, 1));
    CurvePtr pIso = st_Iso(pzSurface, iDir, hClamped);
    if (!pIso)
        return ax_Fail(acName, iBase + 1, iDir == 0 ? "nfVisoCv" : "nfUisoCv");
    double dDist0 = 0.0, dDist1 = 0.0;
    if (ax_cvprp1(adTol, adTol[2], pIso.get(), p0, pIso->knot[pIso->mord - 1], nullptr, nullptr, &dDist0) != 0)
        return ax_Fail(acName, iBase + 2, "ax_cvprp1");
    if (ax_cvprp1(adTol, adTol[2], pIso.get(), p1, pIso->knot[pIso->mord - 1], nullptr, nullptr, &dDist1) != 0)
        return ax_Fail(acName, iBase + 3, "ax_cvprp1");
    // If either end point lies on the halfway line, that line does not separate the ends. This
    // happens at a pole, where the iso lines of one direction run together, and there a UV gap
    // does not mean a wrap.
    if (dDist0 <= dTol || dDist1 <= dTol)
        return 0;
    if (bCheckMid != 0) {
        int bMeets = 0;
        const double a = iDir == 0 ? a0[0] : a0[1], b = iDir == 0 ? a1[0] : a1[1];
        // The same idea for the whole lines: if the iso line through either end meets the halfway
        // one, the parameter difference does not stand for a real separation.
        if (st_ValidateMidIsoparam(adTol, dTol, pzSurface, pIso.get(), iDir, a, b, &bMeets) != 0)
            return ax_Fail(acName, iDir == 0 ? 64 : 74, "st_ValidateMidIsoparam");
        if (bMeets != 0)
            return 0;
    }
    *pbWraps = 1;
    if (piDir != nullptr)
        *piDir = iDir;
    if (pdParam != nullptr)
        *pdParam = h;
    return 0;
}

// The form the callers in this code use: it keeps the comparison with the iso lines through both
// ends switched on.
int ax_ValidateUvc4CreatingNewLoop(double dRatio, NF_SURFACE* pzSurface, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo,
                                   int* pbWraps, int* piDir, double* pdParam)
{
    return ax_ValidateUvc4CreatingNewLoop2(dRatio, pzSurface, pzFrom, pzTo, 1, pbWraps, piDir, pdParam);
}

// Decides whether two new loops may become face boundaries, sets their types (0 outer, 1 inner)
// and turns loops of negative area round in place. Mode 0 asks for two outer loops, mode 1 for one
// outer and one inner. A refusal is *pbOk = 0 with return code 0, so callers must check the flag
// too. aiReversed tells them which loops changed direction.
int ax_EvaluateNewLoops(AX_ELEMENT* apzLoop[2], int iMode, AX_ELEMENT* pzFace, int* pbOk, int aiReversed[2])
{
    const char* acName = "ax_EvaluateNewLoops";
    if (pbOk == nullptr || aiReversed == nullptr || apzLoop == nullptr || apzLoop[0] == nullptr ||
        apzLoop[1] == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    if (iMode > 1)
        return ax_Fail(acName, 6, "Invalid input");
    *pbOk = 0;
    aiReversed[0] = aiReversed[1] = 0;
    // Both loops start as undecided, so types left from before cannot influence the tests; the
    // final type is set only once the roles are known.
    for (int i = 0; i < 2; ++i)
        if (ax_SetLoopType(apzLoop[i], -1) != 0)
            return ax_Fail(acName, 7, "ax_SetLoopType");
    int abPositive[2] = {1, 1}, abRemovable[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (st_CheckLoopArea(apzLoop[i], &abPositive[i], &abRemovable[i]) != 0)
            return ax_Fail(acName, 2, "st_CheckLoopArea");
    // The quick way for mode 0: two loops of positive area that are not removable need no reversal
    // and no inclusion test once one of them proves continuous in UV.
    const bool bCleanPair = iMode == 0 && abPositive[0] != 0 && abPositive[1] != 0 && abRemovable[0] == 0 &&
                            abRemovable[1] == 0;
    if (bCleanPair) {
        for (int i = 0; i < 2; ++i) {
            int bContinuous = 0;
            if (st_CheckLoopUVContinuous(apzLoop[i], &bContinuous) != 0)
                return ax_Fail(acName, 3, "st_CheckLoopUVContinuous");
            if (bContinuous != 0) {
                if (ax_SetLoopType(apzLoop[0], 0) != 0)
                    return ax_Fail(acName, 4, "ax_SetLoopType");
                if (ax_SetLoopType(apzLoop[1], 0) != 0)
                    return ax_Fail(acName, 5, "ax_SetLoopType");
                *pbOk = 1;
                return 0;
            }
        }
    }
    int c = 4;
    if (st_CheckLoopsIncludeByPolyline(apzLoop[0], apzLoop[1], &c) != 0)
        return ax_Fail(acName, 11, "st_CheckLoopsIncludeByPolyline");
    // A pair with good areas gets here only if the continuity test did not accept it. If the face
    // itself is degenerated, dividing it would gain nothing, so the pair is refused.
    if (pzFace != nullptr && bCleanPair && (c == 3 || c == 4 || c == 5)) {
        double d6 = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 6, &d6) != 0)
            return ax_Fail(acName, 12, "ax_GetModelTolerance");
        int bDegen = 0;
        if (ax_IsDegeneratedFace(0, 1, d6, pzFace, &bDegen, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_IsDegeneratedFace");
        if (bDegen != 0)
            return 0;
    }
    int abOuter[2] = {0, 0}, abRev[2] = {0, 0};
    if (iMode == 0) {
        // Two outer loops may not be nested, so codes 1 and 2 are refused. Crossing loops pass
        // only if both areas count as positive.
        if (!(c == 3 || c == 4 || (c == 5 && abPositive[0] != 0 && abPositive[1] != 0)))
            return 0;
        for (int i = 0; i < 2; ++i) {
            abOuter[i] = 1;
            // Only a loop of negative area that is worth keeping is turned; for a removable one
            // the area was not measured.
            abRev[i] = abPositive[i] == 0 && abRemovable[i] == 0 ? 1 : 0;
        }
    } else if (iMode == 1) {
        if (c == 2 || c == 1) {
            const int k = c == 2 ? 0 : 1;
            abOuter[k] = 1;
            abRev[k] = abPositive[k] == 0 ? 1 : 0;
        } else if (abPositive[0] != 0) {
            abOuter[0] = 1;
        } else if (abPositive[1] != 0) {
            abOuter[1] = 1;
        } else {
            return 0;
        }
    } else {
        return ax_Fail(acName, 21, "invalid input");
    }
    for (int i = 0; i < 2; ++i)
        if (ax_SetLoopType(apzLoop[i], abOuter[i] != 0 ? 0 : 1) != 0)
            return ax_Fail(acName, i == 0 ? 22 : 24, "ax_SetLoopType");
    if (abRev[0] != 0 || abRev[1] != 0) {
        // Checked before anything is reversed: two loops made of the same edges would give one
        // face on top of another, so the pair is refused while both loops still have their
        // direction.
        if (st_IsIdenticalLoopPair(apzLoop))
            return 0;
        for (int i = 0; i < 2; ++i) {
            if (abRev[i] == 0)
                continue;
            if (ax_ReverseLoop(apzLoop[i]) != 0)
                return ax_Fail(acName, 23, "ax_ReverseLoop");
            // The mark is only information for later steps. If it cannot be set, the reversal
            // still stands and is still reported to the caller.
            if (ax_MarkReversedLoopInDividingSelfInt(apzLoop[i]) != 0)
                ax_Warn(acName, 23, "ax_MarkReversedLoopInDividingSelfInt");
            aiReversed[i] = 1;
        }
    }
    *pbOk = 1;
    return 0;
}

// Sets a property on the model object behind the loop, so the fact outlives this call. Returns -1
// if the loop has no such object; exceptions are turned into code 99 because callers work with
// return codes.
int ax_MarkReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop)
{
    const char* acName = "ax_MarkReversedLoopInDividingSelfInt";
    try {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        if (pz.IsNull())
            return -1;
        pz->SetBoolProperty(mox::KxmPropertyKey(REV_LOOP_KEY), true);
        return 0;
    } catch (...) {
        return ax_Fail(acName, 99, "Unknown exception");
    }
}

// Answers 1 only if the loop has a model object, the property exists and it is true. Any exception
// is logged and answered with 0, so a caller cannot tell a failure from an unmarked loop.
int ax_IsReversedLoopInDividingSelfInt(AX_ELEMENT* pzLoop)
{
    try {
        mox::KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepLoop>(pzLoop);
        bool b = false;
        return !pz.IsNull() && pz->GetBoolProperty(mox::KxmPropertyKey(REV_LOOP_KEY), &b) && b ? 1 : 0;
    } catch (...) {
        ax_Warn("ax_IsReversedLoopInDividingSelfInt", 99, "Unknown exception");
        return 0;
    }
}

// ---- Split vertices ----

namespace {

// State shared by the two nested scans and passed through the integer argument of the list
// visitor. The outer scan fills the candidate and the outer pair, the inner scan the inner pair
// and bFound. Each pair is the curve leaving the vertex and the one arriving there. Before bFound
// is set, the outer fields hold just the latest candidate.
struct SplitVertexScanData {
    int nSeam;
    int32_t* aiSeam;
    int bFound;
    AX_ELEMENT* pzOuterPrev;
    AX_ELEMENT* pzOuterUvc;
    AX_ELEMENT* pzInnerPrev;
    AX_ELEMENT* pzInnerUvc;
    AX_ELEMENT* pzCandidate;
    int nExcluded;
    AX_ELEMENT* const* apzExcluded;
};

const char* const SCAN_NAME = "ax_CheckSplitVertex";

// Codes 1 and 2 of the open/closed query both count as closed; any other value counts as open.
bool st_Closed(int i) { return i == 1 || i == 2; }

// Whether the surface of a UV curve is closed in u and in v.
int st_ClosedState(AX_ELEMENT* pzUvc, NF_SURFACE** ppzSurface, int* pbU, int* pbV, double adTol[3])
{
    // The codes 11 to 13 are passed on or translated by the callers. adTol is filled here as well,
    // and one caller goes on using it for its seam tests.
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, ppzSurface) != 0 || *ppzSurface == nullptr)
        return 11;
    if (ax_GetTol(adTol) != 0)
        return 12;
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], *ppzSurface, &iU, &iV) != 0)
        return 13;
    *pbU = st_Closed(iU) ? 1 : 0;
    *pbV = st_Closed(iV) ? 1 : 0;
    return 0;
}

// Edge ids of the seam-side (flag 1) or u-side (flag 0) degenerate UV
// curves; empty unless at least two qualify. Seam flag 5 goes with sides 1
// and 2 (v), flag 6 with sides 3 and 4 (u).
int st_CheckSeamOnDegen(AX_ELEMENT* pzLoop, int bVSide, std::vector<int32_t>* pvId)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetLoopAllUVc(pzLoop, &n, &apz) != 0)
        return ax_Fail("st_CheckSeamOnDegen", 11, "ax_GetLoopAllUVc");
    int iRc = 0, nQualify = 0;
    std::vector<int32_t> vId;
    for (int i = 0; i < n && iRc == 0; ++i) {
        int iBnd = 0;
        if (ax_GetUvcBndFlag(apz[i], &iBnd) != 0) {
            iRc = ax_Fail("st_CheckSeamOnDegen", 21, "ax_GetUvcBndFlag");
            break;
        }
        const bool bQualify = bVSide ? (iBnd == 1 || iBnd == 2 || iBnd == 5 || iBnd == 11 || iBnd == 12)
                                     : (iBnd == 3 || iBnd == 4 || iBnd == 6 || iBnd == 13 || iBnd == 14);
        if (!bQualify)
            continue;
        // Counts UV curves, while the id table keeps each edge once. One edge used on both sides
        // of a seam gives a count of 2 and a single id, which is enough to qualify.
        ++nQualify;
        AX_ELEMENT* pzEdge = nullptr;
        int32_t iId = 0;
        if (ax_GetUvcEdge(apz[i], &pzEdge) != 0 || pzEdge == nullptr) {
            iRc = ax_Fail("st_CheckSeamOnDegen", 22, "ax_GetUvcEdge");
        } else if (ax_getidx(pzEdge, &iId) != 0) {
            iRc = ax_Fail("st_CheckSeamOnDegen", 23, "ax_getidx");
        } else if (std::find(vId.begin(), vId.end(), iId) == vId.end()) {
            vId.push_back(iId);
        }
    }
    ax_free(reinterpret_cast<void**>(&apz));
    // The caller's table grows only after the whole loop was read without failure, so a partial
    // result is not added.
    if (iRc == 0 && nQualify >= 2)
        pvId->insert(pvId->end(), vId.begin(), vId.end());
    return iRc;
}

// Builds the list of edge ids that count as seams for this loop. On a surface closed in one
// direction whose pole flag for that direction is 3, the edges on the matching sides are added.
// The caller owns the array; on failure it is already freed and the count is 0.
int st_CreateSeamIndexTable(AX_ELEMENT* pzLoop, int* pnId, int32_t** ppiId)
{
    const char* const acName = "st_CreateSeamIndexTable";
    *pnId = 0;
    *ppiId = nullptr;
    if (ax_CreateSeamIndexTable(pzLoop, pnId, ppiId) != 0)
        return ax_Fail(acName, 11, "ax_CreateSeamIndexTable");
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3] = {0.0, 0.0, 0.0};
    int iU = 0, iV = 0, iUPole = 0, iVPole = 0;
    int iRc = 0;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        iRc = ax_Fail(acName, 12, "ax_GetLoopFace");
    else if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        iRc = ax_Fail(acName, 13, "ax_GetFaceSurfGeometryPtr");
    else if (ax_GetTol(adTol) != 0 || gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        iRc = ax_Fail(acName, 21, "gm_CheckNbfOpnCls");
    else if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        iRc = ax_Fail(acName, 22, "gm_CheckNbfPole");
    // The v direction is looked at first, so a surface that meets both conditions is treated by
    // its v sides alone.
    const int iMode = st_Closed(iV) && iVPole == 3 ? 2 : (st_Closed(iU) && iUPole == 3 ? 1 : 0);
    if (iRc == 0 && iMode != 0) {
        std::vector<int32_t> vId;
        iRc = st_CheckSeamOnDegen(pzLoop, iMode == 2 ? 1 : 0, &vId);
        if (iRc == 0 && !vId.empty()) {
            void* pv = *ppiId;
            const size_t nOld = static_cast<size_t>(*pnId);
            // Grows the table by the new ids behind the old ones: 2 old and 1 new give 3, with the
            // new one at index 2. The count is raised only after the copy, so it always matches
            // the filled part.
            if (ax_realloc(nOld, sizeof(int32_t), nOld + vId.size(), &pv) != 0) {
                iRc = ax_Fail(acName, 31, "ax_realloc");
            } else {
                *ppiId = static_cast<int32_t*>(pv);
                std::copy(vId.begin(), vId.end(), *ppiId + nOld);
                *pnId += static_cast<int>(vId.size());
            }
        }
    }
    if (iRc != 0) {
        ax_free(reinterpret_cast<void**>(ppiId));
        *pnId = 0;
    }
    return iRc;
}

// The loop-start vertex of a UV curve and its previous non-degenerate UV
// curve; *pbSkip for degenerate ones, lonely ones and seam edges.
int st_EvaluateUvc(AX_ELEMENT* pzUvc, int nSeam, const int32_t* aiSeam, int* pbSkip, AX_ELEMENT** ppzPrev,
                   AX_ELEMENT** ppzVertex)
{
    const char* const acName = "st_EvaluateUvc";
    if (pbSkip == nullptr || ppzPrev == nullptr || ppzVertex == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // A count without a table would make the search below read through a null pointer.
    if (nSeam > 0 && aiSeam == nullptr)
        return ax_Fail(acName, 2, "no seam table");
    *pbSkip = 1;
    *ppzPrev = nullptr;
    *ppzVertex = nullptr;
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 11, "ax_CheckUvcDegen");
    // Leaves with the skip flag set and no vertex. Seam edges are skipped too, but with their
    // vertex filled in, and the inner scan uses that difference.
    if (bDegen)
        return 0;
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        return ax_Fail(acName, 13, "ax_GetNonDegenUvcPrevInLoop");
    // A loop with a single non-degenerate curve has no second curve to form a corner with, so it
    // cannot be split here.
    if (pzPrev == pzUvc)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzPrevEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0 || pzPrevEdge == nullptr)
        return ax_Fail(acName, 16, "ax_GetUvcEdge");
    int iDir = 0;
    // In loop direction the curve starts at the edge's start vertex for direction 1 and at its end
    // vertex for -1. Without a direction the vertex cannot be named, so any other value is an
    // error.
    if (ax_getdir(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 21, "ax_getdir");
    AX_ELEMENT* pzVertex = nullptr;
    if (iDir == 1) {
        if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
            return ax_Fail(acName, 22, "ax_GetEdgeStartVertex");
    } else if (iDir == -1) {
        if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
            return ax_Fail(acName, 23, "ax_GetEdgeEndVertex");
    } else {
        return ax_Fail(acName, 24, "UVC direction cannot be determined");
    }
    int32_t iId = 0, iPrevId = 0;
    if (ax_getidx(pzEdge, &iId) != 0 || ax_getidx(pzPrevEdge, &iPrevId) != 0)
        return ax_Fail(acName, 15, "ax_getidx");
    const int32_t* aiEnd = aiSeam + (nSeam > 0 ? nSeam : 0);
    // Either side of the corner is enough: if the leaving or the arriving edge is a seam, the
    // corner is flagged to be skipped.
    const bool bSeam = nSeam > 0 && (std::find(aiSeam, aiEnd, iId) != aiEnd || std::find(aiSeam, aiEnd, iPrevId) != aiEnd);
    *pbSkip = bSeam ? 1 : 0;
    *ppzPrev = pzPrev;
    *ppzVertex = pzVertex;
    return 0;
}

// Whether the start of a and the end of b lie on the same half of the
// closed directions of a's surface.
int st_UvcsAreOnSameSideOfSeam(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbSame)
{
    const char* const acName = "st_UvcsAreOnSameSideOfSeam";
    *pbSame = 0;
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3];
    int bU = 0, bV = 0;
    const int iRc = st_ClosedState(pzA, &pzSurface, &bU, &bV, adTol);
    // Translates the helper's codes into this function's own: 13 becomes 12, the others become 11.
    if (iRc != 0)
        return ax_Fail(acName, iRc == 13 ? 12 : 11, "surface state");
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
        return ax_Fail(acName, 13, "gm_GetSurfParamRange");
    double adA[2], adB[2];
    if (ax_GetUvValue(0, pzA, adA) != 0)
        return ax_Fail(acName, 21, "ax_GetUvValue");
    if (ax_GetUvValue(1, pzB, adB) != 0)
        return ax_Fail(acName, 22, "ax_GetUvValue");
    if (bU) {
        // Splits the closed range in the middle. With a range of 0 to 1, values 0.1 and 0.2 are on
        // the same side and 0.1 and 0.9 are not. On a surface open in both directions the answer
        // stays 0.
        const double dMid = 0.5 * (dU0 + dU1);
        *pbSame = (adA[0] < dMid) ? (adB[0] < dMid) : (dMid < adB[0]);
    }
    if (bV) {
        const double dMid = 0.5 * (dV0 + dV1);
        *pbSame = (adA[1] < dMid) ? (adB[1] < dMid) : (dMid < adB[1]);
    }
    return 0;
}

// Answers one narrow question: do both UV curves lie on the same edge, and does that edge begin
// and end at the vertex? Then the vertex alone cannot say which end of the edge is meant.
// Different edges, or a failed edge lookup, give 0 without an error.
int st_IsOppositeSideOfSameEdge(AX_ELEMENT* pzVertex, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbOnClosedEdge)
{
    if (pbOnClosedEdge == nullptr)
        return ax_Fail("st_IsOppositeSideOfSameEdge", 1, "pbIsOnClosedEdge != 0");
    *pbOnClosedEdge = 0;
    AX_ELEMENT* pzEa = nullptr;
    AX_ELEMENT* pzEb = nullptr;
    AX_ELEMENT* pzS = nullptr;
    AX_ELEMENT* pzE = nullptr;
    if (ax_GetUvcEdge(pzA, &pzEa) != 0 || ax_GetUvcEdge(pzB, &pzEb) != 0 || pzEa == nullptr || pzEa != pzEb)
        return 0;
    if (ax_GetEdgeStartVertex(pzEa, &pzS) != 0 || ax_GetEdgeEndVertex(pzEa, &pzE) != 0)
        return ax_Fail("st_IsOppositeSideOfSameEdge", 2, "edge vertices");
    *pbOnClosedEdge = (pzS == pzVertex && pzE == pzVertex) ? 1 : 0;
    return 0;
}

// Whether a (leaving the vertex) and b (arriving) meet the vertex on the
// two opposite sides of the seam of a closed surface.
int st_IsVtxOnSeamWithUvcOppositeSide(AX_ELEMENT* pzVertex, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbOpposite)
{
    const char* const acName = "st_IsVtxOnSeamWithUvcOppositeSide";
    *pbOpposite = 0;
    NF_SURFACE* pzSurface = nullptr;
    double adTol[3];
    int bU = 0, bV = 0;
    const int iRc = st_ClosedState(pzA, &pzSurface, &bU, &bV, adTol);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "surface state");
    // A surface that is open both ways has no seam, so the curves cannot be on opposite sides of
    // one.
    if (!bU && !bV)
        return 0;
    double adXyz[3];
    if (ax_GetVertexGeometry(pzVertex, adXyz) != 0)
        return ax_Fail(acName, 14, "ax_GetVertexGeometry");
    int bClosedEdge = 0;
    if (st_IsOppositeSideOfSameEdge(pzVertex, pzA, pzB, &bClosedEdge) != 0)
        return ax_Fail(acName, 15, "st_IsOppositeSideOfSameEdge");
    int aiSide[2] = {0, 0};
    AX_ELEMENT* apzUvc[2] = {pzA, pzB};
    for (int k = 0; k < 2; ++k) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[k], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 21, "ax_GetUvc2DCurveGeometryPtr");
        if (pz2D == nullptr)
            return 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(apzUvc[k], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 22, "ax_GetUvcEdge");
        int iEnd = 0;
        if (bClosedEdge) {
            // On an edge that closes at the vertex both ends match, so the end is fixed by role:
            // the leaving curve takes end 1 and the arriving curve end 2.
            iEnd = k == 0 ? 1 : 2;
        } else {
            int bInvalid = 0;
            if (ax_CheckEdgeVtxConnection(pzEdge, pzVertex, &bInvalid, &iEnd) != 0)
                return ax_Fail(acName, 23, "ax_CheckEdgeVtxConnection");
            if (bInvalid)
                return 0;
        }
        double adUv[2];
        // Codes 2 and 3 address the UV curve by the edge's end, unlike 0 and 1, which follow the
        // loop direction. iEnd 1 maps to 2 and iEnd 2 to 3.
        if (ax_GetUvValue(iEnd == 1 ? 2 : 3, apzUvc[k], adUv) != 0)
            return ax_Fail(acName, 24, "ax_GetUvValue");
        // The u seam is asked first, and v only if u gave no side, so a point at both seams is
        // classified by u.
        if (bU && gm_IsPointOnSeam(adTol, pzSurface, 0, adUv, adXyz, &aiSide[k]) != 0)
            return ax_Fail(acName, 25, "gm_IsPointOnSeam");
        if (bV && aiSide[k] == 0 && gm_IsPointOnSeam(adTol, pzSurface, 1, adUv, adXyz, &aiSide[k]) != 0)
            return ax_Fail(acName, 26, "gm_IsPointOnSeam");
        // A curve that touches the vertex away from the seam has no side. The pair is then an
        // ordinary corner and reported as not opposite.
        if (aiSide[k] == 0)
            return 0;
    }
    *pbOpposite = aiSide[0] != aiSide[1] ? 1 : 0;
    return 0;
}

// Inner scan: the second visit of the candidate vertex.
int st_CheckIllegalVtx(AX_ELEMENT* pzUvc, int64_t lData)
{
    SplitVertexScanData* pz = reinterpret_cast<SplitVertexScanData*>(lData);
    int bSkip = 0;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    if (st_EvaluateUvc(pzUvc, pz->nSeam, pz->aiSeam, &bSkip, &pzPrev, &pzVertex) != 0)
        return ax_Fail("st_CheckIllegalVtx", 11, "st_EvaluateUvc");
    // Also leaves for degenerate and lonely curves, whose vertex is null. What passes is the
    // candidate itself, either as a normal corner or as one on a seam edge.
    if (pzVertex == nullptr || pzVertex != pz->pzCandidate)
        return 0;
    bool bCounts = false;
    // On a seam edge the second visit may be just the other side of the seam. It counts only if
    // both curves lie on the same half of the closed range; if that cannot be found out, it is
    // logged and not counted.
    if (bSkip) {
        int bSame = 0;
        if (st_UvcsAreOnSameSideOfSeam(pz->pzOuterUvc, pzPrev, &bSame) != 0)
            ax_Warn("st_CheckIllegalVtx", 13, "st_UvcsAreOnSameSideOfSeam");
        else
            bCounts = bSame != 0;
    } else {
        int bOpposite = 0;
        if (st_IsVtxOnSeamWithUvcOppositeSide(pzVertex, pz->pzOuterUvc, pzPrev, &bOpposite) != 0)
            return ax_Fail("st_CheckIllegalVtx", 12, "st_IsVtxOnSeamWithUvcOppositeSide");
        // A normal corner counts unless the two curves reach the vertex from opposite sides of the
        // seam, where the two visits are one point in space but far apart in UV.
        bCounts = bOpposite == 0;
    }
    if (!bCounts)
        return 0;
    pz->bFound = 1;
    pz->pzInnerPrev = pzPrev;
    pz->pzInnerUvc = pzUvc;
    // A negative value ends the walk without being an error: the callers of the walk test for
    // results above 0 only.
    return -1;
}

// Outer scan: each start vertex is a candidate met again further round.
int st_ScanUvcForVtx0(AX_ELEMENT* pzUvc, int64_t lData)
{
    SplitVertexScanData* pz = reinterpret_cast<SplitVertexScanData*>(lData);
    int bSkip = 0;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzVertex = nullptr;
    if (st_EvaluateUvc(pzUvc, pz->nSeam, pz->aiSeam, &bSkip, &pzPrev, &pzVertex) != 0)
        return ax_Fail("st_ScanUvcForVtx0", 11, "st_EvaluateUvc");
    if (bSkip || pzVertex == nullptr)
        return 0;
    // Vertices the caller excluded are not taken as candidates, which lets it pass over split
    // vertices it does not want used.
    for (int i = 0; i < pz->nExcluded; ++i)
        if (pz->apzExcluded[i] == pzVertex)
            return 0;
    pz->pzCandidate = pzVertex;
    pz->pzOuterPrev = pzPrev;
    pz->pzOuterUvc = pzUvc;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail("st_ScanUvcForVtx0", 31, "ax_GetNonDegenUvcNextInLoop");
    // Walks from the curve after this one round to the one that arrives here, so the rest of the
    // loop is searched for a second visit of the vertex. The same scan data is passed down, and
    // the inner visitor writes its result there.
    const int iRc = ax_DoForRange(pzNext, pzPrev, AX_LIST_LOOP_UVC, st_CheckIllegalVtx, 1, lData);
    if (iRc > 0)
        return ax_Fail("st_ScanUvcForVtx0", 32, "st_CheckIllegalVtx");
    return pz->bFound ? -1 : 0;
}

// Copies one UV curve into another loop on the same edge and surface, keeping direction and
// boundary flag. The new element is made without curves, gets its geometry and only then joins the
// loop, so the loop does not see a half-filled curve.
int st_CopyUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzLoop)
{
    const char* const acName = "st_CopyUvc";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    int iBnd = 0, iDir = 0;
    if (ax_gtuvdt2(pzUvc, &pzEdge, &pzTSur, nullptr, &iBnd, &iDir) != 0)
        return ax_Fail(acName, 11, "ax_gtuvdt2");
    // The UV-3D curve is the one the UV geometry holds, if any: not the
    // edge's curve, which may lie off the face or run against the 2D curve.
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcUVGeomDataPtr");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_adduv2(pzTSur, pzEdge, nullptr, iDir, iBnd, 2, 2, 0, nullptr, nullptr, &pzNew) != 0)
        return ax_Fail(acName, 21, "ax_adduv2");
    if (pz2D != nullptr && ax_AttachUvcGeometry(pzNew, pz2D, iStatus) != 0)
        return ax_Fail(acName, 22, "ax_AttachUvcGeometry");
    // The UV-3D curve is attached only if the switch asks for it and there is a 2D curve to go
    // with it.
    if (pz2D != nullptr && pz3D != nullptr && ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 &&
        ax_AttachUv3dGeometry(pzNew, pz3D, 0) != 0)
        return ax_Fail(acName, 23, "ax_AttachUv3dGeometry");
    if (ax_atlpuv2(pzLoop, pzNew) != 0)
        return ax_Fail(acName, 24, "ax_atlpuv2");
    return 0;
}

// Fits the copy to the list visitor, whose extra argument is an integer: the target loop travels
// in it as a pointer value.
int st_CopyUvcVisitor(AX_ELEMENT* pzUvc, int64_t lLoop)
{
    return st_CopyUvc(pzUvc, reinterpret_cast<AX_ELEMENT*>(lLoop));
}

} // namespace

// Looks for a vertex the loop passes twice and returns the curves around it. For a loop a b c d e
// with the vertex at the start of b and of d, the outer curve is b, its previous a, the inner
// curve d and its previous c. The outputs are written only if *pbFound is 1, and pzFirst and
// pzLast limit where the outer scan looks for candidates.
int ax_CheckSplitVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int nExcluded,
                        AX_ELEMENT* const* apzExcluded, int* pbFound, AX_ELEMENT** ppzOuterPrev,
                        AX_ELEMENT** ppzOuterUvc, AX_ELEMENT** ppzInnerPrev, AX_ELEMENT** ppzInnerUvc)
{
    if (pbFound == nullptr)
        return ax_Fail(SCAN_NAME, 1, "NULL pointer");
    *pbFound = 0;
    AX_ELEMENT* pzFace = nullptr;
    if (pzLoop == nullptr || pzFirst == nullptr || pzLast == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(SCAN_NAME, 2, "ax_GetLoopFace");
    // Without an exclusion table the count is forced to 0, so the scan does not read through a
    // null pointer.
    SplitVertexScanData z{0, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                          apzExcluded != nullptr ? nExcluded : 0, apzExcluded};
    // Only a loop on a face gets a seam table. For a loop of no face the count stays 0 and no edge
    // is treated as a seam.
    if (pzFace != nullptr && st_CreateSeamIndexTable(pzLoop, &z.nSeam, &z.aiSeam) != 0)
        return ax_Fail(SCAN_NAME, 11, "st_CreateSeamIndexTable");
    const int iRc = ax_DoForRange(pzFirst, pzLast, AX_LIST_LOOP_UVC, st_ScanUvcForVtx0, 1,
                                  reinterpret_cast<int64_t>(&z));
    // Freed before the result is looked at, so the error path releases the table too. A negative
    // result is only the early stop after a find.
    ax_free(reinterpret_cast<void**>(&z.aiSeam));
    if (iRc > 0)
        return ax_Fail(SCAN_NAME, 12, "st_ScanUvcForVtx0");
    *pbFound = z.bFound;
    if (z.bFound) {
        if (ppzOuterPrev != nullptr)
            *ppzOuterPrev = z.pzOuterPrev;
        if (ppzOuterUvc != nullptr)
            *ppzOuterUvc = z.pzOuterUvc;
        if (ppzInnerPrev != nullptr)
            *ppzInnerPrev = z.pzInnerPrev;
        if (ppzInnerUvc != nullptr)
            *ppzInnerUvc = z.pzInnerUvc;
    }
    return 0;
}

// The same search with no vertex excluded.
int ax_CheckSplitVertex(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, int* pbFound,
                        AX_ELEMENT** ppzOuterPrev, AX_ELEMENT** ppzOuterUvc, AX_ELEMENT** ppzInnerPrev,
                        AX_ELEMENT** ppzInnerUvc)
{
    return ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, 0, nullptr, pbFound, ppzOuterPrev, ppzOuterUvc,
                               ppzInnerPrev, ppzInnerUvc);
}

// Copies the run from pzFirst to pzLast, both included, into a new loop that belongs to no face.
// The source loop is not changed. The caller has to delete the new loop or give it to a face.
int ax_CreateDividedLoop(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, AX_ELEMENT** ppzLoop)
{
    const char* const acName = "ax_CreateDividedLoop";
    if (ppzLoop == nullptr || pzFirst == nullptr || pzLast == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzLoop = nullptr;
    int iId = 0;
    if (ax_mxlpid2(&iId) != 0)
        return ax_Fail(acName, 11, "ax_mxlpid2");
    AX_ELEMENT* pzLoop = nullptr;
    // The new loop takes the highest loop id plus one, so it cannot clash with an existing loop.
    if (ax_addlop2(nullptr, iId + 1, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 12, "ax_addlop2");
    *ppzLoop = pzLoop;
    // The loop pointer is already in the caller's hands at this point, so a run that fails halfway
    // can still be deleted there.
    if (ax_DoForRange(pzFirst, pzLast, AX_LIST_LOOP_UVC, st_CopyUvcVisitor, 1, reinterpret_cast<int64_t>(pzLoop)) != 0)
        return ax_Fail(acName, 13, "st_CopyUvc");
    return 0;
}

// Makes two loops from one at its first split vertex and leaves the source loop as it is. The run
// from the outer curve to the inner previous one and the run from the inner curve to the outer
// previous one together cover each curve once: a b c d e split at b and d gives b c and d e a. If
// the second copy fails, the first loop is still in *ppzFirst for the caller to delete.
int ax_DivideLoopAtSplitVertexInto2(AX_ELEMENT* pzLoop, int* pbDivided, AX_ELEMENT** ppzFirst,
                                    AX_ELEMENT** ppzSecond)
{
    const char* const acName = "ax_DivideLoopAtSplitVertexInto2";
    if (pzLoop == nullptr || pbDivided == nullptr || ppzFirst == nullptr || ppzSecond == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivided = 0;
    *ppzFirst = nullptr;
    *ppzSecond = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0)
        return ax_Fail(acName, 1, "ax_GetLoopFace");
    NF_SURFACE* pzSurface = nullptr;
    if (pzFace != nullptr) {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 15, "ax_GetFaceTSur");
        // Breaking edges at poles changes the edges, so it has to come before the UV curves are
        // made for them.
        if (ax_BreakEdgePassPoleInTSur(pzTSur) != 0)
            return ax_Fail(acName, 16, "ax_BreakEdgePassPoleInTSur");
        if (ax_CreateUVCurveOnFaceRetry(pzFace, 3, 1) != 0) {
            ax_Warn(acName, -1, "ax_CreateUVCurveOnFaceRetry");
            // Negative for a face whose UV curves cannot be made: logged, but told apart from the
            // positive codes of real failures.
            return -1;
        }
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0)
            return ax_Fail(acName, 51, "ax_GetFaceSurfGeometryPtr");
    }
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return ax_Fail(acName, 22, "ax_GetLoopFirstUvc");
    if (ax_GetUvcPrevInLoop(pzFirst, &pzLast) != 0 || pzLast == nullptr)
        return ax_Fail(acName, 23, "ax_GetUvcPrevInLoop");
    int bFound = 0;
    AX_ELEMENT* pzOuterPrev = nullptr;
    AX_ELEMENT* pzOuterUvc = nullptr;
    AX_ELEMENT* pzInnerPrev = nullptr;
    AX_ELEMENT* pzInnerUvc = nullptr;
    if (ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, &bFound, &pzOuterPrev, &pzOuterUvc, &pzInnerPrev,
                            &pzInnerUvc) != 0)
        return ax_Fail(acName, 61, "ax_CheckSplitVertex");
    if (!bFound)
        return 0;
    if (pzSurface != nullptr) {
        int bWraps = 0;
        // Each run must also close in UV. One that starts at u 0.05 and ends at u 0.95 closes in
        // space only, and as a loop it would not bound an area, so the split is given up with
        // *pbDivided still 0.
        if (ax_ValidateUvc4CreatingNewLoop(0.75, pzSurface, pzOuterUvc, pzInnerPrev, &bWraps, nullptr, nullptr) != 0)
            return ax_Fail(acName, 63, "ax_ValidateUvc4CreatingNewLoop");
        if (bWraps)
            return 0;
        if (ax_ValidateUvc4CreatingNewLoop(0.75, pzSurface, pzInnerUvc, pzOuterPrev, &bWraps, nullptr, nullptr) != 0)
            return ax_Fail(acName, 64, "ax_ValidateUvc4CreatingNewLoop");
        if (bWraps)
            return 0;
    }
    if (ax_CreateDividedLoop(pzOuterUvc, pzInnerPrev, ppzFirst) != 0)
        return ax_Fail(acName, 85, "ax_CreateDividedLoop");
    if (ax_CreateDividedLoop(pzInnerUvc, pzOuterPrev, ppzSecond) != 0)
        return ax_Fail(acName, 86, "ax_CreateDividedLoop");
    *pbDivided = 1;
    return 0;
}

// ---- Breaking a face at a self-touching loop ----

namespace {

// Positions tried in turn between the two boxes: the middle first, then the quarters, then the
// eighths. The search stops at the first ratio that yields a cut.
const double BOX_RATIOS[] = {0.5, 0.25, 0.75, 0.375, 0.625, 0.125, 0.875};

// Temporary loops of no face, deleted on every path.
struct TempLoop {
    AX_ELEMENT* p = nullptr;
    TempLoop() = default;
    TempLoop(const TempLoop&) = delete;
    TempLoop& operator=(const TempLoop&) = delete;
    ~TempLoop()
    {
        // A destructor has no way to return a code, so a failed deletion is logged and the
        // function's own result stands.
        if (p != nullptr && ax_dellop(1, p) != 0)
            ax_Warn("st_GetDividingParamInNewMethod", 11, "ax_dellop");
    }
};

// Owns the array the break function allocates, not the faces in it, which stay in the model.
// Copying is forbidden because two owners would free the same array.
struct FaceArray {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    FaceArray() = default;
    FaceArray(const FaceArray&) = delete;
    FaceArray& operator=(const FaceArray&) = delete;
    ~FaceArray() { Drop(); }
    void Drop()
    {
        ax_free(reinterpret_cast<void**>(&pp));
        n = 0;
    }
    // The break may leave null entries in its array; the caller's list must hold real faces only,
    // and its size then serves as the number of pieces.
    std::vector<AX_ELEMENT*> Live() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; i < n; ++i)
            if (pp[i] != nullptr)
                v.push_back(pp[i]);
        return v;
    }
};

// Outcome of one cutting try. bNotBroken means that the line found nothing to cut, which is kept
// apart from the error code because the face may still be usable then.
struct Attempt {
    int iRc = 0;
    int bNotBroken = 0;
    std::vector<AX_ELEMENT*> vPiece;
};

// One try of the u cut and then the v cut, as the flags ask.
Attempt st_CutOnce(AX_ELEMENT* pzFace, int iTrim, int iCheck, const int aiCut[2], const double adParam[2])
{
    Attempt z;
    bool bUCut = false;
    if (aiCut[0] != 0) {
        FaceArray zOut;
        int bCannot = 0;
        z.iRc = ax_BreakFaceAtMultipleParamsAtATime2(pzFace, iTrim, iCheck, 0, 1, &adParam[0], 0, nullptr, &bCannot,
                                                     &zOut.n, &zOut.pp);
        z.bNotBroken = bCannot;
        if (z.iRc == 0 && bCannot == 0) {
            bUCut = true;
            z.vPiece = zOut.Live();
        } else if (z.iRc != 0 && bCannot == 0) {
            return z;
        }
    }
    if (aiCut[1] == 0)
        return z;
    // The v cut works on whatever the u cut left: the single piece if there was one, otherwise the
    // face itself.
    AX_ELEMENT* pzTarget = pzFace;
    if (bUCut) {
        if (z.vPiece.size() != 1)
            return z;  // several pieces already: the v cut is skipped
        pzTarget = z.vPiece[0];
    }
    FaceArray zOut;
    int bCannot = 0;
    const int iRc = ax_BreakFaceAtMultipleParamsAtATime2(pzTarget, iTrim, iCheck, 0, 0, nullptr, 1, &adParam[1],
                                                         &bCannot, &zOut.n, &zOut.pp);
    if (bUCut && bCannot != 0) {
        // The u piece stands; only the v line found nothing to cut.
        z.iRc = 0;
        z.bNotBroken = 0;
        return z;
    }
    // From here the v result replaces the u result, because its pieces come from the piece or face
    // the u step left behind.
    z.iRc = iRc;
    z.bNotBroken = bCannot;
    z.vPiece = iRc == 0 && bCannot == 0 ? zOut.Live() : std::vector<AX_ELEMENT*>();
    return z;
}

} // namespace

int st_CheckUvRange(const double adUvTol[2], double dMargin, const double adUv[2], AX_ELEMENT* pzUvc,
                    int aiSide[2])
{
    const char* const acName = "st_CheckUvRange";
    if (aiSide == nullptr || adUvTol == nullptr || adUv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    aiSide[0] = aiSide[1] = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (pz2D == nullptr)
        return -1;
    const ZB_TOL zTol{adUvTol[0], adUvTol[1], adUvTol[0]};
    double adMin[3] = {0, 0, 0}, adMax[3] = {0, 0, 0};
    if (nwBoxNbs2(&zTol, pz2D, 2, adMin, adMax) != 0)
        return ax_Fail(acName, 12, "nwBoxNbs2");
    const double tuv = adUvTol[0];
    for (int i = 0; i < 2; ++i) {
        const double c = adUv[i];
        // The curve must reach past the margin on one side and stay within tolerance on the other.
        // A curve that hardly leaves the line satisfies neither test and keeps side 0.
        if (adMin[i] < c - dMargin && adMax[i] < c + tuv)
            aiSide[i] = 1;
        else if (adMin[i] > c - tuv && adMax[i] > c + dMargin)
            aiSide[i] = 2;
    }
    return 0;
}

// Chooses the iso lines at which a face is to be broken. aiCut[0] asks for a cut at constant u
// with adParam[0], aiCut[1] for one at constant v with adParam[1]. It tries lines through the
// split vertex first and falls back on a search between the lobes. Both flags at 0 with return
// code 0 means that no cut is wanted.
int st_GetDividingParamInNewMethod(NF_SURFACE* pzSurface, AX_ELEMENT* pzOuter, AX_ELEMENT* pzInnerPrev,
                                   AX_ELEMENT* pzInner, AX_ELEMENT* pzOuterPrev, int bOuterLoop, int aiCut[2],
                                   double adParam[2])
{
    const char* const acName = "st_GetDividingParamInNewMethod";
    if (aiCut == nullptr || adParam == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    aiCut[0] = aiCut[1] = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    double adUvTol[2] = {0, 0};
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &adUvTol[0]) != 0)
        return ax_Fail(acName, 6, "ax_GetModelUVTolerance");
    if (ax_GetModelUVTolerance(ax_GetModel(), 1, &adUvTol[1]) != 0)
        return ax_Fail(acName, 7, "ax_GetModelUVTolerance");

    // The two lobes are built as loose loops just to measure area and nesting; the guards delete
    // them again on each return.
    TempLoop zA, zB;
    if (ax_CreateDividedLoop(pzOuter, pzInnerPrev, &zA.p) != 0)
        return ax_Fail(acName, 11, "ax_CreateDividedLoop");
    if (ax_CreateDividedLoop(pzInner, pzOuterPrev, &zB.p) != 0)
        return ax_Fail(acName, 12, "ax_CreateDividedLoop");
    int bPosA = 0, bRemA = 0, bPosB = 0, bRemB = 0;
    if (st_CheckLoopArea(zA.p, &bPosA, &bRemA) != 0 || st_CheckLoopArea(zB.p, &bPosB, &bRemB) != 0)
        return ax_Fail(acName, 13, "st_CheckLoopArea");
    int c = 0;
    if (st_CheckLoopsIncludeByPolyline(zA.p, zB.p, &c) != 0)
        return ax_Fail(acName, 14, "st_CheckLoopsIncludeByPolyline");
    if (bOuterLoop) {
        // Lobes that can be faces of their own are no case for a cut.
        if ((bPosA && bPosB) || (bRemA && bPosB) || (bRemB && bPosA) || c == 3)
            return 0;
    } else if (bPosA || bPosB || bRemA || bRemB || c == 1 || c == 2) {
        // For an inner loop a cut is considered only if both lobes have negative area, are not
        // removable and are not nested.
        return 0;
    }

    double adUv[2] = {0, 0};
    // The start of the outer curve is the split vertex in UV, and the cut lines tried first run
    // through this point.
    if (ax_GetUvValue(0, pzOuter, adUv) != 0)
        return ax_Fail(acName, 21, "ax_GetUvValue");
    AX_ELEMENT* const apzUvc[4] = {pzOuter, pzInnerPrev, pzInner, pzOuterPrev};
    int aaiSide[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k)
        if (st_CheckUvRange(adUvTol, 0.001, adUv, apzUvc[k], aaiSide[k]) > 0)
            return ax_Fail(acName, 22 + k, "st_CheckUvRange");
    // A cut at constant v separates runs that leave the vertex on both
    // sides in v; i is the direction of the side codes.
    auto bCrosses = [&](int i) {
        return aaiSide[0][i] != 0 && aaiSide[1][i] != 0 && aaiSide[0][i] != aaiSide[1][i] && aaiSide[2][i] != 0 &&
               aaiSide[3][i] != 0 && aaiSide[2][i] != aaiSide[3][i];
    };
    // Both curves of each lobe leave the vertex on one side, so neither lobe is crossed at the
    // vertex by the line of this direction; the cut is then made in the other direction.
    auto bSameSide = [&](int i) {
        return aaiSide[0][i] != 0 && aaiSide[0][i] == aaiSide[1][i] && aaiSide[2][i] != 0 &&
               aaiSide[2][i] == aaiSide[3][i];
    };
    aiCut[1] = bCrosses(1) ? 1 : 0;
    aiCut[0] = bCrosses(0) ? 1 : 0;
    adParam[0] = adUv[0];
    adParam[1] = adUv[1];

    if (!bOuterLoop) {
        // Lobes that each stay on one side in v are cut at constant u, and the other way round
        // below. The flags may both be set, in which case both cuts are made.
        if (bSameSide(1))
            aiCut[0] = 1;
        if (bSameSide(0))
            aiCut[1] = 1;
        if (aiCut[0] || aiCut[1])
            return 0;
        const AX_SPLIT_UVCS zUvc{pzOuter, pzInnerPrev, pzInner, pzOuterPrev};
        int bFound = 0, iDir = -1;
        double dValue = 0.0;
        // No line through the vertex separates the lobes, so another position is searched. A
        // failure here is only logged and leaves the face without a cut.
        if (st_GetParamDividingInnerLoops(adTol, dTol0, adUvTol, pzSurface, zUvc, (c == 4 || c == 5) ? 1 : 0,
                                          &bFound, &iDir, &dValue) != 0) {
            ax_Warn(acName, 41, "st_GetParamDividingInnerLoops");
            return 0;
        }
        // The direction is used as an array index, so it is checked before use. The value found
        // replaces the vertex parameter of that direction alone.
        if (bFound && (iDir == 0 || iDir == 1)) {
            aiCut[iDir] = 1;
            adParam[iDir] = dValue;
        }
        return 0;
    }

    // A line that runs along one of the four UV curves cannot cut there.
    for (int iDir = 0; iDir < 2; ++iDir) {
        if (!aiCut[iDir])
            continue;
        CurvePtr zIso = st_Iso(pzSurface, iDir, adParam[iDir]);
        if (!zIso)
            return ax_Fail(acName, 30, "iso curve");
        const double dStart = zIso->knot[zIso->mord - 1];
        for (int k = 0; k < 4 && aiCut[iDir]; ++k) {
            double d = 0.0;
            if (st_CheckMaxDistFromIsoCurveToEdge(adTol, zIso.get(), apzUvc[k], dStart, &d) != 0)
                return ax_Fail(acName, 31 + k, "st_CheckMaxDistFromIsoCurveToEdge");
            // The measured distance stays below the model tolerance when the line follows the
            // edge, and the request for that direction is dropped.
            if (d < dTol0)
                aiCut[iDir] = 0;
        }
    }
    if (aiCut[0] || aiCut[1])
        return 0;

    // The search between the boxes needs one lobe of positive area, the one to keep, and one that
    // is not. With two of the same kind there is no choice to make.
    if ((bPosA != 0) == (bPosB != 0))
        return 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzOuter, &pzLoop) != 0 || pzLoop == nullptr)
        return ax_Fail(acName, 41, "ax_GetUvcLoop");
    AX_UV_BOX zBoxA, zBoxB;
    if (st_GetLoopSmallMMB(adTol, pzOuter, pzInnerPrev, &zBoxA) != 0)
        return ax_Fail(acName, 42, "st_GetLoopSmallMMB");
    if (st_GetLoopSmallMMB(adTol, pzInner, pzOuterPrev, &zBoxB) != 0)
        return ax_Fail(acName, 43, "st_GetLoopSmallMMB");
    const AX_UV_BOX& zKeep = bPosA ? zBoxA : zBoxB;
    const AX_UV_BOX& zOther = bPosA ? zBoxB : zBoxA;
    for (double dRatio : BOX_RATIOS) {
        // Both directions are tried at each ratio before the search stops, so one ratio can yield
        // two cuts.
        for (int iDir = 0; iDir < 2; ++iDir) {
            int bOk = 0;
            double dValue = 0.0;
            if (st_LoopsShouldBeBroken(adUvTol, pzSurface, iDir, pzLoop, zKeep, zOther, dRatio, &bOk, &dValue) != 0)
                return ax_Fail(acName, 44, "st_LoopsShouldBeBroken");
            if (bOk) {
                aiCut[iDir] = 1;
                adParam[iDir] = dValue;
            }
        }
        if (aiCut[0] || aiCut[1])
            break;
    }
    return 0;
}

// Breaks the face at iso lines near the split vertex. *piBreakStatus is -1 if nothing was broken,
// 0 if a cut is needed but switched off, and 1 if the pieces were handed out and *ppzFace cleared.
// A line that finds nothing to cut is not an error: *pbNotBroken is set, and *ppzFace may then be
// another element than before.
int st_BreakFaceAtInsideLoop(AX_ELEMENT** ppzFace, int iTrim, AX_ELEMENT* pzOuterPrev, AX_ELEMENT* pzOuter,
                             AX_ELEMENT* pzInnerPrev, AX_ELEMENT* pzInner, int bOuterLoop, int* pbDivided,
                             int* piBreakStatus, int* pnFace, AX_ELEMENT*** pppzFace, int* pbNotBroken)
{
    const char* const acName = "st_BreakFaceAtInsideLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzFace != 0);
        KXU_ASSERT(*ppzFace != 0);
        KXU_ASSERT(piBreakStatus != 0);
        *piBreakStatus = -1;
        int bNotBroken = 0;
        if (pbNotBroken != nullptr)
            *pbNotBroken = 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(*ppzFace, &pzTSur) != 0 || pzTSur == nullptr)
            KXU_THROW("ax_GetFaceTSur");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(*ppzFace, &pzSurface) != 0 || pzSurface == nullptr)
            KXU_THROW("ax_GetFaceSurfGeometryPtr");

        const int bNoDivide = ax_GetSwitch(AX_SW_DIVIDE_SELFINT_LOOP_NO_DIVFAC, nullptr) != 0 ? 1 : 0;
        // The gap that counts as a wrap is 0.75 if dividing by cuts is switched off and only 0.01
        // otherwise, so nearly any UV gap is then examined.
        const double dRatio = bNoDivide ? 0.75 : 0.01;
        int aiCut[2] = {0, 0};
        double adParam[2] = {0, 0};
        bool bWrap = false;
        // The two runs are tested in turn and the first that wraps supplies the single cut,
        // halfway across its gap. The search through the vertex is used only if neither wraps.
        for (int k = 0; k < 2 && !bWrap; ++k) {
            int bWraps = 0, iDir = -1;
            double dValue = 0.0;
            if (ax_ValidateUvc4CreatingNewLoop(dRatio, pzSurface, k == 0 ? pzOuter : pzInner,
                                               k == 0 ? pzInnerPrev : pzOuterPrev, &bWraps, &iDir, &dValue) != 0)
                KXU_THROW("ax_ValidateUvc4CreatingNewLoop");
            if (bWraps && (iDir == 0 || iDir == 1)) {
                bWrap = true;
                aiCut[iDir] = 1;
                adParam[iDir] = dValue;
            }
        }
        if (!bWrap && st_GetDividingParamInNewMethod(pzSurface, pzOuter, pzInnerPrev, pzInner, pzOuterPrev,
                                                     bOuterLoop, aiCut, adParam) != 0) {
            ax_Warn(acName, 3, "st_GetDividingParamInNewMethod");
            aiCut[0] = aiCut[1] = 0;
        }
        // The status stays -1 here, which tells the caller to go on and split the loop at the
        // vertex without breaking the surface.
        if (!aiCut[0] && !aiCut[1])
            return 0;
        // A cut was called for but is switched off. Status 0 makes the caller leave the face
        // undivided.
        if (bNoDivide) {
            if (pbDivided != nullptr)
                *pbDivided = 0;
            *piBreakStatus = 0;
            return 0;
        }

        int32_t iId = -1;
        // The id is read before the first try, because afterwards the pointer may no longer name a
        // living face.
        if (ax_getidx(*ppzFace, &iId) != 0)
            KXU_THROW("ax_getidx");
        Attempt z = st_CutOnce(*ppzFace, iTrim, 1, aiCut, adParam);
        if (z.iRc != 0 || z.bNotBroken) {
            ax_Warn(acName, z.iRc, "ax_BreakFaceAtMultipleParamsAtATime2");
            // A failed try may have replaced the face: take it by its id.
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                KXU_THROW("ax_cmoxid");
            *ppzFace = pzFace;
            // The second try runs with the check flag off and on the face found again by id. Its
            // result is final: if this one cannot cut either, the face is reported as not broken.
            z = st_CutOnce(pzFace, iTrim, 0, aiCut, adParam);
        }
        bNotBroken = z.bNotBroken;
        if (pbNotBroken != nullptr)
            *pbNotBroken = bNotBroken;
        if (bNotBroken) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                KXU_THROW("ax_cmoxid");
            *ppzFace = pzFace;
            ax_Warn(acName, 0, "cannot break face");
            return 0;
        }
        if (z.iRc != 0)
            KXU_THROW("ax_BreakFaceAtMultipleParamsAtATime2");

        const int n = static_cast<int>(z.vPiece.size());
        if (pnFace != nullptr)
            *pnFace = n;
        // A break that leaves a single piece reports 0 although the status is 1, since the old
        // face is gone but nothing was separated. Callers recognise it by the cleared face holder.
        if (pbDivided != nullptr)
            *pbDivided = n > 1 ? 2 : 0;
        if (pppzFace != nullptr) {
            *pppzFace = nullptr;
            if (n >= 1) {
                void* pv = nullptr;
                // The caller frees this array with ax_free. Without pppzFace the pieces just stay
                // in the model and only their number is reported.
                if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    KXU_THROW("ax_calloc");
                *pppzFace = static_cast<AX_ELEMENT**>(pv);
                std::copy(z.vPiece.begin(), z.vPiece.end(), *pppzFace);
            }
        }
        *ppzFace = nullptr;
        *piBreakStatus = 1;
        return 0;
    });
}

// ---- Face division at split vertices ----

namespace {

const char* const DIVIDE_NAME = "st_DivideFaceAtSplitVertex";
const char* const REPEAT_NAME = "st_DivideFaceAtSplitVertexRepeat";

// Frees the array a query function allocated, not the elements, which belong to the model. Copying
// is disabled so that the array has one owner.
struct OwnedArray {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    OwnedArray() = default;
    OwnedArray(const OwnedArray&) = delete;
    OwnedArray& operator=(const OwnedArray&) = delete;
    ~OwnedArray() { ax_free(reinterpret_cast<void**>(&pp)); }
};

struct OwnedPolylines {
    int n = 0;
    NW_CURVE** pp = nullptr;
    OwnedPolylines() = default;
    OwnedPolylines(const OwnedPolylines&) = delete;
    OwnedPolylines& operator=(const OwnedPolylines&) = delete;
    ~OwnedPolylines()
    {
        if (pp != nullptr)
            ac_FreeNbcArray2(n, &pp);
    }
};

// Deletes the new loops and faces of a division that did not reach the
// caller; a failed deletion is only logged, the failure before it counts.
struct DivisionScratch {
    AX_ELEMENT* apzLoop[2] = {nullptr, nullptr};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    ~DivisionScratch()
    {
        // Faces go first, and each loop that a face has taken over is already cleared from its
        // slot, so no loop is deleted twice. A null slot means handed on or not yet made.
        for (AX_ELEMENT*& pz : apzFace)
            if (pz != nullptr && ax_dlfcal(1, pz) != 0)
                ax_Warn(DIVIDE_NAME, 0, "ax_dlfcal");
        for (AX_ELEMENT*& pz : apzLoop)
            if (pz != nullptr && ax_dellop(1, pz) != 0)
                ax_Warn(DIVIDE_NAME, 0, "ax_dellop");
    }
    // Used between two candidates, when the pair of loops was refused. The slots are cleared even
    // if a deletion fails, so the destructor does not try the same loops again; code 91 tells the
    // caller.
    int DropLoops()
    {
        int iRc = 0;
        for (AX_ELEMENT*& pz : apzLoop) {
            if (pz != nullptr && ax_dellop(1, pz) != 0)
                iRc = 91;
            pz = nullptr;
        }
        return iRc;
    }
};

// Puts the new face into the shell in which the old one is used, with the same direction. Called
// for each use of the old face, so a face used twice gives a new face used twice.
int st_CopyTFace(AX_ELEMENT* pzTFace, AX_ELEMENT* pzNewFace, int bReverse)
{
    const char* const acName = "st_CopyTFace";
    int iDir = 0;
    if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        return ax_Fail(acName, 11, "ax_GetTFaceDirection");
    AX_ELEMENT* pzShell = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
        return ax_Fail(acName, 12, "ax_GetTFaceShell");
    // A loop that was turned round turns its face round as well, so the use direction is flipped
    // to match. A direction of 0 stays 0.
    if (bReverse)
        iDir = iDir == 1 ? -1 : iDir == -1 ? 1 : 0;
    if (ax_addtfc(pzNewFace, pzShell, iDir, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_addtfc");
    return 0;
}

// Builds a face on the old face's surface with pzLoop as its first loop, then copies uses and
// attributes. *ppzNew is filled early, so on a later failure the caller finds the unfinished face
// there and can delete it.
int st_CreateNewFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, int bReverse, AX_ELEMENT** ppzNew)
{
    const char* const acName = "st_CreateNewFace";
    *ppzNew = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur");
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(acName, 12, "ax_CopyFaceSkeleton");
    // The loop goes in at the front because the first loop of a face is handled as the outer one
    // throughout this code. From here on the loop belongs to the face.
    if (ax_PushFront(pzLoop, *ppzNew, AX_LIST_FACE_LOOP) != 0)
        return ax_Fail(acName, 23, "ax_PushFront");
    OwnedArray zUse;
    if (ax_GetFaceAllTFace(pzFace, &zUse.n, &zUse.pp) != 0)
        return ax_Fail(acName, 24, "ax_GetFaceAllTFace");
    for (int i = 0; i < zUse.n; ++i)
        if (st_CopyTFace(zUse.pp[i], *ppzNew, bReverse) != 0)
            return ax_Fail(acName, 24, "st_CopyTFace");
    if (ax_CopyNonAssemblyAttribute(pzFace, *ppzNew) != 0)
        ax_Warn(acName, 0, "ax_CopyNonAssemblyAttribute");
    if (ax_SetFaceCreateStatus(*ppzNew, 2) != 0)
        return ax_Fail(acName, 25, "ax_SetFaceCreateStatus");
    return 0;
}

// Pole edges broken and UV curves made again: 0; 16 the pole break; -1
// the UV curves (logged).
int st_RecomputeUv(const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur)
{
    if (ax_BreakEdgePassPoleInTSur(pzTSur) != 0)
        return ax_Fail(DIVIDE_NAME, 16, "ax_BreakEdgePassPoleInTSur");
    if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0) {
        ax_Warn(DIVIDE_NAME, -1, "ax_CreateUVCurveOnFace");
        return -1;
    }
    return 0;
}

// The four curves around one split vertex: the outer curve begins the first run, the inner
// previous one ends it, and the inner curve and the outer previous one do the same for the second
// run.
struct SplitAt {
    AX_ELEMENT* pzOuterPrev = nullptr;
    AX_ELEMENT* pzOuter = nullptr;
    AX_ELEMENT* pzInnerPrev = nullptr;
    AX_ELEMENT* pzInner = nullptr;
};

// Divides the face whose loops are known; the public form checks input.
int st_Divide(AX_ELEMENT** ppzFace, int iLoop, int bAllowBreak, int iTrim, int bKeepUv, int nExcluded,
              AX_ELEMENT* const* apzExcluded, int* pbFound, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = DIVIDE_NAME;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 17, "ax_GetTol");
    AX_ELEMENT* pzFace = *ppzFace;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    // The loop of the index and its TSur, UV curves made again unless kept:
    // 0, 1 no loop, or a code.
    auto load = [&](bool bRecompute) {
        OwnedArray zLoop;
        if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.pp) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
        if (zLoop.n == 0)
            return 1;
        if (iLoop < 0 || iLoop >= zLoop.n)
            return ax_Fail(acName, 11, "invalid input");
        pzLoop = zLoop.pp[iLoop];
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 15, "ax_GetFaceTSur");
        return bRecompute ? st_RecomputeUv(adTol, pzFace, pzTSur) : 0;
    };
    // The first load also makes the UV curves, unless the caller says that they are still good. A
    // face without loops is a normal case and returns as not divided.
    int iRc = load(!bKeepUv);
    if (iRc == 1)
        return 0;
    if (iRc != 0)
        return iRc;

    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    SplitAt z;
    int bFound = 0;
    // Finds the loop's end curves and scans between them. The codes come in as arguments, so that
    // the first search and the one after a reload report different numbers.
    auto search = [&](int iFirstCode, int iLastCode, int iScanCode) {
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            return ax_Fail(acName, iFirstCode, "ax_GetLoopFirstUvc");
        if (pzFirst == nullptr)
            return 0;
        if (ax_GetUvcPrevInLoop(pzFirst, &pzLast) != 0 || pzLast == nullptr)
            return ax_Fail(acName, iLastCode, "ax_GetUvcPrevInLoop");
        if (ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, nExcluded, apzExcluded, &bFound, &z.pzOuterPrev,
                                &z.pzOuter, &z.pzInnerPrev, &z.pzInner) != 0)
            return ax_Fail(acName, iScanCode, "ax_CheckSplitVertex");
        return 0;
    };
    if ((iRc = search(22, 23, 34)) != 0)
        return iRc;
    if (!bFound)
        return 0;
    if (pbFound != nullptr)
        *pbFound = 1;
    int n = 0;
    // The number of UV curves in the loop limits the tries, since each one starts from a candidate
    // curve of the loop.
    if (ax_gnuvlp(pzLoop, &n) != 0)
        return ax_Fail(acName, 50, "ax_gnuvlp");

    DivisionScratch zNew;
    int aiReversed[2] = {0, 0};
    int i = 0;
    for (; i < n; ++i) {
        if (i > 0) {
            // After a refused candidate the scan begins behind it, so the same vertex pair is not
            // offered again from the same curve.
            if (ax_CheckSplitVertex(pzLoop, pzFirst, pzLast, nExcluded, apzExcluded, &bFound, &z.pzOuterPrev,
                                    &z.pzOuter, &z.pzInnerPrev, &z.pzInner) != 0)
                return ax_Fail(acName, 61, "ax_CheckSplitVertex");
            if (!bFound)
                return 0;
        }
        if (bAllowBreak) {
            int iModify = 0;
            // Taken before the break, because a failed break may have changed the face without
            // replacing its pointer. Pointer and number are compared afterwards.
            if (ax_GetFaceModifyNum(pzFace, &iModify) != 0)
                return ax_Fail(acName, 71, "ax_GetFaceModifyNum");
            int bBreakDivided = 0, iStatus = -1, nPiece = 0, bNotBroken = 0;
            AX_ELEMENT** ppzPiece = nullptr;
            if (st_BreakFaceAtInsideLoop(ppzFace, iTrim, z.pzOuterPrev, z.pzOuter, z.pzInnerPrev, z.pzInner,
                                         iLoop == 0, &bBreakDivided, &iStatus, &nPiece, &ppzPiece,
                                         &bNotBroken) != 0) {
                ax_free(reinterpret_cast<void**>(&ppzPiece));
                return ax_Fail(acName, 73, "st_BreakFaceAtInsideLoop");
            }
            // The break replaced the face. Its pieces go to the caller as they are, and any split
            // vertices left in them are up to a later call.
            if (iStatus == 1) {
                *ppzFace = nullptr;
                *pbDivided = bBreakDivided;
                *pnFace = nPiece;
                if (pppzFace != nullptr)
                    *pppzFace = ppzPiece;
                else
                    ax_free(reinterpret_cast<void**>(&ppzPiece));
                return 0;
            }
            ax_free(reinterpret_cast<void**>(&ppzPiece));
            // A cut is needed but switched off, so the face is reported as found but not divided.
            if (iStatus == 0)
                return 0;
            if (bNotBroken && *ppzFace != nullptr) {
                int iNow = 0;
                if (ax_GetFaceModifyNum(*ppzFace, &iNow) != 0)
                    return ax_Fail(acName, 75, "ax_GetFaceModifyNum");
                // The face was replaced or changed, so the loop and the four curves may be stale.
                // Everything is loaded again, UV curves included, and the search starts anew
                // before they are used.
                if (*ppzFace != pzFace || iNow != iModify) {
                    pzFace = *ppzFace;
                    if ((iRc = load(true)) == 1)
                        return 0;
                    if (iRc != 0)
                        return iRc;
                    if ((iRc = search(48, 49, 34)) != 0)
                        return iRc;
                    if (!bFound)
                        return 0;
                }
            }
        }
        AX_ELEMENT* pzNext = nullptr;
        // Only the outer loop is split into two lobes. For an inner loop breaking the surface is
        // the single means, and the scan just moves on to the next candidate.
        if (iLoop == 0) {
            if (ax_CreateDividedLoop(z.pzOuter, z.pzInnerPrev, &zNew.apzLoop[0]) != 0)
                return ax_Fail(acName, 85, "ax_CreateDividedLoop");
            if (ax_CreateDividedLoop(z.pzInner, z.pzOuterPrev, &zNew.apzLoop[1]) != 0)
                return ax_Fail(acName, 86, "ax_CreateDividedLoop");
            int bOk = 0;
            aiReversed[0] = aiReversed[1] = 0;
            if (ax_EvaluateNewLoops(zNew.apzLoop, 0, pzFace, &bOk, aiReversed) != 0) {
                ax_Warn(acName, 0, "ax_EvaluateNewLoops");
                // A failed evaluation is treated as a refusal, so the next candidate still gets
                // its turn.
                bOk = 0;
            }
            if (bOk)
                break;
            if (zNew.DropLoops() != 0)
                return ax_Fail(acName, 91, "ax_dellop");
            // The refused candidate began at the last curve, so there is nothing behind it to
            // scan.
            if (z.pzOuter == pzLast)
                return 0;
        }
        if (ax_GetUvcNextInLoop(z.pzOuter, &pzNext) != 0 || pzNext == nullptr)
            return ax_Fail(acName, 92, "ax_GetUvcNextInLoop");
        pzFirst = pzNext;
    }
    // Only the break after an accepted pair leaves the loop with i below n; otherwise all tries
    // are used up and nothing is divided.
    if (i >= n)
        return 0;

    // Every inner loop must fall in one lobe: one left outside both would be
    // lost, so the division is refused before the face is touched.
    OwnedArray zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.pp) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    // For each loop the lobe that holds it, -1 while unknown. Entry 0 is the outer loop, which the
    // two lobes replace, so it is not looked up.
    std::vector<int> viLobe(static_cast<size_t>(zLoop.n), -1);
    if (zLoop.n > 1) {
        OwnedPolylines azPoly[2];
        for (int k = 0; k < 2; ++k)
            if (ax_CreatePolylineFromLoop(0, zNew.apzLoop[k], &azPoly[k].n, &azPoly[k].pp) != 0)
                return ax_Fail(acName, 2, "ax_CreatePolylineFromLoop");
        for (int l = 1; l < zLoop.n; ++l) {
            // The first lobe that contains the loop gets it, so a loop is not copied into both
            // faces.
            for (int k = 0; k < 2 && viLobe[static_cast<size_t>(l)] < 0; ++k) {
                int iIn = 0;
                if (ax_CheckLoopInclude(zLoop.pp[l], azPoly[k].n, azPoly[k].pp, &iIn) > 0)
                    return ax_Fail(acName, 111, "ax_CheckLoopInclude");
                if (iIn == 1)
                    viLobe[static_cast<size_t>(l)] = k;
            }
            if (viLobe[static_cast<size_t>(l)] < 0) {
                // No error but a refusal: messages are cleared and -2 tells the caller that the
                // face is untouched. The new loops are deleted on the way out.
                erClear();
                return -2;
            }
        }
    }

    for (int k = 0; k < 2; ++k) {
        if (st_CreateNewFace(pzFace, zNew.apzLoop[k], aiReversed[k], &zNew.apzFace[k]) != 0) {
            // The creation may fail after the face has taken the loop. The slot is then cleared,
            // because deleting the unfinished face takes the loop along and a second deletion
            // would hit freed memory.
            AX_ELEMENT* pzOwner = nullptr;
            if (zNew.apzFace[k] != nullptr && ax_GetLoopFace(zNew.apzLoop[k], &pzOwner) == 0 && pzOwner != nullptr)
                zNew.apzLoop[k] = nullptr;
            return ax_Fail(acName, 102, "st_CreateNewFace");
        }
        zNew.apzLoop[k] = nullptr;  // the face owns it now
    }
    // Copies the inner loops into their faces. The old face keeps its own, so it stays whole until
    // the caller deletes it.
    for (int l = 1; l < zLoop.n; ++l)
        if (ax_CopyLoopToFace(zNew.apzFace[viLobe[static_cast<size_t>(l)]], zLoop.pp[l]) != 0)
            return ax_Fail(acName, 121, "ax_CopyLoopToFace");

    void* pv = nullptr;
    // Allocated before the faces are released from the guard, so that running out of memory here
    // still gets both new faces deleted.
    if (ax_calloc(2, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 102, "ax_calloc");
    AX_ELEMENT** ppzOut = static_cast<AX_ELEMENT**>(pv);
    ppzOut[0] = zNew.apzFace[0];
    ppzOut[1] = zNew.apzFace[1];
    // Hands the faces over. Left in the guard, they would be deleted on return although the caller
    // already holds them.
    zNew.apzFace[0] = zNew.apzFace[1] = nullptr;
    *pbDivided = 1;
    *pnFace = 2;
    if (pppzFace != nullptr)
        *pppzFace = ppzOut;
    else
        ax_free(&pv);
    return 0;
}

// One division of the face at the first loop that has one; throws on a
// failure. The new faces are appended to pvNew.
void st_DivideFaceAtSplitVertexOnce(AX_ELEMENT** ppzFace, int nExcluded, AX_ELEMENT* const* apzExcluded,
                                    int bRetryWithoutExclusion, int bAllowBreak, int iTrim, int bOuterOnly,
                                    int* pbDivided, std::vector<AX_ELEMENT*>* pvNew)
{
    KXU_ASSERT(pvNew != 0);
    *pbDivided = 0;
    int nLoop = 0;
    if (ax_gnlpfc(*ppzFace, &nLoop) != 0)
        KXU_THROW("ax_gnlpfc");
    // Outer-only works on loop 0 alone, otherwise only the inner loops from 1 on are tried. With
    // one loop and outer-only off the range is empty and the face counts as not divided.
    const int iFrom = bOuterOnly ? 0 : 1;
    const int iTo = bOuterOnly ? std::min(nLoop, 1) : nLoop;
    for (int iLoop = iFrom; iLoop < iTo && *ppzFace != nullptr; ++iLoop) {
        // The UV curves are made for the whole face with the first loop tried and reused for the
        // following ones.
        const int bKeepUv = iLoop != iFrom ? 1 : 0;
        int bDivided = 0, nFace = 0;
        AX_ELEMENT** ppzFaces = nullptr;
        int iRc = st_DivideFaceAtSplitVertex(ppzFace, iLoop, bAllowBreak, iTrim, bKeepUv, nExcluded, apzExcluded,
                                             nullptr, &bDivided, &nFace, &ppzFaces);
        // Negative codes are refusals, such as an inner loop outside both lobes, and leave the
        // face as not divided. Only positive ones are raised.
        if (iRc > 0)
            KXU_THROW("st_DivideFaceAtSplitVertex");
        // The second try allows the excluded vertices again, but only on request and only if
        // something had been excluded. The UV curves are fresh from the first try and are kept.
        if (!bDivided && *ppzFace != nullptr && bRetryWithoutExclusion == 1 && nExcluded > 0) {
            ax_free(reinterpret_cast<void**>(&ppzFaces));
            nFace = 0;
            iRc = st_DivideFaceAtSplitVertex(ppzFace, iLoop, bAllowBreak, iTrim, 1, 0, nullptr, nullptr, &bDivided,
                                             &nFace, &ppzFaces);
            if (iRc > 0)
                KXU_THROW("st_DivideFaceAtSplitVertex");
        }
        // A face replaced by a single piece counts as divided too: the old
        // face is gone and only the piece can be worked on.
        if (bDivided || *ppzFace == nullptr) {
            for (int k = 0; k < nFace; ++k)
                pvNew->push_back(ppzFaces[k]);
            ax_free(reinterpret_cast<void**>(&ppzFaces));
            *pbDivided = 1;
            return;
        }
        ax_free(reinterpret_cast<void**>(&ppzFaces));
    }
}

} // namespace

// Checked entry to the division of one loop. All outputs are cleared before any work, so they are
// defined on each return, and an exception comes back as a code. The original face is not deleted
// when its loop was split in two: *ppzFace still points to it and the caller disposes of it.
int st_DivideFaceAtSplitVertex(AX_ELEMENT** ppzFace, int iLoop, int bAllowBreak, int iTrim, int bKeepUv,
                               int nExcluded, AX_ELEMENT* const* apzExcluded, int* pbFound, int* pbDivided,
                               int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = DIVIDE_NAME;
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pbDivided == nullptr || pnFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivided = 0;
    *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzFace != 0);
        KXU_ASSERT(*ppzFace != 0);
        return st_Divide(ppzFace, iLoop, bAllowBreak, iTrim, bKeepUv, apzExcluded != nullptr ? nExcluded : 0,
                         apzExcluded, pbFound, pbDivided, pnFace, pppzFace);
    });
}

// Works on the outer loop, index 0, and has the UV curves made again first.
int ax_DivideFaceAtSplitVertex(AX_ELEMENT** ppzFace, int bAllowBreak, int iTrim, int nExcluded,
                               AX_ELEMENT* const* apzExcluded, int* pbFound, int* pbDivided, int* pnFace,
                               AX_ELEMENT*** pppzFace)
{
    return st_DivideFaceAtSplitVertex(ppzFace, 0, bAllowBreak, iTrim, 0, nExcluded, apzExcluded, pbFound,
                                      pbDivided, pnFace, pppzFace);
}

// Divides a face and then its pieces until none can be divided further. If anything was divided,
// *ppzFace is cleared and *pppzFace receives an array the caller frees; otherwise the face stays
// with the caller and no array is made.
int st_DivideFaceAtSplitVertexRepeat(AX_ELEMENT** ppzFace, int nExcluded, AX_ELEMENT* const* apzExcluded,
                                     int bRetryWithoutExclusion, int bAllowBreak, int iTrim, int bOuterOnly,
                                     int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = REPEAT_NAME;
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(ppzFace != 0);
        KXU_ASSERT(*ppzFace != 0);
        KXU_ASSERT(pbDivided != 0);
        KXU_ASSERT(pnFace != 0);
        KXU_ASSERT(pppzFace != 0);
        *pbDivided = 0;
        *pnFace = 0;
        *pppzFace = nullptr;
        const int nEx = apzExcluded != nullptr ? nExcluded : 0;

        // On failure every face made during the division goes again.
        KtpAutoNewFaceDeleter zDeleter;
        int nLimit = 0;
        // The edge count of the original face limits the rounds. A face with 5 edges gets at most
        // 5 divisions or final checks, which ends the work if pieces keep offering split vertices.
        if (ax_GetFaceAllEdgeNum(*ppzFace, &nLimit) != 0)
            KXU_THROW("ax_GetFaceAllEdgeNum");
        std::deque<AX_ELEMENT*> zStack{*ppzFace};
        std::vector<AX_ELEMENT*> vDone, vDelete;
        bool bTooMany = false;
        for (int nRound = 1; !zStack.empty(); ++nRound) {
            if (nRound > nLimit) {
                bTooMany = true;
                break;
            }
            // A local holder, so that a division that clears it does not touch the caller's
            // pointer before the result is complete.
            AX_ELEMENT* pzHolder = zStack.back();
            zStack.pop_back();
            int bDivided = 0;
            std::vector<AX_ELEMENT*> vNew;
            st_DivideFaceAtSplitVertexOnce(&pzHolder, nEx, apzExcluded, bRetryWithoutExclusion, bAllowBreak, iTrim,
                                           bOuterOnly, &bDivided, &vNew);
            if (!bDivided) {
                vDone.push_back(pzHolder);
                continue;
            }
            *pbDivided = 1;
            // Pushed in reverse, so that the first piece is on top and handled next. The results
            // then keep the order in which the pieces were made.
            for (auto it = vNew.rbegin(); it != vNew.rend(); ++it)
                zStack.push_back(*it);
            // The loop split leaves the old face alive; it is only noted here and deleted at the
            // end. A cleared holder means that the break has already replaced it.
            if (pzHolder != nullptr)
                vDelete.push_back(pzHolder);
        }
        // If the round limit was hit, the faces still waiting are handed out undivided, in the
        // order in which they would have been taken, so no piece is lost.
        vDone.insert(vDone.end(), zStack.rbegin(), zStack.rend());

        if (*pbDivided && !vDone.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vDone.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                KXU_THROW("ax_calloc");
            *pppzFace = static_cast<AX_ELEMENT**>(pv);
            std::copy(vDone.begin(), vDone.end(), *pppzFace);
            *pnFace = static_cast<int>(vDone.size());
            *ppzFace = nullptr;
        }
        // The faces are the caller's now: nothing after this may take them.
        zDeleter.Disarm();
        for (AX_ELEMENT* pz : vDelete)
            if (ax_dlfcal(1, pz) != 0)
                ax_Warn(acName, 0, "ax_dlfcal");
        // Negative although the outputs are valid: the division was cut short, and the caller
        // still owns the faces handed out.
        if (bTooMany) {
            ax_Warn(acName, -1, "too many call");
            return -1;
        }
        return 0;
    });
}

// Inner loops only, with breaking of the surface allowed, no trimming and no excluded vertices.
int ax_BreakFaceToCleanSelfIntInnerLoop(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return st_DivideFaceAtSplitVertexRepeat(ppzFace, 0, nullptr, 0, 1, 0, 0, pbDivided, pnFace, pppzFace);
}

int ax_BreakOrSplitFaceToCleanSelfIntLoop(AX_ELEMENT** ppzFace, int nExcluded, AX_ELEMENT* const* apzExcluded,
                                          int bRetryWithoutExclusion, int bAllowBreak, int iTrim, int bOuterOnly,
                                          int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return st_DivideFaceAtSplitVertexRepeat(ppzFace, nExcluded, apzExcluded, bRetryWithoutExclusion, bAllowBreak,
                                            iTrim, bOuterOnly, pbDivided, pnFace, pppzFace);
}

// ---- The illegal-face division driver ----

namespace {

const char* const DRIVER_NAME = "st_DivideIllegalFace";
enum : int { DEPTH_LIMIT = 100 };
enum : int { CREATE_STATUS_REBUILT = 3 };
enum : int { RC_DEPTH_LIMIT = -99 };

using EdgeIdSet = std::set<int32_t>;

// The modified-edge set of one driver level and the level it runs in: a
// modification seen by a nested level is one of every enclosing level too.
struct EdgeIdSets {
    EdgeIdSet set;
    EdgeIdSets* pzOuter = nullptr;
    // Walks outward through the enclosing levels, so a change seen three levels down is recorded
    // in all of those sets.
    void Insert(int32_t iId)
    {
        for (EdgeIdSets* pz = this; pz != nullptr; pz = pz->pzOuter)
            pz->set.insert(iId);
    }
};

// Called when an edge is modified. It keeps the id and not the pointer, because the edge may be
// deleted before the set is read.
int st_EdgeModifyCB(AX_ELEMENT* pzEdge, void* pUserData)
{
    return KXU_GUARD_RC("st_EdgeModifyCB", 99, [&] {
        auto* psetModifiedEdgeIdentifiers = static_cast<EdgeIdSets*>(pUserData);
        KXU_ASSERT(psetModifiedEdgeIdentifiers != 0);
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            KXU_THROW("ax_getidx");
        psetModifiedEdgeIdentifiers->Insert(iId);
        return 0;
    });
}

// A changed vertex affects the edges that meet there, so all of them are recorded as modified.
int st_VertexModifyCB(AX_ELEMENT* pzVertex, void* pUserData)
{
    return KXU_GUARD_RC("st_VertexModifyCB", 99, [&] {
        auto* psetModifiedEdgeIdentifiers = static_cast<EdgeIdSets*>(pUserData);
        KXU_ASSERT(psetModifiedEdgeIdentifiers != 0);
        OwnedArray zEdges;
        if (ax_GetVertexAllEdge(pzVertex, &zEdges.n, &zEdges.pp) != 0)
            KXU_THROW("ax_GetVertexAllEdge");
        for (int i = 0; i < zEdges.n; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdges.pp[i], &iId) != 0)
                KXU_THROW("ax_getidx");
            psetModifiedEdgeIdentifiers->Insert(iId);
        }
        return 0;
    });
}

// The face of the id, null when there is none (the miss is no error).
AX_ELEMENT* st_FaceById(int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_cmoxid(iId, &pz) != 0 || pz == nullptr) {
        // A miss is expected, because cleaning steps delete faces. The message is cleared so that
        // it does not show up as a failure later.
        erClear();
        return nullptr;
    }
    return pz;
}

AX_ELEMENT* st_EdgeById(int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_ckegid(iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// A failure of the driver: the step's code and callee, raised to the
// function's end where it is recorded and returned.
struct DriverFailure {
    int iCode;
    const char* acCallee;
    int iLine;
};

[[noreturn]] void st_Fail(int iCode, const char* acCallee, int iLine)
{
    throw DriverFailure{iCode, acCallee, iLine};
}

// Reads an id where failure must end the driver: it throws with the step's code, so callers need
// no check.
int32_t st_IdOf(AX_ELEMENT* pz, int iCode)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        st_Fail(iCode, "ax_getidx", __LINE__);
    return iId;
}

// The two modification callbacks over one level's set. Removal of a
// registration goes by function, so a nested level's clearing drops these
// entries too: the level arms them again after each nested call. The
// innermost level of the thread is known to the next one through a
// restoring guard, so that its set also takes what the nested levels see.
class ModifiedEdgeWatch {
public:
    // Remembers the enclosing level, links to its set and becomes the innermost one itself.
    // Objects must go away in reverse order of creation, which holds for local variables in nested
    // calls.
    ModifiedEdgeWatch() : m_pzSaved(s_pzInnermost)
    {
        m_zSets.pzOuter = s_pzInnermost;
        Arm();
        s_pzInnermost = &m_zSets;
    }
    ~ModifiedEdgeWatch() { s_pzInnermost = m_pzSaved; }
    ModifiedEdgeWatch(const ModifiedEdgeWatch&) = delete;
    ModifiedEdgeWatch& operator=(const ModifiedEdgeWatch&) = delete;
    void Arm()
    {
        // Clearing first makes repeated arming harmless: the callbacks are registered once and
        // point to this level's set.
        m_zCallbacks.Clear();
        m_zCallbacks.Set(AX_MODIFY_KIND_EDGE, st_EdgeModifyCB, &m_zSets);
        m_zCallbacks.Set(AX_MODIFY_KIND_VERTEX, st_VertexModifyCB, &m_zSets);
    }
    const EdgeIdSet& Ids() const { return m_zSets.set; }

private:
    static thread_local EdgeIdSets* s_pzInnermost;
    EdgeIdSets* m_pzSaved;
    EdgeIdSets m_zSets;  // outlives the registration: declared before it
    vuq::KacElementModifyCallBack m_zCallbacks;
};

thread_local EdgeIdSets* ModifiedEdgeWatch::s_pzInnermost = nullptr;

// Whether a UV curve of a modified edge lies on the face: then the face is
// divided again with its vertices merged.
bool st_HasModifiedEdge(AX_ELEMENT* pzFace, const EdgeIdSet& setIds)
{
    for (int32_t iId : setIds) {
        AX_ELEMENT* pzEdge = st_EdgeById(iId);
        // An edge that is gone cannot lie on the face, so its id is simply passed over.
        if (pzEdge == nullptr)
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) == 0 && nUvc == 0)
            continue;  // a wire left over: on no face
        AX_ELEMENT* pzUvc = nullptr;
        const int iRc = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc);
        // Three outcomes: above 0 is a failure, 0 means that the edge has a UV curve on this face
        // and settles the answer, and below 0 means that it is not there, whose message is cleared
        // before the next edge.
        if (iRc > 0)
            st_Fail(25, "ax_GetUvcFromFaceAndEdge", __LINE__);
        if (iRc == 0)
            return true;
        erClear();
    }
    return false;
}

// Copies the faces into an array that the caller frees. An empty list gives a count of 0 and no
// array; without pppzFace only the count is reported.
void st_HandOut(const std::vector<AX_ELEMENT*>& vFace, int iCode, int* pnFace, AX_ELEMENT*** pppzFace)
{
    if (pnFace != nullptr)
        *pnFace = static_cast<int>(vFace.size());
    if (pppzFace == nullptr || vFace.empty())
        return;
    void* pv = nullptr;
    if (ax_calloc(vFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr) {
        // The count is taken back before the failure is raised, so it does not promise faces the
        // caller has no array for.
        if (pnFace != nullptr)
            *pnFace = 0;
        st_Fail(iCode, "ax_calloc", __LINE__);
    }
    std::copy(vFace.begin(), vFace.end(), static_cast<AX_ELEMENT**>(pv));
    *pppzFace = static_cast<AX_ELEMENT**>(pv);
}

// Steps 2 on; the face is worked on through the local handle pzFace, the
// caller's holder is only cleared.
int st_DivideIllegalFaceBody(int iDepth, int bKeepFace, int bMergeVertices, int32_t iFaceId, AX_ELEMENT* pzFace,
                             AX_ELEMENT** ppzHolder, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = DRIVER_NAME;
    // Comes before the depth test, so a piece that needs no division ends the recursion normally
    // even at the last level.
    if (ax_GetCheckLevelOfSelfIntersectingLoop(pzFace) > 0)
        return 0;
    // The limit was used up and the face still asks for division. The enclosing level logs this
    // and keeps the piece as it is.
    if (iDepth == 0) {
        ax_ErrorPush(acName, 0, "dividing illegal face cancelled", __FILE__, __LINE__);
        return RC_DEPTH_LIMIT;
    }
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        st_Fail(3, "ax_GetFaceCreateStatus", __LINE__);
    if (iStatus == CREATE_STATUS_REBUILT)
        return 0;
    AX_ELEMENT* pzFirstLoop = nullptr;
    {
        OwnedArray zLoops;
        if (ax_GetFaceAllLoop(pzFace, &zLoops.n, &zLoops.pp) != 0)
            st_Fail(11, "ax_GetFaceAllLoop", __LINE__);
        if (zLoops.n == 0)
            return 0;
        pzFirstLoop = zLoops.pp[0];
    }
    if (bMergeVertices) {
        // The loop is merged with itself, which joins coincident vertices within it. A negative
        // result is taken to mean that the face is finished with, so the holder is cleared and
        // nothing is divided.
        const int iRc = ax_MergeVertexIn2Loop(pzFirstLoop, pzFirstLoop);
        if (iRc < 0) {
            *ppzHolder = nullptr;
            return 0;
        }
        if (iRc > 0)
            st_Fail(12, "ax_MergeVertexIn2Loop", __LINE__);
    }

    // Armed after the vertex merge, so this level's set holds only what the following steps
    // change. Those edges later decide which pieces have their vertices merged again.
    ModifiedEdgeWatch zWatch;

    if (st_RemoveSpikeUvc(&pzFace, &pzFirstLoop) != 0)
        st_Fail(13, "st_RemoveSpikeUvc", __LINE__);
    if (pzFace == nullptr || pzFirstLoop == nullptr) {
        *ppzHolder = nullptr;
        return 0;
    }

    // The faces that replace the face: from the bridge removal or the division.
    std::vector<AX_ELEMENT*> vList;
    bool bDivided = false;
    {
        int bBridgeRemoved = 0;
        OwnedArray zFaces;
        if (ax_RemoveBridgeInFace(&pzFace, 0, &bBridgeRemoved, &zFaces.n, &zFaces.pp) != 0)
            st_Fail(40, "ax_RemoveBridgeInFace", __LINE__);
        if (pzFace == nullptr || bBridgeRemoved) {
            vList.assign(zFaces.pp, zFaces.pp + zFaces.n);
            // One face left standing by the bridge removal is that face
            // mended, not divided.
            bDivided = pzFace == nullptr;
        }
    }

    // The faces a split-vertex division made (none from the bridge removal).
    int nSplitFace = 0;
    // The split-vertex division is tried only if the bridge removal neither produced faces nor
    // used up the face.
    if (vList.empty() && pzFace != nullptr) {
        const int iTrim = ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr);
        int bFound = 0, iSplit = 0;
        OwnedArray zFaces;
        // The first try may break the surface. Negative codes are refusals and only have their
        // messages cleared.
        int iRc = ax_DivideFaceAtSplitVertex(&pzFace, 1, iTrim, 0, nullptr, &bFound, &iSplit, &zFaces.n, &zFaces.pp);
        if (iRc > 0)
            st_Fail(14, "ax_DivideFaceAtSplitVertex", __LINE__);
        if (iRc < 0)
            erClear();
        // A split vertex exists but the face was not divided, and the try may have replaced the
        // face. It is taken again by its id, or else as the single piece handed back, and tried
        // once more without breaking the surface.
        if (bFound && !iSplit) {
            pzFace = st_FaceById(iFaceId);
            if (pzFace == nullptr && zFaces.n == 1)
                pzFace = zFaces.pp[0];
            if (pzFace != nullptr) {
                // Remembered before the second try, which can clear the pointer.
                const int32_t iCurrent = st_IdOf(pzFace, 15);
                ax_free(reinterpret_cast<void**>(&zFaces.pp));
                zFaces.n = 0;
                iRc = ax_DivideFaceAtSplitVertex(&pzFace, 0, iTrim, 0, nullptr, &bFound, &iSplit, &zFaces.n,
                                                 &zFaces.pp);
                if (iRc > 0)
                    st_Fail(16, "ax_DivideFaceAtSplitVertex", __LINE__);
                if (iRc < 0)
                    erClear();
                // The second try divided a replacement face with an id of its own. The later
                // clean-up knows only the given id, so the replacement is deleted here.
                if (iSplit && iCurrent != iFaceId) {
                    AX_ELEMENT* pzCurrent = st_FaceById(iCurrent);
                    if (pzCurrent != nullptr && ax_dlfcal(1, pzCurrent) != 0)
                        st_Fail(17, "ax_dlfcal", __LINE__);
                }
            }
        }
        bDivided = iSplit != 0;
        vList.assign(zFaces.pp, zFaces.pp + zFaces.n);
        nSplitFace = zFaces.n;
    }

    if (!bDivided) {
        *pbDivided = 0;
        // Not divided, but the face may have been replaced by a mended one. That single face is
        // handed out while *pbDivided stays 0.
        if (!vList.empty())
            vList.resize(1);
        st_HandOut(vList, 21, pnFace, pppzFace);
        return 0;
    }

    // Only ids are kept from here on: cleaning one piece may delete another, and a pointer to it
    // could no longer be tested.
    std::vector<int32_t> viFace;
    for (AX_ELEMENT* pz : vList)
        viFace.push_back(st_IdOf(pz, 22));
    // Nested calls let the given face be deleted; the outermost one keeps it for its caller. The
    // holder is cleared only if the deletion worked.
    if (!bKeepFace) {
        AX_ELEMENT* pzGiven = st_FaceById(iFaceId);
        if (pzGiven != nullptr) {
            if (ax_dlfcal(1, pzGiven) != 0)
                ax_Warn(acName, 0, "ax_dlfcal");
            else
                *ppzHolder = nullptr;
        }
    }
    const bool bTrim = ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr) != 0;
    // Cutting a loop at its split vertices may leave short edges,
    // coincident vertices and touching loops in the pieces.
    const bool bCleanWire = nSplitFace > 0 && ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr) >= 2;
    // All pieces are cleaned before any is divided further. Cleaning one can change edges it
    // shares with a neighbour, and the modified-edge set must be complete when the second pass
    // reads it.
    for (int32_t iId : viFace) {
        AX_ELEMENT* pz = st_FaceById(iId);
        if (pz == nullptr)
            continue;
        int bRemoved = 0;
        if (ax_RemoveDegeneratedFace(pz, &bRemoved) != 0)
            st_Fail(23, "ax_RemoveDegeneratedFace", __LINE__);
        if (bRemoved)
            continue;
        // Trimming is an improvement only, so a failure is logged. A failing wire clean-up, in
        // contrast, ends the driver.
        if (bTrim && ax_trmsrf(pz) != 0)
            ax_Warn(acName, 0, "ax_trmsrf");
        if (bCleanWire && ax_CleanWireFrame2(-1.0, &pz) != 0)
            st_Fail(24, "ax_CleanWireFrame2", __LINE__);
    }

    std::vector<AX_ELEMENT*> vResult;
    for (int32_t iId : viFace) {
        AX_ELEMENT* pz = st_FaceById(iId);
        if (pz == nullptr)
            continue;
        const int bMerge = st_HasModifiedEdge(pz, zWatch.Ids()) ? 1 : 0;
        int bPieceDivided = 0;
        OwnedArray zPieces;
        AX_ELEMENT* pzPiece = pz;
        // One level less is left for the piece. A failure inside costs only the further division:
        // the piece is then treated as not divided and kept.
        if (st_DivideIllegalFace(iDepth - 1, 0, bMerge, &pzPiece, &bPieceDivided, &zPieces.n, &zPieces.pp) != 0) {
            ax_Warn(acName, 0, "st_DivideIllegalFace");
            bPieceDivided = 0;
        }
        // The nested level has cleared these callbacks; without arming them again, changes made
        // from now on would not be recorded for the next pieces.
        zWatch.Arm();
        AX_ELEMENT* pzLooked = st_FaceById(iId);
        if (!bPieceDivided) {
            // The piece is taken from the lookup and not from the old pointer, so one that
            // vanished during the nested call drops out of the result.
            if (pzLooked != nullptr)
                vResult.push_back(pzLooked);
            continue;
        }
        // The divided piece itself may still be alive and listed. It is left out, because it is
        // deleted right below.
        for (int k = 0; k < zPieces.n; ++k)
            if (zPieces.pp[k] != pzLooked)
                vResult.push_back(zPieces.pp[k]);
        if (pzLooked != nullptr && ax_dlfcal(1, pzLooked) != 0)
            erClear();
    }

    *pbDivided = 1;
    st_HandOut(vResult, 30, pnFace, pppzFace);
    return 0;
}

} // namespace

// Removes spikes from the face's loops and returns the first loop if it survived. On success a
// null *ppzFirstLoop means that the loop is gone or the face had none; *ppzFace is cleared only if
// the face has vanished as well.
int st_RemoveSpikeUvc(AX_ELEMENT** ppzFace, AX_ELEMENT** ppzFirstLoop)
{
    static const char* const acName = "st_RemoveSpikeUvc";
    if (ppzFirstLoop != nullptr)
        *ppzFirstLoop = nullptr;
    if (ppzFace == nullptr || *ppzFace == nullptr || ppzFirstLoop == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    OwnedArray zLoops;
    if (ax_GetFaceAllLoop(*ppzFace, &zLoops.n, &zLoops.pp) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    if (zLoops.n == 0)
        return 0;
    OwnedArray zEdges;
    // The edges of the first loop are noted before the removal, because the loop can no longer be
    // asked for them once it is gone.
    if (ax_CollectAllEdgeInLoop(zLoops.pp[0], &zEdges.n, &zEdges.pp) != 0)
        return ax_Fail(acName, 12, "ax_CollectAllEdgeInLoop");
    std::vector<int32_t> viEdge;
    try {
        viEdge.reserve(static_cast<size_t>(zEdges.n));
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 13, "edge id table");
    }
    for (int i = 0; i < zEdges.n; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zEdges.pp[i], &iId) != 0)
            return ax_Fail(acName, 13, "ax_getidx");
        viEdge.push_back(iId);
    }
    int32_t iFaceId = 0;
    if (ax_getidx(*ppzFace, &iFaceId) != 0)
        return ax_Fail(acName, 13, "ax_getidx");

    for (int i = 0; i < zLoops.n; ++i) {
        if (ax_RemoveSpikeUvcFromLoop(&zLoops.pp[i]) != 0)
            return ax_Fail(acName, 14, "ax_RemoveSpikeUvcFromLoop");
        // A vanished loop alone does not prove that the face is gone, so it is looked up by id. If
        // it is, the remaining loop pointers are dead and must not be visited.
        if (zLoops.pp[i] == nullptr && st_FaceById(iFaceId) == nullptr) {
            *ppzFace = nullptr;
            break;
        }
    }
    if (zLoops.pp[0] != nullptr) {
        *ppzFirstLoop = zLoops.pp[0];
        return 0;
    }

    // The first loop went: the geometry around its edges that are left is
    // fitted again.
    std::vector<AX_ELEMENT*> vLeft;
    for (int32_t iId : viEdge)
        if (AX_ELEMENT* pz = st_EdgeById(iId))
            vLeft.push_back(pz);
    double adTol[3] = {0, 0, 0};
    if (!vLeft.empty() && ax_GetTol(adTol) != 0) {
        // From here on all steps only improve the geometry, so failures are logged and the removal
        // still counts as successful.
        ax_Warn(acName, 0, "ax_GetTol");
        return 0;
    }
    if (ax_GetSwitch(AX_SW_APP_CURVE_INTO_LINE, nullptr) == 2)
        for (AX_ELEMENT* pz : vLeft)
            if (hl_ApproximateTinyCurveIntoLine(adTol, pz) != 0)
                ax_Warn(acName, 0, "hl_ApproximateTinyCurveIntoLine");
    if (!vLeft.empty() && ax_AdjustGeometryAroundEdges2(adTol, -1.0, nullptr, static_cast<int>(vLeft.size()),
                                                         vLeft.data(), 1, nullptr, nullptr) != 0)
        ax_Warn(acName, 0, "ax_AdjustGeometryAroundEdges2");
    return 0;
}

// Frame around one level of the driver: clears the outputs, runs the body and turns exceptions
// into return codes. On any nonzero code the divided flag and the count are 0, so a caller does
// not pick up a partial result.
int st_DivideIllegalFace(int iDepth, int bKeepFace, int bMergeVertices, AX_ELEMENT** ppzFace, int* pbDivided,
                         int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* const acName = DRIVER_NAME;
    if (pnFace != nullptr)
        *pnFace = 0;
    if (pppzFace != nullptr)
        *pppzFace = nullptr;
    if (pbDivided == nullptr || ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDivided = 0;
    int32_t iFaceId = 0;
    // Read while the face is certainly alive; this id is what later tells whether the face still
    // exists.
    if (ax_getidx(*ppzFace, &iFaceId) != 0)
        return ax_Fail(acName, 2, "ax_getidx");

    int iRc = 0;
    try {
        iRc = st_DivideIllegalFaceBody(iDepth, bKeepFace, bMergeVertices, iFaceId, *ppzFace, ppzFace, pbDivided,
                                       pnFace, pppzFace);
    } catch (const DriverFailure& z) {
        // The code and callee of the failing step are recorded together with the line where it
        // failed, not the line of this handler.
        ax_ErrorPush(acName, z.iCode, z.acCallee, __FILE__, z.iLine);
        iRc = z.iCode;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        iRc = 99;
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 0, "Unknown exception", __FILE__, __LINE__);
        iRc = 99;
    }
    if (iRc != 0) {
        *pbDivided = 0;
        if (pnFace != nullptr)
            *pnFace = 0;
    }
    // A face that went on the way is no failure: the holder only says so.
    if (*ppzFace != nullptr && st_FaceById(iFaceId) == nullptr)
        *ppzFace = nullptr;
    return iRc;
}

// Entry for callers: 100 levels, vertices merged at the start, and the given face kept alive even
// when pieces replace it, so the caller has to dispose of it.
int ax_DivideIllegalFace(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return st_DivideIllegalFace(DEPTH_LIMIT, 1, 1, ppzFace, pbDivided, pnFace, pppzFace);
}
