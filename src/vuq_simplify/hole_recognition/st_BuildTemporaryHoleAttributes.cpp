/*
 * Turns hole candidates into marks on faces, in two passes over the candidate list. The first pass
 * takes the boundary loops of a candidate's parent faces with their lengths, splits the
 * candidate's own faces into connected groups and has each group judged against those loops. A
 * group that passes is trimmed and marked as wall; one that fails loses its child property. The
 * second pass unmarks parent walls outside the collected candidate faces, so it has to wait for
 * the first to finish. Many failures are logged and stepped over, while a failed loop, grouping or
 * marking call ends the run.
 */
#include "vuq_simplify/hole_recognition/st_BuildTemporaryHoleAttributes.h"

#include "vuq_simplify/hole_recognition/sp_GetFaceAndFringesFromSFace.h"
#include "vuq_simplify/hole_recognition/st_CapFaces.h"
#include "vuq_simplify/hole_recognition/st_DetectHoleTypeForOneConnectedFaces.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_RemoveUnnecessaryFacesFromWallRegion.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/wireframe_faces/ax_GetBoundayLoopsOfConnectedFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const char* const acName = "st_BuildTemporaryHoleAttributes";

// For failures the build can survive: records the callee's code and lets the caller go on.
// AX_RAISE is used where it cannot.
void st_Log(int iRc, const char* acCallee)
{
    ax_ErrorPushHere(acName, iRc, acCallee);
}

// Owns the arrays the loop and group queries hand out.
struct st_OwnedLoops {
    // Counts the entries of both anSize and aapz; the array aapz[i] holds anSize[i] elements.
    int n = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapz = nullptr;
    // Runs on continue and on an exception too. A copy of the struct would free the same arrays
    // twice, so keep a single owner. The null test covers a query that was skipped or gave
    // nothing.
    ~st_OwnedLoops()
    {
        for (int i = 0; aapz != nullptr && i < n; ++i) {
            void* pv = aapz[i];
            ax_free(&pv);
        }
        void* pv = aapz;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

// Null entries are skipped. A face whose type cannot be read is still marked as wall, since -1
// just bypasses the fringe removal. A failed mark raises, as the group would otherwise be marked
// in part without notice.
void st_MarkPassingGroup(int nFace, AX_ELEMENT* const* apzFace)
{
    for (int i = 0; i < nFace; ++i) {
        AX_ELEMENT* const pzFace = apzFace[i];
        if (pzFace == nullptr)
            continue;
        int iType = -1;
        const int iRc = st_GetHoleSearchType(pzFace, &iType);
        if (iRc != 0) {
            st_Log(iRc, "st_GetHoleSearchType");
            iType = -1;
        }
        // The fringe property goes first, so that the face does not carry it beside the wall
        // property.
        if (iType == 3 && st_RemoveGeneralHoleFringeProperty(pzFace) != 0)
            AX_RAISE("st_RemoveGeneralHoleFringeProperty");
        if (st_SetGeneralHoleWallProperty(pzFace) != 0)
            AX_RAISE("st_SetGeneralHoleWallProperty");
        if (st_SetGeneralHoleFirstCheckOkayProperty(pzFace) != 0)
            AX_RAISE("st_SetGeneralHoleFirstCheckOkayProperty");
    }
}

} // namespace

// Returns 0 even when single steps were logged as failed. The candidates' face sets may grow
// during the call, and marks set before an exception are not rolled back here.
int st_BuildTemporaryHoleAttributes(AX_ELEMENT* pzBody, std::vector<ST_HOLE_CANDIDATE>* pvCandidate, double dDiameter,
                                    int iPass)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody);
        KXU_CHECK(pvCandidate);
        st_ElementIdSet setUsed;
        for (ST_HOLE_CANDIDATE& zCandidate : *pvCandidate) {
            // Recorded before the continue below, so a candidate whose parents cannot be listed
            // still protects its faces in the second pass.
            setUsed.insert(zCandidate.m_zFaceSet.begin(), zCandidate.m_zFaceSet.end());
            std::vector<AX_ELEMENT*> vParent;
            const int iParentRc = sp_GetFaceAndFringesFromSFace(zCandidate.m_zParentSFaceSet, &vParent);
            if (iParentRc != 0) {
                st_Log(iParentRc, "sp_GetFaceAndFringesFromSFace");
                continue;
            }
            // Without parent faces the count stays 0, and the groups are judged against no loops
            // at all.
            st_OwnedLoops zLoops;
            if (!vParent.empty() &&
                ax_GetBoundayLoopsOfConnectedFaces(static_cast<int>(vParent.size()), vParent.data(), &zLoops.n,
                                                   &zLoops.anSize, &zLoops.aapz) != 0)
                AX_RAISE("ax_GetBoundayLoopsOfConnectedFaces");
            std::vector<double> vLength(static_cast<size_t>(zLoops.n), 0.0);
            for (int i = 0; i < zLoops.n; ++i) {
                // A loop that cannot be measured counts as length 0, which keeps vLength[i] in
                // step with loop i.
                const int iLengthRc = st_CalcLengthOfEdgeLoop(zLoops.anSize[i], zLoops.aapz[i], &vLength[i]);
                if (iLengthRc != 0) {
                    st_Log(iLengthRc, "st_CalcLengthOfEdgeLoop");
                    vLength[i] = 0.0;
                }
            }
            std::vector<AX_ELEMENT*> vFace(zCandidate.m_zFaceSet.begin(), zCandidate.m_zFaceSet.end());
            st_OwnedLoops zGroups;
            if (!vFace.empty() &&
                ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &zGroups.n,
                                                   &zGroups.anSize, &zGroups.aapz) != 0)
                AX_RAISE("ax_ClassifyFacesIntoConnectedFaces");
            // The groups are copied first: the checks may grow the candidate's set.
            std::vector<std::vector<AX_ELEMENT*>> vvGroup;
            for (int g = 0; g < zGroups.n; ++g)
                vvGroup.emplace_back(zGroups.aapz[g], zGroups.aapz[g] + zGroups.anSize[g]);
            for (std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
                // The count in force for this group: the trimming calls below change it through
                // its address, while the vector keeps its size.
                int nGroup = static_cast<int>(vGroup.size());
                bool bHole = false, bSlot = false;
                // Has to come before the trimming: it gets the candidate's set by address and may
                // add faces, and the later calls read the set as it then stands.
                const int iCheckRc = st_DetectHoleTypeForOneConnectedFaces(
                    zLoops.n, zLoops.anSize, zLoops.aapz, vLength.data(), nGroup, vGroup.data(), dDiameter, iPass,
                    &zCandidate.m_zFaceSet, &bHole, &bSlot);
                // The call may have set bHole before it failed, so it is reset and the group is
                // treated as no hole.
                if (iCheckRc != 0) {
                    st_Log(iCheckRc, "st_DetectHoleTypeForOneConnectedFaces");
                    bHole = false;
                }
                if (!bHole) {
                    const int iRc = st_RemoveChildPropertyFromFailedFaces(nGroup, vGroup.data());
                    if (iRc != 0)
                        st_Log(iRc, "st_RemoveChildPropertyFromFailedFaces");
                    continue;
                }
                // Works in place on the group's array and count. A failure is logged and the group
                // still goes on to be marked.
                int iRc = st_RemoveUnnecessaryFacesFromWallRegion(zLoops.n, zLoops.anSize, zLoops.aapz, vLength.data(),
                                                                  dDiameter, iPass, zCandidate.m_zFaceSet, &nGroup,
                                                                  vGroup.data());
                if (iRc != 0)
                    st_Log(iRc, "st_RemoveUnnecessaryFacesFromWallRegion");
                // Takes the group as the step above left it, so the order of the two matters.
                iRc = st_SetTooLargeFaceAsCapFace(zLoops.n, zLoops.anSize, zLoops.aapz, vLength.data(), dDiameter,
                                                  iPass, zCandidate.m_zFaceSet, &nGroup, vGroup.data());
                if (iRc != 0)
                    st_Log(iRc, "st_SetTooLargeFaceAsCapFace");
                // Protects the read that follows: for a vector of 6 faces the counts 0 to 6 are
                // valid. With 4 the last two entries stay unmarked, and 7 would read past the end.
                KXU_CHECK(nGroup >= 0 && nGroup <= static_cast<int>(vGroup.size()));
                st_MarkPassingGroup(nGroup, vGroup.data());
            }
        }

        // Parent faces marked as walls that no candidate holds are no holes.
        for (const ST_HOLE_CANDIDATE& zCandidate : *pvCandidate) {
            // A face among one candidate's parents may belong to another candidate's set, and then
            // it keeps its mark.
            for (AX_ELEMENT* pzSFace : zCandidate.m_zParentSFaceSet) {
                int nFace = 0;
                AX_ELEMENT** apzFace = nullptr;
                int* aeDir = nullptr;
                const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir);
                // The directions are not needed, so their array is released before the code is
                // looked at.
                void* pv = aeDir;
                ax_free(&pv);
                // The array is passed on after a failure too, with count 0 so that none of its
                // entries is used.
                const std::vector<AX_ELEMENT*> vFace = st_Take(iRc == 0 ? nFace : 0, apzFace);
                if (iRc != 0) {
                    st_Log(iRc, "ax_GetSFaceAllFace");
                    continue;
                }
                for (AX_ELEMENT* pzFace : vFace) {
                    int iType = -1;
                    const int iTypeRc = st_GetHoleSearchType(pzFace, &iType);
                    if (iTypeRc != 0) {
                        st_Log(iTypeRc, "st_GetHoleSearchType");
                        continue;
                    }
                    // Type 1 is the one whose wall property is taken away below; faces of other
                    // types stay as they are.
                    if (iType != 1 || setUsed.count(pzFace) != 0)
                        continue;
                    const int iRemoveRc = st_RemoveGeneralHoleWallProperty(pzFace);
                    if (iRemoveRc != 0)
                        st_Log(iRemoveRc, "st_RemoveGeneralHoleWallProperty");
                    // Done even when the removal above failed, so the face is still declared a
                    // non-hole.
                    const int iSetRc = st_SetNonHoleProperty(pzFace);
                    if (iSetRc != 0)
                        st_Log(iSetRc, "st_SetNonHoleProperty");
                }
            }
        }
        return 0;
    });
}
