/*
 * Finds the holes of a body and records them as hole attributes on their faces. sp_CheckHoleInBody
 * walks the faces through st_CheckHole and st_CheckOneHole, which takes a circular wall, creates
 * its attribute, grows it by neighbouring faces and sets its type; the body's holes are then
 * filtered, combined and thinned out. sp_CheckGeneralHoleInBody runs that pass first when a circle
 * diameter is given, then looks for holes of general shape on the S-brep structure. The attributes
 * are the shared state: a face that already carries one is passed over, so an attribute must exist
 * before its growth starts.
 */
#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_CombineHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_CreateHoleAttr.h"
#include "vuq_simplify/hole_recognition/st_ClassifyDetectedHoleType.h"
#include "vuq_simplify/hole_recognition/st_DetectHoleWall.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetRelatedHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularFace.h"
#include "vuq_simplify/hole_recognition/sp_IsCircularHole.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_HoleTypeProperty.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_cleaner/preprocessing/ax_ChecknutPreProcess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "ts_utility/ts_angle.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsLoopRoundingAxis.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const double ST_DEGREE = 0.017453292519943295;
// Loops that turn about the axis by more than 351 degrees wind around it.
const double ST_ROUNDING_ANGLE = 6.126105674500097;
const double ST_LOOP_MESH[2] = {0.1, 15.0};
const double ST_FACE_MESH[2] = {0.1, 5.0};
// Start value for a smallest diameter or height, so that the first real value replaces it.
const double ST_INF = std::numeric_limits<double>::infinity();
const char* const ST_CONVEXITY_NAME = "sp_CheckConvexityBetweenFacesAtOneEdgeWithStrictCheck";

// The convexity with which the search reaches a face. ST_CONCAVE takes a face that passes the
// position tests into the hole itself; the other two make it a pocket candidate unless it is a
// flat bottom. Coaxial circular faces join the hole under all three.
enum : int { ST_CONCAVE = -1, ST_NEITHER = 0, ST_CONVEX = 1 };

// The tolerances every step reads: the calculation tolerances, model
// tolerance 0 (a distance) and model tolerance 3 (an angle in degrees).
struct st_Tols {
    // Element 1 goes to the vector and line-distance helpers below, the whole array to the
    // convexity and loop checks.
    double adTol[3] = {0, 0, 0};
    double dTol0 = 0.0;
    double dAngle = 0.0;
};

// Raises when a tolerance cannot be read, so it must run inside a guard; st_AddFacesToHole calls
// it once and passes the result down through the whole search.
st_Tols st_ReadTols()
{
    st_Tols z;
    if (ax_GetTol(z.adTol) != 0)
        AX_RAISE("ax_GetTol");
    if (ax_GetTolByIndex(0, &z.dTol0) != 0)
        AX_RAISE("ax_GetTolByIndex");
    if (ax_GetTolByIndex(3, &z.dAngle) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return z;
}

double st_Dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Both arrays hold {smallest, largest}. {4, 6} widened by {5, 10} gives {4, 10}, and widening by
// the start value {infinity, 0} changes nothing, so a search that met no circular face leaves the
// hole's diameters alone.
void st_Widen(double adD[2], const double adOther[2])
{
    adD[0] = std::min(adD[0], adOther[0]);
    adD[1] = std::max(adD[1], adOther[1]);
}

std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &apz);
    // The array is handed to Take before the return code is looked at, so the raise below cannot
    // lose it.
    std::vector<AX_ELEMENT*> v = sphole::Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return v;
}

std::vector<AX_ELEMENT*> st_FaceEdges(AX_ELEMENT* pzFace)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &n, &apz);
    std::vector<AX_ELEMENT*> v = sphole::Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return v;
}

bool st_HasHole(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzHole = nullptr;
    if (sp_GetRelatedHoleAttr(pzFace, &pzHole) != 0)
        AX_RAISE("sp_GetRelatedHoleAttr");
    return pzHole != nullptr;
}

// Sample points of a curve (x, y, z each).
std::vector<double> st_CurveSamples(const double adMesh[2], AX_ELEMENT* pzEdge)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    int n = 0;
    double* ad = nullptr;
    const int iRc = ax_CreateMeshForCurve(adMesh, pzCurve, &n, &ad, nullptr);
    std::vector<double> v;
    // n counts points, so the array holds 3 * n numbers. A mesh without points gives an empty
    // vector, which the callers' loops step over.
    if (iRc == 0 && ad != nullptr && n > 0)
        v.assign(ad, ad + 3 * static_cast<size_t>(n));
    // Released before the raise, so a failed mesh leaves no array behind.
    void* pv = ad;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_CreateMeshForCurve");
    return v;
}

// Whether the face is a circular hole face whose axis lies on the line
// T0-T1 within dTol; *adDiameter gets its diameters then, and adEndOut,
// when given, the face's own axis end points.
bool st_IsCircularHoleFaceSharingCenterLine(AX_ELEMENT* pzFace, double dTol, double dMaxDiameter,
                                            double dLineTol, const double adTerminal[6], double adDiameter[2],
                                            double* adEndOut = nullptr)
{
    static const char* const acName = "st_IsCircularHoleFaceSharingCenterLine";
    int bCircular = 0;
    double adD[2] = {}, adEnd[6] = {};
    // A face may bound the hole from either of its sides, so side 1 is tried when side 0 gives no
    // circular face.
    for (int iSide = 0; iSide < 2 && bCircular == 0; ++iSide) {
        if (sp_IsCircularHoleFace(pzFace, iSide, dTol, dMaxDiameter, &bCircular, adD, adEnd) != 0)
            AX_RAISE("sp_IsCircularHoleFace");
    }
    if (bCircular == 0)
        return false;
    double dDistance = 0.0;
    // Two axes that cannot be compared count as not shared: the face is refused with a warning,
    // and the growth goes on.
    if (st_CheckDistBetweenTwoLines(dLineTol, adTerminal, adEnd, &dDistance) != 0) {
        ax_Warn(acName, 0, "st_CheckDistBetweenTwoLines");
        return false;
    }
    if (dDistance > dTol)
        return false;
    // Written after the last test, so a refused face leaves the caller's diameters and ends as
    // they were.
    adDiameter[0] = adD[0];
    adDiameter[1] = adD[1];
    if (adEndOut != nullptr)
        std::copy(adEnd, adEnd + 6, adEndOut);
    return true;
}

// The hole's axis runs its whole length: the face it was found from gives
// the line and the direction T1 -> T0, and the ends move out along that
// line to the farthest axis end of every coaxial circular face of the hole
// (a counterbore found from either step reaches through both).
void st_SpanAxisOverHole(const std::vector<AX_ELEMENT*>& vpzFace, double dTol, double dMaxDiameter, double dLineTol,
                         double adTerminal[6])
{
    // Points from T1 to T0, so T0 has height 0 and T1 the height -|T0 - T1| below.
    const double adAxis[3] = {adTerminal[0] - adTerminal[3], adTerminal[1] - adTerminal[4],
                              adTerminal[2] - adTerminal[5]};
    double adU[3] = {0, 0, 0};
    // Ends that give no line (one circle) are left as they are.
    if (hxVecUnt(dLineTol, adAxis, adU) != 0) {
        erClear();
        return;
    }
    const auto Height = [&](const double* adP) {
        return (adP[0] - adTerminal[0]) * adU[0] + (adP[1] - adTerminal[1]) * adU[1] +
               (adP[2] - adTerminal[2]) * adU[2];
    };
    // Starting from the present ends means that the axis can grow but not shrink. With T0 at z =
    // 10 and T1 at z = 4 the start is 0 and -6; a second step from z = 4 down to 0 has heights -6
    // and -10, so T1 moves to z = 0 and T0 stays.
    double dHigh = 0.0, dLow = Height(adTerminal + 3);
    for (AX_ELEMENT* pzFace : vpzFace) {
        double adD[2] = {}, adEnd[6] = {};
        if (!st_IsCircularHoleFaceSharingCenterLine(pzFace, dTol, dMaxDiameter, dLineTol, adTerminal, adD, adEnd))
            continue;
        for (int k = 0; k < 2; ++k) {
            const double h = Height(adEnd + 3 * k);
            dHigh = std::max(dHigh, h);
            dLow = std::min(dLow, h);
        }
    }
    // Both new ends are measured from the old T0, so they are built aside and copied over
    // together.
    double adT[6] = {};
    for (int k = 0; k < 3; ++k) {
        adT[k] = adTerminal[k] + dHigh * adU[k];
        adT[3 + k] = adTerminal[k] + dLow * adU[k];
    }
    std::copy(adT, adT + 6, adTerminal);
}

// The diameters {smallest, largest} of the coaxial circular faces of a group.
void st_GetHoleFaceMinMaxDiameter(const std::vector<AX_ELEMENT*>& vpzFace, double dTol, double dMaxDiameter,
                                  double dLineTol, const double* adTerminal, double* adDiameter)
{
    if (adTerminal == nullptr)
        AX_RAISE("adTerminal");
    if (adDiameter == nullptr)
        AX_RAISE("adDiameter");
    // A group without a coaxial circular face keeps this start value of {infinity, 0}.
    adDiameter[0] = ST_INF;
    adDiameter[1] = 0.0;
    for (AX_ELEMENT* pzFace : vpzFace) {
        double adD[2] = {};
        if (st_IsCircularHoleFaceSharingCenterLine(pzFace, dTol, dMaxDiameter, dLineTol, adTerminal, adD))
            st_Widen(adDiameter, adD);
    }
}

// Whether a face is a flat bottom across the search direction: a plane
// whose normal is parallel to v and whose material lies on the far side.
bool st_IsHoleBottom(const st_Tols& zTol, double dTol, AX_ELEMENT* pzFace, const double adV[3])
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    // The normal comes from the plane's analytic form or, for the types 0 and -1, from nfApNfPl,
    // which is given dTol for its flatness test. A surface that yields no plane is no bottom
    // rather than an error, so a failing plane call clears the error stack and the answer is
    // false.
    double adN[3] = {0, 0, 0};
    if (pzSurface->type == NF_TYPE_PLANE) {
        const NF_PLANE* pzPlane = nullptr;
        int iRc = ac_GetNbfConstPlane(pzSurface, &pzPlane);
        // -1 leads to one attempt to attach the analytic form, after which the plane is asked for
        // again.
        if (iRc == -1) {
            if (gm_AttachAnalyticSurface(zTol.adTol, pzSurface) != 0) {
                erClear();
                return false;
            }
            iRc = ac_GetNbfConstPlane(pzSurface, &pzPlane);
        }
        if (iRc != 0 || pzPlane == nullptr) {
            erClear();
            return false;
        }
        std::copy(pzPlane->n_vec, pzPlane->n_vec + 3, adN);
    } else if (pzSurface->type == 0 || pzSurface->type == -1) {
        const ZB_TOL zZb = {zTol.adTol[0], zTol.adTol[1], zTol.adTol[2]};
        int bPlane = 0;
        NF_PLANE* pzPlane = nullptr;
        const int iRc = nfApNfPl(&zZb, dTol, pzSurface, &bPlane, &pzPlane);
        if (iRc == 0 && bPlane != 0 && pzPlane != nullptr)
            std::copy(pzPlane->n_vec, pzPlane->n_vec + 3, adN);
        // The plane handed out by nfApNfPl belongs to this function and is freed on both outcomes.
        void* pv = pzPlane;
        nfFreGeo(&pv);
        if (iRc != 0)
            erClear();
        if (iRc != 0 || bPlane == 0)
            return false;
    } else {
        return false;
    }
    double adUnit[3] = {0, 0, 0};
    if (hxVecUnt(zTol.adTol[1], adN, adUnit) != 0) {
        erClear();
        return false;
    }
    const double adCross[3] = {adV[1] * adUnit[2] - adV[2] * adUnit[1], adV[2] * adUnit[0] - adV[0] * adUnit[2],
                               adV[0] * adUnit[1] - adV[1] * adUnit[0]};
    // Both vectors have unit length, so this is the sine of the angle between them: at a tolerance
    // of 0.01 normals up to about 0.57 degrees off the axis pass, whichever way they point.
    if (std::sqrt(st_Dot(adCross, adCross)) > zTol.dTol0)
        return false;
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    const int iUses = ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, &apzUse);
    const std::vector<AX_ELEMENT*> vpzUse = sphole::Take(nUse, apzUse);
    if (iUses != 0)
        AX_RAISE("ax_GetAllElement");
    // The test below needs one material side, which a face with no use or with two uses does not
    // give.
    if (vpzUse.size() != 1)
        return false;
    int iDirection = 0;
    if (ax_GetTFaceDirection(vpzUse[0], &iDirection) != 0)
        AX_RAISE("ax_GetTFaceDirection");
    // The face's normal, turned by its direction, has to point back against the search. Going down
    // a blind hole with v = (0, 0, -1), a floor with normal (0, 0, 1) and direction 1 gives -1 and
    // is a bottom; the same floor with direction -1 is not.
    const double dDot = st_Dot(adV, adUnit);
    return (iDirection == 1 && dDot < 0.0) || (iDirection == -1 && dDot > 0.0);
}

// One search away from a rounding loop: the faces reached from its edges
// that belong to the hole (hole faces) or may close it as a pocket.
struct st_Search {
    const st_Tols* pzTol = nullptr;
    double dTol = 0.0;
    double dMaxDiameter = 0.0;
    const double* adTerminal = nullptr;
    // The start point on the axis and, below it, the unit direction of the search; faces that
    // reach back behind the start are refused.
    double adP[3] = {0, 0, 0};
    double adV[3] = {0, 0, 0};
    double dRadius = 0.0;
    // st_VisitFace keeps these two sets disjoint: a face that joins the hole leaves the pocket
    // candidates.
    st_ElementIdSet sHole;
    st_ElementIdSet sPocket;
    // Goes false for good once a face leans along the search or lies too far from the axis. The
    // pocket candidates are then dropped, while the faces in sHole stay.
    bool bPocket = true;
    double adHoleD[2] = {ST_INF, 0.0};
};

enum class st_Visit { Skip, Follow };

// Examines one face reached with convexity c; Follow when its edges are to
// be followed (it has joined a set).
st_Visit st_VisitFace(st_Search& z, AX_ELEMENT* pzFace, int c)
{
    if (z.sHole.count(pzFace) != 0)
        return st_Visit::Skip;
    // A pocket candidate is examined again when it is reached over a concave connection, since
    // that can promote it to the hole; a face of the hole set is settled.
    if (c != ST_CONCAVE && z.sPocket.count(pzFace) != 0)
        return st_Visit::Skip;
    // The hole being grown already has its attribute, so this keeps the search from crossing the
    // rim back into its own wall, and it also stops at other holes.
    if (st_HasHole(pzFace))
        return st_Visit::Skip;
    double adD[2] = {};
    if (st_IsCircularHoleFaceSharingCenterLine(pzFace, z.dTol, z.dMaxDiameter, z.pzTol->adTol[1], z.adTerminal,
                                               adD)) {
        // A coaxial wall joins the hole however it was reached, so its
        // diameters are the hole's too, even when the pocket is given up.
        st_Widen(z.adHoleD, adD);
        z.sPocket.erase(pzFace);
        z.sHole.insert(pzFace);
        return st_Visit::Follow;
    }
    // Being a bottom does not exempt the face from the point tests below; it just decides which
    // set takes it afterwards.
    const bool bBottom = st_IsHoleBottom(*z.pzTol, z.dTol, pzFace, z.adV);
    if (ax_PrepareMeshForFace(ST_FACE_MESH, pzFace, nullptr) != 0)
        AX_RAISE("ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr)
        AX_RAISE("ax_GetFaceMesh");
    int nPoint = 0;
    if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
        AX_RAISE("ax_GetMeshNumPnt");
    // For a unit normal almost square to the axis the dot product is about the lean in radians, so
    // an angle tolerance of 1 degree gives a limit of 0.01745. A wall along the axis passes; a
    // face whose normal leans further along the search ends the pocket.
    const double dNormalLimit = z.pzTol->dAngle * ST_DEGREE;
    for (int i = 0; i < nPoint; ++i) {
        double adQ[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
        if (ax_GetMeshPoint(pzMesh, i, adQ, adN, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
        if (st_Dot(adN, z.adV) > dNormalLimit) {
            z.bPocket = false;
            return st_Visit::Skip;
        }
        const double adPQ[3] = {adQ[0] - z.adP[0], adQ[1] - z.adP[1], adQ[2] - z.adP[2]};
        // A point behind the start rules out this face alone; the pocket stays possible. The order
        // of the tests matters here, because the first one to fail decides between the two
        // outcomes.
        if (st_Dot(adPQ, z.adV) < -z.pzTol->dTol0)
            return st_Visit::Skip;
        double adFoot[3] = {0, 0, 0}, dDistance = 0.0;
        if (hxVecPtL(z.pzTol->adTol[1], adQ, z.adTerminal, z.adV, adFoot, &dDistance) != 0)
            AX_RAISE("hxVecPtL");
        // The pocket may not widen beyond the rim it starts from: with a radius of 5 and a
        // tolerance of 0.01 a point 5.02 from the axis ends it.
        if (dDistance > z.pzTol->dTol0 + z.dRadius) {
            z.bPocket = false;
            return st_Visit::Skip;
        }
    }
    // Candidates depend on the pocket holding to the end of the search, whereas faces taken here
    // are part of the hole whatever happens to bPocket.
    if (c == ST_CONCAVE || bBottom) {
        z.sPocket.erase(pzFace);
        z.sHole.insert(pzFace);
    } else {
        z.sPocket.insert(pzFace);
    }
    return st_Visit::Follow;
}

// The convexity passed on across an edge from a face reached with c; false
// when the edge is to be skipped.
bool st_ConvexityAcross(const st_Search& z, AX_ELEMENT* pzEdge, int c, int* piNext)
{
    // From a face reached as concave the edge is measured afresh, but once concavity is lost the
    // value is carried on unchanged. Beyond that point faces can still join as coaxial walls or
    // bottoms; others remain candidates.
    if (c != ST_CONCAVE) {
        *piNext = c;
        return true;
    }
    int iConvex = 0, bSmooth = 0;
    int aiSide[2] = {0, 0};
    // An edge that cannot be measured is skipped with a warning, so the growth does not cross it
    // from this face.
    if (ax_CheckConvexConcave2(z.pzTol->adTol, z.pzTol->dAngle, pzEdge, &iConvex, nullptr, &bSmooth, aiSide) != 0) {
        ax_Warn("st_SearchNewFaceToAddRecursive", 0, ST_CONVEXITY_NAME);
        return false;
    }
    // At a smooth edge the side signs decide: signs {0, -1} carry concave on, while a 1 on either
    // side gives neither. An edge that is not smooth keeps the measured value.
    if (bSmooth != 0 && aiSide[0] != 1)
        iConvex = aiSide[1] == 1 ? ST_NEITHER : ST_CONCAVE;
    else if (bSmooth != 0)
        iConvex = ST_NEITHER;
    *piNext = iConvex;
    return true;
}

// The face growth from one face, in the order of a depth-first recursion
// (each face's edges in order, each edge's other faces in order) but on an
// explicit stack, so that a body of many faces cannot exhaust the call
// stack. A face joins a set before its edges are followed, and a face of
// the hole set is never entered again, so the walk ends.
void st_SearchNewFaceToAddRecursive(st_Search& z, AX_ELEMENT* pzStart, int iStartConvexity)
{
    // The place where the walk stands in one face: the next edge, the faces on the current edge
    // still to be entered, and the convexity to enter them with.
    struct Frame {
        AX_ELEMENT* pzFace = nullptr;
        int iConvexity = 0;
        std::vector<AX_ELEMENT*> vpzEdge;
        size_t iEdge = 0;
        std::vector<AX_ELEMENT*> vpzOn;
        size_t iOn = 0;
        int iAcross = 0;
    };
    std::vector<Frame> vz;
    const auto Enter = [&](AX_ELEMENT* pzFace, int c) {
        if (st_VisitFace(z, pzFace, c) == st_Visit::Skip)
            return;
        Frame zFrame;
        zFrame.pzFace = pzFace;
        zFrame.iConvexity = c;
        zFrame.vpzEdge = st_FaceEdges(pzFace);
        vz.push_back(std::move(zFrame));
    };
    Enter(pzStart, iStartConvexity);
    while (!vz.empty()) {
        Frame& zTop = vz.back();
        // The faces on the current edge are used up before the next edge is taken, which together
        // with the stack gives the depth-first order.
        if (zTop.iOn < zTop.vpzOn.size()) {
            AX_ELEMENT* const pzNext = zTop.vpzOn[zTop.iOn++];
            // Copied out first, because Enter can grow vz and leave zTop dangling; nothing may use
            // zTop after that call.
            const int iAcross = zTop.iAcross;
            if (pzNext != zTop.pzFace)
                Enter(pzNext, iAcross); // may move the frames
            continue;
        }
        if (zTop.iEdge >= zTop.vpzEdge.size()) {
            vz.pop_back();
            continue;
        }
        AX_ELEMENT* const pzEdge = zTop.vpzEdge[zTop.iEdge++];
        std::vector<AX_ELEMENT*> vpzOn = st_EdgeFaces(pzEdge);
        int iAcross = 0;
        if (!st_ConvexityAcross(z, pzEdge, zTop.iConvexity, &iAcross))
            continue;
        zTop.vpzOn = std::move(vpzOn);
        zTop.iOn = 0;
        zTop.iAcross = iAcross;
    }
}

} // namespace

namespace {

// A boundary loop that winds around the axis: its index, its smallest and
// largest height along the axis and the feet on the axis where they occur.
struct st_RoundLoop {
    size_t iLoop = 0;
    double dMin = 0.0;
    double dMax = 0.0;
    double adMinFoot[3] = {0, 0, 0};
    double adMaxFoot[3] = {0, 0, 0};
};

// Runs one search from the edges of a rounding loop and adds what it found.
void st_SearchFromLoop(const st_Tols& zTol, double dTol, double dMaxDiameter, const double adTerminal[6],
                       const std::vector<AX_ELEMENT*>& vpzLoop, const double adP[3], const double adV[3],
                       st_ElementIdSet* psAdd, double adDiameter[2])
{
    // One search state per rim, so a pocket that fails at one end does not spoil the pocket at the
    // other.
    st_Search z;
    z.pzTol = &zTol;
    z.dTol = dTol;
    z.dMaxDiameter = dMaxDiameter;
    z.adTerminal = adTerminal;
    std::copy(adP, adP + 3, z.adP);
    std::copy(adV, adV + 3, z.adV);
    // The loop's radius: its samples' largest distance from the axis.
    const double adMesh[2] = {zTol.dTol0, 10.0};
    // The radius must be complete before the first face is visited, because st_VisitFace measures
    // the mesh points against it.
    for (AX_ELEMENT* pzEdge : vpzLoop) {
        const std::vector<double> vd = st_CurveSamples(adMesh, pzEdge);
        for (size_t i = 0; i + 2 < vd.size(); i += 3) {
            double adFoot[3] = {0, 0, 0}, dDistance = 0.0;
            if (hxVecPtL(zTol.adTol[1], vd.data() + i, adTerminal, z.adV, adFoot, &dDistance) != 0)
                AX_RAISE("hxVecPtL");
            z.dRadius = std::max(z.dRadius, dDistance);
        }
    }
    for (AX_ELEMENT* pzEdge : vpzLoop) {
        const std::vector<AX_ELEMENT*> vpzOn = st_EdgeFaces(pzEdge);
        int iConvex = 0, bSmooth = 0;
        if (ax_CheckConvexConcave2(zTol.adTol, zTol.dAngle, pzEdge, &iConvex, nullptr, &bSmooth, nullptr) != 0) {
            ax_Warn("st_SearchNewFaceToAddRecursiveTop", 0, ST_CONVEXITY_NAME);
            continue;
        }
        // At the rim itself a smooth connection always continues the hole.
        if (bSmooth != 0)
            iConvex = ST_CONCAVE;
        // This includes the hole's own face at the edge, which st_VisitFace skips by its
        // attribute. The growths from the rim's edges share z, so a face that joined the hole from
        // one edge is not taken again from another.
        for (AX_ELEMENT* pzFace : vpzOn)
            st_SearchNewFaceToAddRecursive(z, pzFace, iConvex);
    }
    psAdd->insert(z.sHole.begin(), z.sHole.end());
    st_Widen(adDiameter, z.adHoleD);
    if (z.bPocket)
        psAdd->insert(z.sPocket.begin(), z.sPocket.end());
}

// The faces that belong to the hole along its axis beyond its rounding
// loops: further coaxial circular faces, bottoms and closed pockets.
void st_CollectFaceToAdd(const st_Tols& zTol, double dTol, double dMaxDiameter,
                         const std::vector<AX_ELEMENT*>& vpzFace, const double adTerminal[6], st_ElementIdSet* psAdd,
                         double adDiameter[2])
{
    static const char* const acName = "st_CollectFaceToAdd";
    const std::vector<std::vector<AX_ELEMENT*>> vvLoop = sphole::BoundaryLoops(vpzFace);
    // With one loop the far end is already closed, the case st_CheckCircularHoleType calls blind,
    // so nothing is searched.
    if (vvLoop.size() < 2)
        return;
    const double adAxis[3] = {adTerminal[0] - adTerminal[3], adTerminal[1] - adTerminal[4],
                              adTerminal[2] - adTerminal[5]};
    double adU[3] = {0, 0, 0};
    if (hxVecUnt(zTol.adTol[1], adAxis, adU) != 0)
        AX_RAISE("hxVecUnt");
    std::vector<st_RoundLoop> vzRound;
    for (size_t i = 0; i < vvLoop.size(); ++i) {
        std::vector<AX_ELEMENT*> vpzLoop = vvLoop[i];
        int bRounds = 0;
        if (ax_IsLoopRoundingAxis(zTol.adTol, ST_ROUNDING_ANGLE, adTerminal, adU, static_cast<int>(vpzLoop.size()),
                                  vpzLoop.data(), &bRounds) != 0)
            AX_RAISE("ax_IsLoopRoundingAxis");
        if (bRounds == 0)
            continue;
        // A bore has two ends, so a third winding loop makes the search ambiguous. The raise ends
        // st_AddFacesToHole with a failure, and st_CheckOneHole then deletes the hole.
        if (vzRound.size() == 2)
            AX_RAISE("too many round loop!");
        st_RoundLoop z;
        z.iLoop = i;
        z.dMin = ST_INF;
        z.dMax = -ST_INF;
        for (AX_ELEMENT* pzEdge : vpzLoop) {
            const std::vector<double> vd = st_CurveSamples(ST_LOOP_MESH, pzEdge);
            for (size_t k = 0; k + 2 < vd.size(); k += 3) {
                const double adD[3] = {vd[k] - adTerminal[0], vd[k + 1] - adTerminal[1], vd[k + 2] - adTerminal[2]};
                const double h = st_Dot(adD, adU);
                // Heights inside the range found so far cannot move an extreme, which saves the
                // projection. The first sample passes because the range starts empty at {infinity,
                // -infinity}, and it then sets both extremes.
                if (h >= z.dMin && h <= z.dMax)
                    continue;
                double adFoot[3] = {0, 0, 0}, dDistance = 0.0, dParam = 0.0;
                if (ax_PntProjLin(vd.data() + k, adTerminal, adU, adFoot, &dDistance, &dParam) != 0)
                    AX_RAISE("ax_PntProjLin");
                if (h < z.dMin) {
                    z.dMin = h;
                    std::copy(adFoot, adFoot + 3, z.adMinFoot);
                }
                if (h > z.dMax) {
                    z.dMax = h;
                    std::copy(adFoot, adFoot + 3, z.adMaxFoot);
                }
            }
        }
        if (z.dMin > z.dMax) // no samples
            z.dMin = z.dMax = 0.0;
        vzRound.push_back(z);
    }
    const double adMinusU[3] = {-adU[0], -adU[1], -adU[2]};
    if (vzRound.empty()) {
        ax_Warn(acName, 11, "hole depth under tolerance");
        return;
    }
    if (vzRound.size() == 1) {
        // One rounding loop: search only from it, away from the hole, whose
        // axis runs from height 0 (T0) down to -|T0 - T1|.
        const st_RoundLoop& z = vzRound[0];
        const double adT1[3] = {adTerminal[3] - adTerminal[0], adTerminal[4] - adTerminal[1],
                                adTerminal[5] - adTerminal[2]};
        // T1 lies at -|T0 - T1|, so for an axis of length 10 the middle is -5. A loop around
        // height 0 is the T0 end and is searched along adU; one around -10 is the T1 end and is
        // searched along -adU.
        const double dHoleMid = 0.5 * st_Dot(adT1, adU);
        // Starting at the loop's inner extreme keeps faces along a slanted rim from counting as
        // behind the start.
        if (0.5 * (z.dMin + z.dMax) >= dHoleMid)
            st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z.iLoop], z.adMinFoot, adU, psAdd,
                              adDiameter);
        else
            st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z.iLoop], z.adMaxFoot, adMinusU, psAdd,
                              adDiameter);
        return;
    }
    bool bFirstLower = false;
    // The lowest points order the two loops, and the highest ones decide when the lowest agree
    // within tolerance 0. Loops at heights 0 and -10 give a gap of 10, so the first is the upper
    // one; loops that agree in both have no order and nothing is added.
    const double dMinGap = vzRound[0].dMin - vzRound[1].dMin;
    const double dMaxGap = vzRound[0].dMax - vzRound[1].dMax;
    if (dMinGap > zTol.dTol0)
        bFirstLower = false;
    else if (dMinGap < -zTol.dTol0)
        bFirstLower = true;
    else if (dMaxGap > zTol.dTol0)
        bFirstLower = false;
    else if (dMaxGap < -zTol.dTol0)
        bFirstLower = true;
    else {
        ax_Warn(acName, 11, "hole depth under tolerance");
        return;
    }
    // Each search starts at its loop's extreme nearer the other loop and
    // runs away from it.
    const st_RoundLoop& z0 = vzRound[0];
    const st_RoundLoop& z1 = vzRound[1];
    if (bFirstLower) {
        st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z0.iLoop], z0.adMaxFoot, adMinusU, psAdd,
                          adDiameter);
        st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z1.iLoop], z1.adMinFoot, adU, psAdd,
                          adDiameter);
    } else {
        st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z0.iLoop], z0.adMinFoot, adU, psAdd,
                          adDiameter);
        st_SearchFromLoop(zTol, dTol, dMaxDiameter, adTerminal, vvLoop[z1.iLoop], z1.adMaxFoot, adMinusU, psAdd,
                          adDiameter);
    }
}

// Whether a face may join the hole one at a time: 2 a coaxial circular
// face (its diameters in adDiameter), 1 a plane bounded by the hole and
// free edges only, 0 neither.
int st_CheckToAdd(AX_ELEMENT* pzHole, AX_ELEMENT* pzFace, int iSide, double dTol, double dMaxDiameter,
                  const double adTerminal[6], int* piResult, double adDiameter[2])
{
    static const char* const acName = "st_CheckToAdd";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (piResult == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piResult = 0;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 3, "ax_GetFaceSurfGeometryPtr");
        // Planes and surfaces of type 8 are judged by their neighbours further down; other types
        // have to be circular faces on the hole's axis.
        if (pzSurface->type != NF_TYPE_PLANE && pzSurface->type != 8) {
            int bCircular = 0;
            double adEnd[6] = {};
            if (sp_IsCircularHoleFace(pzFace, iSide, dTol, dMaxDiameter, &bCircular, adDiameter, adEnd) != 0)
                return ax_Fail(acName, 11, "sp_IsCircularHoleFace");
            if (bCircular == 0)
                return 0;
            double dDistance = 0.0;
            // A distance that cannot be computed refuses the face like one that is too large, and
            // the error stack is cleared.
            if (st_CheckDistBetweenTwoLines(adTol[1], adTerminal, adEnd, &dDistance) != 0 || dDistance > dTol) {
                erClear();
                return 0;
            }
            *piResult = 2;
            return 0;
        }
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFirstElement(pzFace, AX_LIST_FACE_LOOP, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFirstElement");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iUvcs = ax_GetAllUvcInLoop(pzLoop, &nUvc, &apzUvc);
        const std::vector<AX_ELEMENT*> vpzUvc = sphole::Take(nUvc, apzUvc);
        if (iUvcs != 0)
            return ax_Fail(acName, 12, "ax_GetAllUvcInLoop");
        bool bAllFree = true;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 12, "ax_GetUvcEdge");
            AX_ELEMENT* pzAcross = nullptr;
            if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzAcross) != 0)
                return ax_Fail(acName, 13, "sp_GetFaceNeighborAboutEdge");
            // No face across means a free edge, which neither helps nor hinders.
            if (pzAcross == nullptr)
                continue;
            bAllFree = false;
            AX_ELEMENT* pzOther = nullptr;
            if (sp_GetRelatedHoleAttr(pzAcross, &pzOther) != 0)
                return ax_Fail(acName, 14, "sp_GetRelatedHoleAttr");
            // A neighbour in no hole gives null here, so it refuses the face just as a neighbour
            // in a different hole does.
            if (pzOther != pzHole)
                return 0;
        }
        // A face bounded by free edges alone touches no hole face, so it is not taken.
        if (!bAllFree)
            *piResult = 1;
        return 0;
    });
}

// The first face across the hole's edges that may join it, or null.
int st_SearchNewFaceToAdd(AX_ELEMENT* pzHole, double dTol, double dMaxDiameter,
                          const std::vector<AX_ELEMENT*>& vpzFace, const double adTerminal[6],
                          AX_ELEMENT** ppzNew, bool* pbPlanar, double adDiameter[2])
{
    static const char* const acName = "st_SearchNewFaceToAdd";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        *ppzNew = nullptr;
        *pbPlanar = false;
        // Ends at the first face that fits; the caller adds it and asks again with the longer
        // list.
        for (AX_ELEMENT* pzFace : vpzFace) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            const int iEdges = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
            const std::vector<AX_ELEMENT*> vpzEdge = sphole::Take(nEdge, apzEdge);
            if (iEdges != 0)
                return ax_Fail(acName, 21, "ax_CollectAllEdgeInFace");
            for (AX_ELEMENT* pzEdge : vpzEdge) {
                int nOn = 0;
                AX_ELEMENT** apzOn = nullptr;
                const int iOn = ax_GetEdgeAllFace(pzEdge, &nOn, &apzOn);
                const std::vector<AX_ELEMENT*> vpzOn = sphole::Take(nOn, apzOn);
                if (iOn != 0)
                    return ax_Fail(acName, 22, "ax_GetEdgeAllFace");
                for (AX_ELEMENT* pzOther : vpzOn) {
                    AX_ELEMENT* pzOwn = nullptr;
                    if (sp_GetRelatedHoleAttr(pzOther, &pzOwn) != 0)
                        return ax_Fail(acName, 23, "sp_GetRelatedHoleAttr");
                    // Passes over the faces of this hole as well as those of others, so a face
                    // that has joined is not offered again.
                    if (pzOwn != nullptr)
                        continue;
                    int iResult = 0;
                    // Side 0 first, then side 1 if that gave nothing. adDiameter has a meaning
                    // only for a coaxial circular face, which is why *pbPlanar goes back with it.
                    if (st_CheckToAdd(pzHole, pzOther, 0, dTol, dMaxDiameter, adTerminal, &iResult, adDiameter) != 0)
                        return ax_Fail(acName, 31, "st_CheckToAdd");
                    if (iResult == 0 &&
                        st_CheckToAdd(pzHole, pzOther, 1, dTol, dMaxDiameter, adTerminal, &iResult, adDiameter) != 0)
                        return ax_Fail(acName, 32, "st_CheckToAdd");
                    if (iResult != 0) {
                        *ppzNew = pzOther;
                        *pbPlanar = iResult == 1;
                        return 0;
                    }
                }
            }
        }
        return 0;
    });
}

// Creates the hole anew on the faces and deletes the old one; the new
// hole is made first, so a failure keeps the old one.
void st_ReplaceHole(AX_ELEMENT** ppzHole, const std::vector<AX_ELEMENT*>& vpzFace, const double adDiameter[2],
                    const double adTerminal[6])
{
    AX_ELEMENT* pzNew = nullptr;
    if (sp_CreateHoleAttr(static_cast<int>(vpzFace.size()), vpzFace.data(), adDiameter, adTerminal, &pzNew) != 0 ||
        pzNew == nullptr)
        AX_RAISE("sp_CreateHoleAttr");
    // If the old attribute cannot be deleted, the new one is withdrawn again, so that the faces do
    // not end up in two holes.
    if (ax_delatr(ppzHole) != 0) {
        ax_delatr(&pzNew);
        AX_RAISE("ax_delatr");
    }
    *ppzHole = pzNew;
}

// Grows the hole by the faces that belong to it along its axis; *ppzHole
// becomes the new attribute. 0 or 99.
int st_AddFacesToHole(double dTol, double dMaxDiameter, AX_ELEMENT** ppzHole)
{
    return KXU_GUARD_RC("st_AddFacesToHole", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(ppzHole != nullptr && *ppzHole != nullptr);
        const st_Tols zTol = st_ReadTols();
        double adD[2] = {}, adT[6] = {};
        std::vector<AX_ELEMENT*> vpzFace = sphole::ReadHole(*ppzHole, adD, adT);
        // Setting 0 adds one face at a time by its own shape and neighbours; other values search
        // along the axis from the hole's ends in st_CollectFaceToAdd.
        if (sp_GetHoleFaceAddition() == 0) {
            for (;;) {
                // A copy, since a refused or planar candidate may leave other diameters in it; adD
                // is widened by coaxial faces alone.
                double adNew[2] = {adD[0], adD[1]};
                AX_ELEMENT* pzNew = nullptr;
                bool bPlanar = false;
                if (st_SearchNewFaceToAdd(*ppzHole, dTol, dMaxDiameter, vpzFace, adT, &pzNew, &bPlanar, adNew) != 0)
                    AX_RAISE("st_SearchNewFaceToAdd");
                if (pzNew == nullptr)
                    break;
                vpzFace.push_back(pzNew);
                if (!bPlanar)
                    st_Widen(adD, adNew);
                // The attribute is renewed in each round because the next one reads ownership from
                // the faces: without it the new face would be offered again, and a plane beside it
                // would see a neighbour outside the hole.
                st_ReplaceHole(ppzHole, vpzFace, adD, adT);
            }
            // The search ran along the first face's axis; the hole keeps
            // that line, over the length of all its faces.
            if (vpzFace.size() > 1) {
                st_SpanAxisOverHole(vpzFace, dTol, dMaxDiameter, zTol.adTol[1], adT);
                st_ReplaceHole(ppzHole, vpzFace, adD, adT);
            }
            return 0;
        }
        st_ElementIdSet sAdd;
        st_CollectFaceToAdd(zTol, dTol, dMaxDiameter, vpzFace, adT, &sAdd, adD);
        if (sAdd.empty())
            return 0;
        // Remembered before the list grows, because it decides below which group of faces stays
        // the hole.
        const AX_ELEMENT* const pzFirst = vpzFace.front();
        for (AX_ELEMENT* pz : sAdd) {
            if (std::find(vpzFace.begin(), vpzFace.end(), pz) == vpzFace.end())
                vpzFace.push_back(pz);
        }
        // The added faces need not hang together with the wall, as when a dropped pocket leaves a
        // gap before a bottom behind it.
        const std::vector<std::vector<AX_ELEMENT*>> vvGroup = sphole::ConnectedGroups(vpzFace);
        if (vvGroup.size() <= 1) {
            st_SpanAxisOverHole(vpzFace, dTol, dMaxDiameter, zTol.adTol[1], adT);
            st_ReplaceHole(ppzHole, vpzFace, adD, adT);
            return 0;
        }
        for (const std::vector<AX_ELEMENT*>& vpzGroup : vvGroup) {
            if (std::find(vpzGroup.begin(), vpzGroup.end(), pzFirst) == vpzGroup.end())
                continue;
            double adGroupD[2] = {};
            // adD also counts coaxial faces of the groups given up here, so the diameters are
            // taken anew from the group that stays.
            st_GetHoleFaceMinMaxDiameter(vpzGroup, dTol, dMaxDiameter, zTol.adTol[1], adT, adGroupD);
            st_SpanAxisOverHole(vpzGroup, dTol, dMaxDiameter, zTol.adTol[1], adT);
            st_ReplaceHole(ppzHole, vpzGroup, adGroupD, adT);
            return 0;
        }
        AX_RAISE("the hole's first face in no group");
    });
}

std::vector<AX_ELEMENT*> st_ShellsOfFace(AX_ELEMENT* pzFace)
{
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    const int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nUse, &apzUse);
    const std::vector<AX_ELEMENT*> vpzUse = sphole::Take(nUse, apzUse);
    if (iRc != 0)
        AX_RAISE("ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzShell;
    for (AX_ELEMENT* pzUse : vpzUse) {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzUse, &pzShell) != 0)
            AX_RAISE("ax_GetTFaceShell");
        // A face used twice by one shell lists that shell once, which matters to the caller, who
        // asks for exactly one.
        if (pzShell != nullptr && std::find(vpzShell.begin(), vpzShell.end(), pzShell) == vpzShell.end())
            vpzShell.push_back(pzShell);
    }
    return vpzShell;
}

int st_HoleTypeToDetect() { return sp_GetHoleTypeToDetect(); }

// Deletes the hole unless one of its faces is a target of simplification
// and no face before it carries a strong exclusion.
int st_RemoveSpecifiedHoleAttr(AX_ELEMENT** ppzHole)
{
    return KXU_GUARD_RC("st_RemoveSpecifiedHoleAttr", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(ppzHole != nullptr && *ppzHole != nullptr);
        // The hole goes unless a target face is found. A strongly excluded face settles it
        // wherever it stands in the list: target then weakly excluded keeps the hole, target then
        // strongly excluded deletes it.
        bool bKeep = false;
        for (AX_ELEMENT* pzFace : sphole::ReadHole(*ppzHole, nullptr, nullptr)) {
            int bNonTarget = 0, bStrong = 0;
            if (sp_IsNonTargetElement(pzFace, &bNonTarget, &bStrong) != 0)
                AX_RAISE("sp_IsNonTargetElement");
            if (bNonTarget == 0) {
                bKeep = true;
            } else if (bStrong != 0) {
                bKeep = false;
                break;
            }
        }
        if (!bKeep && ax_delatr(ppzHole) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}

int st_RemoveSpecifiedHoleAttrInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveSpecifiedHoleAttrInBody";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = sp_GetAllHoleAttrInBody(pzBody, &n, &apz);
        std::vector<AX_ELEMENT*> vpzHole = sphole::Take(n, apz);
        if (iRc != 0)
            AX_RAISE("sp_GetAllHoleAttrInBody");
        for (AX_ELEMENT* pzHole : vpzHole) {
            // One hole that fails is reported, and the remaining ones are still looked at.
            if (st_RemoveSpecifiedHoleAttr(&pzHole) != 0)
                ax_Warn(acName, 0, "st_RemoveSpecifiedHoleAttr");
        }
        return 0;
    });
}

// Drops the holes whose type is not to be detected.
void st_FilterHoleTypes(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_CheckHoleInBody";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetAllHoleAttrInBody(pzBody, &n, &apz);
    std::vector<AX_ELEMENT*> vpzHole = sphole::Take(n, apz);
    if (iRc != 0)
        AX_RAISE("sp_GetAllHoleAttrInBody");
    for (AX_ELEMENT* pzHole : vpzHole) {
        int iType = 0;
        // A hole whose type cannot be read stays, whatever the setting.
        if (st_GetHoleTypeProperty(pzHole, &iType) != 0) {
            ax_Warn(acName, 0, "st_GetHoleTypeProperty");
            continue;
        }
        if (!st_IsHoleType2BeDetected(iType) && ax_delatr(&pzHole) != 0)
            ax_Warn(acName, 0, "ax_delatr");
    }
}

struct st_HoleData {
    double dTol;
    double dDiameter;
};

// The per-face callback of the body walk.
int st_CheckHole(AX_ELEMENT* pzFace, int64_t lUserData)
{
    static const char* const acName = "st_CheckHole";
    // lUserData carries the address of the st_HoleData on sp_CheckHoleInBody's stack, which
    // outlives the walk.
    const st_HoleData* const pz = reinterpret_cast<const st_HoleData*>(lUserData);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 11, "ax_stfcpu");
    int bIsHole = 0;
    // Types are not filtered during the walk; sp_CheckHoleInBody does that afterwards for the body
    // as a whole.
    if (st_CheckOneHole(pzFace, pz->dTol, pz->dDiameter, false, &bIsHole) != 0) {
        ax_Warn(acName, 12, "st_CheckOneHole");
        return 12;
    }
    return 0;
}

} // namespace

bool st_IsHoleType2BeDetected(int iType)
{
    bool bDetect = false;
    KXU_GUARD_CLEAR("st_IsHoleType2BeDetected", "st_IsHoleType2BeDetected", [&] {
        // Setting 0 accepts the three types, 1 through holes and 2 blind ones, so a hole of type
        // other passes under 0 alone. An unknown type, or an exception before the answer, gives
        // false.
        const int iSetting = st_HoleTypeToDetect();
        if (iType == SP_HOLE_TYPE_OTHER)
            bDetect = iSetting == 0;
        else if (iType == SP_HOLE_TYPE_THROUGH)
            bDetect = iSetting == 0 || iSetting == 1;
        else if (iType == SP_HOLE_TYPE_BLIND)
            bDetect = iSetting == 0 || iSetting == 2;
    });
    return bDetect;
}

int st_CheckCircularHoleType(int nFace, AX_ELEMENT* const* apzFace, int* piType)
{
    return KXU_GUARD_RC("st_CheckCircularHoleType", SP_HOLE_RC_INTERNAL, [&]() -> int {
        AX_CHECK(piType != nullptr);
        *piType = SP_HOLE_TYPE_OTHER;
        // Negative codes mean that no type could be told and leave SP_HOLE_TYPE_OTHER in place: -1
        // without faces, -2 when the first face is not in exactly one shell. st_CheckOneHole takes
        // just positive codes as failures.
        if (nFace <= 0)
            return -1;
        AX_CHECK(apzFace != nullptr);
        const std::vector<AX_ELEMENT*> vpzHole(apzFace, apzFace + nFace);
        // One boundary loop means a single opening, so the other end is closed.
        if (sphole::BoundaryLoops(vpzHole).size() == 1) {
            *piType = SP_HOLE_TYPE_BLIND;
            return 0;
        }
        const std::vector<AX_ELEMENT*> vpzShell = st_ShellsOfFace(vpzHole.front());
        if (vpzShell.size() != 1)
            return -2;
        int nUse = 0;
        AX_ELEMENT** apzUse = nullptr;
        const int iRc = ax_GetAllElement(vpzShell.front(), AX_LIST_SHELL_TFACE, &nUse, &apzUse);
        const std::vector<AX_ELEMENT*> vpzUse = sphole::Take(nUse, apzUse);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        std::vector<AX_ELEMENT*> vpzRest;
        for (AX_ELEMENT* pzUse : vpzUse) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(pzUse, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetTFaceFace");
            // The second search drops repeats, since a face can be listed by two uses of the same
            // shell.
            if (std::find(vpzHole.begin(), vpzHole.end(), pzFace) != vpzHole.end() ||
                std::find(vpzRest.begin(), vpzRest.end(), pzFace) != vpzRest.end())
                continue;
            // A step of the hole found apart from this one (a counterbore
            // found from its lower step) is hole, not the part it opens in.
            AX_ELEMENT* pzOther = nullptr;
            if (sp_GetRelatedHoleAttr(pzFace, &pzOther) != 0)
                AX_RAISE("sp_GetRelatedHoleAttr");
            if (pzOther == nullptr)
                vpzRest.push_back(pzFace);
        }
        // Through means that the shell without its hole faces is still one connected piece. For a
        // block with one drilled hole these are the six outer faces, joined around the sides. A
        // rest that is empty or falls apart leaves the type at other.
        if (!vpzRest.empty() && sphole::ConnectedGroups(vpzRest).size() == 1)
            *piType = SP_HOLE_TYPE_THROUGH;
        return 0;
    });
}

int st_CheckOneHole(AX_ELEMENT* pzFace, double dTol, double dDiameter, bool bFilterType, int* pbIsHole)
{
    static const char* const acName = "st_CheckOneHole";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        if (pbIsHole == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbIsHole = 0;
        AX_ELEMENT* pzOwn = nullptr;
        if (sp_GetRelatedHoleAttr(pzFace, &pzOwn) != 0)
            return ax_Fail(acName, 11, "sp_GetRelatedHoleAttr");
        // A face taken by an earlier wall's growth is answered at once, so the faces of one hole
        // give one attribute in the body walk.
        if (pzOwn != nullptr) {
            *pbIsHole = 1;
            return 0;
        }
        int bCircular = 0, nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        double adD[2] = {}, adT[6] = {};
        const int iCircular = sp_IsCircularHole2(pzFace, dTol, dDiameter, &bCircular, &nFace, &apzFace, adD, adT);
        const std::vector<AX_ELEMENT*> vpzFace = sphole::Take(nFace, apzFace);
        if (iCircular != 0)
            return ax_Fail(acName, 21, "sp_IsCircularHole2");
        if (bCircular == 0 || vpzFace.empty())
            return 0;
        AX_ELEMENT* pzHole = nullptr;
        if (sp_CreateHoleAttr(static_cast<int>(vpzFace.size()), vpzFace.data(), adD, adT, &pzHole) != 0 ||
            pzHole == nullptr)
            return ax_Fail(acName, 31, "sp_CreateHoleAttr");
        // From here a failure leaves the face in no hole.
        const auto Drop = [&](int iCode, const char* acText) {
            ax_delatr(&pzHole);
            return ax_Fail(acName, iCode, acText);
        };
        // The growth replaces the attribute and updates pzHole; Drop holds pzHole by reference and
        // so deletes the current one.
        if (st_AddFacesToHole(dTol, dDiameter, &pzHole) != 0)
            return Drop(41, "st_AddFacesToHole");
        int nHole = 0;
        AX_ELEMENT** apzHole = nullptr;
        // The faces are read back from the attribute, because vpzFace still lists the wall from
        // before the growth.
        const int iRead = sp_GetInfoHoleAttr(pzHole, &nHole, &apzHole, nullptr, nullptr);
        const std::vector<AX_ELEMENT*> vpzHole = sphole::Take(nHole, apzHole);
        if (iRead != 0)
            return Drop(51, "sp_GetInfoHoleAttr");
        int iType = SP_HOLE_TYPE_OTHER;
        if (st_CheckCircularHoleType(static_cast<int>(vpzHole.size()), vpzHole.data(), &iType) > 0)
            return Drop(52, "st_CheckCircularHoleType");
        // An unwanted type is no failure: the hole is deleted and *pbIsHole stays 0.
        if (bFilterType && !st_IsHoleType2BeDetected(iType)) {
            ax_delatr(&pzHole);
            return 0;
        }
        if (st_SetHoleTypeProperty(pzHole, iType) != 0)
            ax_Warn(acName, 0, "st_SetHoleTypeProperty");
        *pbIsHole = 1;
        return 0;
    });
}

int sp_CheckHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, int iOption, int bCheckSurface)
{
    static const char* const acName = "sp_CheckHoleInBody";
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzBody, &bNonTarget, nullptr) != 0)
            AX_RAISE("sp_IsNonTargetElement");
        if (bNonTarget != 0)
            return 0;
        // Comes before the walk because the face tests branch on the surface type.
        if (bCheckSurface != 0 && ax_CheckSrfTypeInBody(pzBody, 0, 127) != 0)
            AX_RAISE("ax_CheckSrfTypeInBody");
        st_HoleData zData{dTol, dDiameter};
        if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_FACE, st_CheckHole, 0, reinterpret_cast<int64_t>(&zData)) != 0)
            AX_RAISE("ax_DoForAllWithData");
        // Setting 0 wants the three types, so there is nothing to filter. Filtering comes before
        // combining, so that unwanted holes are not merged into others.
        if (st_HoleTypeToDetect() != 0)
            st_FilterHoleTypes(pzBody);
        // The flag is true for option 0 and false for others, such as the 1 passed by
        // st_CheckHoleInBodyCallback.
        if (sp_CombineHoleAttrInBody(pzBody, iOption == 0) != 0)
            AX_RAISE("sp_CombineHoleAttrInBody");
        // Sizes are judged after combining, so a small step that has become part of a larger hole
        // is not judged on its own.
        if (sp_DeleteSmallHoleAttrInBody(pzBody, sp_GetHoleCheckValue()) != 0)
            AX_RAISE("sp_DeleteSmallHoleAttrInBody");
        // Comes last, so that target faces are looked up in the final face lists.
        if (st_RemoveSpecifiedHoleAttrInBody(pzBody) != 0)
            AX_RAISE("st_RemoveSpecifiedHoleAttrInBody");
        if (ax_GetDebugLevel() >= 6 && sp_ChangeColorInBody(pzBody) != 0)
            ax_Warn(acName, 0, "sp_ChangeColorInBody");
        return 0;
    });
}

int sp_CheckHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, int iOption)
{
    return sp_CheckHoleInBody(pzBody, dTol, dDiameter, iOption, 1);
}

int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dCircleDiameter, double dGeneralDiameter,
                              double dAngleTol, int bBuild, int bCheckFillet, int iCircularHole)
{
    static const char* const acName = "sp_CheckGeneralHoleInBody";
    // Asking for neither kind is reported but counts as success, and the body is not touched.
    if (dCircleDiameter <= 0.0 && dGeneralDiameter <= 0.0) {
        ax_ErrorClear(acName, 0, "circle and general diameter are zero", __FILE__, __LINE__);
        return 0;
    }
    return KXU_GUARD_RC(acName, SP_HOLE_RC_INTERNAL, [&]() -> int {
        int bNonTarget = 0;
        if (sp_IsNonTargetElement(pzBody, &bNonTarget, nullptr) != 0)
            AX_RAISE("sp_IsNonTargetElement");
        if (bNonTarget != 0)
            return 0;
        // Only the body being checked: the other bodies of the model are
        // not ours to repair.
        if (ax_ChecknutPreProcessInBody(pzBody) != 0)
            ax_Warn(acName, 0, "ax_ChecknutPreProcessInBody");
        // A failed round-hole pass does not keep the general holes from
        // being found.
        if (dCircleDiameter > 0.0 && sp_CheckHoleInBody(pzBody, dTol, dCircleDiameter, 0) != 0)
            ax_ErrorClear(acName, SP_HOLE_RC_INTERNAL, "sp_CheckHoleInBody", __FILE__, __LINE__);
        // Without a general diameter the round-hole pass was the whole job.
        if (dGeneralDiameter <= 0.0)
            return 0;
        // With bBuild at 0 no structure is built here, and the wall detection has to work on what
        // the body already has.
        if (bBuild != 0 && ax_CreateShellSbrepStructureInBody2(pzBody, dTol, sp_GetSbrepFilletRadius(), dAngleTol,
                                                               bCheckFillet, 1) != 0)
            AX_RAISE("ax_CreateShellSbrepStructureInBody2");
        if (ax_CalculateUVInBody(reinterpret_cast<_AX_BODY*>(pzBody), 2, 0, 0, 0) != 0)
            AX_RAISE("ax_CalculateUVInBody");
        bool bWall = false;
        if (st_DetectHoleWallByLocalSLoopShape(pzBody, &bWall) != 0)
            AX_RAISE("st_DetectHoleWallByLocalSLoopShape");
        // No wall found means nothing to classify; the holes of the round-hole pass stay.
        if (!bWall)
            return 0;
        if (st_ClassifyDetectedHoleType(pzBody, dGeneralDiameter, iCircularHole == 1) != 0)
            AX_RAISE("st_ClassifyDetectedHoleType");
        if (st_RemoveSpecifiedGeneralHoleAttrInBody(pzBody) != 0)
            AX_RAISE("st_RemoveSpecifiedGeneralHoleAttrInBody");
        if (ax_GetDebugLevel() >= 6 && sp_ChangeColorInBody(pzBody) != 0)
            ax_Warn(acName, 0, "sp_ChangeColorInBody");
        return 0;
    });
}

int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, double dAngleTol, int bBuild,
                              int bCheckFillet, int iCircularHole)
{
    // One diameter serves as the limit for round and for general holes.
    return sp_CheckGeneralHoleInBody(pzBody, dTol, dDiameter, dDiameter, dAngleTol, bBuild, bCheckFillet,
                                     iCircularHole);
}

int sp_CheckGeneralHoleInBody(AX_ELEMENT* pzBody, double dTol, double dDiameter, double dAngleTol, int bBuild,
                              int bCheckFillet)
{
    // Passes 1 for iCircularHole, which st_ClassifyDetectedHoleType receives as true.
    return sp_CheckGeneralHoleInBody(pzBody, dTol, dDiameter, dAngleTol, bBuild, bCheckFillet, 1);
}

int st_CheckGeneralHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData)
{
    const SP_GENERAL_HOLE_CHECK_RECORD* const pz = reinterpret_cast<const SP_GENERAL_HOLE_CHECK_RECORD*>(lUserData);
    if (pz == nullptr)
        return ax_Fail("st_CheckGeneralHoleInBodyCallback", 1, "NULL pointer");
    // The record's dFillet2 arrives as the angle tolerance, and its dDiameter limits both kinds of
    // hole.
    return sp_CheckGeneralHoleInBody(pzBody, pz->dTol, pz->dDiameter, pz->dFillet2, pz->bBuild, pz->bCheckFillet);
}

// Surface types checked first; neighbours combined whatever their axes.
int st_CheckHoleInBodyCallback(AX_ELEMENT* pzBody, int64_t lUserData)
{
    const SP_HOLE_CHECK_RECORD* const pz = reinterpret_cast<const SP_HOLE_CHECK_RECORD*>(lUserData);
    if (pz == nullptr)
        return ax_Fail("st_CheckHoleInBodyCallback", 1, "NULL pointer");
    return sp_CheckHoleInBody(pzBody, pz->dTol, pz->dDiameter, 1);
}
