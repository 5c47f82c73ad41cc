// The questions a patch of the divided surface asks before it is split:
// where its boundaries meet the reference surface, where their classes call
// for a split, whether a boundary of the reference surface crosses it,
// whether the intersection runs along its diagonal, and whether it hides an
// intersection that no boundary shows.
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_CalcSplitParam.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"
#include "vuq_intersect/surface_surface/st_IntersectSurfCurv.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_InterpolatePointByCubicSpline.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nfBrkNbf.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vuq {

namespace {

using Patch = KitSsi2SurfacePatch;
using PC = KitSsi2Vertex::PointClass;

// Owns one array that a library call hands back through &p and releases it on leaving scope.
// Copying is deleted because two owners would free the same array. It is declared inside the loops
// below, so each pass frees its own result, also on an early return.
struct DoubleBuffer {
    double* p = nullptr;
    DoubleBuffer() = default;
    DoubleBuffer(const DoubleBuffer&) = delete;
    DoubleBuffer& operator=(const DoubleBuffer&) = delete;
    ~DoubleBuffer()
    {
        // ax_free takes the address of a void pointer, and a double** does not convert to that, so
        // the pointer goes through a local of the right type.
        void* pv = p;
        ax_free(&pv);
    }
};

// Boundaries 0 and 1 run in u and are cut at fixed u.
int st_DirOfBoundary(int iBoundary)
{
    // Boundaries 2 and 3 give 1. The result also serves as an index: 0 picks u and 1 picks v in
    // GetCenterUv() and in the size arrays.
    return iBoundary < 2 ? 0 : 1;
}

// The pointer is borrowed from the reference surface's root; callers put it in no holder and must
// not free it.
NF_SURFACE* st_RefNbf(const KitSsi2RefSurface* pzRef)
{
    KXU_ASSERT(pzRef != NULL && pzRef->m_pzRoot != NULL);
    return pzRef->m_pzRoot->m_pzNbf;
}

// Hands a new curve to the caller, who must free it; the callers below put it straight into a
// holder. A call that reports success but delivers no curve counts as a failure too, with code 99.
NW_CURVE* st_Boundary(const char* acName, const NF_SURFACE* pzNbf, int iBoundary)
{
    NW_CURVE* pzCurve = nullptr;
    const int iRc = ExtractBoundaryCurve(pzNbf, iBoundary, &pzCurve);
    if (iRc != 0 || pzCurve == nullptr) {
        // Anything delivered along with an error code is released before the error is raised,
        // because no holder owns it yet.
        nwFreNbs(&pzCurve);
        st_RaiseCall(acName, iRc != 0 ? iRc : 99, "ExtractBoundaryCurve", __FILE__, __LINE__);
    }
    return pzCurve;
}

// The box is six doubles, one corner in the first three and the opposite corner in the last three.
// st_CurveMeetsBox passes the same layout to hxBoxInt.
void st_Box(const char* acName, const KitSsi2Option& zOption, const NF_SURFACE* pzNbf, double adBox[6])
{
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    ST_KIT_SSI2_CALL(acName, "nfBoxNbf2", nfBoxNbf2(&zTol, pzNbf, adBox, adBox + 3));
}

// A cheap rejection ahead of the costly intersection. Boxes that stay apart rule out a common
// point, while boxes that overlap prove nothing, so true only means that the curve has to be
// intersected.
bool st_CurveMeetsBox(const char* acName, const KitSsi2Option& zOption, const NW_CURVE* pzCurve,
                      const double adBox[6])
{
    const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
    double adCurveBox[6];
    ST_KIT_SSI2_CALL(acName, "nwBoxNbs2", nwBoxNbs2(&zTol, pzCurve, 3, adCurveBox, adCurveBox + 3));
    return hxBoxInt(zOption.m_dTol, adCurveBox, adBox) != 0;
}

// A corner whose vertex has not been created yet counts as not on the surface, so the answer can
// change once the classification has made the vertex.
bool st_IsOnVertex(const KitSsi2VertexPtr& pzVtx)
{
    return !pzVtx.IsNull() && pzVtx->m_iClass == PC::PC_ON;
}

// The longest row of the control net along eDir (0: u); no iso-curve of
// the surface in that direction is longer.
double st_NetLength(const NF_SURFACE* pzNbf, int eDir)
{
    // Control points lie with u running fastest, four doubles each. With nu = 4 the point at u
    // index 1 and v index 2 is number 1 + 2 * 4 = 9 and starts at double 36.
    const int nu = pzNbf->ucpnt, nv = pzNbf->vcpnt;
    const int nAlong = eDir == 0 ? nu : nv, nAcross = eDir == 0 ? nv : nu;
    double dMax = 0.0;
    for (int j = 0; j < nAcross; ++j) {
        double dLen = 0.0;
        for (int i = 1; i < nAlong; ++i) {
            const int a = eDir == 0 ? (i - 1) + j * nu : j + (i - 1) * nu;
            const int b = eDir == 0 ? i + j * nu : j + i * nu;
            const double* p = pzNbf->cpnt + 4 * a;
            const double* q = pzNbf->cpnt + 4 * b;
            double d2 = 0.0;
            for (int k = 0; k < 3; ++k) {
                // Coordinates are stored multiplied by the weight, so each point is divided by its
                // own weight before the difference is taken. This needs non-zero weights.
                const double x = q[k] / q[3] - p[k] / p[3];
                d2 += x * x;
            }
            dLen += std::sqrt(d2);
        }
        dMax = std::max(dMax, dLen);
    }
    return dMax;
}

// Whether the curve meets one of the curves at all.
bool st_MeetsAny(const char* acName, const KitSsi2Option& zOption, NW_CURVE* pzCurve,
                 const std::vector<NW_CURVE*>& vpzOther)
{
    // Stops at the first curve with a common point. An empty list gives false.
    for (NW_CURVE* pzOther : vpzOther) {
        int nPair = 0;
        DoubleBuffer zPair;
        ST_KIT_SSI2_CALL(acName, "IntersectCurveCurve",
                         IntersectCurveCurve(zOption.m_adTol, zOption.m_dTol, zOption.m_dTol, pzCurve, pzOther,
                                             &nPair, &zPair.p));
        if (nPair > 0)
            return true;
    }
    return false;
}

// The cubic through the points (x, y, z, 1) at the parameters: the
// kernel's Bessel spline, which needs the current model's zero tolerance;
// without a model the one with the end chords as end tangents, at the
// intersection's own tolerance. 0 or the code of the fit.
int st_InterpolatePoints(const KitSsi2Option& zOption, int n, const double* adPnt, const double* adParam,
                         NW_CURVE** ppzCurve)
{
    // Fewer than two points also go to the kernel, since the code below reads the second and the
    // second-last point for the end chords and could not do so with one.
    if (ax_GetModel() != nullptr || n < 2)
        return gm_InterpolatePointByCubicSpline(n, adPnt, adParam, ppzCurve);
    // A cubic through n points with two end tangents has n + 2 control points and so n + 6 knots.
    // For n = 4 that is 6 control points and 10 knots: four at the start, two inside, four at the
    // end.
    std::vector<double> vdP(3 * static_cast<size_t>(n)), vdKnot(static_cast<size_t>(n) + 6);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            vdP[3 * static_cast<size_t>(i) + c] = adPnt[4 * static_cast<size_t>(i) + c];
    // Each end parameter is repeated four times, the order of a cubic, so that the curve starts
    // and ends in its end control points. The last four knots sit at n + 2 to n + 5.
    for (int k = 0; k < 4; ++k) {
        vdKnot[static_cast<size_t>(k)] = adParam[0];
        vdKnot[static_cast<size_t>(n + 2 + k)] = adParam[n - 1];
    }
    // The inner points 1 to n - 2 fill the knots 4 to n + 1, exactly the gap between the two
    // clamped ends. With n = 2 there is no gap and the loop does nothing.
    for (int j = 1; j + 1 < n; ++j)
        vdKnot[static_cast<size_t>(3 + j)] = adParam[j];
    double adD0[3], adD1[3];
    for (int c = 0; c < 3; ++c) {
        adD0[c] = vdP[3 + c] - vdP[c];
        adD1[c] = vdP[3 * static_cast<size_t>(n - 1) + c] - vdP[3 * static_cast<size_t>(n - 2) + c];
    }
    // The four-component array starts out as all ones, so the weights are already right when only
    // x, y and z are copied in below.
    std::vector<double> vdCtrl(3 * static_cast<size_t>(n + 2)), vdCtrl4(4 * static_cast<size_t>(n + 2), 1.0);
    if (const int iRc = gr_mcCrNb00(zOption.m_adTol[1], n, vdKnot.data(), vdP.data(), adD0, adD1, vdCtrl.data()))
        return iRc;
    for (int i = 0; i < n + 2; ++i)
        for (int c = 0; c < 3; ++c)
            vdCtrl4[4 * static_cast<size_t>(i) + c] = vdCtrl[3 * static_cast<size_t>(i) + c];
    return nwStNURB2(4, n + 2, vdCtrl4.data(), vdKnot.data(), 3, 0, ppzCurve);
}

} // namespace

// Gives the direction to cut, or -1 when neither is long enough. Only a direction marked long can
// be chosen; if both are, the larger size wins and a tie goes to u. Sizes {3, 8} with both long
// give 1, but with only the first long they give 0.
int st_CalcSplitDirectionFromPatchSize(const bool abLong[2], const double adSize[2])
{
    if (!abLong[0] && !abLong[1])
        return -1;
    if (!abLong[0])
        return 1;
    if (!abLong[1])
        return 0;
    return adSize[1] <= adSize[0] ? 0 : 1;
}

// Cuts the patch at its centre in the direction chosen from the sizes. With direction -1 the
// parameter is not written, so the caller has to preset it, as
// CalculateSplitParametersByClassification does with -1.0.
void st_CalcSplitParamFromPatchSize(const KitSsi2SurfacePatch& zPatch, const bool abLong[2], const double adSize[2],
                                    int32_t* peFixedDirToSplit, double* pdParamToSplit)
{
    KXU_GUARD("st_CalcSplitParamFromPatchSize", [&] {
        KXU_ASSERT(peFixedDirToSplit != NULL && pdParamToSplit != NULL);
        *peFixedDirToSplit = st_CalcSplitDirectionFromPatchSize(abLong, adSize);
        if (*peFixedDirToSplit != -1)
            *pdParamToSplit = zPatch.GetCenterUv()[*peFixedDirToSplit];
    });
}

// Handles one boundary on one side of the reference surface facing three on the other. The sign
// then changes at both ends of the single boundary, so the cut goes across its middle. If boundary
// 2 is positive and 0, 1 and 3 are negative, the direction is 1 and the parameter is the centre v.
// Any other pattern leaves -1.
void st_CalcSplitParamFrom2BoundaryGroups(const KitSsi2SurfacePatch& zPatch,
                                          const std::vector<BoundaryGroup>& vzBoundaryGroup,
                                          const bool* abFoundInterfere, int32_t* peFixedDirToSplit,
                                          double* pdParamToSplit)
{
    KXU_GUARD("st_CalcSplitParamFrom2BoundaryGroups", [&] {
        // The caller must pass exactly two groups of different classes, with neither still asking
        // for subdivision.
        KXU_ASSERT(vzBoundaryGroup.size() == 2);
        KXU_ASSERT(peFixedDirToSplit != NULL && pdParamToSplit != NULL && abFoundInterfere != NULL);
        *peFixedDirToSplit = -1;
        int anCurveClass[4] = {0, 0, 0, 0};
        for (const BoundaryGroup& zGroup : vzBoundaryGroup) {
            const int eClass = zGroup.m_eClass;
            KXU_ASSERT(eClass != CC_NEED_SUBDIVIDE);
            // The class is used as an index into the four counters, so it must be in range before
            // the increment.
            KXU_ASSERT(0 <= eClass && eClass < 4);
            ++anCurveClass[eClass];
            KXU_ASSERT(anCurveClass[eClass] < 2);
        }
        // One group has to be positive and the other negative. A group lying on the reference
        // surface, for example, ends the search here with direction -1.
        if (anCurveClass[CC_POSITIVE] != 1 || anCurveClass[CC_NEGATIVE] != 1)
            return;
        int iSingle = -1;
        for (int g = 0; g < 2; ++g)
            if (vzBoundaryGroup[g].m_viBoundary.size() == 1)
                iSingle = g;
        // Only a division of one against three qualifies. Two boundaries against two leave no
        // single one to cut across, and the direction stays -1.
        if (iSingle < 0 || vzBoundaryGroup[1 - iSingle].m_viBoundary.size() != 3)
            return;
        const int iBoundary = vzBoundaryGroup[iSingle].m_viBoundary[0];
        if (iBoundary < 0 || iBoundary > 3 || !abFoundInterfere[iBoundary])
            return;
        *peFixedDirToSplit = st_DirOfBoundary(iBoundary);
        *pdParamToSplit = zPatch.GetCenterUv()[*peFixedDirToSplit];
    });
}

// Goes through the four boundaries for points on the reference surface. The first with real
// intersection points ends the search and sets *pbDivideNow; otherwise the first with touch points
// supplies direction and points, while *pbDivideNow stays false. If no boundary has either,
// direction and list are left as they came in, so the caller must initialise them.
void KitSsi2SurfacePatch::CalculateSubdivideParametersByIntPoints(const KitSsi2Option& zOption,
                                                                  KitSsi2RefSurface* pzRef, bool* pbDivideNow,
                                                                  int32_t* peFixedDirToSplit,
                                                                  std::vector<KitSsi2Uv>* pvzIntUV)
{
    static const char* const acName = "KitSsi2SurfacePatch::CalculateSubdivideParametersByIntPoints";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(peFixedDirToSplit != NULL && pvzIntUV != NULL && pbDivideNow != NULL);
        *pbDivideNow = false;
        NF_SURFACE* pzRefNbf = st_RefNbf(pzRef);
        double adRefBox[6];
        st_Box(acName, zOption, pzRefNbf, adRefBox);
        // The points of boundary b as UVs on it, its curve parameter along it.
        const auto fill = [&](int b, const KitSsi2IntPntList& vzPnt) {
            *peFixedDirToSplit = st_DirOfBoundary(b);
            // The start corner supplies the coordinate that is fixed along the boundary, and only
            // the running one is replaced. On a patch from 0 to 1 in both directions, t = 0.3 on
            // boundary 1 becomes (0.3, 1).
            const KitSsi2Uv zStart = KitSsi2Util::GetNbfCornerUv(m_pzNbf, KitSsi2Util::GetBoundaryCornerId(b, 0));
            pvzIntUV->clear();
            for (const IT_INT_PNT& zPnt : vzPnt) {
                KitSsi2Uv zUv = zStart;
                zUv[b < 2 ? 0 : 1] = zPnt.t;
                pvzIntUV->push_back(zUv);
            }
        };
        // Touch points are only set aside here, because a later boundary may still have real
        // intersection points, which take precedence.
        KitSsi2IntPntList vzTouchKept;
        int iTouchBoundary = -1;
        for (int b = 0; b < 4; ++b) {
            KitSsi2BoundaryResult& zResult = *m_apzBoundaryResult[b];
            // The intersection is costly, so its outcome is kept in the boundary result and later
            // calls that reach the same result read it from there.
            if (!zResult.bIntDone) {
                na::CurveHolder zCurve(st_Boundary(acName, m_pzNbf, b));
                // A curve that is too short or whose box misses the reference surface is recorded
                // as skipped. That is remembered like a calculated result, so the tests are not
                // repeated either.
                zResult.bIntSkipped = st_IsShortCurve(zOption, zCurve.Get()) ||
                                      !st_CurveMeetsBox(acName, zOption, zCurve.Get(), adRefBox);
                if (!zResult.bIntSkipped)
                    st_IntersectSurfCurv(zOption, pzRefNbf, pzRef->m_pzPoleTrimmedNbf, adRefBox, zCurve.Get(), 2,
                                         &zResult.vzInt, &zResult.vzTouch, &zResult.bOnSurf,
                                         pzRef->m_pzSurfAllSegMMBox);
                // Set only after the calculation has come back, so a boundary whose intersection
                // raised an error is not taken for a finished one.
                zResult.bIntDone = true;
            }
            if (zResult.bIntSkipped)
                continue;
            const KitSsi2IntPntList& vzInt = zResult.vzInt;
            const KitSsi2IntPntList& vzTouch = zResult.vzTouch;
            // A boundary that lies in the reference surface has no separate points to split at. It
            // is classed here, which also makes the later classification leave it alone.
            if (zResult.bOnSurf) {
                m_aeBoundaryClass[b] = CC_ON;
                continue;
            }
            // Returning here leaves the boundaries after b unexamined in this call; their results
            // stay marked as not done unless an earlier call filled them.
            if (!vzInt.empty()) {
                *pbDivideNow = true;
                fill(b, vzInt);
                return;
            }
            if (!vzTouch.empty() && iTouchBoundary < 0) {
                vzTouchKept = vzTouch;
                iTouchBoundary = b;
            }
        }
        if (iTouchBoundary >= 0)
            fill(iTouchBoundary, vzTouchKept);
    });
}

// Classifies the boundaries by sampling and derives a split from the pattern of their classes. A
// boundary that needs subdivision decides at once; otherwise the boundaries are grouped and the
// number of groups selects the rule. Direction -1 on return means no split, and *pbMayIntRefSrf is
// raised only together with a split.
void KitSsi2SurfacePatch::CalculateSplitParametersByClassification(const KitSsi2Option& zOption,
                                                                   KitSsi2RefSurface* pzRef,
                                                                   int32_t* peFixedDirToSplit,
                                                                   double* pdParamToSplit, bool* pbMayIntRefSrf)
{
    static const char* const acName = "KitSsi2SurfacePatch::CalculateSplitParametersByClassification";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(peFixedDirToSplit != NULL && pdParamToSplit != NULL);
        KXU_ASSERT(pbMayIntRefSrf != NULL);
        *peFixedDirToSplit = -1;
        *pdParamToSplit = -1.0;
        *pbMayIntRefSrf = false;
        // Stays false for a boundary whose class was already known on entry, since it is filled
        // only in the branch that classifies.
        bool abFoundInterfere[4] = {false, false, false, false};
        NF_SURFACE* pzRefNbf = st_RefNbf(pzRef);
        // The curves are kept in boundary order because their lengths are measured after the loop.
        // The vector owns them, so an early return frees those made so far.
        na::CurveVector zCurve;
        for (int b = 0; b < 4; ++b) {
            zCurve.v.push_back(st_Boundary(acName, m_pzNbf, b));
            // The value -1 marks a boundary not yet classified. One already classed, for instance
            // as CC_ON by the intersection points, keeps its class.
            if (m_aeBoundaryClass[b] == -1) {
                KitSsi2BoundaryResult& zResult = *m_apzBoundaryResult[b];
                if (!zResult.bDone) {
                    // The corner the boundary curve starts at is a vertex
                    // of this patch, or of the one leaf below it that
                    // holds the corner, whenever it is made: made now, it
                    // gives the first sample.
                    static const int c_aiStartCorner[4] = {0, 2, 0, 1};
                    // Taken by reference, so that a vertex made here is stored in the patch.
                    // Boundaries 0 and 2 both start at corner 0, and the second of them finds the
                    // vertex already there.
                    KitSsi2VertexPtr& pzStart = m_apzCornerVtx[c_aiStartCorner[b]];
                    if (pzStart.IsNull())
                        pzStart = st_CreateSsi2Vertex(zOption, m_pzNbf,
                                                      KitSsi2Util::GetNbfCornerUv(m_pzNbf, c_aiStartCorner[b]).data(),
                                                      pzRefNbf, pzRef->m_bIsSpiral);
                    zResult.eClass = st_ClassifyNbcBySamplePoints(zOption, zCurve.v[b], pzRefNbf, pzRef->m_bIsSpiral,
                                                                  &zResult.bFoundInterfere, &zResult.bMayIntRefSrf,
                                                                  pzStart.Get());
                    zResult.bDone = true;
                }
                m_aeBoundaryClass[b] = zResult.eClass;
                abFoundInterfere[b] = zResult.bFoundInterfere;
                m_abMayIntRefSrf[b] = zResult.bMayIntRefSrf;
            }
            // The first such boundary settles the split at the patch centre, and the boundaries
            // after it are not looked at in this call.
            if (m_aeBoundaryClass[b] == CC_NEED_SUBDIVIDE) {
                *peFixedDirToSplit = st_DirOfBoundary(b);
                *pdParamToSplit = GetCenterUv()[*peFixedDirToSplit];
                *pbMayIntRefSrf = m_abMayIntRefSrf[b];
                return;
            }
        }
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        // Starts below any length, so the first one measured replaces it. Each entry ends as the
        // longer of the two boundaries running in that direction: lengths 2 and 5 on boundaries 0
        // and 1 give adSize[0] = 5.
        double adSize[2] = {-1.0, -1.0};
        for (int b = 0; b < 4; ++b) {
            double t0 = 0.0, t1 = 0.0, dLen = 0.0;
            ST_KIT_SSI2_CALL(acName, "gm_GetCurveParamRange", gm_GetCurveParamRange(zCurve.v[b], &t0, &t1));
            ST_KIT_SSI2_CALL(acName, "nwLenNbs2", nwLenNbs2(&zTol, t0, t1, zCurve.v[b], &dLen));
            double& dSize = adSize[st_DirOfBoundary(b)];
            if (dLen > dSize)
                dSize = dLen;
        }
        std::vector<BoundaryGroup> vzGroup;
        st_ClassifyPatchBoundaries(m_aeBoundaryClass, true, &vzGroup);
        const double dTol = zOption.m_dTol;
        if (vzGroup.size() == 2) {
            int32_t eDir = -1;
            double dParam = -1.0;
            st_CalcSplitParamFrom2BoundaryGroups(*this, vzGroup, abFoundInterfere, &eDir, &dParam);
            // Direction -1 matches neither condition and leaves the outputs at no split. The size
            // test keeps a patch no longer than the tolerance from being halved again and again.
            if ((eDir == 0 && adSize[0] > dTol) || (eDir == 1 && adSize[1] > dTol)) {
                *peFixedDirToSplit = eDir;
                *pdParamToSplit = dParam;
                for (bool bMay : m_abMayIntRefSrf)
                    if (bMay)
                        *pbMayIntRefSrf = true;
            }
        } else if (vzGroup.size() >= 3) {
            // With three or more groups the class changes so often along the rim that no single
            // boundary stands out, so the longer side is cut. This happens only if the sampling of
            // at least one boundary reported interference.
            bool bAny = false;
            for (bool bFound : abFoundInterfere)
                bAny = bAny || bFound;
            if (bAny) {
                // If neither side exceeds the tolerance, the direction becomes -1 and the
                // parameter keeps its preset -1.0.
                const bool abLong[2] = {adSize[0] > dTol, adSize[1] > dTol};
                st_CalcSplitParamFromPatchSize(*this, abLong, adSize, peFixedDirToSplit, pdParamToSplit);
            }
        }
    });
}

// Intersects each boundary of the patch with each boundary of the reference surface, 16 pairs at
// most. *piResult is 0 for no crossing, 1 for a crossing away from the ends of the patch boundary,
// and 2 if all crossings found lie at such ends. *pzUv is written only for 1.
void KitSsi2SurfacePatch::CalculateSplitParametersOnRefSurfBnd(const KitSsi2Option& zOption,
                                                               KitSsi2RefSurface* pzRef, int* piResult,
                                                               KitSsi2Uv* pzUv)
{
    static const char* const acName = "KitSsi2SurfacePatch::CalculateSplitParametersOnRefSurfBnd";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(piResult != NULL && pzUv != NULL);
        *piResult = 0;
        NF_SURFACE* pzRefNbf = st_RefNbf(pzRef);
        na::CurveVector zOwn, zRefBnd;
        for (int b = 0; b < 4; ++b) {
            zOwn.v.push_back(st_Boundary(acName, m_pzNbf, b));
            zRefBnd.v.push_back(st_Boundary(acName, pzRefNbf, b));
        }
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ST_KIT_SSI2_CALL(acName, "gm_GetSurfParamRange", gm_GetSurfParamRange(m_pzNbf, &u0, &u1, &v0, &v1));
        // The corner points straight from the surface, at no model's
        // tolerance.
        double aadCorner[4][3];
        for (int c = 0; c < 4; ++c) {
            const KitSsi2Uv zCorner = KitSsi2Util::GetNbfCornerUv(m_pzNbf, c);
            ST_KIT_SSI2_CALL(acName, "gm_GetNbfCorner",
                             nfSfVect(m_pzNbf, zCorner[0], zCorner[1], 0, aadCorner[c], nullptr, nullptr));
        }
        // The corners at the two ends of each patch boundary; boundary 2, at u min, joins corners
        // 0 and 2.
        static const int c_aaiEnd[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) {
                int nPair = 0;
                DoubleBuffer zPair;
                ST_KIT_SSI2_CALL(acName, "IntersectCurveCurve",
                                 IntersectCurveCurve(zOption.m_adTol, zOption.m_dTol, zOption.m_dTol, zOwn.v[j],
                                                     zRefBnd.v[k], &nPair, &zPair.p));
                for (int i = 0; i < nPair; ++i) {
                    // Each crossing takes two doubles, and the first is the parameter on the
                    // patch's own boundary because that curve is passed first. It serves directly
                    // as the running surface parameter below.
                    const double t = zPair.p[2 * i];
                    const KitSsi2Uv zUv = j == 0   ? KitSsi2Uv{t, v0}
                                          : j == 1 ? KitSsi2Uv{t, v1}
                                          : j == 2 ? KitSsi2Uv{u0, t}
                                                   : KitSsi2Uv{u1, t};
                    double adP[3];
                    ST_KIT_SSI2_CALL(acName, "ax_sfvect",
                                     ax_sfvect(zOption.m_adTol, 0, zUv[0], zUv[1], m_pzNbf, adP, nullptr, nullptr));
                    double adDist[2];
                    for (int e = 0; e < 2; ++e) {
                        const double* adC = aadCorner[c_aaiEnd[j][e]];
                        adDist[e] = std::sqrt((adP[0] - adC[0]) * (adP[0] - adC[0]) +
                                              (adP[1] - adC[1]) * (adP[1] - adC[1]) +
                                              (adP[2] - adC[2]) * (adP[2] - adC[2]));
                    }
                    // Distances are measured in space, not in parameters. With a tolerance of
                    // 0.01, distances of 0.005 and 3 count as a crossing at a corner: the result
                    // becomes 2 and the search goes on, as a later crossing may still give a
                    // usable split point.
                    if (adDist[0] >= zOption.m_dTol && adDist[1] >= zOption.m_dTol) {
                        *piResult = 1;
                        *pzUv = zUv;
                        return;
                    }
                    *piResult = 2;
                }
            }
    });
}

// Searches for an intersection inside the patch. Strips along boundaries that touch the reference
// surface are cut off a copy, the rest is searched roughly for one point, and a point on a
// boundary already classed as on the surface is discarded.
void KitSsi2SurfacePatch::CalculateSplitParametersForInternalCurve(const KitSsi2Option& zOption,
                                                                   KitSsi2RefSurface* pzRef, bool* pbFound,
                                                                   KitSsi2Uv* pzUv)
{
    static const char* const acName = "KitSsi2SurfacePatch::CalculateSplitParametersForInternalCurve";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pbFound != NULL && pzRef != NULL);
        // This return and the one for thin patches below leave *pbFound untouched, so the caller
        // must set it beforehand.
        if (HasKnownIntersection())
            return;
        // The rough search tells points apart no finer than its size limit:
        // a patch thinner than that across a boundary on the reference
        // surface holds no curve it could tell from the one along it.
        const double dResolution = 3.0 * zOption.m_adTol[0] / zOption.m_dTanTolAngle;
        for (int b = 0; b < 4; ++b) {
            const int c0b = KitSsi2Util::GetBoundaryCornerId(b, 0), c1b = KitSsi2Util::GetBoundaryCornerId(b, 1);
            const bool bOn = m_aeBoundaryClass[b] == CC_ON ||
                             (st_IsOnVertex(m_apzCornerVtx[c0b]) && st_IsOnVertex(m_apzCornerVtx[c1b]));
            // The net length across b is an upper bound for the width, so a small value proves the
            // patch thin. With adTol[0] = 0.001 and an angle tolerance of 0.1 the resolution is
            // 0.03, and a patch less than 0.06 wide is given up.
            if (bOn && st_NetLength(m_pzNbf, b < 2 ? 1 : 0) < 2.0 * dResolution)
                return;
        }
        // The cuts are made on a copy, which is replaced by its remaining piece each time. The
        // patch's own surface stays whole for the position test at the end.
        na::SurfaceHolder zCopy;
        ST_KIT_SSI2_CALL(acName, "nfCpyNbf", nfCpyNbf(m_pzNbf, zCopy.Out()));
        // Corners 0 and 3 hold the low and high ends of both parameters. They come from the uncut
        // patch, so each strip is measured against its full range, however much has already been
        // cut away.
        const KitSsi2Uv c0 = KitSsi2Util::GetNbfCornerUv(m_pzNbf, 0);
        const KitSsi2Uv c3 = KitSsi2Util::GetNbfCornerUv(m_pzNbf, 3);
        const ZB_TOL zTol = st_ZbTol(zOption.m_adTol);
        for (int b = 0; b < 4; ++b) {
            const int c0b = KitSsi2Util::GetBoundaryCornerId(b, 0), c1b = KitSsi2Util::GetBoundaryCornerId(b, 1);
            // One corner on the reference surface is enough here, whereas the thin-patch test
            // above asks for both. The search could otherwise answer with that known corner.
            if (m_aeBoundaryClass[b] != CC_ON && !st_IsOnVertex(m_apzCornerVtx[c0b]) &&
                !st_IsOnVertex(m_apzCornerVtx[c1b]))
                continue;
            // A strip of 5 % of the patch along b, so that the on-surface
            // boundary does not answer the search below.
            const bool bLowSide = b == 0 || b == 2;
            // For u from 0 to 10, boundary 2 gives 0.95 * 0 + 0.05 * 10 = 0.5 and boundary 3 gives
            // 0.05 * 0 + 0.95 * 10 = 9.5.
            const double wa = bLowSide ? 0.95 : 0.05;
            const int eDir = b < 2 ? 1 : 0;
            const double dCut = wa * c0[eDir] + (1.0 - wa) * c3[eDir];
            // A strip narrower than the parameter tolerance cannot be cut
            // off; such a narrow patch is searched whole.
            double adCopy[4];
            // The range comes as u min, v min, u max, v max, so eDir picks the low end and 2 +
            // eDir the high end. It is read anew for each b because the copy shrinks.
            KitSsi2Util::GetSurfParamRange(zCopy.Get(), adCopy);
            if (dCut - adCopy[eDir] <= zOption.m_adTol[1] || adCopy[2 + eDir] - dCut <= zOption.m_adTol[1])
                continue;
            NF_SURFACE* pzFirst = nullptr;
            NF_SURFACE* pzSecond = nullptr;
            const int iRc = nfBrkNbf(&zTol, eDir, dCut, zCopy.Get(), &pzFirst, &pzSecond);
            // Both pieces get an owner before the return code is looked at, so that whatever was
            // delivered is freed if the error is raised.
            na::SurfaceHolder zFirst(pzFirst), zSecond(pzSecond);
            if (iRc != 0 || pzFirst == nullptr || pzSecond == nullptr)
                st_RaiseCall(acName, iRc != 0 ? iRc : 99, "nfBrkNbf", __FILE__, __LINE__);
            // The strip along a low-side boundary is the first piece, so the second is kept, and
            // the reverse on the high side. The piece not released is freed with its holder at the
            // end of the pass.
            zCopy.Reset(bLowSide ? zSecond.Release() : zFirst.Release());
        }
        int bSpiral = 0, iSpiralDir = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                         gm_CheckNbfIsSpiralSurface(zOption.m_adTol, zCopy.Get(), &bSpiral, &iSpiralDir));
        double adUv[2] = {0.0, 0.0};
        bool bFound = pzRef->RoughlyCalcOneSurfSurfIntPoint(zOption, zCopy.Get(), bSpiral != 0, adUv);
        if (bFound) {
            // The point was found on the cut copy but is placed against the whole patch, which
            // relies on the pieces keeping the patch's parameters.
            const int iPos = st_CalcUvSurfBoundaryPos(zOption, adUv, m_pzNbf);
            if (iPos != 0) {
                int aiBoundary[2] = {-1, -1};
                // The codes are sums: 1 for u min or 2 for u max, plus 3 for v min or 6 for v max.
                // Code 5 = 2 + 3 is thus the corner of boundaries 3 and 0.
                switch (iPos) {
                case 1: aiBoundary[0] = 2; break;
                case 2: aiBoundary[0] = 3; break;
                case 3: aiBoundary[0] = 0; break;
                case 6: aiBoundary[0] = 1; break;
                case 4: aiBoundary[0] = 2; aiBoundary[1] = 0; break;
                case 5: aiBoundary[0] = 3; aiBoundary[1] = 0; break;
                case 7: aiBoundary[0] = 2; aiBoundary[1] = 1; break;
                case 8: aiBoundary[0] = 3; aiBoundary[1] = 1; break;
                default: throw KxuRuntimeError("false", __FILE__, __LINE__);
                }
                // A point on a boundary that lies in the reference surface only shows that known
                // contact again, so it does not count as internal. The entry -1 stands for no
                // second boundary.
                for (int b : aiBoundary)
                    if (b >= 0 && m_aeBoundaryClass[b] == CC_ON)
                        bFound = false;
            }
        }
        *pbFound = bFound;
        if (bFound && pzUv != nullptr)
            *pzUv = {adUv[0], adUv[1]};
    });
}

// Names the two opposite corners between which an intersection could cross the patch, or returns
// false. Two on-surface corners are taken directly; with more, the groups of boundary classes
// decide. aiCorner is written only when the result is true.
bool KitSsi2SurfacePatch::GetDiagonalCorners(int aiCorner[2]) const
{
    bool abOn[4];
    int nOn = 0;
    for (int i = 0; i < 4; ++i) {
        abOn[i] = st_IsOnVertex(m_apzCornerVtx[i]);
        nOn += abOn[i] ? 1 : 0;
    }
    if (nOn == 2) {
        // The first corner is 0 or 2, both at u min, so that CheckHasDiagonal can follow the
        // diagonal with growing u. Corners 1 and 2 come out as {2, 1}, corners 0 and 3 as {0, 3}.
        aiCorner[0] = abOn[2] ? 2 : 0;
        aiCorner[1] = abOn[2] ? 1 : 3;
        return true;
    }
    if (nOn < 2)
        return false;
    // More on-surface corners: the curve that crosses the patch leaves the
    // boundaries of one group for those of the other at the two corners it
    // joins; a corner between two boundaries of one group is a touch.
    std::vector<BoundaryGroup> vzGroup;
    st_ClassifyPatchBoundaries(m_aeBoundaryClass, false, &vzGroup);
    if (vzGroup.size() != 2)
        return false;
    // Turns the groups into a lookup from boundary to group number; a boundary in neither group
    // keeps -1.
    int aiGroup[4] = {-1, -1, -1, -1};
    for (int g = 0; g < 2; ++g)
        for (const int b : vzGroup[g].m_viBoundary)
            if (b >= 0 && b < 4)
                aiGroup[b] = g;
    // The two boundaries at each corner (boundary 0 runs at v min, 1 at v
    // max, 2 at u min, 3 at u max).
    static const int c_aaiCornerBoundary[4][2] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};
    int aiMeet[4], nMeet = 0;
    for (int c = 0; c < 4; ++c)
        if (abOn[c] && aiGroup[c_aaiCornerBoundary[c][0]] != aiGroup[c_aaiCornerBoundary[c][1]])
            aiMeet[nMeet++] = c;
    // The ids of opposite corners add up to 3, as 0 + 3 and 1 + 2 do, while two neighbouring
    // corners give 1, 2, 4 or 5. Corners 0 and 1 are therefore turned down.
    if (nMeet != 2 || aiMeet[0] + aiMeet[1] != 3)
        return false;
    aiCorner[0] = aiMeet[0] == 1 || aiMeet[1] == 1 ? 2 : 0;
    aiCorner[1] = 3 - aiCorner[0];
    return true;
}

// Decides whether the intersection runs from corner to corner. A curve joining opposite corners
// has to cross both middle iso-curves, so these are intersected first. A clear picture with two
// groups is accepted directly; in doubtful cases a curve fitted along the diagonal is recalculated
// against the reference surface.
void KitSsi2SurfacePatch::CheckHasDiagonal(const KitSsi2Option& zOption, KitSsi2RefSurface* pzRef)
{
    static const char* const acName = "KitSsi2SurfacePatch::CheckHasDiagonal";
    KXU_GUARD(acName, [&] {
        // Cleared first, so that each early return below means no diagonal.
        m_bHasDiagonal = false;
        std::vector<BoundaryGroup> vzGroup;
        st_ClassifyPatchBoundaries(m_aeBoundaryClass, false, &vzGroup);
        if (vzGroup.size() > 2)
            return;
        // With a boundary group lying in the reference surface, the contact runs along the rim and
        // no diagonal is looked for.
        for (const BoundaryGroup& zGroup : vzGroup)
            if (zGroup.m_eClass == CC_ON)
                return;
        int aiDiagonal[2] = {0, 3};
        if (!GetDiagonalCorners(aiDiagonal))
            return;

        NF_SURFACE* pzRefNbf = st_RefNbf(pzRef);
        double adRefBox[6];
        st_Box(acName, zOption, pzRefNbf, adRefBox);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ST_KIT_SSI2_CALL(acName, "gm_GetSurfParamRange", gm_GetSurfParamRange(m_pzNbf, &u0, &u1, &v0, &v1));

        bool abTouching[2] = {false, false};
        int anCount[2] = {0, 0};
        bool bIrregular = false;
        na::CurveVector zRefBnd;
        for (int k = 0; k < 2; ++k) {
            na::CurveHolder zIso;
            if (k == 0)
                ST_KIT_SSI2_CALL(acName, "nfVisoCv", nfVisoCv(m_pzNbf, 0.5 * (u0 + u1), zIso.Out()));
            else
                ST_KIT_SSI2_CALL(acName, "nfUisoCv", nfUisoCv(m_pzNbf, 0.5 * (v0 + v1), zIso.Out()));
            // Missing the box on just one of the two middle curves is enough to say no, since a
            // diagonal would have to cross both.
            if (!st_CurveMeetsBox(acName, zOption, zIso.Get(), adRefBox))
                return;
            KitSsi2IntPntList vzInt;
            st_IntersectSurfCurv(zOption, pzRefNbf, pzRef->m_pzPoleTrimmedNbf, adRefBox, zIso.Get(), 0, &vzInt,
                                 nullptr, nullptr, pzRef->m_pzSurfAllSegMMBox);
            // Without a regular crossing, the middle curve may still meet the rim of the reference
            // surface. That counts as a trace, but the case remains irregular and has to pass the
            // fit. The rim curves are made only when first needed and reused for the second middle
            // curve.
            if (vzInt.empty()) {
                if (zRefBnd.v.empty())
                    for (int b = 0; b < 4; ++b)
                        zRefBnd.v.push_back(st_Boundary(acName, pzRefNbf, b));
                if (st_MeetsAny(acName, zOption, zIso.Get(), zRefBnd.v))
                    abTouching[k] = true;
                bIrregular = true;
            } else if (vzInt.size() > 1) {
                // Several points may be one crossing reported more than once. Only if more than
                // one is left after culling does the case become irregular.
                st_CullShortSegmentOfIntPnt(zOption, zIso.Get(), &vzInt);
                if (vzInt.size() > 1)
                    bIrregular = true;
            }
            anCount[k] = static_cast<int>(vzInt.size());
        }
        // With neither a crossing nor a touch on either middle curve, there is nothing for a
        // fitted diagonal to follow.
        if (!abTouching[0] && !abTouching[1] && anCount[0] == 0 && anCount[1] == 0)
            return;
        if (!bIrregular && vzGroup.size() == 2) {
            m_bHasDiagonal = true;
            return;
        }

        // Fit the diagonal between the two on-surface corners and see
        // whether the intersection follows it.
        const bool bFrom2 = aiDiagonal[0] == 2;
        // u always runs from min to max; only v turns round. From corner 2 it goes from v max down
        // to v min and ends in corner 1.
        const double vStart = bFrom2 ? v1 : v0, vEnd = bFrom2 ? v0 : v1;
        int nKnotMax = 0;
        for (int d = 0; d < 2; ++d) {
            int nKnot = 0;
            DoubleBuffer zKnot;
            ST_KIT_SSI2_CALL(acName, "gm_GetNbfKnots", gm_GetNbfKnots(zOption.m_adTol[1], m_pzNbf, d, &nKnot, &zKnot.p));
            if (nKnot > nKnotMax)
                nKnotMax = nKnot;
        }
        // Three segments per knot of the direction with more knots, so that the samples follow the
        // surface's detail. A count of 4 gives 12 segments and 13 points; a count of 0 still gives
        // 3 segments and 4 points.
        const int nSeg = 3 * (nKnotMax > 0 ? nKnotMax : 1);
        const int nPnt = nSeg + 1;
        std::vector<double> vdPnt(4 * static_cast<size_t>(nPnt)), vdParam(static_cast<size_t>(nPnt), 0.0);
        for (int i = 0; i < nPnt; ++i) {
            const double t = static_cast<double>(i) / nSeg;
            double* adP = &vdPnt[4 * static_cast<size_t>(i)];
            ST_KIT_SSI2_CALL(acName, "nfSfVect",
                             nfSfVect(m_pzNbf, (1.0 - t) * u0 + t * u1, (1.0 - t) * vStart + t * vEnd, 0, adP, nullptr,
                                      nullptr));
            // The evaluation fills x, y and z only, while st_InterpolatePoints expects the fourth
            // component to be 1.
            adP[3] = 1.0;
            if (i > 0) {
                // The previous sample lies four doubles back. Adding up the chord lengths spaces
                // the parameters like the points, which keeps the cubic even where the samples are
                // unevenly spread.
                const double* adQ = adP - 4;
                vdParam[i] = vdParam[i - 1] + std::sqrt((adP[0] - adQ[0]) * (adP[0] - adQ[0]) +
                                                        (adP[1] - adQ[1]) * (adP[1] - adQ[1]) +
                                                        (adP[2] - adQ[2]) * (adP[2] - adQ[2]));
            }
        }
        const double dTotal = vdParam[nPnt - 1];
        // If the samples all but coincide there is no diagonal to fit, and the division by the
        // total below would have a divisor near zero. After that division the parameters run from
        // 0 to 1.
        if (dTotal < zOption.m_adTol[1])
            return;
        for (double& d : vdParam)
            d /= dTotal;
        na::CurveHolder zFit;
        ST_KIT_SSI2_CALL(acName, "gm_InterpolatePointByCubicSpline",
                         st_InterpolatePoints(zOption, nPnt, vdPnt.data(), vdParam.data(), zFit.Out()));
        // The start has to be the corner where the samples began. It is handed over together with
        // the root patch's surface, so the patch and its root must share their parameters.
        const KitSsi2Uv zStartUv = KitSsi2Util::GetNbfCornerUv(m_pzNbf, bFrom2 ? 2 : 0);
        na::CurveHolder zNew;
        const int iRc = int_ReCalcIntSplSpl3(zOption.m_adTol, 10000.0 * zOption.m_dTol, zFit.Get(),
                                             m_pRootPatch->m_pzNbf, pzRefNbf, zStartUv.data(), nullptr, 1, 0, 0, 0,
                                             zNew.Out(), nullptr);
        // Only success matters here; the recalculated curve itself is dropped with its holder. A
        // negative code clears the error stack and a positive one is logged. In both cases the
        // flag stays false and the caller gets no error.
        if (iRc == 0)
            m_bHasDiagonal = true;
        else if (iRc < 0)
            erClear();
        else
            KxuErrorLog::ErrorClear(acName, iRc, "int_ReCalcIntSplSpl3", __FILE__, __LINE__);
    });
}

} // namespace vuq
