/*
 * Finds and closes the gap at a T-joint, a vertex where two of three edges run on into each other
 * and the third stops short. Detection joins the two horizontal edges into one curve, extends the
 * vertical curve until it meets that curve, and cuts both at the meeting point; it hands back the
 * edges, the joint and three new curves. Repair takes those results, moves the vertex to the joint
 * and gives each edge its new curve, undoing its changes if a step fails. Detection therefore has
 * to run first, and with all its outputs asked for.
 */
#include "vuq_topology/face_division/st_TIntersectionGap.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/continuity/gm_ExtendCurve.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_topology/edge_sequence/ax_CheckEdgeConnectable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <utility>

namespace {

constexpr const char* kDetect = "st_IsExistGapAtJointOfTIntersection";
constexpr const char* kRepair = "st_RepairGapAtJointOfTIntersection";

// Sole owner of one curve, freed at the end of the scope. The many early returns below depend on
// it to leak nothing.
class CurveHolder {
public:
    CurveHolder() = default;
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    ~CurveHolder() { Reset(); }
    // Frees what is held before lending out the address, so a holder can be filled again without
    // losing a curve.
    NW_CURVE** Out()
    {
        Reset();
        return &m_pz;
    }
    NW_CURVE* Get() const { return m_pz; }
    // Hands the curve to the caller, who must free it from then on; the holder is left empty.
    NW_CURVE* Release() { return std::exchange(m_pz, nullptr); }
    void Reset(NW_CURVE* pz = nullptr)
    {
        if (m_pz != nullptr)
            nwFreNbs(&m_pz);
        m_pz = pz;
    }
    // Exchanges owners without freeing. The curve that was replaced goes with the other holder
    // when that one ends.
    void Swap(CurveHolder& o) { std::swap(m_pz, o.m_pz); }

private:
    NW_CURVE* m_pz = nullptr;
};

// Frees an array from ax_calloc-style calls, but not the elements its entries point to, which
// belong to the model.
template <class T>
class ArrayHolder {
public:
    ArrayHolder() = default;
    ArrayHolder(const ArrayHolder&) = delete;
    ArrayHolder& operator=(const ArrayHolder&) = delete;
    ~ArrayHolder()
    {
        void* pv = m_p;
        ax_free(&pv);
    }
    // Unlike CurveHolder this does not free an earlier array, so it is to be used once per holder.
    T** Out() { return &m_p; }
    // There is no range check; the callers compare the count with 3 before they index.
    T& operator[](int i) const { return m_p[i]; }

private:
    T* m_p = nullptr;
};

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Not a failure: the vertex is simply not a joint that this repair handles.
int NotFound(const char* acWhy, int iLine)
{
    // The line comes from the caller, since __LINE__ taken here would be the same for every
    // reason.
    ax_ErrorClear(kDetect, 0, acWhy, __FILE__, iLine);
    return 0;
}

// Splits the curve at t into two pieces when neither would be too short.
int BreakWhereAllowed(const double adTol[3], double dTol5, const NW_CURVE* pzCurve, double t, int iCheckCode,
                      int iBreakCode, bool* pbBroken, CurveHolder* pzFirst, CurveHolder* pzSecond)
{
    *pbBroken = false;
    // When the check says no, the function returns 0 with *pbBroken false and both holders as they
    // were; the caller decides what that means.
    int bOk = 0;
    if (gm_CheckResultOfBreakingNbc(adTol, dTol5, pzCurve, t, &bOk) != 0)
        return ax_Fail(kDetect, iCheckCode, "gm_CheckResultOfBreakingNbc Error");
    if (bOk == 0)
        return 0;
    // The first tolerance is replaced by tolerance 5, the same one the check above used; the other
    // two are passed on.
    const ZB_TOL zBreak{dTol5, adTol[1], adTol[2]};
    if (nwBrkNb3(&zBreak, t, pzCurve, pzFirst->Out(), pzSecond->Out()) != 0 || pzFirst->Get() == nullptr ||
        pzSecond->Get() == nullptr)
        return ax_Fail(kDetect, iBreakCode, "nwBrkNb3 Error");
    *pbBroken = true;
    return 0;
}

// Knots 0 .. 1, then the cubic approximation when it succeeds.
int Tidy(const double adTol[3], CurveHolder* pzCurve)
{
    // Changes the held curve in place, before the approximation reads it.
    if (ax_NormalizeCurve(pzCurve->Get()) != 0)
        return ax_Fail(kDetect, 56, "ax_NormalizeCurve Error");
    CurveHolder zApprox;
    // A negative result is no error: the normalized curve is simply kept.
    const int iRc = mcApNb36(adTol, pzCurve->Get(), zApprox.Out());
    if (iRc > 0)
        return ax_Fail(kDetect, 57, "mcApNb36 Error");
    // After the swap zApprox holds the earlier curve and frees it on return.
    if (iRc == 0 && zApprox.Get() != nullptr)
        pzCurve->Swap(zApprox);
    return 0;
}

} // namespace

// Every output but pbFound may be null. They are written together at the very end, so after an
// error or a "not found" they still have the caller's values. The curves handed out belong to the
// caller; one that was not asked for is freed here.
int st_IsExistGapAtJointOfTIntersection(AX_ELEMENT* pzVertex, double dLargestGap, AX_ELEMENT* apzHorizontal[2],
                                        AX_ELEMENT** ppzVertical, double adJoint[3],
                                        NW_CURVE* apzHorizontalCurve[2], NW_CURVE** ppzVerticalCurve,
                                        int* pbFound)
{
    if (pbFound == nullptr)
        return ax_Fail(kDetect, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3] = {0, 0, 0};
    double dTol0 = 0.0;
    double dTol5 = 0.0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(kDetect, 1, "ax_GetTol Error");
    // Tolerance 0 is the smallest distance that counts as a gap; tolerance 5 goes into the checks
    // on breaking a curve.
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(kDetect, 2, "ax_GetTolByIndex Error");
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        return ax_Fail(kDetect, 3, "ax_GetTolByIndex Error");

    // Three non-degenerate edges and three faces.
    int nEdge = 0;
    ArrayHolder<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(kDetect, 11, "ax_GetVertexAllEdge Error");
    if (nEdge != 3)
        return 0;
    for (int i = 0; i < 3; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(zEdge[i], &pzCurve) != 0)
            return ax_Fail(kDetect, 12, "ax_GetEdgeCurve Error");
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(kDetect, 13, "ax_GetCurveDegenFlag Error");
        // A degenerate edge rules the vertex out, without an error.
        if (iDegen == 1)
            return 0;
    }
    int nFace = 0;
    ArrayHolder<AX_ELEMENT*> zFace;
    if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
        return ax_Fail(kDetect, 14, "ax_GetVertexAllFace Error");
    if (nFace != 3)
        return 0;

    // Every face holds exactly two of the edges.
    AX_ELEMENT* aapzPair[3][2] = {};
    // With three faces and three edges, two edges per face gives three pairs to try below, one for
    // each face.
    for (int f = 0; f < 3; ++f) {
        int nUsed = 0;
        for (int e = 0; e < 3; ++e) {
            AX_ELEMENT* pzLoop = nullptr;
            const int iRc = ax_GetLoopFromFaceAndEdge(zFace[f], zEdge[e], &pzLoop);
            if (iRc > 0)
                return ax_Fail(kDetect, 21, "ax_GetLoopFromFaceAndEdge Error");
            if (iRc == 0) {
                // Guards the two-entry row. nUsed goes on counting, so a face that holds all three
                // edges ends at 3 and is rejected.
                if (nUsed < 2)
                    aapzPair[f][nUsed] = zEdge[e];
                ++nUsed;
            }
        }
        if (nUsed != 2)
            return 0;
    }

    // The first pair that continues itself through the vertex. The face
    // conditions of a join want every face of one edge to hold the other;
    // at a T-joint each horizontal edge has a face that the other lacks, so
    // only the geometry is asked here (the faces were checked above).
    AX_ELEMENT* apzH[2] = {nullptr, nullptr};
    // Tells for each edge of the chosen pair at which of its ends the vertex lies; needed at the
    // end to set the direction of the pieces.
    int32_t aiSide[2] = {0, 0};
    CurveHolder zJoined;
    for (int f = 0; f < 3 && apzH[0] == nullptr; ++f) {
        int iType = 0;
        int32_t aiPairSide[2] = {0, 0};
        CurveHolder zPairCurve;
        const int iRc = ax_CheckEdgeConnectable(pzVertex, aapzPair[f], 0, 0, 0, 0, 1, 1, &iType, aiPairSide,
                                                zPairCurve.Out());
        // A refusal only means that this pair does not continue through the vertex; the next
        // face's pair is tried.
        if (iRc == AX_CONNECT_REFUSED)
            continue;
        if (iRc != 0)
            return ax_Fail(kDetect, 22, "ax_CheckEdgeConnectable Error");
        if (iType == AX_CONNECT_NONE || zPairCurve.Get() == nullptr)
            continue;
        apzH[0] = aapzPair[f][0];
        apzH[1] = aapzPair[f][1];
        aiSide[0] = aiPairSide[0];
        aiSide[1] = aiPairSide[1];
        // Takes the joined curve out of the loop's own holder, which would free it at the end of
        // the pass.
        zJoined.Swap(zPairCurve);
    }
    if (apzH[0] == nullptr)
        return 0;

    // The vertical edge and how far its curve stops from the vertex.
    AX_ELEMENT* pzV = nullptr;
    // The one edge of the three that is not in the pair.
    for (int e = 0; e < 3 && pzV == nullptr; ++e)
        if (zEdge[e] != apzH[0] && zEdge[e] != apzH[1])
            pzV = zEdge[e];
    if (pzV == nullptr)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzV, &pzStart, &pzEnd) != 0)
        return ax_Fail(kDetect, 31, "ax_GetEdgeVertices Error");
    // 1 when the vertex is at the edge's start, 2 at its end. An edge that is closed at this
    // vertex counts as 1.
    const int iEnd = pzStart == pzVertex ? 1 : pzEnd == pzVertex ? 2 : 0;
    if (iEnd == 0)
        return 0;
    NW_CURVE* pzVCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzV, &pzVCurve) != 0 || pzVCurve == nullptr)
        return ax_Fail(kDetect, 32, "ax_GetEdgeGeometryPtr Error");
    double tEnd = 0.0;
    if ((iEnd == 1 ? ac_GetNbcStartParam(pzVCurve, &tEnd) : ac_GetNbcEndParam(pzVCurve, &tEnd)) != 0)
        return ax_Fail(kDetect, 33, "ac_GetNbcStartParam Error");
    double adTerminal[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, tEnd, pzVCurve, adTerminal, nullptr, nullptr) != 0)
        return ax_Fail(kDetect, 34, "ax_gtptvc Error");
    double adVertex[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(kDetect, 35, "ax_GetVertexGeometry Error");
    // d is how far the vertical curve's terminal lies from the vertex point. It decides whether
    // there is a gap and how long the extension gets.
    const double d = Distance(adTerminal, adVertex);
    if (d < dTol0)
        return 0;

    // Extend the vertical curve across the gap, unless it would fold back.
    CurveHolder zExtended;
    // Three times the gap, so that the curve can pass the horizontal one even when it meets it at
    // a slant. A gap of 0.02 gives an extension of 0.06, and the surplus is cut off further down.
    if (gm_ExtendCurveByLength(adTol, pzVCurve, iEnd, 3.0 * d, zExtended.Out(), nullptr) != 0 ||
        zExtended.Get() == nullptr)
        return ax_Fail(kDetect, 41, "gm_ExtendCurveByLength Error");
    // Compares the extended curve with the old one at that end, with a quarter turn as the angle
    // limit.
    int bTurned = 0;
    if (gm_IsCurveTurned(adTol, dTol0, 0.5 * M_PI, pzVCurve, zExtended.Get(), iEnd, &bTurned) != 0)
        return ax_Fail(kDetect, 42, "gm_IsCurveTurned Error");
    if (bTurned != 0)
        return NotFound("cannot extend vertical edge of T-intersection", __LINE__);

    // The two parameters mark where the extended and the joined curve come closest. Both curves
    // are cut there, and the point on the joined one becomes the joint.
    double dExtended = 0.0;
    double tVertical = 0.0;
    double tJoined = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, 0.0, 0, zExtended.Get(), zJoined.Get(), GM_DIST_MINIMUM, &dExtended,
                                  &tVertical, &tJoined, nullptr) != 0)
        return ax_Fail(kDetect, 43, "gm_CalcDistBetweenTwoNbc3 Error");
    if (dExtended > dLargestGap)
        return NotFound("large gap between extended vertical edge and horizontal edge of T-intersection",
                        __LINE__);
    // The same distance without the extension. With tolerance 0 at 0.01, 0.02 before and 0 after
    // is a gap; 0.004 before is none, even if the vertex point itself lies farther off. An
    // extension that ends up farther away than the old curve is not accepted either.
    double dPlain = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, 0.0, 0, pzVCurve, zJoined.Get(), GM_DIST_MINIMUM, &dPlain, nullptr,
                                  nullptr, nullptr) != 0)
        return ax_Fail(kDetect, 43, "gm_CalcDistBetweenTwoNbc3 Error");
    // A vertical curve that already reaches the horizontal one is no gap.
    if (!(dExtended <= dPlain && dPlain >= dTol0))
        return 0;

    // Trim the extension back to the horizontal curve.
    CurveHolder zVertical;
    {
        // The extension was added at the vertex end. With the vertex at the start, the surplus is
        // the first piece and the second is kept; with the vertex at the end it is the other way
        // round.
        bool bBroken = false;
        CurveHolder zFirst, zSecond;
        if (const int iRc =
                BreakWhereAllowed(adTol, dTol5, zExtended.Get(), tVertical, 51, 52, &bBroken, &zFirst, &zSecond))
            return iRc;
        // The break was not allowed because a piece would be too short, so the extended curve is
        // used whole.
        if (!bBroken)
            zVertical.Swap(zExtended);
        else if (iEnd == 1)
            zVertical.Swap(zSecond);
        else
            zVertical.Swap(zFirst);
    }

    // The joint is taken on the joined curve, not on the vertical one, so the horizontal pieces
    // meet in it exactly where they are cut.
    double adP[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, tJoined, zJoined.Get(), adP, nullptr, nullptr) != 0)
        return ax_Fail(kDetect, 53, "ax_gtptvc Error");
    // The vertex has to move to this point, and a move longer than dLargestGap is not made.
    if (Distance(adVertex, adP) > dLargestGap)
        return 0;

    // Split the joined curve at the joint, each piece running like its edge.
    CurveHolder azH[2];
    // Here a break that is not allowed ends the search, unlike for the vertical curve, because
    // each horizontal edge needs a piece of its own.
    bool bBroken = false;
    if (const int iRc = BreakWhereAllowed(adTol, dTol5, zJoined.Get(), tJoined, 54, 55, &bBroken, &azH[0], &azH[1]))
        return iRc;
    if (!bBroken)
        return NotFound("vertex is not on joint of T-intersection", __LINE__);
    for (CurveHolder& z : azH)
        if (const int iRc = Tidy(adTol, &z))
            return iRc;
    // Piece 0 ends at the joint and piece 1 starts there. That fits edge 0 if its end is at the
    // vertex (side 2) and edge 1 if its start is (side 1). With sides 1 and 1, piece 0 is reversed
    // and piece 1 stays.
    for (int i = 0; i < 2; ++i) {
        // The joined curve runs from the first edge's far end to the second's.
        if (aiSide[i] == (i == 0 ? 2 : 1))
            continue;
        CurveHolder zReversed;
        if (nwRevNbs(azH[i].Get(), zReversed.Out()) != 0 || zReversed.Get() == nullptr)
            return ax_Fail(kDetect, 58 + i, "nwRevNbs Error");
        azH[i].Swap(zReversed);
    }

    *pbFound = 1;
    // All checks have passed; from here on nothing can fail, so the outputs are complete or
    // untouched.
    if (apzHorizontal != nullptr) {
        apzHorizontal[0] = apzH[0];
        apzHorizontal[1] = apzH[1];
    }
    if (ppzVertical != nullptr)
        *ppzVertical = pzV;
    if (adJoint != nullptr)
        for (int k = 0; k < 3; ++k)
            adJoint[k] = adP[k];
    // The caller must free these two curves and the vertical one below.
    if (apzHorizontalCurve != nullptr) {
        apzHorizontalCurve[0] = azH[0].Release();
        apzHorizontalCurve[1] = azH[1].Release();
    }
    if (ppzVerticalCurve != nullptr)
        *ppzVerticalCurve = zVertical.Release();
    return 0;
}

// Expects the edges and curves in the order detection gave them, each curve running like its edge.
// The new curves are not freed here, so they stay the caller's to free.
int st_RepairGapAtJointOfTIntersection(AX_ELEMENT* pzVertex, AX_ELEMENT* apzHorizontal[2], AX_ELEMENT* pzVertical,
                                       const double adJoint[3], NW_CURVE* apzHorizontalCurve[2],
                                       NW_CURVE* pzVerticalCurve, int* pbRepaired)
{
    if (pbRepaired == nullptr)
        return ax_Fail(kRepair, 1, "NULL pointer");
    *pbRepaired = 0;
    // All three curves are required, so a null output in the detection call cannot be passed on to
    // here.
    if (apzHorizontal == nullptr || pzVertical == nullptr || adJoint == nullptr || apzHorizontalCurve == nullptr ||
        pzVerticalCurve == nullptr || apzHorizontalCurve[0] == nullptr || apzHorizontalCurve[1] == nullptr)
        return ax_Fail(kRepair, 1, "NULL pointer");

    // The old point and copies of the old curves are collected before the first change. A failure
    // up to that point returns with nothing to undo.
    double adOld[3] = {0, 0, 0};
    if (ax_GetVertexGeometry(pzVertex, adOld) != 0)
        return ax_Fail(kRepair, 11, "ax_GetVertexGeometry Error");
    AX_ELEMENT* const apzEdge[3] = {apzHorizontal[0], apzHorizontal[1], pzVertical};
    NW_CURVE* const apzNew[3] = {apzHorizontalCurve[0], apzHorizontalCurve[1], pzVerticalCurve};
    CurveHolder azSaved[3];
    // Reading a curve fails with 12, 14 or 16 and copying it with 13, 15 or 17, so the code tells
    // the edge.
    for (int i = 0; i < 3; ++i) {
        NW_CURVE* pzOld = nullptr;
        if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzOld) != 0 || pzOld == nullptr)
            return ax_Fail(kRepair, 12 + 2 * i, "ax_GetEdgeGeometryPtr Error");
        // A copy is needed, as the pointer leads to the edge's own geometry, which is about to be
        // replaced.
        if (nwCpyNbs(pzOld, azSaved[i].Out()) != 0 || azSaved[i].Get() == nullptr)
            return ax_Fail(kRepair, 13 + 2 * i, "nwCpyNbs Error");
    }
    // Checked ahead of the edits, so a vertex without a point ends here and needs no rollback.
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(kRepair, 21, "ax_GetVertexPoint Error");

    int iRc = 0;
    // Numbers the edge being replaced and gives its error code: 23 and 24 for the horizontal
    // edges, 25 for the vertical one.
    int nReplaced = 0;
    // The vertex goes first; if it cannot be moved, no edge is replaced.
    if (ax_ReplaceVertexGeometry(pzVertex, adJoint) != 0) {
        iRc = ax_Fail(kRepair, 22, "ax_ReplaceVertexGeometry Error");
    } else {
        for (; nReplaced < 3; ++nReplaced)
            if (ax_ReplaceEdgeGeometry(apzEdge[nReplaced], apzNew[nReplaced]) != 0) {
                iRc = ax_Fail(kRepair, 23 + nReplaced, "ax_ReplaceEdgeGeometry Error");
                break;
            }
    }
    if (iRc == 0) {
        *pbRepaired = 1;
        return 0;
    }
    // Put back what was there; a restore that fails too is recorded.
    if (ax_ReplaceVertexGeometry(pzVertex, adOld) != 0)
        ax_ErrorPush(kRepair, iRc, "ax_ReplaceVertexGeometry Error", __FILE__, __LINE__);
    // All three edges are written back, also those the loop did not reach; they receive a copy of
    // the curve they still have.
    for (int i = 0; i < 3; ++i)
        if (ax_ReplaceEdgeGeometry(apzEdge[i], azSaved[i].Get()) != 0)
            ax_ErrorPush(kRepair, iRc, "ax_ReplaceEdgeGeometry Error", __FILE__, __LINE__);
    // Still the code of the step that failed first; a failed restore adds to the error stack but
    // does not change it.
    return iRc;
}
