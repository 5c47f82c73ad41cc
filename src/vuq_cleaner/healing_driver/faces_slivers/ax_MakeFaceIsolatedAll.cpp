/*
 * Rebuilds each face of a body from its loops upward and then deletes the face it came from.
 * st_MakeFaceIsolatedInBody runs the passes in a fixed order: face directions, UV preparation,
 * copying face by face, removal of empty shells and volumes and, with own shells, a split of
 * shells that do not hold exactly one face. For one face, control goes from st_CreateIsolatedFace
 * through st_CopyFaceInto to st_CopyLoop, which chains new vertices, edges and UV curves round the
 * loop. UV preparation comes before copying because the copy reads the old UV curves. Both flags
 * travel as the address of an st_Options, packed into the integer that the list walkers hand on.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MakeFaceIsolatedAll.h"

#include "vuq_cleaner/healing_driver/volumes_shells/ax_AlignFaceDirAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/st_IsolatedFaceEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Tested as a single bit of the switch value: 12 (binary 1100) turns the mode on, 4 (binary 0100)
// does not.
constexpr int ST_SKIN_NEW_EDGE_BIT = 0x8;

// The entry points reduce both fields to 0 or 1. The record lives on the entry point's stack, so
// its address must not be kept after the walk returns.
struct st_Options {
    int bOwnShell;
    int bUseUv3d;
};

// The mode has two effects: st_MakeEdge takes an unknown curve type as 0 without trying to
// recognise the curve, and with UV3D the new vertices are moved to the ends of the stored edge
// curve.
bool st_NewEdgeMode()
{
    return (ax_GetSwitch(AX_SW_COLLAPSE_SKIN_GROUP, nullptr) & ST_SKIN_NEW_EDGE_BIT) != 0;
}

// Undoes the cast made in the entry points. A value of 0 gives a null pointer, which
// st_MakeFaceIsolatedInBody refuses before it starts any walk; st_PrepareUV relies on that and
// reads the options unchecked.
const st_Options* st_OptionsOf(int64_t l)
{
    return reinterpret_cast<const st_Options*>(static_cast<intptr_t>(l));
}

// ---- UV preparation ----

int st_CheckFaceNeedUV(AX_ELEMENT* pzFace, int* pbNeed)
{
    // The answer starts as 0 and turns to 1 only when a UV curve of the face carries a boundary
    // flag of 1 or more. The checks before the loops can only end the search early with 0 or an
    // error.
    static const char* const acName = "st_CheckFaceNeedUV";
    *pbNeed = 0;
    // In a model that keeps its current UV data, a face whose precise UV curves are already set
    // needs no work. If they are not set, the face goes through the same tests as in other models.
    if (ax_GetModelFlagToKeepCurrentUv(ax_GetModel()) == 1) {
        int bSet = 0;
        if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0)
            return ax_Fail(acName, 5, "ax_CheckPreciseUVCurveIsSet");
        if (bSet != 0)
            return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 3, "gm_CheckNbfOpnCls");
    // Both flags must be non-zero to end here with 0. If either direction gives 0, the boundary
    // flags of the UV curves decide.
    if (iU != 0 && iV != 0)
        return 0;
    int nLoops = 0;
    KutAxBlock<AX_ELEMENT*> zLoops;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoops, zLoops.Out()) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement");
    for (int i = 0; i < nLoops; ++i) {
        int nUvcs = 0;
        KutAxBlock<AX_ELEMENT*> zUvcs;
        if (ax_GetAllElement(zLoops[static_cast<size_t>(i)], AX_LIST_LOOP_UVC, &nUvcs, zUvcs.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetAllElement");
        for (int j = 0; j < nUvcs; ++j) {
            int iFlag = 0;
            if (ax_GetUvcBndFlag(zUvcs[static_cast<size_t>(j)], &iFlag) != 0)
                return ax_Fail(acName, 4, "ax_GetUvcBndFlag");
            // One hit settles the whole face. With flags 0, -1 and 2 the first two are passed over
            // and the third gives 1.
            if (iFlag >= 1) {
                *pbNeed = 1;
                return 0;
            }
        }
    }
    return 0;
}

// With UV3D the UV data of each face is recomputed unconditionally; otherwise st_CheckFaceNeedUV
// can spare a face the work.
int st_PrepareUV(AX_ELEMENT* pzFace, int64_t lOptions)
{
    static const char* const acName = "st_PrepareUV";
    const st_Options* pz = st_OptionsOf(lOptions);
    if (pz->bUseUv3d == 0) {
        int bNeed = 0;
        if (st_CheckFaceNeedUV(pzFace, &bNeed) != 0)
            return ax_Fail(acName, 11, "st_CheckFaceNeedUV");
        if (bNeed == 0)
            return 0;
    }
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 12, "ax_stfcpu");
    if (ax_cluvfc(pzFace) != 0)
        return ax_Fail(acName, 13, "ax_cluvfc");
    return 0;
}

// ---- Vertices ----

// The old vertex's position on the surface of the UV curve's face.
int st_GetCodOnSurf(AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, double adPoint[3])
{
    // Works in two steps: find a UV start guess for the vertex, then project the vertex's old
    // position onto the surface from that guess. The guess comes from the end of the 2D curve if
    // there is one, else from the gap data held for the vertex and the face.
    static const char* const acName = "st_GetCodOnSurf";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    gmThreadTolerances zTolerances;
    if (!zTolerances.Set(adTol))
        return ax_Fail(acName, 1, "nfSetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcSurfaceGeometryPtr");
    double adOld[3];
    if (ax_GetVertexGeometry(pzVertex, adOld) != 0)
        return ax_Fail(acName, 1, "ax_GetVertexGeometry");
    double adUv[2] = {0.0, 0.0};
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 1, "ax_GetUvc2DCurveGeometryPtr");
    // Any non-zero status will do here, since the curve only supplies a start guess. The copying
    // of 2D curves in st_CopyLoopBody is stricter and asks for status 1.
    const bool bFromCurve = iStatus != 0 && pz2D != nullptr;
    if (bFromCurve) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 1, "ax_GetEdgeVertices");
        // The parameter below depends on which end the vertex is, so a vertex that is neither end
        // has no answer. With 4 control points and order 2 there are 6 knots, and the end vertex
        // takes index 4 + 2 - 1 = 5, the last. If both ends are the same vertex, the start test
        // wins and the first knot is used.
        if (pzVertex != pzStart && pzVertex != pzEnd)
            return ax_Fail(acName, 2, "Illegal vertex");
        // The 2D curve runs along the edge: its first or last point.
        const double t = pzVertex == pzStart ? pz2D->knot[0] : pz2D->knot[pz2D->ncpnt + pz2D->mord - 1];
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adP[3] = {0, 0, 0};
        if (nwGtPtVc(&zTol, 0, t, pz2D, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 3, "nwGtPtVc");
        adUv[0] = adP[0];
        adUv[1] = adP[1];
    } else {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 4, "ax_GetUvcFace");
        // Data already held for this vertex and face is used first; ax_SetVertexSurfGap is called
        // only when none was found.
        int bFound = 0;
        double dGap = 0.0;
        if (ax_GetVertexSurfGap(pzVertex, pzFace, &bFound, &dGap, adUv) != 0)
            return ax_Fail(acName, 5, "ax_GetVertexSurfGap");
        if (bFound == 0 && ax_SetVertexSurfGap(pzVertex, pzFace, &dGap, adUv) != 0)
            return ax_Fail(acName, 6, "ax_SetVertexSurfGap");
    }
    double adFoot[3], dU = 0.0, dV = 0.0, dDist = 0.0;
    int iProj = 0;
    if (gm_SfPrp1(pzSurface, adOld, adUv[0], adUv[1], adFoot, &dU, &dV, &dDist, &iProj) != 0)
        return ax_Fail(acName, 7, "gm_SfPrp1");
    // A 2D curve that lies badly can lead the local projection to a far-off foot. Beyond 100 times
    // the first tolerance, for example 0.1 at a tolerance of 0.001, the point is projected again
    // without a guess. The code -1 is accepted along with 0, so the error stack is cleared
    // afterwards.
    if (bFromCurve && dDist > 100.0 * adTol[0]) {
        double adFoot0[3];
        const int iRc = nfSfPrp0(pzSurface, adOld, adFoot0, &dU, &dV, &dDist, &iProj);
        if (iRc != 0 && iRc != -1)
            return ax_Fail(acName, 8, "nfSfPrp0");
        erClear();
        for (int i = 0; i < 3; ++i)
            adFoot[i] = adFoot0[i];
    }
    // The output is written only here, so a failing return leaves the caller's array untouched.
    for (int i = 0; i < 3; ++i)
        adPoint[i] = adFoot[i];
    return 0;
}

// A new vertex for the old one, on the surface where that can be worked
// out, else where the old one is.
int st_NewVertex(AX_ELEMENT* pzUvc, AX_ELEMENT* pzOld, AX_ELEMENT** ppzNew)
{
    double adPoint[3];
    if (st_GetCodOnSurf(pzUvc, pzOld, adPoint) != 0) {
        // Falling back to the old position is a normal outcome, so the errors pushed during the
        // attempt must not remain and look like a failed copy.
        erClear();
        if (ax_GetVertexGeometry(pzOld, adPoint) != 0)
            return ax_Fail("st_CopyLoop", 2, "ax_GetVertexGeometry");
    }
    if (ax_CopyVertexAndPointSkeleton(pzOld, adPoint, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail("st_CopyLoop", 3, "ax_CopyVertexAndPointSkeleton");
    return 0;
}

// A new vertex nothing uses.
void st_DropVertex(AX_ELEMENT** ppzVertex)
{
    // Null is accepted, so error paths can call this without knowing whether a vertex was made. A
    // failed deletion is only warned about, and the pointer is nulled either way, which makes a
    // second call harmless.
    if (*ppzVertex != nullptr && ax_delvtx(ppzVertex) != 0)
        ax_Warn("st_CopyLoop", 41, "ax_delvtx");
    *ppzVertex = nullptr;
}

// ---- Edges ----

int st_MakeEdge(const double adTol[3], AX_ELEMENT* pzOldCurve, int bDegenerate, st_Curve* pzCurve,
                AX_ELEMENT** ppzEdge)
{
    // Collects the new edge's curve type from the new curve, and its layer, display attributes and
    // colour from the old one. The curve stays held by pzCurve throughout, even when it is swapped
    // for a recognised form.
    static const char* const acName = "st_CopyLoop";
    int iType = -1;
    ac_GetNbcType(pzCurve->get(), &iType);
    // A type of -1 means the curve does not know its own kind. Type 0 is the fallback whenever
    // recognition is skipped or finds nothing.
    if (iType == -1) {
        if (st_NewEdgeMode()) {
            iType = 0;
        } else {
            NW_CURVE* pzFound = nullptr;
            // Three outcomes: a negative code means type 0 without a message; 0 with a curve means
            // that curve replaces the present one and supplies the type; anything else is warned
            // about and also ends as type 0.
            const int iRc = gm_CheckUnKnownCurve(adTol, pzCurve->get(), &pzFound);
            if (iRc < 0) {
                iType = 0;
            } else if (iRc == 0 && pzFound != nullptr) {
                pzCurve->reset(pzFound);
                // The curve now belongs to pzCurve. Without this line nwFreNbs below would free it
                // while pzCurve still holds it.
                pzFound = nullptr;
                ac_GetNbcType(pzCurve->get(), &iType);
            } else {
                ax_Warn(acName, 21, "gm_CheckUnKnownCurve");
                iType = 0;
            }
            if (pzFound != nullptr)
                nwFreNbs(&pzFound);
        }
    }
    int iLayer = -1;
    // Layer, display attributes and colour are not worth losing an edge for: a failed lookup is
    // cleared and replaced by -1, or by the default colour.
    if (ax_GetCurveLayer(pzOldCurve, &iLayer) != 0) {
        erClear();
        iLayer = -1;
    }
    int aiDisp[4] = {-1, -1, -1, -1};
    // The attributes are numbered from 1 and the array from 0, so aiDisp[0] holds attribute 1 and
    // aiDisp[3] attribute 4.
    for (int k = 0; k < 4; ++k)
        if (ax_GetCurveDispAttr(pzOldCurve, k + 1, &aiDisp[k]) != 0) {
            erClear();
            aiDisp[k] = -1;
        }
    AX_MATERIAL_COLOR zColor{};
    int bColor = 0;
    if (ax_GetCurveMaterialColor(pzOldCurve, &zColor, &bColor) != 0 || bColor == 0) {
        erClear();
        ax_GetDefaultMaterialColor(&zColor);
    }
    int iId = 0;
    // The new edge takes the highest id in use plus one: after 41 comes 42. It is asked for anew
    // for each edge, because the edge made before has raised it.
    if (ax_mxegid2(&iId) != 0)
        return ax_Fail(acName, 22, "ax_mxegid2");
    NW_CURVE* pz = pzCurve->get();
    // Four coordinates keep the record's own dimension.
    if (ax_CreateEdge3(iId + 1, iLayer, aiDisp[0], aiDisp[1], zColor, aiDisp[2], aiDisp[3], iType,
                       bDegenerate == 1 ? 1 : 0, pz->clsflg, pz->plnflg, pz->ratflg, 4, 0, 0, nullptr, nullptr, pz,
                       ppzEdge) != 0 ||
        *ppzEdge == nullptr)
        return ax_Fail(acName, 23, "ax_CreateEdge3");
    return 0;
}

int st_CopyLoopBody(AX_ELEMENT* pzLoop, AX_ELEMENT* pzNewFace, int bUseUv3d)
{
    // Walks the loop once, with pzCurrent as the vertex reached so far; each UV curve gives an
    // edge from pzCurrent to pzEnd. For a square, A is made before the walk, the first three turns
    // make B, C and D, and the last turn returns to A: 4 edges and 4 vertices. That is how a
    // cube's 6 faces come to 24 of each.
    static const char* const acName = "st_CopyLoop";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceTSur(pzNewFace, &pzTSur) != 0 || pzTSur == nullptr ||
        ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceTSur");
    int iLoopId = 0;
    AX_ELEMENT* pzNewLoop = nullptr;
    if (ax_mxlpid2(&iLoopId) != 0 || ax_addlop2(pzNewFace, iLoopId + 1, &pzNewLoop) != 0)
        return ax_Fail(acName, 1, "ax_addlop2");
    int nUvcs = 0;
    KutAxBlock<AX_ELEMENT*> zUvcs;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvcs, zUvcs.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // The new loop is already on the new face at this point, so a loop without UV curves is copied
    // as an empty loop rather than skipped.
    if (nUvcs == 0)
        return 0;
    int bOpen = 0;
    int32_t iE1 = 0, iE2 = 0;
    // If the loop is reported open, or cannot be checked, its senses do not fit together. All
    // flags are then set to 0, not just those at the gap. This changes the old loop, and must
    // happen before the first sense is read below.
    if (ax_dblpcl(pzLoop, &bOpen, &iE1, &iE2) != 0 || bOpen != 0) {
        erClear();
        for (int i = 0; i < nUvcs; ++i)
            ax_SetUvcDirectionFlag(zUvcs[static_cast<size_t>(i)], 0);
    }
    const bool bNewEdgeMode = st_NewEdgeMode();

    // The first vertex.
    AX_ELEMENT* pzFirst = nullptr;
    {
        AX_ELEMENT* pzEdge = nullptr;
        int iDir = 0;
        if (st_GetUvcData(zUvcs[0], &pzEdge, nullptr, nullptr, nullptr, nullptr, nullptr, &iDir) != 0)
            return ax_Fail(acName, 2, "st_GetUvcData");
        // An unknown sense (0) counts as along the edge, as for the far
        // vertices, the new edges and their curves below.
        AX_ELEMENT* pzOld = nullptr;
        // With -1 the loop runs against the edge, so the loop's start is the edge's end: for an
        // edge from P to Q, the walk starts at Q.
        if (iDir == -1)
            ax_GetEdgeEndVertex(pzEdge, &pzOld);
        else
            ax_GetEdgeStartVertex(pzEdge, &pzOld);
        if (pzOld == nullptr)
            return ax_Fail(acName, 2, "No vertex");
        if (const int iRc = st_NewVertex(zUvcs[0], pzOld, &pzFirst))
            return iRc;
    }
    // While this is false no edge holds pzFirst, and nobody but this function knows of it, so it
    // has to be deleted by hand when it is not needed. Once an edge uses it, it must not be
    // dropped here any more.
    bool bFirstUsed = false;
    AX_ELEMENT* pzCurrent = pzFirst;

    for (int i = 0; i < nUvcs; ++i) {
        AX_ELEMENT* pzUvc = zUvcs[static_cast<size_t>(i)];
        const bool bClosing = i == nUvcs - 1;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzOldCurve = nullptr;
        int bDegenerate = 0, iBoundary = -1, iStatus = 0, iDir = 0;
        NW_CURVE* pz3D = nullptr;
        if (st_GetUvcData(pzUvc, &pzEdge, &pzOldCurve, &bDegenerate, &iBoundary, &pz3D, &iStatus, &iDir) != 0) {
            if (!bFirstUsed)
                st_DropVertex(&pzFirst);
            return ax_Fail(acName, 11, "st_GetUvcData");
        }
        // The end vertex; a new one made here is pzMade until an edge uses it.
        AX_ELEMENT* pzEnd = nullptr;
        AX_ELEMENT* pzMade = nullptr;
        // The last edge reuses pzFirst instead of copying its far vertex; a second copy at the
        // same place would leave the loop open.
        if (bClosing) {
            pzEnd = pzFirst;
            // A degenerate edge has the same vertex at both ends, yet here the walk has arrived at
            // a separate copy. Take curves A to B, B to A and then a degenerate one at A: the
            // second turn makes A', and this step merges A into A'. Both pointers must then follow
            // the survivor.
            if (bDegenerate == 1 && pzFirst != pzCurrent) {
                if (ax_mrgvtx(pzCurrent, &pzFirst) != 0)
                    return ax_Fail(acName, 12, "ax_mrgvtx");
                pzFirst = pzCurrent;
                pzEnd = pzCurrent;
            }
        } else if (bDegenerate == 1) {
            // Inside the loop a degenerate edge starts and ends at the current vertex, so no
            // vertex is made and the walk does not move on.
            pzEnd = pzCurrent;
        } else {
            AX_ELEMENT* pzOldFar = nullptr;
            // Mirror image of the choice for the first vertex: for an edge from P to Q with sense
            // -1, the far end is P.
            if (iDir == -1)
                ax_GetEdgeStartVertex(pzEdge, &pzOldFar);
            else
                ax_GetEdgeEndVertex(pzEdge, &pzOldFar);
            if (pzOldFar == nullptr || st_NewVertex(pzUvc, pzOldFar, &pzMade) != 0) {
                if (!bFirstUsed)
                    st_DropVertex(&pzFirst);
                return ax_Fail(acName, 13, "st_NewVertex");
            }
            pzEnd = pzMade;
        }
        // Serves the failures up to the attachment of the vertices. pzMade is null on turns that
        // made no vertex, and pzFirst is spared if an earlier edge already uses it.
        auto fail = [&](int iCode, const char* acCallee) {
            st_DropVertex(&pzMade);
            if (!bFirstUsed)
                st_DropVertex(&pzFirst);
            return ax_Fail(acName, iCode, acCallee);
        };

        NW_CURVE* pzNew = nullptr;
        int bNone = 0;
        // Even a failing call may have handed out a curve, which is freed by hand because zCurve
        // does not hold it yet.
        if (st_CopyEdgeGeometry(adTol, bUseUv3d, pzUvc, pzSurface, pzCurrent, pzEnd, &pzNew, &bNone) != 0) {
            if (pzNew != nullptr)
                nwFreNbs(&pzNew);
            return fail(14, "st_CopyEdgeGeometry");
        }
        st_Curve zCurve(pzNew);
        if (bNone != 0 || zCurve == nullptr) {
            // The edge is dropped; the next curve starts where this one did.
            if (bClosing && bDegenerate != 1 && pzFirst != pzCurrent) {
                // When the closing edge has no curve, the walk would stop short of its start.
                // Merging closes the gap: for A, B, C with nothing from C to A, A is merged into C
                // and the loop has two edges.
                if (ax_mrgvtx(pzCurrent, &pzFirst) != 0)
                    return ax_Fail(acName, 12, "ax_mrgvtx");
                pzFirst = pzCurrent;
            }
            // The far vertex made for the dropped edge is used by nothing, and pzCurrent stays. If
            // B to C is dropped, C goes with it and the next edge runs from B to D.
            st_DropVertex(&pzMade);
            continue;
        }

        AX_ELEMENT* pzNewEdge = nullptr;
        if (st_MakeEdge(adTol, pzOldCurve, bDegenerate, &zCurve, &pzNewEdge) != 0)
            return fail(15, "st_MakeEdge");
        // The new edge keeps the old edge's own direction, not the loop's. Only then does the old
        // direction flag, copied to the new UV curve further down, still mean the same.
        AX_ELEMENT* pzEdgeStart = iDir == -1 ? pzEnd : pzCurrent;
        AX_ELEMENT* pzEdgeEnd = iDir == -1 ? pzCurrent : pzEnd;
        // The edge has to go before fail drops the vertices, since it may already be tied to one
        // of them.
        if (ax_AttachVertexToEdge(pzNewEdge, pzEdgeStart, pzEdgeEnd) != 0) {
            ax_deledg(&pzNewEdge);
            return fail(16, "ax_AttachVertexToEdge");
        }
        // The vertices belong to the edge from here on.
        bFirstUsed = true;
        pzMade = nullptr;
        // The vertices are moved to the ends of the curve the edge really stores. A vertex between
        // two edges is moved by each in turn, so the later edge decides. On an edge with one
        // vertex at both ends only the start point is used.
        if (bUseUv3d != 0 && bNewEdgeMode) {
            double adS[3], adE[3];
            NW_CURVE* pzStored = nullptr;
            if (ax_GetEdgeGeometryPtr(pzNewEdge, &pzStored) == 0 && pzStored != nullptr &&
                gm_GetNbcTerminals(adTol, pzStored, 0, adS, adE, nullptr, nullptr) == 0) {
                if (ax_ReplaceVertexGeometry(pzEdgeStart, adS) != 0)
                    ax_Warn(acName, 17, "ax_ReplaceVertexGeometry");
                if (pzEdgeEnd != pzEdgeStart && ax_ReplaceVertexGeometry(pzEdgeEnd, adE) != 0)
                    ax_Warn(acName, 17, "ax_ReplaceVertexGeometry");
            } else {
                ax_Warn(acName, 17, "gm_GetNbcTerminals");
            }
        }
        AX_ELEMENT* pzNewUvc = nullptr;
        int iOldDir = 0;
        // The stored flag is passed on rather than iDir, so a sense stored as unknown stays 0 on
        // the copy.
        ax_GetUvcDirectionFlag(pzUvc, &iOldDir);
        if (ax_adduv2(pzTSur, pzNewEdge, nullptr, iOldDir, iBoundary, 4, 0, 0, nullptr, nullptr, &pzNewUvc) != 0 ||
            pzNewUvc == nullptr) {
            ax_deledg(&pzNewEdge);
            return ax_Fail(acName, 18, "ax_adduv2");
        }
        // From here on a UV curve exists on the new edge, so failures must come through this
        // function and no longer through fail.
        auto failUvc = [&](int iCode, const char* acCallee) {
            ax_DeleteUvc3(1, 1, 0, pzNewUvc);
            return ax_Fail(acName, iCode, acCallee);
        };
        // Without a 2D curve of status 1 the new UV curve simply gets none; when the status
        // promises one, failing to fetch or attach it fails the loop.
        if (iStatus == 1) {
            int iOld = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iOld, &pz2D) != 0 || pz2D == nullptr ||
                ax_AttachUvcGeometry(pzNewUvc, pz2D, iStatus) != 0)
                return failUvc(19, "ax_AttachUvcGeometry");
        }
        {
            // The UV-3D curve is optional. If the old UV curve has none, the error is cleared, and
            // if it cannot be stored, a warning is enough and the copy goes on.
            int iOld = 0;
            NW_CURVE* pzUv3d = nullptr;
            if (ax_GetUvcUVGeomDataPtr(pzUvc, &iOld, nullptr, &pzUv3d) == 0 && pzUv3d != nullptr) {
                AX_ELEMENT* pzUvGeom = nullptr;
                if (ax_GetUvcGeom(pzNewUvc, &pzUvGeom) != 0 || pzUvGeom == nullptr ||
                    ax_UpdateUvg3DGeometry(pzUvGeom, pzUv3d) != 0)
                    ax_Warn(acName, 20, "ax_UpdateUvg3DGeometry");
            } else {
                erClear();
            }
        }
        if (ax_atlpuv2(pzNewLoop, pzNewUvc) != 0)
            return failUvc(21, "ax_atlpuv2");
        // Reached only when an edge was made; the path for a dropped edge skips it on purpose.
        pzCurrent = pzEnd;
    }
    // If every edge was dropped, the first vertex is still unused and would be left alone in the
    // body.
    if (!bFirstUsed)
        st_DropVertex(&pzFirst);
    return 0;
}

int st_CopyLoop(AX_ELEMENT* pzLoop, AX_ELEMENT* pzNewFace, int bUseUv3d)
{
    return KXU_GUARD_RC("st_CopyLoop", 99, [&] { return st_CopyLoopBody(pzLoop, pzNewFace, bUseUv3d); });
}

// ---- Faces ----

int st_CopyFaceInto(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace, const st_Options* pz)
{
    // Loops come first, then attributes, then shell and volume. On failure the new face is left to
    // st_CreateIsolatedFace, which deletes it.
    static const char* const acName = "st_CreateIsolatedFace";
    int nLoops = 0;
    KutAxBlock<AX_ELEMENT*> zLoops;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoops, zLoops.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetAllElement");
    for (int i = 0; i < nLoops; ++i)
        if (st_CopyLoop(zLoops[static_cast<size_t>(i)], pzNewFace, pz->bUseUv3d) != 0)
            return ax_Fail(acName, 4, "st_CopyLoop");
    if (ax_CopyNonAssemblyAttribute(pzFace, pzNewFace) != 0)
        return ax_Fail(acName, 5, "ax_CopyNonAssemblyAttribute");
    if (pz->bOwnShell == 0)
        return 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 6, "ax_GetFaceFirstTFace");
    // A face that lies in no shell has no volume to copy, so it stays without a shell even when
    // own shells are asked for.
    if (pzTFace == nullptr)
        return 0;
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0 || pzShell == nullptr ||
        ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(acName, 7, "ax_GetShellVolume");
    _AX_BODY* pzOwner = nullptr;
    if (ax_GetElementBody(pzFace, &pzOwner) != 0 || pzOwner == nullptr)
        return ax_Fail(acName, 8, "ax_GetElementBody");
    AX_ELEMENT* pzBody = static_cast<AX_ELEMENT*>(pzOwner);
    AX_ELEMENT* pzNewVolume = nullptr;
    if (ax_CopyVolumeSkeleton(pzVolume, pzBody, &pzNewVolume) != 0 || pzNewVolume == nullptr)
        return ax_Fail(acName, 9, "ax_CopyVolumeSkeleton");
    int iShellId = 0;
    AX_ELEMENT* pzNewShell = nullptr;
    if (ax_mxshid2(&iShellId) != 0 || ax_addshl2(pzNewVolume, iShellId + 1, -1, &pzNewShell) != 0 ||
        pzNewShell == nullptr) {
        // The caller deletes only the new face, so a volume made in this function has to be
        // removed here.
        ax_delvlm(pzNewVolume);
        return ax_Fail(acName, 10, "ax_addshl2");
    }
    // The old direction is carried over so that the face keeps the side it turned to its old
    // volume.
    int iDirection = 1;
    if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0 || ax_addtfc(pzNewFace, pzNewShell, iDirection, nullptr) != 0) {
        ax_delvlm(pzNewVolume);
        return ax_Fail(acName, 11, "ax_addtfc");
    }
    if (ax_CopyRelationsOfAttribute(pzVolume, pzNewVolume) != 0)
        return ax_Fail(acName, 12, "ax_CopyRelationsOfAttribute");
    return 0;
}

// Copies first and deletes last: the old face's loops, attributes, shell and volume are read until
// the copy is complete.
int st_CreateIsolatedFace(AX_ELEMENT* pzFace, int64_t lOptions)
{
    static const char* const acName = "st_CreateIsolatedFace";
    const st_Options* pz = st_OptionsOf(lOptions);
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceTSur");
    AX_ELEMENT* pzNewFace = nullptr;
    if (ax_CopyFaceSkeleton(pzFace, pzTSur, &pzNewFace) != 0 || pzNewFace == nullptr)
        return ax_Fail(acName, 2, "ax_CopyFaceSkeleton");
    const int iRc = KXU_GUARD_RC(acName, 99, [&] { return st_CopyFaceInto(pzFace, pzNewFace, pz); });
    if (iRc != 0) {
        // The old face stays as it was; the half-made copy goes.
        if (ax_dlfcal(1, pzNewFace) != 0)
            ax_ErrorPush(acName, iRc, "ax_dlfcal", __FILE__, __LINE__);
        return iRc;
    }
    if (ax_dlfcal(1, pzFace) != 0)
        return ax_Fail(acName, 13, "ax_dlfcal");
    return 0;
}

// ---- Shells ----

int CleanEmptyShell(AX_ELEMENT* pzShell)
{
    // With a null list pointer only the count is asked for, so there is no list to free.
    static const char* const acName = "CleanEmptyShell";
    int n = 0;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    if (n == 0 && ax_delshl(pzShell) != 0)
        return ax_Fail(acName, 12, "ax_delshl");
    return 0;
}

// Shells go before their volume, and the shells are counted again afterwards. A volume that had no
// shell to begin with is removed as well.
int CleanEmptyShellInVol(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "CleanEmptyShellInVol";
    if (ax_DoForAllByTable(pzVolume, AX_LIST_VOLUME_SHELL, CleanEmptyShell, 0) != 0)
        return ax_Fail(acName, 11, "ax_DoForAllByTable");
    int n = 0;
    if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &n, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (n == 0 && ax_delvlm(pzVolume) != 0)
        return ax_Fail(acName, 13, "ax_delvlm");
    return 0;
}

int CleanEmptyShellInBody(AX_ELEMENT* pzBody)
{
    if (ax_DoForAllByTable(pzBody, AX_LIST_BODY_VOLUME, CleanEmptyShellInVol, 0) != 0)
        return ax_Fail("CleanEmptyShellInBody", 11, "ax_DoForAllByTable");
    return 0;
}

// The faces have been redistributed, so the open or closed state stored on a shell need no longer
// hold; it is set to -1 for every shell.
int st_CheckShellTypeUnknown(AX_ELEMENT* pzShell)
{
    if (pzShell == nullptr)
        return ax_Fail("st_CheckShellTypeUnknown", 11, "NULL pointer");
    if (ax_SetShellOpenClose(pzShell, -1) != 0)
        return ax_Fail("st_CheckShellTypeUnknown", 12, "ax_SetShellOpenClose");
    return 0;
}

// The -1 is an answer, not an error, and covers shells with no face as well as those with two or
// more. Real failures are positive, and the driver tells the two apart by sign.
int st_IsShellRelatedToOneFace(AX_ELEMENT* pzShell)
{
    int n = 0;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, nullptr) != 0)
        return ax_Fail("st_IsShellRelatedToOneFace", 11, "ax_GetAllElement");
    return n == 1 ? 0 : -1;
}

// The walker passes only the element, so this wrapper supplies the fixed first argument.
int st_ChangeFaceDirection(AX_ELEMENT* pzVolume)
{
    return ax_ChangeFaceDirectionInVolume(1, pzVolume);
}

// Whether anything was separated is not passed on; a shell already in one piece is no error.
int st_SeparateIslands(AX_ELEMENT* pzShell)
{
    int bSeparated = 0;
    if (ax_SeparateShellIslands2(pzShell, 1, &bSeparated, nullptr, nullptr) != 0)
        return ax_Fail("st_MakeFaceIsolatedInBody", 21, "ax_SeparateShellIslands2");
    return 0;
}

// ---- Body ----

int st_MakeFaceIsolatedInBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    static const char* const acName = "st_MakeFaceIsolatedInBody";
    const st_Options* pz = st_OptionsOf(lOptions);
    if (pzBody == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Directions are settled before any copy is made, since st_CopyFaceInto copies them onto the
    // new shells.
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_VOLUME, st_ChangeFaceDirection, 0))
        return ax_Fail(acName, iRc, "ax_ChangeFaceDirectionInVolume");
    // All faces are prepared before the first is replaced, so a failure here ends the run with
    // every old face still present.
    if (const int iRc = ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_FACE, st_PrepareUV, 0, lOptions))
        return ax_Fail(acName, iRc, "st_PrepareUV");
    if (const int iRc =
            ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_FACE, st_CreateIsolatedFace, 0, lOptions, 0, 100))
        return ax_Fail(acName, iRc, "st_CreateIsolatedFace");
    // Each copied face has left its old shell, so old shells and volumes can be empty by now.
    if (const int iRc = CleanEmptyShellInBody(pzBody))
        return ax_Fail(acName, iRc, "CleanEmptyShellInBody");
    if (pz->bOwnShell == 0)
        return 0;
    if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_SHELL, st_CheckShellTypeUnknown, 0))
        return ax_Fail(acName, iRc, "st_CheckShellTypeUnknown");
    // 0 means every shell holds exactly one face, as when a cube has become six shells, and
    // nothing is left to split. A negative result sends all shells through the separation,
    // including those already single.
    const int iOne = ax_DoForAllByTable(pzBody, AX_LIST_BODY_SHELL, st_IsShellRelatedToOneFace, 2);
    if (iOne > 0)
        return ax_Fail(acName, iOne, "st_IsShellRelatedToOneFace");
    if (iOne < 0) {
        if (const int iRc = ax_DoForAllByTable(pzBody, AX_LIST_BODY_SHELL, st_SeparateIslands, 1))
            return ax_Fail(acName, iRc, "ax_SeparateShellIslands2");
    }
    return 0;
}

int st_MakeFaceIsolatedOfBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    return KXU_GUARD_RC("st_MakeFaceIsolatedInBody", 99,
                        [&] { return st_MakeFaceIsolatedInBody(pzBody, lOptions); });
}

} // namespace

// Any non-zero flag is stored as 1, so 5 and -1 act alike. A null body is passed on and refused by
// the body function.
int ax_MakeFaceIsolatedInBody(AX_ELEMENT* pzBody, int bOwnShell, int bUv3d)
{
    const st_Options zOptions{bOwnShell != 0 ? 1 : 0, bUv3d != 0 ? 1 : 0};
    return st_MakeFaceIsolatedOfBody(pzBody, static_cast<int64_t>(reinterpret_cast<intptr_t>(&zOptions)));
}

// One options record serves all bodies of the walk; it is const and the visits only read it.
int ax_MakeFaceIsolatedAll(int bOwnShell, int bUv3d)
{
    const st_Options zOptions{bOwnShell != 0 ? 1 : 0, bUv3d != 0 ? 1 : 0};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_MakeFaceIsolatedOfBody, 0,
                                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&zOptions)));
}

int ax_mkfcis()
{
    return ax_MakeFaceIsolatedAll(0, 0);
}
