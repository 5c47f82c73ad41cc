/*
 * Works out angles along the two sides of a fillet for the side records flagged bUseOpposite and
 * stores them on their uv curves. Neighbouring flagged records form a run. Where a run meets a
 * plain record, the angle is taken from the partner uv curve across the edge or, if that holds
 * none, measured from the surfaces. The boundary angles are then spread over the run. Properties
 * are written after both sides are done, and fillets handled later read them, so the order of the
 * fillets matters.
 */
#include "vuq_simplify/fillet_intersection/sp_AdjustAngle4SurfaceBetweenFilletAll.h"

#include "vuq_simplify/fillet_intersection/sp_CalcVectorTowardsFilletCenter.h"
#include "vuq_simplify/fillet_intersection/st_BuildSideUvcInfo.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_project.h"

#include <cmath>
#include <vector>

namespace {

const char* const acFillet = "st_AdjustAngle4SurfaceBetweenFilletInFilletAttr";
constexpr double ST_PI = 3.14159265358979323846;
// Extensions of the surface across a boundary that the projection reports.
constexpr int ST_MAX_EXTENSIONS = 4;

#define ST_CALL(expr, callee)                                                                                    \
    do {                                                                                                         \
        const int iRcCall_ = (expr);                                                                             \
        if (iRcCall_ != 0)                                                                                       \
            KxuThrowCallFailure(acFillet, iRcCall_, (callee), __FILE__, __LINE__);                               \
    } while (0)

[[noreturn]] void st_Raise(const char* acText)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void st_Cross(const double a[3], const double b[3], double c[3])
{
    // The components go through locals first, so c may be the same array as a or b.
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    c[0] = x;
    c[1] = y;
    c[2] = z;
}
// The unit vector; false (v unchanged) when shorter than the zero length.
bool st_Unit(double dZero, double v[3])
{
    const double d = std::sqrt(st_Dot(v, v));
    // The floor of 1e-15 keeps the division below away from a zero length when dZero is 0.
    if (d < std::max(dZero, 1e-15))
        return false;
    for (int i = 0; i < 3; ++i)
        v[i] /= d;
    return true;
}

// The angle of v measured from a towards b in the plane of a and b, in
// [0, 2 pi); false for degenerate vectors or a v with nothing in the plane.
bool st_VecRad2(double dZero, const double v[3], const double a[3], const double b[3], double* pdAngle)
{
    double ua[3] = {a[0], a[1], a[2]};
    double w[3];
    // Crossing twice yields the part of b at right angles to a, so that ua and ub form a
    // right-angled frame even when a and b do not. With a = (1,0,0) and b = (1,1,0), w is (0,0,1)
    // and ub is (0,1,0). Parallel a and b leave ub at zero length and are refused.
    st_Cross(a, b, w);
    double ub[3];
    st_Cross(w, a, ub);
    if (!st_Unit(dZero, ua) || !st_Unit(dZero, ub))
        return false;
    const double x = st_Dot(v, ua);
    const double y = st_Dot(v, ub);
    if (std::hypot(x, y) < std::max(dZero, 1e-15))
        return false;
    // atan2 answers between -pi and pi, and the negative half is moved up by a full turn. In the
    // frame above, v = (0,-1,0) gives x = 0 and y = -1, so -pi/2 becomes 3 pi/2.
    double d = std::atan2(y, x);
    if (d < 0.0)
        d += 2.0 * ST_PI;
    *pdAngle = d;
    return true;
}

struct StVertices {
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
};
StVertices st_LoopVertices(AX_ELEMENT* pzUvc)
{
    StVertices z;
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    double adStart[3], adEnd[3];
    ST_CALL(ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, &z.pzStart, &z.pzEnd, adStart, adEnd),
            "ax_GetUvcInfoInLoop");
    return z;
}

AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzFace = nullptr;
    ST_CALL(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
    if (pzFace == nullptr)
        st_Raise("ax_GetUvcFace");
    return pzFace;
}

NF_SURFACE* st_SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pzSurface = nullptr;
    ST_CALL(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
    if (pzSurface == nullptr)
        st_Raise("ax_GetFaceSurfGeometryPtr");
    return pzSurface;
}

// Measures the curve of the edge, not the uv curve in parameter space, so the spread along a run
// follows lengths in space.
double st_EdgeLength(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    ST_CALL(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    ST_CALL(ax_GetEdgeCurve(pzEdge, &pzCurve), "ax_GetEdgeCurve");
    double dLength = 0.0;
    ST_CALL(ax_clcvln(pzCurve, &dLength), "ax_clcvln");
    return dLength;
}

bool st_IsAlongEdge(AX_ELEMENT* pzUvc)
{
    int iDir = 0;
    ST_CALL(ax_getdir(pzUvc, &iDir), "ax_getdir");
    return iDir == 1;
}

// The difference angle at the boundary of a run: the angle of the fillet's
// cross tangent on the boundary face measured from the direction towards
// the surface across the opposite side, turned towards the fillet centre.
double st_CalculateDifferenceAngle(const double adTol[3], AX_ELEMENT* pzVertex, const SP_SIDE_UVC_INFO& zBoundary,
                                   const SP_SIDE_UVC_INFO& zRun, bool bRunStartsAfter, const SpSideUvcArray& vOpposite)
{
    // The neighbouring fillet, handled first, holds the angle already.
    AX_ELEMENT* pzPartner = nullptr;
    ST_CALL(ax_GetUvcNextInEdge(zRun.pzUvc, &pzPartner), "ax_GetUvcNextInEdge");
    if (pzPartner != nullptr) {
        double adStored[2] = {0.0, 0.0};
        // A nonzero code is no error here and leads on to the measurement. Nothing tells who wrote
        // the angles, so those left by an earlier call for the body are taken as well.
        if (sp_GetDiffAngleFromUvc(pzPartner, adStored) == 0) {
            // The stored pair follows the edge's direction, while the run may be walked either
            // way. An odd count means that the wanted end is the edge's start. A run that starts
            // here, with iSign 1 and the uv curve along the edge, counts 3 and takes adStored[0];
            // against the edge it counts 2 and takes adStored[1]. This must keep matching
            // bOwnOrder in st_SetReferenceAngleProperty.
            const int nOdd = (bRunStartsAfter ? 1 : 0) + (zRun.iSign == 1 ? 1 : 0) + (st_IsAlongEdge(zRun.pzUvc) ? 1 : 0);
            return nOdd % 2 == 1 ? adStored[0] : adStored[1];
        }
    }
    AX_ELEMENT* pzF0 = st_FaceOf(zBoundary.pzUvc);
    AX_ELEMENT* pzF1 = st_FaceOf(zRun.pzUvc);
    double dGap = 0.0;
    double adUv0[2] = {0.0, 0.0};
    ST_CALL(ax_GetVertexSurfGap2(pzVertex, pzF0, &dGap, adUv0), "ax_GetVertexSurfGap2");
    double adPoint[3], adSu[3], adSv[3];
    ST_CALL(ax_sfvect(adTol, 1, adUv0[0], adUv0[1], st_SurfaceOf(pzF0), adPoint, adSu, adSv), "ax_sfvect");
    double adT[3];
    for (int i = 0; i < 3; ++i) {
        adT[i] = zBoundary.iCircularDir == 0 ? adSu[i] : adSv[i];
        if (!zBoundary.bFirstList)
            adT[i] = -adT[i];
    }
    const SP_SIDE_UVC_INFO* pzChosen = nullptr;
    // The opposite side is searched for the step between the same two faces in the same order.
    // Whichever way the step goes, the record picked is the one on pzF1, the face of the run.
    AX_ELEMENT* const pzWantFirst = bRunStartsAfter ? pzF0 : pzF1;
    AX_ELEMENT* const pzWantSecond = bRunStartsAfter ? pzF1 : pzF0;
    for (size_t i = 0; i + 1 < vOpposite.size() && pzChosen == nullptr; ++i) {
        if (st_FaceOf(vOpposite[i].pzUvc) == pzWantFirst && st_FaceOf(vOpposite[i + 1].pzUvc) == pzWantSecond)
            pzChosen = bRunStartsAfter ? &vOpposite[i + 1] : &vOpposite[i];
    }
    if (pzChosen == nullptr)
        st_Raise("Failed to find opposite side UVC");
    AX_ELEMENT* pzAcross = nullptr;
    ST_CALL(ax_GetUvcNextInEdge(pzChosen->pzUvc, &pzAcross), "ax_GetUvcNextInEdge");
    if (pzAcross == nullptr)
        st_Raise("ax_GetUvcNextInEdge");
    double adP[3];
    ST_CALL(ax_GetVertexGeometry(pzVertex, adP), "ax_GetVertexGeometry");
    // The model's surface is only read; extensions work on copies.
    NF_SURFACE* pzN = st_SurfaceOf(st_FaceOf(pzAcross));
    double adQ[3], u = 0.0, v = 0.0, dDist = 0.0;
    int iBoundary = 0;
    // Projects the vertex onto the surface beyond the opposite side. A nonzero iBoundary names the
    // boundary that limited the foot point; the code -1 is accepted as well as 0.
    const int iRc = nfcSfPrp0(pzN, adP, adQ, &u, &v, &dDist, &iBoundary);
    if (iRc != 0 && iRc != -1)
        KxuThrowCallFailure(acFillet, iRc, "nfSfPrp0", __FILE__, __LINE__);
    sp_fic::SurfacePtr pzExtended;
    // Each round extends the surface over the reported boundary by the distance still missing and
    // projects again, until no boundary is reported or the limit is reached. If an extension
    // fails, the last foot found is used.
    for (int k = 0; k < ST_MAX_EXTENSIONS && iBoundary != 0; ++k) {
        NF_SURFACE* pzOut = nullptr;
        if (gm_ExtendSurface(adTol, pzExtended ? pzExtended.get() : pzN, iBoundary, dDist, &pzOut) != 0 ||
            pzOut == nullptr) {
            ax_Warn(acFillet, 0, "gm_ExtendSurface");
            break;
        }
        // The new surface is built from the old one before the reset releases the old one, so this
        // line must stay behind the extension.
        pzExtended.reset(pzOut);
        double adFoot[3], dNextDist = 0.0;
        int iNextBoundary = 0;
        const int iNext = nfSfPrp0(pzExtended.get(), adP, adFoot, &u, &v, &dNextDist, &iNextBoundary);
        if (iNext != 0 && iNext != -1)
            KxuThrowCallFailure(acFillet, iNext, "nfSfPrp0", __FILE__, __LINE__);
        for (int i = 0; i < 3; ++i)
            adQ[i] = adFoot[i];
        dDist = dNextDist;
        iBoundary = iNextBoundary;
    }
    double adD[3] = {adQ[0] - adP[0], adQ[1] - adP[1], adQ[2] - adP[2]};
    // The result needs no test: a vector too short to normalise is refused again by st_VecRad2,
    // and the angle then stays 0.
    st_Unit(adTol[1], adD);
    double adUv1[2] = {0.0, 0.0};
    ST_CALL(ax_GetVertexSurfGap2(pzVertex, pzF1, &dGap, adUv1), "ax_GetVertexSurfGap2");
    double adK[3] = {0.0, 0.0, 0.0};
    const int iCentre = sp_CalcVectorTowardsFilletCenter(adTol, st_SurfaceOf(pzF1), zRun.iCircularDir, adUv1, adK);
    if (iCentre > 0)
        KxuThrowCallFailure(acFillet, iCentre, "sp_CalcVectorTowardsFilletCenter", __FILE__, __LINE__);
    double dAngle = 0.0;
    if (iCentre != 0)
        return dAngle;  // no centre: nothing to measure towards
    st_Unit(adTol[1], adK);
    double adW[3], adM[3];
    // M is the part of K at right angles to D and still on the side of the centre, so positive
    // angles turn from D towards the centre.
    st_Cross(adD, adK, adW);
    st_Cross(adW, adD, adM);
    // Folds the range into (-pi, pi]: 3 pi/2 becomes -pi/2, a quarter turn away from the centre.
    if (st_VecRad2(adTol[1], adT, adD, adM, &dAngle) && dAngle > ST_PI)
        dAngle -= 2.0 * ST_PI;
    return dAngle;
}

// Brings an index into 0 to n - 1, including a negative one, which % alone would leave negative:
// st_Wrap(-3, 5) is 2. n must not be 0.
int st_Wrap(int i, int n) { return ((i % n) + n) % n; }

// Spreads the angles of the run ending at iLast linearly by arc length,
// from its start angle to dEnd.
void st_UpdateDiffAngleOfOneFilletFilletRegion(const double adTol[3], SpSideUvcArray& vSide, int iLast, double dEnd,
                                               bool bClosed, bool bCrossing)
{
    const int n = static_cast<int>(vSide.size());
    int iFirst = -1;
    // Looks back for the plain record in front of the run, which starts right behind it. The start
    // angle there was stored by the caller's loop when it passed that boundary, before it reached
    // iLast.
    for (int i = iLast - 1; i >= 0; --i) {
        if (!vSide[static_cast<size_t>(i)].bUseOpposite) {
            iFirst = i + 1;
            break;
        }
    }
    double d = 0.0;
    if (iFirst >= 0) {
        d = vSide[static_cast<size_t>(iFirst)].dStartAngle;
    } else if (bClosed && !bCrossing) {
        // The run reaches back to the seam of a closed side and may go on beyond it. The end angle
        // is parked in the record with bAngleSet still off, and the caller returns with bCrossing
        // set when its loop is through.
        vSide[static_cast<size_t>(iLast)].dEndAngle = dEnd;
        return;
    } else if (bClosed) {
        for (int i = n - 1; i >= 0; --i) {
            if (!vSide[static_cast<size_t>(i)].bUseOpposite) {
                iFirst = st_Wrap(i + 1, n);
                break;
            }
        }
        if (iFirst < 0)
            return;
        d = vSide[static_cast<size_t>(iFirst)].dStartAngle;
    } else {
        // An open side has no boundary in front of this run, so the end angle serves as its start
        // too and the run gets one value throughout.
        iFirst = 0;
        d = dEnd;
    }
    if (dEnd < 0.0)
        dEnd = d;
    // Counts across the seam as well: with n = 5, iFirst = 4 and iLast = 1 the run is 4, 0, 1, and
    // st_Wrap(-3, 5) + 1 is 3.
    const int nRun = st_Wrap(iLast - iFirst, n) + 1;
    std::vector<double> vLength(static_cast<size_t>(nRun));
    double dTotal = 0.0;
    for (int k = 0; k < nRun; ++k) {
        vLength[static_cast<size_t>(k)] = st_EdgeLength(vSide[static_cast<size_t>(st_Wrap(iFirst + k, n))].pzUvc);
        dTotal += vLength[static_cast<size_t>(k)];
    }
    // The total is the divisor below, so a run of next to no length is refused.
    if (dTotal < adTol[1])
        st_Raise("Very short side UVC of AX_SP_FILLETP");
    // A record's end angle is the next one's start, so the angle has no jump inside the run. From
    // 0.2 to 0.8 over lengths 1 and 3, the angle between the two records is 0.2 + 0.6 * 1 / 4 =
    // 0.35.
    double g = d;
    for (int k = 0; k < nRun; ++k) {
        SP_SIDE_UVC_INFO& z = vSide[static_cast<size_t>(st_Wrap(iFirst + k, n))];
        z.dStartAngle = g;
        z.dEndAngle = g + (dEnd - d) * vLength[static_cast<size_t>(k)] / dTotal;
        g = z.dEndAngle;
        z.bAngleSet = 1;
    }
    // Puts the exact end angle in place of the summed one, which may be off by rounding.
    vSide[static_cast<size_t>(iLast)].dEndAngle = dEnd;
}

// The angles at the boundaries of every run of a side, spread along it.
void st_CheckBoundaryAngleOfSurfaceBetweenFillet(SpSideUvcArray& vSide, const SpSideUvcArray& vOpposite, bool bClosed)
{
    double adTol[3];
    ST_CALL(ax_GetTol(adTol), "ax_GetTol");
    const int n = static_cast<int>(vSide.size());
    // The ascending order matters: the step into a run stores its start angle, and the later step
    // out of it uses that angle. The update changes elements without resizing the vector, so r and
    // s stay valid.
    for (int j = 0; j + 1 < n; ++j) {
        const SP_SIDE_UVC_INFO& r = vSide[static_cast<size_t>(j)];
        SP_SIDE_UVC_INFO& s = vSide[static_cast<size_t>(j + 1)];
        if (r.bUseOpposite && !s.bUseOpposite) {
            const StVertices zV = st_LoopVertices(s.pzUvc);
            const double dA =
                st_CalculateDifferenceAngle(adTol, s.iSign == 1 ? zV.pzStart : zV.pzEnd, s, r, false, vOpposite);
            st_UpdateDiffAngleOfOneFilletFilletRegion(adTol, vSide, j, dA, bClosed, false);
        } else if (!r.bUseOpposite && s.bUseOpposite) {
            const StVertices zV = st_LoopVertices(r.pzUvc);
            s.dStartAngle =
                st_CalculateDifferenceAngle(adTol, r.iSign == 1 ? zV.pzEnd : zV.pzStart, r, s, true, vOpposite);
        }
    }
    if (n == 0)
        return;
    // A side whose records are all flagged has no boundary to measure at and gets no angles.
    bool bAnyOutside = false;
    for (const SP_SIDE_UVC_INFO& z : vSide)
        bAnyOutside = bAnyOutside || !z.bUseOpposite;
    if (bClosed && vSide.front().bUseOpposite) {
        // The first run of a closed side was merely parked by the loop above. It is completed
        // here, with the parked end angle handed back as dEnd.
        for (int k = 1; k < n; ++k) {
            if (!vSide[static_cast<size_t>(k)].bUseOpposite) {
                st_UpdateDiffAngleOfOneFilletFilletRegion(adTol, vSide, k - 1,
                                                          vSide[static_cast<size_t>(k - 1)].dEndAngle, bClosed, true);
                break;
            }
        }
    } else if (vSide.back().bUseOpposite && bAnyOutside) {
        // No boundary follows this run. The value -1.0 says so, and the start angle is then kept
        // to the end: a run that starts at 0.9 has 0.9 throughout.
        st_UpdateDiffAngleOfOneFilletFilletRegion(adTol, vSide, n - 1, -1.0, bClosed, false);
    }
}

void st_SetFloat(mox::KxmElement* pzElem, const char* acKey, double d)
{
    pzElem->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(acKey));
    pzElem->SetFloatingPointProperty(mox::KxmPropertyKey(acKey), d);
}

void st_SetReferenceAngleProperty(const SP_SIDE_UVC_INFO& z)
{
    if (!z.bUseOpposite || !z.bAngleSet)
        return;
    // Side order and edge order agree when both conditions hold or neither does; otherwise the
    // pair is swapped. A record from 0.2 to 0.35 with iSign 1, on a uv curve that goes against its
    // edge, is stored as start 0.35 and end 0.2.
    const bool bOwnOrder = st_IsAlongEdge(z.pzUvc) == (z.iSign == 1);
    mox::KxmElement* pzElem = nullptr;
    if (q3_GetElementFromBrepElement(z.pzUvc, 1, &pzElem) != 0 || pzElem == nullptr)
        KxuThrowCallFailure(acFillet, 11, "q3_GetElementFromBrepElement", __FILE__, __LINE__);
    st_SetFloat(pzElem, SP_KEY_DIFF_ANGLE_STA, bOwnOrder ? z.dStartAngle : z.dEndAngle);
    st_SetFloat(pzElem, SP_KEY_DIFF_ANGLE_END, bOwnOrder ? z.dEndAngle : z.dStartAngle);
}

int st_AdjustAngle4SurfaceBetweenFilletInFilletAttr(AX_ELEMENT* pzFillet)
{
    return KXU_GUARD_RC(acFillet, 99, [&] {
        SpSideUvcArray aSide[2];
        int bClosed = 0;
        ST_CALL(st_BuildSideUvcInfo(pzFillet, aSide, &bClosed), "st_BuildSideUvcInfo");
        // Of the opposite side just the uv curves are read, so the angles spread by the first call
        // do not influence the second.
        st_CheckBoundaryAngleOfSurfaceBetweenFillet(aSide[0], aSide[1], bClosed != 0);
        st_CheckBoundaryAngleOfSurfaceBetweenFillet(aSide[1], aSide[0], bClosed != 0);
        // Written only now, so that a failed fillet leaves no angle.
        for (const SpSideUvcArray& v : aSide)
            for (const SP_SIDE_UVC_INFO& z : v)
                st_SetReferenceAngleProperty(z);
        return 0;
    });
}

} // namespace

int sp_AdjustAngle4SurfaceBetweenFilletAll(AX_ELEMENT* pzBody, int nFillet, AX_ELEMENT* const* apzFillet)
{
    static const char* const acName = "sp_AdjustAngle4SurfaceBetweenFilletAll";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<AX_ELEMENT*> vpzFillet;
        if (nFillet < 0) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = sp_GetAllFilletAttrInBody(pzBody, &n, &apz);
            // Copied before the list is freed; the code is tested after that, so the list is
            // released on failure too.
            if (iRc == 0 && apz != nullptr)
                vpzFillet.assign(apz, apz + n);
            void* pv = apz;
            ax_free(&pv);
            if (iRc != 0)
                return ax_Fail(acName, 99, "sp_GetAllFilletAttrInBody");
        } else if (nFillet > 0) {
            if (apzFillet == nullptr)
                return ax_Fail(acName, 99, "NULL pointer");
            vpzFillet.assign(apzFillet, apzFillet + nFillet);
        }
        // The order of the list counts: a fillet takes over the angles that an earlier one has
        // left on its partner uv curves.
        for (AX_ELEMENT* pzFillet : vpzFillet) {
            if (st_AdjustAngle4SurfaceBetweenFilletInFilletAttr(pzFillet) != 0)
                ax_Warn(acName, 0, "st_AdjustAngle4SurfaceBetweenFilletInFilletAttr");
        }
        return 0;
    });
}

// A missing property returns 1 or 2 without going through ax_Fail, so asking for angles that may
// not be there yet, as st_CalculateDifferenceAngle does, is not reported as a failure.
int sp_GetDiffAngleFromUvc(AX_ELEMENT* pzUvc, double adAngle[2])
{
    static const char* const acName = "sp_GetDiffAngleFromUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adAngle == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        mox::KxmElement* pzElem = nullptr;
        if (pzUvc == nullptr || q3_GetElementFromBrepElement(pzUvc, 1, &pzElem) != 0 || pzElem == nullptr)
            return ax_Fail(acName, 99, "q3_GetElementFromBrepElement");
        if (!pzElem->GetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_STA), &adAngle[0]))
            return 1;
        if (!pzElem->GetFloatingPointProperty(mox::KxmPropertyKey(SP_KEY_DIFF_ANGLE_END), &adAngle[1]))
            return 2;
        return 0;
    });
}
