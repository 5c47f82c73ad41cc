/*
 * Turns the new faces that appeared along the old border of a removed group into the result the
 * caller asked for. The border edges give the first faces, the set grows through connected new
 * faces, degenerate ones are dropped, and the rest are marked and optionally coloured. Ids tie the
 * steps together: a face counts as new when its id is above iFaceIndex, and elements that a step
 * may have deleted are looked up by id. With bCopy off the faces then join the shell of a
 * neighbouring old face; with it on, copies go out before border merges change the body.
 */
#include "vuq_simplify/edge_face_removal/st_CopyCapFaceOptionPostProcess.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"
#include "vuq_simplify/edge_face_removal/st_RemoveFacesArrays.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/framework/sp_GetCapFaceColor.h"
#include "vuq_simplify/framework/sp_GetCapFaceColoringFlag.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <set>
#include <vector>

namespace {

// The growth of the cap faces stops this many rounds out.
const int ST_MAX_GROWTH_ROUNDS = 20;
// Plain RGB.
const int32_t ST_COLOR_TYPE_RGB = 1;
// The option of the mergeable-face test along the border.
const int ST_MERGE_OPTION = 3;

// A new ax_calloc array of the faces.
AX_ELEMENT** st_NewArray(const std::vector<AX_ELEMENT*>& v)
{
    void* pv = nullptr;
    // Null stands for an empty list as well as for a failed allocation, so a caller that must tell
    // them apart tests for empty first, as st_HandOut does.
    if (v.empty() || ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0)
        return nullptr;
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        apz[i] = v[i];
    return apz;
}

// The edge with the id in the body, null when gone.
AX_ELEMENT* st_Edge(AX_ELEMENT* pzBody, int iId)
{
    AX_ELEMENT* pzEdge = nullptr;
    // An edge that is gone is no error here: the error stack is emptied and the callers pass over
    // the null.
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_EDGE, iId, &pzEdge) != 0) {
        erClear();
        return nullptr;
    }
    return pzEdge;
}

// Hands the faces out through the outputs that are given.
int st_HandOut(const std::vector<AX_ELEMENT*>& v, int* pnCapFace, AX_ELEMENT*** papzCapFace)
{
    // Without a count the array is not filled either, since its length could not be told. With a
    // count alone and five faces, the caller gets 5 and nothing is allocated.
    if (pnCapFace == nullptr)
        return 0;
    *pnCapFace = static_cast<int>(v.size());
    if (papzCapFace == nullptr)
        return 0;
    *papzCapFace = nullptr;
    if (v.empty())
        return 0;
    *papzCapFace = st_NewArray(v);
    return *papzCapFace == nullptr ? 1 : 0;
}

// Owner of a mapping array.
class st_Mapping {
public:
    st_Mapping() = default;
    // Not copyable, because two owners of one m_pz would each free it.
    st_Mapping(const st_Mapping&) = delete;
    st_Mapping& operator=(const st_Mapping&) = delete;
    // Runs on every way out of the scope, so the early returns in the copy loop need no clean-up
    // of their own for the mapping.
    ~st_Mapping() { ax_FreeMappingArray(&m_pz); }
    AX_MAPPING_ARRAY* m_pz = nullptr;
};

}  // namespace

bool StFaceIdLess::operator()(const AX_ELEMENT* pzA, const AX_ELEMENT* pzB) const
{
    // The ids are read from the face records at each comparison, so even a lookup or an insert
    // touches faces already in the set.
    return rmfaces::IdOf(pzA) < rmfaces::IdOf(pzB);
}

int st_FindRelatedFaceAroundEdgeWithGivenType(AX_ELEMENT* pzEdge, int32_t iFaceIndex, int bWantNew,
                                              AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_FindRelatedFaceAroundEdgeWithGivenType";
    *ppzFace = nullptr;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    for (AX_ELEMENT* pzFace : rmfaces::TakeArray(nFace, apzFace)) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // Both sides are truth values, so one test serves both searches. With iFaceIndex 40, face
        // 43 gives true and fits bWantNew 1; face 40 gives false and fits bWantNew 0, as the index
        // itself still counts as old.
        if ((iId > iFaceIndex) == (bWantNew != 0)) {
            *ppzFace = pzFace;
            return 0;
        }
    }
    return 0;
}

int st_CollectArcwiseConnectedCapFaces(StCapFaceSet& zSet, int32_t iFaceIndex)
{
    static const char* const acName = "st_CollectArcwiseConnectedCapFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The growth goes outward level by level. The frontier holds the faces added in the last
        // round, so neighbours are asked for once per face, and zSet can take inserts while the
        // frontier is being walked.
        StCapFaceSet zFrontier = zSet;
        // One round past the last only looks: a new face it would add means
        // the set was cut short.
        for (int iRound = 0; !zFrontier.empty() && iRound <= ST_MAX_GROWTH_ROUNDS; ++iRound) {
            // Rounds 0 to 19 add faces and round 20 only looks. In a row of 21 new faces starting
            // from the first, round 19 adds the last one, round 20 finds nothing new and the
            // result is 0. With 22 faces, round 20 meets the last one and fails.
            const bool bLookOnly = iRound == ST_MAX_GROWTH_ROUNDS;
            StCapFaceSet zNext;
            for (AX_ELEMENT* pzFace : zFrontier) {
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                if (const int iRc = ax_GetFaceAllConnectedFaces(pzFace, &nFace, &apzFace)) {
                    // A face whose neighbours cannot be read stays in the set; the growth just
                    // does not pass through it.
                    ax_Warn(acName, iRc, "ax_GetFaceAllConnectedFaces");
                    continue;
                }
                for (AX_ELEMENT* pzOther : rmfaces::TakeArray(nFace, apzFace)) {
                    // Old faces stop the growth, so it cannot spread over the remaining body.
                    // Skipping faces already in the set is what lets the frontier run empty on a
                    // ring of caps.
                    if (rmfaces::IdOf(pzOther) <= iFaceIndex || zSet.count(pzOther) != 0)
                        continue;
                    if (bLookOnly)
                        return ax_Fail(acName, 99, "too many rounds of connected cap faces");
                    zSet.insert(pzOther);
                    zNext.insert(pzOther);
                }
            }
            zFrontier.swap(zNext);
        }
        return 0;
    });
}

int st_CleanCapFaces(AX_ELEMENT* pzBody, StCapFaceSet& zSet)
{
    static const char* const acName = "st_CleanCapFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        std::vector<int32_t> viId;
        for (AX_ELEMENT* pzFace : zSet)
            viId.push_back(rmfaces::IdOf(pzFace));
        // The set is emptied before the first removal, because its order reads ids from the faces
        // and a deleted face left inside would be read by the next insert. From here on the ids
        // alone carry the faces.
        zSet.clear();
        for (int32_t iId : viId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 ||
                pzFace == nullptr) {
                erClear();
                continue;
            }
            int bRemoved = 0;
            if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved)) {
                ax_Warn(acName, iRc, "ax_RemoveDegeneratedFace");
                // After a failed call the flag says nothing reliable, so the face is treated as
                // not removed and goes back into the set.
                bRemoved = 0;
            }
            if (bRemoved == 0)
                zSet.insert(pzFace);
        }
        return 0;
    });
}

int st_GetRelatedShell(AX_ELEMENT* pzBody, int nEdge, const int* aiEdgeId, const int* abBorder, int32_t iFaceIndex,
                       AX_ELEMENT** ppzShell)
{
    static const char* const acName = "st_GetRelatedShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        *ppzShell = nullptr;
        for (int i = 0; i < nEdge; ++i) {
            // Without border flags no edge counts as border, so the result is a null shell and 0.
            if (abBorder == nullptr || abBorder[i] == 0)
                continue;
            AX_ELEMENT* pzEdge = st_Edge(pzBody, aiEdgeId[i]);
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            // The 0 asks for an old face, one that was there before the removal. An edge without
            // such a face, or whose face has no use or no shell, passes the search on to the next
            // border edge.
            if (const int iRc = st_FindRelatedFaceAroundEdgeWithGivenType(pzEdge, iFaceIndex, 0, &pzFace)) {
                ax_Warn(acName, iRc, "st_FindRelatedFaceAroundEdgeWithGivenType");
                continue;
            }
            if (pzFace == nullptr)
                continue;
            AX_ELEMENT* pzTFace = nullptr;
            if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
                return ax_Fail(acName, 11, "ax_GetFaceFirstTFace");
            if (pzTFace == nullptr)
                continue;
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                return ax_Fail(acName, 12, "ax_GetTFaceShell");
            if (pzShell != nullptr) {
                *ppzShell = pzShell;
                return 0;
            }
        }
        return 0;
    });
}

int st_CleanAllTFaceOfFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CleanAllTFaceOfFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nTFace = 0;
        AX_ELEMENT** apzTFace = nullptr;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, &apzTFace) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        // The uses are walked from an array fetched beforehand, so deleting one does not disturb
        // the walk.
        for (AX_ELEMENT* pzTFace : rmfaces::TakeArray(nTFace, apzTFace)) {
            // The shell has to be read before the use is deleted, because afterwards the use can
            // no longer be asked. The volume is read ahead of the shell's deletion for the same
            // reason.
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                return ax_Fail(acName, 12, "ax_GetTFaceShell");
            if (ax_deltfc(pzTFace) != 0)
                return ax_Fail(acName, 13, "ax_deltfc");
            if (pzShell == nullptr)
                continue;
            int nLeft = 0;
            AX_ELEMENT** apzLeft = nullptr;
            if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &nLeft, &apzLeft) != 0)
                return ax_Fail(acName, 14, "ax_GetAllElement");
            // Only the count matters here; the array goes through TakeArray like the others and
            // the result is dropped.
            rmfaces::TakeArray(nLeft, apzLeft);
            if (nLeft > 0)
                continue;
            AX_ELEMENT* pzVolume = nullptr;
            if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
                return ax_Fail(acName, 21, "ax_GetShellVolume");
            if (ax_delshl(pzShell) != 0)
                return ax_Fail(acName, 22, "ax_delshl");
            if (pzVolume == nullptr)
                continue;
            int nShell = 0;
            AX_ELEMENT** apzShell = nullptr;
            if (ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, &apzShell) != 0)
                return ax_Fail(acName, 23, "ax_GetAllElement");
            rmfaces::TakeArray(nShell, apzShell);
            // The volume goes only when its last shell has gone. One that still has another shell
            // stays, and ax_delvlm is then not called at all.
            if (nShell == 0 && ax_delvlm(pzVolume) != 0)
                return ax_Fail(acName, 24, "ax_delvlm");
        }
        return 0;
    });
}

int st_CopyCapFaceOptionPostProcess(const double*, AX_ELEMENT* pzBody, int nEdge, const int* aiEdgeId,
                                    const int* abBorder, int32_t iFaceIndex, int bCopy, int* pnCapFace,
                                    AX_ELEMENT*** papzCapFace)
{
    static const char* const acName = "st_CopyCapFaceOptionPostProcess";
    return KXU_GUARD_RC(acName, 99, [&] {
        double dAngle = 0.0;
        // The angle serves only the mergeable-face test near the end, but it is read first so that
        // a failure returns 1 before anything in the body has changed.
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        StCapFaceSet zSet;
        for (int i = 0; i < nEdge; ++i) {
            if (abBorder == nullptr || abBorder[i] == 0)
                continue;
            AX_ELEMENT* pzEdge = st_Edge(pzBody, aiEdgeId[i]);
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (const int iRc = st_FindRelatedFaceAroundEdgeWithGivenType(pzEdge, iFaceIndex, 1, &pzFace)) {
                ax_Warn(acName, iRc, "st_FindRelatedFaceAroundEdgeWithGivenType");
                continue;
            }
            // Two border edges beside the same cap face give one entry, since the set compares by
            // id.
            if (pzFace != nullptr)
                zSet.insert(pzFace);
        }
        // A growth that was cut short is only warned about: the work goes on with the faces
        // reached so far.
        if (const int iRc = st_CollectArcwiseConnectedCapFaces(zSet, iFaceIndex))
            ax_Warn(acName, iRc, "st_CollectArcwiseConnectedCapFaces");
        // This comes before marking, colouring and handing out, so that those steps see only faces
        // found in the body after the removals.
        if (const int iRc = st_CleanCapFaces(pzBody, zSet))
            ax_Warn(acName, iRc, "st_CleanCapFaces");
        for (AX_ELEMENT* pzFace : zSet)
            sp_MarkCapFaceByFillingFace(pzFace);
        if (sp_GetCapFaceColoringFlag() != 0) {
            AX_MATERIAL_COLOR zColor{};
            zColor.nType = ST_COLOR_TYPE_RGB;
            // Without a colour the faces stay as they are, and the error is cleared so that it
            // does not reach the caller.
            if (sp_GetCapFaceColor(zColor.adValue) == 0)
                for (AX_ELEMENT* pzFace : zSet)
                    ax_SetFaceMaterialColor(pzFace, &zColor);
            else
                erClear();
        }
        // The set is fixed here in id order, which is the order of the output array and of the
        // copies.
        const std::vector<AX_ELEMENT*> vCap(zSet.begin(), zSet.end());

        if (bCopy == 0) {
            // The faces themselves go out, not copies, and before the search for a shell, so the
            // caller has them even when no shell is found and the function ends early.
            if (st_HandOut(vCap, pnCapFace, papzCapFace) != 0)
                return ax_Fail(acName, 2, "ax_calloc");
            AX_ELEMENT* pzShell = nullptr;
            if (const int iRc = st_GetRelatedShell(pzBody, nEdge, aiEdgeId, abBorder, iFaceIndex, &pzShell)) {
                ax_Warn(acName, iRc, "st_GetRelatedShell");
                pzShell = nullptr;
            }
            if (pzShell == nullptr)
                return 0;
            for (AX_ELEMENT* pzFace : vCap) {
                // Deleting the uses may delete shells left empty, but not pzShell: it holds a use
                // of an old face, and vCap has only faces with ids above iFaceIndex. So the shell
                // is still there for ax_addtfc.
                if (const int iRc = st_CleanAllTFaceOfFace(pzFace))
                    ax_Warn(acName, iRc, "st_CleanAllTFaceOfFace");
                AX_ELEMENT* pzTFace = nullptr;
                if (const int iRc = ax_addtfc(pzFace, pzShell, 0, &pzTFace))
                    ax_Warn(acName, iRc, "ax_addtfc");
            }
            // Run once after the loop, when all the cap faces have had their turn to join the
            // shell.
            if (const int iRc = ax_CheckTFaceSenseInShell(pzShell))
                ax_Warn(acName, iRc, "ax_CheckTFaceSenseInShell");
            return 0;
        }

        // The copies are for the caller; without an array to hand them out
        // in they would stay in the body as loose faces with free edges.
        if (pnCapFace != nullptr && papzCapFace == nullptr)
            *pnCapFace = static_cast<int>(vCap.size());
        if (pnCapFace != nullptr && papzCapFace != nullptr) {
            st_Mapping zMapping;
            if (ax_InitMappingArray(&zMapping.m_pz) != 0 || zMapping.m_pz == nullptr)
                return ax_Fail(acName, 11, "ax_InitMappingArray");
            std::vector<AX_ELEMENT*> vCopy;
            // A failure part way must not leave loose copies in the body, so those made so far are
            // deleted. An error of the deletion itself is cleared, and the caller sees the failure
            // that led here.
            auto fnDropCopies = [&vCopy]() {
                for (AX_ELEMENT* pzCopy : vCopy)
                    if (ax_dlfcal(0, pzCopy) != 0)
                        erClear();
            };
            for (AX_ELEMENT* pzFace : vCap) {
                AX_ELEMENT* pzCopy = nullptr;
                if (ax_CopyFace(pzFace, 0, nullptr, 0, zMapping.m_pz, &pzCopy) != 0 || pzCopy == nullptr) {
                    fnDropCopies();
                    return ax_Fail(acName, 13, "ax_CopyFace");
                }
                vCopy.push_back(pzCopy);
            }
            if (st_HandOut(vCopy, pnCapFace, papzCapFace) != 0) {
                fnDropCopies();
                return ax_Fail(acName, 21, "ax_calloc");
            }
        }
        // By id, so that the merges run in the same order for the same body.
        // Ids, not handles: the test of a later edge may replace an attribute
        // gathered before (caps beside one face share one), and a merge may
        // take another with it.
        std::set<int32_t> setAttributeId;
        for (int i = 0; i < nEdge; ++i) {
            if (abBorder == nullptr || abBorder[i] == 0)
                continue;
            AX_ELEMENT* pzEdge = st_Edge(pzBody, aiEdgeId[i]);
            if (pzEdge == nullptr)
                continue;
            AX_ELEMENT* pzAttribute = nullptr;
            int bMergeable = 0;
            // The returned attribute, not bMergeable, decides whether something is gathered. An
            // edge whose test fails is skipped and the others still count.
            if (const int iRc = sp_CheckMergeableFaceAroundEdge(dAngle, 0.0, pzEdge, ST_MERGE_OPTION, 0, nullptr,
                                                                &bMergeable, &pzAttribute)) {
                ax_Warn(acName, iRc, "sp_CheckMergeableFaceAroundEdge");
                continue;
            }
            int32_t iId = 0;
            if (pzAttribute != nullptr && ax_getidx(pzAttribute, &iId) == 0)
                setAttributeId.insert(iId);
        }
        for (const int32_t iId : setAttributeId) {
            AX_ELEMENT* pzAttribute = nullptr;
            // An id that no longer leads to an attribute is normal here, for instance after an
            // earlier merge in this loop, and is passed over without a warning.
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_ATTRIBUTE, iId,
                                           &pzAttribute) != 0 ||
                pzAttribute == nullptr) {
                erClear();
                continue;
            }
            if (const int iRc = sp_MergeMergeableFaces(pzAttribute))
                ax_Warn(acName, iRc, "sp_MergeMergeableFaces");
        }
        return 0;
    });
}
