/*
 * Works out the plane validation item of one S-edge from the first of three sources that applies:
 * a wall face already present in the approximated body, plane data stored on the S-edge, or a new
 * wall computed from the planes of the two neighbouring S-faces. Each source fills the same fields
 * of the item, and a common tail then widens its region box over both S-faces and stores the plane
 * data. Failing calls raise through Must or AX_RAISE, and the guard around each public function
 * turns that into 99. Until the last step the item belongs to a unique_ptr, so every early exit
 * frees it.
 */
#include "vuq_simplify/cuboid_approximation/sbrep_steps/st_CreateValidationPlaneData4SEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceMeasures.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACRegressionPlanes.h"
#include "vuq_simplify/cuboid_utilities/GetFacePlaneDataFromNbf.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACStepEdges.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <memory>

using vuq::ST_PLANE_VALIDATION_DATA;
using vuq::ST_PLANE_VALIDATION_DATA_SEDGE;

namespace {

const char* const ST_NAME = "st_CreateValidationPlaneData4SEdge";

// Lets a run of calls stop at the first non-zero return code, with the callee's name as the error
// text; use it only inside a guarded body.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void SetBox(ST_PLANE_VALIDATION_DATA* p, const double adBox[6])
{
    // adBox holds the minimum corner in 0 to 2 and the maximum corner in 3 to 5; the item keeps
    // them as rows 0 and 1.
    for (int c = 0; c < 3; ++c) {
        p->m_aadBndBox[0][c] = adBox[c];
        p->m_aadBndBox[1][c] = adBox[3 + c];
    }
}

void SetAxis(ST_PLANE_VALIDATION_DATA* p, int eAxis, int iSign)
{
    p->m_eAxis = p->m_eNeighborAxis = eAxis;
    p->m_iSign = iSign;
}

// A point of the S-edge's original shape: the middle of the first UV curve
// of STEdge A, or the fallback.
void SetReferencePoint(ST_PLANE_VALIDATION_DATA* p, int nUvc, AX_ELEMENT* const* apzUvc, const double adFallback[3])
{
    // The fallback is copied only after a failure, so adFallback must already be filled when this
    // is called.
    if (st_CalcOnePointOfUVCArray(nUvc, apzUvc, nullptr, p->m_adOrgPnt) != 0)
        std::copy(adFallback, adFallback + 3, p->m_adOrgPnt);
}

// Owns an int array handed out by an ax_ call and releases it with ax_free, also when a raise
// leaves the scope. Copying is deleted because two owners would free the same array twice.
struct StIntArray {
    int* p = nullptr;
    StIntArray() = default;
    StIntArray(const StIntArray&) = delete;
    StIntArray& operator=(const StIntArray&) = delete;
    ~StIntArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// The vertex at one end of a UV curve of STEdge A: its edge's start when
// A runs the UV curve the way its loop does, else its end (bLast swaps).
AX_ELEMENT* EndVertex(AX_ELEMENT* pzUvc, int eDirInSTEdge, bool bLast)
{
    int eLoopDir = 0;
    Must(ax_getdir(pzUvc, &eLoopDir), "ax_getdir");
    AX_ELEMENT* pzEdge = nullptr;
    Must(ax_GetUvcEdge(pzUvc, &pzEdge), "ax_GetUvcEdge");
    // Start is 1 and end is 2. For the first curve, equal directions give 1 and opposite ones 2;
    // bLast turns both round, so the last curve of an equally directed run gives 2.
    const bool bSame = eDirInSTEdge == eLoopDir;
    AX_ELEMENT* pzVertex = nullptr;
    Must(ax_GetEdgeVertex(pzEdge, (bSame != bLast) ? 1 : 2, &pzVertex), "ax_GetEdgeVertex");
    return pzVertex;
}

} // namespace

int st_JudgeSignOfStepFace(const double adPnt[3], int eAxis, int iSign, const double adCentre[3], int eStepAxis,
                           int* peSignStepFace)
{
    return KXU_GUARD_RC("st_JudgeSignOfStepFace", 99, [&] {
        if (peSignStepFace == nullptr)
            AX_RAISE("peSignStepFace");
        // Both axes index three-element points below, so they are checked before any use.
        AX_CHECK(eAxis >= 0 && eAxis < 3 && eStepAxis >= 0 && eStepAxis < 3);
        // The comparison is strict: a point level with the centre counts as not above. For S-faces
        // facing +z with the first at (0, 1, 9) and the centre at (5, 5, 5), u is true and w
        // (along y) is false, so the wall keeps +1 and faces +y, away from the higher S-face. An
        // S-face on the opposite side along both axes flips u and w together, so with the same
        // sign either S-face gives the same answer.
        const bool u = adPnt[eAxis] - adCentre[eAxis] > 0.0;
        const bool w = adPnt[eStepAxis] - adCentre[eStepAxis] > 0.0;
        *peSignStepFace = u != w ? iSign : (iSign == 1 ? -1 : 1);
        return 0;
    });
}

int st_CreateValidationPlaneData4SEdge(AX_ELEMENT*, AX_ELEMENT* pzApxBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                       AX_ELEMENT* pzSEdge, ST_PLANE_VALIDATION_DATA** ppzCurr)
{
    return KXU_GUARD_RC(ST_NAME, 99, [&] {
        if (ppzCurr == nullptr)
            AX_RAISE("ppzCurr");
        *ppzCurr = nullptr;
        AX_CHECK(pzOpt != nullptr);
        qfarr::ElementList zSTEdge;
        Must(ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSEdgeAllSTEdge");
        // A wall needs exactly one S-face on each side; with any other number of ST-edges the call
        // succeeds and leaves the item null.
        if (zSTEdge.Count() != 2)
            return 0;
        AX_ELEMENT* const pzA = zSTEdge.a[0];
        AX_ELEMENT* const pzB = zSTEdge.a[1];
        qfarr::ElementList zUvc;
        StIntArray zDir;
        Must(ax_GetSTEdgeAllUVCrvWithDirection(pzA, &zUvc.n, zUvc.a.Out(), &zDir.p),
             "ax_GetSTEdgeAllUVCrvWithDirection");
        const int nUvc = zUvc.Count();
        const int nDigit = pzOpt->m_nTrimmedPlaneOption;
        _AX_BODY* const pzApx = reinterpret_cast<_AX_BODY*>(pzApxBody);

        // Owned here until the end, so that a raise in any branch frees a half-filled item.
        std::unique_ptr<ST_PLANE_VALIDATION_DATA_SEDGE> pzItem;
        int iFaceId = 0;
        AX_ELEMENT* pzFace = nullptr;
        double adPnt[3], adBox[6];
        int eAxis = 0, iSign = 1;
        // The tests run in this order and any miss, including an id whose face is no longer found,
        // falls through to the stored plane data instead of failing.
        if (st_GetSEdgeFaceIdInApxBody(pzSEdge, &iFaceId) == 0 && iFaceId >= 1 &&
            ax_SearchElementByIdInBody(pzApx, 6, iFaceId, &pzFace) == 0 && pzFace != nullptr) {
            // The wall exists already: its face and box are taken over.
            int eFaceAxis = 0, iFaceSign = 1;
            Must(GetFacePlaneDataFromNbf(pzFace, &eFaceAxis, &iFaceSign, nullptr), "ac_GetNbfPlane");
            double adN[3] = {0, 0, 0};
            adN[eFaceAxis] = iFaceSign;
            const int a = st_GetPrimaryDirectionOfVector(adN);
            pzItem = std::make_unique<ST_PLANE_VALIDATION_DATA_SEDGE>(pzSEdge);
            SetAxis(pzItem.get(), a, adN[a] > 0.0 ? 1 : -1);
            pzItem->m_pzFace = pzFace;
            if (Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzFace, adBox) != 0)
                AX_RAISE("st_CalculateFaceSurfaceMinMaxBoxByLoop");
            SetBox(pzItem.get(), adBox);
            // The centre of the box serves as the plane point. It has to be set before
            // SetReferencePoint, which takes it as the fallback.
            for (int c = 0; c < 3; ++c)
                pzItem->m_adPnt[c] = (adBox[c] + adBox[3 + c]) * 0.5;
            SetReferencePoint(pzItem.get(), nUvc, zUvc.a.Get(), pzItem->m_adPnt);
            if (st_CalcOriginalNormalFromNeighborSFace(pzSEdge, adN, pzItem->m_adOrgNormal) != 0)
                std::copy(adN, adN + 3, pzItem->m_adOrgNormal);
            // In all three branches the axis and the box are set before Get2DBox and
            // StoreOriginalFace; keep that order.
            pzItem->Get2DBox();
            pzItem->StoreOriginalFace();
        } else if (st_GetSEdgePlaneData(pzSEdge, adPnt, adBox, &eAxis, &iSign) == 0) {
            pzItem = std::make_unique<ST_PLANE_VALIDATION_DATA_SEDGE>(pzSEdge);
            SetAxis(pzItem.get(), eAxis, iSign);
            std::copy(adPnt, adPnt + 3, pzItem->m_adPnt);
            SetBox(pzItem.get(), adBox);
            SetReferencePoint(pzItem.get(), nUvc, zUvc.a.Get(), pzItem->m_adPnt);
            // The normal is the positive axis vector whatever iSign is; the facing is kept in the
            // item's sign alone. For axis 1 and sign -1 the normal is (0, 1, 0).
            std::fill(pzItem->m_adOrgNormal, pzItem->m_adOrgNormal + 3, 0.0);
            pzItem->m_adOrgNormal[eAxis] = 1.0;
            pzItem->Get2DBox();
            pzItem->StoreOriginalFace();
        } else {
            // A new step wall between S-faces of one axis at two levels.
            AX_ELEMENT* apzSFace[2] = {nullptr, nullptr};
            double aadP[2][3], aadBoxAB[2][6];
            int aeAxis[2] = {0, 0}, aiSign[2] = {1, 1};
            for (int k = 0; k < 2; ++k) {
                // Unlike the two lookups above, a failure here is an error: without the planes of
                // both S-faces no wall can be placed, and the call ends with 99.
                Must(ax_GetSTEdgeSFace(zSTEdge.a[k], &apzSFace[k]), "ax_GetSTEdgeSFace");
                Must(st_GetSFacePlaneData(apzSFace[k], aadP[k], aadBoxAB[k], &aeAxis[k], &aiSign[k]),
                     "st_GetSFacePlaneData");
            }
            // S-faces of different axes do not form a step, so no item is made.
            if (aeAxis[0] != aeAxis[1])
                return 0;
            const int a = aeAxis[0];
            double dTol5 = 0.0;
            Must(ax_GetTolByIndex(5, &dTol5), "ax_GetTolByIndex");
            // Levels and lengths below one and a half times the tolerance count as zero. With a
            // tolerance of 0.001, levels 2 and 2.001 lie closer than 0.0015 and get no wall.
            const double t = 1.5 * dTol5;
            if (std::fabs(aadP[0][a] - aadP[1][a]) < t)
                return 0;
            AX_ELEMENT* apzV[2] = {nullptr, nullptr};
            if (nUvc > 0) {
                // The S-edge runs from the beginning of its first UV curve to the far end of its
                // last one; zDir runs parallel to zUvc.
                apzV[0] = EndVertex(zUvc.a[0], zDir.p[0], false);
                apzV[1] = EndVertex(zUvc.a[nUvc - 1], zDir.p[nUvc - 1], true);
            } else if (st_GetTerminalVertexFromUvcSharedWithNeighborSFace(pzA, nullptr, apzV) > 0) {
                AX_RAISE("st_GetUvcSharedWithNeighborSFace");
            }
            double P0[3], P1[3];
            Must(ax_GetVertexGeometry(apzV[0], P0), "ax_GetVertexGeometry");
            Must(ax_GetVertexGeometry(apzV[1], P1), "ax_GetVertexGeometry");
            // Of the two axes other than a, d is the one along which the ends lie further apart,
            // the lower index winning a tie. For a = 2, P0 = (0, 3, 2) and P1 = (4, 3.1, 2) the
            // widths are 4 and 0.1, so d is 0.
            int d = -1;
            double dLargest = -1.0;
            for (int c = 0; c < 3; ++c) {
                if (c == a)
                    continue;
                const double dWidth = std::fabs(P0[c] - P1[c]);
                if (dWidth > dLargest) {
                    dLargest = dWidth;
                    d = c;
                }
            }
            // dLargest is still -1 only when neither width compared greater, which takes
            // coordinates that are not numbers.
            AX_CHECK(dLargest >= 0.0);
            // The three axis indices add up to 3, so this is the remaining one, the wall's normal
            // axis; with a = 2 and d = 0 it is 1.
            const int i = 3 - a - d;
            AX_CHECK(i < 3);
            double Q0[3], Q1[3];
            std::copy(P0, P0 + 3, Q0);
            std::copy(P1, P1 + 3, Q1);
            // Gives both ends the same position along i, which makes the wall's edge parallel to d
            // even when the original ends are slightly askew. Q0 and Q1 lie at the first S-face's
            // level, R0 and R1 below at the second's.
            Q1[i] = P0[i];
            Q0[a] = Q1[a] = aadP[0][a];
            double dStep = 0.0;
            const double aadRef[2][3] = {{P0[0], P0[1], P0[2]}, {P1[0], P1[1], P1[2]}};
            // A step position found from the neighbour replaces P0's coordinate; otherwise that
            // coordinate stays, and this is no error.
            if (st_DetermineStepLocationByNeighbor(aadRef, pzB, i, &dStep) == 0)
                Q0[i] = Q1[i] = dStep;
            if (Dist(Q0, Q1) < t)
                return 0;
            double R0[3], R1[3];
            std::copy(Q0, Q0 + 3, R0);
            std::copy(Q1, Q1 + 3, R1);
            R0[a] = R1[a] = aadP[1][a];
            if (Dist(R0, R1) < t)
                return 0;
            const double dRun = std::fabs(Q1[d] - Q0[d]);
            const double dHeight = std::fabs(aadP[1][a] - aadP[0][a]);
            double M[3];
            // Q0 and R1 are opposite corners of the wall, so their middle is its centre: (0, 3, 2)
            // and (4, 3, 0) give (2, 3, 1).
            for (int c = 0; c < 3; ++c)
                M[c] = (Q0[c] + R1[c]) * 0.5;
            int s = 1;
            Must(st_JudgeSignOfStepFace(aadP[0], a, aiSign[0], M, i, &s), "st_JudgeSignOfStepFace");
            double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0}, n[3] = {0, 0, 0};
            e1[(i + 1) % 3] = 1.0;
            e2[(i + 2) % 3] = 1.0;
            n[i] = 1.0;
            // Turning e2 together with n keeps e1, e2 and n right-handed for a wall that faces the
            // negative way.
            if (s == -1) {
                e2[(i + 2) % 3] = -1.0;
                n[i] = -1.0;
            }
            double adDiag[3], adHalf[3];
            for (int c = 0; c < 3; ++c) {
                adDiag[c] = dRun * e1[c] + dHeight * e2[c];
                adHalf[c] = dRun * e1[c] + dHeight * std::fabs(e2[c]);
            }
            pzItem = std::make_unique<ST_PLANE_VALIDATION_DATA_SEDGE>(pzSEdge);
            double adRegPnt[3];
            // The regression only supplies the original normal. Its failure is tolerated: the
            // error is cleared and the axis normal n takes its place. The plane point is M in
            // either case.
            if (st_CalcRegressionPlaneFromNeighborSFace(pzSEdge, apzSFace, i, s, d, adDiag, adRegPnt,
                                                        pzItem->m_adOrgNormal) != 0) {
                ax_ErrorClear(ST_NAME, 1, "st_CalcRegressionPlaneFromNeighborSFace", __FILE__, __LINE__);
                std::copy(n, n + 3, pzItem->m_adOrgNormal);
            }
            std::copy(M, M + 3, pzItem->m_adPnt);
            // Taken from the unmoved vertices, not from Q0 and Q1, because the reference point
            // belongs to the original shape.
            const double adMid[3] = {(P0[0] + P1[0]) * 0.5, (P0[1] + P1[1]) * 0.5, (P0[2] + P1[2]) * 0.5};
            SetReferencePoint(pzItem.get(), nUvc, zUvc.a.Get(), adMid);
            SetAxis(pzItem.get(), i, s);
            // The axis, sign, plane point and normal are in the item before the face is made from
            // it.
            AX_ELEMENT* pzWall = nullptr;
            Must(pzItem->MakeTrimmedPlane(pzApxBody, pzOpt->m_dTolDeviation, nDigit, false, &pzWall),
                 "MakeTrimmedPlane");
            pzItem->m_pzFace = pzWall;
            // Unlike for a wall that existed already, a missing face or a failing box does not end
            // the call here.
            if (pzWall == nullptr || Util::CalculateFaceSurfaceMinMaxBoxByLoop(pzWall, adBox) != 0)
                for (int c = 0; c < 3; ++c) {
                    adBox[c] = M[c] - adHalf[c];
                    adBox[3 + c] = M[c] + adHalf[c];
                }
            SetBox(pzItem.get(), adBox);
            pzItem->Get2DBox();
            pzItem->StoreOriginalFace();
        }

        // The extended box reaches over the S-faces on both sides.
        for (int c = 0; c < 3; ++c) {
            pzItem->m_aadRegionBox[0][c] = pzItem->m_aadBndBox[0][c];
            pzItem->m_aadRegionBox[1][c] = pzItem->m_aadBndBox[1][c];
        }
        for (int k = 0; k < 2; ++k) {
            AX_ELEMENT* pzSFace = nullptr;
            Must(ax_GetSTEdgeSFace(zSTEdge.a[k], &pzSFace), "ax_GetSTEdgeSFace");
            double adSFaceBox[6];
            // An S-face without a box is passed over; the region then covers the item's own box
            // and whatever the other S-face adds.
            if (st_CalcSFaceBoundingBox(pzSFace, adSFaceBox) != 0)
                continue;
            for (int c = 0; c < 3; ++c) {
                pzItem->m_aadRegionBox[0][c] = std::min(pzItem->m_aadRegionBox[0][c], adSFaceBox[c]);
                pzItem->m_aadRegionBox[1][c] = std::max(pzItem->m_aadRegionBox[1][c], adSFaceBox[3 + c]);
            }
        }
        // The caller's pointer is set only after this, so a call that raises earlier leaves it
        // null.
        pzItem->StorePlaneData4SBrep(nDigit);
        *ppzCurr = pzItem.release();
        return 0;
    });
}
