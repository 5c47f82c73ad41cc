/*
 * Gets rid of points inside a base surface where it collapses, by exchanging the surface or
 * cutting it. A torus whose tube just touches its axis is rebuilt with other tube angles: faces
 * are moved to the new surface according to where their edges lie, and a surface without faces is
 * replaced by changed copies. The boundary path looks for opposite boundary curves that meet and
 * cuts the surface along the zero-length iso-curve there. The entry point clears the outputs and
 * chooses the path by the switch; both paths report a change through the same output record.
 */
#include "vuq_topology/face_division/ax_BreakSurfaceAtInternalDegen.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/st_FittingSurface.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_BreakTSur2.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr double PI = 3.14159265358979323846;

// Side of a face against the middle plane of the torus.
enum : int { ST_SIDE_NONE = -1, ST_SIDE_ABOVE = 0, ST_SIDE_BELOW = 1 };

// Each of the three pointers may be null when the caller does not want that result. Clear runs
// before the work starts, so a return without Set leaves no change, a count of 0 and a null list.
struct st_Outputs {
    int* pbChanged;
    int* pnTSur;
    AX_ELEMENT*** ppzTSur;
    void Clear() const
    {
        if (pbChanged != nullptr)
            *pbChanged = 0;
        if (pnTSur != nullptr)
            *pnTSur = 0;
        if (ppzTSur != nullptr)
            *ppzTSur = nullptr;
    }
    // Hands the list over (or frees it when nobody asked for it).
    void Set(int bChanged, std::vector<AX_ELEMENT*> const& v) const
    {
        if (pbChanged != nullptr)
            *pbChanged = bChanged;
        if (pnTSur != nullptr)
            *pnTSur = static_cast<int>(v.size());
        // An empty list allocates nothing and leaves the pointer as Clear set it, so a count of 0
        // goes with a null list.
        if (ppzTSur != nullptr && !v.empty()) {
            // After Detach the array belongs to the caller. It holds the element pointers
            // themselves, not copies of the elements.
            KutAutoPtr<AX_ELEMENT*> zList(v.size());
            for (size_t i = 0; i < v.size(); ++i)
                zList[i] = v[i];
            *ppzTSur = zList.Detach();
        }
    }
};

// An ax_calloc array freed on every way out.
template <class T>
struct st_Array {
    T* p = nullptr;
    st_Array() = default;
    // Copying is barred because two holders of one array would both free it.
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        // ax_free takes the address of a void pointer, so the typed pointer is passed through a
        // local.
        void* pv = p;
        ax_free(&pv);
    }
};

// Owns the analytic torus that is needed only until it has been converted to NURBS.
struct st_TorusHolder {
    NF_TORUS* p = nullptr;
    st_TorusHolder() = default;
    st_TorusHolder(const st_TorusHolder&) = delete;
    st_TorusHolder& operator=(const st_TorusHolder&) = delete;
    ~st_TorusHolder()
    {
        void* pv = p;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Owns one curve. To hand the curve on, copy p and set it to null, as st_GetNbfIsoCurve does.
struct st_CurveHolder {
    NW_CURVE* p = nullptr;
    st_CurveHolder() = default;
    st_CurveHolder(const st_CurveHolder&) = delete;
    st_CurveHolder& operator=(const st_CurveHolder&) = delete;
    ~st_CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The torus in plain numbers: adN is the axis direction, normal to the middle plane through
// adOrigin; dMajor is the distance from the axis to the tube's centre and dMinor the tube's
// radius. dBegin and dEnd are angles around the axis, dBottom and dTop angles around the tube, in
// radians.
struct st_TorusData {
    double adOrigin[3], adU[3], adV[3], adN[3];
    double dMajor, dMinor, dBegin, dEnd, dBottom, dTop;
};

double st_Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The order of the three tolerances is kept. In this code adTol[2] is the one compared with
// distances.
ZB_TOL st_Zb(const double adTol[3]) { return ZB_TOL{adTol[0], adTol[1], adTol[2]}; }

// A NURBS surface of the same torus with other tube angles, parametrised
// like pzSurface.
int st_RecalcSurfFromTorusData(const NF_SURFACE* pzSurface, const st_TorusData& t, double dBottom, double dTop,
                               NF_SURFACE** ppzOut)
{
    static const char* const acName = "st_RecalcSurfFromTorusData";
    st_TorusHolder zTorus;
    if (ac_CreateTorus(t.adOrigin, t.adU, t.adV, t.adN, t.dMajor, t.dMinor, t.dBegin, t.dEnd, dBottom, dTop,
                       &zTorus.p) != 0 ||
        zTorus.p == nullptr)
        return ax_Fail(acName, 35, "ac_CreateTorus");
    // Rotation and normal direction come from the old surface, since a torus record built from
    // angles alone does not say how the old NURBS form was laid out.
    int iRot = 0, iNrm = 0;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfRotationParam");
    if (ac_GetNbfNormalDirection(pzSurface, &iNrm) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfNormalDirection");
    if (gm_CnvTorusToNURB(iRot, iNrm, zTorus.p, ppzOut) != 0 || *ppzOut == nullptr)
        return ax_Fail(acName, 13, "gm_CnvTorusToNURB");
    return 0;
}

// The side of the face's edges against the torus's middle plane: under
// switch 2 only points on the inner half of the tube count.
int st_CheckFaceRegion(AX_ELEMENT* pzFace, int iSwitch, const st_TorusData& t, int* piSide)
{
    // Points sampled on the face's edges are sorted by their signed height over the middle plane.
    // ST_SIDE_NONE comes back in two cases: points lie on both sides, or no counted point is
    // farther from the plane than the tolerance. Both mean that the caller leaves the face where
    // it is.
    static const char* const acName = "st_CheckFaceRegion";
    if (pzFace == nullptr || piSide == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piSide = ST_SIDE_NONE;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    int nEdge = 0;
    st_Array<AX_ELEMENT*> zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, &zEdges.p) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
    bool bAbove = false, bBelow = false;
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdges.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
        int nPar = 0;
        st_Array<double> zPar;
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 2, &nPar, &zPar.p) != 0)
            return ax_Fail(acName, 22, "gm_SamplePointsOnCurve");
        for (int k = 0; k < nPar; ++k) {
            double p[3];
            if (ax_gtptvc(adTol, 0, zPar.p[k], pzCurve, p, nullptr, nullptr) != 0)
                return ax_Fail(acName, 31, "ax_gtptvc");
            double h = 0.0;
            // Stays true under the halves switch, so there the height alone decides.
            bool bInner = true;
            if (iSwitch == AX_DEGEN_SW_TORUS_HALVES) {
                const double d[3] = {p[0] - t.adOrigin[0], p[1] - t.adOrigin[1], p[2] - t.adOrigin[2]};
                h = st_Dot(d, t.adN);
            } else {
                // Projecting onto the middle plane removes the part along the axis; what is left
                // points from the axis towards the tube's centre for this point.
                double adFoot[3], dSigned = 0.0;
                if (ax_PntProjPln(p, t.adOrigin, t.adN, adFoot, &dSigned) != 0)
                    return ax_Fail(acName, 32, "ax_PntProjPln");
                const double adRadial[3] = {adFoot[0] - t.adOrigin[0], adFoot[1] - t.adOrigin[1],
                                            adFoot[2] - t.adOrigin[2]};
                double d[3];
                // A point on the axis has no radial direction of its own.
                if (hxVecUnt(adTol[1], adRadial, d) != 0)
                    for (int j = 0; j < 3; ++j)
                        d[j] = t.adU[j];
                // q runs from the tube's centre to the point. With both radii 2 and a point 1 from
                // the axis at height 1.732, q is -1 along d and 1.732 along the normal: the
                // negative part puts it on the inner half, the positive height above the plane.
                double q[3];
                for (int j = 0; j < 3; ++j)
                    q[j] = p[j] - (t.adOrigin[j] + t.dMajor * d[j]);
                h = st_Dot(q, t.adN);
                bInner = st_Dot(q, d) < 0.0;
            }
            // Points within the tolerance of the plane count for neither side, so an edge lying in
            // the plane does not spoil the result.
            if (bInner && h > adTol[2])
                bAbove = true;
            else if (bInner && h < -adTol[2])
                bBelow = true;
            // Once both sides are seen the answer can no longer change, and *piSide still holds
            // ST_SIDE_NONE.
            if (bAbove && bBelow)
                return 0;
        }
    }
    *piSide = bAbove ? ST_SIDE_ABOVE : bBelow ? ST_SIDE_BELOW : ST_SIDE_NONE;
    return 0;
}

// Deletes the copies it holds unless released.
struct st_CopyGuard {
    // Swapping this vector with an empty one is the release. Until then, any early return deletes
    // the copies made so far.
    std::vector<AX_ELEMENT*> v;
    st_CopyGuard() = default;
    st_CopyGuard(const st_CopyGuard&) = delete;
    st_CopyGuard& operator=(const st_CopyGuard&) = delete;
    ~st_CopyGuard()
    {
        // A destructor has no return code to give, so a failed delete is only a warning.
        for (AX_ELEMENT* p : v)
            if (ax_deltsr(p) != 0)
                ax_Warn("st_AvoidTorusWithInternalDegen", 54, "ax_deltsr");
    }
};

int st_AvoidTorusWithInternalDegen(AX_ELEMENT* pzTSur, int iSwitch, const st_Outputs& zOut)
{
    static const char* const acName = "st_AvoidTorusWithInternalDegen";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iSwitch != AX_DEGEN_SW_TORUS_HALVES && iSwitch != AX_DEGEN_SW_TORUS_RESEAM)
        return ax_Fail(acName, 2, "Invalid Switch");
    zOut.Clear();
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    // Other surface types are no error: the call succeeds with the outputs cleared.
    if (iType != NF_TYPE_TORUS)
        return 0;
    if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
        return ax_Fail(acName, 21, "gm_AttachAnalyticSurface");
    NF_TORUS* pzTorus = nullptr;
    if (ac_GetNbfTorus(pzSurface, &pzTorus) > 0)
        return ax_Fail(acName, 22, "ac_GetNbfTorus");
    if (pzTorus == nullptr)
        return ax_Fail(acName, 23, "failed to get torus analytic expression");
    // Kept by value: the surface may go with the last face moved off it.
    st_TorusData t{};
    if (ac_GetTorusAll(pzTorus, t.adOrigin, t.adU, t.adV, t.adN, &t.dMajor, &t.dMinor, &t.dBegin, &t.dEnd,
                       &t.dBottom, &t.dTop) != 0)
        return ax_Fail(acName, 24, "ac_GetTorusAll");
    // Only equal radii give the collapsed point: with 5 and 5 the inner side of the tube is 0 from
    // the axis. With 5 and 3 it is a circle of radius 2, and the torus is left alone.
    if (std::fabs(t.dMajor - t.dMinor) > adTol[2])
        return 0;
    // floor rather than plain truncation, so that negative angles work too: for a bottom of -PI /
    // 2 the quotient -0.25 becomes -1, the shift is -2 PI and the bottom moves to 1.5 PI. The
    // angles in t are not changed.
    const double dShift = 2.0 * PI * static_cast<int>(std::floor(t.dBottom / (2.0 * PI)));
    if (t.dBottom - dShift > t.dTop - dShift)
        return ax_Fail(acName, 31, "invalid torus data (botang > topang)");

    const bool bHalves = iSwitch == AX_DEGEN_SW_TORUS_HALVES;
    // The collapsed point is at tube angle PI, on the axis, and each range puts it on a border.
    // Halves are 0 to PI and PI to 2 PI, indexed like ST_SIDE_ABOVE and ST_SIDE_BELOW; the single
    // reseamed torus makes a full turn from PI to 3 PI and leaves the second row unused.
    const double adRange[2][2] = {{bHalves ? 0.0 : PI, bHalves ? PI : 3.0 * PI}, {PI, 2.0 * PI}};
    const int nNew = bHalves ? 2 : 1;
    // All new surfaces are built before the first face is moved or a copy is made, so a failure
    // here leaves the faces on their old surface.
    st_Surface azNew[2];
    for (int i = 0; i < nNew; ++i) {
        NF_SURFACE* pz = nullptr;
        if (st_RecalcSurfFromTorusData(pzSurface, t, adRange[i][0], adRange[i][1], &pz) != 0)
            return ax_Fail(acName, 35, "st_RecalcSurfFromTorusData");
        azNew[i].reset(pz);
    }

    int nFace = 0;
    st_Array<AX_ELEMENT*> zFaces;
    if (ax_GetTSurAllFace(pzTSur, &nFace, &zFaces.p) != 0)
        return ax_Fail(acName, 41, "ax_GetTSurAllFace");
    std::vector<AX_ELEMENT*> vOut;
    if (nFace > 0) {
        vOut.reserve(static_cast<size_t>(nFace));
        // A face that cannot be classified or moved costs only a warning and keeps its old
        // surface; the others are still handled.
        for (int i = 0; i < nFace; ++i) {
            int iSide = ST_SIDE_NONE;
            if (st_CheckFaceRegion(zFaces.p[i], iSwitch, t, &iSide) != 0) {
                ax_Warn(acName, 62, "st_CheckFaceRegion");
                continue;
            }
            if (iSide == ST_SIDE_NONE)
                continue;
            // For the reseamed torus the side does not choose a surface; it has only shown that
            // the face does not cross the new seam.
            const NF_SURFACE* pzFor = bHalves ? azNew[iSide].get() : azNew[0].get();
            if (ax_ReplaceFaceBaseSurface(zFaces.p[i], pzFor) != 0) {
                ax_Warn(acName, 63, "ax_ReplaceFaceBaseSurface");
                continue;
            }
            AX_ELEMENT* pzNewTSur = nullptr;
            if (ax_GetFaceTSur(zFaces.p[i], &pzNewTSur) != 0 || pzNewTSur == nullptr)
                return ax_Fail(acName, 65, "ax_GetFaceTSur");
            // One entry for each moved face, in the order of the face list.
            vOut.push_back(pzNewTSur);
        }
        // When no face was moved this reports no change, although new surfaces had been built.
        zOut.Set(vOut.empty() ? 0 : 1, vOut);
        return 0;
    }

    // Without faces there is nothing to sort, so every new surface gets its own copy of the
    // element. The original is deleted only after all copies have their geometry.
    st_CopyGuard zCopies;
    for (int i = 0; i < nNew; ++i) {
        AX_ELEMENT* pzCopy = nullptr;
        if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 52, "ax_CopyTSur");
        zCopies.v.push_back(pzCopy);
        if (ax_UpdateTSurGeometry(pzCopy, azNew[i].get()) != 0)
            return ax_Fail(acName, 53, "ax_UpdateTSurGeometry");
    }
    // Empties the guard, which would otherwise delete the very copies that are handed out below.
    vOut.swap(zCopies.v);
    // The copies are complete by now, so a failed delete of the original does not fail the call.
    if (ax_deltsr(pzTSur) != 0)
        ax_Warn(acName, 55, "ax_deltsr");
    zOut.Set(1, vOut);
    return 0;
}

// Boundaries 1 and 2 are the start and end in u, 3 and 4 those in v. A pole flag is 1 for a pole
// at the start, 2 at the end and 3 at both, so boundary 4 with a v flag of 3 is a pole.
int st_CheckPoleFlag(int iBoundary, int iUPole, int iVPole, int* pbPole)
{
    static const char* const acName = "st_CheckPoleFlag";
    switch (iBoundary) {
    case 1:
        *pbPole = iUPole == 1 || iUPole == 3;
        return 0;
    case 2:
        *pbPole = iUPole == 2 || iUPole == 3;
        return 0;
    case 3:
        *pbPole = iVPole == 1 || iVPole == 3;
        return 0;
    case 4:
        *pbPole = iVPole == 2 || iVPole == 3;
        return 0;
    default:
        return ax_Fail(acName, 11, "Illegal boundary flag");
    }
}

// The curve at the middle of the surface's range in u (iDir 0, running
// along v) or in v (1); null when it is degenerate.
int st_GetNbfIsoCurve(const double adTol[3], int iDir, NF_SURFACE* pzSurface, NW_CURVE** ppzCurve)
{
    static const char* const acName = "st_GetNbfIsoCurve";
    *ppzCurve = nullptr;
    double d0 = 0.0, d1 = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iDir, &d0) != 0)
        return ax_Fail(acName, 11, "ac_GetNbfStartParam");
    if (ac_GetNbfEndParam(pzSurface, iDir, &d1) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfEndParam");
    const double dMid = 0.5 * (d0 + d1);
    const ZB_TOL zTol = st_Zb(adTol);
    st_CurveHolder zCurve;
    if (nfNbsUvv(&zTol, iDir == 0 ? 1 : 2, dMid, dMid, pzSurface, &zCurve.p) != 0 || zCurve.p == nullptr)
        return ax_Fail(acName, 13, "nfNbsUvv");
    // A degenerate middle curve is not an error: the function returns 0 with a null curve, and
    // callers must test the pointer. The holder then frees the curve.
    int bDegen = 0;
    if (nwCvDegn(zCurve.p, &bDegen) != 0)
        return ax_Fail(acName, 14, "nwCvDegn");
    if (bDegen == 0) {
        *ppzCurve = zCurve.p;
        zCurve.p = nullptr;
    }
    return 0;
}

// The distance of the nearest points of two curves and the parameter on
// the first; the slower search only when the iteration fails.
int st_Distance(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, double* pdDist, double* pdParA)
{
    const ZB_TOL zTol = st_Zb(adTol);
    IT_CC_RESULT zRes;
    itInitCCResult(&zRes);
    // The size of the error stack is noted so that, when the quick search fails, only its own
    // messages are dropped and older ones stay.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (itCrvCrvNoLimit(&zTol, pzA, pzB, &zRes) == 0) {
        *pdDist = zRes.dist;
        *pdParA = zRes.t1;
        return 0;
    }
    erClearTo(nKeep);
    double dParB = 0.0;
    return gm_CalcDistBetweenTwoNbc(adTol, pzA, pzB, 0, pdDist, pdParA, &dParB, nullptr);
}

// A parameter brought into the surface's range in that direction, as the
// iso-curve makers want it.
double st_Clamp(const NF_SURFACE* pz, int iDir, double d)
{
    // Both ends start as d itself, so an end that cannot be read does not limit the value. With a
    // range of 0 to 1, a parameter of 1.0000001 becomes 1.
    double d0 = d, d1 = d;
    ac_GetNbfStartParam(pz, iDir, &d0);
    ac_GetNbfEndParam(pz, iDir, &d1);
    return d < d0 ? d0 : d > d1 ? d1 : d;
}

// An iso-curve of zero length inside the surface where two boundary curves
// (or a boundary and the middle iso-curve of a closed direction) meet.
// *piDir 1 breaks in v, 0 in u.
int st_CheckBoundaryCurves(const double adTol[3], NF_SURFACE* pzSurface, int* pbFound, int* piDir, double* pdPar)
{
    // Tries the pair of u boundaries first, then the v pair; the first hit ends the search. A hit
    // needs two things: the curves come closer than adTol[2], and the iso-curve joining them at
    // that place is itself short.
    static const char* const acName = "st_CheckBoundaryCurves";
    *pbFound = 0;
    int iUPole = 0, iVPole = 0, iUClosed = 0, iVClosed = 0;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 2, "gm_CheckNbfPole");
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iUClosed, &iVClosed) != 0)
        return ax_Fail(acName, 3, "gm_CheckNbfOpnCls");
    // Slot 0 stays empty so that the index is the boundary number.
    NW_CURVE* apzBnd[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int b = 1; b <= 4; ++b) {
        int bPole = 0;
        if (st_CheckPoleFlag(b, iUPole, iVPole, &bPole) != 0)
            return ax_Fail(acName, 11, "st_CheckPoleFlag");
        // One pole or degenerate boundary ends the whole check with nothing found: there the
        // collapse is on the border, not inside.
        if (bPole != 0)
            return 0;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, b, &apzBnd[b], &bDegen) != 0 || apzBnd[b] == nullptr)
            return ax_Fail(acName, 12, "ac_GetNbfBndCrv");
        if (bDegen != 0)
            return 0;
    }

    // Boundaries u start and u end (or the middle in u): an iso-curve in v.
    st_CurveHolder zMidU;
    // In a closed direction start and end coincide, so their distance would be zero everywhere and
    // tell nothing. The start is compared with the middle instead.
    if (iUClosed != 0 && st_GetNbfIsoCurve(adTol, 0, pzSurface, &zMidU.p) != 0)
        return ax_Fail(acName, 21, "st_GetNbfIsoCurve");
    if (iUClosed == 0 || zMidU.p != nullptr) {
        double dDist = 0.0, dPar = 0.0;
        if (st_Distance(adTol, apzBnd[1], iUClosed != 0 ? zMidU.p : apzBnd[2], &dDist, &dPar) != 0)
            return ax_Fail(acName, 22, "gm_CalcDistBetweenTwoNbc");
        // dPar was found on boundary 1, which runs along v, so it serves as the v value of the
        // iso-curve and later of the cut.
        if (dDist < adTol[2]) {
            dPar = st_Clamp(pzSurface, 1, dPar);
            st_CurveHolder zIso;
            if (nfUisoCv(pzSurface, dPar, &zIso.p) != 0 || zIso.p == nullptr)
                return ax_Fail(acName, 23, "nfUisoCv");
            // Touching boundaries are not enough: the surface may bulge between them and form a
            // long loop, which is not a collapsed point.
            int bShort = 0;
            if (gm_IsShortCurve(adTol, adTol[2], zIso.p, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
                return ax_Fail(acName, 24, "gm_IsShortCurve");
            if (bShort != 0) {
                *pbFound = 1;
                *piDir = 1;
                *pdPar = dPar;
                return 0;
            }
        }
    }

    // Boundaries v start and v end (or the middle in v): an iso-curve in u.
    st_CurveHolder zMidV;
    if (iVClosed != 0) {
        if (st_GetNbfIsoCurve(adTol, 1, pzSurface, &zMidV.p) != 0)
            return ax_Fail(acName, 31, "st_GetNbfIsoCurve");
        // A degenerate middle curve leaves nothing to measure against. This is the last direction,
        // so the search ends here.
        if (zMidV.p == nullptr)
            return 0;
    }
    double dDist = 0.0, dPar = 0.0;
    if (st_Distance(adTol, apzBnd[3], iVClosed != 0 ? zMidV.p : apzBnd[4], &dDist, &dPar) != 0)
        return ax_Fail(acName, 32, "gm_CalcDistBetweenTwoNbc");
    if (dDist >= adTol[2])
        return 0;
    // Boundary 3 runs along u, so this parameter is a u value.
    dPar = st_Clamp(pzSurface, 0, dPar);
    st_CurveHolder zIso;
    if (nfVisoCv(pzSurface, dPar, &zIso.p) != 0 || zIso.p == nullptr)
        return ax_Fail(acName, 33, "nfVisoCv");
    int bShort = 0;
    if (gm_IsShortCurve(adTol, adTol[2], zIso.p, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
        return ax_Fail(acName, 34, "gm_IsShortCurve");
    if (bShort != 0) {
        *pbFound = 1;
        *piDir = 0;
        *pdPar = dPar;
    }
    return 0;
}

// Outputs are set only when the cut gives at least two pieces; with nothing found the call returns
// 0 and they stay cleared.
int st_BreakSurfaceAtInternalDegen(AX_ELEMENT* pzTSur, const st_Outputs& zOut)
{
    static const char* const acName = "st_BreakSurfaceAtInternalDegen";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    zOut.Clear();
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    int bFound = 0, iDir = -1;
    double dPar = 0.0;
    if (st_CheckBoundaryCurves(adTol, pzSurface, &bFound, &iDir, &dPar) != 0)
        return ax_Fail(acName, 21, "st_CheckBoundaryCurves");
    if (bFound == 0)
        return 0;
    if (iDir != 0 && iDir != 1)
        return ax_Fail(acName, 31, "invalid direction");
    int nPiece = 0;
    st_Array<AX_ELEMENT*> zPieces;
    // Both directions are given the same parameter, but only one has a count of 1: for iDir 1 the
    // u count is 0 and the v count 1, so a single cut is made.
    if (ax_BreakTSur2(pzTSur, iDir == 0 ? 1 : 0, &dPar, iDir == 1 ? 1 : 0, &dPar, &nPiece, &zPieces.p) != 0)
        return ax_Fail(acName, 32, "ax_BreakTSur2");
    // A cut that failed (a parameter at a range end) leaves a null entry.
    std::vector<AX_ELEMENT*> vPiece;
    for (int i = 0; i < nPiece && zPieces.p != nullptr; ++i)
        if (zPieces.p[i] != nullptr)
            vPiece.push_back(zPieces.p[i]);
    // A single remaining piece means that the surface was not divided, so no change is reported.
    if (vPiece.size() > 1)
        zOut.Set(1, vPiece);
    return 0;
}

} // namespace

int ax_BreakSurfaceAtInternalDegen(AX_ELEMENT* pzTSur, int iSwitch, int* pbChanged, int* pnTSur,
                                   AX_ELEMENT*** ppzTSur)
{
    static const char* const acName = "ax_BreakSurfaceAtInternalDegen";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        const st_Outputs zOut{pbChanged, pnTSur, ppzTSur};
        // Done before the switch is looked at, so that an invalid switch also leaves defined
        // outputs.
        zOut.Clear();
        switch (iSwitch) {
        case AX_DEGEN_SW_TORUS_HALVES:
        case AX_DEGEN_SW_TORUS_RESEAM:
            return st_AvoidTorusWithInternalDegen(pzTSur, iSwitch, zOut);
        case AX_DEGEN_SW_BOUNDARY:
            return st_BreakSurfaceAtInternalDegen(pzTSur, zOut);
        default:
            return ax_Fail(acName, 2, "Invalid Switch");
        }
    });
}
