/*
 * Enters the elements of a mox CompRep into the index tables of its vuq body, with an id for each,
 * and after a load also brings their NURBS curves and surfaces into the form the vuq layer takes.
 * AdaptCompRep makes the body current and goes from vertices up to volumes, then to polygon
 * volumes and attributes. Edges, faces and volumes descend into what they refer to, so one element
 * can be reached by several paths; st_RegistrationOf tells whether it is already in its table. Ids
 * and tables are looked up in the current body, which is shared state and must be right before an
 * id is drawn.
 */
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"

#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/element_ops/brep_records/ax_RecoverOpenLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/element_ops/brep_records/ax_ShutUvcIntoSurfaceParameter.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/element_ops/brep_records/ax_ModifyBodyBrepEntitiesAfterReadingQox.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Values of the NURBS flags that are not set.
const int FLAG_UNSET = -1;

// A copy made by st_ModifyIrregularNbc, freed on every way out.
struct st_CurveCopy {
    // Stays null when no copy was made. Keep the struct a local and hand out only the address of
    // p: a copied struct would free the same curve twice.
    NW_CURVE* p = nullptr;
    ~st_CurveCopy() { nwFreNbs(&p); }
};

// Whether the weights of a curve differ from 1 by more than dTol; false
// when a weight cannot be read.
bool st_CurveRationalByWeight(double dTol, const NW_CURVE* pzCurve, int* piRational)
{
    int n = 0;
    // A failure here leaves *piRational as it was, while one in the loop leaves 0 in it, so the
    // value counts only when the function returns true.
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        return false;
    *piRational = 0;
    // Stops at the first weight that is off. With dTol 0.001 and weights 1, 0.7, 1 the second
    // gives 0.3 > 0.001, so the flag is 1 and the third is not read. A curve with no control
    // points gives 0.
    for (int i = 0; i < n && *piRational == 0; ++i) {
        double w = 1.0;
        if (ac_GetNbcWeight(pzCurve, i, &w) != 0)
            return false;
        if (std::fabs(w - 1.0) > dTol)
            *piRational = 1;
    }
    return true;
}

// Whether the weights of a surface really vary along u and along v: along
// u when two weights of one v row differ by more than dTol times the row's
// first, and likewise along v. Equal weights other than 1 count as rational
// in both. False when a weight cannot be read; the flags stored stay.
bool st_SurfaceRationalByWeight(double dTol, const NF_SURFACE* pzSurface, int* piU, int* piV)
{
    int nU = 0, nV = 0;
    if (ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0 || ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0)
        return false;
    // The weight is the fourth value of a control point; the first three are not needed here.
    auto weight = [&](int i, int j, double* pd) {
        double ad[4];
        if (ac_GetNbfCntrolPoint(pzSurface, i, j, ad) != 0)
            return false;
        *pd = ad[3];
        return true;
    };
    int iU = 0, iV = 0;
    // Each v row is compared with its own first weight, because one row can be constant while
    // another varies. The tolerance scales with that weight: with dTol 0.001, weights 2 and 2.001
    // differ by 0.001, which is below 0.002, and count as equal.
    for (int j = 0; j < nV && iU == 0; ++j) {
        double w0 = 0;
        if (!weight(0, j, &w0))
            return false;
        for (int i = 1; i < nU && iU == 0; ++i) {
            double w = 0;
            if (!weight(i, j, &w))
                return false;
            if (std::fabs(w - w0) > dTol * std::fabs(w0))
                iU = 1;
        }
    }
    // The same test with the roles of i and j exchanged. It runs even when iU is already 1, since
    // the two directions are judged separately.
    for (int i = 0; i < nU && iV == 0; ++i) {
        double w0 = 0;
        if (!weight(i, 0, &w0))
            return false;
        for (int j = 1; j < nV && iV == 0; ++j) {
            double w = 0;
            if (!weight(i, j, &w))
                return false;
            if (std::fabs(w - w0) > dTol * std::fabs(w0))
                iV = 1;
        }
    }
    // The start value 1 makes an empty net count as not rational, since no weight is read for it.
    double w00 = 1.0;
    if (nU > 0 && nV > 0 && !weight(0, 0, &w00))
        return false;
    // With neither direction varying, the corner weight stands for the whole net. A net whose
    // weights are all 2 has |2 - 1| > dTol and gets 1 in both flags. The tolerance is absolute
    // here, as the comparison is with 1.
    if (iU == 0 && iV == 0 && std::fabs(w00 - 1.0) > dTol)
        iU = iV = 1;
    *piU = iU;
    *piV = iV;
    return true;
}

// Both flags of a u/v pair unset when one of them is.
void st_UnifyUnsetPair(const char* acName, NF_SURFACE* pzSurface, int (*pfGet)(const NF_SURFACE*, int, int*),
                       const char* acGet, int (*pfSet)(NF_SURFACE*, int, int), const char* acSet, int iCode)
{
    // Both start as unset, so a flag whose read fails without a value counts as unset and pulls
    // the other one down with it. Failed reads warn with iCode and failed writes with iCode + 1,
    // so a caller must keep two numbers free.
    int aiFlag[2] = {FLAG_UNSET, FLAG_UNSET};
    for (int iUV : {0, 1})
        if (pfGet(pzSurface, iUV, &aiFlag[iUV]) != 0)
            ax_Warn(acName, iCode, acGet);
    // The pair (1, -1) becomes (-1, -1), whereas (0, 1) and (-1, -1) are left alone. The known
    // half is given up rather than used to guess the other.
    const bool bOneUnset = (aiFlag[0] == FLAG_UNSET) != (aiFlag[1] == FLAG_UNSET);
    if (!bOneUnset)
        return;
    for (int iUV : {0, 1})
        if (aiFlag[iUV] != FLAG_UNSET && pfSet(pzSurface, iUV, FLAG_UNSET) != 0)
            ax_Warn(acName, iCode + 1, acSet);
}

} // namespace

// True only when the environment variable holds the whole number 1. Unset, empty or unreadable
// text gives false, which leaves the degeneration check in AdaptSurface switched on.
bool st_IsKeepBadDegenFlag()
{
    return KXU_GUARD("st_IsKeepBadDegenFlag", [&] {
        const char* acValue = std::getenv("JQ_KEEP_BAD_DEGEN_FLAG");
        if (acValue == nullptr)
            return false;
        const char* acEnd = acValue + std::strlen(acValue);
        int iValue = 0;
        const std::from_chars_result z = std::from_chars(acValue, acEnd, iValue);
        // The test on z.ptr demands that the whole text was used: "1x" parses as 1 but stops
        // before the x and gives false. std::from_chars skips no blanks and takes no plus sign, so
        // " 1" and "+1" fail as well, while "01" passes.
        return z.ec == std::errc() && z.ptr == acEnd && iValue == 1;
    });
}

// Returns the curve to go on with: the changed copy if there is one, otherwise pzCurve itself. The
// caller owns *ppzCopy and must free it, and may not use the returned pointer after that, as both
// can be the same curve.
NW_CURVE* st_ModifyIrregularNbc(NW_CURVE* pzCurve, NW_CURVE** ppzCopy)
{
    static const char* const acName = "st_ModifyIrregularNbc";
    return KXU_GUARD(acName, [&] {
        *ppzCopy = nullptr;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            ax_Warn(acName, 1, "ax_GetTol");
        int bChanged = 0;
        NW_CURVE* pzNew = nullptr;
        if (gm_PrepareNbcDuplicatedTerminalKnot(adTol, pzCurve, &bChanged, &pzNew) != 0)
            ax_Warn(acName, 2, "gm_PrepareNbcDuplicatedTerminalKnot");
        // A copy is used only when a change is reported and a curve came back. Otherwise the
        // original is passed to ax_NormalizeCurve, so the caller's own curve can be altered even
        // when no copy results.
        NW_CURVE* pzWorking = bChanged != 0 && pzNew != nullptr ? pzNew : pzCurve;
        if (ax_NormalizeCurve(pzWorking) != 0)
            ax_Warn(acName, 3, "ax_NormalizeCurve");
        *ppzCopy = pzNew;
        return pzWorking;
    });
}

// Works in two modes. With bRecheckRational the rational flag is computed from the weights and
// overwritten; without it only an unset flag is replaced. Edge curves use the second mode with
// bFixType, the curves of a TEdge the first without it.
void st_ModifyNbcFlagsForCompatibility(NW_CURVE* pzCurve, bool bRecheckRational, bool bFixType)
{
    // Each failing call warns under its own number, 1 to 9, and the function goes on, so a problem
    // with one flag does not keep the later ones from being put right.
    static const char* const acName = "st_ModifyNbcFlagsForCompatibility";
    KXU_GUARD(acName, [&] {
        if (bRecheckRational) {
            double dWeightTol = 0;
            int iRational = FLAG_UNSET;
            // The chain writes the flag only when both the tolerance and the weights were read;
            // after any failure the stored flag stays.
            if (ax_GetModelTolerance(ax_GetModel(), 1, &dWeightTol) != 0)
                ax_Warn(acName, 1, "ax_GetModelTolerance");
            else if (!st_CurveRationalByWeight(dWeightTol, pzCurve, &iRational))
                ax_Warn(acName, 2, "gm_CheckNbcRational");
            else if (ac_SetNbcRational(pzCurve, iRational) != 0)
                ax_Warn(acName, 3, "ac_SetNbcRational");
        } else {
            // An unset flag becomes 1, the cautious choice: a curve treated as rational with all
            // weights equal to 1 is the same curve, whereas 0 would claim something about weights
            // that were not looked at.
            int iRational = 0;
            if (ac_GetNbcRational(pzCurve, &iRational) != 0)
                ax_Warn(acName, 4, "ac_GetNbcRational");
            else if (iRational == FLAG_UNSET && ac_SetNbcRational(pzCurve, 1) != 0)
                ax_Warn(acName, 5, "ac_SetNbcRational");
        }
        // Only the value -1 is replaced, here and for the type below. A flag that was set is kept,
        // so a second run over the same curve changes nothing in these two.
        int iPlanar = 0;
        if (ac_GetNbcPlnflg(pzCurve, &iPlanar) != 0)
            ax_Warn(acName, 6, "ac_GetNbcPlnflg");
        else if (iPlanar == FLAG_UNSET && ac_SetNbcPlnflg(pzCurve, 0) != 0)
            ax_Warn(acName, 7, "ac_SetNbcPlnflg");
        if (bFixType) {
            int iType = 0;
            if (ac_GetNbcType(pzCurve, &iType) != 0)
                ax_Warn(acName, 8, "ac_GetNbcType");
            else if (iType == FLAG_UNSET && ac_SetNbcType(pzCurve, 0) != 0)
                ax_Warn(acName, 9, "ac_SetNbcType");
        }
    });
}

// Brings the type, rotation parameter, rational, close and pole flags of a surface into agreement,
// in place. Failures only warn, under the numbers 1 to 14, and the remaining flags are still
// handled.
void st_ModifyNbfFlagsForCompatibility(NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_ModifyNbfFlagsForCompatibility";
    KXU_GUARD(acName, [&] {
        int iType = FLAG_UNSET;
        if (ac_GetNbfType(pzSurface, &iType) != 0) {
            ax_Warn(acName, 1, "ac_GetNbfType");
            // Set again in case the failed call wrote something. An unreadable type is from here
            // on handled like an unset one, so it also ends up as general.
            iType = FLAG_UNSET;
        }
        // The rotation parameter means something only for the forms of
        // rotation and the helix; a tabulated cylinder's follows the
        // direction of order 2.
        int iRotation = FLAG_UNSET;
        const bool bRotationRead = ac_GetNbfRotationParam(pzSurface, &iRotation) == 0;
        if (!bRotationRead)
            ax_Warn(acName, 2, "ac_GetNbfRotationParam");
        if (iType == FLAG_UNSET || iType == NF_TYPE_GENERAL || iType == NF_TYPE_PLANE ||
            iType == NF_TYPE_INFINITE_PLANE) {
            // After a failed read the stored value is unknown, so unset is written to be sure; a
            // value already unset is not written again.
            if ((!bRotationRead || iRotation != FLAG_UNSET) && ac_SetNbfRotationParam(pzSurface, FLAG_UNSET) != 0)
                ax_Warn(acName, 3, "ac_SetNbfRotationParam");
        } else if (iType == NF_TYPE_TABCYL && bRotationRead && iRotation == FLAG_UNSET) {
            int iOrderU = 0, iOrderV = 0;
            if (ac_GetNbfOrder(pzSurface, 0, &iOrderU) != 0 || ac_GetNbfOrder(pzSurface, 1, &iOrderV) != 0) {
                ax_Warn(acName, 4, "nfGetInt");
            } else {
                // The parameter names the direction of order 2, with u tested first: orders 2 and
                // 4 give 0, orders 4 and 2 give 1, and 2 and 2 give 0. With orders 3 and 4 neither
                // fits and the parameter stays unset.
                const int iNew = iOrderU == 2 ? 0 : iOrderV == 2 ? 1 : FLAG_UNSET;
                if (iNew != FLAG_UNSET && ac_SetNbfRotationParam(pzSurface, iNew) != 0)
                    ax_Warn(acName, 5, "ac_SetNbfRotationParam");
            }
        }
        // Comes after the rotation step, which has to see the type as it was stored; an unset type
        // and a general one take the same branch there.
        if (iType == FLAG_UNSET && ac_SetNbfType(pzSurface, NF_TYPE_GENERAL) != 0)
            ax_Warn(acName, 6, "ac_SetNbfType");

        // A rational flag is only ever lowered to 0, and only when the
        // weights were read: an unreadable net says nothing about them.
        int aiStored[2] = {FLAG_UNSET, FLAG_UNSET};
        for (int iUV : {0, 1})
            if (ac_GetNbfRational(pzSurface, iUV, &aiStored[iUV]) != 0)
                ax_Warn(acName, 7, "ac_GetNbfRational");
        // Only adTol[1] is used, as the tolerance for the weights. If the tolerances or the
        // weights cannot be read, aiReal keeps its unset values and the loop below changes
        // nothing.
        double adTol[3] = {0, 0, 0};
        int aiReal[2] = {FLAG_UNSET, FLAG_UNSET};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            ax_Warn(acName, 8, "ax_GetModelCalcTolerances");
        else if (!st_SurfaceRationalByWeight(adTol[1], pzSurface, &aiReal[0], &aiReal[1]))
            ax_Warn(acName, 9, "gm_CheckNbfRational");
        // With stored flags (1, 1) and weights that vary along u only, aiReal is (1, 0) and the
        // stored pair becomes (1, 0). A stored -1 also becomes 0 where the weights do not vary,
        // but stays -1 where they do.
        for (int iUV : {0, 1})
            if (aiReal[iUV] == 0 && aiStored[iUV] != 0 && ac_SetNbfRationalFlag(pzSurface, iUV, 0) != 0)
                ax_Warn(acName, 10, "ac_SetNbfRationalFlag");

        // This call takes the warning numbers 11 and 12 and the next one 13 and 14, so a number
        // added between them would clash.
        st_UnifyUnsetPair(acName, pzSurface, ac_GetNbfOpnCls, "ac_GetNbfOpnCls", ac_SetNbfCloseFlag,
                          "ac_SetNbfCloseFlag", 11);
        st_UnifyUnsetPair(acName, pzSurface, ac_GetNbfPoleFlag, "ac_GetNbfPoleFlag", ac_SetNbfPoleFlag,
                          "ac_SetNbfPoleFlag", 13);
    });
}

// Does just the last two steps of st_ModifyNbfFlagsForCompatibility, with the warning numbers 1 to
// 4. Type, rotation parameter and rational flags are not touched.
void st_ModifyNbfUnknownFlag(NF_SURFACE* pzSurface)
{
    static const char* const acName = "st_ModifyNbfUnknownFlag";
    st_UnifyUnsetPair(acName, pzSurface, ac_GetNbfOpnCls, "ac_GetNbfOpnCls", ac_SetNbfCloseFlag, "ac_SetNbfCloseFlag",
                      1);
    st_UnifyUnsetPair(acName, pzSurface, ac_GetNbfPoleFlag, "ac_GetNbfPoleFlag", ac_SetNbfPoleFlag,
                      "ac_SetNbfPoleFlag", 3);
}

namespace vuq {

KelMoxBrepToVuqAdapter::~KelMoxBrepToVuqAdapter() = default;

// Reads the environment once per adapter and remembers the answer, so a later change of the
// variable is not seen by this object but is by a new one.
bool KelMoxBrepToVuqAdapter::IsKeepBadDegenFlag()
{
    if (!m_bKeepFlagLookedUp) {
        // The value is stored before the mark, so a lookup that throws leaves the mark unset and
        // the next call tries again.
        m_bKeepBadDegenFlag = st_IsKeepBadDegenFlag();
        m_bKeepFlagLookedUp = true;
    }
    return m_bKeepBadDegenFlag;
}

// Throws on a null curve in both modes, but works only after a load; in a model that was merely
// moved the curve is left as it is. An element without NURBS data is accepted and skipped.
void KelMoxBrepToVuqAdapter::AdaptCurve(const mox::KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptCurve", [&] {
        if (pzCurve.IsNull())
            throw KxuRuntimeError("!pzKxmBrepCurve.IsNull()", __FILE__, __LINE__);
        if (!bAfterDeserialize)
            return;
        NW_CURVE* pzNurbs = pzCurve->GetGeometryPtr();
        if (pzNurbs == nullptr)
            return;
        // Only a stored 1 counts as degenerate; any other value, an unknown one included, is
        // passed on as 0.
        const int iDegenerate = pzCurve->GetDegenerateForVuqInternalUse() == 1 ? 1 : 0;
        st_CurveCopy zCopy;
        // The result may be the copy held by zCopy, which is freed when the lambda ends, so zCopy
        // has to stand in the same scope as the last use of pzUse.
        NW_CURVE* pzUse = st_ModifyIrregularNbc(pzNurbs, &zCopy.p);
        st_ModifyNbcFlagsForCompatibility(pzUse, false, true);
        if (ax_AdaptCurveToVuqAfterDeserialize(pzCurve, iDegenerate, pzUse) != 0)
            AX_RAISE("ax_AdaptCurveToVuqAfterDeserialize");
    });
}

// Like AdaptCurve it checks for null first and then works only after a load. The surface is
// changed in place; there is no copy as there is for curves.
void KelMoxBrepToVuqAdapter::AdaptSurface(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface,
                                          bool bAfterDeserialize)
{
    static const char* const acName = "KelMoxBrepToVuqAdapter::AdaptSurface";
    KXU_GUARD(acName, [&] {
        if (pzSurface.IsNull())
            throw KxuRuntimeError("!pzKxmBrepSurface.IsNull()", __FILE__, __LINE__);
        if (!bAfterDeserialize)
            return;
        NF_SURFACE* pzNurbs = pzSurface->GetGeometryPtr();
        if (pzNurbs == nullptr)
            return;
        // Holds the model tolerances 0 and 1, in the order the check below takes them. Unlike in
        // the flag functions, a failed read ends the adaptation here.
        double adPair[2] = {0, 0};
        if (ax_GetModelTolerance(ax_GetModel(), 0, &adPair[0]) != 0 ||
            ax_GetModelTolerance(ax_GetModel(), 1, &adPair[1]) != 0)
            AX_RAISE("ax_GetModelTolerance");
        // The check gets the surface itself, not a copy, and its failure only warns: the surface
        // is still adapted. Setting JQ_KEEP_BAD_DEGEN_FLAG to 1 leaves the step out.
        if (!IsKeepBadDegenFlag()) {
            const int iRc = ax_VerifyAndDegenerateNurbsSurfacePrecisely(adPair, pzNurbs);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_VerifyAndDegenerateNurbsSurfacePrecisely");
        }
        // Runs after the check above, so that the flags are judged on the surface as that call
        // leaves it, and before the hand-over, so that the element layer sees the final flags.
        st_ModifyNbfFlagsForCompatibility(pzNurbs);
        if (ax_AdaptSurfaceToVuqAfterDeserialize(reinterpret_cast<AX_ELEMENT*>(pzSurface.GetObjectHeader()),
                                                 pzNurbs) != 0)
            AX_RAISE("ax_AdaptSurfaceToVuqAfterDeserialize");
    });
}


namespace {

using mox::KxmSmartPtr;

// Gives the element layer's view of a mox object through its header. The result is a plain pointer
// that holds no reference, so the smart pointer must live as long as the handle is used.
template <class T>
AX_ELEMENT* st_HandleOf(const KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// Makes the body of a registered element current; 0, or 99 after logging.
int st_SetCurrentBodyByChildElem(AX_ELEMENT* pzElement)
{
    static const char* const acName = "st_SetCurrentBodyByChildElem";
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_GetElementBody(pzElement, &pzBody)) {
        ax_ErrorPushHere(acName, iRc, "ax_GetElementBody");
        return 99;
    }
    if (const int iRc = ax_SetCurrentBody(pzBody)) {
        ax_ErrorPushHere(acName, iRc, "ax_SetCurrentBody");
        return 99;
    }
    return 0;
}

// Raises when the id cannot be read, so callers need not test for failure. An id of 0 or below is
// a normal result, which st_RegistrationOf answers with NEW_ID.
int32_t st_IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Used to remember the body before a descent into child elements, which can make another body
// current.
_AX_BODY* st_CurrentBody()
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0)
        AX_RAISE("ax_GetCurrentBody");
    return pzBody;
}

void st_SetCurrentBody(_AX_BODY* pzBody)
{
    if (ax_SetCurrentBody(pzBody) != 0)
        AX_RAISE("ax_SetCurrentBody");
}

// One above the largest id of the kind in the current body; with bAtLeastOne
// a negative largest id gives 1.
int st_NewId(int (*pfMax)(int*), const char* acMax, bool bAtLeastOne)
{
    // A largest id of 7 gives 8 and one of 0 gives 1. For -3 the result is -2 without bAtLeastOne
    // and 1 with it.
    int iMax = 0;
    if (pfMax(&iMax) != 0)
        AX_RAISE(acMax);
    const int iId = iMax + 1;
    return bAtLeastOne && iId < 1 ? 1 : iId;
}

// How an element stands in the current body's id table of its kind.
enum class st_Registration { REGISTERED, FREE_ID, NEW_ID };

// Registered: its id is above 0 and the table holds it there. An element
// loaded from an archive brings its id but is in no table yet: it keeps
// that id unless another element holds it.
st_Registration st_RegistrationOf(AX_ELEMENT* pzElement, int iType, int32_t iId)
{
    if (iId <= 0)
        return st_Registration::NEW_ID;
    _AX_BODY* pzBody = nullptr;
    AX_INDEX_TABLE* pzTable = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || ax_GetElementIndexTable(pzBody, iType, &pzTable) != 0)
        AX_RAISE("ax_GetElementIndexTable");
    AX_ELEMENT* pzHeld = nullptr;
    // A failed lookup and an empty slot are treated alike: nobody holds the id, so the element may
    // keep it.
    if (ax_CheckIndexTable2(pzTable, iId, &pzHeld) != 0 || pzHeld == nullptr)
        return st_Registration::FREE_ID;
    // For an element with id 5, finding itself in slot 5 means registered; finding another element
    // there means the id is taken, and the caller draws a new one. The comparison is by address,
    // so it needs the true handle, not a copy of the element.
    return pzHeld == pzElement ? st_Registration::REGISTERED : st_Registration::NEW_ID;
}

// Open/close states of the object model: -1 unknown, 0 closed, 1 open; and
// of the element layer: -1 unknown, 0 open, 1 closed.
const int32_t SHELL_UNKNOWN = -1;
const int32_t SHELL_CLOSED = 0;
const int32_t SHELL_OPEN = 1;
const int VUQ_SHELL_OPEN = 0;
const int VUQ_SHELL_CLOSED = 1;

int st_VuqShellState(int32_t iState)
{
    // The two layers number open and closed the other way round: 0 becomes 1, 1 becomes 0, and any
    // other value becomes -1. Passing a state on without this step would turn closed shells into
    // open ones.
    return iState == SHELL_CLOSED ? VUQ_SHELL_CLOSED : iState == SHELL_OPEN ? VUQ_SHELL_OPEN : SHELL_UNKNOWN;
}

// Throws when the CompRep has no body, so callers can use the result without a null test.
_AX_BODY* st_BodyOf(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzCompRep);
    if (pzBody == nullptr)
        throw KxuRuntimeError("pzVuqBody", __FILE__, __LINE__);
    return pzBody;
}

} // namespace

void KelMoxBrepToVuqAdapter::AdaptCompRepToVuqAfterDeserialize(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptCompRepToVuqAfterDeserialize", [&] { AdaptCompRep(pzCompRep, true); });
}

// With the flag false, curves, surfaces, UV geometry and shell states are left as they are; the
// elements are still registered and numbered, and polygon volumes and attributes are handled as
// after a load.
void KelMoxBrepToVuqAdapter::AdaptCompRepToVuqAfterMoveModel(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptCompRepToVuqAfterMoveModel", [&] { AdaptCompRep(pzCompRep, false); });
}

void KelMoxBrepToVuqAdapter::AdaptCompRep(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptCompRep", [&] {
        if (pzCompRep.IsNull())
            throw KxuRuntimeError("!pzCompRep.IsNull()", __FILE__, __LINE__);
        _AX_BODY* pzBody = st_BodyOf(pzCompRep);
        // Must come before the first Adapt call, since ids are drawn and tables searched in the
        // current body. The body that was current before is not put back at the end.
        st_SetCurrentBody(pzBody);
        const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzCompRep->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        // Snapshots: registering an element may enter others in the lists.
        for (const auto& pz : pzScope->GetVertexList().CollectMembers())
            AdaptVertex(KxmSmartPtr<mox::KxmBrepVertex>(dynamic_cast<mox::KxmBrepVertex*>(pz.Get())),
                        bAfterDeserialize);
        // The vertices are done by now, so AdaptEdge finds them registered and returns from them
        // at once. A list member of another class is cast to null, on which the Adapt method
        // throws.
        for (const auto& pz : pzScope->GetEdgeList().CollectMembers())
            AdaptEdge(KxmSmartPtr<mox::KxmBrepEdge>(dynamic_cast<mox::KxmBrepEdge*>(pz.Get())), bAfterDeserialize);
        for (const auto& pz : pzScope->GetTSurfaceList().CollectMembers())
            AdaptTSurface(KxmSmartPtr<mox::KxmBrepTSurface>(dynamic_cast<mox::KxmBrepTSurface*>(pz.Get())),
                          bAfterDeserialize);
        for (const auto& pz : pzScope->GetFaceList().CollectMembers())
            AdaptFace(KxmSmartPtr<mox::KxmBrepFace>(dynamic_cast<mox::KxmBrepFace*>(pz.Get())), bAfterDeserialize);
        // The faces come before the volumes, so the descent through the shells mostly meets
        // registered faces and AdaptFace returns early for them.
        for (const auto& pz : pzScope->GetVolumeList().CollectMembers())
            AdaptVolume(pzCompRep, KxmSmartPtr<mox::KxmBrepVolume>(dynamic_cast<mox::KxmBrepVolume*>(pz.Get())),
                        bAfterDeserialize);
        const mox::KxmCompRepChildElementListRUH& zChildren = pzScope->GetChildElementList();
        // Collected first and converted afterwards, so the child list is not being walked while
        // its members change. The cast below relies on the IsKindOf test just before it.
        std::vector<KxmSmartPtr<mox::KxmPolygonVolume>> vpzPolygonVolume;
        for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
            mox::KxmCompRepChildElement* pChild = it.GetRawObject();
            if (pChild != nullptr && pChild->IsKindOf(KXM_RUNTIME_CLASS(mox::KxmPolygonVolume)))
                vpzPolygonVolume.emplace_back(static_cast<mox::KxmPolygonVolume*>(pChild));
        }
        for (const KxmSmartPtr<mox::KxmPolygonVolume>& pz : vpzPolygonVolume)
            AdaptPolygonVolume(pz);
        std::vector<KxmSmartPtr<mox::KxmAttribute>> vpzAttribute;
        for (KxmSmartPtr<mox::KxmAttribute> pz : pzScope->GetAttributeList())
            vpzAttribute.push_back(pz);
        for (const KxmSmartPtr<mox::KxmAttribute>& pzAttribute : vpzAttribute) {
            if (pzAttribute.IsNull())
                throw KxuRuntimeError("!pzAttribute.IsNull()", __FILE__, __LINE__);
            AX_ELEMENT* pzHandle = KelElementCast::GetQox2Attribute(pzAttribute);
            // An attribute stored with an id keeps it, so that the loaded
            // model writes back the ids it was read with; others go unnumbered.
            int32_t iId = -1;
            if (ax_getidx(pzHandle, &iId) != 0)
                AX_RAISE("ax_getidx");
            // An id of 0 is also turned into -1, so that all unnumbered attributes enter the table
            // with the same mark.
            if (iId <= 0 && ax_setidx(pzHandle, -1) != 0)
                AX_RAISE("ax_setidx");
            if (ax_AddElementToIndexTable(reinterpret_cast<AX_ELEMENT*>(pzBody), pzHandle) != 0) {
                // The order matters: the attribute is removed first, because the raise ends the
                // whole adaptation.
                ax_delatr(&pzHandle);
                AX_RAISE("ax_AddElementToIndexTable");
            }
        }
    });
}

// Shows the scheme that edges, TSurfaces and faces follow too: read the id, return early if
// registered, draw an id if needed, hand the element over with it, and make the remembered body
// current again.
void KelMoxBrepToVuqAdapter::AdaptVertex(const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptVertex", [&] {
        if (pzVertex.IsNull())
            throw KxuRuntimeError("!pzKxmBrepVertex.IsNull()", __FILE__, __LINE__);
        AX_ELEMENT* pzHandle = st_HandleOf(pzVertex);
        _AX_BODY* pzSaved = st_CurrentBody();
        int iId = st_IdOf(pzHandle);
        const st_Registration eRegistration = st_RegistrationOf(pzHandle, AX_TYPE_VERTEX, iId);
        if (eRegistration == st_Registration::REGISTERED) {
            // On this path the vertex's own body becomes current and nothing is put back. A caller
            // that needs its former body has to remember and restore it, as AdaptEdge does.
            st_SetCurrentBodyByChildElem(pzHandle);
            return;
        }
        if (eRegistration == st_Registration::NEW_ID)
            iId = st_NewId(ax_mxvxid2, "ax_mxvxid2", false);
        // A vertex without a point is still registered, with the coordinates 0, 0, 0.
        double adPoint[3] = {0, 0, 0};
        const KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex->GetPoint();
        if (!pzPoint.IsNull())
            for (int i = 0; i < 3; ++i)
                adPoint[i] = pzPoint->GetCoord()[i];
        if (ax_AdaptVertexToVuq(pzVertex, iId, adPoint) != 0)
            AX_RAISE("ax_AdaptVertexToVuq");
        if (bAfterDeserialize)
            RemoveLayerProperty(pzVertex);
        st_SetCurrentBody(pzSaved);
    });
}

void KelMoxBrepToVuqAdapter::AdaptEdge(const KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptEdge", [&] {
        if (pzEdge.IsNull())
            throw KxuRuntimeError("!pzKxmBrepEdge.IsNull()", __FILE__, __LINE__);
        AX_ELEMENT* pzHandle = st_HandleOf(pzEdge);
        // A vertex that is already registered makes its own body current when AdaptVertex returns
        // early. The body of the edge is therefore remembered here and made current again after
        // the vertices.
        _AX_BODY* pzSaved = st_CurrentBody();
        int iId = st_IdOf(pzHandle);
        const st_Registration eRegistration = st_RegistrationOf(pzHandle, AX_TYPE_EDGE, iId);
        if (eRegistration == st_Registration::REGISTERED) {
            st_SetCurrentBodyByChildElem(pzHandle);
            return;
        }
        if (eRegistration == st_Registration::NEW_ID)
            iId = st_NewId(ax_mxegid2, "ax_mxegid2", false);
        // The curve is prepared before the edge is handed over, so ax_AdaptEdgeToVuq meets it in
        // its final form. An edge without a curve is allowed.
        const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
        if (!pzCurve.IsNull())
            AdaptCurve(pzCurve, bAfterDeserialize);
        if (ax_AdaptEdgeToVuq(pzEdge, iId) != 0)
            AX_RAISE("ax_AdaptEdgeToVuq");
        // Done in both modes, unlike for vertices and TSurfaces, which lose their layer properties
        // only after a load.
        RemoveLayerProperty(pzEdge);
        // A closed edge names the same vertex at both ends; the second call then finds it
        // registered and returns. A missing end vertex is skipped.
        for (const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex : {pzEdge->GetStartVertex(), pzEdge->GetEndVertex()})
            if (!pzVertex.IsNull())
                AdaptVertex(pzVertex, bAfterDeserialize);
        st_SetCurrentBody(pzSaved);
    });
}

void KelMoxBrepToVuqAdapter::AdaptTSurface(const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface,
                                           bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptTSurface", [&] {
        if (pzTSurface.IsNull())
            throw KxuRuntimeError("!pzKxmBrepTSurface.IsNull()", __FILE__, __LINE__);
        AX_ELEMENT* pzHandle = st_HandleOf(pzTSurface);
        int iId = st_IdOf(pzHandle);
        const st_Registration eRegistration = st_RegistrationOf(pzHandle, AX_TYPE_TSUR, iId);
        if (eRegistration == st_Registration::REGISTERED) {
            st_SetCurrentBodyByChildElem(pzHandle);
            return;
        }
        _AX_BODY* pzSaved = st_CurrentBody();
        // The last argument keeps a new id at 1 or above even if the largest id in the body is
        // negative.
        if (eRegistration == st_Registration::NEW_ID)
            iId = st_NewId(ax_mxtsid2, "ax_mxtsid2", true);
        // The surface goes before the TSurface that carries it, for the same reason as the curve
        // before its edge.
        const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSurface->GetSurface();
        if (!pzSurface.IsNull())
            AdaptSurface(pzSurface, bAfterDeserialize);
        if (ax_AdaptTSurfaceToVuq(pzTSurface, iId) != 0)
            AX_RAISE("ax_AdaptTSurfaceToVuq");
        if (bAfterDeserialize)
            RemoveLayerProperty(pzTSurface);
        st_SetCurrentBody(pzSaved);
    });
}

// A registered face returns early, and with it its TSurface and loops are skipped. Otherwise the
// face itself is entered first, then its TSurface, then the loops, which need that TSurface for
// their TEdges.
void KelMoxBrepToVuqAdapter::AdaptFace(const KxmSmartPtr<mox::KxmBrepFace>& pzFace, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptFace", [&] {
        if (pzFace.IsNull())
            throw KxuRuntimeError("!pzKxmBrepFace.IsNull()", __FILE__, __LINE__);
        AX_ELEMENT* pzHandle = st_HandleOf(pzFace);
        int iId = st_IdOf(pzHandle);
        const st_Registration eRegistration = st_RegistrationOf(pzHandle, AX_TYPE_FACE, iId);
        if (eRegistration == st_Registration::REGISTERED) {
            st_SetCurrentBodyByChildElem(pzHandle);
            return;
        }
        _AX_BODY* pzSaved = st_CurrentBody();
        if (eRegistration == st_Registration::NEW_ID)
            iId = st_NewId(ax_mxfcid2, "ax_mxfcid2", true);
        if (ax_AdaptFaceToVuq(pzFace, iId) != 0)
            AX_RAISE("ax_AdaptFaceToVuq");
        const KxmSmartPtr<mox::KxmBrepTSurface> pzTSurface = pzFace->GetTSurface();
        if (!pzTSurface.IsNull())
            AdaptTSurface(pzTSurface, bAfterDeserialize);
        std::vector<KxmSmartPtr<mox::KxmBrepLoop>> vpzLoop;
        for (KxmSmartPtr<mox::KxmBrepLoop> pzLoop : pzFace->GetLoopList())
            vpzLoop.push_back(pzLoop);
        // pzTSurface may be null here; AdaptLoop allows for that.
        for (const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : vpzLoop)
            AdaptLoop(pzLoop, pzTSurface, bAfterDeserialize);
        // Has to wait until the loops and their TEdges are adapted, since it works on the loops of
        // the finished face.
        if (ax_RecoverOpenLoopInFace(pzHandle) != 0)
            AX_RAISE("ax_RecoverOpenLoopInFace");
        st_SetCurrentBody(pzSaved);
    });
}

void KelMoxBrepToVuqAdapter::AdaptLoop(const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop,
                                       const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptLoop", [&] {
        KXU_ASSERT(!pzLoop.IsNull());
        int iId = st_IdOf(st_HandleOf(pzLoop));
        // Only a stored id with a free slot is kept. There is no early return for a loop that is
        // already in the table: it would get a new id. AdaptFace guards against that by returning
        // before its loops when the face is registered.
        if (st_RegistrationOf(st_HandleOf(pzLoop), AX_TYPE_LOOP, iId) != st_Registration::FREE_ID)
            iId = st_NewId(ax_mxlpid2, "ax_mxlpid2", false);
        if (ax_InitLoopForSerialize(pzLoop, iId) != 0)
            AX_RAISE("ax_AdaptLoopToVuq");
        std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vpzTEdge;
        for (KxmSmartPtr<mox::KxmBrepTEdge> pzTEdge : pzLoop->GetTEdgeList())
            vpzTEdge.push_back(pzTEdge);
        for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzTEdge : vpzTEdge) {
            // Without a TSurface the TEdges are still adapted, but are entered in no TSurface.
            if (!pzTSurface.IsNull())
                pzTSurface->AddTEdgeForVuqInternalUse(pzTEdge);
            AdaptTEdge(pzTEdge, bAfterDeserialize);
        }
    });
}

// Adapts the edge below in both modes and, after a load only, the UV geometry of the TEdge itself.
// A TEdge without an edge is left entirely as it is.
void KelMoxBrepToVuqAdapter::AdaptTEdge(const KxmSmartPtr<mox::KxmBrepTEdge>& pzTEdge, bool bAfterDeserialize)
{
    static const char* const acName = "KelMoxBrepToVuqAdapter::AdaptTEdge";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(!pzTEdge.IsNull());
        const KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzTEdge->GetEdge();
        if (pzEdge.IsNull())
            return;
        AdaptEdge(pzEdge, bAfterDeserialize);
        if (!bAfterDeserialize)
            return;
        AX_ELEMENT* pzUvc = st_HandleOf(pzTEdge);
        const KxmSmartPtr<mox::KxmBrepUVGeom> pzUVGeom = pzTEdge->GetUVGeom();
        if (!pzUVGeom.IsNull()) {
            // The status decides the fate of the geometry: 2 means it is to be removed, and with
            // any other value the curves are prepared and kept.
            int iStatus = 0;
            if (ax_GetUvcGeomStatus(pzUvc, &iStatus) != 0)
                AX_RAISE("ax_GetUvcGeomStatus");
            if (iStatus == 2) {
                // Present but not to be kept.
                if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
                    AX_RAISE("ax_RemoveUvc2DGeometry");
            } else {
                if (NW_CURVE* pz2D = pzUVGeom->GetGeometryPtr()) {
                    st_CurveCopy zCopy;
                    NW_CURVE* pzUse = st_ModifyIrregularNbc(pz2D, &zCopy.p);
                    // Unlike for edge curves, the rational flag is computed anew from the weights,
                    // and the type is not touched.
                    st_ModifyNbcFlagsForCompatibility(pzUse, true, false);
                    // Without a copy the curve was altered in place and already belongs to the
                    // TEdge, so setting the status to 1 is enough. Otherwise the copy has to be
                    // attached with that same 1, or the changes would be lost when zCopy frees it
                    // at the end of the block.
                    if (zCopy.p == nullptr) {
                        if (ax_SetUvcGeomStatus(pzUvc, 1) != 0)
                            AX_RAISE("ax_SetUvcGeomStatus");
                    } else if (ax_AttachUvcGeometry(pzUvc, zCopy.p, 1) != 0) {
                        AX_RAISE("ax_AttachUvcGeometry");
                    }
                }
                if (NW_CURVE* pz3D = pzUVGeom->Get3DGeometryPtr()) {
                    // Fetched only now, after the 2D curve may have been attached, so that the
                    // handle is the one in force when the 3D curve is updated.
                    AX_ELEMENT* pzUVGeomHandle = nullptr;
                    if (ax_GetUvcGeom(pzUvc, &pzUVGeomHandle) != 0 || pzUVGeomHandle == nullptr)
                        AX_RAISE("ax_GetUvcGeom");
                    st_CurveCopy zCopy;
                    NW_CURVE* pzUse = st_ModifyIrregularNbc(pz3D, &zCopy.p);
                    st_ModifyNbcFlagsForCompatibility(pzUse, true, false);
                    // An update is needed only for a copy; changes made in place are already in
                    // the element. No status is set for the 3D curve.
                    if (zCopy.p != nullptr && ax_UpdateUvg3DGeometry(pzUVGeomHandle, zCopy.p) != 0)
                        AX_RAISE("ax_UpdateUvg3DGeometry");
                }
            }
        }
        // The start value 0 means that the curve is shut into the surface's range unless the
        // switch says otherwise. The step comes after all changes to the geometry and is also
        // reached by a TEdge without UV geometry. A failure only warns.
        int iNotModify = 0;
        ax_GetSwitch(AX_SW_NOT_MODIFY_UVC_INTO_SURF_RANGE, &iNotModify);
        if (iNotModify == 0) {
            const int iRc = ax_ShutUvcIntoSurfaceParameter(1, pzUvc);
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_ShutUvcIntoSurfaceParameter");
        }
    });
}

void KelMoxBrepToVuqAdapter::AdaptShell(const KxmSmartPtr<mox::KxmBrepShell>& pzShell, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptShell", [&] {
        KXU_ASSERT(!pzShell.IsNull());
        // The shell is entered before its faces. It is not asked whether it is registered, so the
        // faces are visited on each call, and those already known return early.
        AdaptShellImpl(pzShell);
        std::vector<KxmSmartPtr<mox::KxmBrepFace>> vpzFace;
        // The faces are gathered before any is adapted, so the list is not walked while it may
        // change. A TFace that is null or has no face is passed over.
        for (KxmSmartPtr<mox::KxmBrepTFace> pzTFace : pzShell->GetTFaceList())
            if (!pzTFace.IsNull() && !pzTFace->GetFace().IsNull())
                vpzFace.push_back(pzTFace->GetFace());
        for (const KxmSmartPtr<mox::KxmBrepFace>& pzFace : vpzFace)
            AdaptFace(pzFace, bAfterDeserialize);
    });
}

void KelMoxBrepToVuqAdapter::AdaptShellImpl(const KxmSmartPtr<mox::KxmBrepShell>& pzShell)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptShellImpl", [&] {
        int iId = st_IdOf(st_HandleOf(pzShell));
        // With a stored id of 3 and slot 3 free the shell stays 3; if slot 3 is taken and the
        // largest id is 9, it becomes 10.
        if (st_RegistrationOf(st_HandleOf(pzShell), AX_TYPE_SHELL, iId) != st_Registration::FREE_ID)
            iId = st_NewId(ax_mxshid2, "ax_mxshid2", true);
        if (ax_AdaptShellToVuq(pzShell, iId) != 0)
            AX_RAISE("ax_AdaptShellToVuq");
    });
}

void KelMoxBrepToVuqAdapter::AdaptVolume(const KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                                         const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume, bool bAfterDeserialize)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptVolume", [&] {
        KXU_ASSERT(!pzVolume.IsNull());
        // An element that was already registered may have left another body current, and the
        // volume and its shells draw their ids from the current one, so the body is set again for
        // each volume.
        ax_SetCurrentBody(st_BodyOf(pzCompRep));
        AdaptVolumeImpl(pzVolume);
        std::vector<KxmSmartPtr<mox::KxmBrepShell>> vpzShell;
        for (KxmSmartPtr<mox::KxmBrepShell> pzShell : pzVolume->GetShellList())
            vpzShell.push_back(pzShell);
        // One state for all shells: unknown when any is, else open when any
        // is, else closed.
        int32_t iCombined = SHELL_CLOSED;
        // States 0, 1, 0 give open; 0, -1, 1 give unknown, and the loop ends at the -1 because
        // nothing later can change that. A volume without shells stays at closed, which is then
        // written nowhere.
        for (const KxmSmartPtr<mox::KxmBrepShell>& pzShell : vpzShell) {
            const int32_t iState = pzShell->GetOpenCloseForVuqInternalUse();
            if (iState != SHELL_CLOSED && iState != SHELL_OPEN) {
                iCombined = SHELL_UNKNOWN;
                break;
            }
            if (iState == SHELL_OPEN)
                iCombined = SHELL_OPEN;
        }
        // A second loop is needed because the common state is known only after the first one has
        // ended. Each shell is registered before its state is written, and after a mere move the
        // states are left alone.
        for (const KxmSmartPtr<mox::KxmBrepShell>& pzShell : vpzShell) {
            AdaptShell(pzShell, bAfterDeserialize);
            if (bAfterDeserialize && ax_SetShellOpenClose(st_HandleOf(pzShell), st_VuqShellState(iCombined)) != 0)
                AX_RAISE("ax_SetShellOpenClose");
        }
    });
}

// A volume keeps the name it was stored with, and one stored without a
// name stays without: a loaded model writes back what it was read from.
void KelMoxBrepToVuqAdapter::AdaptVolumeImpl(const KxmSmartPtr<mox::KxmBrepVolume>& pzVolume)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptVolumeImpl", [&] {
        int iId = st_IdOf(st_HandleOf(pzVolume));
        // Follows the rule for loops and shells: only a stored id whose slot is free is kept.
        if (st_RegistrationOf(st_HandleOf(pzVolume), AX_TYPE_VOLUME, iId) != st_Registration::FREE_ID)
            iId = st_NewId(ax_mxvlid2, "ax_mxvlid2", true);
        if (ax_AdaptVolumeToVuq(pzVolume, iId) != 0)
            AX_RAISE("ax_AdaptVolumeToVuq");
    });
}

// Has no bAfterDeserialize, so the conversion is done in both modes. A volume without a default
// polygon set needs nothing and is passed over.
void KelMoxBrepToVuqAdapter::AdaptPolygonVolume(const KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::AdaptPolygonVolume", [&] {
        if (pzPolygonVolume.IsNull())
            throw KxuRuntimeError("!pzPolygonVolume.IsNull()", __FILE__, __LINE__);
        // The element layer reads the mesh form; a volume already in it stays.
        if (pzPolygonVolume->GetDefaultPolygonSet() != nullptr)
            KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(pzPolygonVolume);
    });
}

void KelMoxBrepToVuqAdapter::RemoveLayerProperty(const KxmSmartPtr<mox::KxmElement>& pzElement)
{
    KXU_GUARD("KelMoxBrepToVuqAdapter::RemoveLayerProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        // Saves building and looking up the two keys for an element that stores no property
        // besides its persistent id.
        if (pzElement->GetStoredPropertyNumberWithoutPersistId() == 0)
            return;
        pzElement->RemoveProperty(mox::KxmPropertyKey("$Layer"));
        pzElement->RemoveProperty(mox::KxmPropertyKey("$LayerText"));
    });
}

} // namespace vuq
