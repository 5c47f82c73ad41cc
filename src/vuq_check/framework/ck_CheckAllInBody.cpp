#include "vuq_check/framework/ck_CheckAllInBody.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ax_ExtendSurfaceToIncludeUvAll.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/cancelled/ck_CancelledRecord.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_MessageFormat.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace {

static const char* const NAME = "ck_CheckAllInBody";

enum : int {
    CK_PASS_COUNT = 3,
    CK_RC_INTERRUPT = 99,
    CK_RC_RUN_IN_PROGRESS = 10,
    CK_RC_NON_FINITE_GEOMETRY = 20,
    CK_MESSAGE_SIZE = 1024,
    CK_CAD_FOR_RATIONAL_EDGES = 114,
};

// Checks of surface geometry run before the surfaces could be extended.
const int32_t s_aiPass0[] = {113, 115, 116, 119, 121, 122, 123, 137, 138, 139, 140,
                             141, 142, 143, 144, 145, 160, 167, 168, 169, 187, 215};
const int32_t s_aiPass2[] = {150, 165, 166, 171, 172, 174, 176, 177, 178, 183, 195, 199, 214};

// Read from other threads while a run counts them up.
std::atomic<int> s_nEnabled{-1};
std::atomic<int> s_nBegun{-1};
std::atomic<int> s_iCurrent{-1};
std::atomic<int> s_nFailed{0};
std::atomic<int> s_nCancelled{0};
std::atomic<bool> s_bRunning{false};
int s_iTimeLimitFlag = 0;

bool IsIn(const int32_t* ai, const int32_t* aiEnd, int32_t iId)
{
    return std::find(ai, aiEnd, iId) != aiEnd;
}

// The two reserved ids have no check item by design: nothing to run.
bool HasNoItemByDesign(int32_t iId)
{
    return iId == AX_CHECK_RESERVED_124 || iId == AX_CHECK_RESERVED_125;
}

void SetProgressCounters(int n)
{
    s_nEnabled = n;
    s_nBegun = n;
    s_iCurrent = n;
}

// The run's way out, also by an exception: the timer stopped, the range
// closed, the counters back to "no run".
class RunScope {
public:
    RunScope() = default;
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope()
    {
        ax_StopTimeLimit();
        ax_EndProgressRange();
        SetProgressCounters(-1);
        s_bRunning = false;
    }
};

// A start, category or finish line: a status report while debugging, a
// message otherwise, and a detail message in both cases.
void ShowLine(const char* acText)
{
    if (ax_GetDebugLevel() != 0)
        ax_ReportStatus(acText);
    else
        ax_ShowMessageString(AX_MESSAGE_STATUS, 0, acText);
    ax_ShowDetailMessage(AX_MESSAGE_STATUS, 0, acText);
}

std::string BodyName(AX_ELEMENT* pzBody)
{
    char acName[80] = {0};
    if (ax_GetBodyName(static_cast<_AX_BODY*>(pzBody), acName) != 0)
        acName[0] = '\0';
    acName[sizeof acName - 1] = '\0';
    return acName;
}

void ShowBodyLine(const char* acFormat, AX_ELEMENT* pzBody)
{
    char acText[CK_MESSAGE_SIZE];
    std::snprintf(acText, sizeof acText, acFormat, BodyName(pzBody).c_str());
    ShowLine(acText);
}

// The category's name from the catalogue, "Error ID[id]" without one.
void ShowCategoryLine(int32_t iId)
{
    char acName[AX_MESSAGE_FORMAT_SIZE] = {0};
    if (ax_GetMessageFormat((iId - 99) * 100, 0, "", acName) != 0 || acName[0] == '\0')
        std::snprintf(acName, sizeof acName, "Error ID[%" PRId32 "]", iId);
    char acText[CK_MESSAGE_SIZE];
    std::snprintf(acText, sizeof acText, "  Checking : %s", acName);
    ShowLine(acText);
}

void WriteCountLogLine(const char* acText)
{
    FILE* pzLog = ck_GetCheckTraceFile();
    if (pzLog == nullptr)
        return;
    std::fprintf(pzLog, "%s\n", acText);
    std::fflush(pzLog);
}

void WriteCountLog(const char* acStage, int32_t iId, const int32_t aiCount[4])
{
    char acText[160];
    std::snprintf(acText, sizeof acText, "%s,,%" PRId32 ",%" PRId32 ",%" PRId32 ",%" PRId32 ",%" PRId32, acStage,
                  iId, aiCount[0], aiCount[1], aiCount[2], aiCount[3]);
    WriteCountLogLine(acText);
}

void CountInto(AX_ELEMENT* pzBody, int32_t aiCount[4])
{
    const int iRc = st_CountElementNum(pzBody, aiCount);
    if (iRc != 0)
        ax_ErrorClear(NAME, iRc, "st_CountElementNum", __FILE__, __LINE__);
}

// A 99 counts as an interruption only when the user interrupted or the time
// limit ran out; any other 99 (an exception in the item) is a failure.
bool IsInterruption(int iRc)
{
    return iRc == CK_RC_INTERRUPT &&
           (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED || ax_GetTimeLimitStatus() == AX_TIME_LIMIT_EXPIRED);
}

// Fetches the category's function and threshold and calls it. 0; 99 for an
// interruption; the row's code for a fetch or item failure;
// AX_RC_NOT_AVAILABLE when no item is built for the id.
int st_DoCheckOneCategory(AX_ELEMENT* pzBody, int32_t iId)
{
    static const char* const NAME_ONE = "st_DoCheckOneCategory";
    int iKind = -1;
    if (ck_GetThresholdType(iId, &iKind) != 0)
        return ax_Fail(NAME_ONE, 11, "ck_GetThresholdType");
    ShowCategoryLine(iId);
    // A null function: 124 and 125 run nothing; any other id has no item yet.
    auto fnMissing = [&]() {
        if (HasNoItemByDesign(iId))
            return 0;
        const std::string strText = "check item not available yet: ID[" + std::to_string(iId) + "]";
        return ax_Fail(NAME_ONE, AX_RC_NOT_AVAILABLE, strText.c_str());
    };
    // The item runs guarded: an exception is its failure, not the run's end.
    auto fnCall = [&](auto&& fnItem, int iCode, const char* acCallee) {
        const int iRc = KXU_GUARD_RC(NAME_ONE, static_cast<int>(CK_RC_INTERRUPT), fnItem);
        if (iRc == 0 || IsInterruption(iRc))
            return iRc;
        return ax_Fail(NAME_ONE, iCode, acCallee);
    };
    switch (iKind) {
    case CK_THRESHOLD_NONE: {
        CK_CHECK_FUNC_NONE pf = nullptr;
        if (ck_GetCheckFuncWithThresholdNone(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 21, "ck_GetCheckFuncWithThresholdNone");
        if (pf == nullptr)
            return fnMissing();
        return fnCall([&] { return pf(pzBody); }, 22, "fpChkNone");
    }
    case CK_THRESHOLD_LONG: {
        CK_CHECK_FUNC_LONG pf = nullptr;
        if (ck_GetCheckFuncWithThresholdLong(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 31, "ck_GetCheckFuncWithThresholdLong");
        if (pf == nullptr)
            return fnMissing();
        int32_t i = 0;
        if (ck_GetThresholdLong(iId, &i) != 0)
            return ax_Fail(NAME_ONE, 32, "ck_GetThresholdLong");
        return fnCall([&] { return pf(pzBody, i); }, 33, "fpChkLong");
    }
    case CK_THRESHOLD_DOUBLE: {
        CK_CHECK_FUNC_DOUBLE pf = nullptr;
        if (ck_GetCheckFuncWithThresholdDouble(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 41, "ck_GetCheckFuncWithThresholdDouble");
        if (pf == nullptr)
            return fnMissing();
        double d = 0.0;
        if (ck_GetThresholdDouble(iId, &d) != 0)
            return ax_Fail(NAME_ONE, 42, "ck_GetThresholdDouble");
        return fnCall([&] { return pf(pzBody, d); }, 43, "fpChkDouble");
    }
    case CK_THRESHOLD_LONG_ARRAY: {
        CK_CHECK_FUNC_LONG_ARRAY pf = nullptr;
        if (ck_GetCheckFuncWithThresholdLongArray(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 51, "ck_GetCheckFuncWithThresholdLongArray");
        if (pf == nullptr)
            return fnMissing();
        int32_t ai[CK_MAX_THRESHOLD_LONGS] = {};
        if (ck_GetThresholdLongArray(iId, ai) != 0)
            return ax_Fail(NAME_ONE, 52, "ck_GetThresholdLongArray");
        return fnCall([&] { return pf(pzBody, ai); }, 53, "fpChkLongArray");
    }
    case CK_THRESHOLD_DOUBLE_ARRAY: {
        CK_CHECK_FUNC_DOUBLE_ARRAY pf = nullptr;
        if (ck_GetCheckFuncWithThresholdDoubleArray(iId, &pf) != 0)
            return ax_Fail(NAME_ONE, 61, "ck_GetCheckFuncWithThresholdDoubleArray");
        if (pf == nullptr)
            return fnMissing();
        double ad[CK_MAX_THRESHOLD_DOUBLES] = {};
        if (ck_GetThresholdDoubleArray(iId, ad) != 0)
            return ax_Fail(NAME_ONE, 62, "ck_GetThresholdDoubleArray");
        return fnCall([&] { return pf(pzBody, ad); }, 63, "fpChkDoubleArray");
    }
    default:
        return ax_Fail(NAME_ONE, 51, "Invalid threshold type");
    }
}

// Step 1 of a run: the edges of a model from the system that wants them
// rational.
void PrepareRationalEdges(AX_ELEMENT* pzBody)
{
    if (ch_GetFlagPDQNPMode() == 0)
        return;
    int32_t iCad = 100;
    ax_GetModelOrgCadId(ax_GetModel(), &iCad);
    if (iCad == CK_CAD_FOR_RATIONAL_EDGES && st_SetEdgesRationalFlag(pzBody) != 0)
        ax_ErrorClear(NAME, 0, "st_SetEdgesRationalFlag", __FILE__, __LINE__);
}

int RunChecks(AX_ELEMENT* pzBody)
{
    PrepareRationalEdges(pzBody);
    int iMust = 1;
    if (ck_BodyMustBeChecked(pzBody, &iMust) == 0 && iMust == 0)
        return 0;
    // The items' searches are not made for NaN or infinite values (a NaN
    // box passes every overlap test and never shrinks): such a body is not
    // checked at all.
    if (const int iRc = ax_RefuseNonFiniteBody(NAME, pzBody, CK_RC_NON_FINITE_GEOMETRY))
        return iRc;

    SetProgressCounters(0);
    s_nFailed = 0;
    s_nCancelled = 0;
    bool abEnabled[AX_CHECK_ID_END_DUMMY - AX_CHECK_CURVE_SHORT] = {};
    int nEnabled = 0;
    for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
        int iOn = 0;
        int iSkip = 0;
        if (ck_GetCheckSwitch(iId, &iOn) != 0)
            return ax_Fail(NAME, 11, "ck_GetCheckSwitch");
        if (ck_GetCheckSkipSwitch(iId, &iSkip) != 0)
            return ax_Fail(NAME, 12, "ck_GetCheckSkipSwitch");
        abEnabled[iId - AX_CHECK_CURVE_SHORT] = iOn != 0 && iSkip == 0;
        nEnabled += abEnabled[iId - AX_CHECK_CURVE_SHORT] ? 1 : 0;
    }
    s_nEnabled = nEnabled;

    int32_t iBodyId = 0;
    ax_getidx(pzBody, &iBodyId);
    char acIdLine[32];
    std::snprintf(acIdLine, sizeof acIdLine, ",%" PRId32, iBodyId);
    WriteCountLogLine(acIdLine);
    ShowBodyLine("## Start : Body [%s] ##", pzBody);

    int32_t aiBefore[4] = {0, 0, 0, 0};
    int32_t aiAfter[4] = {0, 0, 0, 0};
    bool bMissing = false;
    for (int iPass = 0; iPass < CK_PASS_COUNT; ++iPass) {
        if (iPass == 1 && ch_GetFlagCheckWithExtendedSurfToIncludeUv() != 0 &&
            ax_ExtendSurfaceToIncludeUvInBody(pzBody) != 0)
            return ax_Fail(NAME, 30, "ax_ExtendSurfaceToIncludeUvInBody");
        for (int32_t iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
            int iPassOfId = 1;
            if (st_CheckTypeOfPDQItems(iId, &iPassOfId) != 0)
                return ax_Fail(NAME, 31, "st_CheckTypeOfPDQItems");
            if (!abEnabled[iId - AX_CHECK_CURVE_SHORT] || iPassOfId != iPass)
                continue;

            const int c = ++s_nBegun;
            s_iCurrent = iId;
            CountInto(pzBody, aiBefore);
            WriteCountLog("start >>>", iId, aiBefore);
            if (s_iTimeLimitFlag > 0)
                ax_StartTimeLimit();
            const double d = static_cast<double>(nEnabled);
            ax_SetProgressRange(1, (c - 1) * 100.0 / d, c * 100.0 / d);
            const int iRc = st_DoCheckOneCategory(pzBody, iId);
            ax_EndProgressRange();
            if (iRc != 0) {
                if (ax_GetTimeLimitStatus() == AX_TIME_LIMIT_EXPIRED) {
                    ck_SetCancelledInfo(pzBody, iId, nullptr);
                    ++s_nCancelled;
                } else if (iRc == CK_RC_INTERRUPT) {
                    return CK_RC_INTERRUPT;
                }
                if (iRc == AX_RC_NOT_AVAILABLE)
                    bMissing = true;
                else
                    ++s_nFailed;
                ax_ErrorClear(NAME, iRc, "st_DoCheckOneCategory", __FILE__, __LINE__);
            }
            ax_ShowProgress(static_cast<int>(c * 100 / nEnabled));
            CountInto(pzBody, aiAfter);
            WriteCountLog("end >>>", iId, aiAfter);
            WriteCountLogLine("");
            ax_StopTimeLimit();
        }
    }
    ShowBodyLine("## Finished : Body [%s] ##", pzBody);
    if (bMissing)
        return ax_Fail(NAME, AX_RC_NOT_AVAILABLE, "not available yet");
    return 0;
}

} // namespace

int st_CheckTypeOfPDQItems(int32_t iId, int* piPass)
{
    if (IsIn(std::begin(s_aiPass0), std::end(s_aiPass0), iId))
        *piPass = 0;
    else if (IsIn(std::begin(s_aiPass2), std::end(s_aiPass2), iId))
        *piPass = 2;
    else
        *piPass = 1;
    return 0;
}

int st_CountElementNum(AX_ELEMENT* pzBody, int32_t aiCount[4])
{
    _AX_BODY* const pz = static_cast<_AX_BODY*>(pzBody);
    int an[4] = {0, 0, 0, 0};
    if (ax_GetBodyVolumeNum(pz, &an[0]) != 0)
        return 1;
    if (ax_GetBodyFaceNum(pz, &an[1]) != 0)
        return 2;
    if (ax_GetBodyEdgeNum(pz, &an[2]) != 0)
        return 3;
    if (ax_GetBodyVertexNum(pz, &an[3]) != 0)
        return 4;
    for (int i = 0; i < 4; ++i)
        aiCount[i] = static_cast<int32_t>(an[i]);
    return 0;
}

int st_SetEdgesRationalFlag(AX_ELEMENT* pzBody)
{
    static const char* const NAME_RATIONAL = "st_SetEdgesRationalFlag";
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iList = ax_GetAllEdgeInBody(pzBody, &nEdge, &apzEdge);
    void* pv = apzEdge;
    int iRc = 0;
    if (iList != 0) {
        iRc = ax_Fail(NAME_RATIONAL, 5, "ax_GetAllEdgeInBody");
    } else {
        for (int i = 0; i < nEdge && iRc == 0; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                iRc = ax_Fail(NAME_RATIONAL, 11, "ax_GetEdgeGeometryPtr");
            else if (ac_SetNbcRational(pzCurve, 1) != 0)
                iRc = ax_Fail(NAME_RATIONAL, 13, "ac_SetNbcRational");
        }
    }
    ax_free(&pv);
    return iRc;
}

int ck_CheckAllInBody(AX_ELEMENT* pzBody)
{
    bool bIdle = false;
    if (!s_bRunning.compare_exchange_strong(bIdle, true))
        return ax_Fail(NAME, CK_RC_RUN_IN_PROGRESS, "another check run is in progress");
    return KXU_GUARD_RC(NAME, static_cast<int>(CK_RC_INTERRUPT), [&] {
        RunScope zScope;
        return RunChecks(pzBody);
    });
}

void ck_GetCheckProgressInfo(int* pnEnabled, int* pnBegun, int* piCurrent)
{
    if (pnEnabled != nullptr)
        *pnEnabled = s_nEnabled;
    if (pnBegun != nullptr)
        *pnBegun = s_nBegun;
    if (piCurrent != nullptr)
        *piCurrent = s_iCurrent;
}

void ck_GetCheckFailureInfo(int* pnFailed, int* pnCancelled)
{
    if (pnFailed != nullptr)
        *pnFailed = s_nFailed;
    if (pnCancelled != nullptr)
        *pnCancelled = s_nCancelled;
}

int ck_SetCheckTimeLimitFlag(int iFlag)
{
    s_iTimeLimitFlag = iFlag;
    return 0;
}

int ck_GetCheckTimeLimitFlag(int* piFlag)
{
    if (piFlag == nullptr)
        return 1;
    *piFlag = s_iTimeLimitFlag;
    return 0;
}

CkCheckTimeLimitFlagScope::CkCheckTimeLimitFlagScope(int iFlag) : m_iSaved(s_iTimeLimitFlag)
{
    s_iTimeLimitFlag = iFlag;
}

CkCheckTimeLimitFlagScope::~CkCheckTimeLimitFlagScope()
{
    s_iTimeLimitFlag = m_iSaved;
}
