/*
 * Turns the wall groups found round one axis into boss and boss-step attributes on a volume.
 * st_CheckForOneSurfaceGroup splits and filters the groups, then loops: a turn takes work from the
 * outer list or, once that is empty, from the torus list, fills a fresh st_BossCandidate through a
 * collector, tests it with st_IsAcceptable and hands it to st_WriteBossAttributes. The inner and
 * outer lists are shared by the turns, so groups taken for one candidate are gone for the next. An
 * empty boss face set is the collectors' sign that there is no candidate.
 */
#include "vuq_simplify/boss_rib/recognition/st_CheckForOneSurfaceGroup.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/recognition/st_CheckBossTopology.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectBossHoleFaceSet.h"
#include "vuq_simplify/boss_rib/recognition/st_CollectNoSideFaceBossFaceSet.h"
#include "vuq_simplify/boss_rib/recognition/st_InitializeSideFaceGroup.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double ST_RAD_PER_DEG = 0.017453292519943295;
constexpr uint32_t ST_SURFACE_TORUS = 5;

mox::KxmAttribute* st_Qox3Attribute(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pzQox3 = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pzQox3) != 0 || pzQox3 == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pzQox3;
}

void st_SetDouble(mox::KxmAttribute* pzAttr, const char* acKey, double d)
{
    pzAttr->SetFloatingPointProperty(mox::KxmPropertyKey(acKey), d);
}

void st_SetPosition(mox::KxmAttribute* pzAttr, const char* acKey, const double ad[3])
{
    pzAttr->SetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad,
                                      mox::KxmEnumPropertyType(SP_BOSS_PROPTYPE_POSITION));
}

void st_SetDirection(mox::KxmAttribute* pzAttr, const char* acKey, const double ad[3])
{
    pzAttr->SetFloatingPoint3Property(mox::KxmPropertyKey(acKey), ad,
                                      mox::KxmEnumPropertyType(SP_BOSS_PROPTYPE_DIRECTION));
}

// The coordinate counts along m_adAxisDirection, so the two must agree in sense. With origin 0,
// direction (0,0,-1) and coordinate 7 the point is (0,0,-7); turning only one of the two would
// give (0,0,7).
void st_PointOnAxis(const st_MeasuredParams& M, double dCoord, double ad[3])
{
    for (int k = 0; k < 3; ++k)
        ad[k] = M.m_adAxisOrigin[k] + M.m_adAxisDirection[k] * dCoord;
}

// A tapered wall counts with its wider end, whichever end that is: radii 4 and 5 give 5.
double st_LargerRadius(const st_SideFaceGroup& g)
{
    return std::max(g.m_dBottomRadius, g.m_dTopRadius);
}

// The size and shape checks of an accepted candidate.
bool st_IsAcceptable(const double adTol[3], double e, const st_BossCheckOption& zOption, const st_AxisData& zAxis,
                     const st_BossCandidate& z)
{
    const double t1 = adTol[1];
    // R holds a diameter, and the limits it is compared with below are diameters too.
    const double R = z.zParams.m_dRootDiameter, H = z.zParams.m_dHeight;
    // Mode 1 demands a hole and mode 2 forbids one; with other values both kinds pass.
    if ((zOption.m_iHoleMode == 1 && z.zHole.empty()) || (zOption.m_iHoleMode == 2 && !z.zHole.empty()))
        return false;
    // The tolerance widens both limits: with e = 0.01 and limits 5 and 20, diameters from 4.99 to
    // 20.01 pass. Turning away R below t1 first also keeps the division by R in the next test away
    // from zero.
    if (R < t1 || R > e + zOption.m_dMaxDiameter || R < std::max(t1, zOption.m_dMinDiameter - e))
        return false;
    // The ratio is height to root diameter: H = 4, R = 10 and e = 0.01 give 0.401, which passes a
    // limit of 0.4.
    if ((e + H) / R < zOption.m_dHeightRatio || z.zParams.m_dTaperAngle > t1 + zOption.m_dTaperLimit)
        return false;
    // The topology check runs last, and only when the mode is not 1 and the flag is set; otherwise
    // the candidate is accepted on its measures alone.
    return zOption.m_iTopologyMode == 1 || zOption.m_bCheckTopology == 0 ||
           st_CheckBossTopology(adTol, e, R, &zAxis, z.zBoss, z.zHole, z.zBottomEdges);
}

} // namespace

void st_WriteBossAttributes(AX_ELEMENT* pzVolume, const st_BossCandidate& z, std::vector<AX_ELEMENT*>* pvBossAttr)
{
    const st_MeasuredParams& M = z.zParams;
    AX_ELEMENT* const pzBoss = st_CreateBossAttribute(pzVolume, z.zBoss, z.zHole, M);
    if (pvBossAttr != nullptr)
        pvBossAttr->push_back(pzBoss);
    st_AddFaceSetToAttribute(pzBoss, SP_KEY_BOSS_TOP_FACES, z.zTop);
    st_AddFaceSetToAttribute(pzBoss, SP_KEY_BOSS_HOLE_FACES, z.zHole);
    st_AddFaceSetToAttribute(pzBoss, SP_KEY_BOSS_ROOT_FRINGE_FACES, z.zRootFringe);
    st_AddFaceSetToAttribute(pzBoss, SP_KEY_BOSS_TIP_FRINGE_FACES, z.zTipFringe);
    mox::KxmAttribute* const pzQox3 = st_Qox3Attribute(pzBoss);
    st_SetDouble(pzQox3, SP_KEY_BOSS_TOP_DIAMETER, M.m_dTopDiameter);
    double adTop[3];
    st_PointOnAxis(M, M.m_dTopCoord, adTop);
    st_SetPosition(pzQox3, SP_KEY_BOSS_TOP_POINT_ON_AXIS, adTop);

    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzBoss, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");

    for (const st_OuterStepInfo& s : z.vStep) {
        std::vector<AX_ELEMENT*> vFace(s.m_zStepFaces.begin(), s.m_zStepFaces.end());
        AX_ELEMENT* pzStep = nullptr;
        if (ax_CreateAttributeWithRelElm(AX_SP_BOSS_STEP, static_cast<int>(vFace.size()), vFace.data(), &pzStep) !=
                0 ||
            pzStep == nullptr)
            AX_RAISE("ax_CreateAttributeWithRelElm");
        st_AddFaceSetToAttribute(pzStep, SP_KEY_BOSS_TOP_FACES, s.m_zTopFaces);
        st_AddFaceSetToAttribute(pzStep, SP_KEY_BOSS_ROOT_FRINGE_FACES, s.m_zRootFringeFaces);
        st_AddFaceSetToAttribute(pzStep, SP_KEY_BOSS_TIP_FRINGE_FACES, s.m_zTipFringeFaces);
        mox::KxmAttribute* const pzStepQox3 = st_Qox3Attribute(pzStep);
        // The absolute difference holds for either sense of growth: coordinates 2 and 7 or -2 and
        // -7 both give a height of 5.
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_HEIGHT, std::fabs(s.m_dRootCoord - s.m_dTopCoord));
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_ROOT_DIAMETER, 2.0 * s.m_dRootRadius);
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_TOP_DIAMETER, 2.0 * s.m_dTopRadius);
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_TOP_AREA_HALF_WIDTH, s.m_dTopRadius);
        // The step's taper is that of its first side group; a step without groups gets 0, since
        // front() must not be called on an empty list.
        const double dTaper = s.m_vSideGroups.empty() ? 0.0 : s.m_vSideGroups.front().CalcTaperAngle();
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_TAPER_ANGLE, dTaper);
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_HOLE_DEPTH, 0.0);
        st_SetDouble(pzStepQox3, SP_KEY_BOSS_HOLE_ROOT_DIAMETER, 0.0);
        // The step shares the boss's axis, and its coordinates were brought to the same sense as
        // that axis by the collector, so the top point below needs no further sign change.
        st_SetPosition(pzStepQox3, SP_KEY_BOSS_AXIS_ORIGIN, M.m_adAxisOrigin);
        st_SetDirection(pzStepQox3, SP_KEY_BOSS_AXIS_DIR, M.m_adAxisDirection);
        double adStepTop[3];
        st_PointOnAxis(M, s.m_dTopCoord, adStepTop);
        st_SetPosition(pzStepQox3, SP_KEY_BOSS_TOP_POINT_ON_AXIS, adStepTop);
        // The boss refers to the step only once the step's own properties are written, so a raise
        // further up leaves no link to a half-filled step.
        pzQox3->InsertElementProperty(SP_KEY_BOSS_STEP_ATTR, vuq::KacElementCast::GetElementForAttrUse(pzStep, true));
    }
}

bool st_HasCommonFace(const st_FaceSet& zA, const st_FaceSet& zB)
{
    st_FaceSet zCommon;
    // std::set_intersection needs both inputs sorted by the comparator it is given, so the sets'
    // own order has to be KelCompareIdElementPtr as well. An empty set on either side gives false.
    std::set_intersection(zA.begin(), zA.end(), zB.begin(), zB.end(), std::inserter(zCommon, zCommon.end()),
                          KelCompareIdElementPtr());
    return !zCommon.empty();
}

void st_AddFaceSetToAttribute(AX_ELEMENT* pzAttr, const char* acKey, const st_FaceSet& zFaces)
{
    KXU_GUARD("st_AddFaceSetToAttribute", [&] {
        KXU_CHECK(pzAttr != 0);
        if (zFaces.empty())
            return;
        mox::KxmAttribute* const pzQox3 = st_Qox3Attribute(pzAttr);
        for (AX_ELEMENT* pzFace : zFaces)
            pzQox3->InsertElementProperty(acKey, vuq::KacElementCast::GetElementForAttrUse(pzFace, true));
    });
}

AX_ELEMENT* st_CreateBossAttribute(AX_ELEMENT* pzVolume, const st_FaceSet& zBossFaceSet,
                                   const st_FaceSet& zHoleFaceSet, const st_MeasuredParams& zParams)
{
    return KXU_GUARD("st_CreateBossAttribute", [&] {
        KXU_CHECK(pzVolume != 0);
        // The body is looked up through the first boss face, so the set must not be empty when
        // begin() is dereferenced.
        KXU_CHECK(!zBossFaceSet.empty());
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(*zBossFaceSet.begin(), &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        std::vector<AX_ELEMENT*> vFace(zBossFaceSet.begin(), zBossFaceSet.end());
        vFace.insert(vFace.end(), zHoleFaceSet.begin(), zHoleFaceSet.end());
        AX_ELEMENT* pzBoss = nullptr;
        if (sp_CreateBossAttr2(static_cast<int>(vFace.size()), vFace.data(), pzVolume, zParams.m_dHeight,
                               zParams.m_dRootDiameter, zParams.m_dTopAreaHalfWidth, zParams.m_dTaperAngle,
                               zParams.m_dHoleDepth, zParams.m_dHoleRootDiameter, zParams.m_adAxisOrigin,
                               zParams.m_adAxisDirection, &pzBoss) != 0 ||
            pzBoss == nullptr)
            AX_RAISE("sp_CreateBossAttr2");
        return pzBoss;
    });
}

int st_CheckForOneSurfaceGroup(const double adTol[3], double dDistTol, double dAngleTol, double dFilletTol,
                               double dConvexAngle, AX_ELEMENT* pzVolume, const st_BossCheckOption* pzOption,
                               const st_AxisData& zAxis, const std::vector<AX_ELEMENT*>& vMember,
                               std::vector<AX_ELEMENT*>* pvBossAttr)
{
    static const char* const acName = "st_CheckForOneSurfaceGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzVolume != 0);
        KXU_CHECK(pzOption != 0);
        const st_BossCheckOption& zOption = *pzOption;
        const double e = dDistTol, a = dAngleTol, t1 = adTol[1];

        st_SideFaceGroupList zInner, zOuter;
        st_InitializeSideFaceGroup(e, t1, a, zAxis, vMember, &zInner, &zOuter);
        st_FaceSet zSideFaces;
        // Gathered before the filter below drops groups, so the torus pass also knows the faces of
        // walls that are not kept.
        if (zOption.m_bTorusGroups != 0) {
            for (const st_SideFaceGroup& g : zOuter)
                zSideFaces.insert(g.m_zFaces.begin(), g.m_zFaces.end());
        }

        // Walls that cannot carry a boss: too thin, too open round the
        // axis, or too wide without being a chamfer.
        const double dGapLimit = zOption.m_dGapAngleDeg * ST_RAD_PER_DEG + t1;
        // With a maximum diameter of 20 and e = 0.01, a wall wider than radius 10.005 goes unless
        // it is a chamfer. The gap is compared in radians, so an option of 90 degrees becomes
        // 1.5708 plus t1.
        zOuter.remove_if([&](const st_SideFaceGroup& g) {
            const double r = st_LargerRadius(g);
            return r < t1 || st_GetMaxAngleGap(g.m_zAngleRanges) > dGapLimit ||
                   (!g.IsChamfer(adTol, a, zOption.m_dChamferLength, -1) && r > (e + zOption.m_dMaxDiameter) * 0.5);
        });
        // The sum of the two radii orders the groups by mean radius. The torus copies are picked
        // while the list is ascending, so the torus pass starts with the smallest, whereas the
        // main pass starts with the largest after the reverse.
        zOuter.sort([](const st_SideFaceGroup& p, const st_SideFaceGroup& q) {
            return p.m_dBottomRadius + p.m_dTopRadius < q.m_dBottomRadius + q.m_dTopRadius;
        });
        st_SideFaceGroupList zTorus, zInnerForPads;
        if (zOption.m_bTorusGroups != 0) {
            for (const st_SideFaceGroup& g : zOuter) {
                if (g.m_uSurfaceKind == ST_SURFACE_TORUS)
                    zTorus.push_back(g);
            }
            // The copy is made before the main pass because the collector gets zInner itself and
            // may take groups out of it; the torus pass still needs the full list.
            if (!zTorus.empty())
                zInnerForPads = zInner;
        }
        zOuter.reverse(); // largest first

        st_FaceSet zUsedBoss, zUsedTop;
        for (;;) {
            if (zOuter.empty() && zTorus.empty())
                return 0;
            st_BossCandidate z;
            if (zOuter.empty()) {
                // A copy, because pop_front destroys the list element while the group is still
                // needed below.
                const st_SideFaceGroup g = zTorus.front();
                zTorus.pop_front();
                // A torus whose faces already belong to an earlier candidate is skipped, as is one
                // whose collected top faces were a top before; without this the same boss could be
                // attributed twice.
                if (st_HasCommonFace(g.m_zFaces, zUsedBoss))
                    continue;
                st_CollectNoSideFaceBossFaceSet(adTol, e, a, dFilletTol, dConvexAngle, pzOption, zAxis, g, zSideFaces,
                                                &zInnerForPads, &z.zBoss, &z.zTop, &z.zHole, &z.zRootFringe,
                                                &z.zBottomEdges, &z.zParams);
                if (st_HasCommonFace(z.zTop, zUsedTop))
                    continue;
            } else if (zOuter.front().m_uSurfaceKind == ST_SURFACE_TORUS) {
                // A torus group at the front is not offered as a root here. With m_bTorusGroups
                // set, its copy in zTorus gets its turn once zOuter is empty; otherwise it is
                // simply dropped.
                zOuter.pop_front();
                continue;
            } else {
                const size_t nBefore = zOuter.size();
                st_CollectBossHoleFaceSet(adTol, e, a, dFilletTol, dConvexAngle, pzOption, zAxis, &zInner, &zOuter,
                                          &z.zBoss, &z.zTop, &z.zHole, &z.zRootFringe, &z.zTipFringe,
                                          &z.zBottomEdges, &z.zParams, &z.vStep);
                // The collector takes at least its root group; should it
                // take none, that group goes, so that the loop ends.
                if (zOuter.size() == nBefore)
                    zOuter.pop_front();
            }
            if (z.zBoss.empty())
                continue;
            // Recorded before the acceptance test, so a candidate refused for its size or shape
            // still blocks later torus groups that share its faces.
            zUsedBoss.insert(z.zBoss.begin(), z.zBoss.end());
            zUsedTop.insert(z.zTop.begin(), z.zTop.end());
            if (!st_IsAcceptable(adTol, e, zOption, zAxis, z))
                continue;
            st_WriteBossAttributes(pzVolume, z, pvBossAttr);
        }
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
