/*
 * Recalculates the faces on trimmed surfaces that carry the large-deviation mark and then takes
 * the mark away. Control runs from the healing step through the bodies and their trimmed surfaces
 * down to one callback per trimmed surface, with the restrict flag handed along as packed step
 * data. The callback first turns its surface and faces into ids, then recalculates face by face,
 * and touches marks only after the last face succeeded. While it works it overrides the
 * illegal-surface switch, which is the state it shares with the recalculation code.
 */
#include "vuq_cleaner/repair_steps/ax_RecalcSrfLargeDeviationFromOrgAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_cleaner/repair_steps/ax_RecalcIllegalFace.h"
#include "vuq_cleaner/repair_steps/st_IsFace4Recalc.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/heal_helper/ax_HandleSrfLargeDeviationFromOrgAttr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

int ax_RecalcSrfLargeDeviationFromOrgAll(int bRestrict)
{
    return st_ForEachLoadedBodyWith<ax_RecalcSrfLargeDeviationFromOrgInBody>(bRestrict);
}

int ax_RecalcSrfLargeDeviationFromOrgInBody(AX_ELEMENT* pzBody, int bRestrict)
{
    static const char* const acName = "ax_RecalcSrfLargeDeviationFromOrgInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        // The flag reaches the callback through st_PackStepData and st_UnpackStepData. The array
        // has to stay alive for the whole walk, which it does as a local of the frame that runs
        // the walk.
        const int32_t aiData[1] = {bRestrict};
        // With AX_WALK_GO_ON a surface that fails does not end the walk. A 0 from here therefore
        // does not prove that each marked surface was repaired; the marks left behind tell that.
        if (const int iRc =
                ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_TSUR, st_RecalcSrfLargeDeviationFromOrg,
                                                  AX_WALK_GO_ON, st_PackStepData(aiData), 0, 100))
            return st_StepFail(acName, 11, iRc, "ax_DoForAllWithDataByTableCheckPB");
        return 0;
    });
}

int st_RecalcSrfLargeDeviationFromOrg(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_RecalcSrfLargeDeviationFromOrg";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const int32_t* aiData = st_UnpackStepData(lData);
        if (aiData == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        int bMarked = 0;
        if (const int iRc = ax_IsMarkSrfLargeDeviationFromOrgAttr(pzTSur, &bMarked))
            return st_StepFail(acName, 11, iRc, "ax_IsMarkSrfLargeDeviationFromOrgAttr");
        // Unmarked surfaces leave before the switch is overridden or an id is read, so the step
        // costs them one lookup.
        if (!bMarked)
            return 0;
        // The override lives until the lambda returns. It thus covers the recalculation calls
        // below, and an early return with a failure code restores the caller's value as well.
        StSwitchOverride zBits(AX_SW_RECALC_ILLEGAL_SURFACE,
                               aiData[0] ? AX_RECALC_SELF_INTERSECTING
                                         : AX_RECALC_SELF_INTERSECTING | AX_RECALC_RETRY_MODE_0);

        // Ids, not pointers: trimming moves a face onto a trimmed surface of
        // its own and division breaks it apart, so the trimmed surface and
        // the faces read before the first recalculation may be gone after it.
        _AX_BODY* pzBody = nullptr;
        int32_t iTSur = 0;
        if (const int iRc = ax_GetElementBody(pzTSur, &pzBody))
            return st_StepFail(acName, 14, iRc, "ax_GetElementBody");
        if (const int iRc = ax_getidx(pzTSur, &iTSur))
            return st_StepFail(acName, 14, iRc, "ax_getidx");
        std::vector<int32_t> viFace;
        {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            const int iRc = ax_GetTSurAllFace(pzTSur, &nFace, &apzFace);
            // The result code sits in the loop condition instead of an early return, so that the
            // array is freed at one place whatever happened.
            for (int i = 0; iRc == 0 && i < nFace && apzFace != nullptr; ++i) {
                int32_t iId = 0;
                if (ax_getidx(apzFace[i], &iId) == 0)
                    viFace.push_back(iId);
            }
            // A partial list is refused before anything was changed: with nFace 3 and one
            // unreadable id the vector holds 2 entries and the call ends with 14. A surface
            // without faces passes with an empty vector and just loses its mark.
            const bool bAllIds = iRc == 0 && static_cast<int>(viFace.size()) == nFace;
            ax_free(reinterpret_cast<void**>(&apzFace));
            if (iRc != 0)
                return st_StepFail(acName, 12, iRc, "ax_GetTSurAllFace");
            if (!bAllIds)
                return st_StepFail(acName, 14, 0, "ax_getidx");
        }
        // From here on the surface is reached through iTSur alone, as the pointer may dangle after
        // the first recalculation.
        pzTSur = nullptr;
        for (int32_t iId : viFace) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;  // gone with an earlier division
            int nFailed = 0;
            // Failure shows in two ways, a return code or a count in nFailed with return code 0,
            // and both have to be asked. Faces recalculated before the failing one keep their new
            // state.
            const int iRc = st_RecalcIllegalFace3(pzFace, 1, 0, 0, 1, &nFailed);
            if (iRc != 0)
                return st_StepFail(acName, 13, iRc, "ax_RecalcIllegalFace2");
            // A surface that could not be rebuilt still deviates: the mark stays.
            if (nFailed > 0)
                return st_StepFail(acName, 13, nFailed, "ax_RecalcIllegalFace2");
        }
        // The mark goes from the trimmed surface given and from those the
        // faces moved onto.
        std::vector<AX_ELEMENT*> vpzMarked;
        // pzGiven stays null when the surface was freed, and the comparison below then lets
        // through whatever surface a face has now.
        AX_ELEMENT* pzGiven = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_TSUR, iTSur, &pzGiven) == 0 && pzGiven != nullptr)
            vpzMarked.push_back(pzGiven);
        for (int32_t iId : viFace) {
            AX_ELEMENT *pzFace = nullptr, *pzNow = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr ||
                ax_GetFaceTSur(pzFace, &pzNow) != 0 || pzNow == nullptr)
                continue;
            int bNowMarked = 0;
            // The given surface is already listed, so it is left out here; deleting its mark twice
            // is avoided.
            if (pzNow != pzGiven && ax_IsMarkSrfLargeDeviationFromOrgAttr(pzNow, &bNowMarked) == 0 && bNowMarked)
                vpzMarked.push_back(pzNow);
        }
        for (AX_ELEMENT* pz : vpzMarked)
            if (const int iRc = ax_DeleteSrfLargeDeviationFromOrgAttr(pz))
                return st_StepFail(acName, 15, iRc, "ax_DeleteSrfLargeDeviationFromOrgAttr");
        return 0;
    });
}

int Exec_RecalcSrfLargeDeviationFromOrgAll(const HealStepTarget& zTarget)
{
    const int iValue = st_RepairSwitch(AX_SW_RECALC_SRF_LARGE_DEVIATION_FROM_ORG);
    // Value 2 gives 1 and value 1 gives 0; another non-zero value such as 3 also runs
    // unrestricted.
    const int bRestrict = iValue == 2;
    return st_RunHealStep(
        zTarget, iValue != 0, "Recalculating surface with large deviation from original surface!!",
        [&] { return ax_RecalcSrfLargeDeviationFromOrgAll(bRestrict); },
        [&](AX_ELEMENT* pzBody) { return ax_RecalcSrfLargeDeviationFromOrgInBody(pzBody, bRestrict); });
}
