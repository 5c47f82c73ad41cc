/*
 * Measures how far a proposed vertex point lies from the vertex's edge ends and faces, and grades
 * it against the current point. pt_ckgaps, or pt_ckgapw for a wire vertex, has to run first: it
 * writes the new gaps and maxima into the tables. pt_stflgs or pt_stflgw then compares these with
 * the old values already in the tables and returns the flags. The tables carry the state between
 * the two steps, so grading before measuring would compare with unfilled values. Failures are
 * pushed on the error stack and returned as codes.
 */
#include "vuq_vertex/pt_ckgaps.h"

#include "vuq_vertex/pt_EvalPntCrvGap.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

// Hands the code back, so that a failed check can push and return in one statement.
int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

double st_Tol(int i)
{
    double d = 0.0;
    ax_GetModelTolerance(ax_GetModel(), i, &d);
    return d;
}

int st_Switch19()
{
    int i = 0;
    ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, &i);
    return i;
}

// The level above which a gap counts as large when few elements decide.
double st_LargeGap()
{
    // For example, tolerance 11 at 0.1 and tolerance 1 at 0.01 give a level of 0.05; with
    // tolerance 11 at 0.01 or below, tolerance 2 is the level.
    const double dTol11 = st_Tol(11);
    return dTol11 > st_Tol(1) ? 0.5 * dTol11 : st_Tol(2);
}

// Preliminary grade of a maximum that went from a to b.
int st_Grade(double a, double b, double T, int S)
{
    // With T = 0.01 a fall has to exceed 0.001 to count. 0.0104 to 0.0096 falls by just 0.0008 but
    // passes below T, so it grades 1 when S is at most 2 and 0 otherwise.
    if (a - b > 0.1 * T || (S <= 2 && a >= T && b < T))
        return 1;
    // There is no counterpart to the crossing rule: a rise from 0.0096 to 0.0104 passes T but
    // stays within the margin and grades 0.
    if (b - a > 0.1 * T)
        return -1;
    return 0;
}

// Codes and texts are parameters because the two callers number the same failures differently.
// adNear is overwritten, so the current point's nearest point is lost. A failure midway leaves the
// earlier rows updated and the maximum untouched.
int st_EdgeGaps(const char* acName, const double adPoint[3], PT_EDGE_TABLE* pzEdges, int iCurveCode, int iGapCode,
                const char* acCurveText, const char* acGapText)
{
    for (int i = 0; i < pzEdges->n; ++i) {
        PT_EDGE_ROW& zRow = pzEdges->azRow[i];
        NW_CURVE* pz = nullptr;
        if (zRow.pzCurve == nullptr || ax_GetCurveGeometryPtr(zRow.pzCurve, &pz) != 0 || pz == nullptr)
            return st_Push(acName, iCurveCode, acCurveText);
        if (pt_EvalPntCrvGap(adPoint, pz, zRow.iConnection, &zRow.dNewGap, zRow.adNear) != 0)
            return st_Push(acName, iGapCode, acGapText);
    }
    return 0;
}

} // namespace

// Works in two passes, edges then faces, and stores the edge maximum before the face rows are
// looked at. A failure in the face pass therefore leaves the edge results of this point in place.
// The old gaps and old maxima are not changed.
int pt_ckgaps(const double adPoint[3], PT_EDGE_TABLE* pzEdges, PT_FACE_TABLE* pzFaces)
{
    static const char* const acName = "pt_ckgaps";
    if (pzEdges == nullptr || adPoint == nullptr)
        return st_Push(acName, 1, " no input edgtab ?");
    if (pzFaces == nullptr)
        return st_Push(acName, 2, " no input factab ?");
    if (pzEdges->n < 2)
        return st_Push(acName, 3, " no. of edges is too small.");
    if (const int iRc = st_EdgeGaps(acName, adPoint, pzEdges, 11, 12, " can not get nbcp.", " err in pt_EvalPntCrvGap()"))
        return iRc;

    // Edges between two table faces decide, unless the faces are open
    // around the vertex: every related edge bounds at most one table face
    // and none is a plain open border (one uv-curve) or a skipped face's
    // manifold edge (two uv-curves, no table face).
    bool bAnyRelated = false, bAllEdges = true;
    for (int i = 0; i < pzEdges->n; ++i) {
        const PT_EDGE_ROW& zRow = pzEdges->azRow[i];
        if (zRow.piFaceRel == nullptr)
            continue;
        bAnyRelated = true;
        const int k = zRow.piFaceRel[0];
        // One edge between two table faces is enough to settle the mode: from then on just such
        // edges count.
        if (k > 1) {
            bAllEdges = false;
            continue;
        }
        // For k of 0 or 1 the total number of uv-curves decides. k = 1 with one uv-curve clears
        // the flag, while k = 1 with two keeps it.
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetEdgeAllUvc(zRow.pzEdge, &nUvc, &apzUvc) != 0)
            return st_Push(acName, 13, " err in ax_GetEdgeAllUvc()");
        // Only the count is needed, so the array is released at once, before any return below.
        void* pv = apzUvc;
        ax_free(&pv);
        if (nUvc == 1 || (k == 0 && nUvc == 2))
            bAllEdges = false;
    }
    // Without a single relation the flag would still hold its initial true; this turns it off, and
    // the maximum then stays 0.
    bAllEdges = bAllEdges && bAnyRelated;
    double dMax = 0.0;
    for (int i = 0; i < pzEdges->n; ++i) {
        const PT_EDGE_ROW& zRow = pzEdges->azRow[i];
        // With relations of 2, 2 and 1 faces, the first two edges make the maximum. The third
        // still has its new gap in its row, where the per-edge count of pt_gtwgdf sees it.
        const bool bCounts = bAllEdges || (zRow.piFaceRel != nullptr && zRow.piFaceRel[0] >= 2);
        if (bCounts)
            dMax = std::max(dMax, zRow.dNewGap);
    }
    pzEdges->dNewMax = dMax;

    if (pzFaces->n < 1)
        return st_Push(acName, 4, " no. of faces is too small.");
    dMax = 0.0;
    for (int i = 0; i < pzFaces->n; ++i) {
        PT_FACE_ROW& zRow = pzFaces->azRow[i];
        NF_SURFACE* pz = nullptr;
        if (ax_GetSurfGeometryPtr(zRow.pzSurface, &pz) != 0 || pz == nullptr)
            return st_Push(acName, 6, " can not get nbfp.");
        // A failed preparation is reported as a warning, and the projection is tried regardless.
        if (const int iRc = ac_PrepareNbfPolynomial(pz))
            ax_Warn(acName, iRc, "ac_PrepareNbfPolynomial");
        // The foot point is dropped: the row's adNear goes on describing the current point, unlike
        // in the edge rows.
        double adFoot[3];
        // The search starts from the current point's (u, v) and writes to (uNew, vNew), so several
        // candidates can be measured in turn from the same start.
        if (gm_SfPrp1(pz, adPoint, zRow.u, zRow.v, adFoot, &zRow.uNew, &zRow.vNew, &zRow.dNewGap, nullptr) != 0)
            return st_Push(acName, 5, " err in gm_SfPrp1()");
        dMax = std::max(dMax, zRow.dNewGap);
    }
    pzFaces->dNewMax = dMax;
    return 0;
}

// Accepts a single edge and ignores the face relations. The rule of pt_ckgaps would count no wire
// edge, since these have no relation.
int pt_ckgapw(const double adPoint[3], PT_EDGE_TABLE* pzEdges)
{
    static const char* const acName = "pt_ckgapw";
    if (pzEdges == nullptr || adPoint == nullptr)
        return st_Push(acName, 1, "  no input edgtab ?");
    if (pzEdges->n < 1)
        return st_Push(acName, 2, "  no. of edges is too small.");
    if (const int iRc = st_EdgeGaps(acName, adPoint, pzEdges, 3, 4, "  Error in ax_GetCurveGeometryPtr().",
                                    "  Error in pt_EvalPntCrvGap()."))
        return iRc;
    double dMax = 0.0;
    for (int i = 0; i < pzEdges->n; ++i)
        dMax = std::max(dMax, pzEdges->azRow[i].dNewGap);
    pzEdges->dNewMax = dMax;
    return 0;
}

int pt_gtorip(AX_ELEMENT* pzVertex, double adPoint[3])
{
    AX_ELEMENT* pzPoint = nullptr;
    // The order matters: the point element must be found before its coordinates can be read.
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr || ax_GetPointGeometry(pzPoint, adPoint) != 0)
        return st_Push("pt_gtorip", 2, "/pt_gtorip/  ca not get point pointer.");
    return 0;
}

int pt_gtnewf(AX_ELEMENT* pzVertex, const double adPoint[3], int* piNew)
{
    double adStored[3];
    if (pt_gtorip(pzVertex, adStored) != 0)
        return st_Push("pt_gtnewf", 2, "/pt_gtnewf/  err in pt_gtorip()");
    // With S at 3 and T at 0.01 the limit is 0.001. A distance equal to the limit still counts as
    // the same point.
    const double dLimit = st_Switch19() <= 2 ? st_Tol(1) : 0.1 * st_Tol(0);
    *piNew = gm_CalcPointDistance(adStored, adPoint) > dLimit ? 1 : 0;
    return 0;
}

int pt_gtwgdf(const PT_EDGE_TABLE* pzEdges, int* piWGood)
{
    if (pzEdges == nullptr || piWGood == nullptr)
        return st_Push("pt_gtwgdf", 1, "/pt_gtwgdf/  no input edge table ?");
    const double T = st_Tol(0);
    const double a = pzEdges->dOldMax, b = pzEdges->dNewMax;
    int e = st_Grade(a, b, T, st_Switch19());
    if (e == 0) {
        // No clear change of the maximum: count the edges that clearly
        // moved either way.
        const double dClear = std::max(b / 2.0, T);
        // The bar rises with the new maximum: b = 0.05 and T = 0.01 give 0.025, so an edge going
        // from 0.04 to 0.01 counts as better and one going from 0.04 to 0.02 does not count.
        int nBetter = 0, nWorse = 0;
        for (int i = 0; i < pzEdges->n; ++i) {
            const double d = pzEdges->azRow[i].dNewGap - pzEdges->azRow[i].dOldGap;
            if (-d > dClear)
                ++nBetter;
            else if (d > dClear)
                ++nWorse;
        }
        e = nBetter > nWorse ? 1 : (nBetter == nWorse ? 0 : -1);
    }
    // With two edges a lower maximum can hide that both are now bad. At X = 0.05, gaps of 0.09 and
    // 0.01 becoming 0.06 and 0.06 raise the large ones from 1 to 2, and the grade drops to 0.
    if (e == 1 && pzEdges->n == 2) {
        const double X = st_LargeGap();
        int nOld = 0, nNew = 0;
        for (int i = 0; i < 2; ++i) {
            nOld += pzEdges->azRow[i].dOldGap > X;
            nNew += pzEdges->azRow[i].dNewGap > X;
        }
        if (nNew > nOld)
            e = 0;
    }
    *piWGood = e;
    return 0;
}

int pt_gtsgdf(const PT_FACE_TABLE* pzFaces, int* piSGood)
{
    if (pzFaces == nullptr || piSGood == nullptr)
        return st_Push("pt_gtsgdf", 1, "/pt_gtsgdf/  no input face table ?");
    const double T = st_Tol(0);
    const double a = pzFaces->dOldMax, b = pzFaces->dNewMax;
    int e = st_Grade(a, b, T, st_Switch19());
    int32_t iSource = 0, iTarget = 0;
    ax_GetModelOrgCadId(ax_GetModel(), &iSource);
    ax_GetModelDstCadId(ax_GetModel(), &iTarget);
    // Certain pairs of source and target ids extend the check below from three faces to five; 195
    // qualifies as a source but not as a target.
    const bool bWide = (iSource == 117 || iSource == 179 || iSource == 195) && (iTarget == 117 || iTarget == 179);
    const int nLimit = bWide ? 5 : 3;
    const int n = pzFaces->n;
    // This block can take a grade of 1 back to 0 but does not produce -1; grades 0 and -1 pass
    // through unchanged.
    if (e == 1 && n <= nLimit) {
        // With few faces one face made worse beyond the large-gap level can
        // outweigh the fall of the maximum.
        const double X = st_LargeGap();
        int nOld = 0, nNew = 0, nPlane = 0;
        for (int i = 0; i < n; ++i) {
            const PT_FACE_ROW& zRow = pzFaces->azRow[i];
            nOld += zRow.dOldGap > X;
            nNew += zRow.dNewGap > X;
            NF_SURFACE* pz = nullptr;
            if (ax_GetSurfGeometryPtr(zRow.pzSurface, &pz) != 0 || pz == nullptr)
                return st_Push("pt_gtsgdf", 2, "ax_GetSurfGeometryPtr");
            int iType = 0;
            if (ac_GetNbfType(pz, &iType) != 0)
                return st_Push("pt_gtsgdf", 3, "ac_GetNbfType");
            nPlane += iType == 1;
        }
        // Two faces keep the 1 only if both have type 1. Three faces with none of type 1 need a
        // fall to a quarter: 0.09 to 0.02 passes, 0.06 to 0.02 does not. With at least one of type
        // 1, b within T or at most half of a is enough. Other counts lose the 1 when the fall is
        // slight and both maxima stay large: for T = 0.01, 0.022 to 0.02 gives 0.
        if (nNew > nOld) {
            if (n == 2)
                e = (nPlane == 2 && b <= a) ? 1 : 0;
            else if (n == 3)
                e = nPlane == 0 ? (4.0 * b <= a ? 1 : 0) : (a < b ? 0 : (b <= T ? 1 : (2.0 * b <= a ? 1 : 0)));
            else if (a < 1.2 * b && a > 1.5 * T && b > 1.5 * T)
                e = 0;
        }
    }
    *piSGood = e;
    return 0;
}

// The flags are set in the order new, edges, faces, and the first failure stops the rest, so after
// a nonzero return the later outputs are not written. The failing step has pushed its own error
// before this one is added.
int pt_stflgs(AX_ELEMENT* pzVertex, const double adPoint[3], const PT_EDGE_TABLE* pzEdges,
              const PT_FACE_TABLE* pzFaces, int* piNew, int* piWGood, int* piSGood)
{
    if (pt_gtnewf(pzVertex, adPoint, piNew) != 0)
        return st_Push("pt_stflgs", 1, "/pt_stflgs/  err in pt_gtnewf()");
    if (pt_gtwgdf(pzEdges, piWGood) != 0)
        return st_Push("pt_stflgs", 2, "/pt_stflgs/  err in pt_gtwgdf()");
    if (pt_gtsgdf(pzFaces, piSGood) != 0)
        return st_Push("pt_stflgs", 3, "/pt_stflgs/  err in pt_gtsgdf()");
    return 0;
}

// Has no face table to grade, so sgood is set to the neutral 0.
int pt_stflgw(AX_ELEMENT* pzVertex, const double adPoint[3], const PT_EDGE_TABLE* pzEdges, int* piNew,
              int* piWGood, int* piSGood)
{
    if (pt_gtnewf(pzVertex, adPoint, piNew) != 0)
        return st_Push("pt_stflgw", 1, "/pt_stflgw/  err in pt_gtnewf()");
    if (pt_gtwgdf(pzEdges, piWGood) != 0)
        return st_Push("pt_stflgw", 2, "/pt_stflgw/  err in pt_gtwgdf()");
    *piSGood = 0;
    return 0;
}
