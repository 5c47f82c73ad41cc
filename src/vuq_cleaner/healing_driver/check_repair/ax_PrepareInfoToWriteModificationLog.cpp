/*
 * Notes the identity and state of faces before healing, for a later modification log. Each face of
 * a body first gets an attribute with its current ids; a second pass then adds a log entry under
 * the face's persistent id and fills in ids and two flags. The ids are read at the time of the
 * call, so this has to run before healing renumbers anything. The model-wide function applies the
 * same two passes to the loaded bodies.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_PrepareInfoToWriteModificationLog.h"

#include "vuq_cleaner/healing_driver/check_repair/st_ModificationLogFaceState.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/qox3_interface/ax_GetPersistentID.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace
{

// Both face functions draw on this list, and 21 stands in it twice: a failed degeneracy check in
// st_PrepareFaceInfo, a failed creation in st_AttachOriginalQoxIdToFace. A code can be read only
// together with the function name it is logged under.
enum : int {
    AX_MODLOG_RC_NULL = 1,
    AX_MODLOG_RC_NO_ATTRIBUTE = -3,
    AX_MODLOG_RC_PERSISTENT_ID = 5,
    AX_MODLOG_RC_RECORDED = 10,
    AX_MODLOG_RC_FACE_ID = 11,
    AX_MODLOG_RC_BODY = 12,
    AX_MODLOG_RC_BODY_ID = 13,
    AX_MODLOG_RC_DEGEN = 21,
    AX_MODLOG_RC_HEAVY = 22,
    AX_MODLOG_RC_CREATE = 21,
    AX_MODLOG_RC_ATTACH = 31,
    AX_MODLOG_RC_INTERNAL = 99,
};

// Value type of the attribute: a text.
constexpr int kOrgQoxIdValueType = 1;

// The face's ids as they were before healing, kept in an attribute that
// stays with the face when healing renumbers it.
int st_AttachOriginalQoxIdToFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_AttachOriginalQoxIdToFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MODLOG_RC_INTERNAL), [&]() -> int {
        if (pzFace == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_NULL, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        int32_t iBodyId = -1, iFaceId = -1;
        // An id that cannot be read becomes -1 and does not end the function by itself. The null
        // test must come before ax_getidx is given the body.
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr || ax_getidx(pzBody, &iBodyId) != 0)
            iBodyId = -1;
        if (ax_getidx(pzFace, &iFaceId) != 0)
            iFaceId = -1;
        char acValue[128] = {};
        // Body 1 and face 7 give "NamelessFace-1-7"; an unreadable face id gives
        // "NamelessFace-1--1". The longest text has 36 characters, so the buffer never cuts it.
        std::snprintf(acValue, sizeof acValue, "NamelessFace-%" PRId32 "-%" PRId32, iBodyId, iFaceId);
        AX_ELEMENT* pzAttr = nullptr;
        if (ax_CreateUserAttribute(pzBody, kOrgQoxIdValueType, "QRV_ORG_QOX_ID", acValue, &pzAttr) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_CREATE, "ax_CreateUserAttribute");
        if (pzAttr == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_NO_ATTRIBUTE, "Failed to set original QOX ID.");
        if (ax_AttachAttribute(pzFace, pzAttr) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_ATTACH, "ax_AttachAttribute");
        return 0;
    });
}

int st_PrepareFaceInfo(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_PrepareFaceInfo";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_MODLOG_RC_INTERNAL), [&]() -> int {
        if (pzFace == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_NULL, "NULL pointer");
        std::string strId;
        // Without an id every such face would share one key.
        if (ax_GetPersistentID(pzFace, &strId) != 0 || strId.empty())
            return ax_Fail(acName, AX_MODLOG_RC_PERSISTENT_ID, "ax_GetPersistentID");
        std::string strLogId;
        // Unlike the persistent id, which is the key, this id is optional: a failure only warns,
        // and the text is cleared so that nothing the call may have left in it reaches the entry.
        if (ax_GetPersistentIdForBDFLog(pzFace, &strLogId) != 0) {
            ax_Warn(acName, 0, "ax_GetPersistentIdForBDFLog");
            strLogId.clear();
        }
        // The entry exists from here on and is filled in place, so a failing return below leaves
        // it with just the fields set so far.
        AX_FACE_INFO_FOR_MODIFICATION_LOG* pzInfo = ax_AddFaceInfoForModificationLog(strId.c_str(), strLogId.c_str());
        if (pzInfo == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_RECORDED, "failed to add Face Info");
        if (ax_getidx(pzFace, &pzInfo->iFaceId) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_FACE_ID, "ax_getidx");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, AX_MODLOG_RC_BODY, "ax_GetElementBody");
        if (ax_getidx(pzBody, &pzInfo->iBodyId) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_BODY_ID, "ax_getidx");
        int bDegen = 0, bHeavy = 0;
        if (st_CheckFaceIsDegen(pzFace, &bDegen) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_DEGEN, "st_CheckFaceIsDegen");
        // Narrowed to one byte, so the check must give a value from 0 to 255; 256 would be stored
        // as 0. The flag is stored before the next check runs and stays if that one fails.
        pzInfo->bDegenerate = static_cast<uint8_t>(bDegen);
        if (st_CheckFaceIsHeavy(pzFace, &bHeavy) != 0)
            return ax_Fail(acName, AX_MODLOG_RC_HEAVY, "st_CheckFaceIsHeavy");
        pzInfo->bHeavy = static_cast<uint8_t>(bHeavy);
        return 0;
    });
}

} // namespace

int ax_PrepareInfoToWriteModificationLogInBody(AX_ELEMENT* pzBody)
{
    // The second pass runs whatever this one returns, and it alone gives the function's result; a
    // face whose attribute failed can still get its log entry.
    ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_AttachOriginalQoxIdToFace, 0);
    return ax_DoForAll(pzBody, AX_LIST_BODY_FACE, st_PrepareFaceInfo, 0);
}

int ax_PrepareInfoToWriteModificationLog()
{
    // The body function serves as the callback, so both passes over one body are done before the
    // next body starts.
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_PrepareInfoToWriteModificationLogInBody, 0);
}
