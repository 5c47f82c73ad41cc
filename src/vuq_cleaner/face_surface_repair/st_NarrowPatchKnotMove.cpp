/*
 * Takes a curve or surface apart into plain arrays, edits knots and control points there, and
 * builds a new object from the result. A move runs in a fixed order: bisect for the new knot g,
 * raise the moved knot to order - 1 copies, insert g order - 1 times, collapse one group of
 * copies, then remove as many control points with their knots. The index that the last insertion
 * reports drives all later edits, so no step may be swapped. Curve and surface moves share the
 * bisection and the index plan; a surface measures on one iso-curve but shifts its whole knot
 * line.
 */
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchKnotMove.h"

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

// The body goes in as __VA_ARGS__ because commas inside a lambda's braces would otherwise split it
// into several macro arguments. What is raised in the body comes back as ST_NARROW_RC_FAILED, so
// bodies return only their own codes.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

// The bisection tests the first middle and 50 halvings.
enum : int { ST_MOVE_KNOT_TRIES = 51 };

// Rejects a value that is neither direction, such as 0. The helpers below test for one direction
// and treat whatever is left as the other, so this has to run before them.
void st_CheckMoveDirection(int eDir)
{
    if (!((eDir == AX_DIR_FORWARD) || (eDir == AX_DIR_AGAINST)))
        KXU_THROW("(eDir == AX_DIR_FORWARD) || (eDir == AX_DIR_AGAINST)");
}

// Returns the distinct knots, not the raw vector: n entries bound n - 1 spans, and span i runs
// from entry i to entry i + 1.
std::vector<double> st_CurveKnots(const double adTol[3], const NW_CURVE* pzNbc)
{
    int n = 0;
    KutAxBlock<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], pzNbc, &n, zKnot.Out()) != 0 || zKnot.Get() == nullptr)
        AX_RAISE("gm_GetNbcKnots");
    return std::vector<double>(zKnot.Get(), zKnot.Get() + n);
}

// A surface record read back: orders, counts, points (v fastest) and knots.
struct StSurfaceData {
    int32_t aiOrder[2] = {0, 0};
    int32_t anCpnt[2] = {0, 0};
    std::vector<double> vdCpnt;
    std::vector<double> avdKnot[2];

    explicit StSurfaceData(const NF_SURFACE* pzNbf)
    {
        // The knot counts are read but not used; the arrays are sized from order + control points,
        // for example 4 + 10 = 14.
        int32_t anKnot[2] = {0, 0};
        if (nfGetInt(pzNbf, &aiOrder[0], &aiOrder[1], &anCpnt[0], &anCpnt[1], &anKnot[0], &anKnot[1]) != 0)
            AX_RAISE("nfGetInt");
        // Four doubles per control point. Point (i, k) starts at 4 * (i * anCpnt[1] + k), the
        // layout st_RemovePatch relies on when it copies points.
        vdCpnt.resize(4 * static_cast<size_t>(anCpnt[0]) * static_cast<size_t>(anCpnt[1]));
        avdKnot[0].resize(static_cast<size_t>(aiOrder[0] + anCpnt[0]));
        avdKnot[1].resize(static_cast<size_t>(aiOrder[1] + anCpnt[1]));
        if (nfGetDbl(pzNbf, vdCpnt.data(), avdKnot[0].data(), avdKnot[1].data()) != 0)
            AX_RAISE("nfGetDbl");
    }
    // Creates a new surface that the caller must free or put in a holder. Knots that decrease are
    // refused here, so an edit has to leave a valid vector before each call.
    NF_SURFACE* Build() const
    {
        NF_SURFACE* pz = nullptr;
        if (nfStNURB(aiOrder[0], aiOrder[1], anCpnt[0], anCpnt[1], vdCpnt.data(), avdKnot[0].data(),
                     avdKnot[1].data(), &pz) != 0 ||
            pz == nullptr)
            AX_RAISE("nfStNURB");
        return pz;
    }
};

// The curve counterpart of StSurfaceData, with four doubles per point, the weight last, and order
// + count knots.
struct StCurveData {
    int32_t iOrder = 0;
    int32_t nCpnt = 0;
    std::vector<double> vdCpnt;
    std::vector<double> vdKnot;

    explicit StCurveData(const NW_CURVE* pzNbc)
    {
        int32_t nKnot = 0;
        if (nwGetInt(pzNbc, &iOrder, &nCpnt, &nKnot) != 0)
            AX_RAISE("nwGetInt");
        vdCpnt.resize(4 * static_cast<size_t>(nCpnt));
        vdKnot.resize(static_cast<size_t>(iOrder + nCpnt));
        if (nwGetDbl(pzNbc, vdCpnt.data(), vdKnot.data()) != 0)
            AX_RAISE("nwGetDbl");
    }
    NW_CURVE* Build() const
    {
        NW_CURVE* pz = nullptr;
        if (nwStNURB(iOrder, nCpnt, vdCpnt.data(), vdKnot.data(), &pz) != 0 || pz == nullptr)
            AX_RAISE("nwStNURB");
        return pz;
    }
};

// Listed indices must ascend and lie in [iLow, nCount).
void st_CheckIndexList(const int32_t* aiIndex, size_t n, int32_t iLow, int32_t nCount)
{
    // Strictly ascending also rules out duplicates, so the list length equals the number of points
    // that go. An empty list passes without its pointer being read.
    for (size_t q = 0; q < n; ++q)
        if (aiIndex[q] < iLow || aiIndex[q] >= nCount || (q > 0 && aiIndex[q] <= aiIndex[q - 1]))
            AX_RAISE("Invalid Parameter");
}

// Needs the ascending order that st_CheckIndexList enforces. With n 0 nothing is listed, even for
// a null list.
bool st_Listed(const int32_t* aiIndex, size_t n, int32_t p)
{
    return std::binary_search(aiIndex, aiIndex + n, p);
}

// The raw knots that collapse onto the narrow span's start and the first
// control point that goes, from the raw index m of the last copy of the new
// knot. A forward move collapses the copies of the span's end knot; a move
// against collapses the copies of the new knot itself.
struct StMovePlan {
    // First of k - 1 consecutive raw knots that are set to the narrow span's start value.
    int32_t iFirstKnot;
    // First of k - 1 consecutive control points to remove; the point at the new knot, index m - k
    // + 1, lies just outside this range and stays.
    int32_t iFirstCpnt;
};

// After the insertions the copies of g sit at m - k + 2 .. m. Forward, the moved knot's copies lie
// just before them; against, just after them.
StMovePlan st_Plan(int eDir, int32_t m, int32_t k)
{
    // For k = 4 and knots 0 x4, 0.1 x3, g x3, 0.5 x3, 1 x4, m is 9. Knots 4 to 6 (the 0.1s) become
    // 0 and points 3 to 5 go, which also takes out knots 4 to 6. What remains is 0 x4, g x3, 0.5
    // x3, 1 x4, so the narrow span now ends at g.
    if (eDir == AX_DIR_FORWARD)
        return StMovePlan{m - 2 * k + 3, m - 2 * k + 2};
    // For k = 4 and knots 0 x4, g x3, 0.45 x3, 0.46 x3, 1 x4, m is 6. Knots 4 to 6 become 0.45 and
    // points 4 to 6 go with knots 5 to 7. Three copies of 0.45 remain, so the knot values are as
    // before, but the narrow span now starts at the old point at g.
    return StMovePlan{m - k + 2, m - k + 2};
}

// The knot line that moves: the narrow span's end (forward) or start.
double st_MovedKnot(int eDir, const double* t, int32_t iSpan)
{
    return eDir == AX_DIR_FORWARD ? t[iSpan + 1] : t[iSpan];
}

// The order in which the k - 1 knots are set keeps the vector
// non-decreasing at every step: a forward move lowers knots (from the
// first), a move against raises them (from the last).
std::vector<int32_t> st_KnotsToSet(int eDir, const StMovePlan& zPlan, int32_t k)
{
    std::vector<int32_t> v;
    for (int32_t q = 0; q < k - 1; ++q)
        v.push_back(zPlan.iFirstKnot + q);
    // In the forward example 4, 5, 6 lowers 0.1 to 0 next to knots that are already 0; starting at
    // 6 would put a 0 behind two 0.1s. Against, 6, 5, 4 raises g to 0.45 next to the existing
    // 0.45s.
    if (eDir == AX_DIR_AGAINST)
        std::reverse(v.begin(), v.end());
    return v;
}

// The list comes out ascending, as st_CheckIndexList demands. For order 2 it holds a single point.
std::vector<int32_t> st_CpntsToRemove(const StMovePlan& zPlan, int32_t k)
{
    std::vector<int32_t> v;
    for (int32_t q = 0; q < k - 1; ++q)
        v.push_back(zPlan.iFirstCpnt + q);
    return v;
}

// Shared body of the u and v removals; acName makes errors appear under the public function's
// name. A zero or negative nEntry removes nothing and gives a rebuilt copy.
int st_RemovePatch(const char* acName, int eUV, const NF_SURFACE* pzNbf, int32_t nEntry, const int32_t* aiIndex,
                   NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        const StSurfaceData zOld(pzNbf);
        const size_t n = nEntry > 0 ? static_cast<size_t>(nEntry) : 0;
        if (n > 0 && aiIndex == nullptr)
            AX_RAISE("Invalid Parameter");
        st_CheckIndexList(aiIndex, n, 0, zOld.anCpnt[eUV]);
        // Starting from a copy keeps both orders and the other direction's count and knots; only
        // direction eUV is rewritten below.
        StSurfaceData zNew = zOld;
        zNew.anCpnt[eUV] -= static_cast<int32_t>(n);
        zNew.vdCpnt.clear();
        for (int32_t i = 0; i < zOld.anCpnt[0]; ++i)
            for (int32_t k = 0; k < zOld.anCpnt[1]; ++k) {
                if (st_Listed(aiIndex, n, eUV == NF_U ? i : k))
                    continue;
                const double* ad = &zOld.vdCpnt[4 * (static_cast<size_t>(i) * zOld.anCpnt[1] + k)];
                zNew.vdCpnt.insert(zNew.vdCpnt.end(), ad, ad + 4);
            }
        std::vector<double>& vdKnot = zNew.avdKnot[eUV];
        vdKnot.clear();
        // Knot q goes with control point q - 1, so count and knots shrink alike and knot 0 always
        // stays. Removing column 1 from u knots 0, 0, 0.4, 0.41, 1, 1 takes out index 2, the 0.4.
        for (int32_t q = 0; q < static_cast<int32_t>(zOld.avdKnot[eUV].size()); ++q)
            if (!st_Listed(aiIndex, n, q - 1))
                vdKnot.push_back(zOld.avdKnot[eUV][q]);
        // The output pointer is set only after the last step that can fail, so a failure leaves
        // the caller's pointer as it was.
        grh::SurfaceHolder zBuilt;
        zBuilt.p = zNew.Build();
        if (ac_FreeNbfAdditionals(zBuilt.p) != 0)
            AX_RAISE("ac_FreeNbfAdditionals");
        *ppzNbfNew = zBuilt.Release();
        return 0;
    });
}

}  // namespace

int st_GetParameterToMoveKnot(const double adTol[3], int32_t iSpan, double a, double b, int eDir,
                              const NW_CURVE* pzNbc, double* pdParam)
{
    static const char* const acName = "st_GetParameterToMoveKnot";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(pdParam != 0);
        st_CheckMoveDirection(eDir);
        if (a <= 0 || b <= 0)
            return -1;
        const std::vector<double> t = st_CurveKnots(adTol, pzNbc);
        const int32_t n = static_cast<int32_t>(t.size());
        // With n distinct knots the last span is n - 2.
        if (iSpan < 0 || iSpan > n - 2)
            AX_RAISE("Invalid patch ID");
        // The first span has no neighbour before it and the last none after it. This check also
        // keeps t[iSpan - 1] and t[iSpan + 2] below within the vector.
        if ((eDir == AX_DIR_AGAINST && iSpan == 0) || (eDir == AX_DIR_FORWARD && iSpan == n - 2)) {
            ax_Warn(acName, -1, "Wrong direction to move");
            return -1;
        }
        const bool bForward = eDir == AX_DIR_FORWARD;
        // f is the knot that moves and stays fixed during the search; the bracket is the
        // neighbouring span, so g can't pass that span's far knot.
        const double f = bForward ? t[iSpan + 1] : t[iSpan];
        double dLow = bForward ? t[iSpan + 1] : t[iSpan - 1];
        double dHigh = bForward ? t[iSpan + 2] : t[iSpan];
        // On a neighbour from 0 to 0.4 that is 10 long per unit of parameter, with a = 0.05 and b
        // = 0.003, moving against tries 0.2 (2 long), 0.3 (1 long), 0.35 (0.5 long) and so on, and
        // accepts the tenth middle, 0.394921875, at about 0.0508.
        for (int q = 0; q < ST_MOVE_KNOT_TRIES; ++q) {
            const double g = 0.5 * (dLow + dHigh);
            double L = 0.0;
            // g lies after f when moving forward and before it when moving against, so min and max
            // keep the interval ascending.
            if (ax_CalculatePartCurveLengthByPassPoints(adTol, pzNbc, std::min(f, g), std::max(f, g), &L) != 0)
                AX_RAISE("ax_CalculatePartCurveLengthByPassPoints");
            if (a - b <= L && L <= a + b) {
                *pdParam = g;
                return 0;
            }
            // Forward the piece grows with g, against it shrinks.
            const bool bRaise = bForward ? L < a - b : L > a + b;
            (bRaise ? dLow : dHigh) = g;
        }
        // Reached when a exceeds the neighbour's whole length, since g then only creeps towards
        // its far end, or when b is too small for a middle to hit.
        return -2;
    });
}

// Changes one raw knot, so moving a multiple knot takes one call per copy, and the vector has to
// be non-decreasing after each of them.
int st_ModifyKnot(const NF_SURFACE* pzNbf, int eUV, int32_t iKnot, double dKnotNew, NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_ModifyKnot", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        StSurfaceData z(pzNbf);
        std::vector<double>& vdKnot = z.avdKnot[eUV];
        if (iKnot < 0 || iKnot >= static_cast<int32_t>(vdKnot.size()))
            AX_RAISE("Invalid Input");
        vdKnot[iKnot] = dKnotNew;
        *ppzNbfNew = z.Build();
        return 0;
    });
}

int st_ModifyKnot(const NW_CURVE* pzNbc, int32_t iKnot, double dKnotNew, NW_CURVE** ppzNbcNew)
{
    return ST_GUARD("st_ModifyKnot", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        // Holds the new value to the normalised range; the surface overload has no such check. Its
        // order relative to the neighbours is tested only when the curve is built.
        KXU_ASSERT(( 0 <= dKnotNew ) && ( dKnotNew <= 1 ));
        StCurveData z(pzNbc);
        if (iKnot < 0 || iKnot >= static_cast<int32_t>(z.vdKnot.size()))
            AX_RAISE("Invalid Input");
        z.vdKnot[iKnot] = dKnotNew;
        *ppzNbcNew = z.Build();
        return 0;
    });
}

int st_RemoveCpnt(const NW_CURVE* pzNbc, const std::vector<int32_t>& vIndex, NW_CURVE** ppzNbcNew)
{
    return ST_GUARD("st_RemoveCpnt", [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        if (vIndex.empty()) {
            if (nwCpyNbs(pzNbc, ppzNbcNew) != 0 || *ppzNbcNew == nullptr)
                AX_RAISE("nwCpyNbs");
            return 0;
        }
        const StCurveData zOld(pzNbc);
        // The lower bound 1 keeps control point 0, the start of a clamped curve; the surface
        // removal accepts index 0.
        st_CheckIndexList(vIndex.data(), vIndex.size(), 1, zOld.nCpnt);
        StCurveData zNew = zOld;
        zNew.nCpnt -= static_cast<int32_t>(vIndex.size());
        zNew.vdCpnt.clear();
        zNew.vdKnot.clear();
        for (int32_t p = 0; p < zOld.nCpnt; ++p)
            if (!st_Listed(vIndex.data(), vIndex.size(), p))
                zNew.vdCpnt.insert(zNew.vdCpnt.end(), &zOld.vdCpnt[4 * p], &zOld.vdCpnt[4 * p] + 4);
        // Same pairing as for surfaces. Removing points 3, 4, 5 from a cubic with 13 points and 17
        // knots drops knots 4, 5, 6 and leaves 10 points and 14 knots.
        for (int32_t q = 0; q < static_cast<int32_t>(zOld.vdKnot.size()); ++q)
            if (!st_Listed(vIndex.data(), vIndex.size(), q - 1))
                zNew.vdKnot.push_back(zOld.vdKnot[q]);
        *ppzNbcNew = zNew.Build();
        return 0;
    });
}

int st_RemovePatchInU(const NF_SURFACE* pzNbf, int32_t nEntry, const int32_t* aiIndex, NF_SURFACE** ppzNbfNew)
{
    return st_RemovePatch("st_RemovePatchInU", NF_U, pzNbf, nEntry, aiIndex, ppzNbfNew);
}

int st_RemovePatchInV(const NF_SURFACE* pzNbf, int32_t nEntry, const int32_t* aiIndex, NF_SURFACE** ppzNbfNew)
{
    return st_RemovePatch("st_RemovePatchInV", NF_V, pzNbf, nEntry, aiIndex, ppzNbfNew);
}

int st_MoveCpntOnCurve(const double adTol[3], int32_t iSpan, double a, double b, int eDir, const NW_CURVE* pzNbc,
                       int* pbModified, NW_CURVE** ppzNbcNew)
{
    static const char* const acName = "st_MoveCpntOnCurve";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbc != 0);
        KXU_ASSERT(ppzNbcNew != 0);
        st_CheckMoveDirection(eDir);
        KXU_ASSERT(pbModified != 0);
        *pbModified = 0;
        if (a <= 0)
            return 0;
        const std::vector<double> t = st_CurveKnots(adTol, pzNbc);
        const int32_t n = static_cast<int32_t>(t.size());
        if (iSpan < 0 || iSpan > n - 1)
            AX_RAISE("Invalid Input");
        // Two distinct knots mean one span, so there is no neighbour to take from.
        if (n == 2) {
            ax_Warn(acName, 0, "Short Curve");
            return 0;
        }
        double g = 0.0;
        const int iRc = st_GetParameterToMoveKnot(adTol, iSpan, a, b, eDir, pzNbc, &g);
        // Negative codes mean that no move is possible, which is a normal outcome here: the record
        // is cleared and the caller sees 0 with *pbModified still 0. A b that is not positive ends
        // here too.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            AX_RAISE("st_GetParameterToMoveKnot");
        int32_t k = 0, nCpnt = 0, nKnot = 0;
        if (nwGetInt(pzNbc, &k, &nCpnt, &nKnot) != 0)
            AX_RAISE("nwGetInt");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The knot edits assume that the knot which moves has k - 1 copies,
        // as on a piecewise Bezier curve; with fewer they would collapse
        // neighbouring knots too, down to unclamping the curve's start.
        const double dMoved = st_MovedKnot(eDir, t.data(), iSpan);
        // All edits run on this working curve, so pzNbc stays unchanged. Knot insertion keeps
        // shape and parametrisation, so the g found on pzNbc is still valid on it.
        grh::CurveHolder zWork;
        if (nwInsNtsToBreak(&zTol, 1, &dMoved, pzNbc, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("nwInsNtsToBreak");
        int32_t m = -1;
        // Inserting g k - 1 times makes the curve pass through a control point at g, which becomes
        // the narrow span's new end. Each call overwrites m, and st_Plan needs the value from the
        // last one.
        for (int32_t q = 0; q < k - 1; ++q) {
            if (nwInsNt(&zTol, g, &m, &zWork.p) != 0)
                AX_RAISE("nwInsNt");
            const NW_CURVE* pzNbcInserted = zWork.p;
            KXU_ASSERT(pzNbcInserted != 0);
        }
        const StMovePlan zPlan = st_Plan(eDir, m, k);
        // The target is t[iSpan] in both directions: forward it is the narrow span's other knot,
        // against it is the moved knot's own value.
        for (int32_t iKnot : st_KnotsToSet(eDir, zPlan, k)) {
            grh::CurveHolder zModified;
            if (st_ModifyKnot(zWork.p, iKnot, t[iSpan], &zModified.p) != 0)
                AX_RAISE("st_ModifyKnot");
            const NW_CURVE* pzNbcKnotModified = zModified.p;
            KXU_ASSERT(pzNbcKnotModified != 0);
            zWork.Take(zModified);
        }
        grh::CurveHolder zRemoved;
        if (st_RemoveCpnt(zWork.p, st_CpntsToRemove(zPlan, k), &zRemoved.p) != 0 || zRemoved.p == nullptr)
            AX_RAISE("st_RemoveCpnt");
        *ppzNbcNew = zRemoved.Release();
        *pbModified = 1;
        return 0;
    });
}

int st_MoveCpntAtOneNarrowPatch(const double adTol[3], int eUV, int32_t iSpan, double t, double a, double b,
                                int eDir, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_MoveCpntAtOneNarrowPatch", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        st_CheckMoveDirection(eDir);
        if (a <= 0)
            return 0;
        // iSpan is counted on these knots and again on the iso-curve's knots inside
        // st_GetParameterToMoveKnot, so both must give the same distinct knots.
        const std::vector<double> vKnot = st_GetNarrowKnots(adTol, pzNbf, eUV);
        const int32_t nKnot = static_cast<int32_t>(vKnot.size());
        if (iSpan < 0 || iSpan > nKnot - 2)
            AX_RAISE("Invalid patch ID");
        grh::CurveHolder zIso;
        // Fixing the other parameter at t leaves a curve that runs along eUV. The piece is a long
        // only on this curve; elsewhere along the knot line the gain can differ.
        if (st_GetIsoCurve(pzNbf, 1 - eUV, t, &zIso.p) != 0 || zIso.p == nullptr)
            AX_RAISE("st_GetIsoCurve");
        double g = 0.0;
        const int iRc = st_GetParameterToMoveKnot(adTol, iSpan, a, b, eDir, zIso.p, &g);
        // As on curves, a move that is not possible returns 0 and hands nothing out. There is no
        // flag here, so the caller has to test *ppzNbfNew.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            AX_RAISE("st_GetParameterToMoveKnot");
        int k = 0;
        if (ac_GetNbfOrder(pzNbf, eUV, &k) != 0)
            AX_RAISE("ac_GetNbfOrder");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // As on curves, the moving knot line first gets k - 1 copies.
        const double dMoved = st_MovedKnot(eDir, vKnot.data(), iSpan);
        grh::SurfaceHolder zWork;
        const int iBreak = nfInsNtsToBreak(&zTol, eUV, 1, &dMoved, pzNbf, &zWork.p);
        // Here -2 is not a failure. The work goes on with a plain copy, because the insertions
        // below replace zWork.p and the input must stay as it is.
        if (iBreak == -2) {
            if (nfCpyNbf(pzNbf, &zWork.p) != 0 || zWork.p == nullptr)
                AX_RAISE("nfCpyNbf");
        } else if (iBreak != 0 || zWork.p == nullptr) {
            AX_RAISE("nfInsNtsToBreak");
        }
        // The insertion counts its directions 1 (u) and 2 (v).
        const int iInsertDir = eUV == NF_U ? 1 : 2;
        int32_t m = -1;
        for (int q = 0; q < k - 1; ++q) {
            if (nfInsNt(&zTol, iInsertDir, g, &m, &zWork.p) != 0)
                AX_RAISE("nfInsNt");
            const NF_SURFACE* pzNbfKnotInserted = zWork.p;
            KXU_ASSERT(pzNbfKnotInserted != 0);
        }
        const StMovePlan zPlan = st_Plan(eDir, m, k);
        for (int32_t iKnot : st_KnotsToSet(eDir, zPlan, k)) {
            grh::SurfaceHolder zModified;
            if (st_ModifyKnot(zWork.p, eUV, iKnot, vKnot[iSpan], &zModified.p) != 0)
                AX_RAISE("st_ModifyKnot");
            const NF_SURFACE* pzNbfKnotModified = zModified.p;
            KXU_ASSERT(pzNbfKnotModified != 0);
            // The old working surface is freed before its pointer is overwritten; otherwise each
            // pass would leak one.
            nfFreNbf(&zWork.p);
            zWork.p = zModified.Release();
        }
        const std::vector<int32_t> vRemove = st_CpntsToRemove(zPlan, k);
        grh::SurfaceHolder zRemoved;
        const int32_t nRemove = static_cast<int32_t>(vRemove.size());
        // The k - 1 columns or rows go across the whole surface in one call, since their indices
        // are counted on the surface before removal.
        if (eUV == NF_U) {
            if (st_RemovePatchInU(zWork.p, nRemove, vRemove.data(), &zRemoved.p) != 0 || zRemoved.p == nullptr)
                AX_RAISE("st_RemovePatchInU");
        } else if (st_RemovePatchInV(zWork.p, nRemove, vRemove.data(), &zRemoved.p) != 0 || zRemoved.p == nullptr) {
            AX_RAISE("st_RemovePatchInV");
        }
        *ppzNbfNew = zRemoved.Release();
        return 0;
    });
}
