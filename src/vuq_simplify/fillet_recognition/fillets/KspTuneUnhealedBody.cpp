/*
 * Heals one body while keeping track of which faces were recognised as fillets or chamfers.
 * Execute sets the order: store the feature faces in a temporary group, set the switches, heal,
 * then go through the stored faces again. The derived classes supply the store, the switches and
 * the recheck; the base class holds the group and the saved state. Constructing the object already
 * changes the current body and destroying it puts the global state back, so an instance should
 * live just as long as the tuning.
 */
#include "vuq_simplify/fillet_recognition/fillets/KspTuneUnhealedBody.h"

#include "vuq_simplify/fillet_recognition/chamfers/sp_CheckChamferFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_removal/sp_CleanFilletCornerInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakCreaseSrfAll.h"
#include "vuq_cleaner/healing_driver/driver/ax_chkswt2.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SetDefaultSwitch.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace vuq {

namespace {

const char* const s_acExecute = "KspTuneUnhealedBody::Execute";
const char* const s_acDivide = "st_DivideFilletFaceOnCreaseSurface";

_AX_BODY* st_Body(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

// Takes over a list from the element or attribute queries: copies the pointers, then frees the
// list, also when n is 0. The caller's own pointer is not reset and must not be used afterwards.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The switches a healing of recognised features must not apply: they
// would divide, join or turn the faces the recognition describes.
void st_KeepFacesAsRecognised()
{
    for (const int iSwitch : {AX_SW_DIVIDE_CLOSED_FACE, AX_SW_CONNECT_TAN_CRV, AX_SW_ROTATE_UV_DIR,
                              AX_SW_TABCYL_UV_DIR, AX_SW_CHANGE_FACE_DIR})
        ax_SetSwitch(iSwitch, 0);
}

// The fillet faces on surfaces with creases are divided along them; the
// faces the division makes (ids above the largest before it) are presumed
// again.
int st_DivideFilletFaceOnCreaseSurface(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    // The return codes show the stage: 11 to 16 come before a surface is touched, 21 during the
    // division, 22 after it. Divisions already made are not undone on failure.
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr) != 0)
        return ax_Fail(s_acDivide, 11, "sp_GetAllFilletFaceAttrInBody");
    const std::vector<AX_ELEMENT*> vpzAttr = st_Take(nAttr, apzAttr);
    std::vector<AX_ELEMENT*> vpzTSur;
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) != 0 ||
            pzFace == nullptr)
            return ax_Fail(s_acDivide, 13, "sp_GetInfoFilletFaceAttr");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(s_acDivide, 14, "ax_GetFaceTSur");
        // Several fillet faces can lie on one surface, which must not be divided once per face.
        // Faces on surfaces A, A and B give the list A, B.
        if (std::find(vpzTSur.begin(), vpzTSur.end(), pzTSur) == vpzTSur.end())
            vpzTSur.push_back(pzTSur);
    }
    int32_t iMaxId = 0;
    if (ax_GetBodyMaxElementIndex(st_Body(pzBody), AX_TYPE_FACE, &iMaxId) != 0)
        return ax_Fail(s_acDivide, 16, "ax_GetBodyMaxElementIndex");
    double adTol[3] = {0, 0, 0};
    for (AX_ELEMENT* pzTSur : vpzTSur) {
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(s_acDivide, 21, "ax_GetTol");
        if (ax_CheckAndDivideCreaseSurface(adTol, pzTSur, 1) != 0)
            return ax_Fail(s_acDivide, 21, "ax_CheckAndDivideCreaseSurface");
    }
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
        return ax_Fail(s_acDivide, 22, "ax_GetAllElement");
    for (AX_ELEMENT* pzFace : st_Take(nFace, apzFace)) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(s_acDivide, 22, "ax_getidx");
        // The limit was read before the division, which is what separates old faces from new ones.
        // With a largest id of 40 then, face 40 is skipped and face 41 is presumed.
        if (iId <= iMaxId)
            continue;
        int bFillet = 0;
        double dOutTol = 0.0, dOutRadius = 0.0, dOutAngle = 0.0;
        if (sp_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, &bFillet, &dOutTol, &dOutRadius,
                                     &dOutAngle) != 0)
            return ax_Fail(s_acDivide, 22, "sp_PresumeFaceToBeFillet");
    }
    return 0;
}

} // namespace

// The index in both arrays is the switch number, so the destructor can write the values back by
// position without knowing which ones the tuning touched.
KspTuneBody::SwitchSnapshot::SwitchSnapshot()
{
    const int n = ax_GetNumSwitch();
    m_viSwitch.assign(n, 0);
    m_viOrgSwitch.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        ax_GetSwitch(i, &m_viSwitch[i]);
        ax_GetOrgSwitch(i, &m_viOrgSwitch[i]);
    }
}

KspTuneBody::SwitchSnapshot::~SwitchSnapshot()
{
    for (size_t i = 0; i < m_viSwitch.size(); ++i) {
        ax_SetSwitch(static_cast<int>(i), m_viSwitch[i]);
        ax_SetOrgSwitch(static_cast<int>(i), m_viOrgSwitch[i]);
    }
}

// Members are set up in the order of their declaration, so the switches are saved between the
// current body and the tolerances although they are not listed here. If the healing count cannot
// be read it is taken as 0, and Execute does not skip the body.
KspTuneBody::KspTuneBody(AX_ELEMENT* pzBody, bool bSkipWhenHealed)
    : m_pzBody(pzBody), m_bSkipWhenHealed(bSkipWhenHealed), m_zCurrentBody(st_Body(pzBody)), m_zTolerance(true)
{
    if (ax_GetModelNumExecution(ax_GetModel(), &m_nSavedHealed) != 0) {
        ax_Warn("KspTuneBody::KspTuneBody", 0, "ax_GetModelNumExecution");
        m_nSavedHealed = 0;
    }
}

KspTuneBody::~KspTuneBody()
{
    // An exception leaving a destructor would end the program, hence the guard around Restore.
    KXU_GUARD_CLEAR("KspTuneBody::~KspTuneBody", "Restoring tolerances", [&] { m_zTolerance.Restore(); });
    // Keeps this tuning from making the model count as healed: with 0 saved, a later tuning with
    // bSkipWhenHealed still runs.
    if (ax_SetModelNumExecution(ax_GetModel(), m_nSavedHealed) != 0)
        ax_Warn("KspTuneBody::~KspTuneBody", 0, "ax_SetModelNumExecution");
    // The group goes first; the switches and the current body follow as
    // the members end.
    KelAutoTempElement zGone(m_zStoredFaces.Release());
}

int KspTuneBody::DoPreProcess()
{
    return 0;
}

// The new group is created before the old one is given up, so a failure leaves the stored faces as
// they were. An empty list creates no group and is no error: a body without features is healed all
// the same.
int KspTuneBody::KeepFeatureFaces(const std::vector<AX_ELEMENT*>& vpzFace)
{
    if (vpzFace.empty())
        return 0;
    AX_ELEMENT* pzGroup = nullptr;
    if (ax_CreateTempElementGroup(static_cast<int>(vpzFace.size()), vpzFace.data(), &pzGroup) != 0) {
        // A group left half made is not kept.
        KelAutoTempElement zGone(pzGroup);
        return ax_Fail("KspTuneBody::StoreFeatureFace", 99, "ax_CreateTempElementGroup");
    }
    // Release empties the holder first, so the assignment below does not overwrite a group it
    // still owns; zOld disposes of the old one on return.
    KelAutoTempElement zOld(m_zStoredFaces.Release());
    *m_zStoredFaces.GetAddress() = pzGroup;
    return 0;
}

// Throws when the group cannot be read, so call it inside a guard as the RecheckFeatureFace
// methods do. Without a group the result is empty.
std::vector<AX_ELEMENT*> KspTuneBody::StoredFeatureFaces() const
{
    if (m_zStoredFaces.Get() == nullptr)
        return {};
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAttrAllElements(m_zStoredFaces.Get(), &n, &apz) != 0)
        KxuThrowCallFailure("KspTuneBody::RecheckFeatureFace", 11, "ax_GetAttrAllElements", __FILE__, __LINE__);
    return st_Take(n, apz);
}

// The store comes first because it finds the faces through their feature attributes, which the
// later steps can remove; the recheck needs that list to find the faces that lost theirs. A
// failing step ends the run, and changes already made to the body are not undone here.
int KspTuneBody::Execute()
{
    return KXU_GUARD_RC(s_acExecute, 99, [&] {
        // Uses the count saved by the constructor: a saved 3 returns 0 without running a step, a
        // saved 0 goes on.
        if (m_bSkipWhenHealed && m_nSavedHealed != 0)
            return 0;
        if (StoreFeatureFace() != 0)
            return ax_Fail(s_acExecute, 99, "StoreFeatureFace");
        if (DoPreProcess() != 0)
            return ax_Fail(s_acExecute, 99, "DoPreProcess");
        KXU_CALL(s_acExecute, "ax_TuneOneBody3", ax_TuneOneBody3(m_pzBody, 0, 0));
        if (RecheckFeatureFace() != 0)
            return ax_Fail(s_acExecute, 99, "RecheckFeatureFace");
        return 0;
    });
}

KspTuneUnhealedBody4Fillet::KspTuneUnhealedBody4Fillet(AX_ELEMENT* pzBody, double dTol, double dMaxRadius,
                                                       double dAngleTol, bool bResetSwitches)
    : KspTuneBody(pzBody, true), m_dTol(dTol), m_dMaxRadius(dMaxRadius), m_dAngleTol(dAngleTol),
      m_bResetSwitches(bResetSwitches)
{
}

// Goes from the fillet face attributes to their faces. An attribute that cannot be read is logged
// and left out, so its face is not rechecked later; failing to get the list or to build the group
// fails the whole step.
int KspTuneUnhealedBody4Fillet::StoreFeatureFace()
{
    static const char* const acName = "KspTuneUnhealedBody4Fillet::StoreFeatureFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        KXU_CALL(acName, "sp_GetAllFilletFaceAttrInBody", sp_GetAllFilletFaceAttrInBody(Body(), &nAttr, &apzAttr));
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzAttr : st_Take(nAttr, apzAttr)) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 0, "sp_GetInfoFilletFaceAttr");
                continue;
            }
            if (pzFace != nullptr)
                vpzFace.push_back(pzFace);
        }
        return KeepFeatureFaces(vpzFace);
    });
}

int KspTuneUnhealedBody4Fillet::DoPreProcess()
{
    static const char* const acName = "KspTuneUnhealedBody4Fillet::DoPreProcess";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (m_bResetSwitches)
            ax_ClearAllSwitches();
        if (ax_SetSwitchByOriginalSystem() != 0)
            ax_Warn(acName, 0, "ax_SetSwitchByOriginalSystem");
        // Has to follow the calls above, which set switches broadly and could turn these five on
        // again.
        st_KeepFacesAsRecognised();
        // The return value serves as the switch value here. It is read after the settings above
        // and so reflects them, not the caller's. A failed division is logged and the healing
        // still goes ahead.
        if (ax_GetSwitch(AX_SW_DIVIDE_CREASE_SRF, nullptr) != 0 &&
            st_DivideFilletFaceOnCreaseSurface(Body(), m_dTol, m_dMaxRadius, m_dAngleTol) != 0)
            ax_Warn(acName, 0, s_acDivide);
        return 0;
    });
}

// A stored face is asked three things: does it still have its fillet face attribute, is it
// presumed a fillet on a new look, and does it belong to a fillet. Only no, no, yes leads to a
// deletion, that of the fillet attribute. A failure on one face is logged and the next face
// follows.
int KspTuneUnhealedBody4Fillet::RecheckFeatureFace()
{
    static const char* const acName = "KspTuneUnhealedBody4Fillet::RecheckFeatureFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (AX_ELEMENT* pzFace : StoredFeatureFaces()) {
            AX_ELEMENT* pzFilletFace = nullptr;
            if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace) != 0) {
                ax_Warn(acName, 0, "sp_GetRelatedFilletFaceAttr");
                continue;
            }
            if (pzFilletFace != nullptr)
                continue;
            int bFillet = 0;
            double dOutTol = 0.0, dOutRadius = 0.0, dOutAngle = 0.0;
            if (sp_PresumeFaceToBeFillet(pzFace, m_dTol, m_dMaxRadius, m_dAngleTol, &bFillet, &dOutTol, &dOutRadius,
                                         &dOutAngle) != 0) {
                ax_Warn(acName, 0, "sp_PresumeFaceToBeFillet");
                continue;
            }
            if (bFillet != 0)
                continue;
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0) {
                ax_Warn(acName, 0, "sp_GetRelatedFilletAttr");
                continue;
            }
            if (pzFillet != nullptr && ax_delatr(&pzFillet) != 0)
                ax_Warn(acName, 0, "ax_delatr");
        }
        // Runs over the whole body even when no face was stored; unlike the calls for single
        // faces, its failure fails the step.
        KXU_CALL(acName, "sp_CleanFilletCornerInBody", sp_CleanFilletCornerInBody(Body()));
        return 0;
    });
}

// The limits are copied, so the caller's arrays may go away afterwards; they must hold at least 2,
// 3 and 3 values.
KspTuneUnhealedBody4Chamfer::KspTuneUnhealedBody4Chamfer(AX_ELEMENT* pzBody, int iOption,
                                                         const double adWidthLimit[2], const double adAngleLimit[3],
                                                         const double adLengthLimit[3])
    : KspTuneBody(pzBody, true), m_iOption(iOption), m_adWidthLimit{adWidthLimit[0], adWidthLimit[1]},
      m_adAngleLimit{adAngleLimit[0], adAngleLimit[1], adAngleLimit[2]},
      m_adLengthLimit{adLengthLimit[0], adLengthLimit[1], adLengthLimit[2]}
{
}

// Works like the fillet store, on chamfer face attributes. The width, angle and length buffers
// only receive output; nothing here reads them.
int KspTuneUnhealedBody4Chamfer::StoreFeatureFace()
{
    static const char* const acName = "KspTuneUnhealedBody4Chamfer::StoreFeatureFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        KXU_CALL(acName, "sp_GetAllChamferFaceAttrInBody", sp_GetAllChamferFaceAttrInBody(Body(), &nAttr, &apzAttr));
        std::vector<AX_ELEMENT*> vpzFace;
        for (AX_ELEMENT* pzAttr : st_Take(nAttr, apzAttr)) {
            AX_ELEMENT* pzFace = nullptr;
            double adWidth[2], adAngle[4], adLength[4];
            if (sp_GetInfoChamferFaceAttr(pzAttr, &pzFace, nullptr, adWidth, adAngle, adLength, nullptr, nullptr,
                                          nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 0, "sp_GetInfoChamferFaceAttr");
                continue;
            }
            if (pzFace != nullptr)
                vpzFace.push_back(pzFace);
        }
        return KeepFeatureFaces(vpzFace);
    });
}

// Broad settings come first and the exceptions last, so that the exceptions win. Unlike the fillet
// preparation, this one loads the defaults unconditionally and divides no faces.
int KspTuneUnhealedBody4Chamfer::DoPreProcess()
{
    static const char* const acName = "KspTuneUnhealedBody4Chamfer::DoPreProcess";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ax_SetDefaultSwitch() != 0)
            ax_Warn(acName, 0, "ax_SetDefaultSwitch");
        if (ax_SetSwitchByOriginalSystem() != 0)
            ax_Warn(acName, 0, "ax_SetSwitchByOriginalSystem");
        st_KeepFacesAsRecognised();
        ax_SetSwitch(AX_SW_FIT_VERTEX, 1);
        return 0;
    });
}

// Follows the fillet recheck, but judges a face with sp_CheckChamferFace under the limits given to
// the constructor; a nonzero iResult leaves its chamfer alone. No clean-up of the body follows,
// and failures on single faces are only logged.
int KspTuneUnhealedBody4Chamfer::RecheckFeatureFace()
{
    static const char* const acName = "KspTuneUnhealedBody4Chamfer::RecheckFeatureFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (AX_ELEMENT* pzFace : StoredFeatureFaces()) {
            AX_ELEMENT* pzChamferFace = nullptr;
            if (sp_GetRelatedChamferFaceAttr(pzFace, &pzChamferFace) != 0) {
                ax_Warn(acName, 0, "sp_GetRelatedChamferFaceAttr");
                continue;
            }
            if (pzChamferFace != nullptr)
                continue;
            int iResult = 0;
            if (sp_CheckChamferFace(pzFace, m_iOption, m_adWidthLimit, m_adAngleLimit, m_adLengthLimit, -1,
                                    &iResult) != 0) {
                ax_Warn(acName, 0, "sp_CheckChamferFace");
                continue;
            }
            if (iResult != 0)
                continue;
            AX_ELEMENT* pzChamfer = nullptr;
            if (sp_GetRelatedChamferAttr(pzFace, &pzChamfer) != 0) {
                ax_Warn(acName, 0, "sp_GetRelatedChamferAttr");
                continue;
            }
            if (pzChamfer != nullptr && ax_delatr(&pzChamfer) != 0)
                ax_Warn(acName, 0, "ax_delatr");
        }
        return 0;
    });
}

} // namespace vuq
