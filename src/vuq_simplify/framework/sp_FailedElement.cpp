/*
 * Carries the result of a feature removal as markers on faces and as log records. Two markers are
 * in play, original feature and failed element, and the two conversions turn one into the other
 * over the faces of a body through one shared routine that takes the per-face step and the marker
 * type to delete. The collector puts original-feature markers on faces during a run and converts
 * what is left of them when it is destroyed. Logging a failed feature is the direct way: it writes
 * the records and marks the faces failed in one pass.
 */
#include "vuq_simplify/framework/sp_FailedElement.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"
#include "vuq_file/log/processing/ax_ConvertErrorType2TypeString.h"
#include "vuq_file/log/processing/ax_LogErrorInfo.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <vector>

namespace {

// One feature type with the word used in the message and the keyword stored with each face record.
struct StFeatureKind {
    int iType;
    const char* acWord;
    const char* acKeyword;
};

// Finds the entry by a linear search, null for a type not in the table. The table is static, so
// the pointer stays valid after the return; 514 and 1000063 give the same step texts.
const StFeatureKind* st_FeatureKind(int iType)
{
    static const StFeatureKind s_azKind[] = {
        {501, "fillet", "FailToRemoveFillet"},   {504, "hole", "FailToRemoveHole"},
        {508, "chamfer", "FailToRemoveChamfer"}, {514, "step", "FailToRemoveStep"},
        {1000063, "step", "FailToRemoveStep"},   {515, "groove", "FailToRemoveGroove"},
        {525, "slot", "FailToRemoveSlot"},       {1000089, "boos rib", "FailToRemoveBossRib"},
    };
    for (const StFeatureKind& z : s_azKind)
        if (z.iType == iType)
            return &z;
    return nullptr;
}

// Runs the step on every face of the body (a failing face is logged and the
// next follows), then deletes the body's markers of the source type.
int st_ConvertFaces(const char* acName, _AX_BODY* pzBody, int (*pfStep)(AX_ELEMENT*), int iSourceType,
                    bool bDeleteMarkers)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // The array goes through st_Take on the failure path too, so that one handed out before
        // the failure is taken over before the raise.
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_DoForAll");
        }
        for (AX_ELEMENT* pzFace : st_Take(n, apz))
            if (pfStep(pzFace) != 0)
                ax_Warn(acName, 1, "ax_DoForAll");
        // Without deletion the source markers stay beside the new ones, and a face then carries
        // both.
        if (!bDeleteMarkers)
            return 0;
        // The two variables are used again for the marker list, so they are cleared first; a
        // failing call must not leave the old face array in them.
        n = 0;
        apz = nullptr;
        if (ax_GetAllAttributeTypeOwner(pzBody, iSourceType, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_GetAllAttributeTypeOwner");
        }
        // Null entries are skipped, and a deletion that fails does not alter the result here.
        for (AX_ELEMENT* pzAttr : st_Take(n, apz))
            if (pzAttr != nullptr)
                ax_delatr(&pzAttr);
        return 0;
    });
}

// Adds the failed mark only; the original-feature marker stays on the face until st_ConvertFaces
// deletes the body's markers.
int st_ConvertOrgFeatureToFailedFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_ConvertOrgFeatureToFailedFace", 99, [&] {
        if (KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE) &&
            sp_MarkFailedElement(pzFace) != 0)
            AX_RAISE("sp_MarkFailedElement");
        return 0;
    });
}

int st_ConvertFailedFaceToOrgFeature(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("st_ConvertFailedFaceToOrgFeature", 99, [&] {
        // A face whose mark cannot be read counts as not failed and gets no marker, and the step
        // still succeeds.
        int bFailed = 0;
        if (sp_IsFailedElement(pzFace, &bFailed) != 0)
            bFailed = 0;
        if (bFailed)
            KelElementMarkerAttr::MarkElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE);
        return 0;
    });
}

} // namespace

int sp_MarkFailedElement(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("sp_MarkFailedElement", 99, [&] {
        KelElementMarkerAttr::MarkElement(pzElement, KEL_MARKER_FAILED_ELEMENT);
        return 0;
    });
}

int sp_IsFailedElement(AX_ELEMENT* pzElement, int* pbIsFailed)
{
    return KXU_GUARD_RC("sp_IsFailedElement", 99, [&] {
        // The exception ends in the guard, so a null output gives 99.
        if (pbIsFailed == nullptr)
            throw KxuRuntimeError("pbIsFailed", __FILE__, __LINE__);
        *pbIsFailed = KelElementMarkerAttr::IsMarkedElement(pzElement, KEL_MARKER_FAILED_ELEMENT) ? 1 : 0;
        return 0;
    });
}

int sp_RemoveAllFailedElementAttr()
{
    return KXU_GUARD_RC("sp_RemoveAllFailedElementAttr", 99, [&] {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // Asks by type alone, without a body, so the marks of other bodies go as well.
        if (ax_GetAllAttributeType(KEL_MARKER_FAILED_ELEMENT, &n, &apz) != 0) {
            st_Take(n, apz);
            AX_RAISE("ax_GetAllAttributeType");
        }
        for (AX_ELEMENT* pzAttr : st_Take(n, apz))
            if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
                AX_RAISE("ax_delatr");
        return 0;
    });
}

int sp_ConvertOrgFeatureFacesToFailedFacesInBody(_AX_BODY* pzBody, bool bDeleteMarkers)
{
    // The step and the marker type belong together: the type passed is the one the step looks for,
    // so deletion removes the source markers and keeps the new ones.
    return st_ConvertFaces("sp_ConvertOrgFeatureFacesToFailedFacesInBody", pzBody, &st_ConvertOrgFeatureToFailedFace,
                           KEL_MARKER_ORIGINAL_FEATURE, bDeleteMarkers);
}

int sp_ConvertFailedFacesToOrgFeatureFacesInBody(_AX_BODY* pzBody, bool bDeleteMarkers)
{
    return st_ConvertFaces("sp_ConvertFailedFacesToOrgFeatureFacesInBody", pzBody, &st_ConvertFailedFaceToOrgFeature,
                           KEL_MARKER_FAILED_ELEMENT, bDeleteMarkers);
}

int sp_LogFailedFeatureRemoval(_AX_BODY* pzBody, const st_ElementIdSet& setFace, int iFeatureType, int iReasonBits)
{
    static const char* const acName = "sp_LogFailedFeatureRemoval";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The log call wants a plain array, so the set is copied out; its order is the order of
        // the face records.
        const std::vector<AX_ELEMENT*> vpzFace(setFace.begin(), setFace.end());
        const StFeatureKind* const pzKind = st_FeatureKind(iFeatureType);
        if (pzKind == nullptr)
            return -1;
        char acMessage[256];
        // The interference bit decides the text whatever other bits are set. For type 514, reasons
        // 5 give "Failed to remove step (5)", while 0x25 gives the cancellation text.
        if (iReasonBits & SP_FAILURE_CANCELLED_FOR_INTERFERENCE)
            std::snprintf(acMessage, sizeof acMessage, "Cancelled simplification to suppress interferences");
        else
            std::snprintf(acMessage, sizeof acMessage, "Failed to remove %s (%ld)", pzKind->acWord,
                          static_cast<long>(iReasonBits));
        // An empty set passes a null array with count 0: the feature record is still written, and
        // the loop below has nothing to mark.
        if (ax_LogErrorInfo(pzBody, AX_ERR_FAIL_TO_SIMPLIFY, static_cast<int>(vpzFace.size()),
                            vpzFace.empty() ? nullptr : vpzFace.data(), acMessage) != 0)
            ax_Warn(acName, 1, "ax_LogErrorInfo");
        for (AX_ELEMENT* pzFace : vpzFace) {
            if (sp_MarkFailedElement(pzFace) != 0)
                ax_Warn(acName, 2, "sp_MarkFailedElement");
            // The face is marked before its identification is read, so a face without one is still
            // failed and only lacks its own record.
            char acId[AX_IDENTIFICATION_SIZE] = {0};
            if (ax_GetIdentification(pzFace, acId) != 0)
                continue;
            if (ax_StoreErrorInfo2(pzBody, AX_ERRINFO_STORE_MAIN, AX_ERR_SIMPLIFY_ERROR_ELEMENT, 0, nullptr,
                                   pzKind->acKeyword, acMessage, 0, nullptr, nullptr, acId, nullptr, AX_TYPE_FACE,
                                   nullptr) != 0)
                ax_Warn(acName, 3, "ax_StoreErrorInfo2");
        }
        return 0;
    });
}

// A destructor has no result to return, so a failed conversion is cleared from the error state
// here. With a null body nothing is converted.
st_FailedFaceCollector::~st_FailedFaceCollector()
{
    if (m_pzBody != nullptr && sp_ConvertOrgFeatureFacesToFailedFacesInBody(m_pzBody, true) != 0)
        ax_ErrorClear("st_FailedFaceCollector::~st_FailedFaceCollector", 1,
                      "sp_ConvertOrgFeatureFacesToFailedFacesInBody", __FILE__, __LINE__);
}

// Markers may be put on before a removal is tried: faces that are gone by the end are not in the
// body's face list and so do not become failed.
int st_FailedFaceCollector::MarkFeatureFaces(const st_ElementIdSet& setFace)
{
    return KXU_GUARD_RC("st_FailedFaceCollector::MarkFeatureFaces", 99, [&] {
        for (AX_ELEMENT* pzFace : setFace)
            KelElementMarkerAttr::MarkElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE);
        return 0;
    });
}
