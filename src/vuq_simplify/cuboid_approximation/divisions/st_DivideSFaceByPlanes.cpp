/*
 * Cuts the faces of one S-face with temporary plane faces, intersecting one plane at a time with
 * the faces it crosses, and then deletes the planes and what is left of them. Faces are followed
 * by id and not by pointer: an id above the maximum read at the start is a new face, and its
 * identification tells whether it came from an original face or from a plane. So the maximum is
 * read before the first plane is made, and identifications are set before the first cut.
 * StPlaneFaces does the deletion on the normal path as well as on early exits.
 */
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceByPlanes.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACPlaneDistances.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACWallFaces.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementAccess.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

using namespace vuq;

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const char* const ST_NAME = "st_DivideSFaceByPlanes";

// The same kind goes into the highest-id query and the search by id, so that the loops over id
// ranges speak of faces in both calls.
enum : int { ST_KIND_FACE = 6 };

// A nonzero code becomes a raise, which the guard around each public function turns into its
// result 99. The callee's own code does not reach the caller.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// The counterpart of Must for failures that concern one plane only: the code is reported and the
// work goes on.
void Warn(int iRc, const char* acCallee) { ax_ErrorClear(ST_NAME, iRc, acCallee, ST_FILE, __LINE__); }

// The highest id in use, not the number of faces. Ids in between may have no face, so loops up to
// this value have to accept a null from FaceById.
int32_t MaxFaceId(_AX_BODY* pzBody)
{
    int32_t n = 0;
    Must(ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &n), "ax_GetBodyMaxElementIndex");
    return n;
}

int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t i = 0;
    Must(ax_getidx(pz, &i), "ax_getidx");
    return i;
}

// A failed search and a missing face both give null, which callers take as a face that no longer
// exists.
AX_ELEMENT* FaceById(_AX_BODY* pzBody, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, ST_KIND_FACE, iId, &pz) != 0)
        return nullptr;
    return pz;
}

// The id the face's identification names, or 0.
int32_t StoredIdOf(AX_ELEMENT* pzFace)
{
    // A failed read gives 0 and does not raise, because this also runs below the destructor of
    // StPlaneFaces.
    int32_t i = 0;
    return ax_GetElementStoredId(pzFace, &i) == 0 ? i : 0;
}

// The dividing planes and every piece of them: faces newer than the start
// whose id or identification is a plane's id. Deleted by the normal path,
// and by the destructor when the call ends early, so that no temporary
// face stays in the body.
struct StPlaneFaces {
    _AX_BODY* pzBody;
    // Exclusive lower bound: Remove begins at iStartMax + 1, so faces that were there before the
    // call are never looked at for deletion.
    int32_t iStartMax;
    // Filled by the caller as planes are made. A plane whose id is missing here would be handed
    // out as a piece of the S-face.
    std::set<int32_t> setId;
    bool bDone = false;
    StPlaneFaces(_AX_BODY* pz, int32_t i) : pzBody(pz), iStartMax(i) {}
    // Copying is off because each copy would run the deletion again in its own destructor.
    StPlaneFaces(const StPlaneFaces&) = delete;
    StPlaneFaces& operator=(const StPlaneFaces&) = delete;
    ~StPlaneFaces()
    {
        if (!bDone)
            Remove(nullptr);
    }
    // The id finds a plane that is still whole or kept its id; the identification finds the pieces
    // a cut made of it, which have ids of their own.
    bool IsPlane(AX_ELEMENT* pzFace, int32_t iId) const
    {
        return setId.count(iId) != 0 || setId.count(StoredIdOf(pzFace)) != 0;
    }
    // The other new faces go to pvPiece when given; 0, or the first failed
    // deletion's code (the rest are still tried).
    int Remove(std::vector<AX_ELEMENT*>* pvPiece)
    {
        // Set before the work, so that a failure below is not followed by a second attempt from
        // the destructor.
        bDone = true;
        int32_t iMax = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, ST_KIND_FACE, &iMax) != 0)
            return 99;
        int iRc = 0;
        for (int32_t iId = iStartMax + 1; iId <= iMax; ++iId) {
            AX_ELEMENT* pzFace = FaceById(pzBody, iId);
            if (pzFace == nullptr)
                continue;
            if (!IsPlane(pzFace, iId)) {
                if (pvPiece != nullptr)
                    pvPiece->push_back(pzFace);
                continue;
            }
            // Only the first failure is kept as the result, and the loop goes on so that one
            // stubborn face does not leave the other planes in the body.
            if (const int i = sp_RemoveFaceAndRelatedEdge(&pzFace); i != 0 && iRc == 0)
                iRc = i;
        }
        return iRc;
    }
};

} // namespace

int st_GetMaxGapBetweenEdgeAndSurfaceInFace(AX_ELEMENT* pzFace, double* pdGap)
{
    return KxuLogReturn("st_GetMaxGapBetweenEdgeAndSurfaceInFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pdGap);
        *pdGap = 0.0;
        // The maximum grows in a local and is written at the end, so a walk that is left early
        // leaves *pdGap at 0 and not at a partial value.
        double dMax = 0.0;
        for (AX_ELEMENT* pzLoop : st_Collect("ax_GetFaceAllLoop", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllLoop(pzFace, pn, papz);
             }))
            for (AX_ELEMENT* pzUvc : st_Collect("ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllUVc(pzLoop, pn, papz);
                 })) {
                double d = 0.0;
                if (ax_GetUvcSurfGap(pzUvc, &d) == 0 && d > dMax)
                    dMax = d;
            }
        *pdGap = dMax;
        return 0;
    });
}

int st_DivideSFaceByPlanes(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                           ST_PLANE_VALIDATION_DATA_SFACE* pzItem, bool bClusterPositions)
{
    return KxuLogReturn(ST_NAME, 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pzBody != nullptr && pzOpt != nullptr && pzItem != nullptr);
        double adTol[3] = {0, 0, 0};
        Must(ax_GetTol(adTol), "ax_GetTol");
        const double dZero = adTol[1], dFit = adTol[2];
        KacRollbackCurrentBody zBody(pzBody);
        // Has to come before any plane is made: ids up to this one belong to the body's own faces.
        const int32_t iStartMax = MaxFaceId(pzBody);

        // Without a position on either axis the call ends before anything is added to the body.
        if (pzItem->m_asetDivParam[0].empty() && pzItem->m_asetDivParam[1].empty())
            return 0;

        double adBox2D[4] = {0, 0, 0, 0}, adAngle[2] = {0, 0};
        Must(st_GetSFaceData4InterferenceCheck(pzItem->m_pzSFace, adBox2D, adAngle, nullptr),
             "st_GetSFaceData4InterferenceCheck");
        double adBox[6] = {0, 0, 0, 0, 0, 0};
        Must(st_CalcSFaceBoundingBox(pzItem->m_pzSFace, adBox), "st_CalcSFaceBoundingBox");

        StPlaneFaces zPlanes(pzBody, iStartMax);
        std::vector<AX_ELEMENT*> vPlane;
        const int eAxis = pzItem->m_eAxis;
        AX_CHECK(eAxis >= 0 && eAxis < 3);
        // Index j ties three things together: the in-plane axis, the angle adAngle[j] and the
        // positions m_asetDivParam[j]. For depth axis 0, for instance, the second in-plane axis is
        // z, so positions for z belong in set 1.
        const int aiInPlane[2] = {st_PlaneUAxis(eAxis), st_PlaneVAxis(eAxis)};
        for (int j = 0; j < 2; ++j) {
            const double c = std::cos(adAngle[j]);
            // An axis with a cosine below the zero tolerance gets no planes, which also keeps c a
            // usable divisor for the clustering step. With an angle of 0.3 the cosine is about
            // 0.955 and a step of 0.2 becomes about 0.209; an angle of 2.0 has a negative cosine
            // and is passed over.
            if (c < dZero)
                continue;
            std::vector<double> vPos;
            if (bClusterPositions) {
                Must(st_ClusterDividingParam(pzItem->m_asetDivParam[j], pzOpt->m_dParamB / c, &vPos),
                     "st_ClusterDividingParam");
            } else {
                vPos.assign(pzItem->m_asetDivParam[j].begin(), pzItem->m_asetDivParam[j].end());
            }
            for (const double p : vPos) {
                AX_ELEMENT* pzPlane = nullptr;
                // A position for which no plane can be made is dropped, and the remaining
                // positions are still used.
                if (st_CalcDivPlanePerpendicular2ElementaryPlane(adBox, aiInPlane[j], p, pzOpt->m_nTrimmedPlaneOption,
                                                                 &pzPlane) != 0 ||
                    pzPlane == nullptr)
                    continue;
                // Registered before the identification is set, since that call can raise and the
                // destructor must then already know this plane.
                zPlanes.setId.insert(IdOf(pzPlane));
                vPlane.push_back(pzPlane);
                Must(ax_SetIndexAsIdentification(pzPlane), "ax_SetIndexAsIdentification");
            }
        }
        if (vPlane.empty())
            return 0;
        // From here on an early return still removes the planes, through the destructor of
        // zPlanes.
        const std::vector<AX_ELEMENT*> vFace = KspACAccess::SFaceFaces(pzItem->m_pzSFace);
        if (vFace.empty())
            return 0;

        // The cut must find the faces' own edges even where they lie off the
        // surface, so the coincidence tolerance covers the largest gap.
        double dCoincide = 0.0;
        Must(ax_GetTolByIndex(6, &dCoincide), "ax_GetTolByIndex");
        std::set<int32_t> setOrgId;
        double dGap = 0.0;
        for (AX_ELEMENT* pzFace : vFace) {
            // Each face names itself before the cut. Its pieces carry this id on, and the search
            // for pieces below matches it against setOrgId.
            Must(ax_SetIndexAsIdentification(pzFace), "ax_SetIndexAsIdentification");
            setOrgId.insert(IdOf(pzFace));
            double d = 0.0;
            // A face whose gap cannot be measured adds nothing to the maximum, and the cut is
            // still tried.
            if (st_GetMaxGapBetweenEdgeAndSurfaceInFace(pzFace, &d) == 0)
                dGap = std::max(dGap, d);
        }
        // The margin of two fit tolerances comes on top of the gap: a gap of 0.02 with dFit 0.001
        // gives 0.022.
        const double dWide = dGap + 2.0 * dFit;
        if (dWide > dCoincide)
            dCoincide = dWide;
        // Stands before the tolerance is changed, so that the widening ends with this scope on
        // every way out.
        KevAutoRestoreTolerance zTolerance(true);
        Must(ax_SetModelTolerance(ax_GetModel(), 0, dCoincide), "ax_SetModelTolerance");

        // Faces in id order, so that the cut does not depend on handles.
        std::set<int32_t> setCurrent;
        for (AX_ELEMENT* pzFace : vFace)
            setCurrent.insert(IdOf(pzFace));
        // Planes work on the result of the planes before them. A face first cut along one axis is
        // in setCurrent as its pieces when a plane of the other axis comes, so both cuts cross.
        for (AX_ELEMENT* pzPlane : vPlane) {
            if (setCurrent.empty())
                break;
            // Read afresh for each plane, so that the range up to iAfter holds just the faces this
            // one cut has made.
            const int32_t iBefore = MaxFaceId(pzBody);
            int ePlaneAxis = -1, iSign = 0;
            double adOrigin[3] = {0, 0, 0};
            // vPlane mixes planes of both in-plane axes, so axis and position are read back from
            // the plane itself.
            if (const int iRc = GetFacePlaneDataFromNbf(pzPlane, &ePlaneAxis, &iSign, adOrigin)) {
                Warn(iRc, "GetFacePlaneDataFromNbf");
                continue;
            }
            const double dPos = adOrigin[ePlaneAxis];
            std::vector<AX_ELEMENT*> vTarget;
            for (const int32_t iId : setCurrent) {
                AX_ELEMENT* pzFace = FaceById(pzBody, iId);
                double adFaceBox[6];
                if (pzFace == nullptr || Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adFaceBox) != 0)
                    continue;
                // Strict on both sides, so a face that merely touches the plane is left out. After
                // a cut at 1.5, the pieces ending at 1.5 are not targets for another plane at 1.5.
                if (adFaceBox[ePlaneAxis] < dPos && dPos < adFaceBox[ePlaneAxis + 3])
                    vTarget.push_back(pzFace);
            }
            if (vTarget.empty())
                continue;
            // A failed intersection is reported, but the faces are still surveyed below, so that
            // whatever it did change is known to the next plane.
            if (const int iRc = ax_IntersectMultiFaces(1, &pzPlane, static_cast<int>(vTarget.size()), vTarget.data()))
                Warn(iRc, "ax_IntersectMultiFaces");
            const int32_t iAfter = MaxFaceId(pzBody);
            // The next set is made of ids that still have a face, plus new faces whose
            // identification is an original face's id. Pieces of the plane name the plane's id and
            // so stay out.
            std::set<int32_t> setNext;
            for (const int32_t iId : setCurrent)
                if (FaceById(pzBody, iId) != nullptr)
                    setNext.insert(iId);
            for (int32_t iId = iBefore + 1; iId <= iAfter; ++iId)
                if (AX_ELEMENT* pzFace = FaceById(pzBody, iId))
                    if (setOrgId.count(StoredIdOf(pzFace)) != 0)
                        setNext.insert(iId);
            setCurrent.swap(setNext);
        }

        std::vector<AX_ELEMENT*> vPiece;
        // The planes go before the positions are forced, so vPiece holds new faces of the S-face
        // alone. A face that kept an id from before the call is not in it and gets no forced
        // position.
        Must(zPlanes.Remove(&vPiece), "sp_RemoveFaceAndRelatedEdge");
        if (pzOpt->m_nParamD == 2) {
            const double dReach = pzOpt->m_dFilletParam1, dHalf = 0.5 * pzOpt->m_dTolDeviation;
            const double dMin = pzItem->m_aadBndBox[0][eAxis], dMax = pzItem->m_aadBndBox[1][eAxis];
            for (AX_ELEMENT* pzFace : vPiece) {
                double adFaceBox[6];
                if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adFaceBox) != 0)
                    continue;
                const double dLo = adFaceBox[eAxis], dHi = adFaceBox[eAxis + 3];
                // A piece is forced to the end it touches if it stays clear of the other. With a
                // reach of 0.01 and a deviation of 0.35, its low end must lie within 0.01 of dMin
                // and its high end more than 0.175 from dMax. A piece spanning the whole depth
                // meets neither condition, and with dReach at or below dHalf both cannot hold at
                // once.
                if (std::fabs(dLo - dMin) < dReach && std::fabs(dHi - dMax) > dHalf)
                    Must(SetFaceForcedPosition(pzFace, eAxis, dLo), "SetFaceForcedPosition");
                if (std::fabs(dHi - dMax) < dReach && std::fabs(dLo - dMin) > dHalf)
                    Must(SetFaceForcedPosition(pzFace, eAxis, dHi), "SetFaceForcedPosition");
            }
        }
        return 0;
    });
}
