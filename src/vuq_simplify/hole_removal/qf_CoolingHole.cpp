/*
 * Finds the cooling holes of a body by growing chains of round S-faces, each parallel or
 * perpendicular to the opening direction and wrapped by exactly two loops. A chain with a
 * perpendicular segment becomes one attribute on its faces and those of the round holes it
 * touches, replacing EPin holes there. All starts of a body run share one set of checked S-faces;
 * afterwards, holes connected face to face are merged. Round-hole attributes and opening
 * directions are read here, not made, so they belong before this step. Helpers raise on failing
 * kernel calls, and guards turn that into return values.
 */
#include "vuq_simplify/hole_removal/qf_CoolingHole.h"

#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <utility>

namespace {

// The fallback of the guarded steps that return a status; the candidate test uses -1 instead,
// because its positive results are direction flags.
const int QF_RC_INTERNAL = 99;

// Codes of the recorded failures of the body run.
enum : int {
    // None of these ends the body run: the failing S-face or hole is noted and the loop goes on
    // with the next one.
    QF_STEP_SFACE = 1,
    QF_STEP_COLLECT = 2,
    QF_STEP_COMBINE = 3,
};

// A curve owned for a scope.
struct st_Curve {
    NW_CURVE* pz = nullptr;
    st_Curve() = default;
    // Two holders of one pointer would free the curve twice, so copying is ruled out. The
    // destructor also covers the case where a later call raises while the curve is held.
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve() { nwFreNbs(&pz); }
};

std::vector<AX_ELEMENT*> st_SFaceFaces(AX_ELEMENT* pzSFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int* ae = nullptr;
    const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &ae);
    // Both arrays are taken over before the return code is looked at, so a raise cannot leak them.
    // The other helpers here keep the same order.
    qfarr::Take(n, ae);
    std::vector<AX_ELEMENT*> v = qfarr::Take(n, apz);
    qfarr::Must(iRc, "ax_GetSFaceAllFace");
    return v;
}

// Raises when the attribute cannot be read, so an empty result means that it holds no faces. The
// two outputs not needed are passed as null.
std::vector<AX_ELEMENT*> st_RoundHoleFaces(AX_ELEMENT* pzHole)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoHoleAttr(pzHole, &n, &apz, nullptr, nullptr);
    std::vector<AX_ELEMENT*> v = qfarr::Take(n, apz);
    qfarr::Must(iRc, "sp_GetInfoHoleAttr");
    return v;
}

std::vector<AX_ELEMENT*> st_CoolingHoleFaces(AX_ELEMENT* pzHole)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = qf_GetCoolingHoleData(pzHole, &n, &apz);
    std::vector<AX_ELEMENT*> v = qfarr::Take(n, apz);
    qfarr::Must(iRc, "qf_GetCoolingHoleData");
    return v;
}

// The attribute when the element carries exactly one of the kind, else null.
AX_ELEMENT* st_OneRelated(int (*pfFind)(AX_ELEMENT*, AX_ELEMENT**), AX_ELEMENT* pzElement)
{
    // A non-zero code from the finder is read as "no such attribute" and does not raise, since
    // most callers ask about faces that may well carry none.
    AX_ELEMENT* pzAttr = nullptr;
    return pfFind(pzElement, &pzAttr) == 0 ? pzAttr : nullptr;
}

// Unlike the faces helpers above, a failed query counts as no round hole here; the caller then
// just adds no further faces.
AX_ELEMENT* st_OneRoundHole(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    return sp_GetRelatedHoleAttr(pzFace, &pzAttr) == 0 ? pzAttr : nullptr;
}

// Element 1 is the tolerance handed to the sampling and vector calls below, while the point
// evaluation takes the whole array.
void st_CalcTol(double adTol[3])
{
    qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
}

// The points of the loop in its running direction, each edge's end left
// out because it starts the next one.
std::vector<std::array<double, 3>> st_SampleSLoop(const double adTol[3], AX_ELEMENT* pzSLoop)
{
    int nSTEdge = 0;
    AX_ELEMENT** apzSTEdge = nullptr;
    const int iRc = ax_GetSLoopAllSTEdgeWithUvc(pzSLoop, &nSTEdge, &apzSTEdge);
    const std::vector<AX_ELEMENT*> vSTEdge = qfarr::Take(nSTEdge, apzSTEdge);
    qfarr::Must(iRc, "ax_GetSLoopAllSTEdgeWithUvc");
    // Holds each edge with +1 or -1 for running with or against its own curve, in the order in
    // which the loop passes them.
    std::vector<std::pair<int, AX_ELEMENT*>> vUse;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        int* aeDir = nullptr;
        const int iUvcRc = ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &nUvc, &apzUvc, &aeDir);
        const std::vector<AX_ELEMENT*> vUvc = qfarr::Take(nUvc, apzUvc);
        const std::vector<int> vDir = qfarr::Take(nUvc, aeDir);
        qfarr::Must(iUvcRc, "ax_GetSTEdgeAllUVCrvWithDirection");
        // The two vectors are read with one index below, so they must be equally long.
        if (vDir.size() != vUvc.size())
            AX_RAISE("ax_GetSTEdgeAllUVCrvWithDirection");
        for (size_t i = 0; i < vUvc.size(); ++i) {
            int iOwnDir = 0;
            qfarr::Must(ax_getdir(vUvc[i], &iOwnDir), "ax_getdir");
            AX_ELEMENT* pzEdge = nullptr;
            qfarr::Must(ax_GetUvcEdge(vUvc[i], &pzEdge), "ax_GetUvcEdge");
            if (pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            // The edge runs along its curve when the direction in the loop equals the UV curve's
            // own: 1 and 1 or -1 and -1 give +1, while 1 and -1 give -1. A wrong sign would make
            // the points jump back and spoil the winding angle.
            vUse.emplace_back(vDir[i] == iOwnDir ? 1 : -1, pzEdge);
        }
    }
    std::vector<std::array<double, 3>> vPoint;
    for (const std::pair<int, AX_ELEMENT*>& zUse : vUse) {
        NW_CURVE* pzGeometry = nullptr;
        qfarr::Must(ax_GetEdgeGeometryPtr(zUse.second, &pzGeometry), "ax_GetEdgeGeometryPtr");
        if (pzGeometry == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        // The edge's geometry is left untouched; a plain or reversed copy is sampled, so that its
        // parameters run in the direction of the loop.
        st_Curve zCurve;
        if (zUse.first > 0)
            qfarr::Must(nwCpyNbs(pzGeometry, &zCurve.pz), "nwCpyNbs");
        else
            qfarr::Must(nwRevNbs(pzGeometry, &zCurve.pz), "nwRevNbs");
        if (zCurve.pz == nullptr)
            AX_RAISE(zUse.first > 0 ? "nwCpyNbs" : "nwRevNbs");
        int iOrder = 0;
        qfarr::Must(ac_GetNbcOrder(zCurve.pz, &iOrder), "ac_GetNbcOrder");
        int nParam = 0;
        double* adParam = nullptr;
        const int iSampleRc = gm_SamplePointsOnCurve(adTol[1], zCurve.pz, iOrder, &nParam, &adParam);
        const std::vector<double> vParam = qfarr::Take(nParam, adParam);
        qfarr::Must(iSampleRc, "gm_SamplePointsOnCurve");
        // Written as i + 1 < size because size - 1 would wrap round for an empty vector. Five
        // parameters give the points 0 to 3; the fifth is the start of the next edge.
        for (size_t i = 0; i + 1 < vParam.size(); ++i) {
            std::array<double, 3> adPoint = {0, 0, 0};
            qfarr::Must(ax_gtptvc(adTol, 0, vParam[i], zCurve.pz, adPoint.data(), nullptr, nullptr), "ax_gtptvc");
            vPoint.push_back(adPoint);
        }
    }
    return vPoint;
}

// The S-faces across the loop's ST-edges; null for an ST-edge whose S-edge
// has no single partner.
st_ElementIdSet st_NeighbourSFaces(AX_ELEMENT* pzSLoop)
{
    int nSTEdge = 0;
    AX_ELEMENT** apzSTEdge = nullptr;
    const int iRc = ax_GetSLoopAllSTEdgeWithUvc(pzSLoop, &nSTEdge, &apzSTEdge);
    const std::vector<AX_ELEMENT*> vSTEdge = qfarr::Take(nSTEdge, apzSTEdge);
    qfarr::Must(iRc, "ax_GetSLoopAllSTEdgeWithUvc");
    st_ElementIdSet set;
    for (AX_ELEMENT* pzSTEdge : vSTEdge) {
        AX_ELEMENT* pzPartner = nullptr;
        AX_ELEMENT* pzSFace = nullptr;
        qfarr::Must(ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzSFace), "ax_GetSTEdgeNeighborSFace");
        // The null entry is kept on purpose: st_GetConnectingHole gives up on it, and the
        // candidate test turns it away as an open boundary. Neighbours met across several ST-edges
        // merge in the set.
        set.insert(pzPartner != nullptr ? pzSFace : nullptr);
    }
    return set;
}

int st_CountBoundaryLoops(const std::vector<AX_ELEMENT*>& vFace)
{
    // The kernel call takes a non-const array, so it works on a copy of the caller's list.
    std::vector<AX_ELEMENT*> v(vFace);
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    const int iRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(v.size()), v.data(), &nLoop, &anSize,
                                                       &aapzLoop);
    // The inner arrays are released one by one before the outer one, which holds the only pointers
    // to them. This happens before the return code is checked, so a failure does not leak either.
    if (aapzLoop != nullptr) {
        for (int i = 0; i < nLoop; ++i) {
            void* pv = aapzLoop[i];
            ax_free(&pv);
        }
    }
    qfarr::Take(nLoop, aapzLoop);
    qfarr::Take(nLoop, anSize);
    qfarr::Must(iRc, "ax_GetBoundayLoopsOfConnectedFaces");
    return nLoop;
}

}  // namespace

// Follows the radius from the axis to each point and adds up its turn, so a loop round the axis
// ends near a full turn and one that goes out and back ends near zero. The sampled loop lacks its
// closing point: eight even points on a circle give 7/8 of a turn, about 5.5. Returns 1 on null
// arguments or a failed vector call, in the latter case with the total left at 0.
int st_CalcWindingAngleAboutAxis(double dTol, const std::vector<std::array<double, 3>>& vPoint,
                                 const double adAxisPoint[3], const double adAxisVector[3], double* pdTotal)
{
    if (pdTotal == nullptr || adAxisPoint == nullptr || adAxisVector == nullptr)
        return 1;
    *pdTotal = 0.0;
    // One point gives no direction to run in: such a loop does not wind.
    if (vPoint.size() < 2)
        return 0;
    // Subtracting the foot on the axis removes the height along it, so a slanted or wavy rim turns
    // by the same angle as a flat circle.
    const auto Radial = [&](const std::array<double, 3>& p, double adR[3]) {
        double adFoot[3] = {0, 0, 0};
        if (hxVecPtL(dTol, p.data(), adAxisPoint, adAxisVector, adFoot, nullptr) != 0)
            return false;
        for (int k = 0; k < 3; ++k)
            adR[k] = p[k] - adFoot[k];
        return true;
    };
    double adR0[3] = {0, 0, 0};
    if (!Radial(vPoint[0], adR0))
        return 1;
    // The cross product of axis and first radius is the tangent at the first point and tells the
    // two senses of turning apart.
    double adN[3] = {
        adAxisVector[1] * adR0[2] - adAxisVector[2] * adR0[1],
        adAxisVector[2] * adR0[0] - adAxisVector[0] * adR0[2],
        adAxisVector[0] * adR0[1] - adAxisVector[1] * adR0[0],
    };
    double dRun = 0.0;
    for (int k = 0; k < 3; ++k)
        dRun += (vPoint[1][k] - vPoint[0][k]) * adN[k];
    // Flipped when the first step runs against it, so that the angle starts out positive whichever
    // way the loop runs.
    if (dRun < 0.0) {
        for (double& d : adN)
            d = -d;
    }
    double dTotal = 0.0;
    for (size_t i = 1; i < vPoint.size(); ++i) {
        double adR[3] = {0, 0, 0};
        if (!Radial(vPoint[i], adR))
            return 1;
        double a = 0.0;
        if (hxVecRad2(dTol, adR, adR0, adN, &a) != 0)
            return 1;
        // Keeps the angle continuous where it wraps: after 3.0 a reading of -3.0 is more than half
        // a turn lower and becomes 3.28. This relies on neighbouring points lying less than half a
        // turn apart.
        if (dTotal - M_PI > a)
            a += 2.0 * M_PI;
        else if (a > dTotal + M_PI)
            a -= 2.0 * M_PI;
        dTotal = a;
    }
    *pdTotal = dTotal;
    return 0;
}

// The axis has no sense, so angles near 0 and near 180 degrees both count as parallel. With a
// tolerance of 5 degrees an axis at 87 is perpendicular and one at 45 is neither. A raise inside
// gives the unknown flag.
int st_GetDirectionFlagFromOpeningDir(double dAngleTolDeg, const double adAxis[3], const double adOpeningDir[3])
{
    return KXU_GUARD_RC("st_GetDirectionFlagFromOpeningDir", static_cast<int>(QF_COOLING_DIR_UNKNOWN), [&]() -> int {
        AX_CHECK(adAxis != nullptr && adOpeningDir != nullptr);
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        double a = 0.0;
        qfarr::Must(hxVecRad(adTol[1], adAxis, adOpeningDir, &a), "hxVecRad");
        a = std::fabs(a);
        // The option is in degrees while the measured angle is in radians: 5 becomes about 0.087.
        // The comparisons are strict, so an angle exactly at the tolerance does not match.
        const double t = dAngleTolDeg * M_PI / 180.0;
        if (t > a || t > std::fabs(M_PI - a))
            return QF_COOLING_DIR_PARALLEL;
        if (t > std::fabs(a - 0.5 * M_PI))
            return QF_COOLING_DIR_PERPENDICULAR;
        return QF_COOLING_DIR_OTHER;
    });
}

// The first face sets the axis and the diameter, and the others are measured against it. The axis
// is written before they are tested, so the outputs mean something only when the result is true.
// No faces, or a failed call, give false.
bool st_IsCoAxialCylindricalFaces(const QF_CHECK_OPTION* pzCheckOpt, int nFace, AX_ELEMENT* const* apzFace,
                                  double adAxisPoint[3], double adAxisVector[3])
{
    return KXU_GUARD_RC("st_IsCoAxialCylindricalFaces", false, [&]() -> bool {
        AX_CHECK(pzCheckOpt != nullptr && adAxisPoint != nullptr && adAxisVector != nullptr);
        if (nFace <= 0)
            return false;
        AX_CHECK(apzFace != nullptr);
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        const double dTol = pzCheckOpt->dTol;
        const double dMax = pzCheckOpt->zCoolingHole.dMaxDiameter;
        double dFirstDiameter = 0.0;
        for (int i = 0; i < nFace; ++i) {
            int bCircular = 0;
            int iSide = 0;
            double adDiameter[2] = {0, 0};
            double adTerminal[6] = {0, 0, 0, 0, 0, 0};
            // The cooling limit goes in as the largest diameter, so the size of a segment is
            // checked here and nowhere else in the walk.
            qfarr::Must(sp_IsCircularFace(apzFace[i], dTol, dMax, static_cast<int>(SP_CIRCULAR_HOLE_LIKE), &bCircular,
                                          &iSide, adDiameter, adTerminal),
                        "sp_IsCircularFace");
            if (bCircular == 0)
                return false;
            if (i == 0) {
                dFirstDiameter = adDiameter[1];
                // The terminal array holds two points, so (0, 0, 0, 0, 0, 2) gives the axis point
                // (0, 0, 0) and the vector (0, 0, 2). The vector keeps that length and is not a
                // unit vector.
                for (int k = 0; k < 3; ++k) {
                    adAxisPoint[k] = adTerminal[k];
                    adAxisVector[k] = adTerminal[3 + k] - adTerminal[k];
                }
                continue;
            }
            // Compared with the first face and not with the previous one, so small differences
            // cannot add up along the list.
            if (std::fabs(adDiameter[1] - dFirstDiameter) > dTol)
                return false;
            // Both end points have to lie on the first axis: one alone would also accept an axis
            // that merely crosses it.
            for (int j = 0; j < 2; ++j) {
                double dDistance = 0.0;
                qfarr::Must(hxVecPtL(adTol[1], adTerminal + 3 * j, adAxisPoint, adAxisVector, nullptr, &dDistance),
                            "hxVecPtL");
                if (dDistance > dTol)
                    return false;
            }
        }
        return true;
    });
}

// Gives the round hole that covers the whole far side of a loop. One open edge, one face without a
// round hole or a second hole among the faces makes the result null, as does an empty set.
AX_ELEMENT* st_GetConnectingHole(const st_ElementIdSet& setSFace)
{
    return KXU_GUARD_RC("st_GetConnectingHole", static_cast<AX_ELEMENT*>(nullptr), [&]() -> AX_ELEMENT* {
        AX_ELEMENT* pzHole = nullptr;
        for (AX_ELEMENT* pzSFace : setSFace) {
            if (pzSFace == nullptr)
                return nullptr;
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            int* ae = nullptr;
            const int iRc = ax_GetSFaceAllFace(pzSFace, &n, &apz, &ae);
            qfarr::Take(n, ae);
            const std::vector<AX_ELEMENT*> vFace = qfarr::Take(n, apz);
            if (iRc != 0)
                return nullptr;
            for (AX_ELEMENT* pzFace : vFace) {
                AX_ELEMENT* pzAttr = nullptr;
                // A failed query is treated like a missing hole: the loop then has no connecting
                // hole, and the walk itself goes on.
                if (sp_GetRelatedHoleAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr)
                    return nullptr;
                if (pzHole != nullptr && pzHole != pzAttr)
                    return nullptr;
                pzHole = pzAttr;
            }
        }
        return pzHole;
    });
}

// Tests one S-face as a segment and returns its direction flag, 0 when it is none and -1 when a
// call failed. Its neighbours join the frontier only after acceptance, so the walk does not spread
// past a rejected S-face.
int st_IsFacesOfCoolingHoleCandidate(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzSFace,
                                     const double adOpeningDir[3], std::vector<AX_ELEMENT*>* pvFrontier,
                                     st_ElementIdSet* psetChecked, st_AttrSet* psetConnectingHole)
{
    return KXU_GUARD_RC("st_IsFacesOfCoolingHoleCandidate", -1, [&]() -> int {
        AX_CHECK(pzCheckOpt != nullptr && adOpeningDir != nullptr && pvFrontier != nullptr &&
                 psetChecked != nullptr && psetConnectingHole != nullptr);
        // An open boundary leaves a null neighbour: no segment.
        if (pzSFace == nullptr)
            return 0;
        double adTol[3] = {0, 0, 0};
        st_CalcTol(adTol);
        // Marked before the tests, so a rejected S-face is not tried again in this body run, and
        // one that appears twice in the frontier is handled once. This also makes the walk end.
        if (!psetChecked->insert(pzSFace).second)
            return 0;
        const std::vector<AX_ELEMENT*> vFace = st_SFaceFaces(pzSFace);
        if (vFace.empty())
            return 0;
        // A face of a cooling hole already found (this run or an earlier one).
        if (st_OneRelated(qf_GetRelatedCoolingHoleAttr, vFace[0]) != nullptr)
            return 0;
        double adP[3] = {0, 0, 0}, adA[3] = {0, 0, 0};
        if (!st_IsCoAxialCylindricalFaces(pzCheckOpt, static_cast<int>(vFace.size()), vFace.data(), adP, adA))
            return 0;
        const int iFlag = st_GetDirectionFlagFromOpeningDir(pzCheckOpt->dAngleTol, adA, adOpeningDir);
        if (iFlag == QF_COOLING_DIR_OTHER)
            return 0;
        int nSLoop = 0;
        AX_ELEMENT** apzSLoop = nullptr;
        const int iRc = ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop);
        const std::vector<AX_ELEMENT*> vSLoop = qfarr::Take(nSLoop, apzSLoop);
        qfarr::Must(iRc, "ax_GetSFaceAllSLoop");
        int nWinding = 0;
        // Collected apart from the caller's frontier because the S-face can still be rejected once
        // its loops are counted.
        std::vector<AX_ELEMENT*> vLocal;
        for (AX_ELEMENT* pzSLoop : vSLoop) {
            const std::vector<std::array<double, 3>> vPoint = st_SampleSLoop(adTol, pzSLoop);
            double dTotal = 0.0;
            qfarr::Must(st_CalcWindingAngleAboutAxis(adTol[1], vPoint, adP, adA, &dTotal), "hxVecRad2");
            // The sign only tells the running direction of the loop, so the size alone is
            // compared.
            if (std::fabs(dTotal) > QF_COOLING_WINDING_LIMIT)
                ++nWinding;
            const st_ElementIdSet setNeighbour = st_NeighbourSFaces(pzSLoop);
            vLocal.insert(vLocal.end(), setNeighbour.begin(), setNeighbour.end());
            AX_ELEMENT* pzHole = st_GetConnectingHole(setNeighbour);
            if (pzHole != nullptr)
                psetConnectingHole->insert(pzHole);
        }
        // A full tube has one winding rim at each end. An opening in its side adds a loop that
        // does not go round the axis and is not counted, while a half cylinder has a single loop
        // that runs out and back and gives none.
        if (nWinding != 2)
            return 0;
        pvFrontier->insert(pvFrontier->end(), vLocal.begin(), vLocal.end());
        return iFlag;
    });
}

// Grows one chain from a start S-face and records it when it qualifies. A return of 0 also covers
// the case where no hole was found, so the caller learns only about failures.
int st_CheckCoolingHoleFromSFace(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzSFace,
                                 st_ElementIdSet* psetChecked)
{
    return KXU_GUARD_RC("st_CheckCoolingHoleFromSFace", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzCheckOpt != nullptr && psetChecked != nullptr);
        // The S-face was already tested, as an earlier start or as part of another chain, and the
        // answer would be the same.
        if (psetChecked->count(pzSFace) != 0)
            return 0;
        const std::vector<AX_ELEMENT*> vStartFace = st_SFaceFaces(pzSFace);
        if (vStartFace.empty()) {
            psetChecked->insert(pzSFace);
            return 0;
        }
        double adOpeningDir[3] = {0, 0, 1};
        // The direction is read once from the start face and then holds for the whole chain.
        qfarr::Must(qf_GetFaceRelatedOpeningDir(vStartFace[0], adOpeningDir), "qf_GetFaceRelatedOpeningDir");
        std::vector<AX_ELEMENT*> vFrontier;
        st_AttrSet setConnecting;
        const int iStart =
            st_IsFacesOfCoolingHoleCandidate(pzCheckOpt, pzSFace, adOpeningDir, &vFrontier, psetChecked, &setConnecting);
        // Covers both "no segment" (0) and a failed test (-1).
        if (iStart < 1)
            return 0;
        std::vector<AX_ELEMENT*> vSegment = {pzSFace};
        int nPerpendicular = iStart == QF_COOLING_DIR_PERPENDICULAR ? 1 : 0;
        // Breadth first: each round tests the neighbours of the last one. Nulls and S-faces
        // already checked give 0, so the frontier runs empty after finitely many rounds.
        while (!vFrontier.empty()) {
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzNext : vFrontier) {
                const int iFlag = st_IsFacesOfCoolingHoleCandidate(pzCheckOpt, pzNext, adOpeningDir, &vNext,
                                                                   psetChecked, &setConnecting);
                // A failed neighbour (-1) only ends its own branch; the segments found so far are
                // kept.
                if (iFlag > 0) {
                    vSegment.push_back(pzNext);
                    if (iFlag == QF_COOLING_DIR_PERPENDICULAR)
                        ++nPerpendicular;
                }
            }
            vFrontier.swap(vNext);
        }
        // A chain that runs wholly along the opening direction is an ordinary hole and is left to
        // the other checks. In an L-shaped channel opened along one bore, the other bore supplies
        // the one segment needed.
        if (nPerpendicular == 0)
            return 0;
        st_ElementIdSet setFace;
        for (AX_ELEMENT* pzSegment : vSegment) {
            const std::vector<AX_ELEMENT*> v = st_SFaceFaces(pzSegment);
            setFace.insert(v.begin(), v.end());
        }
        // The segment faces are copied first because the loop inserts into the set; that way only
        // they are looked up, not the faces added on the way.
        const std::vector<AX_ELEMENT*> vSegmentFace(setFace.begin(), setFace.end());
        for (AX_ELEMENT* pzFace : vSegmentFace) {
            AX_ELEMENT* pzHole = st_OneRoundHole(pzFace);
            if (pzHole != nullptr) {
                const std::vector<AX_ELEMENT*> v = st_RoundHoleFaces(pzHole);
                setFace.insert(v.begin(), v.end());
            }
        }
        // Round holes that fill the whole far side of a segment's loop join as well, although
        // their S-faces need not have passed the segment test.
        for (AX_ELEMENT* pzHole : setConnecting) {
            const std::vector<AX_ELEMENT*> v = st_RoundHoleFaces(pzHole);
            setFace.insert(v.begin(), v.end());
        }
        if (setFace.empty())
            return 0;
        std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        // A passage has to be open in at least two places. A straight bore has two rims, whereas a
        // bore together with its closed bottom has one.
        if (st_CountBoundaryLoops(vFace) < 2)
            return 0;
        // The new attribute first: a failed creation must not cost the
        // EPin holes it would have replaced.
        qfarr::Must(qf_CreateCoolingHoleAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr),
                    "qf_CreateCoolingHoleAttr");
        for (AX_ELEMENT* pzFace : vFace) {
            // Looked up afresh for each face, so an EPin hole shared by several faces is deleted
            // at the first of them and not found again at the next.
            AX_ELEMENT* pzEPin = st_OneRelated(qf_GetRelatedEPinHoleAttr, pzFace);
            if (pzEPin != nullptr)
                qfarr::Must(ax_delatr(&pzEPin), "ax_delatr");
        }
        return 0;
    });
}

// Spreads from one hole to those touching it, round by round, and includes the start itself, so a
// set of size 1 means an isolated hole. The set is filled on the way and may be incomplete when
// the return value is not 0.
int st_CollectAllConnectedCoolingHole(AX_ELEMENT* pzCoolingHole, int nRound, st_AttrSet* psetAttr)
{
    return KXU_GUARD_RC("st_CollectAllConnectedCoolingHole", QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(psetAttr != nullptr);
        const std::vector<AX_ELEMENT*> vFace = st_CoolingHoleFaces(pzCoolingHole);
        if (vFace.empty())
            return 0;
        psetAttr->insert(pzCoolingHole);
        std::vector<AX_ELEMENT*> vFront(vFace);
        // Starts with the hole's own faces, so the adjacency query cannot lead the search back
        // into it.
        st_ElementIdSet setSeen(vFace.begin(), vFace.end());
        for (int iRound = 0; iRound < nRound && !vFront.empty(); ++iRound) {
            int nAdjacent = 0;
            AX_ELEMENT** apzAdjacent = nullptr;
            const int iRc = ax_GetFacesAllConnectedFaces(static_cast<int>(vFront.size()), vFront.data(), 0,
                                                         &nAdjacent, &apzAdjacent);
            const std::vector<AX_ELEMENT*> vAdjacent = qfarr::Take(nAdjacent, apzAdjacent);
            qfarr::Must(iRc, "ax_GetFacesAllConnectedFaces");
            st_ElementIdSet setNew;
            for (AX_ELEMENT* pzFace : vAdjacent) {
                if (setSeen.insert(pzFace).second)
                    setNew.insert(pzFace);
            }
            std::vector<AX_ELEMENT*> vNext;
            for (AX_ELEMENT* pzFace : setNew) {
                AX_ELEMENT* pzAttr = st_OneRelated(qf_GetRelatedCoolingHoleAttr, pzFace);
                // A face without a cooling hole ends the search there, so two holes that merely
                // open into the same wall are not joined. A hole already in the set is not
                // expanded twice.
                if (pzAttr == nullptr || !psetAttr->insert(pzAttr).second)
                    continue;
                const std::vector<AX_ELEMENT*> v = st_CoolingHoleFaces(pzAttr);
                vNext.insert(vNext.end(), v.begin(), v.end());
            }
            setSeen.insert(vNext.begin(), vNext.end());
            vFront.swap(vNext);
        }
        return 0;
    });
}

// Records one hole on the union of the faces and then deletes the parts. After success the
// pointers in the set are no longer valid, so the caller must have dropped its own copies.
int st_CombineConnectedCoolingHoleIntoOne(const st_AttrSet& setAttr)
{
    return KXU_GUARD_RC("st_CombineConnectedCoolingHoleIntoOne", QF_RC_INTERNAL, [&]() -> int {
        st_ElementIdSet setFace;
        for (AX_ELEMENT* pzAttr : setAttr) {
            const std::vector<AX_ELEMENT*> v = st_CoolingHoleFaces(pzAttr);
            setFace.insert(v.begin(), v.end());
        }
        if (setFace.empty())
            return 0;
        // The combined hole first, so that a failure loses no hole.
        std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        qfarr::Must(qf_CreateCoolingHoleAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr),
                    "qf_CreateCoolingHoleAttr");
        for (AX_ELEMENT* pzAttr : setAttr) {
            // The deletion takes the address of a pointer, and the elements of a set are const, so
            // a local copy is passed.
            AX_ELEMENT* pz = pzAttr;
            qfarr::Must(ax_delatr(&pz), "ax_delatr");
        }
        return 0;
    });
}

// Works in two passes: first each S-face is tried as a start, then touching holes are merged.
// Failures of single steps are warned about and still give 0; only a failure of the run itself
// gives 99.
int st_CheckAllCoolingHoleFeatureInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CheckAllCoolingHoleFeatureInBody";
    return KXU_GUARD_RC(acName, QF_RC_INTERNAL, [&]() -> int {
        AX_CHECK(pzCheckOpt != nullptr);
        int nSFace = 0;
        AX_ELEMENT** apzSFace = nullptr;
        const int iRc = ax_GetBodyAllSFace(pzBody, &nSFace, &apzSFace);
        const std::vector<AX_ELEMENT*> vSFace = qfarr::Take(nSFace, apzSFace);
        qfarr::Must(iRc, "ax_GetBodyAllSFace");
        st_ElementIdSet setChecked;
        for (AX_ELEMENT* pzSFace : vSFace) {
            if (st_CheckCoolingHoleFromSFace(pzCheckOpt, pzSFace, &setChecked) != 0)
                ax_Warn(acName, QF_STEP_SFACE, "st_CheckCoolingHoleFromSFace");
        }
        // Read back from the body and not gathered during the first pass, so holes recorded by an
        // earlier run take part in the merging too.
        int nHole = 0;
        AX_ELEMENT** apzHole = nullptr;
        const int iListRc = qf_GetBodyAllCoolingHole(pzBody, &nHole, &apzHole);
        std::vector<AX_ELEMENT*> vHole = qfarr::Take(nHole, apzHole);
        qfarr::Must(iListRc, "qf_GetBodyAllCoolingHole");
        // Enough rounds for the longest possible chain: with n holes the farthest one is at most n
        // - 1 steps away.
        const int nRound = static_cast<int>(vHole.size());
        for (size_t i = 0; i < vHole.size(); ++i) {
            // Already merged through an earlier entry, so its attribute may be deleted and must
            // not be read.
            if (vHole[i] == nullptr)
                continue;
            st_AttrSet setConnected;
            if (st_CollectAllConnectedCoolingHole(vHole[i], nRound, &setConnected) != 0) {
                ax_Warn(acName, QF_STEP_COLLECT, "st_CollectAllConnectedCoolingHole");
                continue;
            }
            if (setConnected.size() <= 1)
                continue;
            // Struck out before the merge, which deletes these attributes, so no stale pointer is
            // left even if the merge fails halfway. With A touching B and C apart, A collects
            // both, B is set to null and C is later found alone.
            for (size_t j = i + 1; j < vHole.size(); ++j) {
                if (setConnected.count(vHole[j]) != 0)
                    vHole[j] = nullptr;
            }
            if (st_CombineConnectedCoolingHoleIntoOne(setConnected) != 0)
                ax_Warn(acName, QF_STEP_COMBINE, "st_CombineConnectedCoolingHoleIntoOne");
        }
        return 0;
    });
}
