/*
 * Finds the trimmed surfaces of a body that are narrower than a tolerance-based width and merges
 * their faces away. The work runs in passes: a walk only collects slivers with their widths, then
 * the sorted list is worked off, then the faces whose surfaces were modified on the way are
 * checked again. A modify callback gathers those faces in a set that links the passes. Elements
 * are carried from pass to pass by id and searched again before use, because each merge can delete
 * elements that a later step still has on its list.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveInnerSeamAll.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt2.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// Mode 0 has no name here: it neither adjusts geometry afterwards nor tries removal before
// merging.
enum : int {
    ST_MODE_ADJUST = 1,
    ST_MODE_REMOVE_FIRST = 2,
    ST_POLE_BOTH = 3,
    ST_WALK_GO_ON = 0,
    ST_NEEDS_TWO_CPT = 2,
};

// Widens a tolerance into a sliver width: a model tolerance 6 of 0.05 gives 3.5 x 0.05 = 0.175.
const double ST_WIDTH_FACTOR = 3.5;

// Settings worked out once per body, before the collecting walk, so that one width holds for the
// collection and for the merges.
struct DegenSurfContext {
    double adTol[3] = {0, 0, 0};
    double dWidth = 0.0;
    int bRemoveFirst = 0;
    AX_ELEMENT* pzBody = nullptr;
};

// Holds the id and no pointer, since the trimmed surface may be gone by the time its turn comes.
struct SliverSurface {
    double dWidth;
    int32_t iId;
};

// Travels through the body walk as an integer argument. It points to the context without owning
// it, so the context must outlive the walk.
struct SliverCollection {
    const DegenSurfContext* pzContext;
    std::vector<SliverSurface> vSliver;
};

// A surface record owned here, freed on every way out.
struct StNbfOwner {
    NF_SURFACE* p = nullptr;
    StNbfOwner() = default;
    // Copying is barred because two owners of one record would free it twice.
    StNbfOwner(const StNbfOwner&) = delete;
    StNbfOwner& operator=(const StNbfOwner&) = delete;
    ~StNbfOwner()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Fills adTol from the current tolerances and derives the sliver width from the model. A negative
// special tolerance means that none is set; bMode2 selects the capped rule, in which the width
// never exceeds model tolerance 0.
int st_GetTolerances4DegenSurf(int bMode2, double adTol[3], double* pdWidth)
{
    static const char* const acName = "st_GetTolerances4DegenSurf";
    const _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    const double dSpecial = ax_GetTol4RemoveDegenSurface(pzModel);
    if (bMode2 != 0) {
        double dTol0 = 0.0;
        if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
            return ax_Fail(acName, 2, "ax_GetModelTolerance");
        // Special 0.001 and tolerance 0.01 give min(0.0035, 0.01) = 0.0035; special 0.01 would
        // give 0.035 and is cut to 0.01. The sign of the special tolerance survives the factor, so
        // -1 gives -3.5 and selects model tolerance 0.
        const double w = ST_WIDTH_FACTOR * dSpecial;
        *pdWidth = w < 0.0 ? dTol0 : std::min(w, dTol0);
        return 0;
    }
    // Zero counts as set and gives a width of 0. The special tolerance is taken as it is here,
    // without the factor of 3.5.
    if (dSpecial >= 0.0) {
        *pdWidth = dSpecial;
        return 0;
    }
    double dTol6 = 0.0;
    if (ax_GetModelTolerance(pzModel, 6, &dTol6) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    *pdWidth = ST_WIDTH_FACTOR * dTol6;
    return 0;
}

// Every face of a modified surface's trimmed surface, by id. A failure is
// logged: the modifying edit must not be disturbed.
int st_StoreModifiedFaceId(AX_ELEMENT* pzSurface, void* pUserData)
{
    static const char* const acName = "st_StoreModifiedFaceId";
    AX_ELEMENT* pzTSur = nullptr;
    // Runs inside whatever edit modified the surface, while the merges are under way.
    if (ax_GetSurfTSur(pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Warn(acName, 11, "ax_GetSurfTSur");
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
        return ax_Warn(acName, 12, "ax_GetTSurAllFace");
    // The user data is the set handed over when the callback was registered. Being a set, it keeps
    // a face once, however often its surface is modified.
    std::set<int32_t>* psId = static_cast<std::set<int32_t>*>(pUserData);
    for (int f = 0; f < nFace; ++f) {
        int32_t iId = 0;
        if (ax_getidx(zFace[static_cast<size_t>(f)], &iId) != 0)
            return ax_Warn(acName, 13, "ax_getidx");
        psId->insert(iId);
    }
    return 0;
}

// The width of a sliver surface: the smaller one when both directions are
// narrow. *pbSmall 0 for a surface that is no sliver.
int st_SliverWidth(const double adTol[3], double dWidth, AX_ELEMENT* pzTSur, int* pbSmall, double* pdWidth,
                   const char* acName)
{
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetTSurGeometryPtr");
    // Each direction has its own flag and width. When neither is narrow the output width still
    // receives dV, so callers must test the small flag before they use it.
    int bU = 0, bV = 0;
    double dU = 0.0, dV = 0.0;
    if (gm_IsSmallSurface(adTol, dWidth, pzSurface, &bU, &bV, &dU, &dV) != 0)
        return ax_Fail(acName, 12, "gm_IsSmallSurface");
    *pbSmall = bU != 0 || bV != 0;
    *pdWidth = bU != 0 && bV != 0 ? std::min(dU, dV) : (bU != 0 ? dU : dV);
    return 0;
}

// Callback of the collecting walk. It only reads the body and appends to the list, so no surface
// disappears while the walk is still running.
int st_StoreSliverSurfaceAndItsWidth(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_StoreSliverSurfaceAndItsWidth";
    SliverCollection* pz = reinterpret_cast<SliverCollection*>(lData);
    int bSmall = 0;
    double dWidth = 0.0;
    if (const int iRc = st_SliverWidth(pz->pzContext->adTol, pz->pzContext->dWidth, pzTSur, &bSmall, &dWidth, acName))
        return iRc;
    if (bSmall == 0)
        return 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 13, "ax_getidx");
    pz->vSliver.push_back({dWidth, iId});
    return 0;
}

// Treats one face: in mode 2 a face with other than one loop is first offered for removal, and
// whatever is still there is merged into a neighbour.
int st_RemoveFaceOnSliverSurface(const double adTol[3], double dWidth, int bRemoveFirst, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveFaceOnSliverSurface";
    if (bRemoveFirst != 0) {
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
        // A face with a single loop goes straight to the merge. For the others, a failed removal
        // and one that removed nothing both fall through to it; only a reported removal ends the
        // work here.
        if (nLoop != 1) {
            int bRemoved = 0;
            if (const int iRc = ax_RemoveSliverFace(dWidth, pzFace, &bRemoved))
                ax_Warn(acName, iRc, "ax_RemoveSliverFace");
            else if (bRemoved != 0)
                return 0;
        }
    }
    int bFound = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzMerged = nullptr;
    // The fourth argument is 1 in modes 0 and 1 and 0 in mode 2, the choice between extending the
    // neighbour's surface and using it as it is. The found flag is not read, so the return code
    // alone decides the result.
    if (ax_MergeFaceToAdjacentFace(adTol, dWidth, pzFace, bRemoveFirst == 0 ? 1 : 0, 0, &bFound, &pzEdge,
                                   &pzMerged) != 0)
        return ax_Fail(acName, 21, "ax_MergeFaceToAdjacentFace");
    return 0;
}

// Faces merged away by an earlier one of the surface's faces are passed
// over: each face is found again by id and must still be the one recorded.
int st_RemoveTSurOnSliverSurface(const double adTol[3], double dWidth, int bRemoveFirst, AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_RemoveTSurOnSliverSurface";
    int bSmall = 0;
    double dSliver = 0.0;
    // The width is measured again although the collecting walk did so already: merges of narrower
    // surfaces may have changed this one since. A surface no longer narrow is left alone with 0.
    if (const int iRc = st_SliverWidth(adTol, dWidth, pzTSur, &bSmall, &dSliver, acName))
        return iRc;
    if (bSmall == 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 13, "ax_GetElementBody");
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 20, "ax_GetTSurAllFace");
    // Ids are noted together with the pointers before the first merge, while the pointers are
    // still valid. Afterwards the old pointer serves for comparison only and is not followed.
    std::vector<std::pair<int32_t, AX_ELEMENT*>> vFace;
    for (int f = 0; f < nFace; ++f) {
        int32_t iId = 0;
        if (ax_getidx(zFace[static_cast<size_t>(f)], &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        vFace.emplace_back(iId, zFace[static_cast<size_t>(f)]);
    }
    const StBodyCurrent zCurrent(reinterpret_cast<AX_ELEMENT*>(pzBody));
    for (const auto& z : vFace) {
        AX_ELEMENT* pzFace = st_FindInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_TYPE_FACE, z.first);
        if (pzFace == nullptr) {
            // A face that has gone is an expected case here, so the error stack is cleared and the
            // search leaves no error behind.
            erClear();
            continue;
        }
        // The same id at another address is not the face recorded above, so it is not touched.
        if (pzFace != z.second)
            continue;
        // One failing face costs only a warning; the surface's remaining faces still get their
        // turn.
        if (const int iRc = st_RemoveFaceOnSliverSurface(adTol, dWidth, bRemoveFirst, pzFace))
            ax_Warn(acName, iRc, "st_RemoveFaceOnSliverSurface");
    }
    return 0;
}

// The pole flags of each face's surface derived again on a copy; the
// surface takes the copy when keeping its poles together moved a control
// point. A collapse of both ends over two control points is no pole.
int st_CheckDegenSurfacesInBody(const double adCalcTol[3], AX_ELEMENT* pzBody, const std::set<int32_t>& sFace)
{
    static const char* const acName = "st_CheckDegenSurfacesInBody";
    if (sFace.empty())
        return 0;
    // A local copy, because its third entry is replaced by model tolerance 0 for the pole tests
    // while the caller goes on with its own values.
    double adTol[3] = {adCalcTol[0], adCalcTol[1], adCalcTol[2]};
    if (ax_GetModelTolerance(ax_GetModel(), 0, &adTol[2]) != 0)
        return ax_Fail(acName, 1, "ax_GetModelTolerance");
    for (const int32_t iId : sFace) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzFace == nullptr) {
            erClear();
            continue;
        }
        // Declared inside the loop, so each pass frees its copy, also when it leaves by continue
        // or by an error return.
        StNbfOwner zCopy;
        if (ax_CopyFaceSurfGeometry(pzFace, &zCopy.p) != 0 || zCopy.p == nullptr)
            return ax_Fail(acName, 11, "ax_CopyFaceSurfGeometry");
        int iUOld = 0, iVOld = 0;
        // The old flags must be read before the reset below, which overwrites them on the copy.
        if (ac_GetNbfPoleFlags(zCopy.p, &iUOld, &iVOld) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfPoleFlags");
        if (ac_SetNbfPoleFlag(zCopy.p, 0, -1) != 0)
            return ax_Fail(acName, 13, "ac_SetNbfPoleFlag");
        if (ac_SetNbfPoleFlag(zCopy.p, 1, -1) != 0)
            return ax_Fail(acName, 14, "ac_SetNbfPoleFlag");
        // Both directions were set to -1 first, so the flags found here do not rest on the old
        // ones.
        if (gm_SetNbfPoleFlag2(adTol, -1.0, zCopy.p) != 0)
            return ax_Fail(acName, 15, "gm_SetNbfPoleFlag2");
        int iUNew = 0, iVNew = 0;
        if (ac_GetNbfPoleFlags(zCopy.p, &iUNew, &iVNew) != 0)
            return ax_Fail(acName, 16, "ac_GetNbfPoleFlags");
        int nCpt = 0;
        // With old flag 0, new flag 3 and two control points in u, the new flag falls back to 0;
        // with three control points the 3 stands. A surface that had 3 before is not tested, since
        // nothing changes for it.
        if (iUNew == ST_POLE_BOTH && iUNew != iUOld) {
            if (ac_GetNbfNumCpt(zCopy.p, 0, &nCpt) != 0)
                return ax_Fail(acName, 17, "ac_GetNbfNumCpt");
            if (nCpt == ST_NEEDS_TWO_CPT)
                iUNew = iUOld;
        }
        if (iVNew == ST_POLE_BOTH && iVNew != iVOld) {
            if (ac_GetNbfNumCpt(zCopy.p, 1, &nCpt) != 0)
                return ax_Fail(acName, 18, "ac_GetNbfNumCpt");
            if (nCpt == ST_NEEDS_TWO_CPT)
                iVNew = iVOld;
        }
        // Compared after the fallback above, so a surface whose only difference was such a
        // two-point collapse is left as it is.
        if (iUNew == iUOld && iVNew == iVOld)
            continue;
        // The collapse follows the flags the copy carries.
        if (ac_SetNbfPoleFlag(zCopy.p, 0, iUNew) != 0 || ac_SetNbfPoleFlag(zCopy.p, 1, iVNew) != 0)
            return ax_Fail(acName, 20, "ac_SetNbfPoleFlag");
        int bChanged = 0;
        if (gm_MaintainDegenCpt2(adTol, zCopy.p, &bChanged) != 0)
            return ax_Fail(acName, 19, "gm_MaintainDegenCpt2");
        if (bChanged == 0)
            continue;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 21, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 22, "ax_GetTSurSurface");
        // The trimmed surface and its surface are looked up only now, once a replacement is
        // certain. The pointer stays set in the owner, which still frees the copy at the end of
        // the pass.
        if (ax_ReplaceSurfaceGeometry(pzSurface, zCopy.p) != 0)
            return ax_Fail(acName, 23, "ax_ReplaceSurfaceGeometry");
    }
    return 0;
}

// Adjusts the geometry along the edges of each recorded face that still exists. Failing to collect
// the edges ends the walk with 11, whereas a failed adjustment is only a warning and the next face
// follows.
int st_AdjustGeometryAroundEdgesOnMergedFacesInBody(const double adTol[3], AX_ELEMENT* pzBody,
                                                    const std::set<int32_t>& sFace)
{
    static const char* const acName = "st_AdjustGeometryAroundEdgesOnMergedFacesInBody";
    for (const int32_t iId : sFace) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzFace == nullptr) {
            erClear();
            continue;
        }
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
        // A face without edges gives the adjustment nothing to work on.
        if (nEdge == 0)
            continue;
        if (const int iRc =
                ax_AdjustGeometryAroundEdges2(adTol, 0.0, nullptr, nEdge, zEdge.Get(), 0, nullptr, nullptr))
            ax_Warn(acName, iRc, "ax_AdjustGeometryAroundEdges2");
    }
    return 0;
}

// Runs the passes on one body: tolerances, collection, merging, pole check and, in mode 1, the
// adjustment around edges. Later passes rely on the ids gathered during the merges, so the order
// is fixed.
int st_RemoveDegeneratedSurfaceInBody(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "st_RemoveDegeneratedSurfaceInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        DegenSurfContext zContext;
        zContext.bRemoveFirst = iMode == ST_MODE_REMOVE_FIRST ? 1 : 0;
        zContext.pzBody = pzBody;
        if (st_GetTolerances4DegenSurf(zContext.bRemoveFirst, zContext.adTol, &zContext.dWidth) != 0)
            return ax_Fail(acName, 11, "st_GetTolerances4DegenSurf");
        const StBodyCurrent zCurrent(pzBody);
        std::set<int32_t> sModified;
        {
            // The callback lives only in this block. The pole check below replaces surfaces while
            // it walks sModified, and a callback still active then could add ids to the set during
            // that walk.
            vuq::KacElementModifyCallBack zCallBack;
            zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_StoreModifiedFaceId, &sModified);
            SliverCollection zSliver{&zContext, {}};
            if (ax_DoForAllWithDataByTablePB(pzBody, AX_LIST_BODY_TSUR, st_StoreSliverSurfaceAndItsWidth,
                                             ST_WALK_GO_ON, reinterpret_cast<int64_t>(&zSliver), 0, 100) != 0)
                return ax_Fail(acName, 12, "st_StoreSliverSurfaceAndItsWidth");
            // Without slivers the function ends here, so even mode 1 adjusts nothing on such a
            // body.
            if (zSliver.vSliver.empty())
                return 0;
            // Narrowest first; equal widths by id.
            std::sort(zSliver.vSliver.begin(), zSliver.vSliver.end(),
                      [](const SliverSurface& a, const SliverSurface& b) {
                          // The id decides between equal widths because std::sort leaves the order
                          // of equal entries open, and the order of merging can affect the result.
                          return a.dWidth < b.dWidth || (a.dWidth == b.dWidth && a.iId < b.iId);
                      });
            for (const SliverSurface& z : zSliver.vSliver) {
                AX_ELEMENT* pzTSur = st_FindInBody(pzBody, AX_TYPE_TSUR, z.iId);
                // An earlier merge may have taken this trimmed surface with it, which is no error.
                if (pzTSur == nullptr) {
                    erClear();
                    continue;
                }
                if (const int iRc = st_RemoveTSurOnSliverSurface(zContext.adTol, zContext.dWidth,
                                                                 zContext.bRemoveFirst, pzTSur))
                    ax_Warn(acName, iRc, "st_RemoveTSurOnSliverSurface");
            }
        }
        // Runs in every mode, but only over faces whose surface was reported as modified; an empty
        // set returns at once.
        if (st_CheckDegenSurfacesInBody(zContext.adTol, pzBody, sModified) != 0)
            return ax_Fail(acName, 31, "st_CheckDegenSurfacesInBody");
        if (iMode == ST_MODE_ADJUST &&
            st_AdjustGeometryAroundEdgesOnMergedFacesInBody(zContext.adTol, pzBody, sModified) != 0)
            return ax_Fail(acName, 32, "st_AdjustGeometryAroundEdgesOnMergedFacesInBody");
        return 0;
    });
}

// Fits the walk's callback signature: the mode arrives as the 64-bit user value and is narrowed
// back to int.
int st_RemoveDegeneratedSurfaceInBodyWithMode(AX_ELEMENT* pzBody, int64_t lMode)
{
    return ax_RemoveDegeneratedSurfaceInBody2(pzBody, static_cast<int>(lMode));
}

}  // namespace

int ax_RemoveDegeneratedSurfaceInBody2(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "ax_RemoveDegeneratedSurfaceInBody2";
    // Tested before the null check, so with the flag at 1 even a null body returns 0.
    if (ax_GetFlagNoFillHoleInRemoveSliverFace(ax_GetModel()) == 1)
        return 0;
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // Inner seams are removed only after this step has succeeded. Its own codes, 99 for an
    // exception included, all reach the caller as 11.
    if (st_RemoveDegeneratedSurfaceInBody(pzBody, iMode) != 0)
        return ax_Fail(acName, 11, "st_RemoveDegeneratedSurfaceInBody");
    return ax_RemoveInnerSeamInBody(pzBody);
}

int ax_RemoveDegeneratedSurfaceInBody(AX_ELEMENT* pzBody)
{
    return ax_RemoveDegeneratedSurfaceInBody2(pzBody, 0);
}

int ax_RemoveDegeneratedSurfaceAll2(int iMode)
{
    // The body form makes the same test; making it here as well spares the walk over the bodies.
    if (ax_GetFlagNoFillHoleInRemoveSliverFace(ax_GetModel()) == 1)
        return 0;
    return ax_DoForAllLoadedBodyInModelWithDataPB(ax_GetModel(), st_RemoveDegeneratedSurfaceInBodyWithMode,
                                                  ST_WALK_GO_ON, iMode, 0, 100);
}

// Handles a single trimmed surface directly. It does not consult the no-fill-hole flag and records
// no modified faces, so the pole check, the edge adjustment and the inner-seam removal belong to
// the body form alone.
int ax_RemoveDegeneratedSurface(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_RemoveDegeneratedSurface";
    if (pzTSur == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        double dWidth = 0.0;
        // The 0 selects the uncapped width: special tolerance -1 and model tolerance 6 of 0.05
        // give 0.175, so a strip 0.02 wide is a sliver. A wider surface returns 0 unchanged.
        if (st_GetTolerances4DegenSurf(0, adTol, &dWidth) != 0)
            return ax_Fail(acName, 1, "st_GetTolerances4DegenSurf");
        if (st_RemoveTSurOnSliverSurface(adTol, dWidth, 0, pzTSur) != 0)
            return ax_Fail(acName, 11, "st_RemoveTSurOnSliverSurface");
        return 0;
    });
}
