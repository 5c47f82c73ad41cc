/*
 * Picks default tolerances for a pair of CAD systems, writes them to the current model, and can
 * save and restore what the model holds. A product id is split into a source and a target code,
 * both are folded onto representative codes, and a table lookup gives ten values that are spread
 * over the sixteen indices and passed to the model's setter. ax_SetDefaultTolerance enters the
 * same path with the pair held by the model. Save and restore share one process-wide slot, so the
 * save has to come first. A separate table of integer settings fills itself on the first accepted
 * set.
 */
#include "vuq_env/environment/ax_SetDefaultTolerance.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/st_DefaultSwitchHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

using st_defaults::In;
using st_defaults::IsPS;

namespace {

constexpr int32_t kOther = -1;

// Columns: tolerance indices 0, 2, 3, 4, 5, 6, 7, 8, 9, 11. Index 1 is 1e-12
// and 10, 12 to 15 are 0 in every set.
struct KacDefaultToleranceRow {
    int32_t iSource;  // kOther: any source
    // Rows have to name representative codes, because the lookup runs after the folding: a row for
    // target 195 would not be reached, as 195 has become 145 by then.
    int32_t iTarget;
    double adValue[10];
};

// Position k in a row belongs to tolerance kColumnIndex[k], so this list and the rows must keep
// the same order. In the row 117 -> 117 the seventh value, 0.0005, goes to tolerance 7 and the
// last, 0.00095, to tolerance 11.
constexpr int kColumnIndex[10] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 11};

// By representative pair (source -> target); kOther rows serve a target
// whose pair has no row of its own.
const KacDefaultToleranceRow s_azDefaultTolerance[] = {
    {117, 110, {0.001, 0.0003, 2, 0, 0.002, 0.002, 0, 0.1, 0, 0}},
    {kOther, 189, {0.001, 0.0003, 3, 0.1, 0.001, 0.001, 0, 0.1, 0, 0}},
    {117, 117, {0.001, 0.0005, 0.5, 0, 0.01, 0.01, 0.0005, 0.1, 0.001, 0.00095}},
    {110, 102, {0.001, 0.0005, 1, 0.1, 0.001, 0.001, 0, 0, 0, 0}},
    {117, 128, {0.005, 0.0025, 3, 0, 0.005, 0.005, 0, 0, 0, 0}},
    {102, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {105, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {110, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {117, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {155, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {198, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {199, 106, {0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0, 0}},
    {121, 106, {0.0096, 0.003, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {125, 106, {0.0096, 0.003, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {129, 106, {0.0096, 0.003, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {134, 106, {0.0096, 0.003, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {113, 106, {0.0096, 0.004, 1, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {103, 106, {0.0096, 0.0048, 1, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {104, 106, {0.0096, 0.0048, 1, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {156, 106, {0.0096, 0.0048, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {kOther, 106, {0.0096, 0.0048, 3, 0, 0.0096, 0.0096, 0, 0, 0, 0}},
    {103, 110, {0.01, 0.001, 1, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {105, 110, {0.01, 0.001, 1, 0.1, 0.012, 0.012, 0, 0.1, 0, 0}},
    {102, 103, {0.01, 0.001, 2, 0.1, 0.03, 0, 0, 0.03, 0, 0}},
    {102, 105, {0.01, 0.001, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {110, 105, {0.01, 0.001, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {110, 104, {0.01, 0.001, 2, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {103, 121, {0.01, 0.001, 3, 0.1, 0.01, 0, 0, 0, 0, 0}},
    {104, 121, {0.01, 0.001, 3, 0, 0, 0, 0, 0, 0, 0}},
    {104, 125, {0.01, 0.002, 0, 0, 0, 0, 0, 0, 0, 0}},
    {102, 110, {0.01, 0.002, 1, 0.1, 0.012, 0.012, 0, 0.1, 0, 0}},
    {104, 110, {0.01, 0.002, 1, 0.1, 0.012, 0.012, 0, 0.1, 0, 0}},
    {104, 104, {0.01, 0.002, 2, 0.1, 0.01, 0.0105, 0, 0.1, 0, 0}},
    {104, 122, {0.01, 0.002, 2, 0, 0, 0, 0, 0, 0, 0}},
    {104, 100, {0.01, 0.002, 4, 0, 0, 0, 0, 0, 0, 0}},
    {104, 103, {0.01, 0.002, 4, 0.1, 0.015, 0.015, 0, 0, 0, 0}},
    {125, 103, {0.01, 0.003, 0, 0, 0, 0, 0, 0, 0, 0}},
    {106, 110, {0.01, 0.003, 1, 0.1, 0.012, 0.012, 0, 0.1, 0, 0}},
    {113, 104, {0.01, 0.003, 1, 0, 0, 0, 0, 0, 0, 0}},
    {kOther, 110, {0.01, 0.003, 1, 0, 0.01, 0.01, 0, 0.1, 0, 0}},
    {103, 105, {0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {117, 105, {0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {121, 105, {0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {104, 105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.1, 5e-06, 0}},
    {113, 105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.1, 5e-06, 0}},
    {kOther, 105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.1, 5e-06, 0}},
    {105, 105, {0.01, 0.003, 2, 0, 0.01, 0.01, 0.005, 0.1, 5e-06, 0}},
    {106, 105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.0254, 5e-06, 0}},
    {117, 121, {0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {198, 105, {0.01, 0.003, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {199, 105, {0.01, 0.003, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06, 0}},
    {kOther, 104, {0.01, 0.003, 2, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {102, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {103, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {106, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {117, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {121, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {198, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {199, 104, {0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0, 0}},
    {105, 104, {0.01, 0.003, 3, 0.1, 0, 0, 0, 0.1, 0, 0}},
    {106, 121, {0.01, 0.003, 3, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {106, 134, {0.01, 0.003, 3, 0, 0, 0, 0, 0, 0, 0}},
    {121, 103, {0.01, 0.003, 3, 0.1, 0.03, 0, 0, 0, 0, 0}},
    {105, 103, {0.01, 0.003, 10, 0, 0, 0, 0, 0, 0, 0}},
    {105, 121, {0.01, 0.003, 10, 0.01, 0.01, 0.01, 0, 0, 0, 0}},
    {105, 122, {0.01, 0.003, 10, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {110, 103, {0.01, 0.003, 10, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {104, 113, {0.01, 0.004, 0, 0, 0, 0, 0, 0, 0, 0}},
    {105, 113, {0.01, 0.004, 0, 0, 0, 0, 0, 0, 0, 0}},
    {106, 113, {0.01, 0.004, 0, 0, 0.01, 0.01, 0, 0.02, 0, 0}},
    {103, 125, {0.01, 0.004, 2, 0, 0, 0, 0, 0, 0, 0}},
    {106, 125, {0.01, 0.004, 2, 0, 0, 0, 0, 0, 0, 0}},
    {103, 103, {0.01, 0.004, 3, 0, 0.01, 0.01, 0.005, 0, 0, 0}},
    {kOther, 147, {0.01, 0.004, 3, 0, 0.01, 0.01, 0.005, 0, 0, 0}},
    {106, 103, {0.01, 0.004, 4, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {117, 103, {0.01, 0.004, 4, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {198, 103, {0.01, 0.004, 4, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {199, 103, {0.01, 0.004, 4, 0.1, 0.02, 0.02, 0, 0, 0, 0}},
    {102, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {103, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {104, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {105, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {105, 145, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {106, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {110, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {121, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {129, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {159, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {198, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {199, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {kOther, 117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0, 0}},
    {kOther, 145, {0.01, 0.005, 0.5, 0, 0.01, 0.01, 0, 1, 0, 0}},
    {103, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {104, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {105, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {106, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {156, 122, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {198, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {199, 102, {0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0, 0}},
    {103, 122, {0.01, 0.005, 1, 0.01, 0.01, 0, 0, 0.01, 0.01, 0}},
    {105, 156, {0.01, 0.005, 3, 0, 0, 0, 0.01, 0, 0, 0}},
    {106, 156, {0.01, 0.005, 3, 0, 0, 0, 0.01, 0, 0, 0}},
    {117, 102, {0.01, 0.005, 3, 0, 0, 0, 0, 0, 0, 0}},
    {117, 129, {0.01, 0.005, 3, 0, 0, 0, 0, 0, 0, 0}},
    {117, 159, {0.01, 0.005, 3, 0, 0, 0, 0, 0, 0, 0}},
    {117, 199, {0.01, 0.005, 3, 0, 0, 0, 0, 0, 0, 0}},
    {156, 105, {0.01, 0.005, 3, 0, 0, 0, 0, 0.1, 5e-06, 0}},
    {kOther, 130, {0.01, 0.005, 3, 0, 0.1, 0.1, 0, 0, 0, 0}},
    {kOther, 136, {0.01, 0.005, 3, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {kOther, 174, {0.01, 0.005, 3, 0, 0.01, 0.01, 0, 0, 0, 0}},
    {153, 103, {0.01, 0.0053, 3, 0.1, 0.02, 0.02, 0, 0, 0, 0}},
    {104, 128, {0.01, 0.01, 1, 0, 0.05, 0.05, 0, 0, 0, 0}},
    {kOther, 191, {0.05, 0.025, 3, 0, 0.05, 0.05, 0, 0, 0, 0}},
};

// Every pair without a row of its own or of its target.
const double s_adAllOtherPairs[10] = {0.01, 0.005, 3, 0, 0, 0, 0, 0, 0, 0};

// Systems that share their tolerances with a representative.
void ToRepresentative(int32_t& iSource, int32_t& iTarget)
{
    // The codes are rewritten in place. No code written by one step is picked up by a later one,
    // so the result does not depend on chains of replacements; a new entry should keep it that
    // way.
    if (IsPS(iTarget))
        iTarget = 105;
    if (IsPS(iSource) || iSource == 172)
        iSource = 105;
    for (int32_t* pi : {&iSource, &iTarget}) {
        int32_t& i = *pi;
        if (i == 120)
            i = 103;
        if (i == 112)
            i = 110;
        if (In(i, {123, 137, 166, 167}))
            i = 121;
        if (In(i, {101, 107, 111}))
            i = 106;
    }
    if (In(iTarget, {133, 170, 179}))
        iTarget = 117;
    // This list is longer than the one for targets: 163 and 195 count as 117 on the source side
    // alone. The pair 195 -> 195 becomes 117 -> 145, which has no row, and so takes the any-source
    // row of 145.
    if (In(iSource, {133, 163, 170, 179, 195}))
        iSource = 117;
    if (iTarget == 195)
        iTarget = 145;
    if (iSource == 171)
        iSource = 104;
    for (int32_t* pi : {&iSource, &iTarget}) {
        // 145 has to stay out of this list: target 195 was turned into 145 above, and folding that
        // to 102 would miss the rows for 145.
        if (In(*pi, {119, 141, 142, 143, 144, 146, 173, 192}))
            *pi = 102;
    }
}

// Gives ten values in the column order of kColumnIndex. The pointer refers to static data and is
// not null for any pair, so the caller neither checks nor frees it.
const double* FindRow(int32_t iSource, int32_t iTarget)
{
    // Exact pairs need a full pass of their own, because the rows are not sorted by preference.
    // The any-source row of target 105 stands before the row 105 -> 105; a single pass accepting
    // both would give 0 for tolerance 7 instead of 0.005.
    for (const auto& z : s_azDefaultTolerance) {
        if (z.iSource == iSource && z.iTarget == iTarget)
            return z.adValue;
    }
    for (const auto& z : s_azDefaultTolerance) {
        if (z.iSource == kOther && z.iTarget == iTarget)
            return z.adValue;
    }
    // The pair 100 -> 100 ends here, since the one row with target 100 is for source 104.
    return s_adAllOtherPairs;
}

// The process-wide copy taken at initialisation.
double s_adSavedTolerance[AX_MODEL_TOLERANCE_NUM] = {};
// Both arrays form a single slot that is zero until the first save. Another save overwrites it, so
// nested save and restore pairs would bring back the inner values.
double s_adSavedUVTolerance[AX_MODEL_UV_TOLERANCE_NUM] = {};

constexpr int kPreProcessNum = 11;
int s_aiPreProcessForChecknut[kPreProcessNum] = {};
// Lets the setter fill the table once and keep later settings. The getter does not look at it, so
// before the first accepted set or an explicit init it reads 0 at each index, 2 and 3 included.
int s_iPreProcessInitialized = 0;

} // namespace

int ax_SetInitialModelTolerance(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_SetInitialModelTolerance", 99, [&] {
        // The setters' results are not checked: a null model simply keeps
        // nothing, while the thread tolerances are set regardless.
        ax_SetModelTolerance(pzModel, 0, 0.01);
        ax_SetModelTolerance(pzModel, 1, 1e-12);
        // The setter raises tolerance 0 to at least twice tolerance 2. Twice 0.005 is 0.01, so the
        // value stored at index 0 stands.
        ax_SetModelTolerance(pzModel, 2, 0.005);
        ax_SetModelTolerance(pzModel, 3, 3.0);
        ax_SetModelTolerance(pzModel, 5, 0.01);
        ax_SetModelTolerance(pzModel, 6, 0.01);
        const double adPair[2] = {1e-4, 1e-12};
        // This pair and the fitting value belong to the calling thread, not to the model, so they
        // stay in force for other NURBS work on this thread after the call.
        nfSetTol(adPair, 0.005);
        ax_SetModelUVTolerance(pzModel, 0, kAxInitialUvTolerance[0]);
        ax_SetModelUVTolerance(pzModel, 1, kAxInitialUvTolerance[1]);
        return 0;
    });
}

int ax_InitializeModelTolerance(_AX_MODEL* pzModel)
{
    return ax_SetInitialModelTolerance(pzModel);
}

int ax_SetDefaultTolerance()
{
    return KXU_GUARD_RC("ax_SetDefaultTolerance", 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        int32_t iSource = 0;
        int32_t iTarget = 0;
        int iRc = ax_GetModelOrgCadId(pzModel, &iSource);
        if (iRc != 0) {
            ax_ErrorPush("ax_SetDefaultTolerance", iRc, "ax_GetModelOrgCadId", __FILE__, __LINE__);
            return iRc;
        }
        iRc = ax_GetModelDstCadId(pzModel, &iTarget);
        if (iRc != 0) {
            ax_ErrorPush("ax_SetDefaultTolerance", iRc, "ax_GetModelDstCadId", __FILE__, __LINE__);
            return iRc;
        }
        // ax_GetDefaultTolerance stores the set in the current model.
        double adTol[AX_MODEL_TOLERANCE_NUM];
        // The pair travels as a product id and is parsed again by the callee. The local array is
        // scratch space, needed because a null one is refused; the values that matter are those
        // the callee stores in the model.
        ax_GetDefaultTolerance(ax_MakeProductID(iSource, iTarget), adTol);
        return 0;
    });
}

int ax_GetDefaultTolerance(int32_t iProductId, double adTol[16])
{
    return KXU_GUARD_RC("ax_GetDefaultTolerance", 99, [&] {
        if (adTol == nullptr) {
            ax_ErrorPush("ax_GetDefaultTolerance", 1, "NULL pointer", __FILE__, __LINE__);
            return 1;
        }
        int32_t iSource = 100;
        int32_t iTarget = 100;
        if (ax_ParseProductID(iProductId, &iSource, &iTarget) != 0) {
            // Set again so that the fallback does not depend on what a failed parse left in the
            // two variables.
            iSource = 100;
            iTarget = 100;
        }
        ToRepresentative(iSource, iTarget);
        const double* adRow = FindRow(iSource, iTarget);

        for (int i = 0; i < AX_MODEL_TOLERANCE_NUM; ++i)
            adTol[i] = 0.0;
        adTol[1] = 1e-12;
        for (int i = 0; i < 10; ++i)
            adTol[kColumnIndex[i]] = adRow[i];

        // In index order: the setter's consistency rules apply as they go.
        _AX_MODEL* pzModel = ax_GetModel();
        // The array is complete before the model is touched, so the caller gets the plain set
        // whatever the setter makes of it. For 153 -> 103 tolerance 0 goes in as 0.01, then
        // tolerance 2 at 0.0053 raises it to 0.0106 in the model, while adTol[0] stays 0.01.
        for (int i = 0; i < AX_MODEL_TOLERANCE_NUM; ++i)
            ax_SetModelTolerance(pzModel, i, adTol[i]);
        return 0;
    });
}

// Copied as stored: going through the tolerance rules would change the set.
void ax_SaveModelTolerance()
{
    KXU_GUARD_RC("ax_SaveModelTolerance", 99, [&] {
        // The slot does not remember which model it came from. A restore writes to the model that
        // is current then, so a switch in between carries the values over to the other one.
        const _AX_MODEL* pzModel = ax_GetModel();
        for (int i = 0; i < AX_MODEL_TOLERANCE_NUM; ++i)
            ax_GetModelRawTolerance(pzModel, i, &s_adSavedTolerance[i]);
        for (int i = 0; i < AX_MODEL_UV_TOLERANCE_NUM; ++i)
            ax_GetModelUVTolerance(pzModel, i, &s_adSavedUVTolerance[i]);
        return 0;
    });
}

void ax_RestoreModelTolerance()
{
    KXU_GUARD_RC("ax_RestoreModelTolerance", 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        // With the ordinary setter, a saved 0.016 at index 0 and 0.014 at index 2 would come back
        // as 0.028 at index 0. Without an earlier save the slot holds zeros, and those are
        // written.
        for (int i = 0; i < AX_MODEL_TOLERANCE_NUM; ++i)
            ax_SetModelRawTolerance(pzModel, i, s_adSavedTolerance[i]);
        for (int i = 0; i < AX_MODEL_UV_TOLERANCE_NUM; ++i)
            ax_SetModelUVTolerance(pzModel, i, s_adSavedUVTolerance[i]);
        return 0;
    });
}

int ax_SetPreProcessForChecknut(int iIndex, int iValue)
{
    // Tested ahead of the first-use init, so a refused index does not trigger the filling of the
    // table.
    if (iIndex < 0 || iIndex >= kPreProcessNum) {
        ax_ErrorPush("ax_SetPreProcessForChecknut", 1, "Index is out of range", __FILE__, __LINE__);
        return 1;
    }
    // Has to run before the store, because the init clears the table. A first call with index 10
    // and value 5 leaves 1 at indices 2 and 3, 5 at index 10 and 0 elsewhere.
    if (s_iPreProcessInitialized == 0)
        st_InitPreProcessForChecknut();
    s_aiPreProcessForChecknut[iIndex] = iValue;
    return 0;
}

int ax_GetPreProcessForChecknut(int iIndex, int* piValue)
{
    // The null test comes first, so a null output together with a bad index gives 1, not 2.
    if (piValue == nullptr) {
        ax_ErrorPush("ax_GetPreProcessForChecknut", 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    if (iIndex < 0 || iIndex >= kPreProcessNum) {
        ax_ErrorPush("ax_GetPreProcessForChecknut", 2, "Index is out of range", __FILE__, __LINE__);
        return 2;
    }
    *piValue = s_aiPreProcessForChecknut[iIndex];
    return 0;
}

int st_InitPreProcessForChecknut()
{
    // Clearing drops earlier settings too, so a repeated call acts as a reset. The flag set below
    // then keeps the next set from running the init again.
    for (int& i : s_aiPreProcessForChecknut)
        i = 0;
    // 2 JQ_PRE_MODIFY_PLANE_SIZE, 3 JQ_PRE_FIX_ILLEGAL_DEGEN_CRV.
    s_aiPreProcessForChecknut[2] = 1;
    s_aiPreProcessForChecknut[3] = 1;
    s_iPreProcessInitialized = 1;
    return 0;
}

int ax_ResetPreProcessForChecknut()
{
    return st_InitPreProcessForChecknut();
}
