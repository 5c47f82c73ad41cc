/*
 * Makes curve elements from NURBS records and fits records read from a file to curves that exist
 * already. ax_crecrv and ax_crecrv2 scale the record by the model unit and pass it to
 * ax_CreateCurve2, while ax_CreateCurve goes there unscaled; the variants with a colour id first
 * turn it into a material colour. ax_CreateCurve2 prepares the knots, allocates and locks the
 * element, stores the geometry and sets the display values. ax_AdaptCurveToVuqAfterDeserialize
 * runs the same scaling and preparation, but stores into the given curve. The three that handle
 * records directly need the model's calculation tolerances on the thread before any NURBS work.
 */
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"

#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_NewElementDisplay.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "nurbs/zb/zb_transform.h"

#include <cmath>

using mox::KxmSmartPtr;

namespace {

// The values 11 and 12 occur twice: they mean the knot step and the allocation in the functions
// that handle the record, but the colour and the next call in the variants with a colour id. A
// code can be read only together with the function that returned it.
enum : int {
    AX_CRV_RC_NULL = 1,
    AX_CRV_RC_TOLERANCES = 2,
    AX_CRV_RC_TERMINAL = 11,
    AX_CRV_RC_ALLOCATE = 12,
    AX_CRV_RC_STORE = 13,
    AX_CRV_RC_COLOR = 11,
    AX_CRV_RC_NEXT = 12,
    AX_CRV_RC_EXCEPTION = 99,
};

// The thread's NURBS tolerances are the model's calculation tolerances
// while a curve is made.
class st_ThreadTolerances {
public:
    // False without model tolerances (or when the library refuses them).
    bool SetFromModel(double adTol[3])
    {
        // adTol is filled before the thread's tolerances are set, so the callers use the same
        // three values for their own comparisons.
        return ax_GetModelCalcTolerances(ax_GetModel(), adTol) == 0 && m_zSaved.Set(adTol);
    }

private:
    // Held as a member to tie the setting to the life of the enclosing object, which the callers
    // keep on the stack until they return.
    gmThreadTolerances m_zSaved;
};

// Each setter is paired with its name, which comes back through acCallee for the error text.
const vuq::st_DisplaySetters s_zCurveDisplay = {ax_SetCurveDispAttr, "ax_SetCurveDispAttr", ax_SetCurveMaterialColor,
                                                 "ax_SetCurveMaterialColor"};

// Owns a record and frees it on every way out, exceptions included. It is handed on by pointer,
// because two objects holding the same record would free it twice.
struct st_Record {
    NW_CURVE* p = nullptr;
    ~st_Record() { nwFreNbs(&p); }
};

// Knots mapped affinely onto [0, 1]; a curve of no length in its knots
// is left alone.
void st_NormalizeCurve(NW_CURVE* pz)
{
    // Order plus control points is the number of knots: order 2 with 3 points has 5. Knots 2 2 4 6
    // 6 then give a = 2 and b = 6 and become 0 0 0.5 1 1.
    const int32_t n = pz->mord + pz->ncpnt;
    const double a = pz->knot[0], b = pz->knot[n - 1];
    // Written as !(b > a) so that a NaN knot also ends here instead of entering the division. A
    // curve already on [0, 1] returns too and keeps its cached data.
    if (!(b > a) || (a == 0.0 && b == 1.0))
        return;
    // Relies on a and b being copies: the first pass overwrites knot[0], which a was read from.
    for (int32_t k = 0; k < n; ++k)
        pz->knot[k] = (pz->knot[k] - a) / (b - a);
    // Data cached for the old knots no longer fits the new ones.
    nwFreeCachedData2(pz, 0);
}

// A copy scaled by the unit about the origin, or null when the unit is 1
// within the underflow tolerance. False when the scaling failed.
bool st_ScaledByUnit(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzScaled)
{
    *ppzScaled = nullptr;
    double dUnit = 1.0;
    if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
        return false;
    // True with a null output tells the caller to go on with the original record.
    if (std::fabs(1.0 - dUnit) <= adTol[1])
        return true;
    // The scaling works in place, so it gets a copy and the caller's record keeps its size.
    if (nwCpyNbs(pzCurve, ppzScaled) != 0)
        return false;
    // The unit on the first three diagonal places and 1 on the last scale x, y and z alike: with a
    // unit of 1000 the point (1, 2, 3) becomes (1000, 2000, 3000).
    const double adM[16] = {dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, dUnit, 0, 0, 0, 0, 1};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwMtxNbs(&zTol, adM, *ppzScaled) != 0) {
        nwFreNbs(ppzScaled);
        return false;
    }
    return true;
}

// The record to store: clamped and normalised (a copy or the record).
int st_PrepareRecord(NW_CURVE* pzCurve, st_Record* pzCopy, NW_CURVE** ppzUse)
{
    int bCopied = 0;
    // A copy exists only if the end knots had to be changed. It belongs to pzCopy, which must
    // therefore outlive the use of *ppzUse.
    if (st_DuplicateKnotTerminal(pzCurve, &bCopied, &pzCopy->p) != 0)
        return AX_CRV_RC_TERMINAL;
    *ppzUse = bCopied != 0 ? pzCopy->p : pzCurve;
    // Works in place: when no copy was made, it is the caller's own record whose knots are mapped
    // to [0, 1].
    st_NormalizeCurve(*ppzUse);
    return 0;
}

} // namespace

// Hands out a copy only when the end knots needed duplicating; the caller then owns it. Otherwise
// *pbCopied is 0, *ppzCopy is not written, and the given record is to be used as it is.
int st_DuplicateKnotTerminal(NW_CURVE* pzCurve, int* pbCopied, NW_CURVE** ppzCopy)
{
    static const char* const acName = "st_DuplicateKnotTerminal";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CRV_RC_EXCEPTION), [&] {
        if (pzCurve == nullptr || pbCopied == nullptr || ppzCopy == nullptr)
            return ax_Fail(acName, AX_CRV_RC_NULL, "NULL pointer");
        *pbCopied = 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ax_GetTol");
        int bModified = 0;
        NW_CURVE* pzCopy = nullptr;
        if (gm_PrepareNbcDuplicatedTerminalKnot(adTol, pzCurve, &bModified, &pzCopy) != 0) {
            // The library call may have made a copy before it failed, so it is freed here and not
            // handed out.
            nwFreNbs(&pzCopy);
            return ax_Fail(acName, AX_CRV_RC_TERMINAL, "gm_PrepareNbcDuplicatedTerminalKnot");
        }
        if (bModified != 0) {
            *pbCopied = 1;
            *ppzCopy = pzCopy;
        }
        return 0;
    });
}

int ax_CreateCurve2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
                    int iDegenerate, NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve)
{
    static const char* const acName = "ax_CreateCurve2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CRV_RC_EXCEPTION), [&] {
        if (pzCurve == nullptr)
            return ax_Fail(acName, AX_CRV_RC_NULL, "NULL pointer");
        // Stays in force to the end of the block, so preparing and storing work with the same
        // tolerances.
        st_ThreadTolerances zTolerances;
        double adTol[3];
        if (!zTolerances.SetFromModel(adTol))
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ax_GetTol");
        // Declared outside the preparation because pzUse may point into it until the geometry is
        // stored.
        st_Record zCopy;
        NW_CURVE* pzUse = nullptr;
        if (st_PrepareRecord(pzCurve, &zCopy, &pzUse) != 0)
            return ax_Fail(acName, AX_CRV_RC_TERMINAL, "st_DuplicateKnotTerminal");
        KxmSmartPtr<mox::KxmBrepCurve> pz;
        // The order of the tests matters: the lock is tried only on a curve that was allocated and
        // is not null. Success leaves the curve locked; only the failure paths below unlock it.
        if (ax_AllocateCurve(&pz) != 0 || pz.IsNull() || ax_LockElement(pz) != 0)
            return ax_Fail(acName, AX_CRV_RC_ALLOCATE, "ax_AllocateCurve");
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pz);
        if (ax_UpdateCurveGeometry(pzHandle, pzUse) != 0) {
            // A curve that cannot hold its geometry goes again.
            ax_UnlockElement(pz);
            return ax_Fail(acName, AX_CRV_RC_STORE, "ax_UpdateCurveGeometry");
        }
        const char* acCallee = nullptr;
        // A failing setter's own code is returned, with its name in acCallee. The curve is given
        // up even though its geometry was stored.
        if (const int iRc = vuq::st_SetNewElementDisplay(pzHandle,
                                                         {{AX_CURVE_DISP_LAYER, iLayer},
                                                          {AX_CURVE_DISP_DISPLAY, iDisplay},
                                                          {AX_CURVE_DISP_PICK, iPick},
                                                          {AX_CURVE_DISP_LINE_TYPE, iLineType},
                                                          {AX_CURVE_DISP_LINE_WIDTH, iLineWidth}},
                                                         zColor, s_zCurveDisplay, &acCallee)) {
            ax_UnlockElement(pz);
            return ax_Fail(acName, iRc, acCallee);
        }
        // A negative value that no real length can take.
        pz->SetLengthForVuqInternalUse(0, -1.0);
        pz->SetUserValueForVuqInternalUse(0, 0);
        pz->SetUserValueForVuqInternalUse(1, 0);
        pz->SetDegenerateForVuqInternalUse(iDegenerate);
        // Written last, so a failed call leaves the caller's variable unchanged. A null output is
        // allowed, and the curve is made all the same.
        if (ppzCurve != nullptr)
            *ppzCurve = pzHandle;
        return 0;
    });
}

int ax_crecrv2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
               int iDegenerate, NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve)
{
    static const char* const acName = "ax_crecrv2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CRV_RC_EXCEPTION), [&] {
        if (pzCurve == nullptr)
            return ax_Fail(acName, AX_CRV_RC_NULL, "NULL pointer");
        st_ThreadTolerances zTolerances;
        double adTol[3];
        if (!zTolerances.SetFromModel(adTol))
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ax_GetTol");
        // Holds the scaled copy until ax_CreateCurve2 has returned. With a unit of 1 it stays
        // empty and the caller's record is passed on, whose knots may then be normalised in place.
        st_Record zScaled;
        if (!st_ScaledByUnit(adTol, pzCurve, &zScaled.p))
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ac_SclNbsCrv");
        const int iRc = ax_CreateCurve2(iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iDegenerate,
                                        zScaled.p != nullptr ? zScaled.p : pzCurve, ppzCurve);
        // The callee's code is returned unchanged, so a failure to store the geometry is still 13
        // here.
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_CreateCurve2");
        return 0;
    });
}

// Every failure of ax_CreateCurve2 becomes 12, so the 13 of a failed store cannot be told from a
// failed allocation by the code; the error log has the inner entry.
int ax_CreateCurve(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iDegenerate,
                   NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve)
{
    static const char* const acName = "ax_CreateCurve";
    AX_MATERIAL_COLOR zColor{};
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
        return ax_Fail(acName, AX_CRV_RC_COLOR, "ax_ConvertQox2ColorIdToMaterialColor");
    if (ax_CreateCurve2(iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iDegenerate, pzCurve, ppzCurve) != 0)
        return ax_Fail(acName, AX_CRV_RC_NEXT, "ax_CreateCurve2");
    return 0;
}

// Goes through ax_crecrv2, so unlike in ax_CreateCurve the record is scaled by the model unit
// first. The colour is converted before that, and a bad colour id therefore makes no curve.
int ax_crecrv(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iDegenerate,
              NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve)
{
    static const char* const acName = "ax_crecrv";
    AX_MATERIAL_COLOR zColor{};
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
        return ax_Fail(acName, AX_CRV_RC_COLOR, "ax_ConvertQox2ColorIdToMaterialColor");
    if (ax_crecrv2(iLayer, iDisplay, iPick, zColor, iLineType, iLineWidth, iDegenerate, pzCurve, ppzCurve) != 0)
        return ax_Fail(acName, AX_CRV_RC_NEXT, "ax_crecrv2");
    return 0;
}

// The curve exists already and belongs to the caller, so a failure neither unlocks nor removes it.
// The record may be the curve's own or a separate one.
int ax_AdaptCurveToVuqAfterDeserialize(const KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, int iDegenerate,
                                       NW_CURVE* pzRecord)
{
    static const char* const acName = "ax_AdaptCurveToVuqAfterDeserialize";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CRV_RC_EXCEPTION), [&] {
        if (pzCurve.IsNull() || pzRecord == nullptr)
            return ax_Fail(acName, AX_CRV_RC_NULL, "NULL pointer");
        st_ThreadTolerances zTolerances;
        double adTol[3];
        if (!zTolerances.SetFromModel(adTol))
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ax_GetTol");
        st_Record zScaled;
        if (!st_ScaledByUnit(adTol, pzRecord, &zScaled.p))
            return ax_Fail(acName, AX_CRV_RC_TOLERANCES, "ac_SclNbsCrv");
        NW_CURVE* pzUse = zScaled.p != nullptr ? zScaled.p : pzRecord;
        // A second holder beside zScaled, since the knot step may copy the scaled copy again and
        // both must be freed.
        st_Record zCopy;
        // pzUse is both input and output: it goes in by value and comes back as the copy, or
        // unchanged if none was needed.
        if (st_PrepareRecord(pzUse, &zCopy, &pzUse) != 0)
            return ax_Fail(acName, AX_CRV_RC_TERMINAL, "st_DuplicateKnotTerminal");
        AX_ELEMENT* pzHandle = vuq::st_HandleOf(pzCurve);
        // If neither step copied and the record is the curve's own, the normalisation has already
        // changed it in place, and storing it would replace the record with itself. Any other
        // record has to be stored.
        if (pzUse != pzCurve->GetCurveForVuqInternalUse() && ax_UpdateCurveGeometry(pzHandle, pzUse) != 0)
            return ax_Fail(acName, AX_CRV_RC_STORE, "ax_UpdateCurveGeometry");
        pzCurve->SetDegenerateForVuqInternalUse(iDegenerate);
        return 0;
    });
}
