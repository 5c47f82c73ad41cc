/*
 * Cuts the walls of a feature by up to two planes and hands out the faces to remove.
 * st_DivideLargeFace4Removal finds the bottom and top boundary loops, then for each uneven one
 * makes a plane, intersects the walls with it and sorts the pieces. Faces are tracked by id in one
 * set that the passes share and extend, since cutting can replace the faces themselves. Before
 * cutting, each wall and plane face is stamped with its own id, and pieces are recognised later by
 * that stored id. A last step drops connected groups made of fillet faces alone.
 */
#include "vuq_simplify/hole_removal/st_DivideLargeFace4Removal.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Returned by the guarded functions when a check or a required call inside them fails.
const int ST_RC_INTERNAL = 99;
// The dividing plane reaches this many times model tolerance 0 beyond the
// faces.
const double ST_PLANE_MARGIN_FACTOR = 10.0;

// A null direction puts every point at 0. All loops then tie, the first becomes both bottom and
// top, and the division hands back its input uncut.
inline double st_Dot(const double* adDir, const double* adPoint)
{
    return adDir != nullptr ? adDir[0] * adPoint[0] + adDir[1] * adPoint[1] + adDir[2] * adPoint[2] : 0.0;
}

int st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    qfarr::Must(ax_getidx(pz, &iId), "ax_getidx");
    return static_cast<int>(iId);
}

// A failed search and a missing face both give null, which the callers read as a face that is gone
// and skip.
AX_ELEMENT* st_FaceById(_AX_BODY* pzBody, int iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pz) != 0)
        return nullptr;
    return pz;
}

// The stored id of a face; false when it carries none that reads.
bool st_StoredId(AX_ELEMENT* pzFace, int* piId)
{
    int32_t iStored = 0;
    // On failure *piId is left untouched, so callers must look at the result before using it.
    if (ax_GetElementStoredId(pzFace, &iStored) != 0)
        return false;
    *piId = static_cast<int>(iStored);
    return true;
}

int st_MaxFaceId(_AX_BODY* pzBody, const char* acText)
{
    int32_t iMax = 0;
    // acText only labels the error, which lets a failure be traced to the caller that asked.
    qfarr::Must(ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMax), acText);
    return static_cast<int>(iMax);
}

} // namespace

int st_GetEdgeLocationSpanInOpeningDir(AX_ELEMENT* pzEdge, const double* adDir, double adSpan[2])
{
    return KXU_GUARD_RC("st_GetEdgeLocationSpanInOpeningDir", ST_RC_INTERNAL, [&] {
        if (adSpan == nullptr)
            AX_RAISE("adSpan");
        // Lowest above highest marks an empty span; it remains when the curve has no control
        // points.
        adSpan[0] = 1.0;
        adSpan[1] = -1.0;
        double adTol[3] = {0, 0, 0};
        qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        qfarr::Must(ax_GetEdgeGeometryPtr(pzEdge, &pzCurve), "ax_GetEdgeGeometryPtr");
        AX_CHECK(pzCurve != nullptr);
        int nCpt = 0;
        qfarr::Must(ac_GetNbcNumCpt(pzCurve, &nCpt), "ac_GetNbcNumCpt");
        // The control points are measured, not points on the curve, so the span can be wider than
        // the edge itself. Dot products of 0, 5 and 2 give the span [0, 5].
        for (int i = 0; i < nCpt; ++i) {
            double adPoint[3] = {0, 0, 0};
            qfarr::Must(ac_GetNbcCptOrd(adTol[1], pzCurve, i, adPoint), "ac_GetNbcCptOrd");
            const double d = st_Dot(adDir, adPoint);
            // The first point replaces the empty mark; taking min and max against 1 and -1 would
            // pull those two numbers into the result.
            adSpan[0] = i == 0 ? d : std::min(adSpan[0], d);
            adSpan[1] = i == 0 ? d : std::max(adSpan[1], d);
        }
        return nCpt > 0 ? 0 : -1;
    });
}

int st_CreateDividingPlane(const double adDir[3], const double adBox[6], double dLevel, AX_ELEMENT** ppzPlane)
{
    // Builds two unit vectors across the direction, measures the box along them, and makes a
    // bounded plane of that size at the level. The output is null until the last step has
    // succeeded, so a caller does not get a half-built face.
    return KXU_GUARD_RC("st_CreateDividingPlane", ST_RC_INTERNAL, [&] {
        AX_CHECK(adDir != nullptr && adBox != nullptr && ppzPlane != nullptr);
        *ppzPlane = nullptr;
        double adTol[3] = {0, 0, 0};
        qfarr::Must(ax_GetTol(adTol), "ax_GetTol");
        double dTol0 = 0.0;
        qfarr::Must(ax_GetTolByIndex(0, &dTol0), "ax_GetTolByIndex");
        const double e = ST_PLANE_MARGIN_FACTOR * dTol0;
        // The axis farthest from the direction spans the plane best.
        static const double aadAxis[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        int iAxis = -1;
        double dBest = -1.0;
        // An axis nearly parallel to the direction would give a cross product close to zero, so
        // the most perpendicular one is chosen. For direction (0, 0, 1), x and y both lie at 90
        // degrees and x wins, because a later axis must be strictly better.
        for (int k = 0; k < 3; ++k) {
            double dAngle = 0.0;
            if (hxVecRad(adTol[1], adDir, aadAxis[k], &dAngle) != 0)
                AX_RAISE("hxVecRad");
            // The sense of an axis does not matter here, so 170 degrees counts as 10.
            if (dAngle > M_PI / 2)
                dAngle = M_PI - dAngle;
            if (dAngle > dBest) {
                dBest = dAngle;
                iAxis = k;
            }
        }
        // dBest starts at -1, so any ordinary angle selects an axis; none is selected when no
        // comparison holds, as with not-a-number angles.
        if (iAxis < 0)
            return -1;
        const double* adAxis = aadAxis[iAxis];
        // U is D x axis and V is U x D, so both lie in the plane and V x U points along D. For D =
        // (0, 0, 1) and the x axis, U is (0, 1, 0) and V is (1, 0, 0).
        double adU[3] = {adDir[1] * adAxis[2] - adDir[2] * adAxis[1], adDir[2] * adAxis[0] - adDir[0] * adAxis[2],
                         adDir[0] * adAxis[1] - adDir[1] * adAxis[0]};
        hxVecNrm(adTol[1], adU, adU);
        double adV[3] = {adU[1] * adDir[2] - adU[2] * adDir[1], adU[2] * adDir[0] - adU[0] * adDir[2],
                         adU[0] * adDir[1] - adU[1] * adDir[0]};
        hxVecNrm(adTol[1], adV, adV);
        double dVMin = 0, dVMax = 0, dUMin = 0, dUMax = 0;
        // The bits of c choose minimum or maximum for x, y and z: c = 5 takes the largest x, the
        // smallest y and the largest z. All eight corners are needed because U and V may run
        // oblique to the box.
        for (int c = 0; c < 8; ++c) {
            const double adCorner[3] = {adBox[(c & 1) != 0 ? 3 : 0], adBox[(c & 2) != 0 ? 4 : 1],
                                        adBox[(c & 4) != 0 ? 5 : 2]};
            const double v = st_Dot(adV, adCorner), u = st_Dot(adU, adCorner);
            dVMin = c == 0 ? v : std::min(dVMin, v);
            dVMax = c == 0 ? v : std::max(dVMax, v);
            dUMin = c == 0 ? u : std::min(dUMin, u);
            dUMax = c == 0 ? u : std::max(dUMax, u);
        }
        // The margin makes the plane overshoot the walls on all four sides, so that its own border
        // does not fall on them.
        dVMin -= e;
        dVMax += e;
        dUMin -= e;
        dUMax += e;
        // The level is a dot product with the direction as given; the point
        // at that level along it is dLevel D / |D|^2 (dLevel D for a unit D).
        const double dDirLength2 = st_Dot(adDir, adDir);
        // Guards the division by |D|^2 below. Written as a negated comparison, it also refuses a
        // length that is not a number.
        if (!(dDirLength2 > adTol[1] * adTol[1]))
            AX_RAISE("hxVecRad");
        double adOrigin[3], adFirst[3], adSecond[3], adNormal[3];
        for (int k = 0; k < 3; ++k) {
            // For D = (0, 0, 2) a point at height 3 has level 6, and 6 / 4 * 2 leads back to
            // height 3. The V and U terms then shift the origin to the low corner of the
            // rectangle.
            adOrigin[k] = dLevel / dDirLength2 * adDir[k] + dVMin * adV[k] + dUMin * adU[k];
            adFirst[k] = adV[k] * (dVMax - dVMin);
            adSecond[k] = adU[k] * (dUMax - dUMin);
        }
        hxVecNrm(adTol[1], adDir, adNormal);
        // Frees the analytic plane on every way out, including the raises further down.
        struct PlaneHolder {
            NF_PLANE* p = nullptr;
            ~PlaneHolder()
            {
                void* pv = p;
                nfFreGeo(&pv);
            }
        } zPlane;
        if (ac_CreatePlane(adOrigin, adFirst, adSecond, adNormal, 0.0, dVMax - dVMin, 0.0, dUMax - dUMin,
                           &zPlane.p) != 0 ||
            zPlane.p == nullptr)
            AX_RAISE("ac_CreatePlane");
        grh::SurfaceHolder zSurf;
        if (gm_CnvPlaneToNURB(zPlane.p, &zSurf.p) != 0 || zSurf.p == nullptr)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_cresrf(0, 0, 0, -1, 0, zSurf.p, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_cresrf");
        int iId = 0;
        qfarr::Must(ax_mxtsid2(&iId), "ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        // The id passed on is one above the value ax_mxtsid2 has just given, so nothing that takes
        // such an id should be created between the two calls.
        if (ax_cretsr(iId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        *ppzPlane = pzFace;
        return 0;
    });
}

int st_CollectFaces2Divide(_AX_BODY* pzBody, const std::set<int>& setFaceId, int iMaxFaceId, int* pnFaces2Divide,
                           AX_ELEMENT*** papzFaces2Divide)
{
    return KXU_GUARD_RC("st_CollectFaces2Divide", ST_RC_INTERNAL, [&] {
        if (pnFaces2Divide == nullptr || papzFaces2Divide == nullptr)
            AX_RAISE("pnFaces2Divide && papzFaces2Divide");
        *pnFaces2Divide = 0;
        *papzFaces2Divide = nullptr;
        std::vector<AX_ELEMENT*> v;
        // Ids of faces that no longer exist are skipped, so the set may keep the ids of faces that
        // an earlier cut replaced.
        for (int iId : setFaceId)
            if (AX_ELEMENT* pz = st_FaceById(pzBody, iId); pz != nullptr)
                v.push_back(pz);
        const int iMaxNow = st_MaxFaceId(pzBody, "ax_GetBodyMaxElementIndex");
        // With the set {4, 7}, iMaxFaceId 20 and a highest id of 25, faces 21 to 25 are looked at
        // and those with stored id 4 or 7 are taken. The dividing plane is newer as well but
        // carries its own id, which is not in the set.
        for (int iId = iMaxFaceId + 1; iId <= iMaxNow; ++iId) {
            AX_ELEMENT* pz = st_FaceById(pzBody, iId);
            int iStored = 0;
            if (pz != nullptr && st_StoredId(pz, &iStored) && setFaceId.count(iStored) != 0)
                v.push_back(pz);
        }
        *papzFaces2Divide = qfarr::HandOut(v);
        *pnFaces2Divide = static_cast<int>(v.size());
        return 0;
    });
}

int st_PostProcessDividedFaces(_AX_BODY* pzBody, const double* adDir, int iPlaneId, int iSide, double dLevel,
                               std::set<int>* psetFaceId)
{
    static const char* const acName = "st_PostProcessDividedFaces";
    // Walks the faces from the plane's id upwards, deleting what belongs to the plane and adding
    // wall pieces on the inner side to the set. Ids are added and never erased; one whose face is
    // gone drops out at the next lookup.
    return KXU_GUARD_RC(acName, ST_RC_INTERNAL, [&] {
        AX_CHECK(psetFaceId != nullptr);
        // The set is read as it was before this pass: pieces added here are
        // not tested again.
        const std::set<int> setBefore = *psetFaceId;
        const int iMax = st_MaxFaceId(pzBody, "ax_GetBodyMaxElementIndex");
        // The plane was made before the intersection, so pieces created by the cut are expected
        // above its id. The upper end is fixed before any face is deleted.
        for (int iId = iPlaneId; iId <= iMax; ++iId) {
            AX_ELEMENT* pzFace = st_FaceById(pzBody, iId);
            if (pzFace == nullptr)
                continue;
            int iStored = 0;
            const bool bStored = st_StoredId(pzFace, &iStored);
            // Matches the plane face itself and any piece that carries its stored id, so no helper
            // geometry stays in the body.
            if (iId == iPlaneId || (bStored && iStored == iPlaneId)) {
                qfarr::Must(sp_RemoveFaceAndRelatedEdge(&pzFace), "sp_RemoveFaceAndRelatedEdge");
                continue;
            }
            // A new face without a readable stored id, or with one outside the set, does not come
            // from a wall and is left alone.
            if (!bStored || setBefore.count(iStored) == 0)
                continue;
            double adPoint[3] = {0, 0, 0}, adUv[2] = {0, 0};
            // One sample point decides for the whole piece, which relies on the cut leaving each
            // piece on one side of the level. If sampling fails, the piece is logged and not
            // added.
            if (const int iRc = ax_GenerateSamplingPointsOnFace(pzFace, 1, adPoint, adUv); iRc != 0) {
                ax_Warn(acName, iRc, "ax_GenerateSamplingPointsOnFace");
                continue;
            }
            const double x = st_Dot(adDir, adPoint);
            // Both comparisons are strict, so a piece sampled exactly at the level is not added.
            // With a bottom level of 5, a piece sampled at 7 joins the set and one at 3 does not.
            if ((iSide == ST_DIVIDE_SIDE_BOTTOM && x > dLevel) || (iSide == ST_DIVIDE_SIDE_TOP && x < dLevel))
                psetFaceId->insert(iId);
        }
        return 0;
    });
}

bool st_IsFace4FilletSEdge(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsFace4FilletSEdge";
    int nSEdge = 0;
    AX_ELEMENT** apzSEdge = nullptr;
    const int iRc = ax_GetElementAllSEdge(pzFace, &nSEdge, &apzSEdge);
    // The array is passed to st_Take before the result is looked at, with a count of 0 on failure,
    // so both ways out deal with it.
    st_Take(iRc == 0 ? nSEdge : 0, apzSEdge);
    if (iRc != 0) {
        ax_Warn(acName, iRc, "ax_GetElementAllSEdge");
        // An unreadable face therefore counts as an ordinary wall, and its whole group stays among
        // the faces to remove.
        return false;
    }
    return nSEdge > 0;
}

int st_ExcludeUnnecessaryFilletFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnFace2Remove,
                                     AX_ELEMENT*** papzFace2Remove)
{
    return KXU_GUARD_RC("st_ExcludeUnnecessaryFilletFaces", ST_RC_INTERNAL, [&] {
        if (pnFace2Remove == nullptr || papzFace2Remove == nullptr)
            AX_RAISE("pnFace2Remove && papzFace2Remove");
        AX_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        // The negative results are no errors but mean there is nothing to choose between; the
        // caller then falls back to its full list.
        if (nFace < 2)
            return -1;
        int nGroup = 0;
        int* anSize = nullptr;
        AX_ELEMENT*** aapzGroup = nullptr;
        const int iRc = ax_ClassifyFacesIntoConnectedFaces(nFace, const_cast<AX_ELEMENT**>(apzFace), &nGroup,
                                                           &anSize, &aapzGroup);
        std::vector<std::vector<AX_ELEMENT*>> vvGroup;
        // The groups are moved into vectors and the outer arrays freed before the result is
        // checked, because a raise at that check would otherwise leave them allocated.
        for (int i = 0; iRc == 0 && i < nGroup && aapzGroup != nullptr; ++i)
            vvGroup.push_back(st_Take(anSize != nullptr ? anSize[i] : 0, aapzGroup[i]));
        void* pv = aapzGroup;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
        qfarr::Must(iRc, "ax_ClassifyFacesIntoConnectedFaces");
        if (vvGroup.size() < 2)
            return -2;
        std::vector<AX_ELEMENT*> vKept;
        // One face without an S-edge keeps its whole group. Given {A, B} with S-edges on both and
        // {C, D} with one on C only, C and D are handed out and A and B are not.
        for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup)
            if (std::any_of(vGroup.begin(), vGroup.end(), [](AX_ELEMENT* pz) { return !st_IsFace4FilletSEdge(pz); }))
                vKept.insert(vKept.end(), vGroup.begin(), vGroup.end());
        if (vKept.empty())
            return -3;
        *papzFace2Remove = qfarr::HandOut(vKept);
        *pnFace2Remove = static_cast<int>(vKept.size());
        return 0;
    });
}

int st_DivideLargeFace4Removal(int nFace, AX_ELEMENT* const* apzFace, const std::list<AX_ELEMENT*>& lstBridgeFace,
                               const double adDir[3], int* pnFace2Remove, AX_ELEMENT*** papzFace2Remove)
{
    static const char* const acName = "st_DivideLargeFace4Removal";
    // Measures the walls, decides at which ends a cut is needed, cuts bottom before top, then
    // gathers the result by id. When no bottom and top can be told apart, the input is handed back
    // as it came, in a new array.
    return KXU_GUARD_RC(acName, ST_RC_INTERNAL, [&] {
        if (pnFace2Remove == nullptr || papzFace2Remove == nullptr)
            AX_RAISE("pnFace2Remove && papzFace2Remove");
        double adTol[3] = {0, 0, 0};
        ax_GetTol(adTol);
        double d = 0.0;
        ax_GetTolByIndex(0, &d);
        if (nFace <= 0)
            return 0;
        AX_CHECK(apzFace != nullptr);
        const std::vector<AX_ELEMENT*> vInput(apzFace, apzFace + nFace);
        _AX_BODY* pzBody = nullptr;
        qfarr::Must(ax_GetElementBody(vInput.front(), &pzBody), "ax_GetElementBody");
        std::set<int> setFaceId;
        double adBox[6] = {0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < vInput.size(); ++i) {
            setFaceId.insert(st_IdOf(vInput[i]));
            // Each wall stores its own id before any cut, since the later steps know a piece only
            // by the stored id of the face it came from.
            qfarr::Must(ax_SetIndexAsIdentification(vInput[i]), "ax_SetIndexAsIdentification");
            double adFaceBox[6] = {0, 0, 0, 0, 0, 0};
            qfarr::Must(ax_CalculateFaceSurfaceMinMaxBox(adTol, vInput[i], adFaceBox),
                        "ax_CalculateFaceSurfaceMinMaxBox");
            if (i == 0)
                std::copy(adFaceBox, adFaceBox + 6, adBox);
            else
                hxBoxAdd(adBox, adFaceBox, adBox);
        }
        // Shared by the early ways out below, which are taken before any plane exists or any face
        // is cut.
        const auto HandInput = [&] {
            *papzFace2Remove = qfarr::HandOut(vInput);
            *pnFace2Remove = static_cast<int>(vInput.size());
            return 0;
        };

        std::vector<AX_ELEMENT*> vGroup = vInput;
        // The bridge faces count only for finding the loops, where they join the walls into one
        // group. They enter neither the id set nor the box, so they are not themselves picked for
        // cutting or removal.
        vGroup.insert(vGroup.end(), lstBridgeFace.begin(), lstBridgeFace.end());
        int nLoop = 0;
        int* anLoopSize = nullptr;
        AX_ELEMENT*** aapzLoop = nullptr;
        const int iLoopRc = ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vGroup.size()), vGroup.data(), &nLoop,
                                                               &anLoopSize, &aapzLoop);
        std::vector<std::vector<AX_ELEMENT*>> vvLoop;
        for (int i = 0; iLoopRc == 0 && i < nLoop && aapzLoop != nullptr; ++i)
            vvLoop.push_back(st_Take(anLoopSize != nullptr ? anLoopSize[i] : 0, aapzLoop[i]));
        void* pv = aapzLoop;
        ax_free(&pv);
        pv = anLoopSize;
        ax_free(&pv);
        qfarr::Must(iLoopRc, "ax_GetBoundayLoopsOfConnectedFaces");
        // A single loop cannot serve as both ends of the walls.
        if (vvLoop.size() <= 1)
            return HandInput();

        // The extent of each loop and the spans of its edges.
        struct LoopSpan {
            // dLevelBottom follows the same maximum as dHighest, and dLevelTop the same minimum as
            // dLowest. Which pair matters depends on whether the loop turns out to be the bottom
            // or the top.
            double dLowest = 0, dHighest = 0, dLevelBottom = 0, dLevelTop = 0;
            bool bAny = false;
        };
        std::vector<LoopSpan> vSpan(vvLoop.size());
        int iBottom = -1, iTop = -1;
        for (size_t l = 0; l < vvLoop.size(); ++l) {
            LoopSpan& z = vSpan[l];
            for (AX_ELEMENT* pzEdge : vvLoop[l]) {
                double adSpan[2] = {1, -1};
                const int iRc = st_GetEdgeLocationSpanInOpeningDir(pzEdge, adDir, adSpan);
                // An edge without control points has only the empty mark 1, -1 as its span, which
                // would distort the loop's extent, so it is left out.
                if (iRc == -1)
                    continue;
                qfarr::Must(iRc, "st_GetEdgeLocationSpanInOpeningDir");
                z.dLowest = z.bAny ? std::min(z.dLowest, adSpan[0]) : adSpan[0];
                z.dHighest = z.bAny ? std::max(z.dHighest, adSpan[1]) : adSpan[1];
                // The bottom loop is cut at its highest edge, the top loop
                // at its lowest.
                z.dLevelBottom = z.bAny ? std::max(z.dLevelBottom, adSpan[1]) : adSpan[1];
                z.dLevelTop = z.bAny ? std::min(z.dLevelTop, adSpan[0]) : adSpan[0];
                z.bAny = true;
            }
            // A loop with no measured edge still holds zeros and must not compete for bottom or
            // top.
            if (!z.bAny)
                continue;
            // Strict comparisons let the first loop win a tie, here and for the top.
            if (iBottom < 0 || z.dLowest < vSpan[static_cast<size_t>(iBottom)].dLowest)
                iBottom = static_cast<int>(l);
            if (iTop < 0 || z.dHighest > vSpan[static_cast<size_t>(iTop)].dHighest)
                iTop = static_cast<int>(l);
        }
        if (iBottom < 0 || iTop < 0 || iBottom == iTop)
            return HandInput();
        const LoopSpan& zBottom = vSpan[static_cast<size_t>(iBottom)];
        const LoopSpan& zTop = vSpan[static_cast<size_t>(iTop)];
        const double adLevel[2] = {zBottom.dLevelBottom, zTop.dLevelTop};
        // Both arrays are indexed by the side values, 0 for bottom and 1 for top. At tolerance
        // 0.01, a bottom loop spanning 0 to 2 gives 2 and is cut at level 2, while a flat one
        // gives 0 and needs no plane.
        const bool abNeeded[2] = {std::fabs(zBottom.dLevelBottom - zBottom.dLowest) >= d,
                                  std::fabs(zTop.dHighest - zTop.dLevelTop) >= d};

        // Read before the first plane is made, so that in both passes a higher id means a face
        // created by this division.
        const int iMaxFaceId = st_MaxFaceId(pzBody, "iMaxFaceId");
        // The passes share setFaceId: pieces added after the bottom cut are among the faces the
        // top plane is then intersected with.
        for (const int iSide : {int(ST_DIVIDE_SIDE_BOTTOM), int(ST_DIVIDE_SIDE_TOP)}) {
            if (!abNeeded[iSide])
                continue;
            AX_ELEMENT* pzPlane = nullptr;
            qfarr::Must(st_CreateDividingPlane(adDir, adBox, adLevel[iSide], &pzPlane), "st_CreateDividingPlane");
            // The id is kept because the intersection may split the plane face; the clean-up
            // afterwards searches by id and does not use the pointer.
            const int iPlaneId = st_IdOf(pzPlane);
            qfarr::Must(ax_SetIndexAsIdentification(pzPlane), "ax_SetIndexAsIdentification");
            int nDivide = 0;
            AX_ELEMENT** apzDivide = nullptr;
            qfarr::Must(st_CollectFaces2Divide(pzBody, setFaceId, iMaxFaceId, &nDivide, &apzDivide),
                        "st_CollectFaces2Divide");
            const std::vector<AX_ELEMENT*> vDivide = st_Take(nDivide, apzDivide);
            // A failed intersection is only logged. The next step must still run, because it is
            // the one that deletes the plane face from the body.
            if (const int iRc = ax_IntersectMultiFaces(static_cast<int>(vDivide.size()), vDivide.data(), 1, &pzPlane);
                iRc != 0)
                ax_Warn(acName, iRc, "ax_IntersectMultiFaces");
            if (const int iRc = st_PostProcessDividedFaces(pzBody, adDir, iPlaneId, iSide, adLevel[iSide], &setFaceId);
                iRc != 0)
                ax_Warn(acName, iRc, "st_PostProcessDividedFaces");
        }

        std::vector<AX_ELEMENT*> vCollected;
        // The faces are looked up afresh, since pointers taken before the cuts may no longer be
        // valid; ids without a face are passed over.
        for (int iId : setFaceId)
            if (AX_ELEMENT* pz = st_FaceById(pzBody, iId); pz != nullptr)
                vCollected.push_back(pz);
        int nKept = 0;
        AX_ELEMENT** apzKept = nullptr;
        const int iRc = st_ExcludeUnnecessaryFilletFaces(static_cast<int>(vCollected.size()), vCollected.data(),
                                                         &nKept, &apzKept);
        // The array made by the filter goes to the caller as it is, and ownership goes with it.
        if (iRc == 0) {
            *papzFace2Remove = apzKept;
            *pnFace2Remove = nKept;
            return 0;
        }
        // Any other result, such as -2 when all pieces hang together, ends with all collected
        // faces being handed out and 0 returned.
        ax_Warn(acName, iRc, "st_ExcludeUnnecessaryFilletFaces");
        *papzFace2Remove = qfarr::HandOut(vCollected);
        *pnFace2Remove = static_cast<int>(vCollected.size());
        return 0;
    });
}
