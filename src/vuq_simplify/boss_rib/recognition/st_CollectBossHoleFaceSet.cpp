/*
 * Builds one boss candidate from the wall groups round an axis, together with its steps, measures
 * and hole. st_CollectBossHoleFaceSet checks the root, climbs from there to the tip, separates
 * chamfers at both ends from the wall, tidies and measures the steps, and finally goes down from
 * the tip into a hole. The order matters, since later stages read the face sets, the traced groups
 * and the set of checked faces left by earlier ones. A refused candidate is reported by an emptied
 * boss face set, while a refused hole normally empties only the hole set. The remaining functions
 * supply corner faces, the hole's entrance planes and the bottom-edge test.
 */
#include "vuq_simplify/boss_rib/recognition/st_CollectBossHoleFaceSet.h"

#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"
#include "vuq_simplify/boss_rib/recognition/st_BossFaceSetQueries.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossHighestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBossLowestRootCoord.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcBoundaryEdgeAngleOfFaces.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckBossRootCondition.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckForOneSurfaceGroup.h"
#include "vuq_simplify/boss_rib/recognition/st_SearchFromRootFaceGroup.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/vertex_terminal/hl_CollectLoopAroundVertex.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double ST_RAD_PER_DEG = 0.017453292519943295;
constexpr double ST_INF = std::numeric_limits<double>::infinity();

// An array handed out by a kernel query, freed on every way out.
struct st_Array {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The array belongs to this object, so it must not be copied: two copies would free the same
    // memory. It is declared inside the loops that need it, so each turn frees its own array.
    ~st_Array()
    {
        void* pv = apz;
        ax_free(&pv);
    }
};

// Any non-zero code throws, negative ones included. Calls whose negative result has a meaning of
// its own, such as ax_CheckConvexConcave2 below, must not go through this macro. The do-while
// makes it a single statement.
#define ST_STEP(callee, call)                                                                                    \
    do {                                                                                                         \
        if ((call) != 0)                                                                                         \
            throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__);                                          \
    } while (0)

st_FaceSet st_FacesOfGroups(const st_SideFaceGroupList& zList)
{
    st_FaceSet z;
    for (const st_SideFaceGroup& g : zList)
        z.insert(g.m_zFaces.begin(), g.m_zFaces.end());
    return z;
}

// A less B, by element id.
st_FaceSet st_Minus(const st_FaceSet& zA, const st_FaceSet& zB)
{
    st_FaceSet z;
    std::set_difference(zA.begin(), zA.end(), zB.begin(), zB.end(), std::inserter(z, z.end()),
                        KelCompareIdElementPtr());
    return z;
}

// The first face speaks for the whole group, so this is a quick membership test and not a check of
// each face. An empty group is in no set.
bool st_FirstFaceIn(const st_SideFaceGroup& g, const st_FaceSet& z)
{
    return !g.m_zFaces.empty() && z.count(*g.m_zFaces.begin()) != 0;
}

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// c must be a different array from a and b, because c[0] is written before a[0] and b[0] are read
// for the other components.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Every non-degenerate edge of the face is a tangent joint.
bool st_HasOnlyTangentEdges(const double adTol[3], double dConvexAngle, AX_ELEMENT* pzFace)
{
    st_Array zEdges;
    ST_STEP("ax_CollectAllEdgeInFace", ax_CollectAllEdgeInFace(pzFace, &zEdges.n, &zEdges.apz));
    for (int i = 0; i < zEdges.n; ++i) {
        if (Ax_IsEdgeDegenCurve(zEdges.apz[i]))
            continue;
        int iConvex = 0, bSmooth = 0;
        const int iRc = ax_CheckConvexConcave2(adTol, dConvexAngle, zEdges.apz[i], &iConvex, nullptr, &bSmooth, nullptr);
        // Only a positive code is an error here. A negative one means the edge counts as not
        // tangent, and so does a cleared smooth flag; one such edge is enough to refuse the face.
        if (iRc > 0)
            throw KxuRuntimeErrorWithMsg("ax_CheckConvexConcave2", __FILE__, __LINE__);
        if (iRc < 0 || bSmooth == 0)
            return false;
    }
    return true;
}

// The hole bottom height moved to the deepest point of the bottom faces in
// the hole's sense.
double st_DeepestBottom(double dHeight, int iHoleDir, const double adAxial[2])
{
    // For sense -1, a height of 4 and bottom faces spanning 1.5 to 4 give 1.5. A range still at
    // its starting values of plus and minus infinity leaves the height as it was.
    return iHoleDir == -1 ? std::min(dHeight, adAxial[0]) : std::max(dHeight, adAxial[1]);
}

} // namespace

void st_CollectBossHoleFaceSet(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                               double dConvexAngle, const st_BossCheckOption* pzOption, const st_AxisData& zAxis,
                               st_SideFaceGroupList* pzInnerSideFaceGroupList,
                               st_SideFaceGroupList* pzOuterSideFaceGroupList, st_FaceSet* pzBossFaceSet,
                               st_FaceSet* pzTopFaceSet, st_FaceSet* pzHoleFaceSet,
                               st_FaceSet* pzRootChamferAndFilletSet, st_FaceSet* pzTipFringeFaceSet,
                               st_EdgeSet* pzBottomEdgeSet, st_MeasuredParams* pzMeasuredParams,
                               std::vector<st_OuterStepInfo>* pvzOuterStepInfo)
{
    KXU_GUARD("st_CollectBossHoleFaceSet", [&] {
        KXU_CHECK(pzInnerSideFaceGroupList != 0);
        KXU_CHECK(pzOuterSideFaceGroupList != 0);
        KXU_CHECK(pzBossFaceSet != 0);
        KXU_CHECK(pzHoleFaceSet != 0);
        KXU_CHECK(pzRootChamferAndFilletSet != 0);
        KXU_CHECK(pzBottomEdgeSet != 0);
        KXU_CHECK(pzMeasuredParams != 0);
        KXU_CHECK(pvzOuterStepInfo != 0);
        KXU_CHECK(pzOption != 0);
        const double e = dDistTol, a = dAngleTol, t1 = adTol[1];
        const double dFilletLength = pzOption->m_dFilletLength, dChamferLength = pzOption->m_dChamferLength;
        // Emptying the boss faces is what makes the caller drop the candidate. The other outputs
        // keep what they have received so far, so they mean nothing after a rejection.
        const auto Reject = [&] { pzBossFaceSet->clear(); };

        // Root.
        st_FaceSet zSideFaces = st_FacesOfGroups(*pzOuterSideFaceGroupList);
        st_SideFaceGroupList zTraced;
        st_FaceSet zChecked, zBottomFaces;
        int iDir = 0;
        if (!st_CheckBossRootCondition(adTol, e, a, dFilletTol, dConvexAngle, pzOption, &zAxis, &zSideFaces,
                                       pzOuterSideFaceGroupList, &zTraced, &zChecked, pzBossFaceSet, &zBottomFaces,
                                       pzBottomEdgeSet, &iDir))
            return Reject();

        // Root fringe and climb.
        *pzRootChamferAndFilletSet = st_Minus(*pzBossFaceSet, st_FacesOfGroups(zTraced));
        // The climb starts with just the boss faces marked as checked; whatever else the root
        // check had marked is open again.
        zChecked = *pzBossFaceSet;
        std::vector<st_OuterStepInfo> vStep;
        st_FaceSet zTip;
        double dTipHeight = 0.0, dTipRadius = 0.0;
        bool bSpherical = false;
        if (!st_SearchFromRootFaceGroup(adTol, e, a, dFilletTol, dConvexAngle, dFilletLength,
                                        pzOption->m_dMaxDiameter, pzOption->m_bStrictTopCheck != 0, true,
                                        pzOption->m_bCheckTopology != 0, iDir, &zAxis, &zSideFaces,
                                        pzOuterSideFaceGroupList, &zTraced, &vStep, &zChecked, pzBossFaceSet, &zTip,
                                        &dTipHeight, &dTipRadius, &bSpherical))
            return Reject();
        if (vStep.empty() || zTraced.empty())
            return Reject();
        // A tip radius of no more than t1 means that the boss ends in a point or a dome, with no
        // flat area to carry top faces or a hole entrance.
        const bool bFlatTop = dTipRadius > t1;

        // Side faces of the steps that have a top.
        st_FaceSet zStepSide;
        for (const st_OuterStepInfo& s : vStep) {
            if (s.m_zTopFaces.empty())
                continue;
            for (const st_SideFaceGroup& g : s.m_vSideGroups)
                zStepSide.insert(g.m_zFaces.begin(), g.m_zFaces.end());
        }

        // Corners between the fringe rings.
        st_FaceSet zCorner;
        st_CollectCornerFacesAroundRootFringe(adTol, dConvexAngle, st_FacesOfGroups(zTraced), *pzBossFaceSet,
                                              *pzRootChamferAndFilletSet, &zCorner);
        pzRootChamferAndFilletSet->insert(zCorner.begin(), zCorner.end());

        // Root chamfers up to the wall group.
        const std::vector<const st_SideFaceGroup*> vTraced = [&] {
            std::vector<const st_SideFaceGroup*> v;
            for (const st_SideFaceGroup& g : zTraced)
                v.push_back(&g);
            return v;
        }();
        const size_t nTraced = vTraced.size();
        const st_SideFaceGroup* pzWall = nullptr;
        // Going up from the root, leading chamfers join the fringe until a group is no chamfer or
        // is a side of a step with a top. For chamfer, cylinder, chamfer, the first goes to the
        // fringe and the cylinder becomes the wall. If only chamfers are found there is no wall,
        // and the candidate is rejected.
        for (size_t i = 0; i < nTraced && pzWall == nullptr; ++i) {
            const st_SideFaceGroup& g = *vTraced[i];
            if (st_FirstFaceIn(g, zStepSide)) {
                pzWall = &g;
                break;
            }
            const bool bChamfer = i + 1 == nTraced
                                      ? g.IsChamfer(adTol, a, dChamferLength, -1)
                                      : g.IsChamferBetween(a, dChamferLength, -1, nullptr, vTraced[i + 1]);
            if (!bChamfer)
                pzWall = &g;
            else
                pzRootChamferAndFilletSet->insert(g.m_zFaces.begin(), g.m_zFaces.end());
        }
        if (pzWall == nullptr)
            return Reject();

        // Root height and radius.
        const st_FaceSet zNone;
        double dRootCoord = 0.0, dRootRadius = 0.0;
        if (pzOption->m_bUseHighestRoot != 0) {
            st_CalcBossHighestRootCoord(adTol, dFilletTol, dConvexAngle, dFilletLength, iDir, &zAxis, zTip,
                                        dTipHeight, st_Minus(*pzBossFaceSet, *pzRootChamferAndFilletSet), true, -1.0,
                                        zNone, &dRootCoord, &dRootRadius);
            // The root is never taken narrower than the tip: a tip radius of 5 and a measured root
            // of 4.8 give 5.
            dRootRadius = std::max(dTipRadius, dRootRadius);
        } else if (!st_CalcBossLowestRootCoord(adTol, e, a, pzOption->m_bLowestRootFlag != 0, iDir, &zAxis, pzWall,
                                               zBottomFaces, *pzBottomEdgeSet, &dRootCoord, &dRootRadius) &&
                   !st_CalcBossSaddleRootCoord(adTol, a, iDir, &zAxis, pzWall, zBottomFaces, *pzBottomEdgeSet,
                                               &dRootCoord, &dRootRadius)) {
            // The base is across the axis neither at the root's lowest
            // point nor, for a root on a curved base, anywhere along it.
            return Reject();
        }

        // Tip chamfers down to the top-wall group. When every group passes
        // as a tip chamfer (a short frustum is a chamfer by its shape), the
        // top is measured on the wall group.
        const st_SideFaceGroup* pzTopWall = nullptr;
        // The unsigned index is tested before it is lowered, so three groups are visited as 2, 1,
        // 0 without wrapping below zero. The scan also stops at a group standing directly on a
        // side of a step with a top, so it does not run down past that step.
        for (size_t k = nTraced; k-- > 0;) {
            const st_SideFaceGroup& g = *vTraced[k];
            const bool bStop = k > 0 ? st_FirstFaceIn(*vTraced[k - 1], zStepSide) ||
                                           !g.IsChamferBetween(a, dChamferLength, 1, vTraced[k - 1], nullptr)
                                     : !g.IsChamfer(adTol, a, dChamferLength, 1);
            if (bStop) {
                pzTopWall = &g;
                break;
            }
        }
        if (pzTopWall == nullptr)
            pzTopWall = pzWall;
        // The corner faces must be in the boss set before the gap test and the bottom-edge filter,
        // as both decide by membership in that set.
        pzBossFaceSet->insert(zCorner.begin(), zCorner.end());

        // The top's boundary must close round the axis.
        if (bFlatTop && pzOption->m_bStrictTopCheck == 0 && !zTip.empty() &&
            st_CalcBoundaryEdgeAngleOfFaces(adTol, &zAxis, zTip, *pzBossFaceSet) >
                pzOption->m_dGapAngleDeg * ST_RAD_PER_DEG + t1)
            return Reject();

        // Steps, first pass: chamfer-like transitions without a top join
        // the next kept step as its root fringe.
        std::vector<st_OuterStepInfo> vKept;
        // Faces of transitions wait here until the next kept step takes them over. For a
        // chamfer-like step without a top followed by a step with one, only the second is kept,
        // and the chamfer becomes part of its root fringe. Faces still held at the end have no
        // step above to go to, so the candidate is rejected.
        st_FaceSet zHeld;
        for (size_t j = 0; j < vStep.size(); ++j) {
            const st_OuterStepInfo& s = vStep[j];
            if (s.m_zTopFaces.empty()) {
                // The step below serves as a neighbour only if it has no top, because a top face
                // in between separates the walls. With no neighbour on either side the step is
                // kept without a chamfer test.
                const st_SideFaceGroup* p =
                    j > 0 && vStep[j - 1].m_zTopFaces.empty() && !vStep[j - 1].m_vSideGroups.empty()
                        ? &vStep[j - 1].m_vSideGroups.back()
                        : nullptr;
                const st_SideFaceGroup* q =
                    j + 1 < vStep.size() && !vStep[j + 1].m_vSideGroups.empty() ? &vStep[j + 1].m_vSideGroups.front()
                                                                                 : nullptr;
                if ((p != nullptr || q != nullptr) && s.IsChamferBetween(a, dChamferLength, -1, p, q)) {
                    zHeld.insert(s.m_zStepFaces.begin(), s.m_zStepFaces.end());
                    continue;
                }
            }
            vKept.push_back(s);
            vKept.back().m_zRootFringeFaces.insert(zHeld.begin(), zHeld.end());
            vKept.back().m_zStepFaces.insert(zHeld.begin(), zHeld.end());
            zHeld.clear();
        }
        if (!zHeld.empty())
            return Reject();

        // Second pass: a chamfer-like step above a step without top merges
        // into it.
        std::vector<st_OuterStepInfo> vMerged;
        for (size_t j = 0; j < vKept.size(); ++j) {
            const st_OuterStepInfo& s = vKept[j];
            if (j > 0 && vKept[j - 1].m_zTopFaces.empty() && !vKept[j - 1].m_vSideGroups.empty() &&
                !vMerged.empty()) {
                const st_SideFaceGroup* p = &vKept[j - 1].m_vSideGroups.back();
                const st_SideFaceGroup* q = s.m_zTopFaces.empty() && j + 1 < vKept.size() &&
                                                    !vKept[j + 1].m_vSideGroups.empty()
                                                ? &vKept[j + 1].m_vSideGroups.front()
                                                : nullptr;
                if (s.IsChamferBetween(a, dChamferLength, 1, p, q)) {
                    // The lower step takes over the faces and the top height but keeps its own
                    // side groups. Its top radius is thus worked out below from its own wall at
                    // the new height, and the chamfer's side faces end up in its tip fringe.
                    st_OuterStepInfo& t = vMerged.back();
                    t.m_zTopFaces.insert(s.m_zTopFaces.begin(), s.m_zTopFaces.end());
                    t.m_zStepFaces.insert(s.m_zStepFaces.begin(), s.m_zStepFaces.end());
                    t.m_dTopCoord = s.m_dTopCoord;
                    continue;
                }
            }
            vMerged.push_back(s);
        }
        if (vMerged.empty())
            return Reject();

        // Fringe sets of the steps.
        vMerged.front().m_zRootFringeFaces = *pzRootChamferAndFilletSet;
        // Must come before the loop below: the tip fringe is what is left of a step's faces after
        // its root fringe, top and sides are taken away, so root fringe faces not yet entered
        // would be missed or counted wrongly.
        vMerged.front().m_zStepFaces.insert(pzRootChamferAndFilletSet->begin(), pzRootChamferAndFilletSet->end());
        for (st_OuterStepInfo& s : vMerged) {
            st_FaceSet zOwn = s.m_zRootFringeFaces;
            zOwn.insert(s.m_zTopFaces.begin(), s.m_zTopFaces.end());
            for (const st_SideFaceGroup& g : s.m_vSideGroups)
                zOwn.insert(g.m_zFaces.begin(), g.m_zFaces.end());
            s.m_zTipFringeFaces = st_Minus(s.m_zStepFaces, zOwn);
        }
        if (pzTipFringeFaceSet != nullptr)
            *pzTipFringeFaceSet = vMerged.back().m_zTipFringeFaces;

        // Step measures.
        for (size_t k = 0; k < vMerged.size(); ++k) {
            st_OuterStepInfo& s = vMerged[k];
            // The calls to front() and back() below need at least one side group, so a step
            // without one refuses the whole candidate.
            if (s.m_vSideGroups.empty())
                return Reject();
            s.m_dTopRadius = s.m_vSideGroups.back().CalcRadiusByTopHeight(s.m_dTopCoord);
            if (pzOption->m_bUseHighestRoot != 0) {
                // What lies above the step is its own top plus the faces of the next step, so that
                // the root search is told where this step ends.
                st_FaceSet zAbove = s.m_zTopFaces;
                if (k + 1 < vMerged.size())
                    zAbove.insert(vMerged[k + 1].m_zStepFaces.begin(), vMerged[k + 1].m_zStepFaces.end());
                st_CalcBossHighestRootCoord(adTol, dFilletTol, dConvexAngle, dFilletLength, iDir, &zAxis, zAbove,
                                            s.m_dTopCoord, st_Minus(s.m_zStepFaces, s.m_zRootFringeFaces), true,
                                            -1.0, zNone, &s.m_dRootCoord, &s.m_dRootRadius);
                s.m_dRootRadius = std::max(s.m_dRootRadius, s.m_dTopRadius);
            } else if (k > 0) {
                // A higher step's root is where it meets the step below, so it is measured on the
                // edges the two face sets share. The lowest-root calculation is tried only if the
                // lower step has a top; otherwise, or if it fails, the shared edges give the
                // height and radius directly.
                const st_OuterStepInfo& r = vMerged[k - 1];
                std::vector<AX_ELEMENT*> vCommon;
                st_GetCommonEdgesOfFaceSets(r.m_zStepFaces, s.m_zStepFaces, vCommon);
                const st_EdgeSet zCommon(vCommon.begin(), vCommon.end());
                bool bRoot = false;
                if (!r.m_zTopFaces.empty())
                    bRoot = st_CalcBossLowestRootCoord(adTol, e, a, pzOption->m_bLowestRootFlag != 0, iDir, &zAxis,
                                                       &s.m_vSideGroups.front(), r.m_zStepFaces, zCommon,
                                                       &s.m_dRootCoord, &s.m_dRootRadius);
                if (!bRoot)
                    st_GetRadiusFromEdgeSet(adTol, e, zAxis, -iDir, zCommon, &s.m_dRootCoord, &s.m_dRootRadius);
            } else {
                s.m_dRootCoord = dRootCoord;
                s.m_dRootRadius = dRootRadius;
            }
        }

        // Measured parameters, along the sense in which the boss grows.
        st_MeasuredParams& M = *pzMeasuredParams;
        M.m_dHeight = std::fabs(dTipHeight - dRootCoord);
        M.m_dTopCoord = dTipHeight;
        M.m_dRootDiameter = 2.0 * dRootRadius;
        // The top diameter is worked out on the top wall at the tip height, while the half width
        // is the tip radius found by the climb. The two can differ where a tip chamfer or fillet
        // lies between them.
        const double dTopWallRadius = pzTopWall->CalcRadiusByTopHeight(dTipHeight);
        M.m_dTopDiameter = 2.0 * dTopWallRadius;
        M.m_dTopAreaHalfWidth = dTipRadius;
        M.m_dTaperAngle = pzWall->CalcTaperAngle();
        for (int k = 0; k < 3; ++k) {
            M.m_adAxisOrigin[k] = zAxis.m_adOrigin[k];
            M.m_adAxisDirection[k] = zAxis.m_adDirection[k];
        }
        // Coordinates so far count along zAxis. For a boss growing against it, direction and
        // coordinates are turned together, so points stay put: 7 along -d is the same place as -7
        // along d. dTipHeight and dRootCoord are left unturned, because the hole search below
        // still measures along zAxis.
        if (iDir == -1) {
            for (double& d : M.m_adAxisDirection)
                d = -d;
            M.m_dTopCoord = -M.m_dTopCoord;
            for (st_OuterStepInfo& s : vMerged) {
                s.m_dRootCoord = -s.m_dRootCoord;
                s.m_dTopCoord = -s.m_dTopCoord;
            }
        }
        *pvzOuterStepInfo = std::move(vMerged);

        // Bottom edges: only where one boss face stands above the edge.
        for (auto it = pzBottomEdgeSet->begin(); it != pzBottomEdgeSet->end();) {
            st_Array zUvc;
            ST_STEP("ax_GetEdgeAllUvc", ax_GetEdgeAllUvc(*it, &zUvc.n, &zUvc.apz));
            AX_ELEMENT* pzBossUse = nullptr;
            int nBossUse = 0;
            for (int i = 0; i < zUvc.n; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                ST_STEP("ax_GetUvcFace", ax_GetUvcFace(zUvc.apz[i], &pzFace));
                if (pzBossFaceSet->count(pzFace) != 0) {
                    ++nBossUse;
                    pzBossUse = zUvc.apz[i];
                }
            }
            if (nBossUse == 1 && st_IsBottomEdgeOfBoss(adTol, a, pzBossUse, M.m_adAxisDirection))
                ++it;
            else
                it = pzBottomEdgeSet->erase(it);
        }

        // Hole down from the top.
        double adAxial[2] = {ST_INF, -ST_INF}, adRadial[2] = {0.0, 0.0};
        if (bFlatTop)
            st_GetMinMaxCylindricalCodOfFaceSet(t1, zAxis, zTip, adAxial, adRadial);
        // The smallest radius of the top faces is the inner rim of a ring-shaped top. It is kept
        // for the half width at the end, which is reduced only if a hole is accepted.
        const double dMinTipRadius = bFlatTop && !zTip.empty() ? adRadial[0] : 0.0;
        // The limit lies just inside the top wall: a wall radius of 5 and e = 0.01 give 4.99.
        const st_IsNearEdgeFromAxis zNearEdge(adTol, dTopWallRadius - e, zAxis);
        st_FaceSet zEntrance;
        if (bFlatTop)
            st_CollectHeighestVerticalPlaneAroundAxis(adTol, e, a, M.m_adAxisDirection, 1, zNearEdge, zTip,
                                                      &zEntrance);
        // When no suitable plane is found, or the tip is not flat, the search for the hole starts
        // from the whole tip.
        if (zEntrance.empty())
            zEntrance = zTip;
        st_FaceSet zJoined;
        std::vector<AX_ELEMENT*> vFillet;
        st_IsNearEdgeFromAxis zNearEdgeCopy = zNearEdge;
        st_CollectConnectedFacesWithConvexityOverFilletIf(adTol, dFilletTol, dConvexAngle, dFilletLength, 1, false,
                                                          zEntrance, zChecked, zNearEdgeCopy, nullptr, &zJoined,
                                                          &vFillet);
        auto itHole = pzInnerSideFaceGroupList->end();
        st_FindConnectedFaceGroup(itHole, zJoined, pzInnerSideFaceGroupList, -1, nullptr);
        if (itHole == pzInnerSideFaceGroupList->end()) {
            // Without a hole, a tip that is neither flat nor spherical must not run on into
            // further faces, or it is not the end of a boss. On this way out the hole measures are
            // not written.
            if (!bFlatTop && !bSpherical) {
                st_FaceSet zMore;
                st_CollectConnectedFaces(adTol, zTip, zChecked, &zMore, nullptr);
                if (!zMore.empty())
                    return Reject();
            } else if (bFlatTop && pzTopFaceSet != nullptr) {
                *pzTopFaceSet = zTip;
            }
            return;
        }

        // A copy, because the search below is handed the inner list itself and may remove the
        // group that the iterator points to.
        const st_SideFaceGroup zHole = *itHole;
        zChecked.insert(zHole.m_zFaces.begin(), zHole.m_zFaces.end());
        zChecked.insert(vFillet.begin(), vFillet.end());
        if (bFlatTop && pzTopFaceSet != nullptr)
            *pzTopFaceSet = zTip;
        st_FaceSet zHoleBottom;
        for (const st_SideFaceGroup& g : *pzInnerSideFaceGroupList)
            zSideFaces.insert(g.m_zFaces.begin(), g.m_zFaces.end());
        *pzHoleFaceSet = zHole.m_zFaces;
        pzHoleFaceSet->insert(vFillet.begin(), vFillet.end());
        st_SideFaceGroupList zHoleTraced{zHole};
        double dHoleBottom = 0.0;
        if (!st_SearchFromRootFaceGroup(adTol, e, a, dFilletTol, dConvexAngle, dFilletLength, dRootRadius, false,
                                        false, false, -iDir, &zAxis, &zSideFaces, pzInnerSideFaceGroupList,
                                        &zHoleTraced, nullptr, &zChecked, pzHoleFaceSet, &zHoleBottom, &dHoleBottom,
                                        nullptr, nullptr)) {
            // A failed descent costs only the hole: the boss faces, top and measures stay, and the
            // candidate goes on as a solid boss.
            pzHoleFaceSet->clear();
            return;
        }
        // The hole is measured on the first traced group that is no chamfer, so a countersink at
        // the mouth does not set its diameter. If there are only chamfers the hole is dropped and
        // the boss stays.
        const st_SideFaceGroup* pzHoleWall = nullptr;
        for (const st_SideFaceGroup& g : zHoleTraced) {
            if (!g.IsChamfer(adTol, a, dChamferLength, 0)) {
                pzHoleWall = &g;
                break;
            }
        }
        if (pzHoleWall == nullptr) {
            pzHoleFaceSet->clear();
            return;
        }
        const int iHoleDir = -iDir;
        double adBottomAxial[2] = {ST_INF, -ST_INF}, adBottomRadial[2] = {ST_INF, -ST_INF};
        st_GetMinMaxCylindricalCodOfFaceSet(t1, zAxis, zHoleBottom, adBottomAxial, adBottomRadial);
        dHoleBottom = st_DeepestBottom(dHoleBottom, iHoleDir, adBottomAxial);
        bool bChamferBottom = zHoleTraced.back().IsChamfer(adTol, a, dChamferLength, 0);

        // The hole bottom grows into joined faces that stay inside the hole.
        if (pzOption->m_bExtendWithConnectedFaces != 0) {
            // The bottom grows ring by ring, each ring starting from the faces kept in the last
            // one and bounded by that ring's radius. Kept faces are marked as checked so that they
            // are not met again. Faces turned down stay unmarked, so the topology test further
            // down can still find them.
            st_FaceSet zExtension;
            double dBottomMaxRadius = adBottomRadial[1];
            for (;;) {
                st_FaceSet zNext;
                st_CollectConnectedFaces(adTol, zHoleBottom, zChecked, &zNext, nullptr);
                if (zNext.empty())
                    break;
                st_FaceSet zKept;
                for (AX_ELEMENT* pzFace : zNext) {
                    double adA[2] = {ST_INF, -ST_INF}, adR[2] = {ST_INF, -ST_INF};
                    st_GetMinMaxCylindricalCodOfFaceSet(t1, zAxis, st_FaceSet{pzFace}, adA, adR);
                    // A face wider than the current bottom is still accepted within the root
                    // radius if it reaches the boss side of the root. With iDir 1, root height 0,
                    // root radius 5 and e = 0.01, a face reaching up to 3 with radius 4 is kept.
                    const bool bInsideRoot = iDir == 1 ? adA[1] > dRootCoord - e : adA[0] < dRootCoord + e;
                    if (adR[1] < e + dBottomMaxRadius || (adR[1] < e + dRootRadius && bInsideRoot))
                        zKept.insert(pzFace);
                }
                if (zKept.empty())
                    break;
                zChecked.insert(zKept.begin(), zKept.end());
                zExtension.insert(zKept.begin(), zKept.end());
                zHoleBottom = zKept;
                double adA[2] = {ST_INF, -ST_INF}, adR[2] = {ST_INF, -ST_INF};
                st_GetMinMaxCylindricalCodOfFaceSet(t1, zAxis, zHoleBottom, adA, adR);
                dHoleBottom = st_DeepestBottom(dHoleBottom, iHoleDir, adA);
                dBottomMaxRadius = adR[1];
                // Once the bottom has grown, the last traced group no longer closes the hole, so
                // the fringe search below has to run even if that group was a chamfer.
                bChamferBottom = false;
            }
            pzHoleFaceSet->insert(zExtension.begin(), zExtension.end());
        }

        // Convex fillets and chamfers round the hole's faces.
        if (!bChamferBottom) {
            st_IsConvexChamferOrFillet zConvex(adTol, dFilletTol, dConvexAngle, dFilletLength, dChamferLength);
            st_FaceSet zFringe;
            st_CollectConnectedFacesIf(adTol, *pzHoleFaceSet, zChecked, zConvex, &zFringe, nullptr);
            // Marked as checked so that the next test does not take these fillets and chamfers for
            // faces that lead on into the part.
            zChecked.insert(zFringe.begin(), zFringe.end());
            pzHoleFaceSet->insert(zFringe.begin(), zFringe.end());
        }

        // A hole whose faces run on into the part is no hole of the boss.
        if (pzOption->m_iTopologyMode != 0) {
            st_FaceSet zMore;
            st_CollectConnectedFaces(adTol, *pzHoleFaceSet, zChecked, &zMore, nullptr);
            if (!zMore.empty()) {
                pzHoleFaceSet->clear();
                // In mode 2 a through-running hole refuses the boss as well; in the other non-zero
                // modes only the hole is dropped. Returning here also leaves the half width
                // without the hole's share taken off.
                if (pzOption->m_iTopologyMode == 2)
                    Reject();
                return;
            }
        }

        // With a hole the half width becomes the width of the ring: outer radius 5 and inner
        // radius 2 leave 3.
        M.m_dTopAreaHalfWidth -= dMinTipRadius;
        M.m_dHoleDepth = std::fabs(dTipHeight - dHoleBottom);
        // The diameter is taken on the hole wall at the height of the boss tip, not at the bottom
        // of the hole.
        M.m_dHoleRootDiameter = 2.0 * pzHoleWall->CalcRadiusByTopHeight(dTipHeight);
    });
}

// Looks round the end vertices of the side faces' edges. Where a root fringe face meets such a
// vertex, the other faces there that are not yet boss faces are taken as corners if they have only
// tangent joints. Results are added to pzCornerFaces without clearing it.
void st_CollectCornerFacesAroundRootFringe(const double adTol[3], double dConvexAngle, const st_FaceSet& zSideFaces,
                                           const st_FaceSet& zBossFaces, const st_FaceSet& zRootFringeFaces,
                                           st_FaceSet* pzCornerFaces)
{
    KXU_GUARD("st_CollectCornerFacesAroundRootFringe", [&] {
        KXU_CHECK(pzCornerFaces != 0);
        if (zSideFaces.empty() || zRootFringeFaces.empty())
            return;
        const std::vector<AX_ELEMENT*> vSide(zSideFaces.begin(), zSideFaces.end());
        st_Array zEdges;
        ST_STEP("ax_CollectAllEdgeInFaces",
                ax_CollectAllEdgeInFaces(static_cast<int>(vSide.size()), vSide.data(), &zEdges.n, &zEdges.apz));
        st_ElementIdSet zVisited;
        for (int i = 0; i < zEdges.n; ++i) {
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            ST_STEP("ax_GetEdgeVertices", ax_GetEdgeVertices(zEdges.apz[i], &apzVertex[0], &apzVertex[1]));
            for (AX_ELEMENT* pzVertex : apzVertex) {
                // Neighbouring edges share vertices, so each vertex is handled once; edges may
                // also come without a vertex at an end.
                if (pzVertex == nullptr || !zVisited.insert(pzVertex).second)
                    continue;
                st_Array zLoops;
                ST_STEP("hl_CollectLoopAroundVertex", hl_CollectLoopAroundVertex(pzVertex, &zLoops.n, &zLoops.apz));
                std::vector<AX_ELEMENT*> vFace;
                bool bAtFringe = false;
                for (int k = 0; k < zLoops.n; ++k) {
                    AX_ELEMENT* pzFace = nullptr;
                    ST_STEP("ax_GetLoopFace", ax_GetLoopFace(zLoops.apz[k], &pzFace));
                    if (pzFace == nullptr)
                        continue;
                    // The faces are gathered first and judged afterwards, because the fringe face
                    // may be the last one found at the vertex.
                    vFace.push_back(pzFace);
                    bAtFringe = bAtFringe || zRootFringeFaces.count(pzFace) != 0;
                }
                if (!bAtFringe)
                    continue;
                for (AX_ELEMENT* pzFace : vFace) {
                    if (zBossFaces.count(pzFace) == 0 && pzCornerFaces->count(pzFace) == 0 &&
                        st_HasOnlyTangentEdges(adTol, dConvexAngle, pzFace))
                        pzCornerFaces->insert(pzFace);
                }
            }
        }
    });
}

// Returns the level of the highest faces lying across the axis that also have an edge accepted by
// zNearEdge, and puts those faces in the set. The level counts along the direction after iSense is
// applied. If no face qualifies, the set is empty and the result is minus infinity.
double st_CollectHeighestVerticalPlaneAroundAxis(const double adTol[3], double dDistTol, double dAngleTol,
                                                 const double adDirection[3], int iSense,
                                                 const st_IsNearEdgeFromAxis& zNearEdge, const st_FaceSet& zFaces,
                                                 st_FaceSet* pzHeighestVerticalPlane)
{
    return KXU_GUARD("st_CollectHeighestVerticalPlaneAroundAxis", [&] {
        KXU_CHECK(pzHeighestVerticalPlane != 0);
        pzHeighestVerticalPlane->clear();
        const double s = iSense == -1 ? -1.0 : 1.0;
        const double adDir[3] = {s * adDirection[0], s * adDirection[1], s * adDirection[2]};
        double dBest = -ST_INF;
        for (AX_ELEMENT* pzFace : zFaces) {
            // A fresh predicate per face, so that its levels are this face's.
            st_IsVerticalPlaneToAxis zVertical(adTol, dAngleTol, adDir);
            // A face whose lowest and highest points differ by more than the tolerance has no
            // single level to compare.
            if (!zVertical(pzFace, nullptr) || zVertical.m_dMaxAxial - zVertical.m_dMinAxial > dDistTol)
                continue;
            const double h = zVertical.m_dMinAxial;
            // The cheap level test comes first, so the edges are queried only for faces that could
            // still count.
            if (h < dBest - dDistTol || !st_IsFaceEdgeAroundAxis(pzFace, zNearEdge))
                continue;
            // Levels within the tolerance share the set. With 0.01, faces at 10 and 10.005 are
            // held together, and a face at 12 then replaces both; dBest stays at the level of the
            // first face of the group.
            if (h > dBest + dDistTol) {
                pzHeighestVerticalPlane->clear();
                dBest = h;
            }
            pzHeighestVerticalPlane->insert(pzFace);
        }
        return dBest;
    });
}

// One accepted edge is enough; a face without edges gives false.
bool st_IsFaceEdgeAroundAxis(AX_ELEMENT* pzFace, const st_IsNearEdgeFromAxis& zNearEdge)
{
    return KXU_GUARD("st_IsFaceEdgeAroundAxis", [&] {
        st_Array zEdges;
        ST_STEP("ax_CollectAllEdgeInFace", ax_CollectAllEdgeInFace(pzFace, &zEdges.n, &zEdges.apz));
        for (int i = 0; i < zEdges.n; ++i) {
            if (zNearEdge(pzFace, zEdges.apz[i]))
                return true;
        }
        return false;
    });
}

// Tells whether the face of this edge use stands on the edge, judged at the middle of the curve's
// parameter range. An error or a null use gives false, which makes the caller drop the edge.
bool st_IsBottomEdgeOfBoss(const double adTol[3], double dAngleTol, AX_ELEMENT* pzUvc, const double adAxisDir[3])
{
    return KXU_GUARD_RC("st_IsBottomEdgeOfBoss", false, [&]() -> bool {
        KXU_CHECK(pzUvc != 0);
        const double t1 = adTol[1];
        NW_CURVE* pzCurve = nullptr;
        ST_STEP("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve));
        double dStart = 0.0, dEnd = 0.0;
        ST_STEP("gm_GetCurveParamRange", gm_GetCurveParamRange(pzCurve, &dStart, &dEnd));
        const double t = 0.5 * (dStart + dEnd);
        double n[3] = {0.0, 0.0, 0.0};
        ST_STEP("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam", ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(pzUvc, t, n));
        if (std::sqrt(st_Dot(n, n)) < t1)
            return false;
        // Angles here are in degrees. With a tolerance of 1, a normal at 60 degrees to the axis
        // gives true and one at 120 gives false; 90.3 is too close to a right angle for its sign
        // to mean much, so the side test below decides.
        const double dAngle = hxVecAng(t1, n, adAxisDir) * ST_DEG_PER_RAD;
        if (dAngle < 90.0 - dAngleTol || dAngle > 90.0 + dAngleTol)
            return st_Dot(n, adAxisDir) > 0.0;
        // The normal lies across the axis: which side of the edge the face
        // lies on decides.
        double adPoint[3] = {0.0, 0.0, 0.0}, adTangent[3] = {0.0, 0.0, 0.0};
        ST_STEP("ax_gtptvc", ax_gtptvc(adTol, 1, t, pzCurve, adPoint, adTangent, nullptr));
        int iFlag = 0;
        ST_STEP("ax_GetUvcDirectionFlag", ax_GetUvcDirectionFlag(pzUvc, &iFlag));
        // The tangent has to follow the direction in which this face uses the edge, since the
        // cross product below changes sign with it.
        if (iFlag == -1) {
            for (double& d : adTangent)
                d = -d;
        }
        double adUnit[3] = {0.0, 0.0, 0.0};
        if (hxVecNrm(t1, adTangent, adUnit) < t1)
            return false;
        AX_ELEMENT *pzFace = nullptr, *pzTFace = nullptr;
        ST_STEP("ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzFace));
        ST_STEP("ax_GetFaceFirstTFace", ax_GetFaceFirstTFace(pzFace, &pzTFace));
        int iTFaceDir = 0;
        ST_STEP("ax_GetTFaceDirection", ax_GetTFaceDirection(pzTFace, &iTFaceDir));
        if (iTFaceDir == -1) {
            for (double& d : n)
                d = -d;
        }
        double c[3] = {0.0, 0.0, 0.0}, adSide[3] = {0.0, 0.0, 0.0};
        // Normal cross tangent gives the side on which the face lies. For a wall with normal
        // (1,0,0) and tangent (0,1,0) it is (0,0,1), so with the axis along +z the face stands
        // above the edge and the result is true. The normal's sign was settled above for the same
        // reason as the tangent's.
        st_Cross(n, adUnit, c);
        if (hxVecNrm(t1, c, adSide) < t1)
            return false;
        return st_Dot(adSide, adAxisDir) > 0.0;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
