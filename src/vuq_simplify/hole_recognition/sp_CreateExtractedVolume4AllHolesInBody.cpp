/*
 * Builds a separate volume from a connected group of faces, such as the walls of a hole, and can
 * close it with cap faces. The caps come first: the group and its neighbours are copied into a
 * temporary body, the group is removed there, and the faces that fill the gap are kept. Copies of
 * the group and of the caps then go into one new shell in the target body, where they are
 * oriented, stitched and checked. The temporary body must outlive the copying of the caps. Guard
 * objects undo the validator swap, the temporary body and a half-built volume when a step fails.
 */
#include "vuq_simplify/hole_recognition/sp_CreateExtractedVolume4AllHolesInBody.h"

#include "vuq_simplify/free_edge_filling/sp_OppositeSideEdgeSearchSettings.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/hole_recognition/sp_CreateGeneralHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_removal/sp_RemoveHoleAll.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_ReverseSurface.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Frees an ax_calloc array on every way out.
template <class T>
struct st_AxArray {
    // Handed out as &p to calls that allocate the array. Setting it to null passes ownership on,
    // because the destructor then has nothing of that array left to release.
    T* p = nullptr;
    st_AxArray() = default;
    st_AxArray(const st_AxArray&) = delete;
    st_AxArray& operator=(const st_AxArray&) = delete;
    ~st_AxArray()
    {
        // ax_free takes a void**, and a T** does not convert to that, so the pointer goes through
        // a local of the right type.
        void* pv = p;
        ax_free(&pv);
    }
};

// The body added for the caps; removed on every way out.
struct st_WorkBody {
    // Stays null until ax_addbdy fills it; a run without caps therefore reaches the destructor
    // with nothing to remove.
    _AX_BODY* pz = nullptr;
    st_WorkBody() = default;
    st_WorkBody(const st_WorkBody&) = delete;
    st_WorkBody& operator=(const st_WorkBody&) = delete;
    ~st_WorkBody()
    {
        // A destructor has no return code to give and may be running during an exception, so a
        // failed removal is only warned about.
        if (pz != nullptr && ax_RemoveBody(AX_REMOVE_BODY_DELETE, &pz, nullptr) != 0)
            ax_Warn("ax_CreateExtractedVolume4FaceGroup", 0, "ax_RemoveBody");
    }
};

// Throws with this file's name but the caller's line, which is why each call passes __LINE__
// itself.
[[noreturn]] void st_Raise(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

// Raises instead of returning a code, so callers can use the id directly. Code that calls it must
// therefore be ready for an exception as well as for error codes.
int32_t st_Id(const void* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        st_Raise("ax_getidx", __LINE__);
    return iId;
}

// Faces keyed by element id, so that they are walked in id order.
using st_FaceSet = std::map<int32_t, AX_ELEMENT*>;

// A name of at most 79 bytes that does not end inside a UTF-8 character.
std::string st_CutName(const char* acName)
{
    std::string s(acName);
    if (s.size() <= 79)
        return s;
    // s[79] is the first byte to be dropped. While it is a UTF-8 continuation byte (binary
    // 10xxxxxx), the cut would fall inside a character, so it moves left to that character's lead
    // byte. With a three-byte character in bytes 78 to 80, s[79] is a continuation byte and s[78]
    // is not, so n ends at 78 and the whole character goes.
    size_t n = 79;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0u) == 0x80u)
        --n;
    s.resize(n);
    return s;
}

// ---- the opposite-edge-pair validator seen through the work body ----

SP_OPPOSITE_EDGE_PAIR_VALIDATER g_pfKeptValidater = nullptr;
// Maps each copied edge to the edge it came from. The validator is a plain function pointer
// without a context argument, so this map and the kept validator have to be file-wide state, and
// just one adapter can be in use at a time.
std::unordered_map<AX_ELEMENT*, AX_ELEMENT*> g_mzEdge2Source;

// Fills the tables that the adapter reads. The mapping array stores a source id beside each copied
// edge, so the source edge is found again by looking that id up in the source body.
void st_InitOppositeEdgePairValidaterAdapterData(SP_OPPOSITE_EDGE_PAIR_VALIDATER pfValidater, _AX_BODY* pzSource,
                                                 const AX_MAPPING_ARRAY* pzMapping)
{
    g_pfKeptValidater = pfValidater;
    g_mzEdge2Source.clear();
    int nEntry = 0;
    st_AxArray<int32_t> zId;
    st_AxArray<AX_ELEMENT*> zCopy;
    pzMapping->GetAllStoredEntityMaps(AX_MAPPING_ARRAY::EDGE, &nEntry, &zId.p, &zCopy.p);
    // An edge whose id cannot be found is left out of the map, and the error from the lookup is
    // cleared so that it does not stay behind as a failure of the run.
    for (int i = 0; i < nEntry; ++i) {
        AX_ELEMENT* pzSourceEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzSource, AX_TYPE_EDGE, zId.p[i], &pzSourceEdge) == 0 &&
            pzSourceEdge != nullptr)
            g_mzEdge2Source[zCopy.p[i]] = pzSourceEdge;
        else
            erClear();
    }
}

void st_DeleteOppositeEdgePairValidaterAdapterData()
{
    g_pfKeptValidater = nullptr;
    g_mzEdge2Source.clear();
}

// Stands in for the caller's validator while faces are removed from the work body. The removal
// asks about copied edges, which the caller's validator does not know, so each pair is translated
// back to source edges before the question is passed on. The answer and the return code come from
// the kept validator unchanged.
int st_AdaptValidaterByMappingArray(AX_ELEMENT* apzEdge[2], int* pbValid)
{
    return KxuLogReturn("st_AdaptValidaterByMappingArray", 99, __FILE__, __LINE__, [&]() {
        // operator[] gives a null source for an edge that is not in the map, for instance one that
        // the removal itself created, and adds that null entry to the map.
        AX_ELEMENT* apzSource[2] = {g_mzEdge2Source[apzEdge[0]], g_mzEdge2Source[apzEdge[1]]};
        return g_pfKeptValidater != nullptr ? g_pfKeptValidater(apzSource, pbValid) : 0;
    });
}

// Installs the adapter and puts the earlier validator back on every way out.
class st_AdapterScope {
public:
    // The tables are filled before the adapter is installed, so an exception while filling them
    // leaves the earlier validator in place.
    st_AdapterScope(SP_OPPOSITE_EDGE_PAIR_VALIDATER pfOld, _AX_BODY* pzSource, const AX_MAPPING_ARRAY* pzMapping)
        : m_pfOld(pfOld)
    {
        st_InitOppositeEdgePairValidaterAdapterData(pfOld, pzSource, pzMapping);
        sp_SetOppositeEdgePairValidater(st_AdaptValidaterByMappingArray);
    }
    // Reverse order of the constructor: the earlier validator is back before the tables are
    // emptied, so the adapter is not installed while its data is gone.
    ~st_AdapterScope()
    {
        sp_SetOppositeEdgePairValidater(m_pfOld);
        st_DeleteOppositeEdgePairValidaterAdapterData();
    }
    st_AdapterScope(const st_AdapterScope&) = delete;
    st_AdapterScope& operator=(const st_AdapterScope&) = delete;

private:
    SP_OPPOSITE_EDGE_PAIR_VALIDATER m_pfOld;
};

// ---- caps in the work body ----

int st_AddSurroundingFace(AX_ELEMENT* pzFace, st_FaceSet& rzFaceSet, st_FaceSet& rzNewFace)
{
    static const char* const acName = "st_AddSurroundingFace";
    int n = 0;
    st_AxArray<AX_ELEMENT*> z;
    const int iRc = ax_GetFaceAllConnectedFaces(pzFace, &n, &z.p);
    if (iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_GetFaceAllConnectedFaces", __FILE__, __LINE__);
        return 11;
    }
    for (int i = 0; i < n; ++i) {
        const int32_t iId = st_Id(z.p[i]);
        // emplace reports through second whether the id was new. A face reached from two
        // neighbours, or one already collected in an earlier ring, is thus expanded only once.
        if (rzFaceSet.emplace(iId, z.p[i]).second)
            rzNewFace.emplace(iId, z.p[i]);
    }
    return 0;
}

// Logs the callee's own code but returns the code of the step, so the two can differ. It needs
// acName in scope, and inside a lambda it leaves the lambda, not the enclosing function. The
// do-while makes it one statement, so it can follow an if without braces.
#define ST_FAIL(code, rc, callee)                                                                            \
    do {                                                                                                     \
        ax_ErrorPush(acName, (rc), (callee), __FILE__, __LINE__);                                            \
        return (code);                                                                                       \
    } while (0)

// Copies the group and nRing rings of neighbours into the work body, which must be the current
// body because ax_CopyFace takes no target. On return rvzCopiedGroup[i] is the copy of apzFace[i],
// and rsiBorderEdge holds the ids of the edges on the outer rim of the copied patch.
int st_CopyFaceGroupAndSurroundingFaces2WorkBody(int nFace, AX_ELEMENT** apzFace, _AX_BODY* pzWorkBody,
                                                 int nRing, AX_MAPPING_ARRAY* pzMapping, st_FaceSet& rzFaceSet,
                                                 std::vector<AX_ELEMENT*>& rvzCopy, int bAddToShell,
                                                 std::vector<AX_ELEMENT*>& rvzCopiedGroup,
                                                 std::set<int32_t>& rsiBorderEdge)
{
    static const char* const acName = "st_CopyFaceGroupAndSurroundingFaces2WorkBody";
    st_FaceSet zRing;
    for (int i = 0; i < nFace; ++i) {
        const int32_t iId = st_Id(apzFace[i]);
        rzFaceSet.emplace(iId, apzFace[i]);
        zRing.emplace(iId, apzFace[i]);
    }
    // Each pass expands only the faces found by the pass before. In a strip of faces 1-2-3-4-5
    // with group {3}, the first pass finds 2 and 4, the second finds 1 and 5, and face 3 is not
    // taken again because it is already in rzFaceSet.
    for (int k = 0; k < nRing; ++k) {
        st_FaceSet zNew;
        for (const auto& e : zRing)
            if (st_AddSurroundingFace(e.second, rzFaceSet, zNew) != 0)
                ST_FAIL(11, 11, "st_AddSurroundingFace");
        zRing.swap(zNew);
    }
    AX_ELEMENT* pzShell = nullptr;
    // The copies are made in order of source id, not in the order of the caller's array, so the
    // result does not depend on how the group was listed.
    for (const auto& e : rzFaceSet) {
        AX_ELEMENT* pzCopy = nullptr;
        int iRc = ax_CopyFace(e.second, 0, nullptr, 0, pzMapping, &pzCopy);
        if (iRc != 0 || pzCopy == nullptr)
            ST_FAIL(12, iRc, "ax_CopyFace");
        rvzCopy.push_back(pzCopy);
        // Without the shell the copies stay loose faces, which is what the removal gets when the
        // validator option is off.
        if (!bAddToShell)
            continue;
        AX_ELEMENT* pzTFace = nullptr;
        // A face whose shell use cannot be read is treated like one that has none: it is copied
        // but does not join the dummy shell.
        if (ax_GetFaceFirstTFace(e.second, &pzTFace) != 0) {
            ax_Warn(acName, 0, "ax_GetFaceFirstTFace");
            pzTFace = nullptr;
        }
        if (pzTFace == nullptr)
            continue;
        // The dummy volume and its shell are made on the first face that needs them and then
        // shared by the rest, even if the source faces belong to different volumes. If no face has
        // a shell use, none is created.
        if (pzShell == nullptr) {
            int iId = 0;
            if ((iRc = ax_mxvlid2(&iId)) != 0)
                ST_FAIL(41, iRc, "ax_mxvlid2");
            AX_ELEMENT* pzVolume = nullptr;
            // New ids are the highest one in use plus one: with 12 as the highest volume id, the
            // dummy volume gets 13.
            if ((iRc = ax_addvol2(pzWorkBody, iId + 1, 0, 0, 0, 0, -1.0, -1.0, "DummyVol", &pzVolume)) != 0)
                ST_FAIL(42, iRc, "ax_addvol2");
            if ((iRc = ax_mxshid2(&iId)) != 0)
                ST_FAIL(43, iRc, "ax_mxshid2");
            if ((iRc = ax_addshl2(pzVolume, iId + 1, -1, &pzShell)) != 0)
                ST_FAIL(44, iRc, "ax_addshl2");
        }
        // The copy takes the direction of the source face's first shell use, so neighbouring
        // copies keep the relative orientation they had in the model.
        int iDir = 0;
        if ((iRc = ax_GetTFaceDirection(pzTFace, &iDir)) != 0)
            ST_FAIL(45, iRc, "ax_GetTFaceDirection");
        if ((iRc = ax_addtfc(pzCopy, pzShell, iDir, nullptr)) != 0)
            ST_FAIL(46, iRc, "ax_addtfc");
    }
    int nEdge = 0;
    st_AxArray<AX_ELEMENT*> zEdge;
    int iRc = ax_GetAllElement(pzWorkBody, AX_LIST_BODY_EDGE, &nEdge, &zEdge.p);
    if (iRc != 0)
        ST_FAIL(21, iRc, "ax_GetAllElement");
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if ((iRc = ax_GetEdgeCurve(zEdge.p[i], &pzCurve)) != 0)
            ST_FAIL(24, iRc, "ax_GetEdgeCurve");
        int iDegen = 0;
        if ((iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen)) != 0)
            ST_FAIL(25, iRc, "ax_GetCurveDegenFlag");
        // A degenerate edge, such as the pole of a sphere, can have a single UV curve without
        // lying on the rim, so it must not count as a border edge.
        if (iDegen == 1)
            continue;
        int nUvc = 0;
        if ((iRc = ax_GetEdgeNumUvc(zEdge.p[i], &nUvc)) != 0)
            ST_FAIL(22, iRc, "ax_GetEdgeNumUvc");
        // One UV curve means that one face uses the edge. After copying, that holds for the rim
        // where the patch was cut out of the model, and for edges that were free before.
        if (nUvc != 1)
            continue;
        int32_t iId = 0;
        if ((iRc = ax_getidx(zEdge.p[i], &iId)) != 0)
            ST_FAIL(23, iRc, "ax_getidx");
        rsiBorderEdge.insert(iId);
    }
    rvzCopiedGroup.assign(static_cast<size_t>(nFace), nullptr);
    for (int i = 0; i < nFace; ++i) {
        int32_t iId = 0;
        if ((iRc = ax_getidx(apzFace[i], &iId)) != 0)
            ST_FAIL(32, iRc, "ax_getidx");
        rvzCopiedGroup[static_cast<size_t>(i)] = pzMapping->Find(AX_MAPPING_ARRAY::FACE, apzFace[i]);
    }
    return 0;
}

// Tells through pbAll whether each recorded rim edge can still be found by id in the work body. A
// missing edge is an answer and not a failure: the return code stays 0, *pbAll is false and the
// lookup error is cleared.
int st_CheckAllBorderEdgesAreSurvived(_AX_BODY* pzWorkBody, const std::set<int32_t>& rsiBorderEdge, bool* pbAll)
{
    *pbAll = false;
    for (const int32_t iId : rsiBorderEdge) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzWorkBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            return 0;
        }
    }
    *pbAll = true;
    return 0;
}

// Makes the caps by removing the copied group from the patch in the work body and sorting out
// which of the returned faces are new. On success the caller owns the array in *papzCap and must
// free it; the faces themselves stay in the work body and go when it does. On failure neither
// output is written.
int st_CreateCapFaceInWorkBody(int nFace, AX_ELEMENT** apzFace, _AX_BODY* pzWorkBody,
                               int bUseOppositeEdgePairValidater, int* pnCap, AX_ELEMENT*** papzCap)
{
    static const char* const acName = "st_CreateCapFaceInWorkBody";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            st_Raise("ax_InitMappingArray", __LINE__);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            st_Raise("ax_GetTol", __LINE__);
        st_FaceSet zFaceSet;
        std::vector<AX_ELEMENT*> vzCopy;
        std::vector<AX_ELEMENT*> vzGroup;
        std::set<int32_t> siBorder;
        // Two rings of neighbours come along, so the removal has faces around the gap to work with
        // while the rim of the patch lies away from the group.
        int iRc = st_CopyFaceGroupAndSurroundingFaces2WorkBody(nFace, apzFace, pzWorkBody, 2, zMapping.Get(),
                                                               zFaceSet, vzCopy, bUseOppositeEdgePairValidater,
                                                               vzGroup, siBorder);
        if (iRc != 0)
            ST_FAIL(11, iRc, "st_CopyFaceGroupAndSurroundingFaces2WorkBody");
        KelAutoTempElement zGroupAttr;
        // Groups the copies before the removal. Reading the group again afterwards shows which
        // copies are left, and that is what tells old faces from caps.
        if (ax_CreateTempElementGroup(static_cast<int>(vzCopy.size()), vzCopy.data(), zGroupAttr.GetAddress()) != 0)
            st_Raise("ax_CreateTempElementGroup", __LINE__);
        int nCap = 0;
        st_AxArray<AX_ELEMENT*> zCap;
        if (bUseOppositeEdgePairValidater) {
            const SP_OPPOSITE_EDGE_PAIR_VALIDATER pfOld = sp_GetOppositeEdgePairValidater();
            _AX_BODY* pzSource = nullptr;
            // Translation is needed only when a validator is set, and it is possible only when the
            // body of the first face is known, because source edges are looked up there.
            const bool bAdapt = pfOld != nullptr && ax_GetElementBody(apzFace[0], &pzSource) == 0 &&
                                pzSource != nullptr;
            // If that body cannot be found, the run goes on without translation. The earlier
            // validator then stays installed and is asked about the copied edges directly.
            if (pfOld != nullptr && !bAdapt)
                erClear();
            if (bAdapt) {
                // The scope object must live across the removal call: leaving this block puts the
                // earlier validator back.
                st_AdapterScope zScope(pfOld, pzSource, zMapping.Get());
                iRc = ax_RemoveFacesWithFix3(adTol, nFace, vzGroup.data(), 3, 0, 0, 1, 0, &nCap, &zCap.p);
            } else {
                iRc = ax_RemoveFacesWithFix3(adTol, nFace, vzGroup.data(), 3, 0, 0, 1, 0, &nCap, &zCap.p);
            }
        } else {
            iRc = ax_RemoveFacesWithFix2(adTol, nFace, vzGroup.data(), 3, &nCap, &zCap.p);
        }
        if (iRc != 0)
            ST_FAIL(12, iRc, bUseOppositeEdgePairValidater ? "ax_RemoveFacesWithFix3" : "ax_RemoveFacesWithFix2");
        // Faces the removal hands back that were copies already are not caps.
        std::vector<AX_ELEMENT*> vzSurvivor;
        if (zGroupAttr.Get() != nullptr) {
            int nMember = 0;
            st_AxArray<AX_ELEMENT*> zMember;
            if (ax_GetAttrAllElements(zGroupAttr.Get(), &nMember, &zMember.p) != 0)
                st_Raise("ax_GetAttrAllElements", __LINE__);
            vzSurvivor.assign(zMember.p, zMember.p + nMember);
        }
        // Sorted by address only to allow the binary search below; the order has no other meaning.
        std::sort(vzSurvivor.begin(), vzSurvivor.end());
        int nKept = 0;
        // Closes the gaps in place and keeps the order of the caps. If the removal returns A, B, C
        // and B is an old copy, the array becomes A, C and nCap becomes 2.
        for (int i = 0; i < nCap; ++i)
            if (!std::binary_search(vzSurvivor.begin(), vzSurvivor.end(), zCap.p[i]))
                zCap.p[nKept++] = zCap.p[i];
        nCap = nKept;
        // The two modes finish differently. With the validator option the caps lose their UV
        // geometry and the rim is not checked; without it the rim decides whether the caps are
        // accepted.
        if (bUseOppositeEdgePairValidater) {
            for (int i = 0; i < nCap; ++i)
                ax_RemoveFaceUvGeometry(zCap.p[i]);
        } else {
            bool bAll = false;
            if (st_CheckAllBorderEdgesAreSurvived(pzWorkBody, siBorder, &bAll) != 0)
                ST_FAIL(13, 13, "st_CheckAllBorderEdgesAreSurvived");
            // A lost rim edge means that the removal changed the patch right up to where it was
            // cut from the model, so the caps may not fit the real neighbours. The caller sees -1
            // as a failure.
            if (!bAll)
                return -1;
        }
        *pnCap = nCap;
        *papzCap = zCap.p;
        // Ownership has passed to the caller; without this line the guard would free the array
        // that was just handed out.
        zCap.p = nullptr;
        return 0;
    });
}

// ---- the new volume ----

// The volume and the faces that one extraction built in the target body
// (every face not there before: a copy that failed half-way is one too);
// unless kept, they go again, the volume first, then each new face with the
// edges no face uses any more, so that a failure leaves the body as it was.
struct st_NewVolume {
    _AX_BODY* pzBody = nullptr;
    AX_ELEMENT* pzVolume = nullptr;
    // Snapshot of the faces present before the extraction, compared by address. It has to be taken
    // after the volume exists but before the first face is copied, otherwise a copy would count as
    // old and stay behind.
    std::set<AX_ELEMENT*> setOldFace;
    bool bKeep = false;
    st_NewVolume(_AX_BODY* pzTarget, AX_ELEMENT* pzNew) : pzBody(pzTarget), pzVolume(pzNew)
    {
        for (AX_ELEMENT* pzFace : st_BodyFaces(pzBody))
            setOldFace.insert(pzFace);
    }
    st_NewVolume(const st_NewVolume&) = delete;
    st_NewVolume& operator=(const st_NewVolume&) = delete;
    // Does nothing once bKeep is set. A failure in here is logged and the clean-up goes on, so one
    // face that cannot be removed does not keep the others.
    ~st_NewVolume()
    {
        if (bKeep)
            return;
        // Recorded beside the failure that brought us here, not in its place.
        static const char* const acName = "ax_CreateExtractedVolume4FaceGroup";
        if (pzVolume != nullptr && ax_delvlm(pzVolume) != 0)
            ax_ErrorPush(acName, 0, "ax_delvlm", __FILE__, __LINE__);
        // The face list is read anew after the volume is deleted, and it is a separate vector, so
        // removing faces from the body does not disturb the loop.
        for (AX_ELEMENT* pzFace : st_BodyFaces(pzBody))
            if (setOldFace.count(pzFace) == 0 && sp_RemoveFaceAndRelatedEdge(&pzFace) != 0)
                ax_ErrorPush(acName, 0, "sp_RemoveFaceAndRelatedEdge", __FILE__, __LINE__);
    }
    // The faces of the body in list order; none when they cannot be read.
    static std::vector<AX_ELEMENT*> st_BodyFaces(_AX_BODY* pzOwner)
    {
        std::vector<AX_ELEMENT*> v;
        int n = 0;
        st_AxArray<AX_ELEMENT*> zFace;
        if (ax_GetAllElement(pzOwner, AX_LIST_BODY_FACE, &n, &zFace.p) == 0 && zFace.p != nullptr)
            v.assign(zFace.p, zFace.p + n);
        return v;
    }
};

// Creates an empty volume with one shell in pzTarget. If the reference face belongs to a volume,
// the new one starts as a skeleton copy of it; otherwise it is a plain new volume. The two outputs
// are written only when both elements exist.
int st_PrepareNewShellAndVolume(_AX_BODY* pzTarget, const char* pcVolumeName, AX_ELEMENT* pzRefFace,
                                AX_ELEMENT** ppzNewShell, AX_ELEMENT** ppzNewVolume)
{
    static const char* const acName = "st_PrepareNewShellAndVolume";
    if (!(ppzNewShell && ppzNewVolume))
        throw KxuRuntimeError("ppzNewShell && ppzNewVolume", __FILE__, __LINE__);
    // The chain from face to shell use to shell to volume may end at any step. A null link is no
    // error and simply leaves pzRefVolume null.
    AX_ELEMENT* pzTFace = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzRefVolume = nullptr;
    int iRc = ax_GetFaceFirstTFace(pzRefFace, &pzTFace);
    if (iRc != 0)
        ST_FAIL(1, iRc, "ax_GetFaceFirstTFace");
    if (pzTFace != nullptr && (iRc = ax_GetTFaceShell(pzTFace, &pzShell)) != 0)
        ST_FAIL(2, iRc, "ax_GetTFaceShell");
    if (pzShell != nullptr && (iRc = ax_GetShellVolume(pzShell, &pzRefVolume)) != 0)
        ST_FAIL(3, iRc, "ax_GetShellVolume");
    int iId = 0;
    if ((iRc = ax_mxvlid2(&iId)) != 0)
        ST_FAIL(11, iRc, "ax_mxvlid2");
    // This id goes into the default name and, without a reference volume, into the new volume
    // itself. With 12 as the highest volume id the default name is ExtractedVol_13.
    ++iId;
    std::string sName;
    if (pcVolumeName != nullptr) {
        sName = st_CutName(pcVolumeName);
    } else {
        char ac[64];
        std::snprintf(ac, sizeof ac, "ExtractedVol_%" PRId32, static_cast<int32_t>(iId));
        sName = ac;
    }
    AX_ELEMENT* pzVolume = nullptr;
    if (pzRefVolume != nullptr) {
        if ((iRc = ax_CopyVolumeSkeleton(pzRefVolume, pzTarget, &pzVolume)) != 0)
            ST_FAIL(13, iRc, "ax_CopyVolumeSkeleton");
    } else if ((iRc = ax_addvol2(pzTarget, iId, 0, 0, 0, 0, -1.0, -1.0, sName.c_str(), &pzVolume)) != 0) {
        ST_FAIL(12, iRc, "ax_addvol2");
    }
    // A volume without its shell is no result: it goes again.
    struct DropVolume {
        AX_ELEMENT* pz;
        ~DropVolume()
        {
            if (pz != nullptr && ax_delvlm(pz) != 0)
                ax_ErrorPush("st_PrepareNewShellAndVolume", 0, "ax_delvlm", __FILE__, __LINE__);
        }
    } zDrop{pzVolume};
    // The skeleton copy is made without passing a name, so the name is set afterwards; ax_addvol2
    // has already received it.
    if (pzRefVolume != nullptr && (iRc = ax_SetVolName(pzVolume, sName.c_str())) != 0)
        ST_FAIL(14, iRc, "ax_SetVolName");
    if ((iRc = ax_mxshid2(&iId)) != 0)
        ST_FAIL(21, iRc, "ax_mxshid2");
    AX_ELEMENT* pzNewShell = nullptr;
    if ((iRc = ax_addshl2(pzVolume, iId + 1, -1, &pzNewShell)) != 0)
        ST_FAIL(22, iRc, "ax_addshl2");
    // From here on the volume belongs to the caller, so the local guard must let go of it.
    zDrop.pz = nullptr;
    *ppzNewShell = pzNewShell;
    *ppzNewVolume = pzVolume;
    return 0;
}

// Copies one cap out of the work body and tags the copy with the user attribute, if one was given.
// A failed copy throws, while a failed attribute is only a warning, since the geometry is complete
// without it.
void st_CopyFace(AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, const char* pcAttrName, const char* pcAttrValue,
                 AX_ELEMENT** ppzCopiedFace)
{
    if (!(ppzCopiedFace != 0))
        throw KxuRuntimeError("ppzCopiedFace != 0", __FILE__, __LINE__);
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzCopy) != 0 || pzCopy == nullptr)
        st_Raise("ax_CopyFace", __LINE__);
    // Name and value must both be given and the name must not be empty; an empty value is
    // accepted.
    if (pcAttrName != nullptr && pcAttrValue != nullptr && pcAttrName[0] != '\0' &&
        ax_CreateElementUserAttribute(pzCopy, 0, pcAttrName, pcAttrValue, nullptr, nullptr) != 0)
        ax_Warn("st_CopyFace", 0, "ax_CreateElementUserAttribute");
    *ppzCopiedFace = pzCopy;
}

// Derives the direction for a copied group face from the first shell use of its source. A face in
// no shell gives 0. With bInvert, 1 becomes -1 and -1 becomes 1, and anything else becomes 0.
int st_GetDirection4NewTFace(AX_ELEMENT* pzFace, int bInvert, int* piDirection)
{
    static const char* const acName = "st_GetDirection4NewTFace";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        AX_ELEMENT* pzTFace = nullptr;
        int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace);
        if (iRc != 0)
            ST_FAIL(11, iRc, "ax_GetFaceFirstTFace");
        if (pzTFace == nullptr) {
            *piDirection = 0;
            return 0;
        }
        int iDir = 0;
        if ((iRc = ax_GetTFaceDirection(pzTFace, &iDir)) != 0)
            ST_FAIL(12, iRc, "ax_GetTFaceDirection");
        *piDirection = !bInvert ? iDir : (iDir == 1 ? -1 : (iDir == -1 ? 1 : 0));
        return 0;
    });
}

// Turns a face over by inverting its surface, so its direction value in a shell does not have to
// change.
int st_ReverseFaceDirection(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ReverseFaceDirection";
    AX_ELEMENT* pzTSur = nullptr;
    int iRc = ax_GetFaceTSur(pzFace, &pzTSur);
    if (iRc != 0)
        ST_FAIL(11, iRc, "ax_GetFaceTSur");
    int nOnSurface = 0;
    st_AxArray<AX_ELEMENT*> zOnSurface;
    if ((iRc = ax_GetTSurAllFace(pzTSur, &nOnSurface, &zOnSurface.p)) != 0)
        ST_FAIL(12, iRc, "ax_GetTSurAllFace");
    // The face first gets a surface of its own, built from the same geometry over its full
    // parameter range. Copies made through one mapping may still share a surface, so this can
    // happen with new faces too.
    if (nOnSurface >= 2) {
        // Turning a shared surface would turn the other faces too.
        NF_SURFACE* pzGeometry = nullptr;
        if ((iRc = ax_GetTSurGeometryPtr(pzTSur, &pzGeometry)) != 0)
            ST_FAIL(21, iRc, "ax_GetTSurGeometryPtr");
        double adRange[4] = {0.0, 0.0, 0.0, 0.0};
        if ((iRc = gm_GetSurfParamRange(pzGeometry, &adRange[0], &adRange[1], &adRange[2], &adRange[3])) != 0)
            ST_FAIL(22, iRc, "gm_GetSurfParamRange");
        if ((iRc = ax_ReplaceSurfaceOfFace(pzFace, pzGeometry, 1, adRange[0], adRange[1], adRange[2], adRange[3])) !=
            0)
            ST_FAIL(23, iRc, "ax_ReplaceSurfaceOfFace");
        // The pointer fetched earlier still means the shared surface; the replacement has to be
        // read back before it is inverted.
        if ((iRc = ax_GetFaceTSur(pzFace, &pzTSur)) != 0)
            ST_FAIL(24, iRc, "ax_GetFaceTSur");
    }
    // A transposition is a quarter turn of the parameters and keeps the
    // normal; exchanging u and v is what turns the face over.
    if ((iRc = ax_InvertSurface(pzTSur)) != 0)
        ST_FAIL(31, iRc, "ax_InvertSurface");
    return 0;
}

// Joins the copied group to the copied caps. The caps come from the work body, where the edges are
// copies, so along the seam the two sets have separate edges that each belong to one face. Edges
// with a single UV curve are collected and stitched together.
int st_StitchFreeEdgesInVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_StitchFreeEdgesInVolume";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        int nEdge = 0;
        st_AxArray<AX_ELEMENT*> zEdge;
        int iRc = ax_CollectAllEdgeInVolume(pzVolume, &nEdge, &zEdge.p);
        if (iRc != 0)
            ST_FAIL(11, iRc, "ax_CollectAllEdgeInVolume");
        std::vector<AX_ELEMENT*> vzFree;
        for (int i = 0; i < nEdge; ++i) {
            int nUvc = 0;
            st_AxArray<AX_ELEMENT*> zUvc;
            // An edge whose UV curves cannot be read is passed over rather than stopping the
            // stitch.
            if (ax_GetEdgeAllUvc(zEdge.p[i], &nUvc, &zUvc.p) == 0 && nUvc == 1)
                vzFree.push_back(zEdge.p[i]);
        }
        if (vzFree.empty())
            return 0;
        if ((iRc = ax_StitchEdges(static_cast<int>(vzFree.size()), vzFree.data(), nullptr, nullptr)) != 0)
            ST_FAIL(21, iRc, "ax_StitchEdges");
        return 0;
    });
}

// Gives the sense check the signature that ax_DoForAll expects, with both of its options set to 0.
int st_CheckShellSense(AX_ELEMENT* pzShell)
{
    return ax_CheckTFaceSenseInShell2(pzShell, 0, 0);
}

// The vertex-surface gaps and no-self-intersection levels that the stitch
// and the copies cache on the target go with the run that made them: those
// with an id above iMaxIdBefore. Deleting one may take another with it, so
// they go by id; a failure is logged and loses no geometry.
void st_DeleteCacheMarks(_AX_BODY* pzTarget, int iMaxIdBefore)
{
    sp_DeleteMarksMadeAfter(pzTarget, iMaxIdBefore, {AX_ATTR_TYPE_VERTEX_SURF_GAP, AX_ATTR_TYPE_NO_SELF_INT_LEVEL},
                            "st_DeleteCacheMarks");
}

} // namespace

// Builds the volume from the group, the caps or both. The target is pzBody or, when that is null,
// the body the faces have in common. *ppzVolume is written only on success and may be omitted. The
// faces must form one connected group, and bInvert is meant for hollows, where the walls have to
// face the other way than in the model.
int ax_CreateExtractedVolume4FaceGroup(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT* pzBody, int bAddFaceGroup,
                                       int bInvert, int bAddCapFaces, int bUseOppositeEdgePairValidater,
                                       const char* pcAttrName, const char* pcAttrValue,
                                       const char* pcVolumeName, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "ax_CreateExtractedVolume4FaceGroup";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        // With nothing to add, the call succeeds without creating a volume, and *ppzVolume keeps
        // its old value.
        if (!bAddFaceGroup && !bAddCapFaces)
            return 0;
        if (nFace < 1 || apzFace == nullptr)
            ST_FAIL(1, 1, "NULL pointer");
        for (int i = 0; i < nFace; ++i)
            if (apzFace[i] == nullptr)
                ST_FAIL(1, 1, "NULL pointer");
        _AX_BODY* pzSaved = nullptr;
        int iRc = ax_GetCurrentBody(&pzSaved);
        if (iRc != 0 || pzSaved == nullptr)
            ST_FAIL(1, iRc, "ax_GetCurrentBody");
        // Declared before the work body so that the work body goes first.
        vuq::KelKeepCurrentBody zKeep;
        int nGroup = 0;
        iRc = ax_ClassifyFacesIntoConnectedFaces(nFace, apzFace, &nGroup, nullptr, nullptr);
        if (iRc != 0)
            ST_FAIL(11, iRc, "ax_ClassifyFacesIntoConnectedFaces");
        // Two separate patches would give nGroup 2 and are refused before anything is created.
        if (nGroup != 1)
            ST_FAIL(1, 1, "The given face is not connected");

        st_WorkBody zWork;
        int nCap = 0;
        st_AxArray<AX_ELEMENT*> zCap;
        // The caps are made before the target is touched, so a failure here has nothing to undo
        // there.
        if (bAddCapFaces) {
            int iId = 0;
            if ((iRc = ax_mxbdid(&iId)) != 0)
                ST_FAIL(21, iRc, "ax_mxbdid");
            if ((iRc = ax_addbdy(iId + 1, -1, -1, &zWork.pz)) != 0 || zWork.pz == nullptr)
                ST_FAIL(22, iRc, "ax_addbdy");
            // Copies go into the current body, so the work body must be current while the patch is
            // built.
            if ((iRc = ax_SetCurrentBody(zWork.pz)) != 0)
                ST_FAIL(22, iRc, "ax_SetCurrentBody");
            iRc = st_CreateCapFaceInWorkBody(nFace, apzFace, zWork.pz, bUseOppositeEdgePairValidater, &nCap,
                                             &zCap.p);
            if (iRc != 0)
                ST_FAIL(23, iRc, "st_CreateCapFaceInWorkBody");
        }

        _AX_BODY* pzTarget = reinterpret_cast<_AX_BODY*>(pzBody);
        if (pzTarget == nullptr && ((iRc = ax_GetElementCommonBody(nFace, apzFace, &pzTarget)) != 0 ||
                                    pzTarget == nullptr))
            ST_FAIL(31, iRc, "ax_GetElementCommonBody");
        // Must come before the volume and the face copies, which would otherwise land in the work
        // body and vanish with it.
        if ((iRc = ax_SetCurrentBody(pzTarget)) != 0)
            ST_FAIL(32, iRc, "ax_SetCurrentBody");

        // Unknown, the marks made by the run stay.
        int iMaxAttrId = 0;
        // Read before anything is built: marks with a higher id than this one are those the run
        // has added.
        const bool bMarksKnown = ax_MaxAttrIdBody(reinterpret_cast<AX_ELEMENT*>(pzTarget), &iMaxAttrId) == 0;
        if (!bMarksKnown)
            ax_Warn(acName, 33, "ax_MaxAttrIdBody");

        AX_ELEMENT* pzShell = nullptr;
        AX_ELEMENT* pzVolume = nullptr;
        // The first face of the group stands for all of them, so its volume is the one used as the
        // pattern.
        if ((iRc = st_PrepareNewShellAndVolume(pzTarget, pcVolumeName, apzFace[0], &pzShell, &pzVolume)) != 0)
            ST_FAIL(41, iRc, "st_PrepareNewShellAndVolume");
        // Until the volume is handed out, any way out deletes what was built.
        st_NewVolume zNew(pzTarget, pzVolume);

        {
            KelAutoMappingArrayPtr zMapping;
            if ((iRc = zMapping.Init()) != 0)
                ST_FAIL(42, iRc, "ax_InitMappingArray");
            // One mapping serves the whole group, so neighbouring copies can share the edges that
            // their sources share.
            for (int i = 0; bAddFaceGroup && i < nFace; ++i) {
                AX_ELEMENT* pzCopy = nullptr;
                if ((iRc = ax_CopyFace(apzFace[i], 0, nullptr, 0, zMapping.Get(), &pzCopy)) != 0 ||
                    pzCopy == nullptr)
                    ST_FAIL(43, iRc, "ax_CopyFace");
                int iDir = 0;
                if ((iRc = st_GetDirection4NewTFace(apzFace[i], bInvert, &iDir)) != 0)
                    ST_FAIL(44, iRc, "st_GetDirection4NewTFace");
                if ((iRc = ax_addtfc(pzCopy, pzShell, iDir, nullptr)) != 0)
                    ST_FAIL(45, iRc, "ax_addtfc");
                // A face without a direction cannot be inverted by its sign, so its copy is turned
                // over instead. This comes after st_GetDirection4NewTFace, which reports 0 for
                // that case.
                if (bInvert && iDir == 0 && (iRc = st_ReverseFaceDirection(pzCopy)) != 0)
                    ST_FAIL(46, iRc, "st_ReverseFaceDirection");
            }
        }
        if (bAddCapFaces) {
            KelAutoMappingArrayPtr zMapping;
            if ((iRc = zMapping.Init()) != 0)
                ST_FAIL(51, iRc, "ax_InitMappingArray");
            for (int i = 0; i < nCap; ++i) {
                AX_ELEMENT* pzCopy = nullptr;
                try {
                    // st_CopyFace reports by throwing; catching it here turns the exception into
                    // the step code 52, with the original code in the log.
                    st_CopyFace(zCap.p[i], zMapping.Get(), pcAttrName, pcAttrValue, &pzCopy);
                } catch (KxuException& e) {
                    ST_FAIL(52, e.GetErrorCode(), "st_CopyFace");
                }
                // Just one of the two sets is turned. A cap faces away from the solid, as the
                // faces around it do. For a hollow (bInvert) that is already outward for the new
                // volume, and the walls are turned instead; for a raised part the walls are right
                // and the cap points into it, so the cap is turned.
                if (!bInvert && (iRc = st_ReverseFaceDirection(pzCopy)) != 0)
                    ST_FAIL(53, iRc, "st_ReverseFaceDirection");
                if ((iRc = ax_addtfc(pzCopy, pzShell, 0, nullptr)) != 0)
                    ST_FAIL(54, iRc, "ax_addtfc");
            }
            if (bAddFaceGroup && (iRc = st_StitchFreeEdgesInVolume(pzVolume)) != 0)
                ST_FAIL(55, iRc, "st_StitchFreeEdgesInVolume");
            // A volume still open after the stitch (a cap the removal could
            // not make) is no extracted volume.
            int bClosed = 1;
            // Caps alone cannot enclose anything, so without the group the test is skipped and
            // bClosed keeps its starting value 1. A volume made from the group without caps does
            // not come here at all and may be open.
            if (bAddFaceGroup && (iRc = ax_IsClosedShellFromTopology(pzShell, &bClosed)) != 0)
                ST_FAIL(56, iRc, "ax_IsClosedShellFromTopology");
            if (bClosed == 0)
                ST_FAIL(56, 56, "the volume is not closed");
        }
        // Runs after the last change to the faces; a failed check still deletes the whole volume
        // through zNew.
        if ((iRc = ax_DoForAll(pzVolume, AX_LIST_VOLUME_SHELL, st_CheckShellSense, 0)) != 0)
            ST_FAIL(61, iRc, "ax_DoForAll");
        if (bMarksKnown)
            st_DeleteCacheMarks(pzTarget, iMaxAttrId);
        // Set after the last step that can fail; setting it earlier would leave a rejected volume
        // in the body.
        zNew.bKeep = true;
        if (ppzVolume != nullptr)
            *ppzVolume = pzVolume;
        return 0;
    });
}

// Short form without validator translation and without a cap attribute. The hole functions below
// use this one, so their caps take the route that checks the rim edges.
int ax_CreateExtractedVolume4FaceGroup(int nFace, AX_ELEMENT** apzFace, AX_ELEMENT* pzBody, int bAddFaceGroup,
                                       int bInvert, int bAddCapFaces, const char* pcVolumeName,
                                       AX_ELEMENT** ppzVolume)
{
    return ax_CreateExtractedVolume4FaceGroup(nFace, apzFace, pzBody, bAddFaceGroup, bInvert, bAddCapFaces, 0,
                                              nullptr, nullptr, pcVolumeName, ppzVolume);
}

// Reads the faces recorded in the hole attribute and extracts them with bInvert set, because the
// walls of a hole face into the hollow.
int sp_CreateExtractedVolume4Hole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                  int bAddCapFaces, const char* pcVolumeName, AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "sp_CreateExtractedVolume4Hole";
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        int nFace = 0;
        st_AxArray<AX_ELEMENT*> zFace;
        // The diameters and end points are filled by the query but play no part in the extraction.
        double adDiameter[2] = {0.0, 0.0};
        double adTerminal[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        int iRc = sp_GetInfoHoleAttr(pzHole, &nFace, &zFace.p, adDiameter, adTerminal);
        if (iRc != 0)
            ST_FAIL(11, iRc, "sp_GetInfoHoleAttr");
        iRc = ax_CreateExtractedVolume4FaceGroup(nFace, zFace.p, pzTargetBody, bAddFaceGroup, 1, bAddCapFaces,
                                                 pcVolumeName, ppzVolume);
        if (iRc != 0)
            ST_FAIL(12, iRc, "ax_CreateExtractedVolume4FaceGroup");
        return 0;
    });
}

namespace {

using st_FacesOfHole = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);

// Shared body of the two general hole functions, which differ only in the call that yields the
// faces. Failures are raised as exceptions here, whereas sp_CreateExtractedVolume4Hole returns
// step codes. acFaces is the name of pfFaces for the error message.
int st_VolumeOfGeneralHole(const char* acName, st_FacesOfHole pfFaces, const char* acFaces, AX_ELEMENT* pzHole,
                           AX_ELEMENT* pzTargetBody, int bAddFaceGroup, int bAddCapFaces, const char* pcVolumeName,
                           AX_ELEMENT** ppzVolume)
{
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        int nFace = 0;
        st_AxArray<AX_ELEMENT*> zFace;
        if (pfFaces(pzHole, &nFace, &zFace.p) != 0)
            st_Raise(acFaces, __LINE__);
        if (ax_CreateExtractedVolume4FaceGroup(nFace, zFace.p, pzTargetBody, bAddFaceGroup, 1, bAddCapFaces,
                                               pcVolumeName, ppzVolume) != 0)
            st_Raise("ax_CreateExtractedVolume4FaceGroup", __LINE__);
        return 0;
    });
}

using st_ListHoles = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
using st_VolumeOfHole = int (*)(AX_ELEMENT*, AX_ELEMENT*, int, int, const char*, AX_ELEMENT**);

// One volume per listed hole; bRaise: a listing failure is an exception.
int st_VolumesOfAllHoles(const char* acName, st_ListHoles pfList, const char* acList, bool bRaise,
                         st_VolumeOfHole pfVolume, const char* acPattern, AX_ELEMENT* pzBody,
                         AX_ELEMENT* pzTargetBody, int bAddFaceGroup, int bAddCapFaces)
{
    return KxuLogReturn(acName, 99, __FILE__, __LINE__, [&]() -> int {
        int nHole = 0;
        st_AxArray<AX_ELEMENT*> zHole;
        const int iRc = pfList(pzBody, &nHole, &zHole.p);
        if (iRc != 0) {
            if (bRaise)
                st_Raise(acList, __LINE__);
            ST_FAIL(11, iRc, acList);
        }
        // A hole that fails is warned about by its volume name and the loop goes on, so a return
        // of 0 does not mean that each hole got a volume. The number is the place in the list: if
        // the second of three holes fails, Hole_0 and Hole_2 remain.
        for (int i = 0; i < nHole; ++i) {
            char acVolume[64];
            // acPattern must hold exactly one %d. The longest one used, GeneralThroughHole_ with
            // up to ten digits, takes 29 characters and fits the buffer.
            std::snprintf(acVolume, sizeof acVolume, acPattern, i);
            // The volumes are not handed back, so callers have to find them in the target body by
            // name.
            if (pfVolume(zHole.p[i], pzTargetBody, bAddFaceGroup, bAddCapFaces, acVolume, nullptr) != 0)
                ax_Warn(acName, 0, acVolume);
        }
        return 0;
    });
}

int st_PocketVolume(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup, int bAddCapFaces,
                    const char* pcVolumeName, AX_ELEMENT** ppzVolume)
{
    return sp_CreateExtractedVolume4GeneralPocketHole(pzHole, pzTargetBody, bAddFaceGroup, bAddCapFaces,
                                                      pcVolumeName, ppzVolume);
}

int st_ThroughVolume(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup, int bAddCapFaces,
                     const char* pcVolumeName, AX_ELEMENT** ppzVolume)
{
    return sp_CreateExtractedVolume4GeneralThroughHole(pzHole, pzTargetBody, bAddFaceGroup, bAddCapFaces,
                                                       pcVolumeName, ppzVolume);
}

} // namespace

// Takes the faces that would be removed to close the pocket, which need not be the same set as the
// attribute itself stores.
int sp_CreateExtractedVolume4GeneralPocketHole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                               int bAddCapFaces, const char* pcVolumeName,
                                               AX_ELEMENT** ppzVolume)
{
    return st_VolumeOfGeneralHole("sp_CreateExtractedVolume4GeneralPocketHole",
                                  sp_GetGeneralPocketHoleRelatedFaces4Removal,
                                  "sp_GetGeneralPocketHoleRelatedFaces4Removal", pzHole, pzTargetBody,
                                  bAddFaceGroup, bAddCapFaces, pcVolumeName, ppzVolume);
}

int sp_CreateExtractedVolume4GeneralThroughHole(AX_ELEMENT* pzHole, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                                int bAddCapFaces, const char* pcVolumeName,
                                                AX_ELEMENT** ppzVolume)
{
    return st_VolumeOfGeneralHole("sp_CreateExtractedVolume4GeneralThroughHole",
                                  sp_GetGeneralThroughHoleRelatedFaces4Removal,
                                  "sp_GetGeneralThroughHoleRelatedFaces4Removal", pzHole, pzTargetBody,
                                  bAddFaceGroup, bAddCapFaces, pcVolumeName, ppzVolume);
}

// A failure to list the holes returns 11 here, because bRaise is false; the two general variants
// below raise an exception instead. With a null target, each volume goes into the body of its own
// hole's faces.
int sp_CreateExtractedVolume4AllHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody, int bAddFaceGroup,
                                            int bAddCapFaces)
{
    return st_VolumesOfAllHoles("sp_CreateExtractedVolume4AllHolesInBody", sp_GetAllHoleAttrInBody,
                                "sp_GetAllHoleAttrInBody", false, sp_CreateExtractedVolume4Hole, "Hole_%d", pzBody,
                                pzTargetBody, bAddFaceGroup, bAddCapFaces);
}

// A body without such holes gives an empty list, so the loop does not run and the call returns 0.
int sp_CreateExtractedVolume4AllGeneralPocketHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody,
                                                         int bAddFaceGroup, int bAddCapFaces)
{
    return st_VolumesOfAllHoles("sp_CreateExtractedVolume4AllGeneralPocketHolesInBody",
                                sp_GetAllGeneralPocketHoleAttrInBody, "sp_GetAllGeneralPocketHoleAttrInBody", true,
                                st_PocketVolume, "GeneralPocketHole_%d", pzBody, pzTargetBody, bAddFaceGroup,
                                bAddCapFaces);
}

int sp_CreateExtractedVolume4AllGeneralThroughHolesInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody,
                                                          int bAddFaceGroup, int bAddCapFaces)
{
    return st_VolumesOfAllHoles("sp_CreateExtractedVolume4AllGeneralThroughHolesInBody",
                                sp_GetAllGeneralThroughHoleAttrInBody, "sp_GetAllGeneralThroughHoleAttrInBody",
                                true, st_ThroughVolume, "GeneralThroughHole_%d", pzBody, pzTargetBody,
                                bAddFaceGroup, bAddCapFaces);
}
