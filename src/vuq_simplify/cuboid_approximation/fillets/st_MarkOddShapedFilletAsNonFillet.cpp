/*
 * Takes the fillet status away from recognised fillets whose shape does not suit the
 * approximation, by dropping their face attribute and setting the forced-non-fillet mark. The
 * entry point first rebuilds the recognition, then runs three rules, each of which reads the
 * attribute list afresh and so works on what the rule before it left. The skewed rule compares
 * parameter boxes of the two sides. The trench and boss rules are predicates run through one
 * collector, and walk from a side curve across the neighbour fillet to the face beyond it.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkOddShapedFilletAsNonFillet.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletSides.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_RemoveFilletCornerAttrInRelatedFace.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_GetFaceFirstTFaceDirection.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"
#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/sp_IsFaceRelated2Fillet.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <functional>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
// 120 and 15 degrees.
const double ST_TRENCH_MAX_CENTRE_ANGLE = 2.0943951023931953;
const double ST_WALL_NORMAL_ANGLE = 0.2617993877991494;
// The side of a face group that lies beyond it.
enum : int { ST_BEYOND_GROUP = 2 };
// Analytic types of a cylinder and a cone.
enum : int { ST_NBF_CYLINDER = 2, ST_NBF_CONE = 3 };

// Turns a nonzero return code into a raise that names the callee. The enclosing KxuLogReturn body
// then ends with its fallback, 99 for the int functions and false for the two predicates, so
// helpers without a return code, such as st_NormalAtMiddle, can still stop the work.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

void st_Log(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

// The uv-curve, on the face beyond pzGroupFace, of the edge of pzElement
// (an edge, or a uv-curve standing for its edge); null when there is none.
AX_ELEMENT* st_UvcBeyond(AX_ELEMENT* pzElement, AX_ELEMENT* pzGroupFace)
{
    char cType = 0;
    Must(ax_GetElementType(pzElement, &cType), "ax_GetElementType");
    AX_ELEMENT* pzEdge = pzElement;
    // The side lookup below is made on an edge, so a uv-curve is first taken to its edge; another
    // element type is passed on as it is.
    if (cType == AX_TYPE_UVCRV)
        Must(ax_GetUvcEdge(pzElement, &pzEdge), "ax_GetUvcEdge");
    st_ElementIdSet setGroup{pzGroupFace};
    AX_ELEMENT* pzBeyond = nullptr;
    Must(sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setGroup, ST_BEYOND_GROUP, &pzBeyond),
         "sp_GetUvcAtSpecifiedSideOfFaceGroup");
    return pzBeyond;
}

// The neighbour fillet across pzUvc's edge (beyond pzFace) and the face
// beyond that neighbour: 1 found (*ppzWall, *ppzWallUvc), 0 no fillet
// neighbour along this curve, -1 a neighbour whose convexity stops the
// test.
int st_FaceBeyondNeighbourFillet(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFace, int iConvexity, AX_ELEMENT** ppzWall,
                                 AX_ELEMENT** ppzWallUvc)
{
    AX_ELEMENT* pzAcross = st_UvcBeyond(pzUvc, pzFace);
    if (pzAcross == nullptr)
        return 0;
    AX_ELEMENT* pzNeighbour = nullptr;
    AX_ELEMENT* pzOpposite = nullptr;
    int iNeighbourConvexity = 0;
    // A negative code means there is no opposite side to step to; returning 0 lets the caller try
    // the side's next curve.
    if (st_GetOppositeSideEdge(pzAcross, &pzNeighbour, &iNeighbourConvexity, &pzOpposite) < 0)
        return 0;
    // The neighbour's convexity must be nonzero and differ from the fillet's own. With an own
    // convexity of 1, a neighbour of 1 or 0 gives -1 and rejects the whole fillet, even if another
    // curve of the side would lead to a wall.
    if (iNeighbourConvexity == 0 || iNeighbourConvexity == iConvexity)
        return -1;
    AX_ELEMENT* pzWallUvc = st_UvcBeyond(pzOpposite, pzNeighbour);
    if (pzWallUvc == nullptr)
        return 0;
    Must(ax_GetUvcFace(pzWallUvc, ppzWall), "ax_GetUvcFace");
    *ppzWallUvc = pzWallUvc;
    return 1;
}

// The wall of each side: the first non-fillet face beyond a neighbour
// fillet of the other convexity. False when a side has none or a
// neighbour's convexity stops the test.
bool st_FindWalls(const std::vector<AX_ELEMENT*> avSide[2], AX_ELEMENT* pzFace, int iConvexity,
                  AX_ELEMENT* apzWall[2], AX_ELEMENT* apzWallUvc[2])
{
    for (int s = 0; s < 2; ++s) {
        apzWall[s] = nullptr;
        // The order of the side's curves decides which wall is taken when several qualify, and
        // curves that lead to another fillet are passed over. apzWallUvc is written only together
        // with its wall, so it is meaningful only after a true result.
        for (AX_ELEMENT* pzUvc : avSide[s]) {
            AX_ELEMENT* pzWall = nullptr;
            AX_ELEMENT* pzWallUvc = nullptr;
            const int iFound = st_FaceBeyondNeighbourFillet(pzUvc, pzFace, iConvexity, &pzWall, &pzWallUvc);
            if (iFound < 0)
                return false;
            if (iFound == 0)
                continue;
            if (!sp_IsFaceRelated2Fillet(pzWall, nullptr)) {
                apzWall[s] = pzWall;
                apzWallUvc[s] = pzWallUvc;
                break;
            }
        }
        if (apzWall[s] == nullptr)
            return false;
    }
    return true;
}

// The surface normal of the uv-curve's face at the middle of its 2D curve,
// reversed when bOriented and the face is used against its surface.
void st_NormalAtMiddle(AX_ELEMENT* pzUvc, bool bOriented, double adNormal[3])
{
    double adTol[3] = {0, 0, 0};
    Must(ax_GetTol(adTol), "ax_GetTol");
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    Must(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), "ax_GetUvc2DCurveGeometryPtr");
    AX_CHECK(pzCurve != nullptr);
    double t0 = 0, t1 = 0;
    Must(gm_GetCurveParamRange(pzCurve, &t0, &t1), "gm_GetCurveParamRange");
    double adUv[3] = {0, 0, 0};
    // The middle is taken in the curve's own parameter, so a range of 2 to 6 is evaluated at 4.
    // The 2D point found there is a uv position on the face's surface, so the normal can be read
    // without projecting a 3D point.
    Must(ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, adUv, nullptr, nullptr), "ax_gtptvc");
    AX_ELEMENT* pzFace = nullptr;
    Must(ax_GetUvcFace(pzUvc, &pzFace), "ax_GetUvcFace");
    NF_SURFACE* pzSurface = nullptr;
    Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
    Must(gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adNormal), "gm_GetVectorsOnSrf");
    // The surface normal does not tell how the face uses the surface. A direction of -1 turns (0,
    // 0, 1) into (0, 0, -1); without this, two faces looking the same way could seem opposed.
    if (bOriented && st_GetFaceFirstTFaceDirection(pzFace) == -1)
        for (int k = 0; k < 3; ++k)
            adNormal[k] = -adNormal[k];
}

bool st_NormalsAgree(AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, bool bOriented)
{
    double adTol[3] = {0, 0, 0};
    Must(ax_GetTol(adTol), "ax_GetTol");
    double adN0[3], adN1[3];
    st_NormalAtMiddle(pzUvc0, bOriented, adN0);
    st_NormalAtMiddle(pzUvc1, bOriented, adN1);
    double dAngle = 0.0;
    Must(hxVecRad(adTol[1], adN0, adN1, &dAngle), "hxVecRad");
    // The limit itself still agrees: normals 10 degrees apart pass, 20 degrees apart do not.
    return std::fabs(dAngle) <= ST_WALL_NORMAL_ANGLE;
}

// The handles are copied into a vector, so a caller can remove attributes during its walk without
// changing the sequence it iterates over.
std::vector<AX_ELEMENT*> st_AllFilletFaceAttr(AX_ELEMENT* pzBody)
{
    qfarr::ElementList zAttr;
    Must(sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, zAttr.a.Out()), "sp_GetAllFilletFaceAttrInBody");
    return std::vector<AX_ELEMENT*>(zAttr.a.Get(), zAttr.a.Get() + zAttr.Count());
}

// Faces caught by the predicate lose their fillet attribute and are marked
// forced non-fillet; faces go by element id.
int st_MarkCaught(const char* acName, AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                  const std::function<bool(AX_ELEMENT*, AX_ELEMENT**)>& fnCaught)
{
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        ST_FACE_ID_SET setFace;
        // Faces are gathered before any is changed, because the predicates look at neighbouring
        // fillets, whose status the second loop alters. Marking during this walk would make the
        // result depend on the order of the attributes. The set also keeps a face from being
        // handled twice.
        for (AX_ELEMENT* pzAttr : st_AllFilletFaceAttr(pzBody)) {
            AX_ELEMENT* pzFace = nullptr;
            // The predicates write the face before their last tests, so only the true result makes
            // it a catch. A predicate that fails gives false, which leaves its fillet untouched
            // and lets the walk go on.
            if (fnCaught(pzAttr, &pzFace) && pzFace != nullptr)
                setFace.insert(pzFace);
        }
        for (AX_ELEMENT* pzFace : setFace) {
            sp_MarkForcedNonFilletFace(pzFace);
            AX_ELEMENT* pzAttr = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) == 0 && pzAttr != nullptr)
                sp_RemoveFilletFaceAttr(pzOpt->m_dFilletParam3, &pzAttr);
        }
        // Runs once the marks are set, with the full set of caught faces. A failure is only
        // logged, so the rule still returns 0.
        st_Log(acName, st_RemoveFilletCornerAttrInRelatedFace(setFace), "st_RemoveFilletCornerAttrInRelatedFace");
        return 0;
    });
}

} // namespace

int st_MarkFilletOfSpecialShapeAsNonFilletAllInBody(AX_ELEMENT* pzBody, SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    static const char* const acName = "st_MarkFilletOfSpecialShapeAsNonFilletAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        // The rules work on the rebuilt attributes, so a failed rebuild ends the function with 99.
        // A failed rule is logged and the next one still runs; a result of 0 therefore does not
        // mean that every rule went through.
        Must(st_RecreateAllFilletInBody(pzBody, pzOpt), "st_RecreateAllFilletInBody");
        st_Log(acName, st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody(pzBody, pzOpt),
               "st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody");
        st_Log(acName, st_MarkFilletOfShallowTrenchBottomAsNonFilletAllInBody(pzBody, pzOpt),
               "st_MarkFilletOfShallowTrenchBottomAsNonFilletAllInBody");
        st_Log(acName, st_MarkBossSurroundedByFilletAsNonFilletAllInBody(pzBody, pzOpt),
               "st_MarkBossSurroundedByFilletAsNonFilletAllInBody");
        return 0;
    });
}

int st_RecreateAllFilletInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_RecreateAllFilletInBody", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        qfarr::ElementList zCorner;
        Must(sp_GetAllFilletCornerAttrInBody(pzBody, &zCorner.n, zCorner.a.Out()), "sp_GetAllFilletCornerAttrInBody");
        // The old corner attributes go first, so that the new check does not run on a body still
        // carrying them.
        for (int i = 0; i < zCorner.Count(); ++i) {
            AX_ELEMENT* pzAttr = zCorner.a[i];
            ax_delatr(&pzAttr);
        }
        Must(sp_CheckAllFilletInBody(pzBody, pzOpt->m_dFilletParam1, pzOpt->m_dFilletParam2, pzOpt->m_dFilletParam3),
             "sp_CheckAllFilletInBody");
        return 0;
    });
}

// Builds a box in surface parameters for each side, then compares the two ranges along the fillet.
// Attributes are removed within the walk, and unlike in st_MarkCaught a failure on one fillet ends
// the whole walk with 99; faces dealt with before it keep their marks.
int st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    return KxuLogReturn("st_MarkFilletOfSkewedSideEdgesAsNonFilletAllInBody", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr);
        for (AX_ELEMENT* pzAttr : st_AllFilletFaceAttr(pzBody)) {
            AX_ELEMENT* pzFace = nullptr;
            int iDir = 0;
            Must(sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr),
                 "sp_GetInfoFilletFaceAttr");
            NF_SURFACE* pzSurface = nullptr;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
            double adStart[2] = {0, 0}, adEnd[2] = {0, 0};
            Must(gm_GetSurfParamRange(pzSurface, &adStart[0], &adEnd[0], &adStart[1], &adEnd[1]),
                 "gm_GetSurfParamRange");
            std::vector<AX_ELEMENT*> avSide[2];
            Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
            if (avSide[0].empty() || avSide[1].empty())
                continue;
            double aadMin[2][2], aadMax[2][2];
            bool bAll2D = true;
            for (int s = 0; s < 2 && bAll2D; ++s) {
                for (int k = 0; k < 2; ++k) {
                    // The box starts inverted, with the surface's end as minimum and its start as
                    // maximum, so that the first curve sets it. On a surface from 0 to 1, a curve
                    // from 0.2 to 0.6 turns 1 and 0 into 0.2 and 0.6.
                    aadMin[s][k] = adEnd[k];
                    aadMax[s][k] = adStart[k];
                }
                for (AX_ELEMENT* pzUvc : avSide[s]) {
                    double adMin[2], adMax[2];
                    if (!st_GetUvc2DBox(pzUvc, adMin, adMax)) {
                        bAll2D = false;
                        break;
                    }
                    for (int k = 0; k < 2; ++k) {
                        aadMin[s][k] = std::min(aadMin[s][k], adMin[k]);
                        aadMax[s][k] = std::max(aadMax[s][k], adMax[k]);
                    }
                }
            }
            if (!bAll2D)
                continue;
            // iDir tells which parameter runs across the fillet, and the axis is the other one:
            // index 0 (u) for iDir 1, otherwise index 1 (v).
            const int a = iDir == 1 ? 0 : 1;
            // A positive gap in either order means the sides share no axis value. Sides at 0 to 0
            // and 1 to 1 give 1 - 0 = 1 and are skewed. Sides at 0 to 0 and 0 to 1 give 0 - 1 = -1
            // and 0 - 0 = 0, so touching sides stay. No tolerance is applied.
            if (aadMin[0][a] - aadMax[1][a] > 0.0 || aadMin[1][a] - aadMax[0][a] > 0.0) {
                sp_RemoveFilletFaceAttr(pzOpt->m_dFilletParam3, &pzAttr);
                sp_MarkForcedNonFilletFace(pzFace);
            }
        }
        return 0;
    });
}

bool st_IsFilletFace4BottomOfShallowTrench(AX_ELEMENT* pzAttr, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                           AX_ELEMENT** ppzFace)
{
    return KxuLogReturn("st_IsFilletFace4BottomOfShallowTrench", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzAttr != nullptr && pzOpt != nullptr && ppzFace != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        int iDir = 0, iConvexity = 0;
        double dCentreAngle = 0.0;
        Must(sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, &iDir, nullptr, nullptr, &dCentreAngle, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, &iConvexity),
             "sp_GetInfoFilletFaceAttr2");
        if (dCentreAngle > ST_TRENCH_MAX_CENTRE_ANGLE)
            return false;
        *ppzFace = pzFace;
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        if (avSide[0].empty() || avSide[1].empty())
            return false;
        AX_ELEMENT* apzWall[2] = {nullptr, nullptr};
        AX_ELEMENT* apzWallUvc[2] = {nullptr, nullptr};
        if (!st_FindWalls(avSide, pzFace, iConvexity, apzWall, apzWallUvc))
            return false;
        // The same wall on both sides, as with a groove sunk into a single face, needs no
        // comparison. Two different walls must agree in their raw surface normals; how the faces
        // use their surfaces is not taken into account here.
        if (apzWall[0] != apzWall[1] && !st_NormalsAgree(apzWallUvc[0], apzWallUvc[1], false))
            return false;
        return true;
    });
}

bool st_IsFilletFace4BossSurroundedByFillet(AX_ELEMENT* pzAttr, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                            AX_ELEMENT** ppzFace)
{
    return KxuLogReturn("st_IsFilletFace4BossSurroundedByFillet", false, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzAttr != nullptr && pzOpt != nullptr && ppzFace != nullptr);
        AX_ELEMENT* pzFace = nullptr;
        int iDir = 0, iConvexity = 0;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        Must(sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, apzEnd, &iConvexity),
             "sp_GetInfoFilletFaceAttr2");
        *ppzFace = pzFace;
        if (apzEnd[0] == nullptr || apzEnd[1] == nullptr)
            return false;
        std::vector<AX_ELEMENT*> avSide[2];
        Must(st_GetFilletFaceAttrAllSideUvc(pzAttr, avSide, nullptr), "st_GetFilletFaceAttrAllSideUvc");
        if (avSide[0].empty() || avSide[1].empty())
            return false;
        AX_ELEMENT* apzWall[2] = {nullptr, nullptr};
        AX_ELEMENT* apzWallUvc[2] = {nullptr, nullptr};
        // The side walls only have to exist; how they face is not compared, unlike in the trench
        // rule.
        if (!st_FindWalls(avSide, pzFace, iConvexity, apzWall, apzWallUvc))
            return false;
        NF_SURFACE* pzSurface = nullptr;
        Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface), "ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        Must(ac_GetNbfType(pzSurface, &iType), "ac_GetNbfType");
        if (iType != ST_NBF_CYLINDER && iType != ST_NBF_CONE)
            return false;
        AX_ELEMENT* apzEndFace[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEndUvc[2] = {nullptr, nullptr};
        // Crosses each end into the fillet there, over to that fillet's opposite side and on to
        // the face beyond. The end fillet's convexity is not asked for, so either kind counts. A
        // missing link, or a far face that is itself related to a fillet, rejects the boss.
        for (int j = 0; j < 2; ++j) {
            AX_ELEMENT* pzAcross = st_UvcBeyond(apzEnd[j], pzFace);
            if (pzAcross == nullptr)
                return false;
            AX_ELEMENT* pzEndFillet = nullptr;
            AX_ELEMENT* pzOpposite = nullptr;
            if (st_GetOppositeSideEdge(pzAcross, &pzEndFillet, nullptr, &pzOpposite) < 0)
                return false;
            apzEndUvc[j] = st_UvcBeyond(pzOpposite, pzEndFillet);
            if (apzEndUvc[j] == nullptr)
                return false;
            Must(ax_GetUvcFace(apzEndUvc[j], &apzEndFace[j]), "ax_GetUvcFace");
            if (sp_IsFaceRelated2Fillet(apzEndFace[j], nullptr))
                return false;
        }
        // One face reached from both ends is refused here, whereas the trench rule accepts a
        // shared wall.
        if (apzEndFace[0] == apzEndFace[1])
            return false;
        // Oriented normals are compared, so two faces that look the same way agree even when their
        // surfaces run opposite ways.
        return st_NormalsAgree(apzEndUvc[0], apzEndUvc[1], true);
    });
}

int st_MarkFilletOfShallowTrenchBottomAsNonFilletAllInBody(AX_ELEMENT* pzBody,
                                                           const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    // Null arguments need no test here, since st_MarkCaught checks the body and the options before
    // the first predicate call and returns 99.
    return st_MarkCaught("st_MarkFilletOfShallowTrenchBottomAsNonFilletAllInBody", pzBody, pzOpt,
                         [&](AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace) {
                             return st_IsFilletFace4BottomOfShallowTrench(pzAttr, pzOpt, ppzFace);
                         });
}

int st_MarkBossSurroundedByFilletAsNonFilletAllInBody(AX_ELEMENT* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    // In the entry point this follows the trench rule, so a fillet that rule stripped of its
    // attribute is not tested again.
    return st_MarkCaught("st_MarkBossSurroundedByFilletAsNonFilletAllInBody", pzBody, pzOpt,
                         [&](AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace) {
                             return st_IsFilletFace4BossSurroundedByFillet(pzAttr, pzOpt, ppzFace);
                         });
}
