/*
 * Two chains of edges are turned into one seam: the call measures how far the chains lie apart and
 * hands all their edges to the stitching at a tolerance derived from that distance. Joined copies
 * of the edge curves serve the measurement only. Survive priorities and forbid-change marks must
 * be set before the stitching, because they steer which edge remains and which vertices stay put.
 * One restorer object records each of these changes and undoes them when the call is left, by a
 * return or by an exception. The two shorter entry points forward to the full one with these
 * options switched off.
 */
#include "vuq_topology/curve_projection/ax_ForceToStitch2SetOfEdges.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/ax_HandleEdgeSurvivePriorityForStitch.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Failures in joining the curves are logged under this name too, whichever entry point was called.
const char* const NAME = "ax_ForceToStitch2SetOfEdges2";

// With set 1 surviving, its edges get 10 and those of set 2 get 1; with set 2 surviving the values
// are swapped.
enum : int { PRIORITY_SURVIVES = 10, PRIORITY_YIELDS = 1 };

// nwFreNbs wants the address of the pointer, so it gets that of the by-value parameter; the
// unique_ptr has given up its own pointer by then.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// 0 stands for "no id", for a null element as well as for a failed query. Callers that need the id
// treat 0 as an error.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// What the call changes on edges and vertices, taken back on every way out:
// a priority is removed from an edge that had none before and set back to
// its old value on one that had; each forbid-change mark made for the call
// is deleted, so that marks held before stay, also on vertices merged into
// others meanwhile. Everything is remembered by id: stitching deletes edges
// and vertices.
class st_Restorer {
public:
    st_Restorer() = default;
    // A copy would undo the same changes a second time, so copying is ruled out.
    st_Restorer(const st_Restorer&) = delete;
    st_Restorer& operator=(const st_Restorer&) = delete;
    ~st_Restorer()
    {
        // An exception leaving a destructor during unwinding would end the program, so Restore
        // runs inside the logging wrapper.
        KxuLogClear("st_Restorer", "restoring priorities and marks", __FILE__, __LINE__, [&] { Restore(); });
    }

    // Sets the priority, remembering the edge's own first.
    void SetPriority(AX_ELEMENT* pzEdge, int iPriority)
    {
        const int32_t iId = st_IdOf(pzEdge);
        if (iId == 0)
            AX_RAISE("ax_getidx");
        // Only the first call for an edge records its old priority. If an edge with priority 3
        // stands in both sets, it is set to 10 and then to 1, but the record stays {true, 3} and 3
        // is what comes back. The record is made before the change, so a failed set is covered
        // too.
        if (m_mPriority.count(iId) == 0) {
            int iOld = 0, bExist = 0;
            if (ax_GetEdgeSurvivePriorityForStitch(pzEdge, &iOld, &bExist) != 0)
                AX_RAISE("ax_GetEdgeSurvivePriorityForStitch");
            m_mPriority[iId] = {bExist != 0, iOld};
        }
        if (ax_SetEdgeSurvivePriorityForStitch(pzEdge, iPriority) != 0)
            AX_RAISE("ax_SetEdgeSurvivePriorityForStitch");
    }
    // An edge the stitching made: it had no priority before the call.
    void NoteNewEdge(AX_ELEMENT* pzEdge)
    {
        const int32_t iId = st_IdOf(pzEdge);
        if (iId == 0)
            AX_RAISE("ax_getidx");
        // The entry {false, 0} makes Restore remove the priority. emplace leaves an entry already
        // held for this id alone.
        m_mPriority.emplace(iId, std::make_pair(false, 0));
    }
    // Marks an unmarked vertex and remembers the mark made for it.
    void Fix(AX_ELEMENT* pzVertex)
    {
        if (pzVertex == nullptr)
            return;
        int bForbid = 0;
        if (ax_IsElementForbidChange(pzVertex, &bForbid, nullptr) != 0)
            AX_RAISE("ax_IsElementForbidChange");
        // Neighbouring edges of a chain share a vertex, so the second visit ends here and no
        // second mark is made. A mark held before the call ends here as well and is never
        // recorded, which is why Restore can't delete it.
        if (bForbid)
            return;
        // The body is kept with the mark because the vertex may be gone by the time the mark is
        // looked up again.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzVertex, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        if (ax_MarkForbidChangeElement(pzVertex, AX_FORBID_TYPE_PLAIN) != 0)
            AX_RAISE("ax_MarkForbidChangeElement");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetElmRelatedAttribute(pzVertex, AX_FORBID_CHANGE_ATTR_TYPE, &n, &apz);
        const std::vector<AX_ELEMENT*> vMark = st_Take(n, apz);
        // The vertex carried no mark a moment ago, so the first attribute of this type is the one
        // just made.
        if (iRc != 0 || vMark.empty())
            AX_RAISE("ax_GetElmRelatedAttribute");
        m_vMark.emplace_back(pzBody, st_IdOf(vMark.front()));
    }

private:
    void Restore()
    {
        for (const auto& z : m_mPriority) {
            AX_ELEMENT* pzEdge = nullptr;
            // An edge that was stitched away is no longer found by its id and needs no restoring.
            if (ax_ckegid(z.first, &pzEdge) != 0 || pzEdge == nullptr)
                continue;
            const int iRc = z.second.first ? ax_SetEdgeSurvivePriorityForStitch(pzEdge, z.second.second)
                                           : ax_RemoveEdgeSurvivePriorityForStitch(pzEdge);
            // A failure is only warned about, so that the remaining edges and marks still get
            // their turn.
            if (iRc != 0)
                ax_Warn("st_Restorer", iRc, "ax_RemoveEdgeSurvivePriorityForStitch");
        }
        for (const auto& z : m_vMark) {
            AX_ELEMENT* pzMark = nullptr;
            // The mark is looked up by id in the body, not through its vertex, so it is also found
            // after a merge has moved it to another vertex.
            if (ax_CheckAttrIdInOwner(z.second, z.first, &pzMark) != 0 || pzMark == nullptr)
                continue;
            if (const int iRc = ax_delatr(&pzMark); iRc != 0)
                ax_Warn("st_Restorer", iRc, "ax_delatr");
        }
    }

    // Edge id to (had a priority before the call, its old value); the value counts only when the
    // flag is true.
    std::map<int32_t, std::pair<bool, int>> m_mPriority;
    // The body and the id of each mark made by Fix.
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vMark;
};

// The curves of a chain of edges joined end to end into one new curve.
// iCode, iCode + 1, iCode + 2: reading a curve, copying, joining.
int st_JoinCurves(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, int iCode, st_Curve* pzJoined)
{
    // Three curves are joined step by step: a copy of the first, then that with the second, then
    // the result with the third. The caller has ensured at least one edge, so the result is not
    // empty on success.
    for (int i = 0; i < nEdge; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (apzEdge[i] == nullptr || ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, iCode, "ax_GetEdgeGeometryPtr");
        NW_CURVE* pzNew = nullptr;
        // The first curve is copied because pzJoined frees what it holds, and the edge's own curve
        // must not be freed.
        if (i == 0) {
            if (nwCpyNbs(pzCurve, &pzNew) != 0)
                return ax_Fail(NAME, iCode + 1, "nwCpyNbs");
        } else if (gm_ForceToConnect2Nbs(adTol, pzJoined->get(), pzCurve, &pzNew) != 0) {
            return ax_Fail(NAME, iCode + 2, "gm_ForceToConnect2Nbs");
        }
        // The previous joined curve is an input of the join, so it may be released only now.
        pzJoined->reset(pzNew);
    }
    return 0;
}

// The distance at which two curves that should be one are stitched: the
// smaller of their two one-sided maximum distances, measured over the
// overlap alone when the curves overlap end to end, each sticking out at
// one side.
int st_DetermineMaxToleranceFor2Crv(const double adTol[3], NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, double* pdDist)
{
    static const char* const FN = "st_DetermineMaxToleranceFor2Crv";
    if (pdDist == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gm_GetCurveParamRange(pzCurve1, &a0, &a1) != 0)
        return ax_Fail(FN, 11, "gm_GetCurveParamRange");
    if (gm_GetCurveParamRange(pzCurve2, &b0, &b1) != 0)
        return ax_Fail(FN, 12, "gm_GetCurveParamRange");
    // Each direction is measured because a maximum distance is one-sided. For a line over x 0 to 3
    // and another over 0 to 1 lying 0.02 beside it, the far end of the long one is about 2 away,
    // while the short one is nowhere farther than 0.02; the smaller value is the gap wanted. adP
    // is used below as a parameter range on curve 2, adQ as one on curve 1.
    double d12 = 0, d21 = 0, adP[2] = {0, 0}, adQ[2] = {0, 0};
    if (gm_CalcDistBetweenTwoNbc(adTol, pzCurve1, pzCurve2, GM_DIST_MAXIMUM, &d12, nullptr, nullptr, adP) != 0)
        return ax_Fail(FN, 21, "gm_CalcDistBetweenTwoNbc");
    if (gm_CalcDistBetweenTwoNbc(adTol, pzCurve2, pzCurve1, GM_DIST_MAXIMUM, &d21, nullptr, nullptr, adQ) != 0)
        return ax_Fail(FN, 22, "gm_CalcDistBetweenTwoNbc");
    const double z = adTol[1];
    // True when exactly one end of the range meets the curve's end within the tolerance. Take
    // lines with x as parameter, curve 1 over 0 to 2 and curve 2 over 1 to 3: the range on curve 1
    // is 1 to 2, off by 1 and 0, and on curve 2 it is 1 to 2, off by 0 and 1. Both pass, and both
    // curves are trimmed to 1 to 2. If one curve lies wholly along the other, its own range is off
    // by 0 at both ends and nothing is trimmed.
    auto overlapsAtOneEnd = [z](double dStart, double dEnd) {
        return (dStart < z && dEnd > z) || (dStart > z && dEnd < z);
    };
    if (overlapsAtOneEnd(std::fabs(adQ[0] - a0), std::fabs(adQ[1] - a1)) &&
        overlapsAtOneEnd(std::fabs(adP[0] - b0), std::fabs(adP[1] - b1))) {
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pz1 = nullptr;
        NW_CURVE* pz2 = nullptr;
        if (nwTrmNbs(&zTol, adQ[0], adQ[1], pzCurve1, &pz1) != 0)
            return ax_Fail(FN, 31, "nwTrmNbs");
        // Owned at once, so that it is freed when the second trim fails.
        const st_Curve zTrim1(pz1);
        if (nwTrmNbs(&zTol, adP[0], adP[1], pzCurve2, &pz2) != 0)
            return ax_Fail(FN, 32, "nwTrmNbs");
        const st_Curve zTrim2(pz2);
        // The distances of the whole curves are overwritten, so the minimum below sees the overlap
        // alone.
        if (gm_CalcDistBetweenTwoNbc(adTol, pz1, pz2, GM_DIST_MAXIMUM, &d12, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(FN, 21, "gm_CalcDistBetweenTwoNbc");
        if (gm_CalcDistBetweenTwoNbc(adTol, pz2, pz1, GM_DIST_MAXIMUM, &d21, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(FN, 22, "gm_CalcDistBetweenTwoNbc");
    }
    *pdDist = std::min(d21, d12);
    return 0;
}

} // namespace

// The steps depend on their order: priorities and marks, measuring, stitching, noting new pieces,
// restoring. Input edges may be deleted by the stitching, so a caller who wants to know which one
// survived has to take the ids beforehand and compare those.
int ax_ForceToStitch2SetOfEdges2(unsigned iPriorityMode, double dTolLimit, int nEdge1, AX_ELEMENT* const* apzEdge1,
                                 int bFix1, int nEdge2, AX_ELEMENT* const* apzEdge2, int bFix2, int* pbStitched,
                                 int* pnResult, AX_ELEMENT*** pppzResult)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        // Checked before anything is touched, so refused input leaves the model as it was.
        if (nEdge1 < 1 || nEdge2 < 1 || apzEdge1 == nullptr || apzEdge2 == nullptr)
            return ax_Fail(NAME, 1, "error input");
        // From here on a failure leaves the outputs at 0, 0 and null, since they are written again
        // only after the last step that can fail.
        if (pbStitched != nullptr)
            *pbStitched = 0;
        if (pnResult != nullptr)
            *pnResult = 0;
        if (pppzResult != nullptr)
            *pppzResult = nullptr;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");

        // Declared before the first change and ahead of the other owners, so it is destroyed after
        // them and restores once the stitching is over.
        st_Restorer zRestorer;
        const bool bPriority = iPriorityMode == AX_STITCH_SET1_SURVIVES || iPriorityMode == AX_STITCH_SET2_SURVIVES;
        if (bPriority) {
            const int iFirst = iPriorityMode == AX_STITCH_SET1_SURVIVES ? PRIORITY_SURVIVES : PRIORITY_YIELDS;
            const int iSecond = iPriorityMode == AX_STITCH_SET1_SURVIVES ? PRIORITY_YIELDS : PRIORITY_SURVIVES;
            // The inner guard gives a failure in here its own code 3 instead of the general 99. A
            // null edge ends here too, as it has no id.
            const int iRc = KXU_GUARD_RC(NAME, 3, [&] {
                for (int i = 0; i < nEdge1; ++i)
                    zRestorer.SetPriority(apzEdge1[i], iFirst);
                for (int i = 0; i < nEdge2; ++i)
                    zRestorer.SetPriority(apzEdge2[i], iSecond);
                return 0;
            });
            if (iRc != 0)
                return ax_Fail(NAME, 3, "ax_SetEdgeSurvivePriorityForStitch");
        }
        // Both ends of each edge are fixed, so the inner vertices of a chain are held as well as
        // its two outer ones.
        auto fixSet = [&](int nEdge, AX_ELEMENT* const* apzEdge) {
            for (int i = 0; i < nEdge; ++i) {
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                if (apzEdge[i] == nullptr || ax_GetEdgeStartVertex(apzEdge[i], &pzStart) != 0 ||
                    ax_GetEdgeEndVertex(apzEdge[i], &pzEnd) != 0)
                    AX_RAISE("ax_GetEdgeStartVertex");
                zRestorer.Fix(pzStart);
                zRestorer.Fix(pzEnd);
            }
        };
        if (bFix1)
            fixSet(nEdge1, apzEdge1);
        if (bFix2)
            fixSet(nEdge2, apzEdge2);

        st_Curve zCurve1, zCurve2;
        if (int iRc = st_JoinCurves(adTol, nEdge1, apzEdge1, 11, &zCurve1); iRc != 0)
            return iRc;
        if (int iRc = st_JoinCurves(adTol, nEdge2, apzEdge2, 14, &zCurve2); iRc != 0)
            return iRc;
        // Up to the stitching the edges keep their geometry; only the joined copies are measured
        // and trimmed.
        double dDist = 0.0;
        if (st_DetermineMaxToleranceFor2Crv(adTol, zCurve1.get(), zCurve2.get(), &dDist) != 0)
            return ax_Fail(NAME, 17, "st_DetermineMaxToleranceFor2Crv");
        // With a fit tolerance of 0.001 and a distance of 0.03 this gives 0.032; a limit of 0.1
        // changes nothing, a limit of 0.02 lowers it to 0.02. Coincident curves still get 0.002. A
        // limit of exactly 0 counts as a limit.
        double dStitchTol = 2.0 * adTol[2] + dDist;
        if (dTolLimit >= 0.0 && dTolLimit < dStitchTol)
            dStitchTol = dTolLimit;

        std::vector<AX_ELEMENT*> vAll(apzEdge1, apzEdge1 + nEdge1);
        vAll.insert(vAll.end(), apzEdge2, apzEdge2 + nEdge2);
        // The ids are collected before the stitching, because afterwards some of these pointers
        // may refer to deleted edges.
        std::set<int32_t> zInputId;
        for (AX_ELEMENT* pz : vAll)
            zInputId.insert(st_IdOf(pz));
        int nResult = 0;
        AX_ELEMENT** apzResult = nullptr;
        if (ax_StitchEdgesWithTol2(dStitchTol, static_cast<int>(vAll.size()), vAll.data(), &nResult, &apzResult) != 0)
            return ax_Fail(NAME, 21, "ax_StitchEdgesWithTol");
        AX_CHECK(nResult == 0 || apzResult != 0);
        // Frees the result array on each way out until it is handed to the caller.
        struct Owned {
            AX_ELEMENT** apz;
            ~Owned()
            {
                void* pv = apz;
                ax_free(&pv);
            }
        } zResult{apzResult};
        // Pieces made by breaking carry the priority of the edge they came
        // from; they had none before.
        if (bPriority) {
            const int iRc = KXU_GUARD_RC(NAME, 22, [&] {
                // A result edge whose id is not among the inputs is a new piece. An edge without a
                // readable id gives 0, which SetPriority has kept out of the input ids, so it
                // reaches NoteNewEdge and raises there.
                for (int i = 0; i < nResult; ++i)
                    if (zInputId.count(st_IdOf(apzResult[i])) == 0)
                        zRestorer.NoteNewEdge(apzResult[i]);
                return 0;
            });
            if (iRc != 0)
                return ax_Fail(NAME, 22, "ax_getidx");
        }
        // The flag compares counts only. Sets of 2 and 1 edges that end as 2 give 1; two edges
        // broken into three pieces give 0, even if one piece is now shared.
        if (pbStitched != nullptr)
            *pbStitched = nResult < nEdge1 + nEdge2 ? 1 : 0;
        if (pnResult != nullptr)
            *pnResult = nResult;
        if (pppzResult != nullptr) {
            *pppzResult = apzResult;
            // The caller owns the array now, so the local owner must let go of it.
            zResult.apz = nullptr;
        }
        return 0;
    });
}

// The limit of -1.0 is negative and therefore ignored, so the measured distance alone decides how
// far the stitching reaches.
int ax_ForceToStitch2SetOfEdges(int nEdge1, AX_ELEMENT* const* apzEdge1, int nEdge2, AX_ELEMENT* const* apzEdge2,
                                int* pbStitched, int* pnResult, AX_ELEMENT*** pppzResult)
{
    return ax_ForceToStitch2SetOfEdges2(AX_STITCH_NO_PRIORITY, -1.0, nEdge1, apzEdge1, 0, nEdge2, apzEdge2, 0,
                                        pbStitched, pnResult, pppzResult);
}

// A null edge passes the count and array checks, as the arrays themselves exist; reading its curve
// then fails with 11 for the first edge and 14 for the second.
int ax_ForceToStitch2Edges(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pbStitched, int* pnResult,
                           AX_ELEMENT*** pppzResult)
{
    AX_ELEMENT* apz1[1] = {pzEdge1};
    AX_ELEMENT* apz2[1] = {pzEdge2};
    return ax_ForceToStitch2SetOfEdges(1, apz1, 1, apz2, pbStitched, pnResult, pppzResult);
}
