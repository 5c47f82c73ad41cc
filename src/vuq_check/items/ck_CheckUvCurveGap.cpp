/*
 * Measures how far apart pairs of an edge's UV curves lie and records each pair beyond the
 * threshold. The body entry walks the edges through a callback, which calls the edge check; that
 * filters by selection and degeneracy and hands the pair test to a shared walk over the edge's
 * pairs. The extension option is shared state: the body run fixes it before the walk and restores
 * it afterwards, while the pair test reads it each time.
 */
#include "vuq_check/items/ck_CheckUvCurveGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_check/items/st_UvcPairTrace.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/range_gap/ax_CheckEdgeUvcGap.h"

#include <algorithm>

namespace {

// The CheckWithExtendedSurf values: 2 leaves it to the model.
enum : int { ST_EXTEND_NO = 0, ST_EXTEND_YES = 1, ST_EXTEND_BY_MODEL = 2 };
// The source system whose fresh models are measured on extended surfaces.
const int32_t ST_CAD_EXTENDED = 104;
// Floor of the search tolerance. With a model tolerance of 0.001, a threshold of 0.0005 gives a
// search at 0.0005, but a threshold of 1e-8 gives 1e-6.
const double ST_MIN_SEARCH_TOL = 1e-6;

// Extended surfaces need both source system 104 and an execution count of 0. If either value
// cannot be read the answer is no extension, and no error is raised.
int st_DecideExtension()
{
    int32_t iCad = 0, nExecution = 0;
    const _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetModelOrgCadId(pzModel, &iCad) != 0 || ax_GetModelNumExecution(pzModel, &nExecution) != 0)
        return ST_EXTEND_NO;
    return iCad == ST_CAD_EXTENDED && nExecution == 0 ? ST_EXTEND_YES : ST_EXTEND_NO;
}

// The option as the pair test uses it: 2 decided from the current model.
int st_ExtensionValue()
{
    const int iValue = ch_GetFlagCheckWithExtendedSurf();
    return iValue == ST_EXTEND_BY_MODEL ? st_DecideExtension() : iValue;
}

// The value 2 stands decided for one check run and comes back afterwards,
// so that the next model is decided on its own.
class StExtensionForRun {
public:
    // Only the value 2 is replaced; an explicit 0 or 1 stays as it was set.
    StExtensionForRun() : m_iSaved(ch_GetFlagCheckWithExtendedSurf())
    {
        if (m_iSaved == ST_EXTEND_BY_MODEL)
            ch_SetFlagCheckWithExtendedSurf(static_cast<unsigned>(st_DecideExtension()));
    }
    // Tests the saved value, because the current flag already holds the decided 0 or 1 and no
    // longer shows that 2 was set.
    ~StExtensionForRun()
    {
        if (m_iSaved == ST_EXTEND_BY_MODEL)
            ch_SetFlagCheckWithExtendedSurf(static_cast<unsigned>(m_iSaved));
    }
    // A copy would put the option back when it died, possibly while the run still needs the
    // decided value.
    StExtensionForRun(const StExtensionForRun&) = delete;
    StExtensionForRun& operator=(const StExtensionForRun&) = delete;

private:
    int m_iSaved;
};

// 0; 1 null found flag; 11 tolerances; 12 the measurement; 31 the record;
// 99 an exception (the tolerances put back).
int st_CheckUvCurveGapForTwoUvc(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, double dThreshold, int* pbFound)
{
    static const char* const acName = "st_CheckUvCurveGapForTwoUvc";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbFound == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbFound = 0;
        // In a body run the option is already 0 or 1 here, so the model is not asked again for
        // each pair. Called for a single edge, a value of 2 is decided anew at each pair.
        const int iExtend = st_ExtensionValue();
        double dGap = 0.0, t = 0.0;
        double adRecord[4] = {0, 0, 0, 0};
        {
            // The enclosing block ends before the record is made, so the restored tolerances are
            // in force again by then.
            vuq::KevAutoRestoreTolerance zTolerances(true);
            double adTol[3] = {0, 0, 0};
            if (ax_GetTol(adTol) != 0)
                return ax_Fail(acName, 11, "ax_GetTol");
            // The search is at least as fine as the gap it must tell apart.
            double adSearch[3] = {std::max(std::min(adTol[0], dThreshold), ST_MIN_SEARCH_TOL), adTol[1], adTol[2]};
            // Keeps the third tolerance from being smaller than the first, which the floor may
            // have raised.
            adSearch[2] = std::max(adSearch[2], adSearch[0]);
            if (gm_CheckUvCurveGapForTwoUvc2(adSearch, pzUvc1, pzUvc2, dThreshold, iExtend, &dGap, &t, adRecord) != 0)
                return ax_Fail(acName, 12, "gm_CheckUvCurveGapForTwoUvc2");
        }
        // Written as a negation so that a NaN gap, like one equal to the threshold, makes no
        // record.
        if (!(dGap > dThreshold))
            return 0;
        AX_ELEMENT* const apzUvc[2] = {pzUvc1, pzUvc2};
        const double aadPair[2][2] = {{adRecord[0], adRecord[1]}, {adRecord[2], adRecord[3]}};
        if (ck_SetErrorUvCurveGap(apzUvc, t, aadPair, dGap, nullptr) != 0)
            return ax_Fail(acName, 31, "ck_SetErrorUvCurveGap");
        *pbFound = 1;
        return 0;
    });
}

// The walk passes only an integer to its callback, so the threshold travels as the address of a
// double. The edge check's own code is pushed on the error stack and the walk sees 11. The found
// flag is dropped, since the records carry the result.
int st_CheckUvCurveGap(AX_ELEMENT* pzEdge, int64_t lThreshold)
{
    static const char* const acName = "st_CheckUvCurveGap";
    const auto* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckUvCurveGap(pzEdge, *pdThreshold, &bFound)) {
        ax_ErrorPush(acName, iRc, "ck_CheckUvCurveGap", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckUvCurveGap(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckUvCurveGap";
    // Constructed ahead of the first test, so its destructor runs on every return below.
    const StPdqnpModeGuard zPdqnp(false);
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_UV_CURVE_GAP, 0, &iMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 92, "ax_GetCurveDegenFlag");
    // Leaves with *pbFound at 0, before any pair is measured.
    if (iDegen != 0)
        return 0;
    return st_CheckUvcPairsOfEdge(acName, pzEdge, dThreshold, &st_CheckUvCurveGapForTwoUvc, "st_CheckUvCurveGapForTwoUvc", pbFound);
}

int ck_CheckUvCurveGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckUvCurveGapInBody", 1, "NULL pointer");
    // Must exist before the walk starts and live until it has returned; the return value is
    // computed before the destructors run.
    const StExtensionForRun zExtension;
    const StUvcPairTraceScope zTrace;
    // Passes the address of this function's own parameter, which is valid only until the function
    // returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckUvCurveGap, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
