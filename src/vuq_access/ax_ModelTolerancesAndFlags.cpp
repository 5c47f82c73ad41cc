/*
 * Stores and reads back the tuning values that one model carries in its zSpecial block:
 * tolerances, limits and integer flags. Most of the public functions are thin pairs that name one
 * field by pointer to member and hand over to a shared template, which checks the arguments before
 * it touches the model. Setters return nothing, so a refused call shows only in the pushed error,
 * while getters also return a code. Values are copied as given, with no range check, unit
 * conversion or link between fields. The initializer replaces the whole block, so it has to run
 * before any setter whose value should last.
 */
#include "vuq_access/ax_ModelTolerancesAndFlags.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// A null model is reported with code 1 and left alone.
bool IsNullModel(const _AX_MODEL* pzModel, const char* acFunction)
{
    // The usual path pushes nothing, so a true result always means that an error has just been
    // recorded and the caller should simply leave without reporting again.
    if (pzModel != nullptr)
        return false;
    // __FILE__ and __LINE__ expand here, so the recorded position is this line whichever accessor
    // was called. Only acFunction tells the accessors apart, which is why each one passes its own
    // name as a literal; a copied or renamed accessor needs that literal changed by hand, as the
    // compiler cannot check it.
    ax_ErrorPush(acFunction, 1, "Model is null", __FILE__, __LINE__);
    return true;
}

// The getters' checks: 1 for a null model, 2 when an output is missing, else 0.
int CheckGetter(const _AX_MODEL* pzModel, const char* acFunction, bool bHasOutputs)
{
    // The model is tested before the outputs and the first failure ends the check. A call with
    // both a null model and a null output therefore returns 1 and pushes one error, not two.
    if (IsNullModel(pzModel, acFunction))
        return 1;
    // The caller folds its output pointers into one bool, so this check serves getters with any
    // number or type of outputs. The price is that the message cannot say which pointer was null.
    if (!bHasOutputs) {
        ax_ErrorPush(acFunction, 2, "NULL pointer", __FILE__, __LINE__);
        // This is the same number that was pushed as the error code, so the return value and the
        // recorded error agree. Keep the two in step when changing either.
        return 2;
    }
    return 0;
}

// One rule for every setter: a null model is reported, never written.
template <class T>
void SetValue(_AX_MODEL* pzModel, const char* acFunction, T AX_MODEL_SPECIAL_VALUES::*pMember, T value)
{
    // The setter has no return value, so the pushed error is the caller's only sign that nothing
    // was stored.
    if (IsNullModel(pzModel, acFunction))
        return;
    // The arrow binds tighter than .*, so this reads as (pzModel->zSpecial).*pMember and needs no
    // brackets. The value goes in unchecked: writing -1 to a tolerance puts it back to the not set
    // mark, and a zero or NaN is kept as it is.
    pzModel->zSpecial.*pMember = value;
}

// Copies one field out through a pointer to member. T is deduced from both the member and the
// output pointer, so the two types must match exactly: an int32_t field read into a double pointer
// does not compile, rather than being converted. The model is const here, so reading cannot change
// it.
template <class T>
int GetValue(const _AX_MODEL* pzModel, const char* acFunction, T AX_MODEL_SPECIAL_VALUES::*pMember, T* pValue)
{
    // A nonzero code is both the condition and the result. The return comes before the copy, so on
    // failure the caller's variable keeps whatever it held, and a caller that ignores the code
    // must have given it a value beforehand.
    if (const int iRc = CheckGetter(pzModel, acFunction, pValue != nullptr))
        return iRc;
    *pValue = pzModel->zSpecial.*pMember;
    // Zero says that the copy took place, not that the tolerance has been set. A tolerance still
    // at its mark comes back as -1 with code 0, so callers have to test the value as well as the
    // code.
    return 0;
}

// One constant block holding the struct's own member initializers. The default getters read from
// it, and the initializer below builds its block from the same struct, so changing an initializer
// in the header changes both together. Being const, it is not affected by anything stored in a
// model.
const AX_MODEL_SPECIAL_VALUES s_zStart{};

} // namespace

// Puts the whole special block of a model back to its starting values. Anything stored earlier
// through a setter is lost, so call this first and the setters afterwards. It may be called again
// later to drop all special settings at once.
void ax_InitializeSpecialToleranceAndFlag(_AX_MODEL* pzModel)
{
    if (IsNullModel(pzModel, "ax_InitializeSpecialToleranceAndFlag"))
        return;
    // Assigning a fresh struct, instead of field by field, means that a field added to the struct
    // later is reset here without a change to this function.
    pzModel->zSpecial = AX_MODEL_SPECIAL_VALUES{};
}

// Gives the starting value of this field without needing a model, so there is no error path and no
// return code. It does not tell what a given model holds now; ax_GetAngleTol4BreakingUvc does
// that.
double ax_GetDefaultAngleTol4BreakingUvc()
{
    return s_zStart.dAngleTol4BreakingUvc;
}

// Reads the constant block, so the result stays the same whatever ax_SetAngleTol4CheckingBoundary
// has stored in a model.
double ax_GetDefaultAngleTol4CheckingBoundary()
{
    return s_zStart.dAngleTol4CheckingBoundary;
}

// The result equals what a model holds in this field right after
// ax_InitializeSpecialToleranceAndFlag. Comparing it with ax_GetFaceLimitAspectRatio shows whether
// the model's value differs from the start.
double ax_GetDefaultFaceLimitAspectRatio()
{
    return s_zStart.dFaceLimitAspectRatio;
}

// Stores two numbers in one call. The field is an array, which the single value template cannot
// assign element by element, so the null check is made here directly. With a valid model both
// elements are written; with a null one neither is.
void ax_SetTol4FitTarget(_AX_MODEL* pzModel, double dFirst, double dSecond)
{
    if (IsNullModel(pzModel, "ax_SetTol4FitTarget"))
        return;
    // Position carries the meaning: dFirst belongs in element 0 and dSecond in element 1, and the
    // getter reads them in the same order. The two are not compared or sorted, so 0.02 followed by
    // 0.01 stays in that order.
    pzModel->zSpecial.adTol4FitTarget[0] = dFirst;
    pzModel->zSpecial.adTol4FitTarget[1] = dSecond;
}

// Returns the pair stored by ax_SetTol4FitTarget, with the same 0, 1 and 2 codes as the single
// value getters. After a set with 0.01 and 0.02, *pdFirst is 0.01 and *pdSecond is 0.02.
int ax_GetTol4FitTarget(const _AX_MODEL* pzModel, double* pdFirst, double* pdSecond)
{
    // Both outputs are required. If just one is null the result is 2 and the other is left
    // unwritten, so a caller who wants one element must still supply a variable for each.
    if (const int iRc = CheckGetter(pzModel, "ax_GetTol4FitTarget", pdFirst != nullptr && pdSecond != nullptr))
        return iRc;
    *pdFirst = pzModel->zSpecial.adTol4FitTarget[0];
    *pdSecond = pzModel->zSpecial.adTol4FitTarget[1];
    // Reached only after both elements were copied, so a caller never sees code 0 with half a
    // pair.
    return 0;
}

// Changes this one field. Passing the result of ax_GetDefaultAngleTol4BreakingUvc puts it back to
// its starting value without resetting the rest of the block.
void ax_SetAngleTol4BreakingUvc(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAngleTol4BreakingUvc", &AX_MODEL_SPECIAL_VALUES::dAngleTol4BreakingUvc, dValue);
}

// Reads what the model holds now. After a set with 0.2 this gives 0.2, while
// ax_GetDefaultAngleTol4BreakingUvc still gives the starting value.
int ax_GetAngleTol4BreakingUvc(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAngleTol4BreakingUvc", &AX_MODEL_SPECIAL_VALUES::dAngleTol4BreakingUvc, pdValue);
}

// Separate from the angle tolerance for breaking; a caller who wants the same angle in both has to
// make both calls.
void ax_SetAngleTol4CheckingBoundary(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAngleTol4CheckingBoundary", &AX_MODEL_SPECIAL_VALUES::dAngleTol4CheckingBoundary, dValue);
}

int ax_GetAngleTol4CheckingBoundary(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAngleTol4CheckingBoundary", &AX_MODEL_SPECIAL_VALUES::dAngleTol4CheckingBoundary, pdValue);
}

// The ratio is stored as given, so a zero or a negative number is accepted here and it is up to
// the caller to pass a sensible one.
void ax_SetFaceLimitAspectRatio(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetFaceLimitAspectRatio", &AX_MODEL_SPECIAL_VALUES::dFaceLimitAspectRatio, dValue);
}

int ax_GetFaceLimitAspectRatio(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetFaceLimitAspectRatio", &AX_MODEL_SPECIAL_VALUES::dFaceLimitAspectRatio, pdValue);
}

// Here the template works with int32_t. A floating argument is converted at this function's own
// parameter before the template sees it, so 12.7 would be stored as 12.
void ax_SetMaxNumCrvCpt(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetMaxNumCrvCpt", &AX_MODEL_SPECIAL_VALUES::iMaxNumCrvCpt, iValue);
}

// The output has to be an int32_t pointer, matching the field. The count comes back exactly as
// stored, including zero or a negative number.
int ax_GetMaxNumCrvCpt(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetMaxNumCrvCpt", &AX_MODEL_SPECIAL_VALUES::iMaxNumCrvCpt, piValue);
}

// This limit and iMaxNumCrvCpt are two fields, and setting one leaves the other as it was.
void ax_SetMaxNumSrfCpt(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetMaxNumSrfCpt", &AX_MODEL_SPECIAL_VALUES::iMaxNumSrfCpt, iValue);
}

int ax_GetMaxNumSrfCpt(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetMaxNumSrfCpt", &AX_MODEL_SPECIAL_VALUES::iMaxNumSrfCpt, piValue);
}

// The time is a double, so fractions survive: 1.5 goes in and 1.5 comes out. The call just records
// the number; it starts no timer and converts no units.
void ax_SetTimeoutMinuteToMergeFacesAroundShortEdges(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTimeoutMinuteToMergeFacesAroundShortEdges", &AX_MODEL_SPECIAL_VALUES::dTimeoutMinuteToMergeFacesAroundShortEdges, dValue);
}

int ax_GetTimeoutMinuteToMergeFacesAroundShortEdges(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTimeoutMinuteToMergeFacesAroundShortEdges", &AX_MODEL_SPECIAL_VALUES::dTimeoutMinuteToMergeFacesAroundShortEdges, pdValue);
}

// The switch is a full int32_t, not a bool. Values such as 2 or -1 are kept and read back
// unchanged, not reduced to 0 or 1.
void ax_SetSwitchExtendErrorInfo(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetSwitchExtendErrorInfo", &AX_MODEL_SPECIAL_VALUES::iSwitchExtendErrorInfo, iValue);
}

int ax_GetSwitchExtendErrorInfo(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetSwitchExtendErrorInfo", &AX_MODEL_SPECIAL_VALUES::iSwitchExtendErrorInfo, piValue);
}

// Stores the id as a plain number. It is not looked up or checked against the model, so an unknown
// id is accepted without an error.
void ax_SetModelTargetCadIdForHealingSetting(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetModelTargetCadIdForHealingSetting", &AX_MODEL_SPECIAL_VALUES::iModelTargetCadIdForHealingSetting, iValue);
}

int ax_GetModelTargetCadIdForHealingSetting(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetModelTargetCadIdForHealingSetting", &AX_MODEL_SPECIAL_VALUES::iModelTargetCadIdForHealingSetting, piValue);
}

// First of three point coincidence tolerances with similar names. Each has its own field, and
// setting this one does not change the InsertCurve or RecalcIllegalSurface values.
void ax_SetTolPointCoincOrg(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolPointCoincOrg", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg, dValue);
}

int ax_GetTolPointCoincOrg(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolPointCoincOrg", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg, pdValue);
}

void ax_SetTolPointCoincOrg4InsertCurve(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolPointCoincOrg4InsertCurve", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg4InsertCurve, dValue);
}

// There is no fallback to the general tolerance. If this field is at -1 while dTolPointCoincOrg is
// 0.01, the result is -1 with code 0, and any choice between the two is left to the caller.
int ax_GetTolPointCoincOrg4InsertCurve(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolPointCoincOrg4InsertCurve", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg4InsertCurve, pdValue);
}

// When adding or copying accessors with names this close, the literal and the member must both
// change. Both fields are doubles, so a wrong member would still compile and would silently write
// to the neighbouring setting.
void ax_SetTolPointCoincOrg4RecalcIllegalSurface(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolPointCoincOrg4RecalcIllegalSurface", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg4RecalcIllegalSurface, dValue);
}

int ax_GetTolPointCoincOrg4RecalcIllegalSurface(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolPointCoincOrg4RecalcIllegalSurface", &AX_MODEL_SPECIAL_VALUES::dTolPointCoincOrg4RecalcIllegalSurface, pdValue);
}

// The limit is only recorded. No vertex is moved or tested by this call, so geometry already in
// the model stays as it is.
void ax_SetMaxVertexMovement(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetMaxVertexMovement", &AX_MODEL_SPECIAL_VALUES::dMaxVertexMovement, dValue);
}

int ax_GetMaxVertexMovement(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetMaxVertexMovement", &AX_MODEL_SPECIAL_VALUES::dMaxVertexMovement, pdValue);
}

void ax_SetMinG2GapSrfPatch(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetMinG2GapSrfPatch", &AX_MODEL_SPECIAL_VALUES::dMinG2GapSrfPatch, dValue);
}

int ax_GetMinG2GapSrfPatch(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetMinG2GapSrfPatch", &AX_MODEL_SPECIAL_VALUES::dMinG2GapSrfPatch, pdValue);
}

// The surface itself and its neighbour have separate tolerances. Setting this one does not pass
// the value on to dTol4ExtendUvParallelSurfNeighbor.
void ax_SetTol4ExtendUvParallelSurf(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ExtendUvParallelSurf", &AX_MODEL_SPECIAL_VALUES::dTol4ExtendUvParallelSurf, dValue);
}

int ax_GetTol4ExtendUvParallelSurf(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ExtendUvParallelSurf", &AX_MODEL_SPECIAL_VALUES::dTol4ExtendUvParallelSurf, pdValue);
}

void ax_SetTol4ExtendUvParallelSurfNeighbor(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ExtendUvParallelSurfNeighbor", &AX_MODEL_SPECIAL_VALUES::dTol4ExtendUvParallelSurfNeighbor, dValue);
}

// Returns the neighbour's own field, even when it is at -1 and the tolerance without the Neighbor
// suffix has been set.
int ax_GetTol4ExtendUvParallelSurfNeighbor(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ExtendUvParallelSurfNeighbor", &AX_MODEL_SPECIAL_VALUES::dTol4ExtendUvParallelSurfNeighbor, pdValue);
}

void ax_SetTol4MergingSmallFace(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4MergingSmallFace", &AX_MODEL_SPECIAL_VALUES::dTol4MergingSmallFace, dValue);
}

int ax_GetTol4MergingSmallFace(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4MergingSmallFace", &AX_MODEL_SPECIAL_VALUES::dTol4MergingSmallFace, pdValue);
}

// Has a counterpart ending in Extended with its own field, so both setters are needed when both
// tolerances should change.
void ax_SetTol4ConnectingShortEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ConnectingShortEdge", &AX_MODEL_SPECIAL_VALUES::dTol4ConnectingShortEdge, dValue);
}

int ax_GetTol4ConnectingShortEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ConnectingShortEdge", &AX_MODEL_SPECIAL_VALUES::dTol4ConnectingShortEdge, pdValue);
}

// The scale is stored next to the tolerances and not applied to them. With dTol4MergingSmallFace
// at 0.01 and a scale of 2, ax_GetTol4MergingSmallFace still returns 0.01.
void ax_SetRelativeTolScale(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetRelativeTolScale", &AX_MODEL_SPECIAL_VALUES::dRelativeTolScale, dValue);
}

int ax_GetRelativeTolScale(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetRelativeTolScale", &AX_MODEL_SPECIAL_VALUES::dRelativeTolScale, pdValue);
}

// The face and edge maxima are independent and are not compared, so either may be the larger and
// the order of the two calls does not matter.
void ax_SetModelRelativeMergeTolMaxFace(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetModelRelativeMergeTolMaxFace", &AX_MODEL_SPECIAL_VALUES::dModelRelativeMergeTolMaxFace, dValue);
}

int ax_GetModelRelativeMergeTolMaxFace(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetModelRelativeMergeTolMaxFace", &AX_MODEL_SPECIAL_VALUES::dModelRelativeMergeTolMaxFace, pdValue);
}

void ax_SetModelRelativeMergeTolMaxEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetModelRelativeMergeTolMaxEdge", &AX_MODEL_SPECIAL_VALUES::dModelRelativeMergeTolMaxEdge, dValue);
}

int ax_GetModelRelativeMergeTolMaxEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetModelRelativeMergeTolMaxEdge", &AX_MODEL_SPECIAL_VALUES::dModelRelativeMergeTolMaxEdge, pdValue);
}

void ax_SetTol4ConnectingShortEdgeExtended(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ConnectingShortEdgeExtended", &AX_MODEL_SPECIAL_VALUES::dTol4ConnectingShortEdgeExtended, dValue);
}

// Reads the Extended field alone. A value given through ax_SetTol4ConnectingShortEdge does not
// show up here.
int ax_GetTol4ConnectingShortEdgeExtended(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ConnectingShortEdgeExtended", &AX_MODEL_SPECIAL_VALUES::dTol4ConnectingShortEdgeExtended, pdValue);
}

void ax_SetTolMergeFaceConnectingShortEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolMergeFaceConnectingShortEdge", &AX_MODEL_SPECIAL_VALUES::dTolMergeFaceConnectingShortEdge, dValue);
}

int ax_GetTolMergeFaceConnectingShortEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolMergeFaceConnectingShortEdge", &AX_MODEL_SPECIAL_VALUES::dTolMergeFaceConnectingShortEdge, pdValue);
}

// Holds a factor, which is kept apart from the tolerance in dTol4CalculatingUv3dGeometry. Storing
// the factor does not multiply that tolerance.
void ax_SetTolFactor4CalculatingUvGeometry(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolFactor4CalculatingUvGeometry", &AX_MODEL_SPECIAL_VALUES::dTolFactor4CalculatingUvGeometry, dValue);
}

int ax_GetTolFactor4CalculatingUvGeometry(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolFactor4CalculatingUvGeometry", &AX_MODEL_SPECIAL_VALUES::dTolFactor4CalculatingUvGeometry, pdValue);
}

void ax_SetTol4CalculatingUv3dGeometry(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4CalculatingUv3dGeometry", &AX_MODEL_SPECIAL_VALUES::dTol4CalculatingUv3dGeometry, dValue);
}

int ax_GetTol4CalculatingUv3dGeometry(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4CalculatingUv3dGeometry", &AX_MODEL_SPECIAL_VALUES::dTol4CalculatingUv3dGeometry, pdValue);
}

void ax_SetTolFactor4ApproximatingSurface(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolFactor4ApproximatingSurface", &AX_MODEL_SPECIAL_VALUES::dTolFactor4ApproximatingSurface, dValue);
}

int ax_GetTolFactor4ApproximatingSurface(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolFactor4ApproximatingSurface", &AX_MODEL_SPECIAL_VALUES::dTolFactor4ApproximatingSurface, pdValue);
}

// Like the other tolerances, this one can be taken back to the not set mark by passing -1; no
// separate function for clearing a single field is needed.
void ax_SetTolNarrowPatchCreation(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolNarrowPatchCreation", &AX_MODEL_SPECIAL_VALUES::dTolNarrowPatchCreation, dValue);
}

int ax_GetTolNarrowPatchCreation(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolNarrowPatchCreation", &AX_MODEL_SPECIAL_VALUES::dTolNarrowPatchCreation, pdValue);
}

// One of four radius fields, made up of Crv or Srf combined with Org or New. They share nothing,
// so changing the radius for all four cases takes four calls.
void ax_SetAvoidMinCurvatureRadiusCrvOrg(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAvoidMinCurvatureRadiusCrvOrg", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusCrvOrg, dValue);
}

int ax_GetAvoidMinCurvatureRadiusCrvOrg(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAvoidMinCurvatureRadiusCrvOrg", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusCrvOrg, pdValue);
}

void ax_SetAvoidMinCurvatureRadiusCrvNew(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAvoidMinCurvatureRadiusCrvNew", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusCrvNew, dValue);
}

// Gives the value for New curves; the Org value has to be asked for through its own getter.
int ax_GetAvoidMinCurvatureRadiusCrvNew(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAvoidMinCurvatureRadiusCrvNew", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusCrvNew, pdValue);
}

void ax_SetAvoidMinCurvatureRadiusSrfOrg(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAvoidMinCurvatureRadiusSrfOrg", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusSrfOrg, dValue);
}

int ax_GetAvoidMinCurvatureRadiusSrfOrg(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAvoidMinCurvatureRadiusSrfOrg", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusSrfOrg, pdValue);
}

void ax_SetAvoidMinCurvatureRadiusSrfNew(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAvoidMinCurvatureRadiusSrfNew", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusSrfNew, dValue);
}

int ax_GetAvoidMinCurvatureRadiusSrfNew(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAvoidMinCurvatureRadiusSrfNew", &AX_MODEL_SPECIAL_VALUES::dAvoidMinCurvatureRadiusSrfNew, pdValue);
}

// Despite the word Default in its name, this is a value stored in one model. It needs a model, and
// it leaves the constant starting block and other models unchanged.
void ax_SetTolCoincDefault(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolCoincDefault", &AX_MODEL_SPECIAL_VALUES::dTolCoincDefault, dValue);
}

int ax_GetTolCoincDefault(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolCoincDefault", &AX_MODEL_SPECIAL_VALUES::dTolCoincDefault, pdValue);
}

// The lower bound is not compared with the upper one. A lower bound of 0.5 with an upper bound of
// 0.1 is stored without an error, so a caller that changes both must keep them in order.
void ax_SetLowerBndTolCoincOrg(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetLowerBndTolCoincOrg", &AX_MODEL_SPECIAL_VALUES::dLowerBndTolCoincOrg, dValue);
}

int ax_GetLowerBndTolCoincOrg(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetLowerBndTolCoincOrg", &AX_MODEL_SPECIAL_VALUES::dLowerBndTolCoincOrg, pdValue);
}

// Narrowing the bounds does not adjust dTolCoincDefault. A default of 0.3 still reads as 0.3 after
// the upper bound has been set to 0.1.
void ax_SetUpperBndTolCoincOrg(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetUpperBndTolCoincOrg", &AX_MODEL_SPECIAL_VALUES::dUpperBndTolCoincOrg, dValue);
}

int ax_GetUpperBndTolCoincOrg(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetUpperBndTolCoincOrg", &AX_MODEL_SPECIAL_VALUES::dUpperBndTolCoincOrg, pdValue);
}

// The Move and Gap tolerances are set by separate calls, unlike the fit target pair, so a reader
// between the two calls would see one new and one old value.
void ax_SetFitEdgeVertexTolMove(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetFitEdgeVertexTolMove", &AX_MODEL_SPECIAL_VALUES::dFitEdgeVertexTolMove, dValue);
}

int ax_GetFitEdgeVertexTolMove(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetFitEdgeVertexTolMove", &AX_MODEL_SPECIAL_VALUES::dFitEdgeVertexTolMove, pdValue);
}

void ax_SetFitEdgeVertexTolGap(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetFitEdgeVertexTolGap", &AX_MODEL_SPECIAL_VALUES::dFitEdgeVertexTolGap, dValue);
}

int ax_GetFitEdgeVertexTolGap(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetFitEdgeVertexTolGap", &AX_MODEL_SPECIAL_VALUES::dFitEdgeVertexTolGap, pdValue);
}

// This ratio and the ones for sliver faces and self intersecting faces are three fields; none of
// them is derived from another.
void ax_SetRemoveShortEdgeSafeRatio(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetRemoveShortEdgeSafeRatio", &AX_MODEL_SPECIAL_VALUES::dRemoveShortEdgeSafeRatio, dValue);
}

int ax_GetRemoveShortEdgeSafeRatio(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetRemoveShortEdgeSafeRatio", &AX_MODEL_SPECIAL_VALUES::dRemoveShortEdgeSafeRatio, pdValue);
}

void ax_SetRemoveSliverFaceSafeRatio(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetRemoveSliverFaceSafeRatio", &AX_MODEL_SPECIAL_VALUES::dRemoveSliverFaceSafeRatio, dValue);
}

int ax_GetRemoveSliverFaceSafeRatio(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetRemoveSliverFaceSafeRatio", &AX_MODEL_SPECIAL_VALUES::dRemoveSliverFaceSafeRatio, pdValue);
}

void ax_SetDivideSelfIntFaceSafeRatio(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetDivideSelfIntFaceSafeRatio", &AX_MODEL_SPECIAL_VALUES::dDivideSelfIntFaceSafeRatio, dValue);
}

int ax_GetDivideSelfIntFaceSafeRatio(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetDivideSelfIntFaceSafeRatio", &AX_MODEL_SPECIAL_VALUES::dDivideSelfIntFaceSafeRatio, pdValue);
}

// Stores the length only. The matching tolerance lives in dTolDivideSpecificLenEdge and keeps its
// earlier value until its own setter is called.
void ax_SetLength4DivideEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetLength4DivideEdge", &AX_MODEL_SPECIAL_VALUES::dLength4DivideEdge, dValue);
}

int ax_GetLength4DivideEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetLength4DivideEdge", &AX_MODEL_SPECIAL_VALUES::dLength4DivideEdge, pdValue);
}

void ax_SetTolDivideSpecificLenEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolDivideSpecificLenEdge", &AX_MODEL_SPECIAL_VALUES::dTolDivideSpecificLenEdge, dValue);
}

int ax_GetTolDivideSpecificLenEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolDivideSpecificLenEdge", &AX_MODEL_SPECIAL_VALUES::dTolDivideSpecificLenEdge, pdValue);
}

void ax_SetTol4RemoveDegenSurface(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4RemoveDegenSurface", &AX_MODEL_SPECIAL_VALUES::dTol4RemoveDegenSurface, dValue);
}

int ax_GetTol4RemoveDegenSurface(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4RemoveDegenSurface", &AX_MODEL_SPECIAL_VALUES::dTol4RemoveDegenSurface, pdValue);
}

void ax_SetTolFitSurfNearlyFullBnd(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolFitSurfNearlyFullBnd", &AX_MODEL_SPECIAL_VALUES::dTolFitSurfNearlyFullBnd, dValue);
}

int ax_GetTolFitSurfNearlyFullBnd(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolFitSurfNearlyFullBnd", &AX_MODEL_SPECIAL_VALUES::dTolFitSurfNearlyFullBnd, pdValue);
}

void ax_SetTolAvoidSmallPatchBoundary(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolAvoidSmallPatchBoundary", &AX_MODEL_SPECIAL_VALUES::dTolAvoidSmallPatchBoundary, dValue);
}

int ax_GetTolAvoidSmallPatchBoundary(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolAvoidSmallPatchBoundary", &AX_MODEL_SPECIAL_VALUES::dTolAvoidSmallPatchBoundary, pdValue);
}

// An integer among neighbouring doubles, so its getter takes an int32_t pointer. The number is
// stored without counting or removing any loops in the model.
void ax_SetMaxNumInnerLoop(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetMaxNumInnerLoop", &AX_MODEL_SPECIAL_VALUES::iMaxNumInnerLoop, iValue);
}

int ax_GetMaxNumInnerLoop(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetMaxNumInnerLoop", &AX_MODEL_SPECIAL_VALUES::iMaxNumInnerLoop, piValue);
}

void ax_SetTolCheckClosedFace(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolCheckClosedFace", &AX_MODEL_SPECIAL_VALUES::dTolCheckClosedFace, dValue);
}

int ax_GetTolCheckClosedFace(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolCheckClosedFace", &AX_MODEL_SPECIAL_VALUES::dTolCheckClosedFace, pdValue);
}

void ax_SetTol4ApxTinyEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ApxTinyEdge", &AX_MODEL_SPECIAL_VALUES::dTol4ApxTinyEdge, dValue);
}

int ax_GetTol4ApxTinyEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ApxTinyEdge", &AX_MODEL_SPECIAL_VALUES::dTol4ApxTinyEdge, pdValue);
}

void ax_SetTol4ApxCurveIntoAnalytic(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTol4ApxCurveIntoAnalytic", &AX_MODEL_SPECIAL_VALUES::dTol4ApxCurveIntoAnalytic, dValue);
}

int ax_GetTol4ApxCurveIntoAnalytic(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTol4ApxCurveIntoAnalytic", &AX_MODEL_SPECIAL_VALUES::dTol4ApxCurveIntoAnalytic, pdValue);
}

// This tolerance and iFlagWriteInfoCurveMove are set apart from each other. Giving a tolerance
// does not switch the flag on, and clearing the flag does not erase the tolerance.
void ax_SetTolWriteInfoCurveMove(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolWriteInfoCurveMove", &AX_MODEL_SPECIAL_VALUES::dTolWriteInfoCurveMove, dValue);
}

int ax_GetTolWriteInfoCurveMove(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolWriteInfoCurveMove", &AX_MODEL_SPECIAL_VALUES::dTolWriteInfoCurveMove, pdValue);
}

// Works the same way beside iFlagQuitMovingIsolatedEdge: the number and the flag are stored
// separately, and a caller who wants to change both makes two calls.
void ax_SetTolQuitMovingIsolatedEdge(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolQuitMovingIsolatedEdge", &AX_MODEL_SPECIAL_VALUES::dTolQuitMovingIsolatedEdge, dValue);
}

int ax_GetTolQuitMovingIsolatedEdge(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolQuitMovingIsolatedEdge", &AX_MODEL_SPECIAL_VALUES::dTolQuitMovingIsolatedEdge, pdValue);
}

// The angle is neither wrapped into a range nor converted between degrees and radians. A value of
// 400 comes back as 400, so the caller must already use the unit that readers of the field expect.
void ax_SetAngleLimitToDivideRevolution(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAngleLimitToDivideRevolution", &AX_MODEL_SPECIAL_VALUES::dAngleLimitToDivideRevolution, dValue);
}

int ax_GetAngleLimitToDivideRevolution(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAngleLimitToDivideRevolution", &AX_MODEL_SPECIAL_VALUES::dAngleLimitToDivideRevolution, pdValue);
}

// Curves and surfaces have their own data reduction tolerances, so this value does not carry over
// to dTolApxSrfForDataReduction.
void ax_SetTolApxCrvForDataReduction(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolApxCrvForDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolApxCrvForDataReduction, dValue);
}

int ax_GetTolApxCrvForDataReduction(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolApxCrvForDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolApxCrvForDataReduction, pdValue);
}

void ax_SetTolApxSrfForDataReduction(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolApxSrfForDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolApxSrfForDataReduction, dValue);
}

int ax_GetTolApxSrfForDataReduction(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolApxSrfForDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolApxSrfForDataReduction, pdValue);
}

void ax_SetTolGapAvoidInDataReduction(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolGapAvoidInDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolGapAvoidInDataReduction, dValue);
}

int ax_GetTolGapAvoidInDataReduction(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolGapAvoidInDataReduction", &AX_MODEL_SPECIAL_VALUES::dTolGapAvoidInDataReduction, pdValue);
}

void ax_SetTolKnotToAvoidSmallGap(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolKnotToAvoidSmallGap", &AX_MODEL_SPECIAL_VALUES::dTolKnotToAvoidSmallGap, dValue);
}

int ax_GetTolKnotToAvoidSmallGap(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolKnotToAvoidSmallGap", &AX_MODEL_SPECIAL_VALUES::dTolKnotToAvoidSmallGap, pdValue);
}

void ax_SetLimitSurfMoveInRecalc(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetLimitSurfMoveInRecalc", &AX_MODEL_SPECIAL_VALUES::dLimitSurfMoveInRecalc, dValue);
}

int ax_GetLimitSurfMoveInRecalc(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetLimitSurfMoveInRecalc", &AX_MODEL_SPECIAL_VALUES::dLimitSurfMoveInRecalc, pdValue);
}

// The ratio is held by itself. The angle tolerances elsewhere in the block read the same before
// and after this call.
void ax_SetRatioForAngleTolToConnectTanCrv(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetRatioForAngleTolToConnectTanCrv", &AX_MODEL_SPECIAL_VALUES::dRatioForAngleTolToConnectTanCrv, dValue);
}

int ax_GetRatioForAngleTolToConnectTanCrv(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetRatioForAngleTolToConnectTanCrv", &AX_MODEL_SPECIAL_VALUES::dRatioForAngleTolToConnectTanCrv, pdValue);
}

void ax_SetTolFactor4ApxCurveIntoLine(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetTolFactor4ApxCurveIntoLine", &AX_MODEL_SPECIAL_VALUES::dTolFactor4ApxCurveIntoLine, dValue);
}

int ax_GetTolFactor4ApxCurveIntoLine(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetTolFactor4ApxCurveIntoLine", &AX_MODEL_SPECIAL_VALUES::dTolFactor4ApxCurveIntoLine, pdValue);
}

void ax_SetAngleTolCheckNearlyClosedSurf(_AX_MODEL* pzModel, double dValue)
{
    SetValue(pzModel, "ax_SetAngleTolCheckNearlyClosedSurf", &AX_MODEL_SPECIAL_VALUES::dAngleTolCheckNearlyClosedSurf, dValue);
}

int ax_GetAngleTolCheckNearlyClosedSurf(const _AX_MODEL* pzModel, double* pdValue)
{
    return GetValue(pzModel, "ax_GetAngleTolCheckNearlyClosedSurf", &AX_MODEL_SPECIAL_VALUES::dAngleTolCheckNearlyClosedSurf, pdValue);
}

// From here on the fields are int32_t flags. They use the same template as the tolerances, so any
// integer is accepted, and which values count as on or off is decided by the code that reads them.
void ax_SetFlagToSuppressUvcFitting(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToSuppressUvcFitting", &AX_MODEL_SPECIAL_VALUES::iFlagToSuppressUvcFitting, iValue);
}

int ax_GetFlagToSuppressUvcFitting(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToSuppressUvcFitting", &AX_MODEL_SPECIAL_VALUES::iFlagToSuppressUvcFitting, piValue);
}

void ax_SetFlagToCheckSmallEdgeInMergeFace(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToCheckSmallEdgeInMergeFace", &AX_MODEL_SPECIAL_VALUES::iFlagToCheckSmallEdgeInMergeFace, iValue);
}

int ax_GetFlagToCheckSmallEdgeInMergeFace(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToCheckSmallEdgeInMergeFace", &AX_MODEL_SPECIAL_VALUES::iFlagToCheckSmallEdgeInMergeFace, piValue);
}

// Its near twin for AdjustVertex is a separate flag, so switching fit curve approximation in one
// case leaves the other case unchanged.
void ax_SetFlagToApproximateFitCurveInHealByExtension(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToApproximateFitCurveInHealByExtension", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateFitCurveInHealByExtension, iValue);
}

int ax_GetFlagToApproximateFitCurveInHealByExtension(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToApproximateFitCurveInHealByExtension", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateFitCurveInHealByExtension, piValue);
}

void ax_SetFlagToApproximateFitCurveInAdjustVertex(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToApproximateFitCurveInAdjustVertex", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateFitCurveInAdjustVertex, iValue);
}

int ax_GetFlagToApproximateFitCurveInAdjustVertex(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToApproximateFitCurveInAdjustVertex", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateFitCurveInAdjustVertex, piValue);
}

void ax_SetFlagToAddPropertyForCurveApxAnalytic(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToAddPropertyForCurveApxAnalytic", &AX_MODEL_SPECIAL_VALUES::iFlagToAddPropertyForCurveApxAnalytic, iValue);
}

int ax_GetFlagToAddPropertyForCurveApxAnalytic(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToAddPropertyForCurveApxAnalytic", &AX_MODEL_SPECIAL_VALUES::iFlagToAddPropertyForCurveApxAnalytic, piValue);
}

void ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToReturnErrorWhenVtxCalcNotConverged", &AX_MODEL_SPECIAL_VALUES::iFlagToReturnErrorWhenVtxCalcNotConverged, iValue);
}

// The flag affects nothing in this getter's own result. The return code still reports only whether
// the read worked, and the flag's value arrives through piValue.
int ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToReturnErrorWhenVtxCalcNotConverged", &AX_MODEL_SPECIAL_VALUES::iFlagToReturnErrorWhenVtxCalcNotConverged, piValue);
}

void ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop", &AX_MODEL_SPECIAL_VALUES::iFlagToUseOldRoutineToInsertCurveIntoBadLoop, iValue);
}

int ax_GetFlagToUseOldRoutineToInsertCurveIntoBadLoop(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToUseOldRoutineToInsertCurveIntoBadLoop", &AX_MODEL_SPECIAL_VALUES::iFlagToUseOldRoutineToInsertCurveIntoBadLoop, piValue);
}

// Storing the flag does no cleaning by itself; the model's block changes in this one field and
// nowhere else.
void ax_SetFlagToCleanInMergeShortCurveConnectExtended(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToCleanInMergeShortCurveConnectExtended", &AX_MODEL_SPECIAL_VALUES::iFlagToCleanInMergeShortCurveConnectExtended, iValue);
}

int ax_GetFlagToCleanInMergeShortCurveConnectExtended(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToCleanInMergeShortCurveConnectExtended", &AX_MODEL_SPECIAL_VALUES::iFlagToCleanInMergeShortCurveConnectExtended, piValue);
}

void ax_SetFlagToFitWithSmallTolForAnalyticSurface(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToFitWithSmallTolForAnalyticSurface", &AX_MODEL_SPECIAL_VALUES::iFlagToFitWithSmallTolForAnalyticSurface, iValue);
}

int ax_GetFlagToFitWithSmallTolForAnalyticSurface(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToFitWithSmallTolForAnalyticSurface", &AX_MODEL_SPECIAL_VALUES::iFlagToFitWithSmallTolForAnalyticSurface, piValue);
}

void ax_SetFlagToSpecifyMarginInTrimSurf(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToSpecifyMarginInTrimSurf", &AX_MODEL_SPECIAL_VALUES::iFlagToSpecifyMarginInTrimSurf, iValue);
}

int ax_GetFlagToSpecifyMarginInTrimSurf(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToSpecifyMarginInTrimSurf", &AX_MODEL_SPECIAL_VALUES::iFlagToSpecifyMarginInTrimSurf, piValue);
}

// Independent of iFlagToSpecifyMarginInTrimSurf. Both trimming flags may be nonzero together, and
// no combination is rejected here.
void ax_SetFlagToTrimSurfPreciselyAboutRotationDir(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToTrimSurfPreciselyAboutRotationDir", &AX_MODEL_SPECIAL_VALUES::iFlagToTrimSurfPreciselyAboutRotationDir, iValue);
}

int ax_GetFlagToTrimSurfPreciselyAboutRotationDir(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToTrimSurfPreciselyAboutRotationDir", &AX_MODEL_SPECIAL_VALUES::iFlagToTrimSurfPreciselyAboutRotationDir, piValue);
}

void ax_SetFlagNoFillHoleInRemoveSliverFace(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagNoFillHoleInRemoveSliverFace", &AX_MODEL_SPECIAL_VALUES::iFlagNoFillHoleInRemoveSliverFace, iValue);
}

int ax_GetFlagNoFillHoleInRemoveSliverFace(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagNoFillHoleInRemoveSliverFace", &AX_MODEL_SPECIAL_VALUES::iFlagNoFillHoleInRemoveSliverFace, piValue);
}

// Only records the choice; this call writes no information itself. dTolWriteInfoCurveMove is left
// as it was and can be set before or after.
void ax_SetFlagWriteInfoCurveMove(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagWriteInfoCurveMove", &AX_MODEL_SPECIAL_VALUES::iFlagWriteInfoCurveMove, iValue);
}

int ax_GetFlagWriteInfoCurveMove(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagWriteInfoCurveMove", &AX_MODEL_SPECIAL_VALUES::iFlagWriteInfoCurveMove, piValue);
}

void ax_SetFlagQuitMovingIsolatedEdge(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagQuitMovingIsolatedEdge", &AX_MODEL_SPECIAL_VALUES::iFlagQuitMovingIsolatedEdge, iValue);
}

int ax_GetFlagQuitMovingIsolatedEdge(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagQuitMovingIsolatedEdge", &AX_MODEL_SPECIAL_VALUES::iFlagQuitMovingIsolatedEdge, piValue);
}

void ax_SetFlagWriteModificationLog(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagWriteModificationLog", &AX_MODEL_SPECIAL_VALUES::iFlagWriteModificationLog, iValue);
}

// A caller testing this flag should look at the code first: on 1 or 2, *piValue has not been
// written and says nothing about the model.
int ax_GetFlagWriteModificationLog(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagWriteModificationLog", &AX_MODEL_SPECIAL_VALUES::iFlagWriteModificationLog, piValue);
}

void ax_SetFlagToAvoidCreatingSmallElement(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToAvoidCreatingSmallElement", &AX_MODEL_SPECIAL_VALUES::iFlagToAvoidCreatingSmallElement, iValue);
}

int ax_GetFlagToAvoidCreatingSmallElement(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToAvoidCreatingSmallElement", &AX_MODEL_SPECIAL_VALUES::iFlagToAvoidCreatingSmallElement, piValue);
}

// Repeating the call simply overwrites the earlier value. Flags are not counted or combined, so
// setting 1 twice and then 0 leaves 0.
void ax_SetFlagToExtendSurfInRemovingEdge(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToExtendSurfInRemovingEdge", &AX_MODEL_SPECIAL_VALUES::iFlagToExtendSurfInRemovingEdge, iValue);
}

int ax_GetFlagToExtendSurfInRemovingEdge(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToExtendSurfInRemovingEdge", &AX_MODEL_SPECIAL_VALUES::iFlagToExtendSurfInRemovingEdge, piValue);
}

void ax_SetFlagToSkipShellInterfereInSeparatingOuterShell(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToSkipShellInterfereInSeparatingOuterShell", &AX_MODEL_SPECIAL_VALUES::iFlagToSkipShellInterfereInSeparatingOuterShell, iValue);
}

int ax_GetFlagToSkipShellInterfereInSeparatingOuterShell(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToSkipShellInterfereInSeparatingOuterShell", &AX_MODEL_SPECIAL_VALUES::iFlagToSkipShellInterfereInSeparatingOuterShell, piValue);
}

// This flag and iFlagToConvertToNX do not exclude each other. Setting one does not clear the
// other, so a caller switching between them has to reset the old one itself.
void ax_SetFlagToConvertFromProeToProe(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToConvertFromProeToProe", &AX_MODEL_SPECIAL_VALUES::iFlagToConvertFromProeToProe, iValue);
}

int ax_GetFlagToConvertFromProeToProe(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToConvertFromProeToProe", &AX_MODEL_SPECIAL_VALUES::iFlagToConvertFromProeToProe, piValue);
}

void ax_SetFlagToConvertToNX(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToConvertToNX", &AX_MODEL_SPECIAL_VALUES::iFlagToConvertToNX, iValue);
}

int ax_GetFlagToConvertToNX(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToConvertToNX", &AX_MODEL_SPECIAL_VALUES::iFlagToConvertToNX, piValue);
}

void ax_SetFlagToModifyPlaneSizeMinimally(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToModifyPlaneSizeMinimally", &AX_MODEL_SPECIAL_VALUES::iFlagToModifyPlaneSizeMinimally, iValue);
}

int ax_GetFlagToModifyPlaneSizeMinimally(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToModifyPlaneSizeMinimally", &AX_MODEL_SPECIAL_VALUES::iFlagToModifyPlaneSizeMinimally, piValue);
}

// The flag belongs to the one model passed in. Other models keep their own value, so the setting
// has to be repeated for each model that needs it.
void ax_SetFlagToAvoidIncreasingVSGap(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToAvoidIncreasingVSGap", &AX_MODEL_SPECIAL_VALUES::iFlagToAvoidIncreasingVSGap, iValue);
}

int ax_GetFlagToAvoidIncreasingVSGap(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToAvoidIncreasingVSGap", &AX_MODEL_SPECIAL_VALUES::iFlagToAvoidIncreasingVSGap, piValue);
}

void ax_SetFlagToBreakFaceInAvoidingSpherePole(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToBreakFaceInAvoidingSpherePole", &AX_MODEL_SPECIAL_VALUES::iFlagToBreakFaceInAvoidingSpherePole, iValue);
}

int ax_GetFlagToBreakFaceInAvoidingSpherePole(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToBreakFaceInAvoidingSpherePole", &AX_MODEL_SPECIAL_VALUES::iFlagToBreakFaceInAvoidingSpherePole, piValue);
}

// Recording the flag does not go back over data already in the model; only code that reads the
// field after this call can see the new value.
void ax_SetFlagToApproximateAnalyticInReadQox(_AX_MODEL* pzModel, int32_t iValue)
{
    SetValue(pzModel, "ax_SetFlagToApproximateAnalyticInReadQox", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateAnalyticInReadQox, iValue);
}

// As with the other flags, after ax_InitializeSpecialToleranceAndFlag this returns the struct's
// starting value, not the last one that was set.
int ax_GetFlagToApproximateAnalyticInReadQox(const _AX_MODEL* pzModel, int32_t* piValue)
{
    return GetValue(pzModel, "ax_GetFlagToApproximateAnalyticInReadQox", &AX_MODEL_SPECIAL_VALUES::iFlagToApproximateAnalyticInReadQox, piValue);
}
