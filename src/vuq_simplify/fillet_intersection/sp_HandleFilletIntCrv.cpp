/*
 * Keeps the intersection curves of fillets as attributes under the body's owner, each with a type,
 * a base curve, a parameter range, a degenerate flag and its fillet faces. A curve reaches its end
 * connectors in two steps, through a relation attribute at each end and from there to the
 * connector. sp_GetFilletIntCrvInfo is the common reader on which the connector look-up, merging,
 * fitting and deletion build. Base curve and range belong together and are replaced as a pair. The
 * public functions run inside a guard that turns an exception into 99, while foreseen failures
 * return their own codes.
 */
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Writers and readers meet only through these strings. A simple curve keeps its face under
// "$FilletFace", a branch curve its faces under "$FilletFaceAtSide"; the two connector relation
// keys are read here but not set.
const char* const KEY_TYPE = "$Type";
const char* const KEY_BASE_GEOMETRY = "$BaseGeometry";
const char* const KEY_START_PARAM = "$StartParam";
const char* const KEY_END_PARAM = "$EndParam";
const char* const KEY_DEGEN_FLAG = "$DegenFlag";
const char* const KEY_FILLET_FACE = "$FilletFace";
const char* const KEY_FILLET_FACE_AT_SIDE = "$FilletFaceAtSide";
const char* const KEY_START_CONNECTOR_REL = "$StartConnectorRel";
const char* const KEY_END_CONNECTOR_REL = "$EndConnectorRel";

// The relation of one end, null when there is none.
mox::KxmAttribute* st_ReadRel(mox::KxmAttribute* pzIntCrv, const char* acKey)
{
    const std::vector<sp_fic::AttrPtr> vpzRel = sp_fic::AttrsOf(pzIntCrv, acKey);
    // An end has at most one relation; a second one raises instead of an arbitrary one being
    // picked.
    AX_CHECK(vpzRel.size() < 2);
    // The raw pointer outlives the smart pointers of the list, so the caller only borrows it and
    // relies on the attribute being held elsewhere.
    return vpzRel.empty() ? nullptr : vpzRel[0].Get();
}

// Replaces the base curve and its range in one go, since the parameters mean something only on the
// curve they were taken from. Callers must have every value ready beforehand, so that nothing
// foreseeable fails between the removals and the new settings.
void st_SetGeometry(mox::KxmAttribute* pzIntCrv, const NW_CURVE* pzCurve, double dStart, double dEnd)
{
    sp_fic::RemoveProperty(pzIntCrv, KEY_BASE_GEOMETRY);
    pzIntCrv->SetCurveProperty(KEY_BASE_GEOMETRY, pzCurve, mox::KxmEnumPropertyType(SP_PROPTYPE_BASE_CURVE));
    sp_fic::RemoveProperty(pzIntCrv, KEY_START_PARAM);
    sp_fic::RemoveProperty(pzIntCrv, KEY_END_PARAM);
    pzIntCrv->SetFloatingPointProperty(KEY_START_PARAM, dStart);
    pzIntCrv->SetFloatingPointProperty(KEY_END_PARAM, dEnd);
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

} // namespace

// The type decides which face input is required: a simple curve needs pzFilletFace, a branch curve
// a non-empty array without null entries. The parameters are stored as given, without a check
// against the base curve. ppzIntCrv may be null; the new curve can then still be found through its
// body.
int sp_CreateFilletIntCrv(int iType, AX_ELEMENT* pzFilletFace, int nFilletFaceAtSide,
                          AX_ELEMENT* const* apzFilletFaceAtSide, const NW_CURVE* pzBaseCrv, double dStartParam,
                          double dEndParam, int bDegenerate, mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "sp_CreateFilletIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzIntCrv != nullptr)
            *ppzIntCrv = nullptr;
        // The body comes from pzFilletFace whenever that is given, also for a branch curve;
        // otherwise from the first side face. A branch curve with a null fillet face and two side
        // faces thus takes the body of side face 0.
        AX_ELEMENT* pzBodyFrom = pzFilletFace;
        if (pzBodyFrom == nullptr && apzFilletFaceAtSide != nullptr && nFilletFaceAtSide > 0)
            pzBodyFrom = apzFilletFaceAtSide[0];
        if (pzBodyFrom == nullptr)
            AX_RAISE("NULL pointer");
        // Every input is checked, and every face mapped, before the curve exists.
        AX_CHECK(pzBaseCrv != 0);
        std::vector<sp_fic::ElemPtr> vpzFace;
        const char* acFaceKey = nullptr;
        if (iType == SP_FILLET_INT_CRV_SIMPLE) {
            AX_CHECK(pzFilletFace);
            vpzFace.push_back(sp_fic::ElementForProperty(pzFilletFace));
            acFaceKey = KEY_FILLET_FACE;
        } else if (iType == SP_FILLET_INT_CRV_BRANCH) {
            AX_CHECK(apzFilletFaceAtSide != 0);
            AX_CHECK(nFilletFaceAtSide > 0);
            for (int i = 0; i < nFilletFaceAtSide; ++i) {
                AX_CHECK(apzFilletFaceAtSide[i] != 0);
                vpzFace.push_back(sp_fic::ElementForProperty(apzFilletFaceAtSide[i]));
            }
            acFaceKey = KEY_FILLET_FACE_AT_SIDE;
        }
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzBodyFrom, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        const sp_fic::AttrPtr pzIntCrv = sp_fic::NewAttr(pzBody, SP_ATTR_FILLET_INT_CRV);
        // The guard holds the new attribute until Release, so an exception while the properties
        // are set does not leave a half-filled curve in the body.
        sp_fic::NewAttrGuard zGuard(pzIntCrv.Get());
        pzIntCrv->SetIntegerProperty(KEY_TYPE, static_cast<int32_t>(iType));
        pzIntCrv->SetCurveProperty(KEY_BASE_GEOMETRY, pzBaseCrv, mox::KxmEnumPropertyType(SP_PROPTYPE_BASE_CURVE));
        pzIntCrv->SetFloatingPointProperty(KEY_START_PARAM, dStartParam);
        pzIntCrv->SetFloatingPointProperty(KEY_END_PARAM, dEndParam);
        pzIntCrv->SetBoolProperty(KEY_DEGEN_FLAG, bDegenerate != 0);
        for (const sp_fic::ElemPtr& pzFace : vpzFace)
            pzIntCrv->InsertElementProperty(acFaceKey, pzFace);
        // Released only after the last property is set; nothing after this point can fail.
        mox::KxmAttribute* pzMade = zGuard.Release();
        if (ppzIntCrv != nullptr)
            *ppzIntCrv = pzMade;
        return 0;
    });
}

// Does not look at the type or at faces already stored. sp_GetFilletIntCrvInfo accepts at most one
// entry under this key, so the curve must not have a fillet face yet, or later reads of the face
// raise.
int sp_AttachFilletFace2IntCrv(AX_ELEMENT* pzFilletFace, mox::KxmAttribute* pzIntCrv)
{
    static const char* const acName = "sp_AttachFilletFace2IntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzFilletFace != 0 && pzIntCrv != 0);
        pzIntCrv->InsertElementProperty(KEY_FILLET_FACE, sp_fic::ElementForProperty(pzFilletFace));
        return 0;
    });
}

// Adds one more side face; a branch curve may hold several. Any other type is refused with -1
// before anything is stored, and 11 means the type could not be read. The arguments stand in the
// opposite order to sp_AttachFilletFace2IntCrv.
int sp_AttachFilletFace2BranchIntCrv(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzFilletFace)
{
    static const char* const acName = "sp_AttachFilletFace2BranchIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0 && pzFilletFace != 0);
        int32_t iType = 0;
        if (!pzIntCrv->GetIntegerProperty(KEY_TYPE, &iType))
            return ax_Fail(acName, 11, KEY_TYPE);
        if (iType != SP_FILLET_INT_CRV_BRANCH)
            return ax_Fail(acName, -1, "The intersection curve is not branch");
        pzIntCrv->InsertElementProperty(KEY_FILLET_FACE_AT_SIDE, sp_fic::ElementForProperty(pzFilletFace));
        return 0;
    });
}

// The count is required, the array optional. A body without intersection curves is a success with
// count 0.
int sp_GetAllFilletIntCrvInBody(AX_ELEMENT* pzBody, int* piNumIntCrv, mox::KxmAttribute*** papzIntCrv)
{
    static const char* const acName = "sp_GetAllFilletIntCrvInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(piNumIntCrv != 0);
        *piNumIntCrv = 0;
        if (papzIntCrv != nullptr)
            *papzIntCrv = nullptr;
        mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner;
        if (ax_GetAttrOwnerQox3AttributeOwner(pzBody, &pzOwner) != 0 || pzOwner.IsNull())
            AX_RAISE("ax_GetAttrOwnerQox3AttributeOwner");
        std::vector<sp_fic::AttrPtr> v;
        pzOwner->GetAllAttributeOfType(SP_ATTR_FILLET_INT_CRV, &v);
        // The count is written only after the array has been handed out, so a failed allocation
        // leaves it at 0.
        if (papzIntCrv != nullptr && !sp_fic::HandOutAttrs(v, papzIntCrv))
            AX_RAISE("ax_calloc");
        *piNumIntCrv = static_cast<int>(v.size());
        return 0;
    });
}

// Finds the curves that refer to the face and splits them by type. Each count and array may be
// left out, but an array is filled only when its count is asked for as well. On failure the counts
// stay 0 and the arrays null.
int sp_GetIntCrvFromFilletFace(AX_ELEMENT* pzFilletFace, int* pnSimple, mox::KxmAttribute*** papzSimple,
                               int* pnBranch, mox::KxmAttribute*** papzBranch)
{
    static const char* const acName = "sp_GetIntCrvFromFilletFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnSimple != nullptr)
            *pnSimple = 0;
        if (pnBranch != nullptr)
            *pnBranch = 0;
        if (papzSimple != nullptr)
            *papzSimple = nullptr;
        if (papzBranch != nullptr)
            *papzBranch = nullptr;
        mox::KxmAttribute* pzFace3 = nullptr;
        if (q3_GetAttributeQox3Attribute(pzFilletFace, &pzFace3) != 0 || pzFace3 == nullptr)
            return ax_Fail(acName, 11, "q3_GetAttributeQox3Attribute");
        int n = 0;
        mox::KxmAttribute** apz = nullptr;
        if (q3_GetElementAllRelatedAttributeOfType(pzFace3, SP_ATTR_FILLET_INT_CRV, &n, &apz) != 0)
            return ax_Fail(acName, 12, "q3_GetElementAllRelatedAttributeOfType");
        // Copied into a vector and freed at once, so the early returns below have nothing to
        // release. A null array gives an empty vector whatever the count says.
        std::vector<mox::KxmAttribute*> vAll(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        std::vector<mox::KxmAttribute*> vSimple, vBranch;
        for (mox::KxmAttribute* pzCrv : vAll) {
            int32_t iType = 0;
            if (!pzCrv->GetIntegerProperty(KEY_TYPE, &iType))
                return ax_Fail(acName, 13, KEY_TYPE);
            (iType == SP_FILLET_INT_CRV_SIMPLE ? vSimple : vBranch).push_back(pzCrv);
        }
        // Both arrays are built in locals and published together at the end. If the second
        // allocation fails, the first array is freed and the caller sees neither.
        mox::KxmAttribute** apzSimple = nullptr;
        mox::KxmAttribute** apzBranch = nullptr;
        if (pnSimple != nullptr && papzSimple != nullptr && !sp_fic::HandOut(vSimple, &apzSimple))
            return ax_Fail(acName, 21, "ax_calloc");
        if (pnBranch != nullptr && papzBranch != nullptr && !sp_fic::HandOut(vBranch, &apzBranch)) {
            pv = apzSimple;
            ax_free(&pv);
            return ax_Fail(acName, 21, "ax_calloc");
        }
        if (pnSimple != nullptr) {
            *pnSimple = static_cast<int>(vSimple.size());
            if (papzSimple != nullptr)
                *papzSimple = apzSimple;
        }
        if (pnBranch != nullptr) {
            *pnBranch = static_cast<int>(vBranch.size());
            if (papzBranch != nullptr)
                *papzBranch = apzBranch;
        }
        return 0;
    });
}

// Outputs that are null are skipped together with their reads, so a property that is absent
// matters only to a caller who asks for it. The reads run in a fixed order and stop at the first
// failure, whose code tells the property; values read before it have already been written.
int sp_GetFilletIntCrvInfo(mox::KxmAttribute* pzIntCrv, int* piType, NW_CURVE** ppzBaseCrv, double* pdStartParam,
                           double* pdEndParam, int* pbDegenerate, int* pnAdjSrf, mox::KxmAttribute*** papzAdjSrf,
                           mox::KxmAttribute** ppzStartRel, mox::KxmAttribute** ppzEndRel,
                           AX_ELEMENT** ppzFilletFace, int* pnFilletFaceAtSide, AX_ELEMENT*** papzFilletFaceAtSide)
{
    static const char* const acName = "sp_GetFilletIntCrvInfo";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0);
        // Pointer outputs are null until read, so a stopped read hands out
        // nothing stale.
        for (mox::KxmAttribute** pp : {ppzStartRel, ppzEndRel})
            if (pp != nullptr)
                *pp = nullptr;
        if (ppzBaseCrv != nullptr)
            *ppzBaseCrv = nullptr;
        if (papzAdjSrf != nullptr)
            *papzAdjSrf = nullptr;
        if (ppzFilletFace != nullptr)
            *ppzFilletFace = nullptr;
        if (papzFilletFaceAtSide != nullptr)
            *papzFilletFaceAtSide = nullptr;
        if (piType != nullptr) {
            int32_t i = 0;
            if (!pzIntCrv->GetIntegerProperty(KEY_TYPE, &i))
                return ax_Fail(acName, 10, KEY_TYPE);
            *piType = static_cast<int>(i);
        }
        // The caller owns the curve handed out. A later read may still fail with the curve already
        // set, so the caller has to free it on failure too, as the fit function below does.
        if (ppzBaseCrv != nullptr && !pzIntCrv->GetCurveProperty(KEY_BASE_GEOMETRY, ppzBaseCrv))
            return ax_Fail(acName, 11, KEY_BASE_GEOMETRY);
        if (pdStartParam != nullptr && !pzIntCrv->GetFloatingPointProperty(KEY_START_PARAM, pdStartParam))
            return ax_Fail(acName, 12, KEY_START_PARAM);
        if (pdEndParam != nullptr && !pzIntCrv->GetFloatingPointProperty(KEY_END_PARAM, pdEndParam))
            return ax_Fail(acName, 13, KEY_END_PARAM);
        if (pbDegenerate != nullptr) {
            bool b = false;
            if (!pzIntCrv->GetBoolProperty(KEY_DEGEN_FLAG, &b))
                return ax_Fail(acName, 14, KEY_DEGEN_FLAG);
            *pbDegenerate = b ? 1 : 0;
        }
        // The adjacent surfaces name the curve, not the other way round, so they are found by a
        // search for attributes that refer to it. The array is filled only when the count is asked
        // for.
        if (pnAdjSrf != nullptr) {
            *pnAdjSrf = 0;
            if (q3_GetElementAllRelatedAttributeOfType(pzIntCrv, SP_ATTR_FILLET_ADJACENT_SURFACE, pnAdjSrf,
                                                       papzAdjSrf) != 0)
                return ax_Fail(acName, 15, "q3_GetElementAllRelatedAttributeOfType");
        }
        // An end without a relation gives null and is no failure here;
        // sp_GetConnectorsFromFilletIntCrv is stricter.
        if (ppzStartRel != nullptr)
            *ppzStartRel = st_ReadRel(pzIntCrv, KEY_START_CONNECTOR_REL);
        if (ppzEndRel != nullptr)
            *ppzEndRel = st_ReadRel(pzIntCrv, KEY_END_CONNECTOR_REL);
        if (ppzFilletFace != nullptr) {
            const std::vector<sp_fic::AttrPtr> vpzRel = sp_fic::AttrsOf(pzIntCrv, KEY_FILLET_FACE);
            // A branch curve made from side faces has no entry under this key and gives null.
            AX_CHECK(vpzRel.size() <= 1);
            *ppzFilletFace = vpzRel.empty() ? nullptr : sp_fic::LegacyHandleOf(vpzRel[0].Get());
        }
        // As with the adjacent surfaces, the array depends on the count being asked for. The array
        // is allocated for the caller, who frees it with ax_free, while the faces in it are only
        // referred to.
        if (pnFilletFaceAtSide != nullptr) {
            std::vector<AX_ELEMENT*> vpzFace;
            for (const sp_fic::AttrPtr& pz : sp_fic::AttrsOf(pzIntCrv, KEY_FILLET_FACE_AT_SIDE))
                vpzFace.push_back(sp_fic::LegacyHandleOf(pz.Get()));
            *pnFilletFaceAtSide = static_cast<int>(vpzFace.size());
            if (papzFilletFaceAtSide != nullptr && !sp_fic::HandOut(vpzFace, papzFilletFaceAtSide))
                return ax_Fail(acName, 17, "ax_calloc");
        }
        return 0;
    });
}

// Only the ends asked for are looked at. For those a missing relation is a failure, 12 at the
// start and 13 at the end, so after a 0 the caller need not deal with an end that has no relation.
int sp_GetConnectorsFromFilletIntCrv(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute** ppzStartCon,
                                     mox::KxmAttribute** ppzEndCon)
{
    static const char* const acName = "sp_GetConnectorsFromFilletIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzStartCon != nullptr)
            *ppzStartCon = nullptr;
        if (ppzEndCon != nullptr)
            *ppzEndCon = nullptr;
        mox::KxmAttribute* pzStartRel = nullptr;
        mox::KxmAttribute* pzEndRel = nullptr;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   &pzStartRel, &pzEndRel, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        if (ppzStartCon != nullptr &&
            (pzStartRel == nullptr || sp_GetFilletIntCrvConnectorRelInfo(pzStartRel, ppzStartCon, nullptr, nullptr) != 0))
            return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorRelInfo");
        if (ppzEndCon != nullptr &&
            (pzEndRel == nullptr || sp_GetFilletIntCrvConnectorRelInfo(pzEndRel, ppzEndCon, nullptr, nullptr) != 0))
            return ax_Fail(acName, 13, "sp_GetFilletIntCrvConnectorRelInfo");
        return 0;
    });
}

// Absorbs the second branch curve into the first, which keeps its own base curve and range and
// gains the other's connectors and side faces. All reading and pairing is done before the first
// change. A failure after that does not undo the connectors already merged or the faces already
// added. On success the absorbed curve is deleted and the caller's pointer set to null.
int sp_MergeFilletIntCrvs(mox::KxmAttribute* pzIntCrv, mox::KxmAttribute** ppzIntCrvDelete)
{
    static const char* const acName = "sp_MergeFilletIntCrvs";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0 && ppzIntCrvDelete != 0 && *ppzIntCrvDelete != 0);
        // Merging a curve with itself would end in deleting the curve that is to be kept.
        AX_CHECK(pzIntCrv != *ppzIntCrvDelete);
        mox::KxmAttribute* pzDelete = *ppzIntCrvDelete;
        int iType = 0, iTypeDelete = 0;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, &iType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0 ||
            sp_GetFilletIntCrvInfo(pzDelete, &iTypeDelete, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        if (iType != SP_FILLET_INT_CRV_BRANCH || iTypeDelete != SP_FILLET_INT_CRV_BRANCH)
            return ax_Fail(acName, -1, "The intersection curve is not branch");
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        if (sp_GetFilletIntCrvInfo(pzDelete, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, &nFace, &apzFace) != 0)
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        // The faces are copied out here, before any change, because they are attached to the kept
        // curve later on.
        std::vector<AX_ELEMENT*> vpzFace(apzFace, apzFace + (apzFace != nullptr ? nFace : 0));
        void* pv = apzFace;
        ax_free(&pv);
        mox::KxmAttribute* apzKept[2] = {nullptr, nullptr};
        mox::KxmAttribute* apzGone[2] = {nullptr, nullptr};
        // Both curves need a connector at each end; without one the merge stops here with nothing
        // changed.
        if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &apzKept[0], &apzKept[1]) != 0)
            return ax_Fail(acName, 11, "sp_GetConnectorsFromFilletIntCrv");
        if (sp_GetConnectorsFromFilletIntCrv(pzDelete, &apzGone[0], &apzGone[1]) != 0)
            return ax_Fail(acName, 12, "sp_GetConnectorsFromFilletIntCrv");
        // Pair the ends: a shared connector decides, else the nearer points.
        bool bReversed = false;
        if (apzGone[0] == apzKept[0] || apzGone[1] == apzKept[1]) {
            // With kept ends A and B and absorbed ends C and A, the shared A stands at opposite
            // places, so the first test fails and the second sets the reversal; C is then paired
            // with B.
            bReversed = false;
        } else if (apzGone[0] == apzKept[1] || apzGone[1] == apzKept[0]) {
            bReversed = true;
        } else {
            double aadKept[2][3], aadGone[2][3];
            for (int i = 0; i < 2; ++i) {
                if (sp_GetFilletIntCrvConnectorInfo(apzKept[i], aadKept[i], nullptr, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 11, "sp_GetFilletIntCrvConnectorInfo");
                if (sp_GetFilletIntCrvConnectorInfo(apzGone[i], aadGone[i], nullptr, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 12, "sp_GetFilletIntCrvConnectorInfo");
            }
            // Both ways of pairing are measured over both ends. Kept points at x = 0 and 10 and
            // absorbed points at x = 9 and 1 give 9 + 9 = 18 in the same order and 1 + 1 = 2
            // crossed, so the ends are reversed. A tie keeps the order.
            const double dSame = st_Distance(aadKept[0], aadGone[0]) + st_Distance(aadKept[1], aadGone[1]);
            const double dCross = st_Distance(aadKept[0], aadGone[1]) + st_Distance(aadKept[1], aadGone[0]);
            bReversed = dCross < dSame;
        }
        mox::KxmAttribute* pzMerged = nullptr;
        for (int i = 0; i < 2; ++i) {
            // Reversed, kept end 0 takes absorbed end 1 and kept end 1 takes absorbed end 0.
            mox::KxmAttribute* pzGone = apzGone[bReversed ? 1 - i : i];
            // Never fuse the kept curve's own two ends, nor merge one
            // connector twice (an absorbed curve with both ends on it).
            if (pzGone == apzKept[i] || pzGone == apzKept[1 - i] || pzGone == pzMerged)
                continue;
            // The merge takes its pointer by address, so it gets a copy. pzGone keeps the old
            // value, which is later only compared and never followed.
            mox::KxmAttribute* pzAbsorbed = pzGone;
            if (sp_MergeFilletIntCrvConnectors(apzKept[i], &pzAbsorbed) != 0)
                return ax_Fail(acName, 13, "sp_MergeFilletIntCrvConnectors");
            pzMerged = pzGone;
        }
        for (AX_ELEMENT* pzFace : vpzFace) {
            if (sp_AttachFilletFace2BranchIntCrv(pzIntCrv, pzFace) != 0)
                return ax_Fail(acName, 21, "sp_AttachFilletFace2BranchIntCrv");
        }
        // Comes last, once connectors and faces have been taken over. The deletion reads the
        // absorbed curve's relations afresh, so it works on their state after the connector merge.
        if (sp_DeleteFilletIntCrv(ppzIntCrvDelete) != 0)
            return ax_Fail(acName, 22, "sp_DeleteFilletIntCrv");
        return 0;
    });
}

// Cuts the base curve to its stored range, moves the chosen ends onto their connectors' points and
// stores the result with its own full range. abFit[0] stands for the start and abFit[1] for the
// end. Both connectors must exist even when only one end is fitted. With both flags 0 no target
// point is given, but the curve is still cut and stored anew.
int sp_FitFilletIntCrvBaseGeometry2Connectors(mox::KxmAttribute* pzIntCrv, const int abFit[2])
{
    static const char* const acName = "sp_FitFilletIntCrvBaseGeometry2Connectors";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(abFit);
        AX_CHECK(pzIntCrv != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        NW_CURVE* pzRead = nullptr;
        double dStart = 0.0, dEnd = 0.0;
        if (sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, &pzRead, &dStart, &dEnd, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr) != 0) {
            // The base curve is read before the range, so it may already be there when the range
            // fails.
            nwFreNbs(&pzRead);
            return ax_Fail(acName, 11, "sp_GetFilletIntCrvInfo");
        }
        const sp_fic::CurvePtr pzCurve(pzRead);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pzTrimmedRaw = nullptr;
        // The fit works on the ends of the curve it is given, so the curve must first end where
        // the stored range ends. With a stored range of 0.2 to 0.7 on a curve over 0 to 1, only
        // that middle piece goes on to the fit.
        if (nwTrmNbs(&zTol, dStart, dEnd, pzCurve.get(), &pzTrimmedRaw) != 0 || pzTrimmedRaw == nullptr) {
            nwFreNbs(&pzTrimmedRaw);
            return ax_Fail(acName, 12, "nwTrmNbs");
        }
        const sp_fic::CurvePtr pzTrimmed(pzTrimmedRaw);
        mox::KxmAttribute* apzCon[2] = {nullptr, nullptr};
        if (sp_GetConnectorsFromFilletIntCrv(pzIntCrv, &apzCon[0], &apzCon[1]) != 0)
            return ax_Fail(acName, 12, "sp_GetConnectorsFromFilletIntCrv");
        double aadTarget[2][3];
        // A target left null means that no point is given for that end.
        const double* apdTarget[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            if (abFit[i] == 0)
                continue;
            if (sp_GetFilletIntCrvConnectorInfo(apzCon[i], aadTarget[i], nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 13, "sp_GetFilletIntCrvConnectorInfo");
            apdTarget[i] = aadTarget[i];
        }
        NW_CURVE* pzFittedRaw = nullptr;
        if (ax_ftcvvx3(adTol, pzTrimmed.get(), apdTarget[0], apdTarget[1], 1, 0, 1, 0, &pzFittedRaw) != 0 ||
            pzFittedRaw == nullptr) {
            nwFreNbs(&pzFittedRaw);
            return ax_Fail(acName, 21, "ax_ftcvvx3");
        }
        const sp_fic::CurvePtr pzFitted(pzFittedRaw);
        // The range is read before anything changes, so a failure keeps the
        // old geometry and range together.
        double dNewStart = 0.0, dNewEnd = 0.0;
        if (gm_GetCurveParamRange(pzFitted.get(), &dNewStart, &dNewEnd) != 0)
            return ax_Fail(acName, 22, "gm_GetCurveParamRange");
        st_SetGeometry(pzIntCrv, pzFitted.get(), dNewStart, dNewEnd);
        return 0;
    });
}

// Deletes the curve with its two relations; the connectors are not deleted here. The relations are
// found through the curve, so both are read before anything is deleted, and the curve itself goes
// last. The caller's pointer is null afterwards.
int sp_DeleteFilletIntCrv(mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "sp_DeleteFilletIntCrv";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(ppzIntCrv != 0 && *ppzIntCrv != 0);
        mox::KxmAttribute* pzStartRel = nullptr;
        mox::KxmAttribute* pzEndRel = nullptr;
        if (sp_GetFilletIntCrvInfo(*ppzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   &pzStartRel, &pzEndRel, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("sp_GetFilletIntCrvInfo");
        if (pzStartRel != nullptr)
            sp_fic::DeleteAttr(pzStartRel);
        // One relation may stand at both ends, in which case it must be deleted only once.
        if (pzEndRel != nullptr && pzEndRel != pzStartRel)
            sp_fic::DeleteAttr(pzEndRel);
        sp_fic::DeleteAttr(*ppzIntCrv);
        *ppzIntCrv = nullptr;
        return 0;
    });
}

// With bUseRange set, the curve's own full range is stored and the two parameters are ignored;
// otherwise they are stored as given, without a check against the curve. For a curve over 0 to 2
// and parameters 0.5 and 1.5, the flag gives 0 to 2, and without it 0.5 to 1.5 is stored.
int sp_UpdateFilletIntCrvGeometry(mox::KxmAttribute* pzIntCrv, const NW_CURVE* pzBaseCrv, int bUseRange,
                                  double dStartParam, double dEndParam)
{
    static const char* const acName = "sp_UpdateFilletIntCrvGeometry";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pzIntCrv != 0 && pzBaseCrv != 0);
        double dStart = dStartParam, dEnd = dEndParam;
        // Read before the stored curve is touched, so a failure leaves the old geometry and range
        // as they were.
        if (bUseRange != 0 && gm_GetCurveParamRange(pzBaseCrv, &dStart, &dEnd) != 0)
            return ax_Fail(acName, 22, "gm_GetCurveParamRange");
        st_SetGeometry(pzIntCrv, pzBaseCrv, dStart, dEnd);
        return 0;
    });
}
