/*
 * Drives a healing step table, entry by entry, over a body or the model. A call by table name is
 * checked against the table's length and then goes to st_RunHealTable, which also takes a caller's
 * own entries. For the bodyform table on a body, StBodyFollower keeps the list of live bodies:
 * Start first, Run once per entry, HandOver only after the loop ended without an error or a
 * cancellation. Other targets go straight to st_RunHealStep. State shared outside the calls is the
 * model's top-function name, the interrupt status and the two output version switches, which a
 * dump changes and puts back.
 */
#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_wrtall.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "nurbs/zb/er_stack.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace {

const char* const NAME = "st_CallTopFunctions";
const int ST_DUMP_DEBUG_LEVEL = 7000;
// Dump paths longer than this are not written: a stray directory setting
// must not make healing write where nobody asked.
const size_t ST_DUMP_PATH_MAX = 4096;

void st_SetTopFuncName(const char* acName)
{
    if (_AX_MODEL* pzModel = ax_GetModel())
        ax_SetModelTopFuncName(pzModel, acName);
}

// Both files are read whole into memory. A file that cannot be opened or read counts as different,
// so in doubt the new dump is kept.
bool st_SameFileContent(const std::string& sA, const std::string& sB)
{
    std::ifstream zA(sA, std::ios::binary);
    std::ifstream zB(sB, std::ios::binary);
    if (!zA || !zB)
        return false;
    const std::vector<char> acA((std::istreambuf_iterator<char>(zA)), std::istreambuf_iterator<char>());
    const std::vector<char> acB((std::istreambuf_iterator<char>(zB)), std::istreambuf_iterator<char>());
    return !zA.bad() && !zB.bad() && acA == acB;
}

// The model after entry i; dropped again when an earlier entry's dump of
// the same table has the same content (the step changed nothing).
void st_DumpAfterStep(AxHealTable eTable, const HealStepEntry* azEntry, int i)
{
    const std::string sPath = st_HealDumpPath(eTable, i, azEntry[i].acName);
    if (sPath.empty() || sPath.size() > ST_DUMP_PATH_MAX)
        return;
    // Both switches are saved before the version is changed for the dump, and put back before iRc
    // is looked at, so a failed write restores them too.
    const int iOldVersion = ax_GetSwitch(AX_SW_WRITE_OLD_FILE, nullptr);
    const int iOldRevision = ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, nullptr);
    ax_SwitchWriteOldFileWithRevision(2, 6);
    const int iRc = ax_WriteQox(sPath.c_str());
    // The dump must not change the version the run writes afterwards.
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iOldVersion);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iOldRevision);
    if (iRc != 0) {
        ax_ErrorClear(NAME, iRc, "ax_WriteQox", __FILE__, __LINE__);
        return;
    }
    // Gaps are normal here, since a dump that equalled an earlier one was removed. With dumps 0
    // and 2 kept and 1 dropped, entry 3 is compared with 2, then 0. The error_code overloads keep
    // a missing file from throwing.
    for (int j = i - 1; j >= 0; --j) {
        const std::string sOld = st_HealDumpPath(eTable, j, azEntry[j].acName);
        std::error_code zErr;
        if (!std::filesystem::is_regular_file(sOld, zErr))
            continue;
        if (st_SameFileContent(sOld, sPath)) {
            std::filesystem::remove(sPath, zErr);
            return;
        }
    }
}

// The bodies of per-body mode, followed through steps that delete or split
// them.
class StBodyFollower {
public:
    // Frees the array on error and cancel paths; after HandOver gave it away the pointer is null,
    // so the caller's array is not touched.
    ~StBodyFollower() { ax_free(reinterpret_cast<void**>(&m_apzBody)); }
    int Start(AX_ELEMENT* pzBody)
    {
        if (const int iRc = ax_calloc(1, sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&m_apzBody)))
            return ax_Fail(NAME, iRc, "ax_calloc");
        m_apzBody[0] = pzBody;
        m_nBody = 1;
        m_nSlot = 1;
        return 0;
    }
    int Count() const { return m_nBody; }
    // The step on every body, then the bodies that are still there and the
    // new ones in increasing id order.
    int Run(const HealStepRow& zStep)
    {
        // The largest body id before and after the step tells which bodies are new: those above
        // iMax0.
        int iMax0 = 0;
        if (const int iRc = ax_mxbdid(&iMax0))
            return ax_Fail(NAME, iRc, "ax_mxbdid");
        // Ids are noted because a step may delete its body, after which the old pointer must not
        // be used to find out whether it is still there.
        std::vector<int32_t> aiId(static_cast<size_t>(m_nBody), 0);
        for (int b = 0; b < m_nBody; ++b) {
            if (const int iRc = ax_getidx(m_apzBody[b], &aiId[static_cast<size_t>(b)]))
                return ax_Fail(NAME, iRc, "ax_getidx");
            const int iRc = st_RunHealStep(zStep, {AX_HEAL_TARGET_BODY, m_apzBody[b]});
            // A failing step is only logged, so the remaining bodies still get it; the returns
            // around it are for failed bookkeeping.
            if (iRc != 0)
                ax_ErrorClear(NAME, iRc, "Healing function", __FILE__, __LINE__);
        }
        int iMax1 = 0;
        if (const int iRc = ax_mxbdid(&iMax1))
            return ax_Fail(NAME, iRc, "ax_mxbdid");
        // Survivors move to the front in their old order. If 1 and 3 of the bodies 1, 2, 3 are
        // gone, body 2 lands in slot 0 and n is 1.
        int n = 0;
        for (int b = 0; b < m_nBody; ++b)
            if (AX_ELEMENT* pzFound = st_FindBodyOfId(aiId[static_cast<size_t>(b)]))
                m_apzBody[n++] = pzFound;
        for (int b = n; b < m_nBody; ++b)
            m_apzBody[b] = nullptr;
        m_nBody = n;
        if (iMax1 > iMax0) {
            // An upper bound, as not every new id need still have a body. With one survivor and
            // the largest id going from 1 to 3, room for 1 + 2 = 3 is made.
            const int nNew = n + (iMax1 - iMax0);
            if (nNew > m_nSlot) {
                if (const int iRc = ax_realloc(static_cast<size_t>(m_nSlot), sizeof(AX_ELEMENT*),
                                               static_cast<size_t>(nNew), reinterpret_cast<void**>(&m_apzBody)))
                    return ax_Fail(NAME, iRc, "ax_realloc");
                m_nSlot = nNew;
            }
            for (int iId = iMax0 + 1; iId <= iMax1; ++iId)
                if (AX_ELEMENT* pzFound = st_FindBodyOfId(iId))
                    m_apzBody[m_nBody++] = pzFound;
        }
        return 0;
    }
    // Without ppzBody the array stays here and the destructor frees it. With no bodies left the
    // caller still gets an array to free, with a count of 0.
    void HandOver(int* pnBody, AX_ELEMENT*** ppzBody)
    {
        if (pnBody != nullptr)
            *pnBody = m_nBody;
        if (ppzBody != nullptr) {
            *ppzBody = m_apzBody;
            m_apzBody = nullptr;
        }
    }

private:
    AX_ELEMENT** m_apzBody = nullptr;
    int m_nBody = 0;
    // Slots allocated, which can exceed m_nBody after bodies were deleted.
    int m_nSlot = 0;
};

}  // namespace

AX_ELEMENT* st_FindBodyOfId(int32_t iId)
{
    AX_ELEMENT* pzFound = nullptr;
    if (ax_SearchElementById(1, AX_TYPE_BODY, iId, &pzFound) != 0 || pzFound == nullptr) {
        erClear();
        return nullptr;
    }
    return pzFound;
}

std::string st_HealDumpPath(AxHealTable eTable, int iEntry, const char* acStep)
{
    char acName[512];
    const int n = std::snprintf(acName, sizeof(acName), "_debug_%s_%03d_%s.qox", st_HealTableWord(eTable), iEntry,
                                acStep != nullptr ? acStep : "");
    // snprintf returns the length it needed, so 512 or more means a cut name; the empty result
    // makes the dump step skip this entry.
    if (n < 0 || static_cast<size_t>(n) >= sizeof(acName))
        return std::string();
    const char* acDir = std::getenv("QRV_ALWAYS_DEBUG_STAT_DIR");
    if (acDir == nullptr || acDir[0] == '\0')
        return acName;
    return (std::filesystem::path(acDir) / acName).string();
}

int st_CallTopFunctions(const HealStepTarget& zTarget, int nEntry, AxHealTable eTable, int iProgressFrom,
                        int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody)
{
    int nTable = 0;
    const HealStepEntry* azEntry = st_GetHealStepTable(eTable, &nTable);
    if (azEntry == nullptr || nEntry < 0 || nEntry > nTable)
        return ax_Fail(NAME, 1, "unknown table or entry count");
    return st_RunHealTable(zTarget, nEntry, azEntry, eTable, iProgressFrom, iProgressTo, pnBody, ppzBody);
}

int st_CallTopFunctionsLogged(const char* acCaller, const HealStepTarget& zTarget, int nEntry, AxHealTable eTable,
                              int iProgressFrom, int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody)
{
    const int iRc = st_CallTopFunctions(zTarget, nEntry, eTable, iProgressFrom, iProgressTo, pnBody, ppzBody);
    if (iRc == AX_RC_CANCELLED)
        return iRc;
    if (iRc != 0)
        ax_ErrorClear(acCaller, iRc, NAME, __FILE__, __LINE__);
    return 0;
}

int st_RunHealTable(const HealStepTarget& zTarget, int nEntry, const HealStepEntry* azEntry, AxHealTable eTable,
                    int iProgressFrom, int iProgressTo, int* pnBody, AX_ELEMENT*** ppzBody)
{
    // A null table passes when there are no entries; such a run only reports the end of the
    // progress range.
    if (nEntry < 0 || (azEntry == nullptr && nEntry > 0))
        return ax_Fail(NAME, 1, "NULL input");
    const HealStepTarget zOwn = zTarget;
    const bool bPerBody = eTable == AX_HEAL_TABLE_BODYFORM && zOwn.iKind == AX_HEAL_TARGET_BODY;
    StBodyFollower zBodies;
    if (bPerBody) {
        // Cleared before anything can fail, so an error or a cancellation leaves 0 and null.
        if (pnBody != nullptr)
            *pnBody = 0;
        if (ppzBody != nullptr)
            *ppzBody = nullptr;
        if (const int iRc = zBodies.Start(zOwn.pzElement))
            return iRc;
    }
    const bool bProgress = iProgressFrom < iProgressTo;
    // From 10 to 50 with 4 entries the step is 10.0, giving 10, 20, 30, 40 before the entries and
    // 50 after the loop. Multiplying by i keeps rounding from adding up.
    const double dStep = bProgress && nEntry > 0 ? static_cast<double>(iProgressTo - iProgressFrom) / nEntry : 0.0;
    // The model target for the modelform table, whatever the caller gave.
    const HealStepTarget zStepTarget =
        eTable == AX_HEAL_TABLE_MODELFORM ? HealStepTarget{AX_HEAL_TARGET_MODEL, zOwn.pzElement} : zOwn;
    for (int i = 0; i < nEntry; ++i) {
        st_SetTopFuncName(azEntry[i].acName);
        if (bProgress)
            ax_ShowProgress(iProgressFrom + static_cast<int>(i * dStep));
        if (bPerBody) {
            if (const int iRc = zBodies.Run(*azEntry[i].pzStep)) {
                st_SetTopFuncName("");
                return iRc;
            }
            // Leaving by break still reaches the final progress and HandOver, but skips this
            // entry's interrupt poll and dump.
            if (zBodies.Count() == 0) {
                st_SetTopFuncName("");
                break;
            }
        } else {
            const int iRc = st_RunHealStep(*azEntry[i].pzStep, zStepTarget);
            if (iRc != 0)
                ax_ErrorClear(NAME, iRc, "Healing function", __FILE__, __LINE__);
        }
        st_SetTopFuncName("");
        // Polled after the step, so a running step is finished first, and a request during the
        // last entry still cancels. The return skips HandOver and the follower frees its list.
        if (ax_CheckInterrupt() == 1) {
            ax_SetInterruptStatus(2);
            return AX_RC_CANCELLED;
        }
        if (ax_GetDebugLevel() >= ST_DUMP_DEBUG_LEVEL)
            st_DumpAfterStep(eTable, azEntry, i);
    }
    if (bProgress)
        ax_ShowProgress(iProgressTo);
    if (bPerBody)
        zBodies.HandOver(pnBody, ppzBody);
    return 0;
}
