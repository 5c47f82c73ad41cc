/*
 * Merges neighbouring faces of a body across their common edges, so that cylinders, cones,
 * spheres, tori and closed general surfaces end up without needless seams. The entry points pack
 * their arguments into one AX_REMOVE_SEAM_OPTION and reach ax_RemoveSeamInBody2, directly or
 * through a walk over the loaded bodies of the model. For each body st_RemoveSeamInBody removes
 * the seams of closed target faces, collects and filters the edges of their outer loops, and
 * merges across those kept, deleting either the rejected new face or its two parents. Stages hand
 * over element ids instead of pointers because merging deletes elements. With a nonzero
 * connectMode, a last walk over the vertices joins curves around merged faces, found by their
 * create status.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_rmsmcv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntLoopForRemoveSeamAll.h"
#include "vuq_cleaner/topology_repair/ax_mrgfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_GetElmRelatedPMI.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CheckNbfOpnClsForDiv.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cllpar.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Most of these values are compared with codes returned by geometry and element calls, so they
// have to stay equal to what those calls deliver. A surface type not listed here falls into the
// default case of st_FaceIsTarget and is not a target.
enum : int {
    ST_TYPE_FREE = 0,
    ST_TYPE_CYLINDER = 2,
    ST_TYPE_CONE = 3,
    ST_TYPE_SPHERE = 4,
    ST_TYPE_TORUS = 5,
    ST_TYPE_REVOLUTION = 6,
    ST_TYPE_TABULATED = 7,
    ST_TYPE_HELIX = 9,
    // st_CheckGeneralPeriodic turns down a closed direction with fewer control points than this,
    // so a direction with four points is refused before its rows are looked at.
    ST_MIN_CPT_CLOSED = 5,
    // The pole values are bits and can be combined: 3 means a pole at both ends.
    ST_POLE_START = 1,
    ST_POLE_END = 2,
    ST_LOOP_UNKNOWN = -1,
    ST_CREATE_STATUS_MERGED = 3,
    ST_TRIM_STATUS_TRIMMED = 1,
    ST_DISPLAY_ATTRIBUTES = 6,
    ST_MESSAGE_LEVEL = 6,
};

// Largest turn allowed where a row of control points crosses the seam: 0.5 degrees still counts as
// continuing, 1.5 degrees does not.
const double ST_LEG_ANGLE = 0.017453292519943295;     // 1 degree
// The same limit in two units. The degrees go into ax_CheckAngleBetweenSurfaces2 and the radians
// are compared with the angle it returns, so both must change together: 135 * pi / 180 = 2.3562.
const double ST_MERGE_ANGLE_DEG = 135.0;
const double ST_MERGE_ANGLE = 2.356194490192345;      // 135 degrees
// Used twice: as the limit for acute edge connections, and as the upper end of the kink range in
// st_CheckEdgesTangency.
const double ST_ACUTE_ANGLE_DEG = 10.0;
const double ST_RAD_TO_DEG = 57.29577951308232;

// Gives 0 when ax_getidx sets nothing. The id, unlike the pointer, can still be looked up after
// the element may have been deleted.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t i = 0;
    ax_getidx(pz, &i);
    return i;
}

// The run's messages show only above debug level 5.
void st_Show(int iKind, const char* acText)
{
    if (ax_GetDebugLevel() > 5)
        ax_ShowMessageString(iKind, ST_MESSAGE_LEVEL, acText);
}

// acFormat must contain exactly two int32_t conversions, filled with i1 and then i2. snprintf cuts
// the text after 255 characters.
void st_ShowPair(int iKind, const char* acFormat, int32_t i1, int32_t i2)
{
    char ac[256];
    std::snprintf(ac, sizeof ac, acFormat, i1, i2);
    st_Show(iKind, ac);
}

// Callers here need not tell the two closed codes apart; every value other than 1 and 2 counts as
// open.
bool st_IsClosedFlag(int i)
{
    return i == 1 || i == 2;
}

// Control point (i, j) of the surface in Cartesian form.
void st_Point(const NF_SURFACE* pz, int i, int j, double a[3])
{
    // Each control point takes four doubles and u runs fastest. With ucpnt = 5, point (1, 2)
    // starts at 4 * (1 + 2 * 5) = 44.
    const double* p = pz->cpnt + 4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(pz->ucpnt));
    // The coordinates are stored multiplied by the weight, so (2, 4, 6, 2) stands for the point
    // (1, 2, 3). A zero weight is read as 1 to keep the division defined.
    const double w = (p[3] != 0.0) ? p[3] : 1.0;
    for (int k = 0; k < 3; ++k)
        a[k] = p[k] / w;
}

// Whether the rows across the closed direction (bU: u) leave and enter the
// seam in one direction.
bool st_RowsContinue(const double adTol[3], const NF_SURFACE* pz, bool bU, int iOtherPole)
{
    // The legs below need at least two points along the closed direction; the callers guarantee
    // this through ST_MIN_CPT_CLOSED.
    const int nAlong = bU ? pz->ucpnt : pz->vcpnt;
    const int nRows = bU ? pz->vcpnt : pz->ucpnt;
    // A pole of the other direction shrinks the first or last row to one point, whose legs have no
    // length and would make the test fail. With six rows and poles at both ends, only rows 1 to 4
    // are tested.
    const int iFirst = (iOtherPole & ST_POLE_START) ? 1 : 0;
    const int iLast = (iOtherPole & ST_POLE_END) ? nRows - 2 : nRows - 1;
    for (int r = iFirst; r <= iLast; ++r) {
        double a0[3], a1[3], b0[3], b1[3];
        auto at = [&](int k, double a[3]) { bU ? st_Point(pz, k, r, a) : st_Point(pz, r, k, a); };
        at(0, a0);
        at(1, a1);
        at(nAlong - 2, b0);
        at(nAlong - 1, b1);
        // d1 is the leg leaving the seam and d2 the leg arriving at it. On a smooth closure both
        // point the same way, while a corner at the seam shows up as an angle between them.
        double d1[3], d2[3], l1 = 0, l2 = 0, dot = 0;
        for (int k = 0; k < 3; ++k) {
            d1[k] = a1[k] - a0[k];
            d2[k] = b1[k] - b0[k];
            l1 += d1[k] * d1[k];
            l2 += d2[k] * d2[k];
            dot += d1[k] * d2[k];
        }
        l1 = std::sqrt(l1);
        l2 = std::sqrt(l2);
        // A leg no longer than the tolerance has no reliable direction, so the row cannot prove
        // that the surface continues. This also keeps the division below away from zero.
        if (l1 <= adTol[0] || l2 <= adTol[0])
            return false;
        // Rounding can push the quotient slightly outside -1 to 1, where acos gives NaN. NaN is
        // not greater than ST_LEG_ANGLE, so without the clamp a row that turns straight back could
        // pass.
        const double c = std::fmax(-1.0, std::fmin(1.0, dot / (l1 * l2)));
        if (std::acos(c) > ST_LEG_ANGLE)
            return false;
    }
    return true;
}

// A failed check counts as not degenerate and its error is cleared, so the caller keeps the curve
// and goes on.
bool st_IsDegenerateUvc(AX_ELEMENT* pzUvc)
{
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) {
        erClear();
        return false;
    }
    return bDegen != 0;
}

// The two faces of an edge with exactly two uv-curves, with the loop of
// each uv-curve; false otherwise.
bool st_TwoFaces(AX_ELEMENT* pzEdge, AX_ELEMENT* apzFace[2], AX_ELEMENT* apzLoop[2])
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0) {
        erClear();
        return false;
    }
    // An edge with one uv-curve has no face on its other side, and one with three or more has no
    // single pair. Two uv-curves may still lie on the same face, so a caller that needs two
    // different faces has to compare them.
    if (nUvc != 2)
        return false;
    for (int i = 0; i < 2; ++i)
        if (ax_GetUvcLoop(zUvc[static_cast<size_t>(i)], &apzLoop[i]) != 0 || apzLoop[i] == nullptr ||
            ax_GetLoopFace(apzLoop[i], &apzFace[i]) != 0 || apzFace[i] == nullptr) {
            erClear();
            return false;
        }
    return true;
}

// Related when an edge shared with face 2 on face 1's first outer loop
// carries product manufacturing information.
int st_CheckRelatedPMIforCommonEdges(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int* pbRelated)
{
    static const char* const acName = "st_CheckRelatedPMIforCommonEdges";
    *pbRelated = 0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace1, &pzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    for (int k = 0; k < nUvc; ++k) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(zUvc[static_cast<size_t>(k)], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        AX_ELEMENT* apzFace[2] = {};
        AX_ELEMENT* apzLoop[2] = {};
        // An edge without exactly two uv-curves cannot be identified as shared with face 2, so it
        // is passed over and not reported as a failure.
        if (!st_TwoFaces(pzEdge, apzFace, apzLoop))
            continue;
        // One of the two uv-curves lies on pzLoop, because the edge was reached through it. The
        // face belonging to the other loop is therefore the neighbour.
        const AX_ELEMENT* pzPartner = (apzLoop[0] == pzLoop) ? apzFace[1] : apzFace[0];
        if (pzPartner != pzFace2)
            continue;
        int nPmi = 0;
        KutAxBlock<AX_ELEMENT*> zPmi;
        if (ax_GetElmRelatedPMI(pzEdge, &nPmi, zPmi.Out()) != 0)
            return ax_Fail(acName, 25, "ax_GetElmRelatedPMI");
        if (nPmi > 0) {
            *pbRelated = 1;
            return 0;
        }
    }
    return 0;
}

// Judges the surface under a merged face by comparing its closed directions with those of the two
// parents. *pbBad = 1 asks the caller to drop the merged face; a nonzero return means the question
// could not be answered.
int st_CheckNewBaseSurface(const double adTol[3], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT* pzMerged,
                           int* pbBad)
{
    static const char* const acName = "st_CheckNewBaseSurface";
    *pbBad = 0;
    int iTrim = 0, iCreate = 0;
    if (ax_GetFaceTrimStatus(pzMerged, &iTrim) != 0)
        return ax_Fail(acName, 6, "ax_GetFaceTrimStatus");
    if (ax_GetFaceCreateStatus(pzMerged, &iCreate) != 0)
        return ax_Fail(acName, 7, "ax_GetFaceCreateStatus");
    // A face that has both of these states is accepted without looking at its surface; all other
    // combinations go through the comparison below.
    if (iTrim == ST_TRIM_STATUS_TRIMMED && iCreate == ST_CREATE_STATUS_MERGED)
        return 0;
    AX_ELEMENT* apzFace[3] = {pzFace1, pzFace2, pzMerged};
    int aiU[3] = {}, aiV[3] = {};
    NF_SURFACE* pzMergedNbf = nullptr;
    for (int i = 0; i < 3; ++i) {
        NF_SURFACE* pz = nullptr;
        if (ax_GetFaceSurfGeometryPtr(apzFace[i], &pz) != 0 || pz == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
        if (gm_CheckNbfOpnClsForDiv(adTol, pz, &aiU[i], &aiV[i]) != 0)
            return ax_Fail(acName, 12, "gm_CheckNbfOpnClsForDiv");
        // The merged face comes last in apzFace, so after the loop this pointer holds its surface.
        pzMergedNbf = pz;
    }
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzMergedNbf, &iRot) != 0)
        return ax_Fail(acName, 15, "ac_GetNbfRotationParam");
    // The merged surface must have a rotation direction, 0 for u or 1 for v, and must be closed in
    // it. With iRot = 0 and aiU[2] = 0 it turns about an axis without closing, and the merge is
    // refused.
    if ((iRot != 0 && iRot != 1) || !st_IsClosedFlag(iRot == 0 ? aiU[2] : aiV[2])) {
        *pbBad = 1;
        return 0;
    }
    // A direction is newly closed when the merged surface closes there but neither parent did, as
    // when two half cylinders form a full one. If a parent was closed already, the merge added
    // nothing that needs checking.
    const bool bNewU = st_IsClosedFlag(aiU[2]) && !st_IsClosedFlag(aiU[0]) && !st_IsClosedFlag(aiU[1]);
    const bool bNewV = st_IsClosedFlag(aiV[2]) && !st_IsClosedFlag(aiV[0]) && !st_IsClosedFlag(aiV[1]);
    if (!bNewU && !bNewV)
        return 0;
    int iClosedU = 0, iClosedV = 0;
    if (ax_ckfccl3(pzMerged, 0, &iClosedU, &iClosedV) != 0)
        return ax_Fail(acName, 21, "ax_ckfccl3");
    // A newly closed surface is acceptable only if the face itself closes in that direction too.
    // Half cylinders with flags 0 and 0 that give a surface with flag 1 but a face with iClosedU =
    // 0 are refused.
    if ((bNewU && iClosedU != 1) || (bNewV && iClosedV != 1))
        *pbBad = 1;
    return 0;
}

// Looks from the neighbouring faces at the border of the merged face and sets *pbBad when one of
// their curves there meets its neighbour at an acute angle. It stops at the first such place.
int st_CheckEdgesAcuteCon(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT* pzMerged, int* pbBad)
{
    static const char* const acName = "st_CheckEdgesAcuteCon";
    if (pbBad == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBad = 0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetAllElement(pzMerged, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vEdge;
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(zLoop[static_cast<size_t>(l)], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 15, "ax_GetAllElement");
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvc[static_cast<size_t>(k)], &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 16, "ax_GetUvcEdge");
            int bDegen = 0;
            if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
                return ax_Fail(acName, 16, "ax_IsEdgeDegenCurve");
            bool bSeen = false;
            // An edge can come up more than once, for example through two uv-curves of the same
            // face, and needs testing only once.
            for (AX_ELEMENT* p : vEdge)
                bSeen = bSeen || p == pzEdge;
            if (bDegen == 0 && !bSeen)
                vEdge.push_back(pzEdge);
        }
    }
    const int aiUseUv3d[2] = {1, 1};
    for (AX_ELEMENT* pzEdge : vEdge) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 17, "ax_GetEdgeAllUvc");
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzUvc = zUvc[static_cast<size_t>(k)];
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                return ax_Fail(acName, 21, "ax_GetUvcFace");
            // The parents still exist while this runs, so their uv-curves can hang on the same
            // edges. They are left out, as is the merged face itself, and only outside neighbours
            // are judged.
            if (pzFace == pzFace1 || pzFace == pzFace2 || pzFace == pzMerged)
                continue;
            // Both ends of the uv-curve are tested, since the acute connection may be at either
            // one.
            for (int iTerminal : {1, 2}) {
                double dAngle = 0.0;
                int bAcute = 0;
                if (const int iRc = ax_CheckEdgesAcuteConnection(aiUseUv3d, pzUvc, iTerminal, ST_ACUTE_ANGLE_DEG,
                                                                 &dAngle, &bAcute)) {
                    // A connection that cannot be measured is logged and does not count against
                    // the merge.
                    ax_Warn(acName, iRc, "ax_CheckEdgesAcuteConnection");
                    continue;
                }
                if (bAcute != 0) {
                    *pbBad = 1;
                    return 0;
                }
            }
        }
    }
    return 0;
}

// Looks for vertices of the merged face where two edges run on almost, but not quite, in a
// straight line. One such shallow kink is enough to set *pbBad.
int st_CheckEdgesTangency(const double adTol[3], AX_ELEMENT* pzMerged, int* pbBad)
{
    static const char* const acName = "st_CheckEdgesTangency";
    if (pbBad == nullptr)
        return ax_Fail(acName, 5, "NULL pointer");
    *pbBad = 0;
    double dAngleTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 3, &dAngleTol) != 0)
        return ax_Fail(acName, 5, "ax_GetModelTolerance");
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (ax_GetFaceAllVertex(pzMerged, 1, &nVertex, zVertex.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllVertex");
    for (int v = 0; v < nVertex; ++v) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgesAroundVertex(zVertex[static_cast<size_t>(v)], &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 21, "ax_CollectAllEdgesAroundVertex");
        // Only a vertex joining exactly two edges is a plain point along a border; where more
        // edges meet, a kink is not judged.
        if (nEdge != 2)
            continue;
        double dAngle = 0.0;
        const int iRc = ax_CheckAngleBetweenEdgesAtVertex(zVertex[static_cast<size_t>(v)], nullptr, nullptr, &dAngle);
        // A negative code means no angle for this vertex, which is skipped with its error cleared;
        // a positive code ends the check as a failure.
        if (iRc < 0) {
            erClear();
            continue;
        }
        if (iRc > 0)
            return ax_Fail(acName, 22, "ax_CheckAngleBetweenEdgesAtVertex");
        // The edges run straight on at 180 degrees, so the kink is what is missing to that. With a
        // model tolerance of 1 degree and a tiny adTol[1], an angle of 175 gives a kink of 5 and
        // is bad, 179.9 gives 0.1 and counts as smooth, and 160 gives 20 and counts as a true
        // corner.
        const double dKink = 180.0 - dAngle * ST_RAD_TO_DEG;
        if (dKink > dAngleTol - adTol[1] && dKink < ST_ACUTE_ANGLE_DEG) {
            *pbBad = 1;
            return 0;
        }
    }
    return 0;
}

// Visitor for the vertex walk of ax_RemoveSeamInBody2. It acts only where at least one face with
// the merged create status meets the vertex, so curves elsewhere in the body stay as they are.
int st_ConnectTanCrvForMergedFace(AX_ELEMENT* pzVertex, int64_t lOption)
{
    static const char* const acName = "st_ConnectTanCrvForMergedFace";
    // lOption carries the address of the caller's option record as an integer, so that record has
    // to stay alive until the walk ends.
    const AX_REMOVE_SEAM_OPTION& z = *reinterpret_cast<const AX_REMOVE_SEAM_OPTION*>(lOption);
    double adTol[3] = {};
    ax_GetTol(adTol);
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetVertexAllFace(pzVertex, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllFace");
    int nMerged = 0;
    for (int f = 0; f < nFace; ++f) {
        int iCreate = 0;
        if (ax_GetFaceCreateStatus(zFace[static_cast<size_t>(f)], &iCreate) != 0)
            return ax_Fail(acName, 12, "ax_GetFaceCreateStatus");
        if (iCreate != ST_CREATE_STATUS_MERGED)
            continue;
        // The boundary flags of every merged face at the vertex are set before the curves are
        // joined below.
        if (ax_SetBoundaryFlagToFace(adTol, zFace[static_cast<size_t>(f)]) != 0)
            return ax_Fail(acName, 13, "ax_SetBoundaryFlagToFace");
        ++nMerged;
    }
    if (nMerged == 0)
        return 0;
    int bConnected = 0;
    if (ax_Connect2Curves2(pzVertex, -1.0, z.connectMode, 0, 1, 1, 1, 0, z.connectOption1, z.connectOption2, 0,
                           z.checkPmi, &bConnected, nullptr) != 0)
        return ax_Fail(acName, 21, "ax_Connect2Curves2");
    return 0;
}

// Works in stages: remove seams inside closed target faces, list the edges around the targets,
// filter them, merge across the rest, then clean up. A problem with a single face or edge usually
// just skips it; failures of the basic list and angle queries end the run.
int st_RemoveSeamInBody(AX_ELEMENT* pzBody, const AX_REMOVE_SEAM_OPTION& z)
{
    static const char* const acName = "st_RemoveSeamInBody";
    st_Show(AX_MESSAGE_STATUS, "  /ax_rmsmcv/ start to merge closed faces\n");
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nTarget = 0;
    KutAxBlock<AX_ELEMENT*> zTarget;
    if (st_CollectTargetFace(z.targetKinds, pzBody, &nTarget, zTarget.Out()) != 0)
        return ax_Fail(acName, 11, "st_CollectTargetFace");
    if (nTarget == 0)
        return 0;
    std::vector<AX_ELEMENT*> vFace(zTarget.Get(), zTarget.Get() + nTarget);

    st_Show(AX_MESSAGE_STATUS, "  /ax_rmsmcv/ start to count faces\n");
    // The loop variable is a reference so that a face pointer rewritten by
    // ax_RemoveSeamCurveInFace lands in vFace, which the edge stage reads next.
    for (AX_ELEMENT*& pzFace : vFace) {
        int bClosed = 0;
        if (ax_ckfccl2(pzFace, 0, &bClosed) != 0) {
            st_Show(AX_MESSAGE_ERROR, "Fail to Check Closed Face !!\n");
            erClear();
            continue;
        }
        if (bClosed == 0)
            continue;
        if (const int iRc = ax_RemoveSeamCurveInFace(1, &pzFace)) {
            ax_Warn(acName, iRc, "ax_RemoveSeamCurveInFace");
            continue;
        }
        if (const int iRc = ax_CleanRemovedSeamCurveInFace(pzFace))
            ax_Warn(acName, iRc, "ax_CleanRemovedSeamCurveInFace");
    }

    st_Show(AX_MESSAGE_STATUS, "  /ax_rmsmcv/ start to count edges\n");
    // Ids are kept because the merges below delete faces, and an edge pointer collected now may no
    // longer be valid when its turn comes.
    std::vector<int32_t> vEdgeId;
    for (AX_ELEMENT* pzFace : vFace) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 21, "ax_GetFaceFirstOuterLoop");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 21, "ax_GetAllElement");
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzEdge = nullptr;
            if (st_IsDegenerateUvc(zUvc[static_cast<size_t>(k)]) ||
                ax_GetUvcEdge(zUvc[static_cast<size_t>(k)], &pzEdge) != 0 || pzEdge == nullptr)
                continue;
            const int32_t iId = st_Id(pzEdge);
            bool bSeen = false;
            // An edge between two target faces is found from both sides; listing it once avoids
            // filtering and merging it twice.
            for (int32_t i : vEdgeId)
                bSeen = bSeen || i == iId;
            if (!bSeen)
                vEdgeId.push_back(iId);
        }
    }

    st_Show(AX_MESSAGE_STATUS, "  /ax_rmsmcv/ start to merge open faces\n");
    std::vector<int32_t> vKept;
    for (int32_t iEdgeId : vEdgeId) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iEdgeId);
        AX_ELEMENT* apzFace[2] = {};
        AX_ELEMENT* apzLoop[2] = {};
        if (pzEdge == nullptr || !st_TwoFaces(pzEdge, apzFace, apzLoop))
            continue;
        double dMin = 0, dMinParam = 0, dMax = 0, dMaxParam = 0;
        double adMinRecord[8] = {}, adMaxRecord[8] = {};
        const int iRc = ax_CheckAngleBetweenSurfaces2(adTol, ST_MERGE_ANGLE_DEG, pzEdge, &dMin, &dMinParam,
                                                      adMinRecord, &dMax, &dMaxParam, adMaxRecord);
        // A positive code ends the run, while a negative one only means that this edge gives no
        // usable angle and is left out.
        if (iRc > 0)
            return ax_Fail(acName, 31, "ax_CheckAngleBetweenSurfaces2");
        if (iRc < 0) {
            erClear();
            continue;
        }
        // The largest angle along the edge decides, so a single spot above 135 degrees is enough
        // to keep the two faces apart.
        if (dMax > ST_MERGE_ANGLE)
            continue;
        bool bSkip = false;
        // Both faces must use the edge on an outer loop. An edge on an inner loop, or on a loop
        // whose type cannot be found, is not merged across.
        for (int i = 0; i < 2 && !bSkip; ++i) {
            int iType = 0;
            if (const int iRcType = st_GetLoopType(apzLoop[i], apzFace[i], &iType)) {
                ax_Warn(acName, iRcType, "st_GetLoopType");
                bSkip = true;
            } else if (iType == AX_LOOP_INNER || iType == ST_LOOP_UNKNOWN) {
                bSkip = true;
            }
        }
        if (bSkip)
            continue;
        if (z.checkPmi != 0) {
            int bSame = 1;
            if (const int iRcPmi = ax_CheckElmsRelatedPMI(apzFace[0], apzFace[1], &bSame)) {
                ax_Warn(acName, iRcPmi, "ax_CheckElmsRelatedPMI");
                // If the PMI comparison fails, the faces are treated as equal, so a failed query
                // does not prevent the merge. The query for common edges below follows the same
                // rule with bRelated = 0.
                bSame = 1;
            }
            if (bSame == 0)
                continue;
            int bRelated = 0;
            if (const int iRcPmi = st_CheckRelatedPMIforCommonEdges(apzFace[0], apzFace[1], &bRelated)) {
                ax_Warn(acName, iRcPmi, "st_CheckRelatedPMIforCommonEdges");
                bRelated = 0;
            }
            if (bRelated != 0)
                continue;
        }
        // Faces that differ in display attributes stay separate, and a failed comparison leaves
        // them separate too.
        int bSame = 0;
        if (st_CompareDisplayAttributes(apzFace[0], apzFace[1], &bSame) != 0) {
            erClear();
            continue;
        }
        if (bSame != 0)
            vKept.push_back(iEdgeId);
    }

    std::vector<int32_t> vMerged;
    for (int32_t iEdgeId : vKept) {
        AX_ELEMENT* pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iEdgeId);
        AX_ELEMENT* apzFace[2] = {};
        AX_ELEMENT* apzLoop[2] = {};
        // Earlier merges may have changed this edge. If half cylinders A and B share edges 1 and
        // 2, merging at edge 1 gives C, and edge 2 is then either gone or has C on both sides;
        // both cases are passed over here.
        if (pzEdge == nullptr || !st_TwoFaces(pzEdge, apzFace, apzLoop) || apzFace[0] == apzFace[1])
            continue;
        const int32_t i1 = st_Id(apzFace[0]), i2 = st_Id(apzFace[1]);
        AX_ELEMENT* pzMerged = nullptr;
        // The merged face is built beside its parents, which stay in place until all checks have
        // passed. Up to then, rejecting a merge only means deleting the new face.
        if (ax_mrgfac(apzFace[0], apzFace[1], &pzMerged) != 0 || pzMerged == nullptr) {
            erClear();
            st_ShowPair(AX_MESSAGE_INFO, "  Failed merge face (%" PRId32 ") and (%" PRId32 ")\n", i1, i2);
            continue;
        }
        {
            char ac[256];
            std::snprintf(ac, sizeof ac, "  Face ID (%" PRId32 ") and (%" PRId32 ") merged into Face ID (%" PRId32 ")\n",
                          i1, i2, st_Id(pzMerged));
            st_Show(AX_MESSAGE_INFO, ac);
        }
        if (const int iRc = ax_RemoveSeamCurveInFace(0, &pzMerged)) {
            ax_Warn(acName, iRc, "ax_RemoveSeamCurveInFace");
            // The call may have cleared the pointer while failing, so there is not always a face
            // left to delete.
            if (pzMerged != nullptr)
                ax_dlfcal(0, pzMerged);
            continue;
        }
        if (z.checkSplitVertex != 0) {
            int bExists = 0;
            if (st_IsExistSplitVertexInSeamlessFace(pzMerged, &bExists) != 0)
                return ax_Fail(acName, 32, "st_IsExistSplitVertexInSeamlessFace");
            if (bExists != 0) {
                ax_dlfcal(0, pzMerged);
                st_ShowPair(AX_MESSAGE_WARNING,
                            "  Face ID (%" PRId32 ") and (%" PRId32
                            ") cannot merge because self-intersected loop was created.\n",
                            i1, i2);
                continue;
            }
        }
        if (z.checkNewSurface != 0) {
            int bBad = 0;
            // The three checks run in turn, each only if the one before neither failed nor found
            // something bad. A failure counts like a bad result, and the merged face is dropped.
            int iRc = st_CheckNewBaseSurface(adTol, apzFace[0], apzFace[1], pzMerged, &bBad);
            if (iRc == 0 && bBad == 0)
                iRc = st_CheckEdgesAcuteCon(apzFace[0], apzFace[1], pzMerged, &bBad);
            if (iRc == 0 && bBad == 0)
                iRc = st_CheckEdgesTangency(adTol, pzMerged, &bBad);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CheckNewBaseSurface");
            if (iRc != 0 || bBad != 0) {
                ax_dlfcal(0, pzMerged);
                st_ShowPair(AX_MESSAGE_WARNING,
                            "  Face ID (%" PRId32 ") and (%" PRId32
                            ") cannot merge because (nearly) self-intersecting surface was created.\n",
                            i1, i2);
                continue;
            }
        }
        // The merge is now final, so the parents go. From here on, edges still waiting in vKept
        // find the merged face when they are looked up again.
        if (const int iRc = ax_dlfcal(0, apzFace[0]))
            ax_Warn(acName, iRc, "ax_dlfcal");
        if (const int iRc = ax_dlfcal(0, apzFace[1]))
            ax_Warn(acName, iRc, "ax_dlfcal");
        vMerged.push_back(st_Id(pzMerged));
    }
    // A merged face can be a parent in a later merge: A and B give C, then C and D give E. C no
    // longer exists by then, its lookup finds nothing, and only E is cleaned.
    for (int32_t iId : vMerged)
        if (AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId))
            if (const int iRc = ax_CleanRemovedSeamCurveInFace(pzFace))
                ax_Warn(acName, iRc, "ax_CleanRemovedSeamCurveInFace");
    return 0;
}

// Adapter for the walk over bodies: it unpacks the option record behind lOption into the arguments
// of ax_RemoveSeamInBody2.
int st_RemoveSeamVisitor(AX_ELEMENT* pzBody, int64_t lOption)
{
    const AX_REMOVE_SEAM_OPTION& z = *reinterpret_cast<const AX_REMOVE_SEAM_OPTION*>(lOption);
    return ax_RemoveSeamInBody2(pzBody, z.targetKinds, z.checkSplitVertex, z.checkNewSurface, z.checkPmi,
                                z.connectMode, z.connectOption1, z.connectOption2);
}

// Turns the switch round: 1 when AX_SW_BREAK_CUSP_IN_UVC is 0, otherwise 0.
int st_DefaultConnectOption2()
{
    return ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
}

}  // namespace

// Cylinders, cones, spheres and tori are chosen by their bit in iTargetKinds alone. *pbTarget
// stays 0 for types not handled and when a query fails.
int st_FaceIsTarget(AX_ELEMENT* pzFace, int iTargetKinds, int* pbTarget)
{
    static const char* const acName = "st_FaceIsTarget";
    *pbTarget = 0;
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfType");
    switch (iType) {
    case ST_TYPE_SPHERE:
        *pbTarget = (iTargetKinds & AX_RMSEAM_SPHERE) != 0;
        break;
    case ST_TYPE_CYLINDER:
        *pbTarget = (iTargetKinds & AX_RMSEAM_CYLINDER) != 0;
        break;
    case ST_TYPE_CONE:
        *pbTarget = (iTargetKinds & AX_RMSEAM_CONE) != 0;
        break;
    case ST_TYPE_TORUS:
        *pbTarget = (iTargetKinds & AX_RMSEAM_TORUS) != 0;
        break;
    // Free-form, revolved, tabulated and helical surfaces share the general bit and must also
    // prove periodic, since their type does not say whether they close smoothly.
    case ST_TYPE_FREE:
    case ST_TYPE_REVOLUTION:
    case ST_TYPE_TABULATED:
    case ST_TYPE_HELIX:
        *pbTarget = (iTargetKinds & AX_RMSEAM_GENERAL) != 0 && st_CheckGeneralPeriodic(pz) != 0;
        break;
    default:
        break;
    }
    return 0;
}

// Returns yes or no, not an error code: a failing query is logged and answered with 0, so the face
// is simply not a target.
int st_CheckGeneralPeriodic(NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_CheckGeneralPeriodic";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0) {
        ax_Warn(acName, 1, "ax_GetTol");
        return 0;
    }
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0) {
        ax_Warn(acName, 2, "gm_CheckNbfOpnCls");
        return 0;
    }
    int iPoleU = 0, iPoleV = 0;
    if (ac_GetNbfPoleFlags(pzSurface, &iPoleU, &iPoleV) != 0) {
        ax_Warn(acName, 3, "ac_GetNbfPoleFlags");
        return 0;
    }
    // One smoothly closed direction is enough, and u is tried first. The rows across u are counted
    // along v, so it is the v poles that can collapse the first or last of them, and the other way
    // round below.
    if (st_IsClosedFlag(iU) && pzSurface->ucpnt >= ST_MIN_CPT_CLOSED && st_RowsContinue(adTol, pzSurface, true, iPoleV))
        return 1;
    if (st_IsClosedFlag(iV) && pzSurface->vcpnt >= ST_MIN_CPT_CLOSED && st_RowsContinue(adTol, pzSurface, false, iPoleU))
        return 1;
    return 0;
}

// On success the caller receives the array and owns it, even when *pnFace is 0. On failure the
// outputs stay 0 and null.
int st_CollectTargetFace(int iTargetKinds, AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "st_CollectTargetFace";
    *pnFace = 0;
    *pppzFace = nullptr;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    int n = 0;
    for (int f = 0; f < nFace; ++f) {
        int bTarget = 0;
        if (st_FaceIsTarget(zFace[static_cast<size_t>(f)], iTargetKinds, &bTarget) != 0)
            return ax_Fail(acName, 12, "st_FaceIsTarget");
        // Targets are moved to the front of the same array. n never passes f, so no unread entry
        // is overwritten: with B and D as targets among A, B, C, D, the array starts with B, D and
        // n is 2.
        if (bTarget != 0)
            zFace[static_cast<size_t>(n++)] = zFace[static_cast<size_t>(f)];
    }
    *pnFace = n;
    *pppzFace = zFace.Detach();
    return 0;
}

// Returns the stored loop type when there is one. Otherwise it works the type out in steps: the
// only loop of a face is outer, then the sign of the area decides, then a comparison with the
// first outer loop.
int st_GetLoopType(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, int* piType)
{
    static const char* const acName = "st_GetLoopType";
    if (ax_GetLoopType(pzLoop, piType) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopType");
    if (*piType != ST_LOOP_UNKNOWN)
        return 0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (nLoop == 1) {
        *piType = AX_LOOP_OUTER;
        return 0;
    }
    double dArea = 0.0;
    // A positive signed area means outer, so 3.5 gives an outer loop and -0.2 an inner one; an
    // area of exactly 0 counts as inner.
    if (ax_cllpar(AX_CLLPAR_SIGNED_AREA, pzLoop, &dArea) == 0) {
        *piType = dArea > 0.0 ? AX_LOOP_OUTER : AX_LOOP_INNER;
        return 0;
    }
    // A failed area calculation is not fatal because one more way remains, so its error is cleared
    // first.
    erClear();
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
    *piType = pzOuter == pzLoop ? AX_LOOP_OUTER : AX_LOOP_INNER;
    return 0;
}

// Compares the attribute kinds 0 to 5 and stops at the first difference. *pbSame becomes 1 only
// after all six agree.
int st_CompareDisplayAttributes(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int* pbSame)
{
    static const char* const acName = "st_CompareDisplayAttributes";
    *pbSame = 0;
    for (int iKind = 0; iKind < ST_DISPLAY_ATTRIBUTES; ++iKind) {
        int i1 = 0, i2 = 0;
        if (ax_GetFaceDispAttr(pzFace1, iKind, &i1) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceDispAttr");
        if (ax_GetFaceDispAttr(pzFace2, iKind, &i2) != 0)
            return ax_Fail(acName, 12, "ax_GetFaceDispAttr");
        if (i1 != i2)
            return 0;
    }
    *pbSame = 1;
    return 0;
}

// Finds a vertex where the loops of the face touch themselves or each other, by counting the edges
// there that belong to the face.
int st_IsExistSplitVertexInSeamlessFace(AX_ELEMENT* pzFace, int* pbExists)
{
    static const char* const acName = "st_IsExistSplitVertexInSeamlessFace";
    *pbExists = 0;
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllVertex");
    for (int v = 0; v < nVertex; ++v) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgesAroundVertex(zVertex[static_cast<size_t>(v)], &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 12, "ax_CollectAllEdgesAroundVertex");
        int nOnFace = 0;
        for (int e = 0; e < nEdge; ++e) {
            AX_ELEMENT* pzEdge = zEdge[static_cast<size_t>(e)];
            int bDegen = 0;
            if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
                return ax_Fail(acName, 12, "ax_IsEdgeDegenCurve");
            if (bDegen != 0)
                continue;
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
                return ax_Fail(acName, 12, "ax_GetEdgeAllUvc");
            for (int k = 0; k < nUvc; ++k) {
                AX_ELEMENT* pzOn = nullptr;
                const int iRc = ax_GetUvcFace(zUvc[static_cast<size_t>(k)], &pzOn);
                // A negative code skips only this uv-curve, a positive one ends the check.
                if (iRc > 0)
                    return ax_Fail(acName, 13, "ax_GetUvcFace");
                if (iRc < 0) {
                    erClear();
                    continue;
                }
                if (pzOn == pzFace) {
                    ++nOnFace;
                    // The edge is counted once even if both of its uv-curves lie on this face.
                    break;
                }
            }
        }
        // A simple loop brings two edges to a vertex. A loop shaped like an eight brings four to
        // its crossing point, which is above 2 and reported as a split vertex.
        if (nOnFace > 2) {
            *pbExists = 1;
            return 0;
        }
    }
    return 0;
}

int ax_RemoveSeamInBody2(AX_ELEMENT* pzBody, int iTargetKinds, int bCheckSplitVertex, int bCheckNewSurface,
                         int bCheckPmi, int iConnectMode, int iConnectOption1, int iConnectOption2)
{
    static const char* const acName = "ax_RemoveSeamInBody2";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        const AX_REMOVE_SEAM_OPTION z = {iTargetKinds, bCheckSplitVertex, bCheckNewSurface, bCheckPmi,
                                         iConnectMode, iConnectOption1,  iConnectOption2};
        // The result is not used and the error stack is cleared, so a failed division neither
        // stops the merging nor leaves an old error behind.
        ax_DivideSelfIntLoopForRemoveSeamInBody(pzBody, iTargetKinds);
        erClear();
        const int iRc = st_RemoveSeamInBody(pzBody, z);
        // With connectMode 0 no curves are joined and the vertex walk is left out.
        if (z.connectMode == 0)
            return iRc;
        // The walk receives the address of the local z, which is valid only until this function
        // returns.
        return ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_VERTEX, st_ConnectTanCrvForMergedFace, 0,
                                               reinterpret_cast<int64_t>(&z));
    });
}

// Short form for one body: the surface and PMI checks are off, and the connect settings come from
// the switches.
int ax_RemoveSeamInBody(AX_ELEMENT* pzBody, int iTargetKinds, int bCheckSplitVertex)
{
    return ax_RemoveSeamInBody2(pzBody, iTargetKinds, bCheckSplitVertex, 0, 0,
                                ax_GetSwitch(AX_SW_CONNECT_TAN_CRV_IN_REMOVE_SEAM, nullptr), 0, st_DefaultConnectOption2());
}

// Runs the same work on every loaded body of the model. The shorter forms below end here, each
// filling in more defaults.
int ax_rmsmcv4(int iTargetKinds, int bCheckSplitVertex, int bCheckNewSurface, int bCheckPmi, int iConnectMode,
               int iConnectOption1, int iConnectOption2)
{
    return KXU_GUARD_RC("ax_rmsmcv4", 99, [&] {
        const AX_REMOVE_SEAM_OPTION z = {iTargetKinds, bCheckSplitVertex, bCheckNewSurface, bCheckPmi,
                                         iConnectMode, iConnectOption1,  iConnectOption2};
        return ax_DoForAllLoadedBodyInModelWithDataPB(ax_GetModel(), st_RemoveSeamVisitor, 0,
                                                      reinterpret_cast<int64_t>(&z), 0, 100);
    });
}

// Leaves out the new surface and PMI checks.
int ax_rmsmcv3(int iTargetKinds, int bCheckSplitVertex, int iConnectMode, int iConnectOption1, int iConnectOption2)
{
    return ax_rmsmcv4(iTargetKinds, bCheckSplitVertex, 0, 0, iConnectMode, iConnectOption1, iConnectOption2);
}

// Takes the connect mode and the second connect option from the switches.
int ax_rmsmcv2(int iTargetKinds, int bCheckSplitVertex)
{
    return ax_rmsmcv3(iTargetKinds, bCheckSplitVertex, ax_GetSwitch(AX_SW_CONNECT_TAN_CRV_IN_REMOVE_SEAM, nullptr), 0,
                      st_DefaultConnectOption2());
}

// Also leaves out the split vertex check, so only the kinds of target faces remain to be chosen.
int ax_rmsmcv(int iTargetKinds)
{
    return ax_rmsmcv2(iTargetKinds, 0);
}
