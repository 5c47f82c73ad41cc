/*
 * Judges the vertex where one UV curve of a loop (pPrev) ends and the next (pUvc) starts, and
 * carries out the treatments that do not refit an end. The tests compare boundary flags with the
 * curves' loop-oriented terminals, which st_GetTerminalInfo reads as a UV point and a 3D point,
 * and with the closedness and poles of the surface. The treatments drop 2D geometry, reset flags,
 * lay a curve onto a seam line or add a degenerate edge. Results come back through pointers and
 * the return value tells only of failure. State lives in the model elements: flags and 2D geometry
 * changed by one function are what the next one reads.
 */
#include "vuq_uv/gap_closing/st_LoopVertexTests.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_InsertDegenEdge.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_model/brep/KxmBrepUVGeom.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>

namespace vuq_gap {

namespace {

// Codes 1 and 2 both count as closed; 0 and the preset -1 do not.
bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// Flags of a line of constant v: 1 and 11 for v-min, 2 and 12 for v-max. Flag 5 belongs to the v
// direction too but names no side, so it is left out here.
bool IsV(int f)
{
    return f == 1 || f == 2 || f == 11 || f == 12;
}

// The same for lines of constant u: 3 and 13 for u-min, 4 and 14 for u-max, with 6 left out
// because it names no side.
bool IsU(int f)
{
    return f == 3 || f == 4 || f == 13 || f == 14;
}

// The side a flag names as 1 to 4, 0 for none.
int SideOf(int f)
{
    // For example 14 gives 4 and 3 stays 3, while -1, 0, 5 and 6 give 0.
    return IsV(f) || IsU(f) ? (f > 10 ? f - 10 : f) : 0;
}

// Swaps 1 with 2 and 3 with 4; 0 stays 0. The argument indexes the table directly, so it must be a
// result of SideOf.
int Opposite(int s)
{
    static const int ai[5] = {0, 2, 1, 4, 3};
    return ai[s];
}

int Flag(AX_ELEMENT* p, int* pf)
{
    *pf = -1;
    return ax_GetUvcBndFlag(p, pf);
}

double Dist(const double* a, const double* b)
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// u-min, u-max, v-min, v-max.
bool RangeOf(const NF_SURFACE* s, double r[4])
{
    return gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) == 0;
}

// A failed query becomes a null pointer, which callers can test in one step.
NF_SURFACE* SurfaceOf(AX_ELEMENT* p)
{
    NF_SURFACE* s = nullptr;
    return ax_GetUvcSurfaceGeometryPtr(p, &s) == 0 ? s : nullptr;
}

} // namespace

// Terminal of a curve as the loop runs through it: iWhich 1 is its start, 2 its end. The UV point
// comes from the 2D curve and adXyz from the edge's 3D curve, both taken at the same end. A curve
// without 2D geometry returns -1 and logs nothing, so that a caller can tell this state from a
// real failure.
int st_GetTerminalInfo(AX_ELEMENT* pUvc, int iWhich, Uv* pzUv, double adXyz[3])
{
    const NW_CURVE* pz2D = st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc));
    if (pz2D == nullptr)
        return -1;
    int iDir = 0;
    if (ax_getdir(pUvc, &iDir) != 0 || iDir == 0)
        return ax_Fail("st_GetTerminalInfo", 11, "ax_getdir");
    // The loop-start is the geometry's start for direction 1.
    const bool bAtEnd = (iWhich == 2) == (iDir == 1);
    // With iWhich 2 and a direction other than 1 the comparison gives false, so the loop-end is
    // read at the geometry's start.
    if (!st_uv::EndOf(pz2D, bAtEnd, pzUv))
        return ax_Fail("st_GetTerminalInfo", 12, "nwGetXYZW");
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail("st_GetTerminalInfo", 13, "ax_GetUvc3DCurveGeometryPtr");
    const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
    // The curve's domain runs from knot[mord - 1] to knot[ncpnt]; with order 3 and 3 points these
    // are knots 2 and 3.
    if (nwGtPtVc(&zTol, 0, bAtEnd ? pz3D->knot[pz3D->ncpnt] : pz3D->knot[pz3D->mord - 1], pz3D, adXyz, nullptr,
                 nullptr) != 0)
        return ax_Fail("st_GetTerminalInfo", 14, "nwGtPtVc");
    return 0;
}

// Finds whether the loop changes from one side of the range to the other at this vertex. Opposite
// flags decide it alone; otherwise the line named by one curve's flag is compared with the other
// curve's terminal at the vertex. Without a side flag on either curve there is no jump.
int st_CheckBoundaryFlagJump(AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbJump)
{
    static const char* const NAME = "st_CheckBoundaryFlagJump";
    if (pbJump == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbJump = 0;
    int fP = -1, fC = -1;
    if (Flag(pPrev, &fP) != 0 || Flag(pUvc, &fC) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcBndFlag");
    const int sP = SideOf(fP), sC = SideOf(fC);
    // Flags 11 and 2 are sides 1 and 2, a jump found without reading geometry. Two sides of
    // different directions, such as 1 and 4, go on to the measurement.
    if (sP != 0 && sC != 0 && sC == Opposite(sP)) {
        *pbJump = 1;
        return 0;
    }
    // The flag of pPrev has priority and is measured against the start of pUvc. Only when pPrev
    // names no side does the flag of pUvc serve, against the end of pPrev.
    int iLine = sP;
    Uv zP{};
    double adXyz[3];
    int iRc = 0;
    if (sP != 0)
        iRc = st_GetTerminalInfo(pUvc, 1, &zP, adXyz);
    else if (sC != 0)
        iLine = sC, iRc = st_GetTerminalInfo(pPrev, 2, &zP, adXyz);
    else
        return 0;
    // A missing 2D curve (-1) is a failure here too, since there is no point to measure.
    if (iRc != 0)
        return ax_Fail(NAME, 13, "st_GetTerminalInfo");
    double r[4];
    if (!RangeOf(SurfaceOf(pUvc), r))
        return ax_Fail(NAME, 12, "gm_GetSurfParamRange");
    double adParTol = 0.0;
    if (ax_GetTolByIndex(1, &adParTol) != 0)
        return ax_Fail(NAME, 12, "ax_GetTolByIndex");
    const bool bV = iLine == 1 || iLine == 2;
    const double lo = bV ? r[2] : r[0], hi = bV ? r[3] : r[1];
    const double dLine = iLine == 1 || iLine == 3 ? lo : hi;
    const double w = hi - lo;
    // The distance counts as a jump above half the range: from v-min of [0, 1] a start at 0.6 is
    // one, at 0.4 it is not. A range narrower than the parameter tolerance gives no jump, and that
    // test comes first so the division is not reached with zero width.
    const double e = std::fabs((bV ? zP[1] : zP[0]) - dLine);
    *pbJump = !(w < adParTol) && e / w > 0.5 ? 1 : 0;
    return 0;
}

// Computes the flag anew from the 3D curve and the surface and compares it with the stored one. A
// stored flag that fits is kept as it is, not replaced by the computed one; one that does not fit
// loses its 2D geometry and becomes -1. The function therefore changes the model, and *pbValid 0
// tells the caller that the curve must be computed again.
int st_ValidateBoundaryFlag(const double adTol[3], int iMode, AX_ELEMENT* pUvc, int* pbValid)
{
    static const char* const NAME = "st_ValidateBoundaryFlag";
    if (pbValid == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbValid = 1;
    int c = -1;
    if (Flag(pUvc, &c) != 0)
        return ax_Fail(NAME, 11, "ax_GetUvcBndFlag");
    // Neither value claims a side, so there is nothing to contradict.
    if (c == -1 || c == 0)
        return 0;
    NF_SURFACE* s = SurfaceOf(pUvc);
    NW_CURVE* pz3D = nullptr;
    if (s == nullptr || ax_GetUvc3DCurveGeometryPtr(pUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvc3DCurveGeometryPtr");
    int d = -1;
    if (mcCkBdTl2_opt(adTol, adTol[2], -1.0, s, pz3D, iMode, &d) != 0)
        return ax_Fail(NAME, 13, "mcCkBdTl2_opt");
    if (d == c)
        return 0;
    auto In = [d](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), d) != l.end(); };
    bool bValid = true;
    // The computed flag may differ from the stored one as long as both allow the same line. Stored
    // 11 with computed 1 is valid, and stored 5 accepts either v side; stored 2 with computed 1 is
    // not valid. Stored values outside the table are left alone.
    switch (c) {
    case 1: case 11: bValid = In({1, 5, 11}); break;
    case 2: case 12: bValid = In({2, 5, 12}); break;
    case 3: case 13: bValid = In({3, 6, 13}); break;
    case 4: case 14: bValid = In({4, 6, 14}); break;
    case 5: bValid = In({1, 2, 5, 11, 12}); break;
    case 6: bValid = In({3, 4, 6, 13, 14}); break;
    default: break;
    }
    if (bValid)
        return 0;
    *pbValid = 0;
    if (ax_RemoveUvc2DGeometry(pUvc) != 0)
        return ax_Fail(NAME, 21, "ax_RemoveUvc2DGeometry");
    if (ax_SetUvcBndFlag(pUvc, -1) != 0)
        return ax_Fail(NAME, 22, "ax_SetUvcBndFlag");
    return 0;
}

// Sets at most one of the two results. On a surface with a pole it asks whether both curves lie
// along lines of the pole's direction and meet in 3D; on one without, whether the UV gap between
// their ends has practically no length on the surface.
int st_IsRelatedToDegenWithGoodAccuracy(const double adTol[3], int iMode, AX_ELEMENT* pUvc, AX_ELEMENT* pPrev,
                                        int* pbOnPole, int* pbDegenerateJump)
{
    static const char* const NAME = "st_IsRelatedToDegenWithGoodAccuracy";
    if (pbOnPole == nullptr || pbDegenerateJump == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbOnPole = 0;
    *pbDegenerateJump = 0;
    NF_SURFACE* s = SurfaceOf(pUvc);
    if (s == nullptr)
        return ax_Fail(NAME, 11, "ax_GetUvcSurfaceGeometryPtr");
    int iU = -1, iV = -1;
    if (gm_CheckNbfPole2(adTol, s, iMode, &iU, &iV) != 0)
        return ax_Fail(NAME, 12, "gm_CheckNbfPole2");
    // An undecided pole test leaves both results 0 and is no failure.
    if (iU == -1 || iV == -1)
        return 0;
    const bool bPole = iU != 0 || iV != 0;
    AX_ELEMENT* ap[2] = {pPrev, pUvc};
    if (bPole) {
        // Both curves must carry a side flag of the matching direction: a nonzero iU asks for v
        // lines, a nonzero iV for u lines. One curve that does not is enough to end with 0.
        for (AX_ELEMENT* p : ap) {
            int f = -1;
            if (Flag(p, &f) != 0)
                return ax_Fail(NAME, 21, "ax_GetUvcBndFlag");
            if (!((iU != 0 && IsV(f)) || (iV != 0 && IsU(f))))
                return 0;
        }
    }
    Uv aUv[2];
    double aadXyz[2][3];
    for (int i = 0; i < 2; ++i) {
        int iDir = 0;
        // Tested before the terminal is read, because st_GetTerminalInfo returns -1 for a missing
        // 2D curve before it looks at the direction; a bad direction is thus reported in that case
        // too.
        if (ax_getdir(ap[i], &iDir) != 0 || iDir == 0)
            return ax_Fail(NAME, 32, "invalid topology");
        const int iRc = st_GetTerminalInfo(ap[i], i == 0 ? 2 : 1, &aUv[i], aadXyz[i]);
        if (iRc == -1)
            return 0;
        if (iRc != 0)
            return ax_Fail(NAME, 33, "st_GetTerminalInfo");
    }
    // Ends that lie apart in space are a real gap, not only one in UV, so neither result applies.
    if (Dist(aadXyz[0], aadXyz[1]) > adTol[2])
        return 0;
    if (bPole) {
        *pbOnPole = 1;
        return 0;
    }
    // The straight UV segment between the two ends, mapped onto the
    // surface as a 3D curve and measured there.
    const double adSeg[8] = {aUv[0][0], aUv[0][1], 0.0, 1.0, aUv[1][0], aUv[1][1], 0.0, 1.0};
    // Order 2 with two points and these knots is a straight line over [0, 1].
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pzSeg = nullptr;
    if (nwStNURB2(2, 2, adSeg, adKnot, 2, 0, &pzSeg) != 0 || pzSeg == nullptr)
        return ax_Fail(NAME, 41, "nwStNURB2");
    const st_uv::CurvePtr zSeg(pzSeg);
    NW_CURVE* pz3D = nullptr;
    if (ax_CalculateCurveFromUV(adTol, -1.0, s, zSeg.get(), &pz3D, nullptr, nullptr) != 0 || pz3D == nullptr)
        return ax_Fail(NAME, 42, "ax_CalculateCurveFromUV");
    const st_uv::CurvePtr z3D(pz3D);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLen = 0.0;
    // On a cylinder of radius 1, ends at u = 2 pi and u = 0 of the same height give a length of 2
    // pi, far above a tolerance of 1e-3, hence 0. Coinciding UV ends give length 0, hence 1.
    if (nwLenNbs(&zTol, z3D->knot[z3D->mord - 1], z3D->knot[z3D->ncpnt], z3D.get(), &dLen) != 0)
        return ax_Fail(NAME, 43, "nwLenNbs");
    *pbDegenerateJump = adTol[2] > dLen ? 1 : 0;
    return 0;
}

// Finds a vertex where one curve is flagged on a side of a closed direction while the other
// curve's terminal lies at the opposite side, within 1 % of the range. Nothing is changed for
// good.
int st_IsAdjacentToSeamlikeBoundary(const double adTol[3], int iMode, AX_ELEMENT* pUvc, AX_ELEMENT* pPrev,
                                    int* pbAdjacent)
{
    static const char* const NAME = "st_IsAdjacentToSeamlikeBoundary";
    if (pbAdjacent == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbAdjacent = 0;
    NF_SURFACE* s = SurfaceOf(pUvc);
    if (s == nullptr)
        return ax_Fail(NAME, 11, "ax_GetUvcSurfaceGeometryPtr");
    int iU = -1, iV = -1;
    {
        // Closedness decided afresh with a wider tolerance; the stored
        // flags are put back whatever happens.
        struct Restore {
            NF_SURFACE* s;
            int u, v;
            ~Restore() { s->uclsflg = u, s->vclsflg = v; }
        } zRestore{s, s->uclsflg, s->vclsflg};
        s->uclsflg = -1;
        s->vclsflg = -1;
        // Five times the tolerance but not above 0.01: 1e-3 gives 0.005, and from 0.002 upwards
        // the cap holds.
        if (gm_CheckNbfOpnCls(adTol, std::min(0.01, 5.0 * adTol[2]), s, &iU, &iV) != 0)
            return ax_Fail(NAME, 12, "gm_CheckNbfOpnCls");
    }
    // The second test runs only when the first found neither direction closed, and its answer then
    // replaces both values.
    if (!IsClosed(iU) && !IsClosed(iV) && gm_CheckNbfOpnClsForDiv_opt(adTol, s, iMode, &iU, &iV) != 0)
        return ax_Fail(NAME, 13, "gm_CheckNbfOpnClsForDiv_opt");
    if (!IsClosed(iU) && !IsClosed(iV))
        return 0;
    double r[4];
    if (!RangeOf(s, r))
        return ax_Fail(NAME, 14, "gm_GetSurfParamRange");
    int fP = -1, fC = -1;
    if (Flag(pPrev, &fP) != 0 || Flag(pUvc, &fC) != 0)
        return ax_Fail(NAME, 15, "ax_GetUvcBndFlag");
    // The side flag of one curve and the other curve's terminal at the
    // vertex; the ratio is the distance from the opposite line.
    auto Ratio = [&](bool bU, bool* pbHave, double* pr) {
        *pbHave = false;
        const bool bPrev = bU ? IsU(fP) : IsV(fP);
        const bool bCur = bU ? IsU(fC) : IsV(fC);
        if (!bPrev && !bCur)
            return 0;
        const int f = bPrev ? fP : fC;
        Uv zP{};
        double adXyz[3];
        // The flag and the point must come from different curves: with the flag of pPrev the start
        // of pUvc is read, otherwise the end of pPrev.
        if (st_GetTerminalInfo(bPrev ? pUvc : pPrev, bPrev ? 1 : 2, &zP, adXyz) != 0)
            return 1;
        const double lo = bU ? r[0] : r[2], hi = bU ? r[1] : r[3], x = bU ? zP[0] : zP[1];
        // Too narrow a range to divide by; *pbHave stays false and the direction is passed over.
        if (adTol[1] > hi - lo)
            return 0;
        // For a max side the distance is taken from the min line and the other way round, so a
        // small ratio means the far side. With flag 4 on u in [0, 2 pi], a terminal at u = 0.05
        // gives about 0.008, below 0.01, and is adjacent.
        const bool bMax = SideOf(f) == 4 || SideOf(f) == 2;
        *pr = bMax ? (x - lo) / (hi - lo) : (hi - x) / (hi - lo);
        *pbHave = true;
        return 0;
    };
    bool bHave = false;
    double q = 1.0;
    // A hit in u returns at once; v is looked at only without one.
    if (IsClosed(iU)) {
        if (Ratio(true, &bHave, &q) != 0)
            return ax_Fail(NAME, 16, "st_GetTerminalInfo");
        if (bHave && q < 0.01) {
            *pbAdjacent = 1;
            return 0;
        }
    }
    if (IsClosed(iV)) {
        if (Ratio(false, &bHave, &q) != 0)
            return ax_Fail(NAME, 17, "st_GetTerminalInfo");
        *pbAdjacent = bHave && q < 0.01 ? 1 : 0;
    }
    return 0;
}

// Lists the flags that touch a seam of this surface, u group first. A surface closed in neither
// direction gives an empty list, with which the callers find no seam relation. The list is emptied
// first, so nothing of an earlier call remains after a failure.
int st_GetSeamBnd(int iMode, NF_SURFACE* pzSurface, std::vector<int>* pvFlag)
{
    pvFlag->clear();
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail("st_GetSeamBnd", 11, "ax_GetTol");
    int iU = -1, iV = -1;
    if (gm_CheckNbfOpnClsForDiv_opt(adTol, pzSurface, iMode, &iU, &iV) != 0)
        return ax_Fail("st_GetSeamBnd", 12, "gm_CheckNbfOpnClsForDiv_opt");
    if (IsClosed(iU))
        pvFlag->insert(pvFlag->end(), {3, 4, 13, 14, 6});
    if (IsClosed(iV))
        pvFlag->insert(pvFlag->end(), {1, 2, 11, 12, 5});
    return 0;
}

// One flag of the seam list on either curve is enough. pPrev may be null and is then skipped; pUvc
// supplies the surface and may not be.
int st_IsRelatedToSeam(int iMode, AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbRelated)
{
    static const char* const NAME = "st_IsRelatedToSeam";
    if (pbRelated == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbRelated = 0;
    std::vector<int> v;
    NF_SURFACE* s = SurfaceOf(pUvc);
    if (s == nullptr || st_GetSeamBnd(iMode, s, &v) != 0)
        return ax_Fail(NAME, 11, "st_GetSeamBnd");
    for (AX_ELEMENT* p : {pPrev, pUvc}) {
        int f = -1;
        if (p == nullptr)
            continue;
        if (Flag(p, &f) != 0)
            return ax_Fail(NAME, 12, "ax_GetUvcBndFlag");
        if (std::find(v.begin(), v.end(), f) != v.end())
            *pbRelated = 1;
    }
    return 0;
}

// Works on the whole loop of pUvc, not on that curve alone. Each side flag of a closed direction
// goes back to the undecided seam flag, 5 for v and 6 for u, and the 2D geometry of the curve and
// of its predecessor is removed. Trouble with a single curve is only a warning; the others are
// still treated and 0 is returned.
int st_ClearSeamBndFlag(int iMode, AX_ELEMENT* pUvc)
{
    static const char* const NAME = "st_ClearSeamBndFlag";
    std::vector<int> vSeam;
    NF_SURFACE* s = SurfaceOf(pUvc);
    if (s == nullptr || st_GetSeamBnd(iMode, s, &vSeam) != 0)
        return ax_Fail(NAME, 11, "st_GetSeamBnd");
    AX_ELEMENT* pLoop = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetUvcLoop(pUvc, &pLoop) != 0 || !st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail(NAME, 12, "ax_GetUvcLoop");
    for (AX_ELEMENT* c : v) {
        int f = -1;
        if (Flag(c, &f) != 0) {
            ax_Warn("st_ClearSeamGeom", 11, "ax_GetUvcBndFlag");
            continue;
        }
        // The seam list contains 5 and 6, so they are excluded here. This makes a second call
        // leave the loop unchanged.
        if (std::find(vSeam.begin(), vSeam.end(), f) == vSeam.end() || f == 5 || f == 6)
            continue;
        if (!IsU(f) && !IsV(f)) {
            ax_Warn("st_ClearSeamGeom", 21, "Internal error");
            continue;
        }
        // The predecessor ends at the vertex where this curve starts, so its end was fitted to the
        // side now given up and its geometry goes as well.
        AX_ELEMENT* p = nullptr;
        if (ax_SetUvcBndFlag(c, IsV(f) ? 5 : 6) != 0 || ax_RemoveUvc2DGeometry(c) != 0 ||
            ax_GetUvcPrevInLoop(c, &p) != 0 || p == nullptr || ax_RemoveUvc2DGeometry(p) != 0)
            ax_Warn("st_ClearSeamGeom", 22, "ax_RemoveUvc2DGeometry");
    }
    return 0;
}

// Detects a curve that starts on the wrong one of two seam lines: pPrev ends on one line, pUvc
// starts on the other, yet ends on the line of pPrev. *piSide then names the line of pPrev for
// st_AdjustThisUvc.
int st_IsCrossingSeam(int iMode, AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbCrossing, int* piSide)
{
    static const char* const NAME = "st_IsCrossingSeam";
    if (pbCrossing == nullptr || piSide == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbCrossing = 0;
    *piSide = 0;
    double adTol[3], dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    NF_SURFACE* s = SurfaceOf(pPrev);
    if (s == nullptr)
        return ax_Fail(NAME, 12, "ax_GetUvcSurfaceGeometryPtr");
    int iU = -1, iV = -1;
    if (gm_CheckNbfOpnCls(adTol, dTol0, s, &iU, &iV) != 0)
        return ax_Fail(NAME, 13, "gm_CheckNbfOpnCls");
    if (!IsClosed(iU) && !IsClosed(iV) && gm_CheckNbfOpnClsForDiv_opt(adTol, s, iMode, &iU, &iV) != 0)
        return ax_Fail(NAME, 14, "gm_CheckNbfOpnClsForDiv_opt");
    if (!IsClosed(iU) && !IsClosed(iV))
        return 0;
    Uv a{}, b{}, e{};
    double pa[3], pb[3], pe[3];
    // All three terminals are needed, so a curve without 2D geometry is a failure here.
    if (st_GetTerminalInfo(pPrev, 2, &a, pa) != 0 || st_GetTerminalInfo(pUvc, 1, &b, pb) != 0 ||
        st_GetTerminalInfo(pUvc, 2, &e, pe) != 0)
        return ax_Fail(NAME, 15, "st_GetTerminalInfo");
    for (int k = 0; k < 2; ++k) {
        if (!IsClosed(k == 0 ? iU : iV))
            continue;
        int iA = 0, iB = 0, iE = 0;
        if (gm_IsPointOnSeam(adTol, s, k, a.data(), pa, &iA) != 0 ||
            gm_IsPointOnSeam(adTol, s, k, b.data(), pb, &iB) != 0)
            return ax_Fail(NAME, 16, "gm_IsPointOnSeam");
        // 0 means the point is on no seam line; equal values mean both ends are on the same line
        // and nothing is crossed.
        if (iA == 0 || iB == 0 || iA == iB)
            continue;
        if (gm_IsPointOnSeam(adTol, s, k, e.data(), pe, &iE) != 0)
            return ax_Fail(NAME, 16, "gm_IsPointOnSeam");
        if (iE == iA) {
            *pbCrossing = 1;
            *piSide = 2 * k + iA;
            return 0;
        }
    }
    return 0;
}

// Flattens the 2D curve onto one border line of the range and sets the flag to match. iSide uses
// the numbering of st_IsCrossingSeam, not that of the flags.
int st_AdjustThisUvc(AX_ELEMENT* pUvc, int iSide)
{
    static const char* const NAME = "st_AdjustThisUvc";
    if (iSide < 1 || iSide > 4)
        return ax_Fail(NAME, 1, "Illegal boundary flag");
    const NW_CURVE* pz2D = st_uv::Uv2DCurveOf(st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc));
    NF_SURFACE* s = SurfaceOf(pUvc);
    double r[4];
    if (pz2D == nullptr || s == nullptr || !RangeOf(s, r))
        return ax_Fail(NAME, 11, "ax_GetUvc2DCurveGeometryPtr");
    NW_CURVE* pzCopy = nullptr;
    // The change is made on a copy, so a failure halfway leaves the curve in the model as it was.
    if (nwCpyNbs(pz2D, &pzCopy) != 0)
        return ax_Fail(NAME, 12, "nwCpyNbs");
    const st_uv::CurvePtr zCopy(pzCopy);
    // Translates side to flag: 1 (u-min) to 13, 2 (u-max) to 14, 3 (v-min) to 11, 4 (v-max) to 12.
    static const int aiFlag[5] = {0, 13, 14, 11, 12};
    const int k = iSide <= 2 ? 0 : 1;
    const double x = iSide == 1 ? r[0] : iSide == 2 ? r[1] : iSide == 3 ? r[2] : r[3];
    // A curve whose control points all share one coordinate has that coordinate everywhere, so
    // setting it on each point is enough. The other coordinate, the weights and the knots stay. On
    // a rational curve a weight of 0.5 and x = 6 store 3.
    for (int32_t i = 0; i < pzCopy->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pzCopy, i, ad) != 0)
            return ax_Fail(NAME, 13, "nwGetXYZW");
        // Homogeneous: the coordinate times the weight.
        ad[k] = x * (pzCopy->ratflg != 0 ? ad[3] : 1.0);
        if (nwStXYZW(pzCopy, i, ad) != 0)
            return ax_Fail(NAME, 13, "nwStXYZW");
    }
    if (ax_AttachUvcGeometry(pUvc, pzCopy, 1) != 0)
        return ax_Fail(NAME, 14, "ax_AttachUvcGeometry");
    if (ax_SetUvcBndFlag(pUvc, aiFlag[iSide]) != 0)
        return ax_Fail(NAME, 15, "ax_SetUvcBndFlag");
    return 0;
}

// Consistent means that pPrev ends in the very element in which pUvc starts; the pointers are
// compared, not positions. A missing end element counts as inconsistent.
int st_IsUvcOfConsistentTopology(AX_ELEMENT* pPrev, AX_ELEMENT* pUvc, int* pbConsistent)
{
    if (pbConsistent == nullptr)
        return ax_Fail("st_IsUvcOfConsistentTopology", 1, "NULL pointer");
    *pbConsistent = 0;
    int iDir = 0;
    AX_ELEMENT* pEdge = nullptr;
    AX_ELEMENT* apFirst[2] = {nullptr, nullptr};
    AX_ELEMENT* apLast[2] = {nullptr, nullptr};
    if (ax_GetUvcInfoInLoop(pPrev, &iDir, &pEdge, &apFirst[0], &apLast[0], nullptr, nullptr) != 0 ||
        ax_GetUvcInfoInLoop(pUvc, &iDir, &pEdge, &apFirst[1], &apLast[1], nullptr, nullptr) != 0)
        return ax_Fail("st_IsUvcOfConsistentTopology", 11, "ax_GetUvcInfoInLoop");
    *pbConsistent = apLast[0] != nullptr && apLast[0] == apFirst[1] ? 1 : 0;
    return 0;
}

// Bridges a UV gap: a new degenerate edge is inserted at pUvc and gets the straight UV line from
// adUv[0] to adUv[1]. The topology is changed first, so after a later failure the edge is already
// there.
int st_InsertDegenerateEdge(AX_ELEMENT* pUvc, const Uv adUv[2])
{
    static const char* const NAME = "st_InsertDegenerateEdge";
    AX_ELEMENT* pNew = nullptr;
    if (ax_InsertDegenEdge(pUvc, nullptr, nullptr, -1, &pNew) != 0 || pNew == nullptr)
        return ax_Fail(NAME, 11, "ax_InsertDegenEdge");
    const double adCpnt[8] = {adUv[0][0], adUv[0][1], 0.0, 1.0, adUv[1][0], adUv[1][1], 0.0, 1.0};
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    NW_CURVE* pz = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 12, "nwStNURB2");
    const st_uv::CurvePtr z(pz);
    if (ax_AttachUvcGeometry(pNew, pz, 1) != 0)
        return ax_Fail(NAME, 13, "ax_AttachUvcGeometry");
    return 0;
}

// Saves the flags of all curves in loop order, seam flags or not, for st_SetSeamFlag to put back.
// An empty loop is a failure.
int st_GetSeamFlag(AX_ELEMENT* pLoop, std::vector<int>* pvFlag)
{
    std::vector<AX_ELEMENT*> v;
    pvFlag->clear();
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v) || v.empty())
        return ax_Fail("st_GetSeamFlag", 99, "Illegal Loop");
    for (AX_ELEMENT* p : v) {
        int f = -1;
        if (Flag(p, &f) != 0)
            return ax_Fail("st_GetSeamFlag", 11, "ax_GetUvcBndFlag");
        pvFlag->push_back(f);
    }
    return 0;
}

int st_SetSeamFlag(AX_ELEMENT* pLoop, const std::vector<int>& vFlag)
{
    std::vector<AX_ELEMENT*> v;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &v))
        return ax_Fail("st_SetSeamFlag", 11, "ax_GetAllElement");
    // Flags are matched by position alone, so with a different number of curves none is written.
    // This is no failure and returns 0; the loop keeps the flags it has.
    if (v.size() != vFlag.size())
        return 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (ax_SetUvcBndFlag(v[i], vFlag[i]) != 0)
            return ax_Fail("st_SetSeamFlag", 12, "ax_SetUvcBndFlag");
    return 0;
}

} // namespace vuq_gap
