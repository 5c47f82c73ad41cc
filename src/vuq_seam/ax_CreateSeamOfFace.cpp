/*
 * Cuts a face lying on a closed surface along its seam lines and replaces it with the new faces.
 * The public entries go through st_CreateSeamOfFaceWithOpt, which chooses tolerances and a
 * rotation method, or directly to st_CreateSeamOfFace, which does the work on one face. That
 * function alternates sp_IncrementRotation, which moves the seam of the base surface to another
 * trial position, with sp_ConvertSeamFace until a seam list results. Vertices, edges and new faces
 * are then built from the list in a fixed order, and the old face is deleted last. Four integers
 * kept by the caller carry the rotation state between passes, and the saved surfaces allow a
 * failed search to be undone.
 */
#include "vuq_seam/ax_CreateSeamOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/check/gm_CalcFullRevolution.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_seam/sm_AddSeamVertex.h"
#include "vuq_seam/sm_AttachVertexToNewEdge.h"
#include "vuq_seam/sm_CalcSeamInfo.h"
#include "vuq_seam/sm_CheckSeamRotateNeccesity.h"
#include "vuq_seam/sm_CreateNewSeamFaceVuq.h"
#include "vuq_seam/sm_CreateSeamCurveOnFace.h"
#include "vuq_seam/sm_CreateSeamCurveOnSurface.h"
#include "vuq_seam/sm_CreateSeamInfoVuq.h"
#include "vuq_seam/sm_PutBackBaseSurface.h"
#include "vuq_seam/sm_RotateBaseSurface.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_seam/sm_SeamTopology.h"
#include "vuq_seam/sm_SetSeamTerminalPoint.h"
#include "vuq_topology/seam_pole/ax_TrimTooLargeAnalyticSrf3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_ReverseFace.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Upper bound on the rotation passes for one face. sp_IncrementRotation normally ends the search
// earlier by returning an error once its positions are used up; reaching the bound is reported as
// error 90.
const int MAX_SEAM_PASS = 200;
const int FORM_CONE = 3;
const int FORM_TORUS = 5;

// Owns one NURBS surface and frees it on every return path. Pass it by address only: a copy would
// free the same surface twice.
struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Owns the pointer array alone; the faces it lists belong to the model and survive the destructor.
// st_HandOver empties it when the array passes to a caller.
struct FaceArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ~FaceArray() { ax_free(reinterpret_cast<void**>(&apz)); }
};

// The seam info list, freed on every way out.
struct SeamList {
    SM_SEAM_INFO_LIST* p = nullptr;
    ~SeamList() { freeSeamInfoList(&p); }
};

// Whether the face carries its seams already: for every closed direction an
// edge used twice by the face, once each way, lies on the seam line. Such a
// face is not cut again (the iso-line would meet the boundary along that
// edge, which the trimming cannot classify).
int st_FaceHasItsSeams(const double adTol[3], AX_ELEMENT* pzFace, bool* pbHas)
{
    *pbHas = false;
    // One curve is expected per seam line. A failure here returns 1 with *pbHas still false, which
    // the caller merely warns about before going on to cut the face.
    int n = 0;
    NW_CURVE** apzSeam = nullptr;
    int* aiDir = nullptr;
    if (sm_CreateSeamCurveOnSurface(adTol, pzFace, -1, &n, &apzSeam, &aiDir) != 0)
        return 1;
    ax_free(reinterpret_cast<void**>(&aiDir));
    // Each entry is one use of an edge by a loop, with its direction. After a failure the
    // remaining calls are skipped and placeholder entries may be added, but bAll is then false, so
    // they are not looked at.
    std::vector<std::pair<AX_ELEMENT*, int>> vUse;
    std::vector<AX_ELEMENT*> vLoop;
    int iRc = n > 0 ? sm_FaceLoops(pzFace, &vLoop) : 0;
    for (AX_ELEMENT* pzLoop : vLoop) {
        std::vector<AX_ELEMENT*> vUvc;
        if (iRc == 0)
            iRc = sm_LoopUvcs(pzLoop, &vUvc);
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            int iDir = 1;
            if (iRc == 0)
                iRc = sm_UvcWalk(pzUvc, &pzEdge, &iDir, nullptr, nullptr);
            vUse.emplace_back(pzEdge, iDir);
        }
    }
    // With n = 0 the answer is "no seams", not "all seams found", so a face without seam lines
    // continues on the normal path.
    bool bAll = n > 0 && iRc == 0;
    for (int i = 0; i < n && bAll; ++i) {
        bool bFound = false;
        for (size_t k = 0; k < vUse.size() && !bFound; ++k) {
            bool bBoth = false;
            // An edge counts as a seam only when another use of it runs the opposite way. Uses (E,
            // 1) and (E, -1) qualify; a single (E, 1), or (E, 1) twice, does not. The m != k test
            // keeps a use from pairing with itself.
            for (size_t m = 0; m < vUse.size(); ++m)
                bBoth = bBoth || (m != k && vUse[m].first == vUse[k].first && vUse[m].second == -vUse[k].second);
            NW_CURVE* pzCurve = nullptr;
            int bOn = 0;
            if (bBoth && ax_GetEdgeGeometryPtr(vUse[k].first, &pzCurve) == 0 && pzCurve != nullptr &&
                gm_CheckOnNbs(adTol, adTol[2], pzCurve, apzSeam[i], &bOn) == 0 && bOn)
                bFound = true;
        }
        // One seam line without a matching edge ends the search: a surface closed both ways with
        // only one seam present still has to be cut.
        bAll = bFound;
    }
    ac_FreeNbcArray2(n, &apzSeam);
    *pbHas = bAll;
    return iRc;
}

// A failed seam creation takes out what it made: the seam edges and the
// new vertices at their ends that no face edge uses.
void st_RemoveSeamElements(SM_SEAM_INFO_LIST* pzList, const std::vector<AX_ELEMENT*>& vFaceVertex, bool bAttached)
{
    if (pzList == nullptr)
        return;
    // Two seams can share an end vertex, so duplicates are filtered out; otherwise the same vertex
    // would be deleted twice.
    std::vector<AX_ELEMENT*> vNew;
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext)
        for (AX_ELEMENT* pz : {p->pzStartVertex, p->pzEndVertex})
            if (pz != nullptr && std::find(vFaceVertex.begin(), vFaceVertex.end(), pz) == vFaceVertex.end() &&
                std::find(vNew.begin(), vNew.end(), pz) == vNew.end())
                vNew.push_back(pz);
    // Unattached vertices go by themselves; attached ones with their edges.
    if (!bAttached)
        for (AX_ELEMENT* pz : vNew)
            ax_delvtx(&pz);
    // The list outlives these elements until its holder frees it, so the vertex pointers are
    // cleared to avoid leaving references to deleted vertices.
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        if (p->pzSeamEdge != nullptr)
            ax_deledg(&p->pzSeamEdge);
        p->pzStartVertex = p->pzEndVertex = nullptr;
    }
}

// Fits a new face of a conical surface to a trimmed analytic cone. The surface may carry another
// type by now, so it is marked as a cone for the duration of the work and gets its former type
// back at the end. A failure to attach the analytic form is only a warning, and the net is then
// kept as it is.
int st_ModifyFaceConeSurface(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_ModifyFaceConeSurface";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    int iForm = 0;
    if (ac_GetNbfType(pzSurface, &iForm) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (iForm != FORM_CONE && ac_SetNbfType(pzSurface, FORM_CONE) != 0)
        return ax_Fail(NAME, 13, "ac_SetNbfType");
    if (gm_AttachAnalyticSurface(adTol, pzSurface) == 0) {
        const int aiSeam[3] = {0, 0, 0};
        if (ax_TrimTooLargeAnalyticSrf3(pzFace, 2, 1, 0, aiSeam) != 0)
            ax_Warn(NAME, 21, "ax_TrimTooLargeAnalyticSrf2");
        // Trimming may give the face another surface, so the pointer is fetched again before the
        // type is written back through it.
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 22, "ax_GetFaceSurfGeometryPtr");
    } else {
        ax_Warn(NAME, 20, "gm_AttachAnalyticSurface2");
    }
    if (iForm != FORM_CONE && ac_SetNbfType(pzSurface, iForm) != 0)
        return ax_Fail(NAME, 31, "ac_SetNbfType");
    return 0;
}

// Deletes the face and then its surface element, provided no other face still uses that element.
int st_DeleteOldFace(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_DeleteOldFace";
    // The surface element must be looked up first, because the deleted face can no longer be asked
    // for it.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        return ax_Fail(NAME, 11, "ax_GetFaceTSur");
    if (ax_delfac(1, pzFace) != 0)
        return ax_Fail(NAME, 12, "ax_delfac");
    if (pzTSur == nullptr)
        return 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetTSurAllFace(pzTSur, &n, &apz) != 0)
        return ax_Fail(NAME, 21, "ax_GetTSurAllFace");
    // Only the count matters here, so the array is released at once. n = 0 means the deleted face
    // was the last user.
    ax_free(reinterpret_cast<void**>(&apz));
    if (n == 0 && ax_deltsr(pzTSur) != 0)
        return ax_Fail(NAME, 22, "ax_deltsr");
    return 0;
}

// The face goes onto the whole torus behind its surface, so that the seam
// steps see the full turn.
int st_PrepareNurbsOfVortexTorus(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_PrepareNurbsOfVortexTorus";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    SurfaceHolder zFull;
    if (const int iRc = gm_CalcFullRevolution(adTol, pzSurface, &zFull.p); iRc != 0)
        return ax_Fail(NAME, iRc, "gm_CalcFullRevolution");
    if (const int iRc = ax_ReplaceFaceBaseSurface(pzFace, zFull.p); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_ReplaceFaceBaseSurface");
    // The full net has parameters of its own: the uv curves are made anew.
    if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_CreateUVCurveOnFace");
    return 0;
}

// Changes tolerances 0 and 2 of the current model and leaves 1 alone. The callers here pass twice
// the working tolerance and the tolerance itself: 0.01 gives 0.02 and 0.01. Nothing is restored
// here, so the change lasts until the caller's KevAutoRestoreTolerance goes out of scope.
void st_SetModelTolerances(double dTol0, double dTol2)
{
    _AX_MODEL* pzModel = ax_GetModel();
    ax_SetModelTolerance(pzModel, 0, dTol0);
    ax_SetModelTolerance(pzModel, 2, dTol2);
}

// Every output is optional. Clearing them first means that an early error return leaves a zero
// count and a null array rather than whatever the caller had there.
void st_Clear(int* pn, AX_ELEMENT*** ppz, int* pStatus, int* pbBoth)
{
    if (pn != nullptr)
        *pn = 0;
    if (ppz != nullptr)
        *ppz = nullptr;
    if (pStatus != nullptr)
        *pStatus = 0;
    if (pbBoth != nullptr)
        *pbBoth = 0;
}

// Hands the new faces over; the caller who did not ask for them leaves
// them in the model only.
void st_HandOver(FaceArray* pzFaces, int* pn, AX_ELEMENT*** ppz)
{
    // The count has to be copied before it is zeroed below.
    if (pn != nullptr)
        *pn = pzFaces->n;
    // Clearing the holder's pointer is what transfers ownership, since its destructor would
    // otherwise free the array the caller just received. With ppz null the pointer stays in the
    // holder and the array is freed there.
    if (ppz != nullptr) {
        *ppz = pzFaces->apz;
        pzFaces->apz = nullptr;
    }
    pzFaces->n = 0;
}

} // namespace

// Detects a torus whose two radii agree within dTol, so that its surface runs through its own
// centre, and whose face has a vertex at that centre. With dTol 0.01, radii 10 and 9.995 pass the
// first test (difference 0.005), and a vertex 0.004 from the origin then sets the flag. Other
// surface types return 0 with the flag clear.
int st_SholdCallOnlySeamingAlong1Dir(double dTol, AX_ELEMENT* pzFace, int* pbOnly1Dir)
{
    static const char* const NAME = "st_SholdCallOnlySeamingAlong1Dir";
    if (pbOnly1Dir == nullptr || pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbOnly1Dir = 0;
    NF_SURFACE* pzSurface = nullptr;
    int iForm = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    if (ac_GetNbfType(pzSurface, &iForm) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    if (iForm != FORM_TORUS)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    // Only a positive result is treated as an error; zero and negative results both go on to the
    // torus query, which has its own check.
    if (const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface); iRc > 0)
        return ax_Fail(NAME, iRc, "gm_AttachAnalyticSurface");
    NF_TORUS* pzTorus = nullptr;
    if (const int iRc = ac_GetNbfTorus(pzSurface, &pzTorus); iRc != 0 || pzTorus == nullptr) {
        ax_ErrorClear(NAME, iRc != 0 ? iRc : 21, "failed to get torus analytic expression", __FILE__, __LINE__);
        return iRc != 0 ? iRc : 21;
    }
    if (std::fabs(pzTorus->majrad - pzTorus->minrad) > dTol)
        return 0;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetFaceAllVertex(pzFace, 1, &n, &apz) != 0)
        return ax_Fail(NAME, 31, "ax_GetFaceAllVertex");
    int iRc = 0;
    for (int i = 0; i < n && *pbOnly1Dir == 0; ++i) {
        double p[3];
        if (ax_GetVertexGeometry(apz[i], p) != 0) {
            // Leaves the loop instead of returning, so that the vertex array is still freed below.
            iRc = ax_Fail(NAME, 32, "ax_GetVertexGeometry");
            break;
        }
        if (sm_Distance(p, pzTorus->origin) < dTol)
            *pbOnly1Dir = 1;
    }
    ax_free(reinterpret_cast<void**>(&apz));
    return iRc;
}

// Does the complete job for one face at the current tolerances. Success with *pStatus = 2 means
// the face was replaced and pzFace is no longer to be used; success with 0 means no cut was needed
// and the face remains. On failure *pStatus also stays 0 and no faces are handed over.
// iMethodForBothClosed is passed to sp_IncrementRotation and matters only for surfaces closed both
// ways.
int st_CreateSeamOfFace(double dTol, double dTol2, AX_ELEMENT* pzFace, int iMode, int iMethodForBothClosed,
                        int iRetry, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus, int* pbBothClosed)
{
    static const char* const NAME = "st_CreateSeamOfFace";
    st_Clear(pnNewFace, ppNewFace, pStatus, pbBothClosed);
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    // The seam steps below all use the third tolerance in place of the first. The cone branch
    // reads a fresh set because this one is already altered.
    adTol[0] = adTol[2];

    NF_SURFACE* pzSurface = nullptr;
    int iForm = 0;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    if (ac_GetNbfType(pzSurface, &iForm) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfType");
    bool bHasSeams = false;
    if (st_FaceHasItsSeams(adTol, pzFace, &bHasSeams) != 0)
        ax_Warn(NAME, 15, "st_FaceHasItsSeams");
    if (bHasSeams)
        return 0;
    bool bCone = false;
    if (iForm == FORM_CONE) {
        double adFresh[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adFresh) == 0 && gm_AttachAnalyticSurface(adFresh, pzSurface) == 0) {
            // Remembered past the cutting, so that each new face is given the same cone treatment
            // by st_ModifyFaceConeSurface.
            bCone = true;
            const int aiSeam[3] = {0, 0, 0};
            if (ax_TrimTooLargeAnalyticSrf3(pzFace, 2, 0, 0, aiSeam) != 0)
                ax_Warn(NAME, 13, "ax_TrimTooLargeAnalyticSrf2");
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
        } else {
            ax_Warn(NAME, 14, "gm_AttachAnalyticSurface2");
        }
    }
    // Cylinders, cones, spheres and tori keep their NURBS net: recomputing
    // it from the analytic form waits for the geometry subsystem.
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 30, "ax_GetFaceSurfGeometryPtr");
    if (gm_AttachAnalyticSurface(adTol, pzSurface) > 0)
        ax_Warn(NAME, 31, "gm_AttachAnalyticSurface");
    if (ac_GetNbfType(pzSurface, &iForm) != 0)
        return ax_Fail(NAME, 40, "ac_GetNbfType");
    int iSavedForm = -1;
    if (iForm == FORM_TORUS) {
        // The seam steps treat the torus as free-form.
        ac_UpdateNbfAnalytic(pzSurface, nullptr);
        // The type is kept here so that it can be written to the new faces, and also to the old
        // face if that survives.
        iSavedForm = FORM_TORUS;
        ac_SetNbfType(pzSurface, 0);
    }
    // zSaved is the surface before any rotation and serves to undo a failed search. zRotationSaved
    // is filled later by sp_IncrementRotation, which returns to it between its own stages.
    SurfaceHolder zSaved, zRotationSaved;
    if (ax_CopyFaceSurfGeometry(pzFace, &zSaved.p) != 0 || zSaved.p == nullptr) {
        if (iSavedForm != -1)
            ac_SetNbfType(pzSurface, iSavedForm);
        return ax_Fail(NAME, 45, "ax_CopyFaceSurfGeometry");
    }
    // Must be collected before the seam steps add vertices: the clean-up regards any seam end
    // vertex not listed here as newly made.
    std::vector<AX_ELEMENT*> vFaceVertex;
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetFaceAllVertex(pzFace, 1, &n, &apz) == 0)
            vFaceVertex.assign(apz, apz + (apz != nullptr ? n : 0));
        ax_free(reinterpret_cast<void**>(&apz));
    }

    SeamList zList;
    FaceArray zFaces;
    int iRc = 0, iStatus = 0;
    bool bAttached = false;
    // The steps after the copy of the surface; every way out passes the
    // clean-up below.
    [&] {
        // -1 marks a search that has not begun. These values must persist through all passes,
        // since sp_IncrementRotation keeps no state of its own.
        int iRotatedU = -1, iRotatedV = -1, iDirState = -1, iTryCount = 0;
        bool bFound = false;
        for (int iPass = 0; iPass < MAX_SEAM_PASS && !bFound; ++iPass) {
            // The V flag is passed before the U flag, matching the signature. Both are int
            // pointers, so a swap would compile unnoticed.
            if (sp_IncrementRotation(adTol, dTol, dTol2, pzFace, iMethodForBothClosed, &iRotatedV, &iRotatedU,
                                     &iDirState, &iTryCount, &zRotationSaved.p, pbBothClosed) != 0) {
                // iStatus is still 0 here, so no seam elements need removing and putting the
                // surface back is enough. Code 65 means that even this failed, 70 that the search
                // simply ended.
                iRc = sm_PutBackBaseSurface(pzFace, zSaved.p) != 0 ? ax_Fail(NAME, 65, "ax_ReplaceFaceBaseSurface")
                                                                       : ax_Fail(NAME, 70, "sp_IncrementRotation");
                return;
            }
            int iConvert = sp_ConvertSeamFace(adTol, dTol, pzFace, iMode, iDirState, &zList.p);
            // With iRetry set, a face reported as reversed is turned round and converted once more
            // within the same pass. The first list is freed beforehand because the second call
            // writes a new one to the same pointer.
            if (iConvert == SM_NO_SEAM_REVERSED && iRetry) {
                if (ax_ReverseFace(pzFace) == 0) {
                    freeSeamInfoList(&zList.p);
                    iConvert = sp_ConvertSeamFace(adTol, dTol, pzFace, iMode, iDirState, &zList.p);
                } else {
                    // iConvert is still nonzero, so a failed reversal counts as an ordinary failed
                    // pass.
                    erClear();
                }
            }
            if (iConvert == 0) {
                bFound = true;
                break;
            }
            // A failed position is expected during the search. Its errors and partial list are
            // dropped so that the next position starts clean.
            erClear();
            freeSeamInfoList(&zList.p);
        }
        if (!bFound) {
            iRc = ax_Fail(NAME, 90, "too many iteration");
            return;
        }
        // The conversion succeeded without finding a seam to add. iStatus remains 0, so the
        // function returns success and keeps the original face.
        if (zList.p == nullptr || zList.p->nCount == 0)
            return;
        // The stage decides the clean-up: 0 means no seam elements yet, 1 that seam edges and
        // vertices may exist and must be removed on failure, 2 that building the new faces has
        // begun and removal is no longer attempted.
        iStatus = 1;
        if (sm_SetSeamTerminalPoint(adTol, zList.p) != 0) {
            iRc = ax_Fail(NAME, 210, "sm_SetSeamTerminalPoint");
            return;
        }
        if (sm_CalcSeamInfo(adTol, pzFace, zList.p) != 0) {
            iRc = ax_Fail(NAME, 220, "sm_CalcSeamInfo");
            return;
        }
        if (sm_AddSeamVertex(adTol, dTol, pzFace, zList.p) != 0) {
            iRc = ax_Fail(NAME, 310, "sm_AddSeamVertex");
            return;
        }
        // Set before the call, so that a failure halfway through attaching is handled as attached
        // and vertices already tied to an edge are not deleted separately.
        bAttached = true;
        if (sm_AttachVertexToNewEdge(zList.p) != 0) {
            iRc = ax_Fail(NAME, 410, "sm_AttachVertexToNewEdge");
            return;
        }
        iStatus = 2;
        if (sm_CreateNewSeamFaceVuq(adTol, pzFace, iSavedForm, zList.p, &zFaces.n, &zFaces.apz) != 0) {
            iRc = ax_Fail(NAME, 510, "sm_CreateNewSeamFaceVuq");
            return;
        }
        for (int i = 0; i < zFaces.n; ++i) {
            if (bCone && st_ModifyFaceConeSurface(zFaces.apz[i]) != 0)
                ax_Warn(NAME, 520, "st_ModifyFaceConeSurface");
            NF_SURFACE* pzNew = nullptr;
            if (iSavedForm != -1 && ax_GetFaceSurfGeometryPtr(zFaces.apz[i], &pzNew) == 0 && pzNew != nullptr)
                ac_SetNbfType(pzNew, iSavedForm);
        }
    }();

    // Runs on success and failure alike, before the old face may be deleted. The pointer is
    // fetched again because rotation can have replaced the surface.
    if (iSavedForm != -1 && ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) == 0 && pzSurface != nullptr)
        ac_SetNbfType(pzSurface, iSavedForm);
    if (iRc != 0) {
        // Before the new faces nothing of the seams may stay behind; once
        // faces are traced, the old face is kept so that nothing is lost.
        if (iStatus == 1)
            st_RemoveSeamElements(zList.p, vFaceVertex, bAttached);
        return iRc;
    }
    if (iStatus == 2) {
        // The old face goes only after the new ones are complete. Failing to delete it is a
        // warning, and the new faces are handed over regardless.
        if (st_DeleteOldFace(pzFace) != 0)
            ax_Warn(NAME, 610, "st_DeleteOldFace");
        st_HandOver(&zFaces, pnNewFace, ppNewFace);
        if (pStatus != nullptr)
            *pStatus = 2;
    }
    return 0;
}

// Chooses how to call st_CreateSeamOfFace. A torus touching its own centre is cut with method 1;
// two or more positive tolerances are tried in turn with method 2; anything else gets a single run
// with method 0. The model tolerances are changed along the way, and zGuard covers all the returns
// that follow it.
int st_CreateSeamOfFaceWithOpt(AX_ELEMENT* pzFace, int iMode, int nTol, const double* adTol, double dTol,
                               double dTol2, int iRetry, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus)
{
    static const char* const NAME = "st_CreateSeamOfFaceWithOpt";
    st_Clear(pnNewFace, ppNewFace, pStatus, nullptr);
    if (pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    vuq::KevAutoRestoreTolerance zGuard(true);
    const double t0 = (nTol >= 1 && adTol != nullptr) ? adTol[0] : -1.0;
    int iRc = 0, iStatus = 0, bBoth = 0;
    bool bPushed = false;
    if (nTol >= 1 && adTol != nullptr && t0 > 0.0) {
        // Has to come before st_SetModelTolerances, which would overwrite the tolerance being
        // read. The replaced value is then used in all the branches below.
        if (dTol < 0.0 && ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
            return ax_Fail(NAME, 10, "ax_GetModelTolerance");
        int bOnly1Dir = 0;
        if (st_SholdCallOnlySeamingAlong1Dir(t0, pzFace, &bOnly1Dir) != 0) {
            ax_Warn(NAME, 11, "st_SholdCallOnlySeamingAlong1Dir");
            bOnly1Dir = 0;
        }
        if (bOnly1Dir) {
            if (st_PrepareNurbsOfVortexTorus(pzFace) != 0)
                ax_Warn(NAME, 12, "st_PrepareNurbsOfVortexTorus");
            st_SetModelTolerances(2.0 * t0, t0);
            FaceArray z;
            iRc = st_CreateSeamOfFace(dTol, dTol2, pzFace, iMode, 1, iRetry, &z.n, &z.apz, &iStatus, &bBoth);
            if (iRc == 0) {
                // The new faces go onto the full torus again. When no cut was made, the original
                // face receives that treatment instead.
                for (int i = 0; i < z.n; ++i)
                    if (st_PrepareNurbsOfVortexTorus(z.apz[i]) != 0)
                        ax_Warn(NAME, 13, "st_PrepareNurbsOfVortexTorus");
                if (z.n == 0 && st_PrepareNurbsOfVortexTorus(pzFace) != 0)
                    ax_Warn(NAME, 13, "st_PrepareNurbsOfVortexTorus");
                st_HandOver(&z, pnNewFace, ppNewFace);
                erClear();
            } else {
                ax_Fail(NAME, iRc, "st_CreateSeamOfFace");
            }
            if (pStatus != nullptr && iStatus != 0)
                *pStatus = iStatus;
            return iRc;
        }
    }
    if (nTol >= 2 && adTol != nullptr && adTol[0] > 0.0 && adTol[1] > 0.0) {
        int iFirstForm = -1, bFirstBoth = 0;
        // Stops at the first tolerance that is not positive: {0.01, 0.05, 0.0, 0.1} runs 0.01 and
        // 0.05 and never reaches 0.1.
        for (int i = 0; i < nTol && adTol[i] > 0.0; ++i) {
            st_SetModelTolerances(2.0 * adTol[i], adTol[i]);
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(NAME, 20, "ax_GetFaceSurfGeometryPtr");
            // A failed run can leave the surface with another type, so later runs start from the
            // type seen before the first one.
            if (i == 0)
                ac_GetNbfType(pzSurface, &iFirstForm);
            else
                ac_SetNbfType(pzSurface, iFirstForm);
            // Method 2 gives up on a doubly closed surface instead of falling back to one
            // direction, which lets the next tolerance be tried first.
            iRc = st_CreateSeamOfFace(dTol, dTol2, pzFace, iMode, 2, iRetry, pnNewFace, ppNewFace, &iStatus, &bBoth);
            if (i == 0)
                bFirstBoth = bBoth;
            if (iRc == 0 || iStatus != 0)
                break;
        }
        // Last resort after all tolerances failed: back to the first tolerance and one direction
        // at a time. It applies only if the first run found the surface closed both ways, as
        // method 1 changes nothing otherwise.
        if (iRc != 0 && iStatus == 0 && bFirstBoth) {
            st_SetModelTolerances(2.0 * t0, t0);
            iRc = st_CreateSeamOfFace(dTol, dTol2, pzFace, iMode, 1, iRetry, pnNewFace, ppNewFace, &iStatus, &bBoth);
            if (iRc != 0) {
                ax_Fail(NAME, iRc, "st_CreateSeamOfFace");
                bPushed = true;
            }
        }
    } else {
        // Without a positive tolerance from the caller the model's own values stay in force.
        if (t0 > 0.0)
            st_SetModelTolerances(2.0 * t0, t0);
        iRc = st_CreateSeamOfFace(dTol, dTol2, pzFace, iMode, 0, iRetry, pnNewFace, ppNewFace, &iStatus, &bBoth);
        if (iRc != 0) {
            ax_Fail(NAME, iRc, "st_CreateSeamOfFace");
            bPushed = true;
        }
    }
    // Success may come after failed tries, whose entries should not remain on the error stack.
    if (!bPushed && iRc == 0)
        erClear();
    if (pStatus != nullptr)
        *pStatus = iStatus;
    return iRc;
}

int ax_CreateSeamOfFace(AX_ELEMENT* pzFace, int nTol, const double* adTol, double dTol, int iRetry, int* pnNewFace,
                        AX_ELEMENT*** ppNewFace, int* pStatus)
{
    static const char* const NAME = "ax_CreateSeamOfFace";
    return KXU_GUARD_RC(NAME, 99, [&] {
        if (pzFace == nullptr) {
            st_Clear(pnNewFace, ppNewFace, pStatus, nullptr);
            return ax_Fail(NAME, 1, "NULL pointer");
        }
        return st_CreateSeamOfFaceWithOpt(pzFace, 1, nTol, adTol, dTol, -1.0, iRetry, pnNewFace, ppNewFace, pStatus);
    });
}

// Unlike ax_CreateSeamOfFace it leaves mode and dTol2 to the caller, but it passes iRetry = 0, so
// a reversed face is not turned round and retried.
int ax_CreateSeamOfFace4(AX_ELEMENT* pzFace, int iMode, int nTol, const double* adTol, double dTol, double dTol2,
                         int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pStatus)
{
    static const char* const NAME = "ax_CreateSeamOfFace4";
    return KXU_GUARD_RC(NAME, 99, [&] {
        return st_CreateSeamOfFaceWithOpt(pzFace, iMode, nTol, adTol, dTol, dTol2, 0, pnNewFace, ppNewFace, pStatus);
    });
}

// Goes straight to st_CreateSeamOfFace with fixed values, so the model tolerances stay unchanged
// and the torus centre test is not made.
int ax_CreateSeamOfFace2(AX_ELEMENT* pzFace, int* pnNewFace, AX_ELEMENT*** ppNewFace, int* pbCreated)
{
    static const char* const NAME = "ax_CreateSeamOfFace2";
    if (pbCreated != nullptr)
        *pbCreated = 0;
    return KXU_GUARD_RC(NAME, 99, [&] {
        int iStatus = 0, bBoth = 0;
        FaceArray z;
        const int iRc = st_CreateSeamOfFace(0.01, -1.0, pzFace, 1, 0, 0, &z.n, &z.apz, &iStatus, &bBoth);
        // Called on failure too: the holder is then empty, and the caller receives a zero count
        // and a null array.
        st_HandOver(&z, pnNewFace, ppNewFace);
        if (pbCreated != nullptr)
            *pbCreated = iStatus >= 2 ? 1 : 0;
        if (iRc != 0)
            return ax_Fail(NAME, iRc, "st_CreateSeamOfFace");
        return 0;
    });
}

int ax_CreateSeamOfFaceDefault(AX_ELEMENT* pzFace)
{
    return ax_CreateSeamOfFace2(pzFace, nullptr, nullptr, nullptr);
}

namespace {

// Highest flag value at which a direction still has tries left. Flags start at -1, and anything
// above 9 means used up; ROTATION_DONE, 10, switches a direction off from the outset.
const int NUM_TRY_SEAM = 9;
const int ROTATION_DONE = NUM_TRY_SEAM + 1;
// Whole-surface turns (degrees) of the tries of a phase.
const double TURN_TABLE[3] = {180.0, 270.0, 180.0};

bool IsClosed(int iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

} // namespace

// Advances the search by one position. On a doubly closed surface *piDirState is -1 while both
// directions are tried together, 0 for U alone and 1 for V alone. Method 0 can go through nine
// rounds: four in state -1 (the start and three turns), four in state 0 and one in state 1. Method
// 1 skips the first four, and method 2 stops after them. An error return tells the caller that the
// positions are exhausted or a step failed.
int sp_IncrementRotation(const double adTol[3], double dTol, double dTol2, AX_ELEMENT* pzFace,
                         int iMethodForBothClosed, int* pfFlagRotatedV, int* pfFlagRotatedU, int* piDirState,
                         int* piTryCount, NF_SURFACE** ppzSaved, int* pbBothClosed)
{
    static const char* const NAME = "sp_IncrementRotation";
    if (pfFlagRotatedV == nullptr || pfFlagRotatedU == nullptr || piDirState == nullptr || piTryCount == nullptr ||
        ppzSaved == nullptr || adTol == nullptr || pzFace == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iMethodForBothClosed < 0 || iMethodForBothClosed > 2)
        return ax_Fail(NAME, 2, "invalid input (iMethodForBothClosed)");
    if (pbBothClosed != nullptr)
        *pbBothClosed = 0;
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(NAME, 10, "ax_GetModelTolerance");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 20, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(NAME, 30, "gm_CheckNbfOpnCls");
    const bool bU = IsClosed(iU), bV = IsClosed(iV);
    // Before the first whole turn there is no saved copy, and putting back then counts as done.
    auto putBack = [&]() { return *ppzSaved == nullptr ? 0 : sm_PutBackBaseSurface(pzFace, *ppzSaved); };

    if (bU && bV) {
        if (pbBothClosed != nullptr)
            *pbBothClosed = 1;
        // Applies only on the first call, while the state is still -1. Marking V as done leaves U
        // as the only direction tried.
        if (iMethodForBothClosed == 1 && *piDirState == -1) {
            *piTryCount = 0;
            *piDirState = 0;
            *pfFlagRotatedU = -1;
            *pfFlagRotatedV = ROTATION_DONE;
        }
        // A round ends when both directions are used up. If just one is, the surface is not turned
        // and the other continues below.
        if (*pfFlagRotatedU > NUM_TRY_SEAM && *pfFlagRotatedV > NUM_TRY_SEAM) {
            // Taken once, before the first whole turn, and reused by every later stage.
            if (*ppzSaved == nullptr && ax_CopyFaceSurfGeometry(pzFace, ppzSaved) != 0)
                return ax_Fail(NAME, 35, "ax_CopyFaceSurfGeometry");
            if (*piDirState == -1) {
                if (*piTryCount < 3) {
                    // The surface is not put back between turns, so they add up: 180, then 450
                    // which equals 90, then 270. With the starting position that covers all four
                    // quarter turns, apart from shifts made by the tries themselves.
                    if (sm_RotateBaseSurface2(adTol, pzFace, 0, TURN_TABLE[*piTryCount]) != 0)
                        return ax_Fail(NAME, 37, "sm_RotateBaseSurface2");
                    ++*piTryCount;
                    *pfFlagRotatedU = *pfFlagRotatedV = -1;
                } else if (iMethodForBothClosed == 2) {
                    if (putBack() != 0)
                        return ax_Fail(NAME, 38, "ax_ReplaceFaceBaseSurface");
                    return ax_Fail(NAME, 40, "rotation gave up");
                } else {
                    // The turns must be undone before the search narrows to U, so that the next
                    // stage starts from the saved position with its own three turns.
                    if (putBack() != 0)
                        return ax_Fail(NAME, 39, "ax_ReplaceFaceBaseSurface");
                    *piTryCount = 0;
                    *piDirState = 0;
                    *pfFlagRotatedU = -1;
                    *pfFlagRotatedV = ROTATION_DONE;
                }
            } else if (*piDirState == 0) {
                if (*piTryCount < 3) {
                    if (sm_RotateBaseSurface2(adTol, pzFace, 1, TURN_TABLE[*piTryCount]) != 0)
                        return ax_Fail(NAME, 43, "sm_RotateBaseSurface2");
                    ++*piTryCount;
                    *pfFlagRotatedU = -1;
                    *pfFlagRotatedV = ROTATION_DONE;
                } else {
                    // U alone has failed in all four positions, so V is tried alone from the saved
                    // surface. This stage has no whole turns.
                    if (putBack() != 0)
                        return ax_Fail(NAME, 45, "ax_ReplaceFaceBaseSurface");
                    *piDirState = 1;
                    *pfFlagRotatedV = -1;
                    *pfFlagRotatedU = ROTATION_DONE;
                }
            } else {
                if (putBack() != 0)
                    return ax_Fail(NAME, 49, "ax_ReplaceFaceBaseSurface");
                return ax_Fail(NAME, 50, "rotation gave up");
            }
        }
    } else if (bU) {
        // A surface closed in one direction gets a single round of tries without whole turns, and
        // then the search ends.
        if (*pfFlagRotatedU > NUM_TRY_SEAM)
            return ax_Fail(NAME, 60, "(*pfFlagRotatedU) > iNumTrySeam");
    } else if (bV) {
        if (*pfFlagRotatedV > NUM_TRY_SEAM)
            return ax_Fail(NAME, 70, "(*pfFlagRotatedV) > iNumTrySeam");
    }
    int bRotated = 0;
    // Each direction with tries left is handled here and its flag updated through the pointer.
    // With neither direction closed both calls are skipped and the result is 0, leaving the
    // surface where it is.
    if (bV && *pfFlagRotatedV <= NUM_TRY_SEAM &&
        sm_CheckSeamRotateNeccesity2(adTol, dTol, dTol2, pzFace, 1, &bRotated, pfFlagRotatedV) != 0)
        return ax_Fail(NAME, 80, "sm_CheckSeamRotateNeccesity2");
    if (bU && *pfFlagRotatedU <= NUM_TRY_SEAM &&
        sm_CheckSeamRotateNeccesity2(adTol, dTol, dTol2, pzFace, 0, &bRotated, pfFlagRotatedU) != 0)
        return ax_Fail(NAME, 90, "sm_CheckSeamRotateNeccesity2");
    return 0;
}
