// The cleaner's run and the hand-over of its result: the new faces checked
// as parts of a solid, put into the shells of their originals and stitched
// to the edges that bounded them, then the originals deleted.
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"
#include "vuq_topology/wireframe_faces/st_FacesDuplicateCleanerDump.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using ElementSet = KtpFacesDuplicateCleaner::ElementSet;

// The levels nest, since the checks compare with >=: at 7 the message is printed and the dump
// files are written as well, at 6 only the message.
enum : int { DEBUG_PRINT = 6, DEBUG_WRITE = 7 };

// One counter per family of dumps.
int32_t s_iSoBadDump = 0;
// The counters live as long as the process and are not reset between cleaners, so reports of
// several bodies in one run get different file numbers. One family's number says nothing about
// another's.
int32_t s_iInnerEdgeDump = 0;
int32_t s_iTooManyBndEdgeDump = 0;
int32_t s_iBndEdgeDump = 0;
int32_t s_iFreeEdgeDump = 0;

// The result is a vector of its own, taken at the time of the call. Callers may therefore separate
// or delete the elements while looping over it, as the hand-over does, and must call again to see
// a group's later state.
std::vector<AX_ELEMENT*> st_ElementsOf(AX_ELEMENT* pzAttr)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzAttr, pn, papz); });
}

std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

// Only a positive code raises. A negative code, or success without a use, means that the face does
// not run along the edge, which is an ordinary answer for the matching in ValidateSolid.
bool st_HasUvc(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    const int iRc = ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc);
    if (iRc > 0)
        AX_RAISE("ax_GetUvcFromFaceAndEdge");
    return iRc == 0 && pzUvc != nullptr;
}

// The face's use of the edge given an edge of its own; the new edge.
AX_ELEMENT* st_Unstitch(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    // Stricter than st_HasUvc: here the face must use the edge, so each nonzero code and a missing
    // use raise.
    if (ax_GetUvcFromFaceAndEdge(pzFace, pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_GetUvcFromFaceAndEdge");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_UnstitchEdgeTopology(pzUvc, &pzNew) != 0 || pzNew == nullptr)
        AX_RAISE("ax_UnstitchEdgeTopology");
    return pzNew;
}

void st_Separate(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    if (ax_SeparateAttribute(pzElement, pzAttr, nullptr) != 0)
        AX_RAISE("ax_SeparateAttribute");
}

// Serves the messages only, so it does not raise: a missing body or a failing lookup gives an
// empty name and the report still goes out.
std::string st_BodyNameOf(AX_ELEMENT* pzElement)
{
    char acName[80] = "";
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr || ax_GetBodyName(pzBody, acName) != 0)
        acName[0] = '\0';
    return acName;
}

// An edge without a curve raises instead of counting as degenerate, because the answer decides
// whether ValidateSolid skips the edge altogether.
bool st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        AX_RAISE("ax_GetCurveDegenFlag");
    return iDegen != 0;
}

// The dumps of one report: the edge, the original faces (_0), the new
// faces (_1) and, when there are any, the edge's new faces; the first
// announced.
void st_DumpReport(const char* acEdgeFile, const char* acFaceFile, const char* acRelatedFile, int32_t& iCounter,
                   AX_ELEMENT* pzEdge, const std::vector<AX_ELEMENT*>& vOrg, const std::vector<AX_ELEMENT*>& vNew,
                   const std::vector<AX_ELEMENT*>& vRelated)
{
    static const char* const acName = "KtpFacesDuplicateCleaner::ValidateSolid";
    char acPath[160];
    // acEdgeFile is a format holding the place of the counter, while acFaceFile and acRelatedFile
    // are plain stems that get the number appended. With counter 0 and the stem SkipDuplicateFaces
    // the files are SkipDuplicateFaces_0_0.qox and SkipDuplicateFaces_0_1.qox.
    mog_sprintf(acPath, acEdgeFile, iCounter);
    st_DumpFaces({pzEdge}, acPath, acName);
    mog_fprintf(stderr, "      QOX : %s\n", acPath);
    // The report on a moved edge passes null here and writes the edge file alone.
    if (acFaceFile != nullptr) {
        char acOrg[160], acNew[160];
        mog_sprintf(acOrg, "%s_%" PRId32 "_0.qox", acFaceFile, iCounter);
        mog_sprintf(acNew, "%s_%" PRId32 "_1.qox", acFaceFile, iCounter);
        st_DumpFaces(vOrg, acOrg, acName);
        st_DumpFaces(vNew, acNew, acName);
    }
    if (acRelatedFile != nullptr && !vRelated.empty()) {
        char acRelated[160];
        mog_sprintf(acRelated, "%s_%" PRId32 "_1.qox", acRelatedFile, iCounter);
        st_DumpFaces(vRelated, acRelated, acName);
    }
    // Raised last, so that all files of one report carry the same number. The counter is a
    // reference to the family's static, which makes the next report of that family start one
    // higher.
    ++iCounter;
}

// Model tolerances 0, 5 and 6 at dTol, all of them restored when the guard
// goes.
class AutoStitchTolerance {
public:
    // The saved values are a member built before the body runs. If setting one of the three
    // tolerances raises, that member is still destroyed, so the ones already changed do not stay
    // changed.
    explicit AutoStitchTolerance(double dTol) : m_zSaved(true)
    {
        for (int i : {0, 5, 6})
            if (ax_SetModelTolerance(ax_GetModel(), i, dTol) != 0)
                AX_RAISE("ax_SetModelTolerance");
    }

private:
    vuq::KevAutoRestoreTolerance m_zSaved;
};

// An empty list is a normal case, for instance when no original edge is left over, and makes no
// call.
void st_Stitch(std::vector<AX_ELEMENT*>& vEdge)
{
    if (!vEdge.empty() &&
        ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 1, 0, 0, nullptr, nullptr) != 0)
        AX_RAISE("ax_StitchEdges3");
}

} // namespace

// With EXTRACT_PARTLY_DUPLICATE_FACE the run ends after the first step: no new face enters a shell
// and no original is deleted. For the other options UpdateResult follows and relies on the groups
// and maps that ModifyGeometry leaves behind.
int KtpFacesDuplicateCleaner::DoAllProcess()
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::DoAllProcess", 99, [&] {
        ModifyGeometry();
        if (m_fMergeOption != EXTRACT_PARTLY_DUPLICATE_FACE)
            UpdateResult();
        return 0;
    });
}

// The order matters: validation first, while the shells are still untouched, then adding to the
// shells, then stitching, and the deletion last. The originals supply shell, direction, attributes
// and edges to the earlier steps, so they cannot go sooner.
void KtpFacesDuplicateCleaner::UpdateResult()
{
    KXU_GUARD("KtpFacesDuplicateCleaner::UpdateResult", [&] {
        if (!m_bProcessed)
            return;
        // The solid check applies only when duplicates are removed from cleaned originals. Other
        // runs skip it, and with it the report of bad edges further down.
        const bool bValidate = m_bCleanOrgFace && m_fMergeOption == REMOVE_DUPLICATE_FACE;
        if (bValidate) {
            ValidateSolid();
            // ValidateSolid rejects a result by clearing m_bProcessed and returning normally, not
            // by raising, so the flag has to be read again here.
            if (!m_bProcessed)
                return;
        }

        // Until the originals go, a failure takes the new faces out of the
        // shells again, so that the destructor leaves the body as it was.
        std::vector<AX_ELEMENT*> vAddedTFace;
        try {
            // The key is the group of new faces and the value the group of the original they were
            // made from. One original can have several new faces when its copy was cut.
            for (const auto& z : m_mapNewToOrgFaceAttr) {
                const std::vector<AX_ELEMENT*> vOrg = st_ElementsOf(z.second);
                if (vOrg.empty())
                    continue;
                AX_ELEMENT* pzTFace = nullptr;
                // The first original's first use in a shell decides shell and direction for every
                // new face of the group, so a piece is oriented in the shell as the face it
                // replaces was.
                if (ax_GetFaceFirstTFace(vOrg[0], &pzTFace) != 0)
                    AX_RAISE("ax_GetFaceFirstTFace");
                AX_ELEMENT* pzShell = nullptr;
                int iDirection = 1;
                if (pzTFace != nullptr) {
                    if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
                        AX_RAISE("ax_GetTFaceDirection");
                    if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                        AX_RAISE("ax_GetTFaceShell");
                }
                for (AX_ELEMENT* pzFace : st_ElementsOf(z.first)) {
                    // An original that lies in no shell leaves pzShell null. Its new faces are
                    // then not added anywhere but still receive the attributes.
                    if (pzShell != nullptr) {
                        AX_ELEMENT* pzNewTFace = nullptr;
                        if (ax_addtfc(pzFace, pzShell, iDirection, &pzNewTFace) != 0)
                            AX_RAISE("ax_addtfc");
                        // Kept for the catch block, which can take back only the shell uses listed
                        // here.
                        if (pzNewTFace != nullptr)
                            vAddedTFace.push_back(pzNewTFace);
                    }
                    // The source is the group of the original, not the face vOrg[0] itself.
                    if (ax_CopyNonAssemblyAttribute(z.second, pzFace) != 0)
                        AX_RAISE("ax_CopyNonAssemblyAttribute");
                }
            }

            {
                // Half as wide again as the tolerance ValidateSolid uses to accept a copy edge:
                // with m_dTol 0.01 the stitching works at 0.015. The enclosing block ends the
                // guard before the report and the hand-over, which run with the old tolerances.
                AutoStitchTolerance zTolerance(1.5 * m_dTol);
                for (const auto& z : m_mapOrgToNewEdgeAttr) {
                    std::vector<AX_ELEMENT*> vEdge = st_ElementsOf(z.first);
                    // An edge may be in both groups, and the search keeps it from being passed to
                    // the stitching twice. The originals come first in the list.
                    for (AX_ELEMENT* pz : st_ElementsOf(z.second))
                        if (std::find(vEdge.begin(), vEdge.end(), pz) == vEdge.end())
                            vEdge.push_back(pz);
                    st_Stitch(vEdge);
                }
                // Second pass, read from the groups as the first pass left them: original edges
                // that are not also in their copy group are collected over all groups and stitched
                // among themselves. The set is needed because an edge can belong to more than one
                // group.
                ElementSet setRest;
                for (const auto& z : m_mapOrgToNewEdgeAttr) {
                    const std::vector<AX_ELEMENT*> vCopy = st_ElementsOf(z.second);
                    for (AX_ELEMENT* pz : st_ElementsOf(z.first))
                        if (std::find(vCopy.begin(), vCopy.end(), pz) == vCopy.end())
                            setRest.insert(pz);
                }
                std::vector<AX_ELEMENT*> vRest(setRest.begin(), setRest.end());
                st_Stitch(vRest);
            }

            // This block only reports. What it finds neither cancels the result nor raises, though
            // a failing call inside it does raise and leads to the catch block.
            if (bValidate && ax_GetDebugLevel() >= DEBUG_PRINT) {
                std::vector<AX_ELEMENT*> vOrg, vNew;
                CollectOrgFace(vOrg);
                CollectNewFaceImpl(vNew, false);
                const ElementSet setOrg(vOrg.begin(), vOrg.end());
                std::vector<AX_ELEMENT*> vAll(vOrg);
                vAll.insert(vAll.end(), vNew.begin(), vNew.end());
                int nEdge = 0;
                AX_ELEMENT** apzEdge = nullptr;
                if (ax_CollectAllEdgeInFaces(static_cast<int>(vAll.size()), vAll.data(), &nEdge, &apzEdge) != 0)
                    AX_RAISE("ax_CollectAllEdgeInFaces");
                for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
                    int bDegen = 0;
                    // A failing query skips the edge just as a degenerate curve does.
                    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0 || bDegen != 0)
                        continue;
                    int nCountFace = 0;
                    // The originals still exist at this point and may share the stitched edges, so
                    // they are left out of the count. Two new faces and one original give 2 and
                    // are fine; one new face gives 1 and is reported.
                    for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge))
                        if (setOrg.count(pzFace) == 0)
                            ++nCountFace;
                    // Zero means that only originals use the edge. Two is the proper count for an
                    // edge inside a closed shell.
                    if (nCountFace == 0 || nCountFace == 2)
                        continue;
                    mog_fprintf(stderr,
                                "      [to be fixed] created new non-manifold or free edge !!so bad!! (nCountFace = "
                                "%d) (BodyName = %s)\n",
                                nCountFace, st_BodyNameOf(pzEdge).c_str());
                    if (ax_GetDebugLevel() >= DEBUG_WRITE)
                        st_DumpReport("SkipDuplicateFacesEdge_SoBad_%" PRId32 ".qox", "SkipDuplicateFaces_SoBad",
                                      nullptr, s_iSoBadDump, pzEdge, vOrg, vNew, {});
                }
            }
        } catch (...) {
            // A use that cannot be deleted is only warned about, so that the loop reaches the
            // remaining ones and the first failure is the one passed on.
            for (AX_ELEMENT* pzTFace : vAddedTFace)
                if (ax_deltfc(pzTFace) != 0)
                    ax_Warn("KtpFacesDuplicateCleaner::UpdateResult", 99, "ax_deltfc");
            throw;
        }

        // Hand-over, one copy group at a time: its faces become ordinary
        // faces and its original goes, so that every original is either
        // still there or replaced.
        for (const auto& z : m_mapNewToOrgFaceAttr) {
            // Each face leaves its group before the original is deleted. A failure from here on is
            // not taken back, because the catch block above no longer covers it.
            for (AX_ELEMENT* pzFace : st_ElementsOf(z.first))
                st_Separate(pzFace, z.first);
            for (AX_ELEMENT* pzFace : st_ElementsOf(z.second))
                if (ax_dlfcal(0, pzFace) != 0)
                    AX_RAISE("ax_dlfcal");
        }
    });
}

// Works on edges of the new faces. Each edge has c new faces and n copy edge groups, a group
// standing for a connection to an original edge that is stitched later. The sum must be 2: two
// faces inside, one face and one group on the boundary. Some edges with a larger sum are split so
// that each part has the sum 2; what remains wrong cancels the whole result. The splits change the
// new faces' topology before UpdateResult adds them to shells.
void KtpFacesDuplicateCleaner::ValidateSolid()
{
    static const char* const acName = "KtpFacesDuplicateCleaner::ValidateSolid";
    KXU_GUARD(acName, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        std::vector<AX_ELEMENT*> vOrg, vNew;
        CollectOrgFace(vOrg);
        CollectNewFaceImpl(vNew, false);
        const ElementSet setOrg(vOrg.begin(), vOrg.end());
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        // Without new faces there is no call and no edge, and only the check of the copy edges at
        // the end remains.
        if (!vNew.empty() &&
            ax_CollectAllEdgeInFaces(static_cast<int>(vNew.size()), vNew.data(), &nEdge, &apzEdge) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
        const int iDebug = ax_GetDebugLevel();

        // Asked afresh for each edge, since splitting an earlier edge changes which faces use
        // which edges. The originals are filtered out because they can be found on the same edge.
        const auto newFacesOf = [&](AX_ELEMENT* pzEdge) {
            std::vector<AX_ELEMENT*> v;
            for (AX_ELEMENT* pzFace : st_FacesOfEdge(pzEdge))
                if (setOrg.count(pzFace) == 0)
                    v.push_back(pzFace);
            return v;
        };
        // Clearing the flag makes UpdateResult stop before it touches a shell, and the number of
        // removed faces goes back to 0 because nothing is removed. It does not leave the caller,
        // so a return or break must follow.
        const auto cancel = [&](const char* acReason) {
            m_bProcessed = false;
            m_nRemovedFace = 0;
            ax_ErrorClear(acName, -1, acReason, __FILE__, __LINE__);
        };
        // The one original edge of a copy edge group; null when none.
        const auto originalEdgeOf = [&](AX_ELEMENT* pzCopyGroup) -> AX_ELEMENT* {
            for (const auto& z : m_mapOrgToNewEdgeAttr) {
                if (z.second != pzCopyGroup)
                    continue;
                // A group with no edge or with several raises, because the matching below needs
                // one definite original edge to compare with.
                const std::vector<AX_ELEMENT*> v = st_ElementsOf(z.first);
                if (v.size() != 1)
                    AX_RAISE("number of edge is not 1");
                return v[0];
            }
            return nullptr;
        };
        const auto originalOf = [&](AX_ELEMENT* pzFace) {
            AX_ELEMENT* pzOrg = GetOriginalFace(pzFace);
            if (pzOrg == nullptr)
                AX_RAISE("cannot get original face");
            return pzOrg;
        };
        // The pair given an edge of its own, which they then share.
        const auto separatePair = [&](AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT* pzEdge) {
            AX_ELEMENT* pzEdgeA = st_Unstitch(pzFaceA, pzEdge);
            AX_ELEMENT* pzEdgeB = st_Unstitch(pzFaceB, pzEdge);
            if (ax_mrgedg(pzEdgeA, &pzEdgeB) != 0)
                AX_RAISE("ax_mrgedg");
        };

        // The edges were collected beforehand, so those created by the splits below are not
        // visited themselves.
        for (AX_ELEMENT* pzEdge : vEdge) {
            if (st_IsDegenerate(pzEdge))
                continue;
            const std::vector<AX_ELEMENT*> vFace = newFacesOf(pzEdge);
            int c = static_cast<int>(vFace.size());
            int n = 0;
            AX_ELEMENT** apzGroup = nullptr;
            GetNewEdgeAttribute(pzEdge, &n, &apzGroup);
            const std::vector<AX_ELEMENT*> vGroup = st_Take(n, apzGroup);
            bool bPass = false;

            // No group, so the edge lies inside the result and needs exactly two new faces.
            if (n == 0) {
                if (c != 2) {
                    for (int i = 0; i < c; ++i)
                        for (int j = i + 1; j < c && i < c; ++j) {
                            int bDuplicate = 0;
                            if (ax_Check2FaceDuplicateExactly(m_dTol, m_adMeshTol, vFace[i], vFace[j], &bDuplicate) != 0)
                                AX_RAISE("ax_Check2FaceDuplicateExactly");
                            // Only exact duplicates facing opposite ways form a pair, like two
                            // bodies touching back to back. Duplicates facing the same way are
                            // left on the edge.
                            if (bDuplicate == 0 || IsSameDirection(adTol, vFace[i], vFace[j]))
                                continue;
                            // c counts the faces still on pzEdge. With four faces of which the
                            // first two are such a pair it falls to 2, which ends the loops and
                            // passes. With three it falls to 1 and the result is cancelled.
                            c -= 2;
                            separatePair(vFace[i], vFace[j], pzEdge);
                        }
                }
                // Four faces can be two sheets meeting along one edge. The original faces tell
                // which two belong together.
                if (c == 4) {
                    AX_ELEMENT* apzOrg[4];
                    for (int i = 0; i < 4; ++i)
                        apzOrg[i] = originalOf(vFace[i]);
                    NW_CURVE* pzCurve = st_CurveOf(pzEdge);
                    for (int i = 0; i < 4 && !bPass; ++i)
                        for (int j = i + 1; j < 4 && !bPass; ++j) {
                            // Two pieces of the same original were neighbours before the cut, so
                            // they may share an edge without further tests.
                            bool bAdjacent = apzOrg[i] == apzOrg[j];
                            if (!bAdjacent) {
                                int nCommon = 0;
                                AX_ELEMENT** apzCommon = nullptr;
                                if (ax_GetFaceFaceCommonEdges(apzOrg[i], apzOrg[j], &nCommon, &apzCommon) != 0)
                                    AX_RAISE("ax_GetFaceFaceCommonEdges");
                                // Different originals count as neighbours only if the new edge
                                // lies on one of their common edges. Sharing an edge elsewhere
                                // says nothing about this place.
                                for (AX_ELEMENT* pzCommon : st_Take(nCommon, apzCommon)) {
                                    int bOn = 0;
                                    if (gm_CheckOnNbs(adTol, m_dTol, pzCurve, st_CurveOf(pzCommon), &bOn) != 0)
                                        AX_RAISE("gm_CheckOnNbs");
                                    if (bOn != 0) {
                                        bAdjacent = true;
                                        break;
                                    }
                                }
                            }
                            if (bAdjacent) {
                                // The first adjacent pair gets its own edge and the other two keep
                                // pzEdge, two and two. c stays 4, so bPass is what lets the edge
                                // through.
                                separatePair(vFace[i], vFace[j], pzEdge);
                                bPass = true;
                            }
                        }
                }
                if (!bPass && c != 2) {
                    if (iDebug >= DEBUG_PRINT)
                        mog_fprintf(stderr,
                                    "      [to be fixed] created new non-manifold or free edge (nCountFace = %d) "
                                    "(BodyName = %s)\n",
                                    c, st_BodyNameOf(pzEdge).c_str());
                    if (iDebug >= DEBUG_WRITE)
                        st_DumpReport("SkipDuplicateFacesEdge_%" PRId32 ".qox", "SkipDuplicateFaces",
                                      c > 0 ? "SkipDuplicateFacesRelatedFace" : nullptr, s_iInnerEdgeDump, pzEdge,
                                      vOrg, vNew, vFace);
                    cancel("created new non-manifold or free edge, cancel result");
                    return;
                }
                continue;
            }

            // One group: a single face is the regular boundary. Three faces are an inner pair and
            // a boundary face on one edge.
            if (n == 1) {
                if (c == 3) {
                    AX_ELEMENT* pzOrgEdge = originalEdgeOf(vGroup[0]);
                    std::vector<AX_ELEMENT*> vMatch;
                    for (AX_ELEMENT* pzFace : vFace) {
                        AX_ELEMENT* pzOrg = GetOriginalFace(pzFace);
                        if (pzOrgEdge != nullptr && pzOrg != nullptr && st_HasUvc(pzOrg, pzOrgEdge))
                            vMatch.push_back(pzFace);
                    }
                    // Exactly one of the three faces must come from an original that uses the
                    // group's original edge. It moves to an edge of its own, and pzEdge leaves the
                    // group, so the two other faces remain as an inner pair. With no match or
                    // several, the result is cancelled.
                    if (vMatch.size() == 1) {
                        st_Unstitch(vMatch[0], pzEdge);
                        st_Separate(pzEdge, vGroup[0]);
                        bPass = true;
                    }
                }
                bPass = bPass || c == 1;
            } else if (n == 2) {
                // Two faces and two groups are two boundaries lying on one edge, to be split into
                // one face and one group each.
                if (c == 2) {
                    AX_ELEMENT* pzOrgEdge = originalEdgeOf(vGroup[0]);
                    if (pzOrgEdge == nullptr)
                        AX_RAISE("cannot find original edge");
                    AX_ELEMENT* pzOrg0 = GetOriginalFace(vFace[0]);
                    const bool bFirstOnIt = pzOrg0 != nullptr && st_HasUvc(pzOrg0, pzOrgEdge);
                    // The face whose original uses the edge of vGroup[0] stays on pzEdge, and the
                    // other face moves to the new edge. If vFace[0] is not on it, vFace[0] is the
                    // one that moves.
                    AX_ELEMENT* pzNewEdge = st_Unstitch(bFirstOnIt ? vFace[1] : vFace[0], pzEdge);
                    // The new edge is taken to carry both groups, like the old one. Each loses the
                    // one that is not its own: the new edge keeps vGroup[1] and pzEdge keeps
                    // vGroup[0], so each is later stitched to the right original edge.
                    st_Separate(pzNewEdge, vGroup[0]);
                    st_Separate(pzEdge, vGroup[1]);
                    bPass = true;
                }
                bPass = bPass || c == 0;
            } else {
                // One face with three groups can be settled when its original uses just one of the
                // three original edges. The other two groups are dropped from the edge, leaving
                // one face and one group.
                if (n == 3 && c == 1) {
                    AX_ELEMENT* pzOrg = GetOriginalFace(vFace[0]);
                    if (pzOrg == nullptr)
                        AX_RAISE("face cannot be found");
                    std::vector<int> viOn;
                    for (int k = 0; k < 3; ++k) {
                        AX_ELEMENT* pzOrgEdge = originalEdgeOf(vGroup[k]);
                        if (pzOrgEdge == nullptr)
                            AX_RAISE("edge cannot be found");
                        if (st_HasUvc(pzOrg, pzOrgEdge))
                            viOn.push_back(k);
                    }
                    // If the original uses none or more than one of these edges, the choice is
                    // open and the case falls through to the cancelling below.
                    if (viOn.size() == 1) {
                        for (int k = 0; k < 3; ++k)
                            if (k != viOn[0])
                                st_Separate(pzEdge, vGroup[k]);
                        continue;
                    }
                }
                if (iDebug >= DEBUG_PRINT)
                    mog_fprintf(stderr,
                                "      [to be fixed] too many boundary edge (nCountFace = %d, nAttr = %d) (BodyName = "
                                "%s)\n",
                                c, n, st_BodyNameOf(pzEdge).c_str());
                if (iDebug >= DEBUG_WRITE)
                    st_DumpReport("SkipDuplicateFacesTooManyBndEdge_%" PRId32 ".qox",
                                  "SkipDuplicateFacesWithTooManyBndEdge",
                                  c > 0 ? "SkipDuplicateFacesWithTooManyBndEdgeRelatedFace" : nullptr,
                                  s_iTooManyBndEdgeDump, pzEdge, vOrg, vNew, vFace);
                cancel("too many boundary edge");
                return;
            }
            if (!bPass) {
                if (iDebug >= DEBUG_PRINT)
                    mog_fprintf(stderr,
                                "      [to be fixed] created new non-manifold or free edge on boundary edge "
                                "(nCountFace = %d, nAttr = %d) (BodyName = %s)\n",
                                c, n, st_BodyNameOf(pzEdge).c_str());
                if (iDebug >= DEBUG_WRITE)
                    st_DumpReport("SkipDuplicateFacesBndEdge_%" PRId32 ".qox", "SkipDuplicateFacesWithBndEdge",
                                  c > 0 ? "SkipDuplicateFacesWithBndEdgeRelatedFace" : nullptr, s_iBndEdgeDump,
                                  pzEdge, vOrg, vNew, vFace);
                cancel("created new non-manifold or free edge on boundary edge, cancel result");
                return;
            }
        }

        // Every copy edge must still lie on one of its original edges.
        for (const auto& z : m_mapOrgToNewEdgeAttr) {
            const std::vector<AX_ELEMENT*> vOrgEdge = st_ElementsOf(z.first);
            for (AX_ELEMENT* pzCopy : st_ElementsOf(z.second)) {
                NW_CURVE* pzCopyCurve = st_CurveOf(pzCopy);
                bool bMatched = false;
                for (AX_ELEMENT* pzOrgEdge : vOrgEdge) {
                    int bOn = 0;
                    if (gm_CheckOnNbs(adTol, m_dTol, pzCopyCurve, st_CurveOf(pzOrgEdge), &bOn) != 0)
                        AX_RAISE("gm_CheckOnNbs");
                    if (bOn != 0) {
                        bMatched = true;
                        break;
                    }
                }
                if (bMatched)
                    continue;
                if (iDebug >= DEBUG_PRINT)
                    mog_fprintf(stderr, "      [to be fixed] moved new edge from original edge too much (BodyName = %s)\n",
                                st_BodyNameOf(pzCopy).c_str());
                if (iDebug >= DEBUG_WRITE)
                    st_DumpReport("SkipDuplicateFacesFreeEdge_%" PRId32 ".qox", nullptr, nullptr, s_iFreeEdgeDump,
                                  pzCopy, vOrg, vNew, {});
                cancel("moved new edge from original edge too much, cancel result");
                // Leaves only this group; the remaining groups are still checked and can add
                // reports of their own. The result stays cancelled whatever they give.
                break;
            }
        }
    });
}
