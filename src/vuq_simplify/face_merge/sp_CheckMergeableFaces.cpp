// Detection of mergeable faces: the per-edge test, the iterations that let
// groups grow across several edges, the face-set, body and around-faces
// entries, and the regrouping at non-manifold edges and at boundaries to
// keep.
#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"
#include "vuq_simplify/face_merge/st_CheckMergeableFaces.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_FaceIsForbidChange.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_HandleEdgeBoundaryToKeepAttr.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_HandleNoMergeEdge.h"
#include "vuq_simplify/face_merge/sp_MergeFaceToAdjacentFace.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ElementVector = std::vector<AX_ELEMENT*>;
using IdVector = std::vector<int32_t>;

// Used twice in the edge test: as an argument to the angle measurement, and as the limit in
// radians above which an edge is ruled out for merging. The caller's dAngle is in degrees, so the
// two must not be mixed.
const double ST_HALF_PI = 1.5707963267948966;
// Upper bound on the passes in st_CheckMergeableFacesAroundEdgesByAllOptions. Reaching it is not
// an error: the groups found so far are kept.
const int ST_MAX_ITERATION = 100;
const double ST_SLIVER_WIDE_FACTOR = 20.0;

// Saves the five face-merging settings and writes them back on every exit.
class st_AutoRestoreMergeFacesOption {
public:
    // The settings are read at construction, so the object must be created before anything changes
    // them. Otherwise the changed values would be written back as if they were the original ones.
    st_AutoRestoreMergeFacesOption()
        : m_dTolerance(sp_GetMergeFacesTolerance()),
          m_dCurveTolerance(sp_GetMergeFacesCurveTolerance()),
          m_iAnalyticCheck(sp_GetMergeFacesAnalyticCheck()),
          m_dG2Limit(sp_GetMergeFacesG2Limit()),
          m_iSeamCheckMode(sp_GetMergeFacesSeamCheckMode())
    {
    }
    // Copying is ruled out because a second object would write the same values back again at its
    // own, possibly later, end of life and undo changes made in between.
    st_AutoRestoreMergeFacesOption(const st_AutoRestoreMergeFacesOption&) = delete;
    st_AutoRestoreMergeFacesOption& operator=(const st_AutoRestoreMergeFacesOption&) = delete;
    virtual ~st_AutoRestoreMergeFacesOption()
    {
        sp_SetMergeFacesTolerance(m_dTolerance);
        sp_SetMergeFacesCurveTolerance(m_dCurveTolerance);
        sp_SetMergeFacesAnalyticCheck(m_iAnalyticCheck);
        sp_SetMergeFacesG2Limit(m_dG2Limit);
        sp_SetMergeFacesSeamCheckMode(m_iSeamCheckMode);
    }

private:
    double m_dTolerance;
    double m_dCurveTolerance;
    int m_iAnalyticCheck;
    double m_dG2Limit;
    int m_iSeamCheckMode;
};

// Changes four of the five saved settings and leaves the merge tolerance as it is. The setters act
// on shared state, so call this only while an st_AutoRestoreMergeFacesOption is alive.
void st_ApplyLooseSettings()
{
    sp_SetMergeFacesCurveTolerance(2.0);
    sp_SetMergeFacesAnalyticCheck(0);
    sp_SetMergeFacesG2Limit(-1.0);
    sp_SetMergeFacesSeamCheckMode(1);
}

using grh::SurfaceHolder;

// A new attribute deleted unless handed on.
struct NewAttribute {
    // A value other than null means this object still owns the attribute. Whoever takes it over
    // must set this to null, or the destructor deletes it.
    AX_ELEMENT* p = nullptr;
    NewAttribute() = default;
    NewAttribute(const NewAttribute&) = delete;
    NewAttribute& operator=(const NewAttribute&) = delete;
    ~NewAttribute()
    {
        // A destructor has no return code to report through, so a failed deletion is only logged
        // as a warning.
        if (p != nullptr && ax_delatr(&p) != 0)
            ax_Warn("st_CreateMergeableFacesAttr", 0, "ax_delatr");
    }
};

// Throws instead of returning a code, so it belongs in code that runs under KXU_GUARD_RC, as all
// its uses here do. Functions that report through ax_Fail keep to return codes.
[[noreturn]] void st_Raise(const char* acStep)
{
    throw KxuRuntimeErrorWithMsg(acStep, __FILE__, __LINE__);
}

// The throwing way to get an id, for guarded code. Functions that return codes call ax_getidx
// directly and handle the failure themselves.
int32_t st_Id(const AX_ELEMENT* p)
{
    int32_t iId = 0;
    if (ax_getidx(p, &iId) != 0)
        st_Raise("ax_getidx");
    return iId;
}

// The ids of the edges whose curve is not degenerate.
int st_GetEffectiveEdgeId(int nEdge, AX_ELEMENT* const* apzEdge, IdVector* pvId)
{
    static const char* const acName = "st_GetEffectiveEdgeId";
    if (pvId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The list is emptied first, so ids from an earlier call do not mix in. After a failure it can
    // hold the ids gathered up to that point.
    pvId->clear();
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        // An edge without a curve fails the whole call, whereas an edge with a degenerate curve is
        // merely left out below.
        if (ax_GetEdgeCurve(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            continue;
        int32_t iId = 0;
        if (ax_getidx(apzEdge[i], &iId) != 0)
            return ax_Fail(acName, 13, "ax_getidx");
        // Ids are stored rather than pointers because an edge may disappear while the groups are
        // being built. The detection looks each id up again just before it uses the edge.
        pvId->push_back(iId);
    }
    return 0;
}

// The largest id of the body's mergeable-faces attributes, -1 for none.
int st_GetMaxIdOfMergeableFacesAttr(AX_ELEMENT* pzBody, int32_t* piMax)
{
    static const char* const acName = "st_GetMaxIdOfMergeableFacesAttr";
    if (piMax == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *piMax = -1;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (sp_GetAllMergeableFacesInBody(pzBody, &n, z.Out()) != 0)
        return ax_Fail(acName, 11, "sp_GetAllMergeableFacesInBody");
    // The result serves as a watermark: an attribute with a higher id counts as newer in
    // st_IsTargetEdge4MergeableFace, and an unchanged maximum ends the iterations.
    for (int i = 0; i < n; ++i) {
        int32_t iId = 0;
        if (ax_getidx(z[static_cast<size_t>(i)], &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        *piMax = std::max(*piMax, iId);
    }
    return 0;
}

// What the exclusion hands to the following steps.
struct EdgeSides {
    // Index i means the same side of the edge in all three arrays. An entry in apzAttr stays null
    // when that face belongs to no group yet.
    AX_ELEMENT* apzUvc[2] = {};
    AX_ELEMENT* apzFace[2] = {};
    AX_ELEMENT* apzAttr[2] = {};
    // Becomes 1 only if the caller allows short edges and the length lies between the merge
    // tolerance and the largest of the three tolerances compared.
    int bShort = 0;
};

// Compares pointers in a linear search, so the set needs no order. The caller must make sure the
// array is not null.
bool st_InSet(int nFaceSet, AX_ELEMENT* const* apzFaceSet, const AX_ELEMENT* p)
{
    return std::find(apzFaceSet, apzFaceSet + nFaceSet, p) != apzFaceSet + nFaceSet;
}

// Filters out edges that cannot join two groups, cheap tests first. The flag starts as true, so
// each early return of 0 means "excluded, no error", and a nonzero code means a query failed. The
// entries of pz are complete only when the flag comes back false.
int st_ExcludeInappropriateEdge(double t, double dTol5, double dTol6, AX_ELEMENT* pzEdge, int bShortEdge,
                                int nFaceSet, AX_ELEMENT* const* apzFaceSet, bool* pbExcluded, EdgeSides* pz)
{
    static const char* const acName = "st_ExcludeInappropriateEdge";
    if (pbExcluded == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbExcluded = true;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 12, "ax_GetCurveDegenFlag");
    // A degenerate curve has no usable extent along which two faces could be compared, so the edge
    // is excluded before its length is measured.
    if (iDegen == 1)
        return 0;
    double dLength = 0.0;
    if (ax_clcvln(pzCurve, &dLength) != 0)
        return ax_Fail(acName, 13, "ax_clcvln");
    // With t = 0.01, dTol5 = 0.02 and dTol6 = 0.005, m is 0.02. An edge of length 0.015 is
    // excluded normally, but passes with bShort = 1 when short edges are allowed. One of length
    // 0.008 is excluded either way.
    const double m = std::max({t, dTol5, dTol6});
    if (bShortEdge == 0) {
        if (dLength < m)
            return 0;
    } else {
        if (dLength < t)
            return 0;
        pz->bShort = dLength < m ? 1 : 0;
    }
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zUvc, zFace;
    if (sp_GetEdgeAllFace4MergingFaces(pzEdge, &nFace, zUvc.Out(), zFace.Out()) != 0)
        return ax_Fail(acName, 21, "sp_GetEdgeAllFace4MergingFaces");
    // An edge with one face has no neighbour to merge with, and at an edge with three or more
    // faces there is no single pair to test.
    if (nFace != 2)
        return 0;
    int bNoMerge = 0;
    if (sp_IsNoMergeEdge(pzEdge, &bNoMerge) != 0)
        return ax_Fail(acName, 22, "sp_IsNoMergeEdge");
    // The same face on both sides, as at the seam of a closed surface, leaves nothing to merge.
    if (bNoMerge != 0 || zFace[0] == zFace[1])
        return 0;
    // A null set means no restriction. With a set, both faces must be in it, so groups do not grow
    // across its border.
    if (apzFaceSet != nullptr && (!st_InSet(nFaceSet, apzFaceSet, zFace[0]) || !st_InSet(nFaceSet, apzFaceSet, zFace[1])))
        return 0;
    for (size_t i = 0; i < 2; ++i) {
        pz->apzUvc[i] = zUvc[i];
        pz->apzFace[i] = zFace[i];
        if (sp_GetRelatedMergeableFacesAttr(zFace[i], &pz->apzAttr[i]) != 0)
            return ax_Fail(acName, 26, "sp_GetRelatedMergeableFacesAttr");
    }
    // Both faces are already in one group, so the edge adds nothing. The null test is needed
    // because two ungrouped faces also have equal (null) entries, and those are exactly the ones
    // to test.
    if (pz->apzAttr[0] != nullptr && pz->apzAttr[0] == pz->apzAttr[1])
        return 0;
    *pbExcluded = false;
    return 0;
}

// One attribute over the union of both groups with the candidate surface;
// the groups' own attributes go. Nothing is left half done: the new
// attribute goes again when a face cannot join it or an old attribute
// cannot be deleted.
int st_CreateMergeableFacesAttr(const EdgeSides& z, NF_SURFACE* pzSurface, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "st_CreateMergeableFacesAttr";
    // The members of both old groups are read while their attributes still exist. A side without a
    // group contributes an empty list, and its face comes in through the pair below.
    ElementVector avGroup[2];
    for (int i = 0; i < 2; ++i) {
        if (z.apzAttr[i] == nullptr)
            continue;
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (sp_GetInfoMergeableFaces(z.apzAttr[i], &n, zFace.Out(), nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetInfoMergeableFaces");
        avGroup[i].assign(zFace.Get(), zFace.Get() + n);
    }
    if (ax_NormalizeSurface(pzSurface) != 0)
        return ax_Fail(acName, 12, "ax_NormalizeSurface");
    // Owns the new attribute until the end, so each failing return below deletes it.
    NewAttribute zNew;
    AX_ELEMENT* apzPair[2] = {z.apzFace[0], z.apzFace[1]};
    if (sp_CreateMergeableFaces(2, apzPair, pzSurface, &zNew.p) != 0 || zNew.p == nullptr)
        return ax_Fail(acName, 22, "sp_CreateMergeableFaces");
    // The two faces at the edge are attached by the creation itself and must be skipped when the
    // old members follow. For groups {A, B} and {C, D} meeting at the edge between B and C, the
    // pair is {B, C} and the loop attaches A and D.
    ElementVector vAttached = {z.apzFace[0], z.apzFace[1]};
    for (const ElementVector& v : avGroup)
        for (AX_ELEMENT* p : v) {
            if (std::find(vAttached.begin(), vAttached.end(), p) != vAttached.end())
                continue;
            if (ax_AttachAttribute(p, zNew.p) != 0)
                return ax_Fail(acName, 23, "ax_AttachAttribute");
            vAttached.push_back(p);
        }
    // The old attributes go last, after every face has joined the new one, so a failed attachment
    // leaves the earlier groups in place.
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzOld = z.apzAttr[i];
        if (pzOld != nullptr && ax_delatr(&pzOld) != 0)
            return ax_Fail(acName, 24, "ax_delatr");
    }
    *ppzAttr = zNew.p;
    // Ownership passes to the caller here. Without this line the destructor would delete the
    // attribute just returned.
    zNew.p = nullptr;
    return 0;
}

// The entry point's angle tolerance in degrees goes to every test.
int st_CheckMergeableFaceAroundEdge(double dAngle, double dSecond, AX_ELEMENT* pzEdge, int bShortEdge, int iOption,
                                    int nFaceSet, AX_ELEMENT* const* apzFaceSet, int* pbMergeable,
                                    AX_ELEMENT** ppzAttr)
{
    // Messages carry the name of the public entry that runs this function under its guard.
    static const char* const acName = "sp_CheckMergeableFaceAroundEdge2";
    if (pbMergeable == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *pbMergeable = 0;
    // The outputs are reset before the first query, so an edge that is not mergeable or a failed
    // query leaves 0 and null rather than old values.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    const double t = sp_GetMergeFacesTolerance();
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    double dTol0 = 0.0, dTol6 = 0.0, dTol5 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0 || ax_GetModelTolerance(ax_GetModel(), 6, &dTol6) != 0)
        return ax_Fail(acName, 3, "ax_GetModelTolerance");
    if (ax_GetModelTolerance(ax_GetModel(), 5, &dTol5) != 0)
        return ax_Fail(acName, 4, "ax_GetModelTolerance");
    // Tolerances 5 and 6 are not allowed below tolerance 0: with 0.0005 for tolerance 5 and 0.001
    // for tolerance 0, the test works with 0.001.
    dTol5 = std::max(dTol5, dTol0);
    dTol6 = std::max(dTol6, dTol0);

    bool bExcluded = true;
    EdgeSides z;
    if (st_ExcludeInappropriateEdge(t, dTol5, dTol6, pzEdge, bShortEdge, nFaceSet, apzFaceSet, &bExcluded, &z) != 0)
        return ax_Fail(acName, 11, "st_ExcludeInappropriateEdge");
    // An excluded edge is a normal negative answer, so it returns 0 with *pbMergeable still 0.
    if (bExcluded)
        return 0;
    // A group replaces the surface for both sides, so one face that must not change is enough to
    // refuse the merge.
    for (AX_ELEMENT* pzFace : z.apzFace) {
        int bForbid = 0;
        if (ax_FaceIsForbidChange(pzFace, &bForbid) != 0)
            return ax_Fail(acName, 12, "ax_FaceIsForbidChange");
        if (bForbid != 0)
            return 0;
    }
    double dMin = 0, dMinParam = 0, dMax = 0, dMaxParam = 0;
    double adMinRecord[6] = {}, adMaxRecord[6] = {};
    // The largest angle along the edge, dMax, is used twice: for the sharp-edge cut-off just below
    // and as input to the geometry check.
    if (ax_CheckAngleBetweenSurfaces3(adTol, ST_HALF_PI, pzEdge, 0, 0.0, nullptr, &dMin, &dMinParam, adMinRecord,
                                      &dMax, &dMaxParam, adMaxRecord) != 0)
        return ax_Fail(acName, 13, "ax_CheckAngleBetweenSurfaces3");
    if (dMax > ST_HALF_PI) {
        // The mark outlasts this call, so a later pass can drop the edge at the sp_IsNoMergeEdge
        // test without measuring angles again. If marking fails, the answer for this edge is still
        // "not mergeable".
        if (sp_MarkNoMergeEdge(pzEdge) != 0)
            ax_Warn(acName, 0, "sp_MarkNoMergeEdge");
        return 0;
    }
    SurfaceHolder zCandidate;
    int bMergeable = 0;
    // The second pass runs only if the first found no merge. The pass number goes to the geometry
    // check, which decides what differs between them.
    for (int iPass = 0; iPass < 2 && bMergeable == 0; ++iPass) {
        // A pass may leave a surface behind even though it found no merge. It must be freed before
        // its pointer is handed out again, or it would leak.
        if (zCandidate.p != nullptr)
            nfFreNbf(&zCandidate.p);
        const int iRc = st_CheckMergeableFacesByGeometry(adTol, t, dTol5, dTol6, dAngle, dSecond, pzEdge, z.bShort,
                                                         iOption, iPass, z.apzFace, z.apzUvc, z.apzAttr, dMax,
                                                         &bMergeable, &zCandidate.p);
        // Positive codes are logged as errors, negative ones are passed over quietly. Both clear
        // the flag, which may have been set before the check gave up, and let the next pass run.
        if (iRc > 0)
            ax_Warn(acName, iRc, "st_CheckMergeableFacesByGeometry");
        if (iRc != 0)
            bMergeable = 0;
    }
    // A positive flag without a surface is not enough, because the new attribute needs a surface
    // to carry.
    if (bMergeable == 0 || zCandidate.p == nullptr)
        return 0;
    bool bInvalid = false;
    // The check receives the address of the candidate pointer and could therefore replace the
    // surface. Read zCandidate.p again afterwards, as the creation below does, and keep no copy
    // from before.
    if (st_IsInvalidMerge(adTol, pzEdge, z.apzFace, z.apzAttr, &zCandidate.p, &bInvalid) != 0) {
        // A merge that could not be judged is not made.
        ax_Warn(acName, 0, "st_IsInvalidMerge");
        return 0;
    }
    if (bInvalid)
        return 0;
    AX_ELEMENT* pzAttr = nullptr;
    // From here on a failure is returned as an error. The merge has been accepted, so reporting
    // "not mergeable" would hide that the groups could not be updated.
    if (st_CreateMergeableFacesAttr(z, zCandidate.p, &pzAttr) != 0)
        return ax_Fail(acName, 21, "st_CreateMergeableFacesAttr");
    *pbMergeable = 1;
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// The edges of one pass: look each up by id, test it when it is a target.
struct Detection {
    // Both angle values are passed through unchanged to the edge test.
    double dAngle = 0.0;
    double dSecond = 0.0;
    // The body in which edge ids are looked up and whose attributes give the watermark for the
    // iterations.
    _AX_BODY* pzBody = nullptr;
    // Like the other pointers here it is borrowed, so the list must outlive the detection.
    const IdVector* pvEdgeId = nullptr;
    int nFaceSet = 0;
    // Null lets a face join any neighbour. If set, both faces of an edge must be among the
    // nFaceSet entries.
    AX_ELEMENT* const* apzFaceSet = nullptr;
    // Receives the id of each attribute created; null when the caller does not want them. An id in
    // the list may belong to an attribute that a later merge has replaced.
    IdVector* pvCandidate = nullptr;
};

// Whether a face of the edge belongs to a group whose attribute is newer
// than iMaxId.
int st_IsTargetEdge4MergeableFace(AX_ELEMENT* pzEdge, int32_t iMaxId, bool* pbTarget)
{
    *pbTarget = false;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &n, zFace.Out()) != 0)
        return ax_Fail("st_IsTargetEdge4MergeableFace", 11, "ax_GetEdgeAllFace");
    // One face in a newer group is enough, since that group has a changed surface or member list
    // and the answer for this edge may have changed with it.
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedMergeableFacesAttr(zFace[static_cast<size_t>(i)], &pzAttr) != 0)
            return ax_Fail("st_IsRelated2FaceWithNewMergeableFacesAttr", 11, "sp_GetRelatedMergeableFacesAttr");
        int32_t iId = 0;
        // An attribute whose id cannot be read counts as not newer, so it does not make the edge a
        // target.
        if (pzAttr != nullptr && ax_getidx(pzAttr, &iId) == 0 && iId > iMaxId) {
            *pbTarget = true;
            return 0;
        }
    }
    return 0;
}

// Runs one option over the edge list. Trouble with a single edge is logged and the loop goes on;
// only an unexpected lookup failure ends the run. Without bTargetsOnly, iMaxId is not used.
int st_CheckMergeableFacesAroundEdges(const Detection& z, int iOption, bool bTargetsOnly, int32_t iMaxId)
{
    static const char* const acName = "st_CheckMergeableFacesAroundEdges";
    const size_t n = z.pvEdgeId->size();
    for (size_t i = 0; i < n; ++i) {
        // The share of edges done in percent: edge 50 of 200 reports 25. An empty list skips the
        // loop, so there is no division by zero.
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(i) / static_cast<double>(n) * 100.0));
        AX_ELEMENT* pzEdge = nullptr;
        const int iFound = ax_SearchElementByIdInBody(z.pzBody, AX_TYPE_EDGE, (*z.pvEdgeId)[i], &pzEdge);
        // Codes 1 and 2 count as "not there any more" and must be handled before the general
        // failure test below, which would otherwise end the whole run for a vanished edge.
        if (iFound == 1 || iFound == 2 || pzEdge == nullptr) {
            // An edge that went with an earlier change is not tested.
            erClear();
            continue;
        }
        if (iFound != 0)
            return ax_Fail(acName, 21, "ax_SearchElementByIdInBody");
        // After the first pass, edges whose faces are in no newer group would meet the same groups
        // as before, so they are skipped to save the costly geometry check.
        if (bTargetsOnly) {
            bool bTarget = false;
            if (st_IsTargetEdge4MergeableFace(pzEdge, iMaxId, &bTarget) != 0) {
                ax_Warn(acName, 0, "st_IsTargetEdge4MergeableFace");
                continue;
            }
            if (!bTarget)
                continue;
        }
        int bMergeable = 0;
        AX_ELEMENT* pzAttr = nullptr;
        // This goes through the guarded public entry with short edges off, so an exception at one
        // edge comes back as a return code and costs only that edge.
        if (sp_CheckMergeableFaceAroundEdge(z.dAngle, z.dSecond, pzEdge, iOption, z.nFaceSet, z.apzFaceSet,
                                            &bMergeable, &pzAttr) != 0) {
            ax_Warn(acName, 0, "sp_CheckMergeableFaceAroundEdge");
            continue;
        }
        // Ids are recorded as groups grow. If one edge creates attribute 50 for {A, B} and the
        // next adds C as attribute 51, 50 is deleted but its id stays in the list.
        // st_ResolveAttributes later drops the ids that no longer resolve.
        if (bMergeable != 0 && pzAttr != nullptr && z.pvCandidate != nullptr) {
            int32_t iId = 0;
            if (ax_getidx(pzAttr, &iId) != 0)
                ax_Warn(acName, 0, "ax_getidx");
            else
                z.pvCandidate->push_back(iId);
        }
    }
    return 0;
}

// Repeats the edge tests until a pass creates no newer attribute. Repeating matters because a
// merge at one edge changes the group, and so the outcome, at its neighbours. Groups can thus grow
// from face to face across a body.
int st_CheckMergeableFacesAroundEdgesByAllOptions(const Detection& z)
{
    static const char* const acName = "st_CheckMergeableFacesAroundEdgesByAllOptions";
    // Holds the maximum id from before the previous pass. With no groups at first it is -1. If
    // pass 0 creates 40 and 41, pass 1 sees 41, tests edges of groups above -1 and stores 41. If
    // it adds nothing, pass 2 sees 41 again and stops.
    int32_t iBeforePrevious = -1;
    for (int k = 0; k < ST_MAX_ITERATION; ++k) {
        int32_t iMax = -1;
        if (st_GetMaxIdOfMergeableFacesAttr(z.pzBody, &iMax) != 0)
            return ax_Fail(acName, 20, "st_GetMaxIdOfMergeableFacesAttr");
        // The test is skipped in the first round: a body without groups gives -1, equal to the
        // starting value, and the loop would end before testing any edge.
        if (k > 0 && iMax == iBeforePrevious)
            break;
        const bool bTargetsOnly = k > 0;
        // Each option covers the edges before the next one starts, so groups found by an earlier
        // option are already in place for the later ones. The limit is the same for all three,
        // which makes groups created within this pass count as targets too.
        static const int aiOption[3] = {SP_MERGE_BY_SAME_ISOPARA, SP_MERGE_BY_SAME_ISOPARA_WITH_FIT,
                                        SP_MERGE_BY_EXTENDED_SURFACE};
        for (int j = 0; j < 3; ++j)
            if (st_CheckMergeableFacesAroundEdges(z, aiOption[j], bTargetsOnly, iBeforePrevious) != 0)
                return ax_Fail(acName, 21 + j, "st_CheckMergeableFacesAroundEdges");
        iBeforePrevious = iMax;
    }
    return 0;
}

// The sliver class: how many of the widths 20 x tol6, tol6, tol0 find the
// face a sliver, widest first.
int st_GetFaceSliverClass(const double adWidth[3], AX_ELEMENT* pzFace, int* piClass)
{
    *piClass = 0;
    // With widths 0.2, 0.01 and 0.001, a face that is a sliver at 0.2 and 0.01 but not at 0.001
    // gets class 2. Stopping at the first "no" relies on the widths being in descending order.
    for (int k = 0; k < 3; ++k) {
        int bSliver = 0;
        // If the check fails, the face keeps the class reached so far and the caller carries on.
        if (ax_IsSliverFace(adWidth[k], pzFace, &bSliver) != 0) {
            ax_Warn("st_GetFaceSliverClass", 0, "ax_IsSliverFace");
            return 0;
        }
        if (bSliver == 0)
            return 0;
        *piClass = k + 1;
    }
    return 0;
}

// Sliver faces, thinnest class first, looked at for a mergeable neighbour.
int st_CheckMergeableSliverFaces(double dAngle, const ElementVector& vFace, IdVector* pvCandidate)
{
    static const char* const acName = "st_CheckMergeableSliverFaces";
    double dTol0 = 0.0, dTol6 = 0.0, adTol[3] = {};
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(6, &dTol6) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    // The order, widest first, is what st_GetFaceSliverClass depends on: a higher class then means
    // a thinner face.
    const double adWidth[3] = {ST_SLIVER_WIDE_FACTOR * dTol6, dTol6, dTol0};
    // The classes are worked out once before any merging, so the three rounds below need no
    // further sliver checks.
    std::vector<int> vClass(vFace.size(), 0);
    for (size_t i = 0; i < vFace.size(); ++i)
        if (st_GetFaceSliverClass(adWidth, vFace[i], &vClass[i]) != 0)
            return ax_Fail(acName, 12, "st_GetFaceSliverClass");
    // Class 3 comes first, so the thinnest faces get first choice of a neighbour. Class 0, faces
    // that are no slivers, is not visited and is left to the edge tests.
    for (int iClass = 3; iClass >= 1; --iClass)
        for (size_t i = 0; i < vFace.size(); ++i) {
            if (vClass[i] != iClass)
                continue;
            int bFound = 0;
            AX_ELEMENT *pzEdge = nullptr, *pzAttr = nullptr, *pzMerged = nullptr;
            // Only looks for a mergeable neighbour: no topology changes.
            if (sp_MergeFaceToAdjacentFace(adTol, -1.0, dAngle, vFace[i], 0, 1, &bFound, &pzEdge, &pzAttr,
                                           &pzMerged) != 0) {
                ax_Warn(acName, 0, "sp_MergeFaceToAdjacentFace");
                continue;
            }
            if (bFound == 0 || pzAttr == nullptr)
                continue;
            int nMember = 0;
            // This array is held by a plain pointer, so it has to be freed by hand before any of
            // the branches below leaves the loop body.
            AX_ELEMENT** apzMember = nullptr;
            if (sp_GetInfoMergeableFaces(pzAttr, &nMember, &apzMember, nullptr) != 0)
                return ax_Fail(acName, 14, "sp_GetInfoMergeableFaces");
            // The neighbour search is not given the face list, so it may pick a face outside it. A
            // group with even one such member is rejected and its attribute deleted.
            bool bInSet = true;
            for (int k = 0; k < nMember && bInSet; ++k)
                bInSet = std::find(vFace.begin(), vFace.end(), apzMember[k]) != vFace.end();
            void* pvMember = apzMember;
            ax_free(&pvMember);
            if (!bInSet) {
                if (ax_delatr(&pzAttr) != 0)
                    return ax_Fail(acName, 16, "ax_delatr");
                continue;
            }
            int32_t iId = -1;
            if (ax_getidx(pzAttr, &iId) != 0)
                return ax_Fail(acName, 21, "ax_getidx");
            // Sliver groups enter the list before those from the edge tests. If an edge test later
            // extends such a group, this id stops resolving and the larger group's id stands in
            // its place.
            pvCandidate->push_back(iId);
        }
    return 0;
}

// Turns recorded ids into pointers in the same order. An id that no longer resolves belongs to an
// attribute replaced along the way; it is dropped and the error left by the lookup is cleared.
// Call this after the last merge, since further merges can delete attributes.
ElementVector st_ResolveAttributes(_AX_BODY* pzBody, const IdVector& vId)
{
    ElementVector v;
    for (int32_t iId : vId) {
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_ATTRIBUTE, iId, &pzAttr) != 0 || pzAttr == nullptr) {
            erClear();
            continue;
        }
        v.push_back(pzAttr);
    }
    return v;
}

// Gives the count and, if wanted, a newly allocated array that the caller then owns. An empty list
// leaves *papzAttr untouched, so callers must set it to null beforehand.
int st_HandOut(const char* acName, const ElementVector& v, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    if (pnAttr != nullptr)
        *pnAttr = static_cast<int>(v.size());
    if (papzAttr == nullptr || v.empty())
        return 0;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 99, "ax_calloc");
    std::copy(v.begin(), v.end(), static_cast<AX_ELEMENT**>(pv));
    *papzAttr = static_cast<AX_ELEMENT**>(pv);
    return 0;
}

// Faces of the attribute that meet at non-manifold edges leave the group;
// the rest become new groups by connection, with the same surface.
int st_EraseCandidateIncludingNonManiEdge(_AX_BODY* pzBody, IdVector* pvCandidate)
{
    return KXU_GUARD_RC("st_EraseCandidateIncludingNonManiEdge", 99, [&] {
        // New groups are appended to the list being walked. The fixed start count keeps them out
        // of the loop, which is right because their faces have already been cleared of
        // non-manifold edges.
        const size_t nStart = pvCandidate->size();
        // Entries are marked now and removed at the end, so the index k stays valid during the
        // walk.
        std::vector<bool> vErase(nStart, false);
        for (size_t k = 0; k < nStart; ++k) {
            AX_ELEMENT* pzAttr = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_ATTRIBUTE, (*pvCandidate)[k], &pzAttr) != 0 ||
                pzAttr == nullptr) {
                erClear();
                vErase[k] = true;
                continue;
            }
            int nFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            // Kept for the whole step because the regrouped faces are given the same surface as
            // the group they came from.
            SurfaceHolder zSurface;
            if (sp_GetInfoMergeableFaces(pzAttr, &nFace, zFace.Out(), &zSurface.p) != 0)
                st_Raise("sp_GetInfoMergeableFaces");
            const ElementVector vFace(zFace.Get(), zFace.Get() + nFace);
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            if (ax_CollectAllEdgeInFaces(nFace, zFace.Get(), &nEdge, zEdge.Out()) != 0)
                st_Raise("ax_CollectAllEdgeInFaces");
            st_ElementIdSet zNonManifold;
            for (int e = 0; e < nEdge; ++e) {
                int nEdgeFace = 0;
                KutAxBlock<AX_ELEMENT*> zEdgeFace;
                if (ax_GetEdgeAllFace(zEdge[static_cast<size_t>(e)], &nEdgeFace, zEdgeFace.Out()) != 0) {
                    erClear();
                    continue;
                }
                // An edge with one or two faces is manifold and gives no reason to split.
                if (nEdgeFace <= 2)
                    continue;
                ElementVector vIn;
                for (int f = 0; f < nEdgeFace; ++f)
                    if (std::find(vFace.begin(), vFace.end(), zEdgeFace[static_cast<size_t>(f)]) != vFace.end())
                        vIn.push_back(zEdgeFace[static_cast<size_t>(f)]);
                // A conflict needs at least two faces of the group at the same edge. If faces A, B
                // and X meet there and the group is {A, B, D, E}, A and B leave. If only A were in
                // the group, it could stay.
                if (vIn.size() >= 2)
                    zNonManifold.insert(vIn.begin(), vIn.end());
            }
            if (zNonManifold.empty())
                continue;
            // The old id leaves the list even if no new group results, since its face list still
            // includes the conflicting faces.
            vErase[k] = true;
            st_ElementIdSet zRest;
            for (AX_ELEMENT* p : vFace)
                if (zNonManifold.count(p) == 0)
                    zRest.insert(p);
            // A single remaining face has nothing to be merged with, so no group is created for
            // it.
            if (zRest.size() < 2)
                continue;
            ElementVector vRest(zRest.begin(), zRest.end());
            int nGroup = 0;
            KutAxBlock<int> zSize;
            AX_ELEMENT*** papzGroup = nullptr;
            // Taking faces out can break the group into separate pieces, and a group has to be
            // connected. The remaining faces are therefore split by connection, and pieces of one
            // face are ignored.
            if (ax_ClassifyFacesIntoConnectedFaces(0, static_cast<int>(vRest.size()), vRest.data(), 0, nullptr,
                                                   &nGroup, zSize.Out(), &papzGroup) != 0)
                st_Raise("ax_ClassifyFacesIntoConnectedFaces");
            // A failure is remembered instead of thrown at once, so the loop still frees the
            // remaining group arrays. The exception follows after the outer array is freed.
            int iRc = 0;
            for (int g = 0; g < nGroup; ++g) {
                AX_ELEMENT* pzNew = nullptr;
                if (iRc == 0 && zSize[static_cast<size_t>(g)] >= 2) {
                    if (sp_CreateMergeableFaces(zSize[static_cast<size_t>(g)], papzGroup[g], zSurface.p, &pzNew) != 0)
                        iRc = 1;
                    else
                        pvCandidate->push_back(st_Id(pzNew));
                }
                void* pv = papzGroup[g];
                ax_free(&pv);
            }
            void* pv = papzGroup;
            ax_free(&pv);
            if (iRc != 0)
                st_Raise("sp_CreateMergeableFaces");
        }
        // Going backwards keeps the lower positions valid after each removal. With entries 0 to 2,
        // a new group at 3 and marks on 0 and 2, position 2 goes first, then 0, which leaves old
        // entry 1 and the new group.
        for (size_t k = nStart; k-- > 0;)
            if (vErase[k])
                pvCandidate->erase(pvCandidate->begin() + static_cast<std::ptrdiff_t>(k));
        return 0;
    });
}

const char* const s_acClassify = "st_ClaasifyFacesIntoGroupsWithoutInternalNonmaniholdEdge";

// Groups of faces joined only by ordinary edges (two faces, no boundary to
// keep), each in element-id order; single faces dropped.
std::list<ElementVector> st_ClaasifyFacesIntoGroupsWithoutInternalNonmaniholdEdge(const ElementVector& vFace)
{
    try {
        // Neighbouring pairs are recorded in both directions. The maps and sets are ordered by
        // element id, so the groups do not depend on memory addresses.
        std::map<AX_ELEMENT*, st_ElementIdSet, KelCompareIdElementPtr> zJoined, zSeparated;
        for (size_t i = 0; i < vFace.size(); ++i)
            for (size_t j = i + 1; j < vFace.size(); ++j) {
                int nCommon = 0;
                KutAxBlock<AX_ELEMENT*> zCommon;
                if (ax_GetFaceFaceCommonEdges(vFace[i], vFace[j], &nCommon, zCommon.Out()) != 0)
                    st_Raise("ax_GetFaceFaceCommonEdges");
                if (nCommon <= 0)
                    continue;
                // One common edge that is non-manifold or a boundary to keep separates the pair,
                // even if the two faces also share ordinary edges. Merging across the good edge
                // would swallow the other one.
                bool bJoined = true;
                for (int e = 0; e < nCommon && bJoined; ++e) {
                    AX_ELEMENT* pzEdge = zCommon[static_cast<size_t>(e)];
                    int nEdgeFace = 0;
                    KutAxBlock<AX_ELEMENT*> zEdgeFace;
                    if (ax_GetEdgeAllFace(pzEdge, &nEdgeFace, zEdgeFace.Out()) != 0)
                        st_Raise("ax_GetEdgeAllFace");
                    int bKeep = 0;
                    if (sp_IsEdgeBoundaryToKeep(pzEdge, &bKeep) != 0)
                        st_Raise("sp_IsEdgeBoundaryToKeep");
                    bJoined = nEdgeFace == 2 && bKeep == 0;
                }
                auto& zMap = bJoined ? zJoined : zSeparated;
                zMap[vFace[i]].insert(vFace[j]);
                zMap[vFace[j]].insert(vFace[i]);
            }
        std::list<ElementVector> lGroup;
        st_ElementIdSet zPlaced;
        for (AX_ELEMENT* f : vFace) {
            if (zPlaced.count(f) != 0)
                continue;
            // zFrontier holds faces still to be visited. zClosed holds the members so far plus the
            // faces separated from any of them, and those may not enter this group.
            st_ElementIdSet zFrontier = {f}, zGroup, zClosed;
            while (!zFrontier.empty()) {
                AX_ELEMENT* g = *zFrontier.begin();
                zGroup.insert(g);
                zClosed.insert(g);
                const auto itJoined = zJoined.find(g);
                // Joined neighbours are added without checking; faces already visited or barred
                // are taken out again a few lines below.
                if (itJoined != zJoined.end())
                    zFrontier.insert(itJoined->second.begin(), itJoined->second.end());
                const auto itSeparated = zSeparated.find(g);
                if (itSeparated != zSeparated.end())
                    zClosed.insert(itSeparated->second.begin(), itSeparated->second.end());
                // Removing the closed faces also removes g itself, so the loop ends. If A-B and
                // B-C are joined but A-C is separated, visiting A closes C, and when B brings C in
                // again it is removed here. The group is {A, B}.
                for (AX_ELEMENT* p : zClosed)
                    zFrontier.erase(p);
            }
            // A placed face starts no further group, and this includes single faces, although they
            // are not put in the list.
            zPlaced.insert(zGroup.begin(), zGroup.end());
            if (zGroup.size() >= 2)
                lGroup.emplace_back(zGroup.begin(), zGroup.end());
        }
        return lGroup;
    } catch (const KxuException& e) {
        // The failure is logged under this function's name and rethrown unchanged, because the
        // guard of the caller produces the return code.
        KxuErrorLog::ErrorPush(s_acClassify, 0, e.GetMessage(), __FILE__, __LINE__);
        throw;
    } catch (const std::exception& e) {
        KxuErrorLog::ErrorPush(s_acClassify, 0, e.what(), __FILE__, __LINE__);
        // Other exceptions are turned into a KxuRuntimeError, so callers have one exception family
        // to deal with.
        throw KxuRuntimeError(e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(s_acClassify, 0, "Unknown exception", __FILE__, __LINE__);
        throw KxuRuntimeError("Unknown exception", __FILE__, __LINE__);
    }
}

// The detection around the faces, a given face free to join a neighbour
// outside them.
int st_CheckAllMergeableFaceAroundFaces(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                                        int* piNum, AX_ELEMENT*** papzAttr)
{
    return KXU_GUARD_RC("st_CheckAllMergeableFaceAroundFaces", 99, [&] {
        if (piNum != nullptr)
            *piNum = 0;
        if (papzAttr != nullptr)
            *papzAttr = nullptr;
        if (nFace < 1)
            return 0;
        double adTol[3] = {};
        ax_GetTol(adTol);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            st_Raise("ax_GetElementBody");
        ElementVector vFace(apzFace, apzFace + nFace);
        int nConnected = 0;
        KutAxBlock<AX_ELEMENT*> zConnected;
        if (ax_GetFacesAllConnectedFaces(nFace, vFace.data(), 0, &nConnected, zConnected.Out()) != 0)
            st_Raise("ax_GetFacesAllConnectedFaces");
        // The neighbours need UV curves as well, because an edge on the rim of the given faces is
        // tested between a given face and an outside one.
        ElementVector vAll = vFace;
        vAll.insert(vAll.end(), zConnected.Get(), zConnected.Get() + (zConnected.Get() != nullptr ? nConnected : 0));
        for (AX_ELEMENT* p : vAll)
            if (ax_CreateUVCurveOnFace2(adTol, adTol[2], 1, p) != 0)
                ax_Warn("st_CheckAllMergeableFaceAroundFaces", 0, "ax_CreateUVCurveOnFace2");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        // Only edges of the given faces are collected, so an edge between two outside faces is not
        // tested directly.
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, zEdge.Out()) != 0)
            st_Raise("ax_CollectAllEdgeInFaces");
        IdVector vEdgeId, vCandidate;
        if (st_GetEffectiveEdgeId(nEdge, zEdge.Get(), &vEdgeId) != 0)
            st_Raise("st_GetEffectiveEdgeId");
        if (st_CheckMergeableSliverFaces(dAngle, vFace, &vCandidate) != 0)
            st_Raise("st_CheckMergeableSliverFaces");
        // The face set stays null, which lets the edge tests pair a given face with an outside
        // neighbour. The sliver step above is stricter and rejects groups that reach outside.
        Detection z;
        z.dAngle = dAngle;
        z.dSecond = dSecond;
        z.pzBody = pzBody;
        z.pvEdgeId = &vEdgeId;
        z.pvCandidate = &vCandidate;
        if (st_CheckMergeableFacesAroundEdgesByAllOptions(z) != 0)
            st_Raise("st_CheckMergeableFacesAroundEdgesByAllOptions");
        // Without a count there is nothing to hand out. The groups still exist as attributes on
        // the faces.
        if (piNum == nullptr)
            return 0;
        if (papzAttr == nullptr) {
            *piNum = static_cast<int>(vCandidate.size());
            return 0;
        }
        if (st_HandOut("st_CheckAllMergeableFaceAroundFaces", st_ResolveAttributes(pzBody, vCandidate), piNum,
                       papzAttr) != 0)
            st_Raise("ax_calloc");
        return 0;
    });
}

}  // namespace

// Guarded form of the edge test that also lets the caller admit short edges through bShortEdge.
int sp_CheckMergeableFaceAroundEdge2(double dAngle, double dSecond, AX_ELEMENT* pzEdge, int bShortEdge, int iOption,
                                     int nFaceSet, AX_ELEMENT* const* apzFaceSet, int* pbMergeable,
                                     AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("sp_CheckMergeableFaceAroundEdge2", 99, [&] {
        return st_CheckMergeableFaceAroundEdge(dAngle, dSecond, pzEdge, bShortEdge, iOption, nFaceSet, apzFaceSet,
                                               pbMergeable, ppzAttr);
    });
}

// The same test with short edges off, so an edge shorter than the largest of the three tolerances
// compared is reported as not mergeable.
int sp_CheckMergeableFaceAroundEdge(double dAngle, double dSecond, AX_ELEMENT* pzEdge, int iOption, int nFaceSet,
                                    AX_ELEMENT* const* apzFaceSet, int* pbMergeable, AX_ELEMENT** ppzAttr)
{
    return sp_CheckMergeableFaceAroundEdge2(dAngle, dSecond, pzEdge, 0, iOption, nFaceSet, apzFaceSet, pbMergeable,
                                            ppzAttr);
}

// Looks for groups within the given faces: UV curves are prepared, slivers are matched first, then
// the edges are tested until nothing new turns up, and finally groups are split at non-manifold
// edges unless bNonManifold is set. Besides 0 and error codes it can return -3.
int sp_CheckMergeableFaces3(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                            const SP_MERGE_FACES_OPTIONS* pzOptions, int bNonManifold, int* pnAttr,
                            AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_CheckMergeableFaces3";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Built before the loose settings are applied and inside the guarded block, so the old
        // settings return on normal exits and on exceptions alike.
        st_AutoRestoreMergeFacesOption zRestore;
        if (pzOptions == nullptr)
            st_Raise("NULL pzOptions");
        if (pzOptions->iMode == SP_MERGE_FACES_LOOSE_MODE)
            st_ApplyLooseSettings();
        if (pnAttr != nullptr)
            *pnAttr = 0;
        if (papzAttr != nullptr)
            *papzAttr = nullptr;
        if (nFace < 1)
            return 0;
        if (apzFace == nullptr)
            st_Raise("NULL apzFace");
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            st_Raise("ax_GetTol");
        const ElementVector vFace(apzFace, apzFace + nFace);
        // The edge tests work with the curves of the edge on both faces. A face for which they
        // cannot be created is logged and stays in the list.
        for (AX_ELEMENT* p : vFace)
            if (ax_CreateUVCurveOnFace(adTol, adTol[2], p) != 0)
                ax_Warn(acName, 0, "ax_CreateUVCurveOnFace");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &nEdge, zEdge.Out()) != 0)
            st_Raise("ax_CollectAllEdgeInFaces");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzFace[0], &pzBody) != 0 || pzBody == nullptr)
            st_Raise("ax_GetElementBody");
        IdVector vEdgeId, vCandidate;
        if (st_GetEffectiveEdgeId(nEdge, zEdge.Get(), &vEdgeId) != 0)
            st_Raise("st_GetEffectiveEdgeId");
        if (st_CheckMergeableSliverFaces(dAngle, vFace, &vCandidate) != 0)
            st_Raise("st_CheckMergeableSliverFaces");
        Detection z;
        z.dAngle = dAngle;
        z.dSecond = dSecond;
        z.pzBody = pzBody;
        z.pvEdgeId = &vEdgeId;
        // Edges on the rim are collected too, but this set makes the edge test exclude them, so
        // the groups stay within the given faces.
        z.nFaceSet = nFace;
        z.apzFaceSet = apzFace;
        z.pvCandidate = &vCandidate;
        if (st_CheckMergeableFacesAroundEdgesByAllOptions(z) != 0)
            st_Raise("st_CheckMergeableFacesAroundEdgesByAllOptions");
        int iResult = 0;
        // This must come before the ids are turned into pointers, because it removes ids and adds
        // new ones. A failure here is logged only, and the list is used as it then stands.
        if (bNonManifold == 0 && !vCandidate.empty()) {
            if (st_EraseCandidateIncludingNonManiEdge(pzBody, &vCandidate) != 0)
                ax_Warn(acName, 0, "st_EraseCandidateIncludingNonManiEdge");
            // Tells the caller that groups were found but none was left after the split, as
            // opposed to 0 with a count of 0 when nothing was found.
            if (vCandidate.empty())
                iResult = -3;
        }
        // The count pointer decides whether results are handed out. Without it, papzAttr stays
        // null even if given.
        if (pnAttr != nullptr &&
            st_HandOut(acName, st_ResolveAttributes(pzBody, vCandidate), pnAttr, papzAttr) != 0)
            st_Raise("ax_calloc");
        return iResult;
    });
}

// Passes 0 for bNonManifold, so groups are split at non-manifold edges and -3 is a possible
// result.
int sp_CheckMergeableFacesWithOptions(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                                      const SP_MERGE_FACES_OPTIONS* pzOptions, int* pnAttr, AX_ELEMENT*** papzAttr)
{
    return sp_CheckMergeableFaces3(dAngle, dSecond, nFace, apzFace, pzOptions, 0, pnAttr, papzAttr);
}

int sp_CheckMergeableFaces(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace, int* pnAttr,
                           AX_ELEMENT*** papzAttr)
{
    const SP_MERGE_FACES_OPTIONS zOptions = {1, 1};
    return sp_CheckMergeableFacesWithOptions(dAngle, dSecond, nFace, apzFace, &zOptions, pnAttr, papzAttr);
}

// Tests the edges of a whole body and leaves the result as attributes on its faces. No list is
// returned and no split at non-manifold edges follows.
int sp_CheckAllMergeableFaceInBody(double dAngle, double dSecond, AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_CheckAllMergeableFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The type test also protects the cast to _AX_BODY further down, which is correct only for
        // a body record.
        if (pzBody == nullptr || pzBody->m_eTypeSelf != AX_TYPE_BODY)
            return ax_Fail(acName, 11, "NULL pointer");
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetAllFaceInBody(pzBody, &nFace, zFace.Out()) != 0)
            return ax_Fail(acName, 1, "ax_GetAllFaceInBody");
        // The block may be empty for a body without faces, so a null pointer is treated as an
        // empty range.
        const ElementVector vFace(zFace.Get(), zFace.Get() + (zFace.Get() != nullptr ? nFace : 0));
        for (AX_ELEMENT* p : vFace)
            if (ax_CreateUVCurveOnFace(adTol, adTol[2], p) != 0)
                ax_Warn(acName, 0, "ax_CreateUVCurveOnFace");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetAllEdgeInBody(pzBody, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetAllEdgeInBody");
        IdVector vEdgeId, vCandidate;
        if (st_GetEffectiveEdgeId(nEdge, zEdge.Get(), &vEdgeId) != 0)
            return ax_Fail(acName, 12, "st_GetEffectiveEdgeId");
        if (st_CheckMergeableSliverFaces(dAngle, vFace, &vCandidate) != 0)
            return ax_Fail(acName, 21, "st_CheckMergeableSliverFacesInBody");
        Detection z;
        z.dAngle = dAngle;
        z.dSecond = dSecond;
        z.pzBody = static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pzBody));
        z.pvEdgeId = &vEdgeId;
        // The sliver step needs a list to write to, although this entry does not pass the ids on.
        z.pvCandidate = &vCandidate;
        if (st_CheckMergeableFacesAroundEdgesByAllOptions(z) != 0)
            return ax_Fail(acName, 22, "st_CheckMergeableFacesAroundEdgesByAllOptions");
        return 0;
    });
}

// Finds groups that may reach beyond the given faces, then cuts them at non-manifold edges and
// boundaries to keep and creates a new attribute for each resulting group of two or more faces.
int sp_CheckAllMergeableFaceAroundFaces(double dAngle, double dSecond, int nFace, AX_ELEMENT* const* apzFace,
                                        int* piNumRecognizedAttr, AX_ELEMENT*** papzAttr)
{
    static const char* const acName = "sp_CheckAllMergeableFaceAroundFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piNumRecognizedAttr != nullptr)
            *piNumRecognizedAttr = 0;
        if (papzAttr != nullptr) {
            // An array without its length would be of no use to the caller, so asking for one
            // without the other is rejected.
            AX_CHECK(piNumRecognizedAttr != 0);
            *papzAttr = nullptr;
        }
        if (nFace < 1)
            return 0;
        int nFound = 0;
        KutAxBlock<AX_ELEMENT*> zFound;
        // Both outputs are requested whatever the caller asked for, because the regrouping below
        // needs the attributes themselves.
        if (st_CheckAllMergeableFaceAroundFaces(dAngle, dSecond, nFace, apzFace, &nFound, zFound.Out()) != 0)
            st_Raise("st_CheckAllMergeableFaceAroundFaces");
        ElementVector vNew;
        for (int i = 0; i < nFound; ++i) {
            int nAttrFace = 0;
            KutAxBlock<AX_ELEMENT*> zFace;
            SurfaceHolder zSurface;
            if (sp_GetInfoMergeableFaces(zFound[static_cast<size_t>(i)], &nAttrFace, zFace.Out(), &zSurface.p) != 0)
                st_Raise("sp_GetInfoMergeableFaces");
            const ElementVector vFace(zFace.Get(), zFace.Get() + nAttrFace);
            // A strip A, B, C, D found as one group, with a boundary to keep between B and C,
            // comes back as {A, B} and {C, D}. Both take the surface of the original group, so one
            // found attribute becomes two.
            for (ElementVector& vGroup : st_ClaasifyFacesIntoGroupsWithoutInternalNonmaniholdEdge(vFace)) {
                AX_ELEMENT* pzNew = nullptr;
                if (sp_CreateMergeableFaces(static_cast<int>(vGroup.size()), vGroup.data(), zSurface.p, &pzNew) != 0)
                    st_Raise("sp_CreateMergeableFaces");
                vNew.push_back(pzNew);
            }
        }
        // The count covers the groups after regrouping, which can be more or fewer than nFound.
        if (piNumRecognizedAttr != nullptr)
            *piNumRecognizedAttr = static_cast<int>(vNew.size());
        // With no groups left, *papzAttr keeps the null set at the start and nothing is allocated.
        if (papzAttr != nullptr && !vNew.empty()) {
            void* pv = nullptr;
            AX_CHECK(ax_calloc(vNew.size(), sizeof(AX_ELEMENT*), &pv) == 0 && pv != nullptr);
            std::copy(vNew.begin(), vNew.end(), static_cast<AX_ELEMENT**>(pv));
            *papzAttr = static_cast<AX_ELEMENT**>(pv);
        }
        return 0;
    });
}
