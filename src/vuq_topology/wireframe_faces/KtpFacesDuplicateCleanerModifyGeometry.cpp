// The geometry modification of the cleaner's copies: overlapping regions of
// the copies become faces of their own with shared boundary edges.
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_topology/wireframe_faces/ax_CheckEdgeIsInsideOfFace.h"
#include "vuq_topology/wireframe_faces/ax_DivideFaceByFFIEdgesIncludedInFace.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"
#include "vuq_topology/wireframe_faces/st_FacesDuplicateCleanerDump.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

using ElementSet = KtpFacesDuplicateCleaner::ElementSet;
using ColorMap = std::map<AX_ELEMENT*, AX_MATERIAL_COLOR, KelCompareIdElementPtr>;

// The family of dumps of one run, numbered by a counter of its own.
int32_t s_iMergeDuplicateFacesDump = 0;

// An empty face list gives an empty edge list without calling the collector. The priority group
// may hold no face, and a partner list may be empty too.
std::vector<AX_ELEMENT*> st_EdgesOfFaces(const std::vector<AX_ELEMENT*>& vFace)
{
    if (vFace.empty())
        return {};
    return st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
    });
}

std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_CollectAllEdgeInFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
}

std::vector<AX_ELEMENT*> st_ElementsOf(AX_ELEMENT* pzAttr)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzAttr, pn, papz); });
}

// Raises when the id cannot be read, so a caller never stores a meaningless 0. The steps below
// keep ids rather than pointers across edits, because an edit may delete or replace the element.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Separates an interrupt by the user from an ordinary failure. The loops below log an ordinary
// failure and go on with the next element, but stop when this returns true.
bool st_Aborted() { return ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED; }

// The model flag that keeps the current UV curves, set for the guard's life.
class AutoKeepCurrentUv {
public:
    // The old value is read in the initializer, before the body overwrites the flag with 1; the
    // destructor puts that value back.
    AutoKeepCurrentUv() : m_iSaved(ax_GetModelFlagToKeepCurrentUv(ax_GetModel()))
    {
        ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), 1);
    }
    // A copy would restore the saved value a second time when it is destroyed, possibly over a
    // later setting.
    AutoKeepCurrentUv(const AutoKeepCurrentUv&) = delete;
    AutoKeepCurrentUv& operator=(const AutoKeepCurrentUv&) = delete;
    // The model is looked up again here and not remembered, so the current model must be the same
    // one as at construction.
    ~AutoKeepCurrentUv() { ax_SetModelFlagToKeepCurrentUv(ax_GetModel(), m_iSaved); }

private:
    int32_t m_iSaved;
};

// Model tolerances 0, 5 and 6 at dTol, restored with the rest of them when
// the guard goes.
class AutoWorkTolerance {
public:
    // The tolerances are saved before the first of them is changed. If a setting raises, the
    // constructor does not finish, but the member already built is still destroyed and restores
    // them.
    explicit AutoWorkTolerance(double dTol) : m_zSaved(true)
    {
        for (int i : {0, 5, 6})
            if (ax_SetModelTolerance(ax_GetModel(), i, dTol) != 0)
                AX_RAISE("ax_SetModelTolerance");
    }

private:
    vuq::KevAutoRestoreTolerance m_zSaved;
};

// The partner edges that lie inside the face and are not on it yet become
// its face-face intersection edges.
int st_AddEdgeOnFaceToFFIEdge(double dTol, AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "st_AddEdgeOnFaceToFFIEdge";
    // Returns 0 when done, 33 when the user interrupted an inside test, and 99 after an exception.
    // Only the first case can have added edges to the face.
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AutoKeepCurrentUv zKeepUv;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // The surface's box is worked out once and handed to every inside test below, its two
        // corners stored one after the other in the six values.
        double adBox[6];
        if (nfBoxNbf2(&zTol, pzSurface, adBox, adBox + 3) != 0)
            AX_RAISE("nfBoxNbf2");
        ElementSet setSeen;
        std::vector<AX_ELEMENT*> vInside;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzEdge = apzEdge[i];
            // The list may name an edge more than once, for instance when a partner face was
            // entered twice, so each edge is tested only the first time.
            if (!setSeen.insert(pzEdge).second)
                continue;
            AX_ELEMENT* pzUvc = nullptr;
            // Three outcomes matter: a positive code is an error; 0 with a UV curve means the edge
            // already lies on this face and cannot divide it; anything else means the edge is not
            // on the face yet and goes on to the inside test.
            const int iUvc = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc);
            if (iUvc > 0)
                AX_RAISE("ax_GetUvcFromFaceAndEdge");
            if (iUvc == 0 && pzUvc != nullptr)
                continue;
            // Entries left on the error stack by earlier calls are dropped, so that a failure of
            // the test below is not mixed up with them.
            erClear();
            unsigned char bInside = 0;
            if (ax_CheckEdgeIsInsideOfFace(adTol, dTol, pzEdge, pzFace, adBox, &bInside) != 0) {
                // An interrupt ends the whole search before any edge has been added. After another
                // failure the edge simply counts as not inside, and the remaining edges are still
                // tested.
                if (st_Aborted())
                    return 33;
                ax_Warn(acName, 0, "ax_CheckEdgeIsInsideOfFace");
                continue;
            }
            if (bInside != 0)
                vInside.push_back(pzEdge);
        }
        // The edges are added in one call after the loop, so the face's own list stays unchanged
        // while its candidates are being tested.
        if (!vInside.empty() && ax_AddFaceFFIEdge(pzFace, static_cast<int>(vInside.size()), vInside.data()) != 0)
            AX_RAISE("ax_AddFaceFFIEdge");
        return 0;
    });
}

// Before the edges are united: a group on each edge of the faces marked for
// removal and on each other edge, the latter's curve colour noted, so that
// an edge merged from both can get the kept edge's colour back.
int st_KeepOriginalColorOfEdges(const std::vector<AX_ELEMENT*>& vEdge, AX_ELEMENT* pzAttrToRemovePriority,
                                ElementSet& setKeptEdgeAttr, ElementSet& setPriorityEdgeAttr, ColorMap& mapColor,
                                KtpTempElementGroupAutoRemover& zMadeGroups)
{
    return KXU_GUARD_RC("st_KeepOriginalColorOfEdges", 99, [&] {
        // The edges come from the faces that carry the priority attribute at this moment, so this
        // must run before uniting changes faces and edges.
        const std::vector<AX_ELEMENT*> vPriorityEdge = st_EdgesOfFaces(st_ElementsOf(pzAttrToRemovePriority));
        const ElementSet setPriorityEdge(vPriorityEdge.begin(), vPriorityEdge.end());
        for (AX_ELEMENT* pzEdge : setPriorityEdge) {
            AX_ELEMENT* pzGroup = Ax_CreateTempEdgeGroup(pzEdge);
            // The caller's collector gets each group as soon as it is made, so a raise later in
            // this function leaves no group unrecorded. The collector belongs to the caller
            // because the groups must still be on the edges when the colours are restored.
            zMadeGroups.Insert(pzGroup);
            setPriorityEdgeAttr.insert(pzGroup);
        }
        for (AX_ELEMENT* pzEdge : vEdge) {
            // An edge shared by a priority face and another face counts as a priority edge only.
            // The two group sets therefore never describe the same edge before uniting, and
            // finding both kinds on one edge later proves a merge.
            if (setPriorityEdge.count(pzEdge) != 0)
                continue;
            AX_ELEMENT* pzGroup = Ax_CreateTempEdgeGroup(pzEdge);
            zMadeGroups.Insert(pzGroup);
            setKeptEdgeAttr.insert(pzGroup);
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeCurve");
            AX_MATERIAL_COLOR zColor{};
            int bColor = 0;
            if (ax_GetCurveMaterialColor(pzCurve, &zColor, &bColor) != 0)
                AX_RAISE("ax_GetCurveMaterialColor");
            // Only a coloured curve gets an entry. A missing entry later means that there is no
            // colour to give back.
            if (bColor != 0)
                mapColor[pzGroup] = zColor;
        }
        return 0;
    });
}

// Reduces a colour to its legacy id for comparison. Two colours that convert to the same id count
// as equal, even if their stored values differ slightly.
int st_LegacyColorId(const AX_MATERIAL_COLOR& zColor)
{
    int iId = -1;
    if (ax_ConvertMaterialColorToQox2ColorId(zColor, &iId) != 0)
        AX_RAISE("ax_ConvertMaterialColorToQox2ColorId");
    return iId;
}

// After bridge removal: an edge merged from a kept edge and a priority
// face's edge takes the kept edge's colour.
int st_RestoreOriginalColorToMergedEdges(const std::vector<AX_ELEMENT*>& vFace, const ElementSet& setKeptEdgeAttr,
                                         const ElementSet& setPriorityEdgeAttr, const ColorMap& mapColor)
{
    return KXU_GUARD_RC("st_RestoreOriginalColorToMergedEdges", 99, [&] {
        for (AX_ELEMENT* pzFace : vFace) {
            for (AX_ELEMENT* pzEdge : st_EdgesOfFace(pzFace)) {
                int nGroup = 0;
                AX_ELEMENT** apzGroup = nullptr;
                Ax_GetTempElementGroup(pzEdge, &nGroup, &apzGroup);
                const std::vector<AX_ELEMENT*> vGroup = st_Take(nGroup, apzGroup);
                // A merge of both kinds needs at least two groups. Two groups alone prove nothing,
                // since the cleaner's own edge groups may also be on the edge; the lookups in the
                // two sets below decide.
                if (vGroup.size() <= 1)
                    continue;
                AX_ELEMENT* pzKept = nullptr;
                bool bPriority = false;
                for (AX_ELEMENT* pzGroup : vGroup) {
                    // With several kept groups on one edge, the first in the edge's order decides
                    // the colour, and the others are not consulted.
                    if (pzKept == nullptr && setKeptEdgeAttr.count(pzGroup) != 0)
                        pzKept = pzGroup;
                    if (setPriorityEdgeAttr.count(pzGroup) != 0)
                        bPriority = true;
                }
                if (pzKept == nullptr || !bPriority)
                    continue;
                const auto it = mapColor.find(pzKept);
                if (it == mapColor.end())
                    continue;
                AX_ELEMENT* pzCurve = nullptr;
                if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeCurve");
                AX_MATERIAL_COLOR zNow{};
                int bColor = 0;
                if (ax_GetCurveMaterialColor(pzCurve, &zNow, &bColor) != 0)
                    AX_RAISE("ax_GetCurveMaterialColor");
                // An edge shared by two faces is met twice. On the second visit its curve already
                // has the wanted colour, and this test spares it another write.
                if (bColor != 0 && st_LegacyColorId(zNow) == st_LegacyColorId(it->second))
                    continue;
                if (ax_SetCurveMaterialColor(pzCurve, &it->second) != 0)
                    AX_RAISE("ax_SetCurveMaterialColor");
            }
        }
        return 0;
    });
}

// The counter is only read here, so all dumps of one run share a number: with the counter at 3
// they are MergeDuplicateFaces_3_0.qox, MergeDuplicateFaces_3_1.qox and so on. ModifyGeometry
// advances it when the run ends.
void st_DumpRun(const std::vector<AX_ELEMENT*>& vFace, const char* acSuffix)
{
    char acPath[128];
    mog_sprintf(acPath, "MergeDuplicateFaces_%" PRId32 "_%s.qox", s_iMergeDuplicateFacesDump, acSuffix);
    st_DumpFaces(vFace, acPath, "KtpFacesDuplicateCleaner::ModifyGeometry");
    mog_fprintf(stderr, "      QOX : %s\n", acPath);
}

} // namespace

int KtpFacesDuplicateCleaner::RemoveBridgeInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "KtpFacesDuplicateCleaner::RemoveBridgeInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The removal takes the address of a face pointer and may change it. Only this local copy
        // is affected, so the caller's pointer may be out of date afterwards; RemoveBridgeInFaces
        // looks faces up by id for that reason.
        AX_ELEMENT* pzWork = pzFace;
        int bRemoved = 0;
        if (ax_RemoveBridgeInFace(&pzWork, 0, &bRemoved, nullptr, nullptr) != 0) {
            if (st_Aborted())
                return 1;
            ax_Warn(acName, 0, "ax_RemoveBridgeInFace");
        }
        return 0;
    });
}

int KtpFacesDuplicateCleaner::RemoveBridgeInFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "KtpFacesDuplicateCleaner::RemoveBridgeInFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(nFace == 0 || apzFace != 0);
        // No faces have no common body, so this case must return before the lookup below, which
        // treats a missing body as an error.
        if (nFace == 0)
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        // All ids are read before the first removal. Working on one face may delete or replace
        // another one further on in the array, whose pointer could then no longer be used to ask
        // for its id.
        std::vector<int32_t> vId;
        for (int i = 0; i < nFace; ++i)
            vId.push_back(st_IdOf(apzFace[i]));
        for (int32_t iId : vId) {
            AX_ELEMENT* pzFace = nullptr;
            // A face that is gone is not a failure. The search may have left an error behind,
            // which is cleared before going on.
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr) {
                erClear();
                continue;
            }
            // The call gives 1 under an interrupt and 99 after an exception. Unless an interrupt
            // is pending, either is only logged and the next face gets its turn.
            if (RemoveBridgeInFace(pzFace) != 0) {
                if (st_Aborted())
                    return 33;
                ax_Warn(acName, 0, "RemoveBridgeInFace");
            }
        }
        return 0;
    });
}

void KtpFacesDuplicateCleaner::ModifyGeometry()
{
    static const char* const acName = "KtpFacesDuplicateCleaner::ModifyGeometry";
    KXU_GUARD(acName, [&] {
        const int iDebug = ax_GetDebugLevel();
        // The face list is collected anew after each step that can merge, split or delete faces.
        // The copy groups stay with the faces, while the pointers in an older list may be dead.
        std::vector<AX_ELEMENT*> vFace = CollectNewFace();
        if (vFace.empty()) {
            // Having no copies at the start is logged but not raised, and the processed flag stays
            // as it was. Losing all copies during the run is different: that counts as a result.
            ax_ErrorPushHere(acName, 0, "unexpected no face.");
            return;
        }
        if (iDebug >= 7)
            st_DumpRun(vFace, "0");

        // Every edge that the edits below touch is fitted to its vertices
        // afterwards.
        std::set<int32_t> setModifiedEdgeId;
        // The callbacks write into the id set through a plain pointer. The set is declared first
        // so that it outlives them, also when an exception leaves this function.
        vuq::KacElementModifyCallBack zCallBack;
        zCallBack.Set(AX_MODIFY_KIND_EDGE, EdgeModifyCBWithVertexlessEdge, &setModifiedEdgeId);
        zCallBack.Set(AX_MODIFY_KIND_VERTEX, VertexModifyCB, &setModifiedEdgeId);

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        std::vector<AX_ELEMENT*> vEdge = st_EdgesOfFaces(vFace);

        KtpTempElementGroupAutoRemover zColorGroups;
        ElementSet setKeptEdgeAttr, setPriorityEdgeAttr;
        ColorMap mapColor;
        // The groups must be on the edges before they are united, because an edge merged from two
        // others is recognised by carrying the groups of both.
        if (m_fMergeOption == PAINT_DUPLICATE_FACE) {
            KXU_ASSERT(m_pzAttrToRemovePriority);
            if (st_KeepOriginalColorOfEdges(vEdge, m_pzAttrToRemovePriority, setKeptEdgeAttr, setPriorityEdgeAttr,
                                            mapColor, zColorGroups) != 0)
                AX_RAISE("st_KeepOriginalColorOfEdges");
        }

        if (ax_UniteWireFrame(adTol, m_dTol, static_cast<int>(vEdge.size()), vEdge.data(), nullptr, 2, nullptr) != 0)
            AX_RAISE("ax_UniteWireFrame");

        // Used when uniting or bridge removal leaves no copy. That is a valid outcome, so the run
        // counts as processed and the remaining steps, which need faces, are skipped.
        const auto finishEmpty = [&] {
            m_bProcessed = true;
            if (iDebug >= 6)
                mog_fprintf(stderr, "      processed\n");
            if (iDebug >= 7)
                ++s_iMergeDuplicateFacesDump;
        };
        vFace = CollectNewFace();
        if (vFace.empty())
            return finishEmpty();
        if (RemoveBridgeInFaces(static_cast<int>(vFace.size()), vFace.data()) != 0)
            AX_RAISE("RemoveBridgeInFaces");
        vFace = CollectNewFace();
        if (vFace.empty())
            return finishEmpty();

        if (m_fMergeOption == PAINT_DUPLICATE_FACE && !mapColor.empty() &&
            st_RestoreOriginalColorToMergedEdges(vFace, setKeptEdgeAttr, setPriorityEdgeAttr, mapColor) != 0)
            AX_RAISE("st_RestoreOriginalColorToMergedEdges");

        // Each face learns the faces it overlaps.
        std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>, KelCompareIdElementPtr> mapPartner;
        // The pairs name groups and not faces, so they lead to whatever faces carry the groups
        // now. Partners are entered both ways: pairs (A, B) and (A, C) give A the partners B and
        // C, and give B and C the partner A.
        for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : m_vecPairFaceAttr) {
            const std::vector<AX_ELEMENT*> v0 = st_ElementsOf(zPair.first);
            const std::vector<AX_ELEMENT*> v1 = st_ElementsOf(zPair.second);
            for (AX_ELEMENT* pz : v0)
                mapPartner[pz].insert(mapPartner[pz].end(), v1.begin(), v1.end());
            for (AX_ELEMENT* pz : v1)
                mapPartner[pz].insert(mapPartner[pz].end(), v0.begin(), v0.end());
        }

        // Finding the dividing edges and dividing are two separate passes. A division in the first
        // pass could delete faces that the partner lists still point to; the second pass needs
        // only the ids saved here.
        std::vector<int32_t> vFaceId;
        for (AX_ELEMENT* pzFace : vFace)
            vFaceId.push_back(st_IdOf(pzFace));
        for (AX_ELEMENT* pzFace : vFace) {
            // Cleared for every face, also for one without partners, so that the division below
            // sees only edges found in this run.
            ax_ClearFaceFFIEdge(pzFace);
            const auto it = mapPartner.find(pzFace);
            if (it == mapPartner.end() || it->second.empty())
                continue;
            std::vector<AX_ELEMENT*> vPartnerEdge = st_EdgesOfFaces(it->second);
            if (st_AddEdgeOnFaceToFFIEdge(m_dTol, pzFace, static_cast<int>(vPartnerEdge.size()),
                                          vPartnerEdge.data()) != 0) {
                // Without an interrupt the run goes on, and the face is then divided only by what
                // was added to it, possibly by nothing.
                if (st_Aborted())
                    AX_RAISE("st_AddEdgeOnFaceToFFIEdge");
                ax_Warn(acName, 0, "st_AddEdgeOnFaceToFFIEdge");
            }
        }
        for (int32_t iId : vFaceId) {
            AX_ELEMENT* pzFace = st_FindFace(iId);
            if (pzFace == nullptr)
                continue;
            if (ax_DivideFaceByFFIEdgesIncludedInFace(m_dTol, pzFace, 0) != 0) {
                if (st_Aborted())
                    AX_RAISE("ax_DivideFaceByFFIEdgesIncludedInFace");
                ax_Warn(acName, 0, "ax_DivideFaceByFFIEdgesIncludedInFace");
            }
        }

        // Recording must stop before the loop below walks the id set. Its own edits would
        // otherwise insert into that set: while handling edge 5, a report of edge 12 would make
        // the loop visit 12 as well.
        zCallBack.Clear();
        {
            // The work tolerances hold for this loop only. The array adTol was read earlier and
            // still has the model's former values, which are the ones passed to the curve fitting.
            AutoWorkTolerance zTolerance(m_dTol);
            for (int32_t iId : setModifiedEdgeId) {
                // An id may belong to an edge that a later edit removed, so a failed lookup is
                // normal here.
                AX_ELEMENT* pzEdge = st_FindEdge(iId);
                if (pzEdge == nullptr)
                    continue;
                if (ax_AdjustCurveTerminalToVertex(adTol, 0, 0, 0, 0, pzEdge) != 0)
                    AX_RAISE("ax_AdjustCurveTerminalToVertex");
                // A collapsing curve merges the vertices and may take the edge.
                pzEdge = st_FindEdge(iId);
                if (pzEdge != nullptr && ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
                    AX_RAISE("ax_DeleteOneShortEdge");
            }
        }

        vFace = CollectNewFace();
        bool bSliverRemoved = false;
        std::vector<int32_t> vNewFaceId;
        for (AX_ELEMENT* pzFace : vFace)
            vNewFaceId.push_back(st_IdOf(pzFace));
        // Faces are looked up by id because removing one sliver may also change or delete a
        // neighbour that is still to come.
        for (int32_t iId : vNewFaceId) {
            AX_ELEMENT* pzFace = st_FindFace(iId);
            if (pzFace == nullptr)
                continue;
            // The switch is saved and restored for each face separately, also when the removal
            // raises.
            vuq::KevAutoRestoreSwitch zSwitch(AX_SW_USE_UV3D_IN_HEALING);
            ax_SetSwitch(AX_SW_USE_UV3D_IN_HEALING, 1);
            int bRemoved = 0;
            if (ax_RemoveSliverFace(m_dTol, pzFace, &bRemoved) != 0) {
                ax_ErrorPushHere(acName, 99, "ax_RemoveSliverFace");
                AX_RAISE("ax_RemoveSliverFace");
            }
            // Remembers whether any face of the loop was removed; a later face without a removal
            // does not reset it.
            bSliverRemoved = bSliverRemoved || bRemoved != 0;
        }

        if (iDebug >= 7)
            st_DumpRun(CollectNewFace(), "1");
        // With the exact clean skipped, the run always counts as processed. The same holds when
        // sliver removal left no face. Otherwise CleanFacesDuplicateExactly decides alone: slivers
        // removed while other faces remain do not set the flag by themselves.
        bool bProcessed = false;
        if (m_bSkipExactClean)
            bProcessed = true;
        else if (bSliverRemoved && CollectNewFace().empty())
            bProcessed = true;
        else
            CleanFacesDuplicateExactly(bProcessed);
        // The member is only ever raised here, never set back to false; ValidateSolid may still
        // cancel the result later.
        if (bProcessed)
            m_bProcessed = true;
        // Printed at level 6 alone. From level 7 on, the name of the last dump tells the outcome
        // instead.
        if (iDebug == 6)
            mog_fprintf(stderr, bProcessed ? "      processed\n" : "      not processed\n");
        if (iDebug >= 7) {
            st_DumpRun(CollectNewFace(), bProcessed ? "2" : "2_NotProcessed");
            ++s_iMergeDuplicateFacesDump;
        }
    });
}
