/*
 * Creates, reads, merges and undoes the link between replacing faces and the stored body that
 * holds the faces as they were. The link is an attribute whose text is the stored body index; both
 * merge and restore read that index first and turn it into a body through KelOriginalShapeManager.
 * The face list comes from the attribute's relations, not from a copy kept here. Creation writes
 * the index and attaches the faces, while the feature count is set separately. The public
 * functions run inside a guard, so the helpers may raise and the caller still receives 99.
 */
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_element/trial_body/KelOriginalShapeManager.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Shared by the getter and the setter; under a changed key, counts already stored would read as
// absent, that is -1.
const char* const st_acNumFeatureKey = "$NumFeature";

// Raises when the handle has no attribute object behind it, so the callers dereference the result
// without a test of their own.
mox::KxmSmartPtr<mox::KxmAttribute> st_Qox3(AX_ELEMENT* pzAttr)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzAttribute = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pzAttribute.IsNull())
        throw KxuRuntimeError("!pzAttribute.IsNull()", __FILE__, __LINE__);
    return pzAttribute;
}

// Attaches each face; a refused attachment is reported and the next follows.
void st_AttachAll(const char* acName, AX_ELEMENT* pzAttr, int nFace, AX_ELEMENT* const* apzFace)
{
    // Null entries are skipped, and with nFace 0 the array is not touched, which lets an empty
    // vector's data() be passed. A positive return is what counts as a refusal.
    for (int i = 0; i < nFace; ++i)
        if (apzFace[i] != nullptr && ax_AttachAttribute(apzFace[i], pzAttr) > 0)
            ax_Warn(acName, 1, "ax_AttachAttribute");
}

// Moves the allocated array into a vector, so the callers have nothing to free when a later step
// raises. An attribute without faces gives an empty vector.
std::vector<AX_ELEMENT*> st_Faces(AX_ELEMENT* pzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetReplacedFacesAttrRelatedFaces(pzAttr, &n, &apz) != 0)
        AX_RAISE("ax_GetReplacedFacesAttrRelatedFaces");
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    if (apz != nullptr)
        ax_free(reinterpret_cast<void**>(&apz));
    return v;
}

// Raises for an unreadable text as well as for an index the store does not know, so the result is
// never null. Restoring does its own lookup instead, because there an attribute without faces must
// succeed before the body is looked at.
_AX_BODY* st_StoredBody(AX_ELEMENT* pzAttr)
{
    int iIndex = -1;
    if (ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex) != 0)
        AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
    _AX_BODY* pzBody = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
    if (pzBody == nullptr)
        throw KxuRuntimeError("Index is invalid", __FILE__, __LINE__);
    return pzBody;
}

} // namespace

int ax_CreateReplacedFacesAttr(int nFace, AX_ELEMENT* const* apzFace, int iIndex, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ax_CreateReplacedFacesAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(nFace > 0 && apzFace != nullptr);
        _AX_BODY* pzBody = nullptr;
        // The attribute needs one owner, so the faces must share a body; without a common one
        // nothing has been created yet.
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        int iMax = 0;
        if (ax_MaxAttrIdOwner(pzBody, &iMax) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        AX_ELEMENT* pzAttr = nullptr;
        // The new identifier is one above the highest that the body's attributes use: with a
        // maximum of 7 the attribute gets 8.
        if (ax_CreateAttribute(iMax + 1, AX_ATTR_REPLACED_FACES, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        char acText[32];
        std::snprintf(acText, sizeof acText, "%ld", static_cast<long>(iIndex));
        const char* const aacText[1] = {acText};
        // The index must be in place before any face is attached, since merge and restore cannot
        // work without it. If it cannot be written, the attribute is deleted again and no face
        // ever refers to it.
        if (ax_addatr(pzAttr, 1, aacText) != 0) {
            ax_delatr(&pzAttr);
            AX_RAISE("ax_addatr");
        }
        // A refused face does not undo the creation: the function still returns 0 and hands out
        // the attribute.
        st_AttachAll(acName, pzAttr, nFace, apzFace);
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

int ax_AddReplacedFacesAttrRelatedFaces(AX_ELEMENT* pzAttr, int nFace, AX_ELEMENT* const* apzFace)
{
    static const char* const acName = "ax_AddReplacedFacesAttrRelatedFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzAttr != nullptr);
        // A null array is accepted together with a count of 0; the call then changes nothing.
        KXU_CHECK(nFace == 0 || apzFace != nullptr);
        st_AttachAll(acName, pzAttr, nFace, apzFace);
        return 0;
    });
}

int ax_GetReplacedFacesAttrRelatedFaces(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    static const char* const acName = "ax_GetReplacedFacesAttrRelatedFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pnFace == nullptr)
            throw KxuRuntimeError("piNumFace", __FILE__, __LINE__);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        // Asks for related faces only, so relations to other element types do not enter the count.
        // On failure a partly delivered array is freed and neither output is written.
        if (ax_GetAttrRelatedElementType(pzAttr, AX_TYPE_FACE, &n, &apz) != 0) {
            if (apz != nullptr)
                ax_free(reinterpret_cast<void**>(&apz));
            AX_RAISE("ax_GetAttrRelatedElement");
        }
        *pnFace = apz != nullptr ? n : 0;
        // The array either passes to the caller, who then owns it, or is freed here when only the
        // count was wanted.
        if (papzFace != nullptr)
            *papzFace = apz;
        else if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        return 0;
    });
}

int ax_GetReplacedFacesAttrFeatureNum(AX_ELEMENT* pzAttr, int* piNumber)
{
    return KXU_GUARD_RC("ax_GetReplacedFacesAttrFeatureNum", 99, [&] {
        KXU_CHECK(piNumber != nullptr);
        int32_t iValue = -1;
        // Set back to -1 because a failed read need not have left the variable alone. An absent
        // count is thus an ordinary answer with return 0, not an error.
        if (!st_Qox3(pzAttr)->GetIntegerProperty(st_acNumFeatureKey, &iValue))
            iValue = -1;
        *piNumber = static_cast<int>(iValue);
        return 0;
    });
}

int ax_SetReplacedFacesAttrFeatureNum(AX_ELEMENT* pzAttr, int iNumber)
{
    return KXU_GUARD_RC("ax_SetReplacedFacesAttrFeatureNum", 99, [&] {
        // Stored as given, without a range check; a negative number is later treated by the merge
        // as an unknown count.
        st_Qox3(pzAttr)->SetIntegerProperty(st_acNumFeatureKey, iNumber);
        return 0;
    });
}

int ax_GetReplacedFacesAttrStoredBodyIndex(AX_ELEMENT* pzAttr, int* piIndex)
{
    return KXU_GUARD_RC("ax_GetReplacedFacesAttrStoredBodyIndex", 99, [&] {
        char* acText = nullptr;
        if (ax_GetAttrData(pzAttr, 0, &acText) != 0 || acText == nullptr)
            AX_RAISE("ax_GetAttrData");
        // Copied so that the allocated text can be freed at once; the checks below may then raise
        // without losing it.
        const std::string strText(acText);
        ax_free(reinterpret_cast<void**>(&acText));
        if (piIndex == nullptr)
            throw KxuRuntimeError("piIndex", __FILE__, __LINE__);
        // One number in the range of an int, and nothing after it.
        errno = 0;
        char* pcEnd = nullptr;
        const long lValue = std::strtol(strText.c_str(), &pcEnd, 10);
        while (pcEnd != nullptr && (*pcEnd == ' ' || *pcEnd == '\t'))
            ++pcEnd;
        // ERANGE catches numbers too large for a long, the two comparisons those that fit a long
        // but not an int. Where long has 64 bits, 3000000000 converts without an error and is
        // refused by INT_MAX. "12x" is refused because the conversion stops at the x.
        if (pcEnd == strText.c_str() || pcEnd == nullptr || *pcEnd != '\0' || errno == ERANGE || lValue < INT_MIN ||
            lValue > INT_MAX)
            throw KxuRuntimeError("Broken string in the attribute record", __FILE__, __LINE__);
        *piIndex = static_cast<int>(lValue);
        return 0;
    });
}

int ax_IsRelated2ReplacedFacesAttr(AX_ELEMENT* pzFace, bool* pbRelated, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD_RC("ax_IsRelated2ReplacedFacesAttr", 99, [&] {
        if (pbRelated == nullptr)
            throw KxuRuntimeError("pbIsRelated", __FILE__, __LINE__);
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_REPLACED_FACES, &n, &apz) != 0) {
            if (apz != nullptr)
                ax_free(reinterpret_cast<void**>(&apz));
            AX_RAISE("ax_GetElmRelatedAttribute");
        }
        // Taken out before the array is freed; the attribute itself does not belong to the array.
        AX_ELEMENT* const pzFirst = (apz != nullptr && n > 0) ? apz[0] : nullptr;
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        // Checked before any output is written, so a face with two attributes leaves *pbRelated
        // and *ppzAttr as they were. *ppzAttr also stays untouched when the face has no attribute.
        if (n > 1)
            throw KxuRuntimeError("Multiple attributes are related to a face", __FILE__, __LINE__);
        *pbRelated = n == 1;
        if (n == 1 && ppzAttr != nullptr)
            *ppzAttr = pzFirst;
        return 0;
    });
}

int ax_MergeReplacedFacesAttr(AX_ELEMENT* pzKept, AX_ELEMENT** ppzOther)
{
    static const char* const acName = "ax_MergeReplacedFacesAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzOther != nullptr && *ppzOther != nullptr);
        AX_ELEMENT* const pzOther = *ppzOther;
        // Both stored bodies are looked up before the first change, which is why an invalid index
        // of either attribute leaves everything as it was.
        _AX_BODY* const pzKeptBody = st_StoredBody(pzKept);
        _AX_BODY* const pzOtherBody = st_StoredBody(pzOther);
        // Two attributes may already share one stored body; there is then nothing to move, and
        // only the counts and the faces are merged.
        if (pzKeptBody != pzOtherBody && st_MergeEntitiesInBody(pzOtherBody, pzKeptBody) != 0) {
            // Part of the other's stored faces may be in the kept body now:
            // the other attribute follows them there rather than pointing at
            // a body that lost them.
            int iKept = -1;
            char acText[32];
            if (ax_GetReplacedFacesAttrStoredBodyIndex(pzKept, &iKept) == 0) {
                std::snprintf(acText, sizeof acText, "%ld", static_cast<long>(iKept));
                ax_SetAttrData(pzOther, 0, acText);
            }
            AX_RAISE("st_MergeEntitiesInBody");
        }
        int iOther = -1;
        int iKept = -1;
        if (ax_GetReplacedFacesAttrFeatureNum(pzOther, &iOther) != 0) {
            ax_Warn(acName, 1, "ax_GetReplacedFacesAttrFeatureNum");
            iOther = -1;
        }
        if (ax_GetReplacedFacesAttrFeatureNum(pzKept, &iKept) != 0) {
            ax_Warn(acName, 2, "ax_GetReplacedFacesAttrFeatureNum");
            iKept = -1;
        }
        // Counts of 2 and 3 become 5. If either is unknown (-1) the kept attribute's count is not
        // written, so a kept 3 stays 3 and a kept -1 stays -1.
        if (iOther >= 0 && iKept >= 0 && ax_SetReplacedFacesAttrFeatureNum(pzKept, iOther + iKept) != 0)
            ax_Warn(acName, 3, "ax_SetReplacedFacesAttrFeatureNum");
        // The faces must be read while the other attribute still exists, since its relations are
        // the only list of them. Until it is deleted below, these faces are related to both
        // attributes.
        const std::vector<AX_ELEMENT*> vpzFace = st_Faces(pzOther);
        st_AttachAll(acName, pzKept, static_cast<int>(vpzFace.size()), vpzFace.data());
        // A local copy takes whatever ax_delatr does to its argument; the caller's pointer is
        // cleared only after the deletion succeeded.
        AX_ELEMENT* pzDelete = pzOther;
        if (ax_delatr(&pzDelete) != 0)
            AX_RAISE("ax_delatr");
        *ppzOther = nullptr;
        return 0;
    });
}

int ax_RestoreReplacedFaces(AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_RestoreReplacedFaces", 99, [&] {
        int iIndex = -1;
        if (ax_GetReplacedFacesAttrStoredBodyIndex(pzAttr, &iIndex) != 0)
            AX_RAISE("ax_GetReplacedFacesAttrStoredBodyIndex");
        // Not tested yet: an attribute without faces returns 0 below even if its index has no
        // stored body. A text that is not a valid index has already failed above.
        _AX_BODY* const pzStored = KelOriginalShapeManager::GetBodyWithOriginalShape(iIndex);
        const std::vector<AX_ELEMENT*> vpzFace = st_Faces(pzAttr);
        if (vpzFace.empty())
            return 0;
        if (pzStored == nullptr)
            throw KxuRuntimeError("Index is invalid", __FILE__, __LINE__);
        // Restoring from a stored body without faces would delete the
        // simplified faces and put nothing in their place.
        int nStored = 0;
        if (ax_GetAllElement(pzStored, AX_LIST_BODY_FACE, &nStored, nullptr) != 0)
            AX_RAISE("ax_GetAllElement");
        if (nStored < 1)
            throw KxuRuntimeError("Stored body without faces", __FILE__, __LINE__);
        _AX_BODY* pzLive = nullptr;
        // The first face stands for all of them here: its body is the one in which the replacement
        // takes place.
        if (ax_GetElementBody(vpzFace.front(), &pzLive) != 0 || pzLive == nullptr)
            AX_RAISE("ax_GetElementBody");
        KelStoredBodyRestorer zRestorer;
        // This only hands over the faces and the two bodies, stored first and live second; the
        // outcome is reported by UpdateResult.
        zRestorer.SetFacesToBeReplaced(static_cast<int>(vpzFace.size()), vpzFace.data(), pzStored, pzLive);
        if (zRestorer.UpdateResult() != 0)
            AX_RAISE("KelStoredBodyRestore::UpdateResult");
        return 0;
    });
}
