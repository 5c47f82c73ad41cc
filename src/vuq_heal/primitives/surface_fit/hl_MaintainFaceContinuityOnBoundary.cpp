/*
 * Reshapes the surface of one face near an edge so that it joins the face across that edge at the
 * wanted continuity level. The boundary check first picks the face to change and its neighbour,
 * and the chosen surface is then copied into a form that can be modified. A loop modifies a
 * working copy, tests the result and, when a test fails, inserts a knot where it failed and starts
 * again from the refined copy. The model's surface is replaced only after a result has passed the
 * tests its level asks for, so running out of rounds leaves it as it was.
 */
#include "vuq_heal/primitives/surface_fit/hl_MaintainFaceContinuityOnBoundary.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/surface_shape/ax_CheckDuplicateNbf.h"
#include "vuq_geometry/interface/continuity/gm_MaintainNbfBoundaryContinuity.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_CheckAngleBetweenSurfaces.h"
#include "vuq_geometry/interface/query/surface/gm_CheckG2BetweenSurfaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

constexpr const char* kName = "hl_MaintainFaceContinuityOnBoundary";
constexpr double kDegToRad = 0.017453292519943295;
// The negative codes are outcomes and not errors: they are returned without a call to ax_Fail,
// while positive codes are recorded.
constexpr int kNotTwoUvcs = -1;
constexpr int kOnNoSide = -2;
constexpr int kNotReached = -100;

// Sides of a surface's parameter rectangle.
enum : int { SIDE_NONE = 0, SIDE_U_BEGIN = 1, SIDE_U_END = 2, SIDE_V_BEGIN = 3, SIDE_V_END = 4 };

// The cast relies on ZB_TOL being laid out as three doubles in the order of adTol. The result
// points into the caller's array and lives no longer than it.
const ZB_TOL* st_Zb(const double adTol[3]) { return reinterpret_cast<const ZB_TOL*>(adTol); }

// Flags and sides are numbered differently: flag 1 is side 3 and flag 3 is side 1. A flag outside
// the eight listed, such as the -1 it is initialised with, gives SIDE_NONE.
int st_SideOfFlag(int iFlag)
{
    switch (iFlag) {
    case 1: case 11: return SIDE_V_BEGIN;
    case 2: case 12: return SIDE_V_END;
    case 3: case 13: return SIDE_U_BEGIN;
    case 4: case 14: return SIDE_U_END;
    default: return SIDE_NONE;
    }
}

// A knot inserted into a held surface: nfInsNt frees and replaces the
// record it is given on success only.
int st_InsertKnot(const double adTol[3], int iDir, double t, na::SurfaceHolder* pzSurface)
{
    // iDir is 1 for u and 2 for v here, while the ac_ getters take 0 and 1, so callers must
    // convert.
    NF_SURFACE* pz = pzSurface->Get();
    int32_t iIndex = 0;
    const int iRc = nfInsNt(st_Zb(adTol), iDir, t, &iIndex, &pz);
    // When the pointer has changed, the holder's old record is already freed. Release has to come
    // before Reset, or the holder would free that record a second time.
    if (iRc == 0 && pz != pzSurface->Get()) {
        pzSurface->Release();
        pzSurface->Reset(pz);
    }
    return iRc;
}

// Filled completely only when st_CheckBoundary returns 0. The element pointers refer to the model
// and are not owned here.
struct Boundary {
    int iSide = SIDE_NONE;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzNeighbourTSur = nullptr;
    int bSameDirection = 0;
};

// Which of the edge's two faces lies with the edge on a side of its
// surface, and that side. 0; -1 not two uv-curves; -2 on no side (also
// both uv-curves on one face: the surface would be its own neighbour);
// positive a failure.
int st_CheckBoundary(const double adTol[3], AX_ELEMENT* pzEdge, Boundary* pz)
{
    const char* const acName = "st_CheckBoundary";
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, &ppzUvc) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // The list is copied and freed at once, so that the many returns below need no cleanup. A null
    // list or a count of zero gives an empty vector, which ends as kNotTwoUvcs.
    const std::vector<AX_ELEMENT*> vUvc(ppzUvc, ppzUvc + (ppzUvc != nullptr && nUvc > 0 ? nUvc : 0));
    void* pv = ppzUvc;
    ax_free(&pv);
    if (vUvc.size() != 2)
        return kNotTwoUvcs;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    int aiSide[2] = {SIDE_NONE, SIDE_NONE}, aiDirection[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(vUvc[i], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcLoop");
        if (ax_GetLoopFace(pzLoop, &apzFace[i]) != 0 || apzFace[i] == nullptr)
            return ax_Fail(acName, 13, "ax_GetLoopFace");
        // The flags are set on the face before the uv curve's flag is read, so this call must stay
        // ahead of ax_GetUvcBndFlag.
        if (ax_SetBoundaryFlagToFace(adTol, apzFace[i]) != 0)
            return ax_Fail(acName, 14, "ax_SetBoundaryFlagToFace");
        int iFlag = -1;
        if (ax_GetUvcBndFlag(vUvc[i], &iFlag) != 0)
            return ax_Fail(acName, 15, "ax_GetUvcBndFlag");
        aiSide[i] = st_SideOfFlag(iFlag);
        if (ax_GetUvcDirectionFlag(vUvc[i], &aiDirection[i]) != 0)
            return ax_Fail(acName, 16, "ax_GetUvcDirectionFlag");
    }
    if (apzFace[0] == apzFace[1])
        return kOnNoSide;
    // The first uv curve wins when both lie on a side. With sides {SIDE_NONE, SIDE_V_END} k is 1,
    // so face 1 is modified and the surface at 1 - k = 0 is the neighbour; k = 2 means that
    // neither qualifies.
    const size_t k = aiSide[0] != SIDE_NONE ? 0 : aiSide[1] != SIDE_NONE ? 1 : 2;
    if (k == 2)
        return kOnNoSide;
    if (ax_GetUvcTSur(vUvc[k], &pz->pzTSur) != 0 || pz->pzTSur == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcTSur");
    if (ax_GetUvcTSur(vUvc[1 - k], &pz->pzNeighbourTSur) != 0 || pz->pzNeighbourTSur == nullptr)
        return ax_Fail(acName, 22, "ax_GetUvcTSur");
    pz->iSide = aiSide[k];
    pz->pzFace = apzFace[k];
    pz->bSameDirection = aiDirection[0] == aiDirection[1] ? 1 : 0;
    return 0;
}

// The face's surface as the modification takes it: a non-rational bicubic
// with Bezier knots reset and removable knots removed, anything else
// approximated by a non-rational surface.
int st_PrepareNbfForFit(const double adTol[3], const NF_SURFACE* pzSurface, na::SurfaceHolder* pzOut)
{
    const char* const acName = "st_PrepareNbfForFit";
    na::SurfaceHolder zCopy;
    // Work starts on a copy because the surface passed in still belongs to the model.
    if (nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(acName, 11, "nfCpyNbf");
    int iOrderU = 0, iOrderV = 0, bRationalU = 0, bRationalV = 0;
    if (ac_GetNbfOrder(zCopy.Get(), 0, &iOrderU) != 0 || ac_GetNbfOrder(zCopy.Get(), 1, &iOrderV) != 0)
        return ax_Fail(acName, 32, "ac_GetNbfOrder");
    if (ac_GetNbfRational(zCopy.Get(), 0, &bRationalU) != 0 || ac_GetNbfRational(zCopy.Get(), 1, &bRationalV) != 0)
        return ax_Fail(acName, 33, "ac_GetNbfRational");
    // Order 4 is degree 3. Both directions must be cubic and non-rational; a surface that is
    // rational in just one direction already takes the approximation below.
    if (iOrderU == 4 && iOrderV == 4 && bRationalU == 0 && bRationalV == 0) {
        na::SurfaceHolder zReset;
        const int iReset = ax_ResetKnotForBezierSurface(zCopy.Get(), zReset.Out());
        if (iReset > 0)
            return ax_Fail(acName, 11, "ax_ResetKnotForBezierSurface");
        // A negative code, or no surface returned, means there is nothing reset to use, and the
        // copy itself goes on. The knot removal below falls back in the same way on its own input.
        if (iReset < 0 || zReset.Get() == nullptr)
            zReset.Reset(zCopy.Release());
        int nU = 0, nV = 0;
        na::SurfaceHolder zReduced;
        if (ax_RemoveKnotsFromSurface(adTol, zReset.Get(), &nU, &nV, zReduced.Out()) != 0)
            return ax_Fail(acName, 12, "ax_RemoveKnotsFromSurface");
        pzOut->Reset(zReduced.Get() != nullptr ? zReduced.Release() : zReset.Release());
        return 0;
    }
    na::SurfaceHolder zApprox;
    // Only a positive code is a failure; zero or a negative one is accepted as long as a surface
    // came back.
    if (mkApNb38(adTol, zCopy.Get(), zApprox.Out()) > 0 || zApprox.Get() == nullptr)
        return ax_Fail(acName, 41, "mkApNb38");
    pzOut->Reset(zApprox.Release());
    return 0;
}

// Few control points give the modification no room: the surface is raised
// to order 4 where it is below.
int st_AddControlPoints(const double adTol[3], int nU, int nV, na::SurfaceHolder* pzSurface)
{
    const char* const acName = "st_AddControlPoints";
    // Both counts must exceed 6 for the surface to be left alone: 7 by 7 returns here, 7 by 6 goes
    // on. Raising is decided per direction, so a surface of orders 4 and 2 is raised in v only.
    if (nU > 6 && nV > 6)
        return 0;
    for (int iDir = 0; iDir < 2; ++iDir) {
        int iOrder = 0;
        if (ac_GetNbfOrder(pzSurface->Get(), iDir, &iOrder) != 0)
            return ax_Fail(acName, iDir + 1, "ac_GetNbfOrder");
        if (iOrder >= 4)
            continue;
        na::SurfaceHolder zRaised;
        if (nfDupNbf(st_Zb(adTol), iDir, 4, pzSurface->Get(), zRaised.Out()) != 0)
            return ax_Fail(acName, 3 + 2 * iDir, "nfDupNbf");
        if (zRaised.Get() == nullptr)
            return ax_Fail(acName, 4 + 2 * iDir, "nfDupNbf");
        pzSurface->Reset(zRaised.Release());
    }
    int nNewU = 0, nNewV = 0;
    if (ac_GetNbfNumCpt(pzSurface->Get(), 0, &nNewU) != 0)
        return ax_Fail(acName, 7, "ac_GetNbfNumCpt");
    if (ac_GetNbfNumCpt(pzSurface->Get(), 1, &nNewV) != 0)
        return ax_Fail(acName, 8, "ac_GetNbfNumCpt");
    return 0;
}

// One knot in the span next to the side, so that the next modification
// reaches less far into the surface.
int st_InsertKnotNearBnd(const double adTol[3], int iSide, na::SurfaceHolder* pzSurface)
{
    const char* const acName = "st_InsertKnotNearBnd";
    const bool bU = iSide == SIDE_U_BEGIN || iSide == SIDE_U_END;
    const bool bBegin = iSide == SIDE_U_BEGIN || iSide == SIDE_V_BEGIN;
    const int iDir = bU ? 0 : 1, iBase = bU ? 0 : 4;
    int iOrder = 0, nCpt = 0;
    // The count must be at least the order, or the span looked up below would not exist. iBase
    // keeps the codes of the directions apart: 1, 3, 4 for u and 5, 7, 8 for v.
    if (ac_GetNbfOrder(pzSurface->Get(), iDir, &iOrder) != 0 || ac_GetNbfNumCpt(pzSurface->Get(), iDir, &nCpt) != 0 ||
        iOrder < 1 || nCpt < iOrder)
        return ax_Fail(acName, iBase + 1, "ac_GetNbfNumCpt");
    // The first real span starts at knot order - 1 and the last at knot count - 1, counted from 0.
    // With order 4 and 6 control points these are knots 3 to 4 at the beginning and 5 to 6 at the
    // end; a last span from 0.8 to 1 gets its knot at 0.9.
    const int i0 = bBegin ? iOrder - 1 : nCpt - 1;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbfKnot(pzSurface->Get(), iDir, i0, &t0) != 0 || ac_GetNbfKnot(pzSurface->Get(), iDir, i0 + 1, &t1) != 0)
        return ax_Fail(acName, iBase + 3, "ac_GetNbfKnot");
    if (st_InsertKnot(adTol, iDir + 1, 0.5 * (t0 + t1), pzSurface) != 0)
        return ax_Fail(acName, iBase + 4, "nfInsNt");
    return 0;
}

// One knot along the side, in the middle of the span of the side's curve
// that holds the point of the edge curve at t.
int st_InsertKnotOnBoundary(const double adTol[3], int iSide, const NW_CURVE* pzEdgeCurve, double t,
                            na::SurfaceHolder* pzSurface)
{
    const char* const acName = "st_InsertKnotOnBoundary";
    na::CurveHolder zSide;
    int bDegenerate = 0;
    if (nfEdgeCv(pzSurface->Get(), iSide, zSide.Out(), &bDegenerate) != 0 || zSide.Get() == nullptr)
        return ax_Fail(acName, 1, "nfEdgeCv");
    double adPoint[3] = {0, 0, 0};
    // The parameter t belongs to the edge's curve, and the side's curve has its own parameters.
    // The point is therefore evaluated on the one and projected onto the other before the span is
    // looked up.
    if (nwGtPtVc(st_Zb(adTol), 0, t, pzEdgeCurve, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "nwGtPtVc");
    double dParam = 0.0;
    if (ax_cvprp0(adTol, adTol[1], zSide.Get(), adPoint, &dParam, nullptr, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_cvprp0");
    int32_t iSpan = 0;
    if (nwGetIs(st_Zb(adTol), dParam, &iSpan, zSide.Get()) != 0)
        return ax_Fail(acName, 4, "nwGetIs");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcKnot(zSide.Get(), iSpan, &t0) != 0)
        return ax_Fail(acName, 6, "ac_GetNbcKnot");
    if (ac_GetNbcKnot(zSide.Get(), iSpan + 1, &t1) != 0)
        return ax_Fail(acName, 7, "ac_GetNbcKnot");
    // The side curves of u sides run in v.
    const bool bAlongV = iSide == SIDE_U_BEGIN || iSide == SIDE_U_END;
    // A knot that divides a u side has to go into v, and the reverse. On SIDE_U_END with a span
    // from 0.25 to 0.5, the v knot 0.375 is inserted.
    if (st_InsertKnot(adTol, bAlongV ? 2 : 1, 0.5 * (t0 + t1), pzSurface) != 0)
        return ax_Fail(acName, bAlongV ? 12 : 11, "nfInsNt");
    return 0;
}

int Fail(int iCode, const char* acCallee) { return ax_Fail(kName, iCode, acCallee); }

int st_Maintain(const double adTol[3], double dDuplicateTol, double dAngleTol, double dG2Tol, AX_ELEMENT* pzEdge,
                int iLevel, int* pbModified, AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzFace)
{
    Boundary zB;
    // A negative outcome passes through unchanged, while every positive code of the boundary check
    // becomes 2.
    if (const int iRc = st_CheckBoundary(adTol, pzEdge, &zB))
        return iRc > 0 ? Fail(2, "st_CheckBoundary") : iRc;

    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return Fail(3, "ax_GetEdgeGeometryPtr");
    // Both pointers refer to geometry held by the model. They are not freed here, and the surface
    // to be changed is worked on through copies.
    NF_SURFACE *pzNeighbour = nullptr, *pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(zB.pzNeighbourTSur, &pzNeighbour) != 0 || pzNeighbour == nullptr)
        return Fail(4, "ax_GetTSurGeometryPtr");
    if (ax_GetTSurGeometryPtr(zB.pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return Fail(5, "ax_GetTSurGeometryPtr");
    // Oriented against the face as the two faces meet, for the checks.
    na::SurfaceHolder zNeighbourCopy;
    // Only the angle and curvature checks use this copy; the modification itself is given the
    // neighbour as stored. Equal direction flags of the two uv curves select nfTrpNbf, different
    // ones a plain copy.
    if (zB.bSameDirection != 0) {
        if (nfTrpNbf(pzNeighbour, zNeighbourCopy.Out()) != 0 || zNeighbourCopy.Get() == nullptr)
            return Fail(7, "nfTrpNbf");
    } else if (nfCpyNbf(pzNeighbour, zNeighbourCopy.Out()) != 0 || zNeighbourCopy.Get() == nullptr) {
        return Fail(6, "nfCpyNbf");
    }

    na::SurfaceHolder zFit;
    if (st_PrepareNbfForFit(adTol, pzSurface, &zFit) != 0)
        return Fail(50, "st_PrepareNbfForFit");
    int nU = 0, nV = 0;
    if (ac_GetNbfNumCpt(zFit.Get(), 0, &nU) != 0 || ac_GetNbfNumCpt(zFit.Get(), 1, &nV) != 0)
        return Fail(1, "ac_GetNbfNumCpt");
    // The round limit comes from the counts before any raising of the order, so a 4 by 4 surface
    // gets at most 8 rounds.
    const int nLimit = nU + nV;
    if (st_AddControlPoints(adTol, nU, nV, &zFit) != 0)
        return Fail(11, "st_AddControlPoints");
    na::SurfaceHolder zWork;
    // Two surfaces are kept from here on: zFit stays unchanged as the reference for the deviation
    // test, and zWork collects the inserted knots.
    if (nfCpyNbf(zFit.Get(), zWork.Out()) != 0 || zWork.Get() == nullptr)
        return Fail(51, "nfCpyNbf");

    // The angle check reports radians, so the tolerance is converted once: 0.5 degrees becomes
    // about 0.0087.
    const double dAngleRad = dAngleTol * kDegToRad;
    // A level outside the range is clamped and not refused: -3 is treated as C0 and 5 as G2.
    const int iOrder = iLevel < HL_CONTINUITY_C0   ? HL_CONTINUITY_C0
                       : iLevel > HL_CONTINUITY_G2 ? HL_CONTINUITY_G2
                                                   : iLevel;
    na::SurfaceHolder zResult;
    bool bReached = false;
    for (int iRound = 0; iRound < nLimit && !bReached; ++iRound) {
        // Each round modifies zWork and not the previous result, so refinements add up from round
        // to round while rejected modifications are dropped.
        const int iModify =
            gm_MaintainNbfBoundaryContinuity(adTol, pzNeighbour, zWork.Get(), zB.iSide, iOrder, zResult.Out());
        if (iModify != 0 || zResult.Get() == nullptr)
            return Fail(61, "gm_MaintainNbfBoundaryContinuity");
        int bDuplicate = 0;
        // The deviation is measured from the prepared surface zFit, not from the surface stored in
        // the face. This test comes first, because a result that strays too far is rejected
        // however well it meets the neighbour.
        if (gm_CheckDuplicateNbf(adTol, dDuplicateTol, zResult.Get(), zFit.Get(), &bDuplicate) != 0)
            return Fail(62, "gm_CheckDuplicateNbf");
        if (bDuplicate == 0) {
            // The change spread too far from the side.
            if (st_InsertKnotNearBnd(adTol, zB.iSide, &zWork) != 0)
                return Fail(63, "st_InsertKnotNearBnd");
            continue;
        }
        // For C0 there is no check along the edge: a result that passes the deviation test is
        // accepted.
        if (iOrder == HL_CONTINUITY_C0) {
            bReached = true;
            continue;
        }
        double dMaxAngle = 0.0, dMaxParam = 0.0;
        if (gm_CheckAngleBetweenSurfaces(adTol, pzCurve, zNeighbourCopy.Get(), zResult.Get(), nullptr, nullptr,
                                         nullptr, nullptr, nullptr, &dMaxAngle, &dMaxParam, nullptr) != 0)
            return Fail(64, "gm_CheckAngleBetweenSurfaces");
        // The knot goes where the angle is largest, which gives the next modification more freedom
        // at the worst place. An angle equal to the tolerance passes.
        if (dMaxAngle > dAngleRad) {
            if (st_InsertKnotOnBoundary(adTol, zB.iSide, pzCurve, dMaxParam, &zWork) != 0)
                return Fail(65, "st_InsertKnotOnBoundary");
            continue;
        }
        if (iOrder == HL_CONTINUITY_G1) {
            bReached = true;
            continue;
        }
        double dWorstParam = 0.0, dWorstDiff = 0.0;
        // Curvature is compared only once the angle is within tolerance; dAngleRad is handed on to
        // this check as well.
        if (gm_CheckG2BetweenSurfaces(adTol, dAngleRad, pzCurve, zNeighbourCopy.Get(), zResult.Get(), nullptr,
                                      nullptr, nullptr, nullptr, &dWorstParam, &dWorstDiff) != 0)
            return Fail(66, "gm_CheckG2BetweenSurfaces");
        if (dWorstDiff > dG2Tol) {
            if (st_InsertKnotOnBoundary(adTol, zB.iSide, pzCurve, dWorstParam, &zWork) != 0)
                return Fail(67, "st_InsertKnotOnBoundary");
            continue;
        }
        bReached = true;
    }
    // A knot inserted in the last round is never tried, since no modification follows it. The
    // model's surfaces have not been replaced at this point.
    if (!bReached)
        return kNotReached;

    // Faces that share the trimmed surface keep the old one.
    AX_ELEMENT* pzTSur = nullptr;
    // Unsharing waits until a result is accepted. The trimmed surface it returns is the one to
    // update and report, as it may differ from the one found by the boundary check.
    if (ax_UnshareBaseSurface(zB.pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return Fail(89, "ax_UnshareBaseSurface");
    // The surface is passed with Get and not Release, so zResult still owns its record after the
    // call.
    if (ax_UpdateTSurGeometry(pzTSur, zResult.Get()) != 0)
        return Fail(90, "ax_UpdateTSurGeometry");
    *pbModified = 1;
    if (ppzTSur != nullptr)
        *ppzTSur = pzTSur;
    if (ppzFace != nullptr)
        *ppzFace = zB.pzFace;
    return 0;
}

} // namespace

int hl_MaintainFaceContinuityOnBoundary(const double adTol[3], double dDuplicateTol, double dAngleTol,
                                        double dG2Tol, AX_ELEMENT* pzEdge, int iLevel, int* pbModified,
                                        AX_ELEMENT** ppzTSur, AX_ELEMENT** ppzFace)
{
    // pbModified has to be tested before it is written. On this return none of the outputs has
    // been touched.
    if (pbModified == nullptr || adTol == nullptr || pzEdge == nullptr)
        return Fail(1, "NULL pointer");
    *pbModified = 0;
    // The outputs are cleared before the work starts and filled only after the new surface is
    // stored, so any other ending leaves them 0 and null.
    if (ppzTSur != nullptr)
        *ppzTSur = nullptr;
    if (ppzFace != nullptr)
        *ppzFace = nullptr;
    return KXU_GUARD_RC(kName, 99, [&] {
        return st_Maintain(adTol, dDuplicateTol, dAngleTol, dG2Tol, pzEdge, iLevel, pbModified, ppzTSur, ppzFace);
    });
}

// For callers that do not need the modified face; the null passed on is allowed for ppzFace.
int hl_MaintainFaceContinuityOnBoundary(const double adTol[3], double dDuplicateTol, double dAngleTol,
                                        double dG2Tol, AX_ELEMENT* pzEdge, int iLevel, int* pbModified,
                                        AX_ELEMENT** ppzTSur)
{
    return hl_MaintainFaceContinuityOnBoundary(adTol, dDuplicateTol, dAngleTol, dG2Tol, pzEdge, iLevel, pbModified,
                                               ppzTSur, nullptr);
}
