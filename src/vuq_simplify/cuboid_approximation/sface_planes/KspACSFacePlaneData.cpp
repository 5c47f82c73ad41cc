/*
 * Gives an S-face its simplified plane (main axis, sign, point and minimum/maximum box) and asks
 * for a fitted original plane beside it. st_SetPlaneData4SFace takes over data already on a single
 * face, or else classifies sample points and lets the heaviest class choose axis and sign. The
 * point then comes from the box and may be moved by the neighbours of a fillet, by a forced
 * position and by rounding, in that order, before it is stored. The fillet step reads plane data
 * stored on neighbouring S-faces, so the order in which S-faces are handled can change the result.
 * st_ModifySFacePlaneNormal re-aims a stored plane afterwards.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CalcSTEdgeLength.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/later_steps/st_CalcRegressionPlane.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACOrderings.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFaceSamples.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/st_CalcBoundingBox4OneClass.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Turns a non-zero return into a raise naming the callee, so no later step runs on outputs that
// were not filled. Calls whose non-zero answer is an ordinary outcome are tested directly instead.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// An element list with its parallel array of directions, as the kernel hands them out together. It
// holds the faces of an S-face and, in st_IsInnerLoopOfSFace, UV curves.
struct StSFaceFaces {
    int n = 0;
    qfarr::AxArray<AX_ELEMENT*> a;
    qfarr::AxArray<int> aiDir;
    // A null array or a negative n counts as empty, so loops up to Count() never index a missing
    // array.
    int Count() const { return a.Get() != nullptr && n > 0 ? n : 0; }
};

// The forced position of the S-face's single face on the axis replaces
// the point's coordinate there. Any answer but 0 means none on this axis.
void st_ApplyForcedPosition(const StSFaceFaces& zFace, int eAxis, double adPnt[3])
{
    // With several faces, or none, the point stays as it is.
    if (zFace.Count() != 1)
        return;
    double dPos = 0.0;
    if (GetFaceForcedPositionInSpecifiedAxis(zFace.a[0], eAxis, &dPos) == 0)
        adPnt[eAxis] = dPos;
}

// The plane data already on the single face, taken over as they are.
bool st_TakeSingleFacePlaneData(AX_ELEMENT* pzSFace, const StSFaceFaces& zFace)
{
    // False sends the caller on to compute the plane from samples. Both the plane data and the
    // original plane data must be readable on the face, since the S-face receives the two
    // together.
    if (zFace.Count() != 1)
        return false;
    AX_ELEMENT* pzFace = zFace.a[0];
    double adPnt[3], aadBox[6], adOrgPnt[3], adU[3], adV[3], adN[3], ad2DBox[4];
    int eAxis = 0, iSign = 0;
    if (GetFacePlaneData(pzFace, adPnt, aadBox, &eAxis, &iSign) != 0 ||
        st_GetFaceOriginalPlaneData(pzFace, adOrgPnt, adU, adV, adN, ad2DBox) != 0)
        return false;
    // The forced position overrides the stored coordinate here too, so this shortcut and the
    // computed path agree on it.
    st_ApplyForcedPosition(zFace, eAxis, adPnt);
    return st_SetSFacePlaneData(pzSFace, adPnt, aadBox, eAxis, iSign) == 0 &&
           st_SetSFaceOriginalPlaneData(pzSFace, adOrgPnt, adU, adV, adN, ad2DBox) == 0;
}

// The neighbour S-face across each ST-edge of the S-face's S-loops.
template <class F>
void st_ForEachNeighbour(AX_ELEMENT* pzSFace, F&& f)
{
    // Calls f once per ST-edge, so a neighbour that shares several ST-edges is seen several times.
    // Partner and neighbour may be null and f has to test them. The walk cannot be stopped early;
    // a callback that has its answer must ignore the remaining calls.
    qfarr::ElementList zSLoop;
    Must(ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, zSLoop.a.Out()), "ax_GetSFaceAllSLoop");
    for (int i = 0; i < zSLoop.Count(); ++i) {
        qfarr::ElementList zSTEdge;
        Must(ax_GetSLoopAllSTEdge(zSLoop.a[i], &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSLoopAllSTEdge");
        for (int j = 0; j < zSTEdge.Count(); ++j) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzNeighbour = nullptr;
            Must(ax_GetSTEdgeNeighborSFace(zSTEdge.a[j], &pzPartner, &pzNeighbour), "ax_GetSTEdgeNeighborSFace");
            f(zSTEdge.a[j], pzPartner, pzNeighbour);
        }
    }
}

} // namespace

int st_GetPlanePntCod(const double adBox[6], int iPlanePointLocation, bool bIsNormalWall, int iSign, int eAxis,
                      double adPnt[3])
{
    return KxuLogReturn("st_GetPlanePntCod", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(adBox != nullptr && adPnt != nullptr && eAxis >= 0 && eAxis <= 2);
        // The box holds minima in 0..2 and maxima in 3..5, so this is its centre. The side option
        // below replaces only the coordinate on eAxis.
        for (int k = 0; k < 3; ++k)
            adPnt[k] = (adBox[k] + adBox[k + 3]) / 2.0;
        if (iPlanePointLocation == ST_PLANE_POINT_AT_SIDE) {
            // A normal wall stands on the side its normal points to; every
            // other S-face on the side it comes from.
            const bool bMax = bIsNormalWall ? iSign == 1 : iSign != 1;
            // For a box from 0 to 4 on the axis and sign 1, a normal wall gets 4 and any other
            // S-face 0; with sign -1 the two swap.
            adPnt[eAxis] = bMax ? adBox[eAxis + 3] : adBox[eAxis];
        }
        return 0;
    });
}

bool st_IsInnerLoopOfSFace(AX_ELEMENT* pzSTEdge)
{
    return KxuLogReturn("st_IsInnerLoopOfSFace", false, ST_FILE, __LINE__, [&] {
        StSFaceFaces zUvc;
        // Only the first UV curve is used to find the loop and face. An ST-edge without UV curves
        // is reported as not inner.
        Must(ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, &zUvc.n, zUvc.a.Out(), zUvc.aiDir.Out()),
             "ax_GetSTEdgeAllUVCrvWithDirection");
        if (zUvc.Count() == 0)
            return false;
        AX_ELEMENT* pzLoop = nullptr;
        Must(ax_GetUvcLoop(zUvc.a[0], &pzLoop), "ax_GetUvcLoop");
        AX_ELEMENT* pzFace = nullptr;
        Must(ax_GetUvcFace(zUvc.a[0], &pzFace), "ax_GetUvcFace");
        qfarr::ElementList zLoop;
        Must(ax_GetAllLoopInFace(pzFace, &zLoop.n, zLoop.a.Out()), "ax_GetAllLoopInFace");
        for (int i = 0; i < zLoop.Count(); ++i)
            if (zLoop.a[i] == pzLoop)
                return i > 0;
        return false;
    });
}

bool st_InnerLoopWithAllWall(AX_ELEMENT* pzSTEdge)
{
    return KxuLogReturn("st_InnerLoopWithAllWall", false, ST_FILE, __LINE__, [&] {
        AX_ELEMENT* pzSLoop = nullptr;
        Must(ax_GetSTEdgeSLoop(pzSTEdge, &pzSLoop), "ax_GetSTEdgeSLoop");
        qfarr::ElementList zSTEdge;
        Must(ax_GetSLoopAllSTEdge(pzSLoop, &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSLoopAllSTEdge");
        for (int i = 0; i < zSTEdge.Count(); ++i) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzNeighbour = nullptr;
            Must(ax_GetSTEdgeNeighborSFace(zSTEdge.a[i], &pzPartner, &pzNeighbour), "ax_GetSTEdgeNeighborSFace");
            // ST-edges without a neighbour are passed over, so a loop that has no neighbours at
            // all also answers true.
            if (pzNeighbour != nullptr && !IsSFaceOfWallFaceGroup(pzNeighbour))
                return false;
        }
        return true;
    });
}

bool st_IsSFaceOfNormalWall(AX_ELEMENT* pzSFace)
{
    return KxuLogReturn("st_IsSFaceOfNormalWall", false, ST_FILE, __LINE__, [&] {
        if (!IsSFaceOfWallFaceGroup(pzSFace))
            return false;
        qfarr::ElementList zSLoop;
        Must(ax_GetSFaceAllSLoop(pzSFace, &zSLoop.n, zSLoop.a.Out()), "ax_GetSFaceAllSLoop");
        // The rim test below applies only to a wall with exactly one S-loop; a wall with any other
        // number is normal at once.
        if (zSLoop.Count() != 1)
            return true;
        // The partner is the ST-edge on the neighbour's side, so both loop tests look at the
        // neighbour's loop, not at this wall's own. One such rim is enough to make the wall not
        // normal.
        bool bNormal = true;
        st_ForEachNeighbour(pzSFace, [&](AX_ELEMENT*, AX_ELEMENT* pzPartner, AX_ELEMENT* pzNeighbour) {
            // The rim of a hole or island of a non-wall S-face whose other
            // neighbours are walls.
            if (bNormal && pzNeighbour != nullptr && pzPartner != nullptr && !IsSFaceOfWallFaceGroup(pzNeighbour) &&
                st_IsInnerLoopOfSFace(pzPartner) && st_InnerLoopWithAllWall(pzPartner))
                bNormal = false;
        });
        return bNormal;
    });
}

// Moves the plane of a fillet S-face onto that of a neighbour. Axis, sign, point and box are read
// as the starting plane and overwritten only when a candidate is found. Returns 0 then, and also 0
// with everything unchanged when the only hint was a fillet neighbour of another direction; -1
// when there was neither.
int st_GetPlaneData4FilletSFace(AX_ELEMENT* pzSFace, int* peAxis, int* piSign, double adPnt[3], double adBox[6])
{
    return KxuLogReturn("st_GetPlaneData4FilletSFace", 99, ST_FILE, __LINE__, [&] {
        if (peAxis == nullptr || piSign == nullptr)
            AX_RAISE("peAxis && pePlusMinus");
        AX_CHECK(adPnt != nullptr && adBox != nullptr);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const int a = *peAxis;
        const int s = *piSign;
        // Candidates in the order of preference: same-direction plain,
        // same-direction fillet, other-direction plain neighbour.
        struct Candidate {
            double ad[3];
            // Negative means no neighbour found yet. A zero-length ST-edge can still replace it,
            // which is why the choice at the end asks for a length above 0.
            double dLength = -1.0;
            int eAxis = 0;
            int iSign = 0;
        };
        Candidate az[3];
        for (Candidate& z : az) {
            // Each candidate starts from the incoming point, so it differs from it in one
            // coordinate at most.
            std::copy(adPnt, adPnt + 3, z.ad);
            z.eAxis = a;
            z.iSign = s;
        }
        bool bOtherFillet = false;
        st_ForEachNeighbour(pzSFace, [&](AX_ELEMENT* pzSTEdge, AX_ELEMENT*, AX_ELEMENT* pzNeighbour) {
            if (pzNeighbour == nullptr)
                return;
            double dLength = 0.0;
            Must(ax_CalcSTEdgeLength(adTol, pzSTEdge, &dLength), "ax_CalcSTEdgeLength");
            double q[3], aadBox[6];
            int b = 0, t = 0;
            // A neighbour whose plane data cannot be read is skipped, and the error it left is
            // cleared so that it does not pass for a failure of this call.
            if (st_GetSFacePlaneData(pzNeighbour, q, aadBox, &b, &t) != 0) {
                erClear();
                return;
            }
            const bool bFillet = st_IsSFaceRelated2Fillet(pzNeighbour, nullptr);
            if (b == a && t == s) {
                Candidate& z = az[bFillet ? 1 : 0];
                // Lengths are compared per ST-edge, not summed per neighbour. The strict
                // comparison keeps the first of equally long ones.
                if (dLength > z.dLength) {
                    z.dLength = dLength;
                    z.ad[a] = q[a];
                }
            } else if (bFillet) {
                bOtherFillet = true;
            } else if (dLength > az[2].dLength) {
                Candidate& z = az[2];
                z.dLength = dLength;
                // An earlier, shorter neighbour may have changed another coordinate. Without this
                // reset, a candidate that went from an x neighbour to a y neighbour would be moved
                // on both axes.
                std::copy(adPnt, adPnt + 3, z.ad);
                z.ad[b] = q[b];
                z.eAxis = b;
                z.iSign = t;
            }
        });
        for (const Candidate& z : az) {
            if (z.dLength <= 0.0)
                continue;
            const int k = z.eAxis;
            // Taken before adPnt is overwritten, as it needs the old point. The box grows by the
            // shift on both sides: a point moved from 2 to 5 turns the range 0..4 into -3..7.
            const double d = std::fabs(z.ad[k] - adPnt[k]);
            adBox[k] -= d;
            adBox[k + 3] += d;
            std::copy(z.ad, z.ad + 3, adPnt);
            *peAxis = z.eAxis;
            *piSign = z.iSign;
            return 0;
        }
        return bOtherFillet ? 0 : -1;
    });
}

// Re-aims the stored plane at eAxis, keeping its point and box. An S-face already on that axis is
// left untouched, its sign included. Otherwise its original plane data are removed and not set
// again here.
int st_ModifySFacePlaneNormal(const SP_APPROXIMATE_CUBOID_OPTION*, AX_ELEMENT* pzSFace, int eAxis)
{
    return KxuLogReturn("st_ModifySFacePlaneNormal", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        double adPnt[3], aadBox[6];
        int eOld = 0, iOldSign = 0;
        Must(st_GetSFacePlaneData(pzSFace, adPnt, aadBox, &eOld, &iOldSign), "st_GetSFacePlaneData");
        if (eOld == eAxis)
            return 0;
        double adOrgPnt[3], adU[3], adV[3], adN[3], ad2DBox[4];
        // Must be read before the clearing below, because the original normal decides the new
        // sign.
        Must(st_GetSFaceOriginalPlaneData(pzSFace, adOrgPnt, adU, adV, adN, ad2DBox), "st_GetSFaceOriginalPlaneData");
        Must(st_ClearSFacePlaneData(pzSFace), "st_ClearSFacePlaneData");
        Must(st_ClearSFaceOriginalPlaneData(pzSFace), "st_ClearSFaceOriginalPlaneData");
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        double adPlus[3] = {0, 0, 0};
        double adMinus[3] = {0, 0, 0};
        adPlus[eAxis] = 1.0;
        adMinus[eAxis] = -1.0;
        double dPlus = 0.0;
        double dMinus = 0.0;
        Must(hxVecRad(adTol[2], adN, adPlus, &dPlus), "hxVecRad");
        Must(hxVecRad(adTol[2], adN, adMinus, &dMinus), "hxVecRad");
        // The sign follows the direction closer to the original normal: (0.6, 0, 0.8) re-aimed at
        // x is about 0.93 rad from +x and 2.21 from -x, giving 1. A normal at right angles to the
        // axis ties and gets -1.
        Must(st_SetSFacePlaneData(pzSFace, adPnt, aadBox, eAxis, dMinus > dPlus ? 1 : -1), "st_SetSFacePlaneData");
        return 0;
    });
}

int st_SetPlaneData4SFace(AX_ELEMENT* pzSFace, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, bool bFilletAware,
                          bool bUseMesh)
{
    static const char* const acName = "st_SetPlaneData4SFace";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        if (pzOpt == nullptr)
            AX_RAISE("pzOpt");
        StSFaceFaces zFace;
        Must(ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), zFace.aiDir.Out()), "ax_GetSFaceAllFace");
        if (st_TakeSingleFacePlaneData(pzSFace, zFace))
            return 0;

        vuq::ST_PLANE_CALC_DATA azClass[vuq::ST_PLANE_CALC_CLASS_COUNT];
        std::vector<vuq::ST_DIV_DATA> vFilletBoundary;
        bool bClosedDegenerate = false;
        Must(st_CreateClassifiedSamplePointsOnSFace(pzSFace, azClass, &vFilletBoundary, &bClosedDegenerate, bUseMesh),
             "st_CreateClassifiedSamplePointsOnSFace");
        // Equal weights keep the fixed order +X, -X, +Y, -Y, +Z, -Z.
        std::stable_sort(azClass, azClass + vuq::ST_PLANE_CALC_CLASS_COUNT, st_IsHeavierClass);
        // Bound after the sort, so it is the heaviest class; st_CalcRegressionPlane later receives
        // the same element through azClass.
        vuq::ST_PLANE_CALC_DATA& zDominant = azClass[0];
        int eAxis = zDominant.m_eAxis;
        int iSign = zDominant.m_iSign;
        // The class box serves the fallback below and also the regression plane, which falls back
        // on it when no plane can be fitted.
        Must(st_CalcBoundingBox4OneClass(&zDominant), "st_CalcBoundingBox4OneClass");

        double adPnt[3] = {0, 0, 0};
        double aadBox[6] = {0, 0, 0, 0, 0, 0};
        if (st_CalcSFaceBoundingBox(pzSFace, aadBox) == 0) {
            Must(st_GetPlanePntCod(aadBox, static_cast<int>(pzOpt->m_nParamD), st_IsSFaceOfNormalWall(pzSFace), iSign,
                                   eAxis, adPnt),
                 "st_GetPlanePntCod");
        } else {
            for (int k = 0; k < 3; ++k) {
                adPnt[k] = zDominant.m_adBox[k];
                // The class box is centre and half extents, while the stored box is minimum and
                // maximum: centre 1 with half extent 0.5 becomes 0.5..1.5.
                aadBox[k] = zDominant.m_adBox[k] - zDominant.m_adBox[k + 3];
                aadBox[k + 3] = zDominant.m_adBox[k] + zDominant.m_adBox[k + 3];
            }
        }
        if (bFilletAware && st_IsSFaceRelated2Fillet(pzSFace, nullptr)) {
            // Finding no usable neighbour is not an error here: the return is cleared and the
            // plane from the dominant class stands.
            if (const int iRc = st_GetPlaneData4FilletSFace(pzSFace, &eAxis, &iSign, adPnt, aadBox))
                ax_ErrorClear(acName, iRc, "st_GetPlaneData4FilletSFace", ST_FILE, __LINE__);
        }
        // Has to follow the fillet step, which may have changed eAxis; a forced position also wins
        // over a coordinate taken from a neighbour.
        st_ApplyForcedPosition(zFace, eAxis, adPnt);
        // Rounding comes last, so it applies to forced positions as well. The box is stored
        // unrounded.
        if (pzOpt->m_nTrimmedPlaneOption > 0)
            Must(st_Round3DCod(pzOpt->m_nTrimmedPlaneOption, adPnt), "st_Round3DCod");
        Must(st_SetSFacePlaneData(pzSFace, adPnt, aadBox, eAxis, iSign), "st_SetSFacePlaneData");
        // The original plane is optional: if it fails, the plane data stored above stay and the
        // call still returns 0. It is fitted to the dominant class, whose axis may differ from the
        // stored one after the fillet step.
        if (const int iRc = st_CalcRegressionPlane(pzSFace, azClass))
            ax_ErrorClear(acName, iRc, "st_CalcRegressionPlane", ST_FILE, __LINE__);
        return 0;
    });
}
