/*
 * Keeps one reference point per face as a text attribute: three numbers in a single record, held
 * in a body and attached to the face. Creating samples a point on the face and stores it unless
 * one is there already; reading parses the text back. Updating removes the old attribute and goes
 * through creation again, while copying reads the point, may transform it and stores it in a
 * target body. Creation and copying share st_StorePoint, so the text layout written there must
 * stay readable by st_Get.
 */
#include "vuq_uv/sampling/ax_HandleRefPntOnFaceInfo.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_GenerateSamplingPointsOnFace2.h"

#include "mox_utility/base/KxuGuard.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

namespace {

const char* const NAME_CREATE = "ax_CreateRefPntOnFaceInfo";
const char* const NAME_GET = "ax_GetRefPntOnFaceInfo";
const char* const NAME_UPDATE = "ax_UpdateRefPntOnFaceInfo";
const char* const NAME_COPY = "ax_CopyRefPntOnFaceInfo";
const int AX_FACE_CREATE_STATUS_KEEP = 3;

// Numbers in the "C" locale for this thread only.
class st_CLocale {
public:
    st_CLocale() : m_l(newlocale(LC_NUMERIC_MASK, "C", nullptr)), m_old(m_l != nullptr ? uselocale(m_l) : nullptr) {}
    ~st_CLocale()
    {
        if (m_l != nullptr) {
            // The old locale goes back first, because a locale still in use by the thread must not
            // be freed.
            uselocale(m_old);
            freelocale(m_l);
        }
    }
    st_CLocale(const st_CLocale&) = delete;
    st_CLocale& operator=(const st_CLocale&) = delete;

private:
    // m_l must stay declared before m_old, whose initializer reads it.
    locale_t m_l;
    locale_t m_old;
};

// A type-17 attribute in the body holding the point, attached to the face.
int st_StorePoint(const char* acName, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace, const double adPoint[3],
                  AX_ELEMENT** ppzNew)
{
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(reinterpret_cast<_AX_BODY*>(pzBody), &iMaxId) != 0)
        return ax_Fail(acName, 22, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    // The new id is one past the highest attribute id in the body: 7 gives 8.
    if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_FACE_REFERENCE_POINT, pzBody, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 22, "ax_CreateAttribute");
    // A record that does not reach the face does not stay in the body.
    auto Drop = [&](int iCode, const char* acCallee) {
        if (ax_delatr(&pzAttr) != 0)
            ax_Warn(acName, iCode, "ax_delatr");
        return ax_Fail(acName, iCode, acCallee);
    };
    char acText[3 * 25 + 1];
    {
        const st_CLocale zLocale;
        // Seventeen significant digits bring a double back unchanged. The longest finite value,
        // such as -1.2345678901234567E+100, takes 24 characters, so a width of 25 leaves at least
        // one blank before each number for sscanf to split on.
        if (std::snprintf(acText, sizeof acText, "%25.16E%25.16E%25.16E", adPoint[0], adPoint[1], adPoint[2]) < 0)
            return Drop(23, "snprintf");
    }
    const char* const aacText[1] = {acText};
    if (ax_addatr(pzAttr, 1, aacText) != 0)
        return Drop(24, "ax_addatr");
    // Attached last, so the face never refers to an attribute that has no text yet.
    if (ax_AttachAttribute(pzFace, pzAttr) != 0)
        return Drop(25, "ax_AttachAttribute");
    if (ppzNew != nullptr)
        *ppzNew = pzAttr;
    return 0;
}

// The first type-17 attribute of the face, or null.
int st_FirstRefAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    *ppzAttr = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_FACE_REFERENCE_POINT, &n, &apz) != 0)
        return 1;
    if (n > 0 && apz != nullptr)
        *ppzAttr = apz[0];
    // Only the array of pointers is released; the attribute picked from it stays in the model.
    void* pv = apz;
    ax_free(&pv);
    return 0;
}

// Returns -1, without logging a failure, when the face already has a point, and leaves that point
// alone.
int st_Create(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzOld = nullptr;
    if (pzFace == nullptr || st_FirstRefAttr(pzFace, &pzOld) != 0)
        return ax_Fail(NAME_CREATE, 1, "ax_GetElmRelatedAttribute");
    if (pzOld != nullptr)
        return -1;
    double adPoint[3], adUv[2];
    if (ax_GenerateSamplingPointsOnFace(pzFace, 1, adPoint, adUv) != 0)
        return ax_Fail(NAME_CREATE, 11, "ax_GenerateSamplingPointsOnFace");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(NAME_CREATE, 21, "ax_GetElementBody");
    return st_StorePoint(NAME_CREATE, pzBody, pzFace, adPoint, nullptr);
}

// A face without a point is no error: the result is 0 with *pbFound at 0. On a failure adPoint
// keeps its old values, since the numbers are parsed into a local array first.
int st_Get(AX_ELEMENT* pzFace, int* pbFound, double adPoint[3])
{
    if (pzFace == nullptr || pbFound == nullptr || adPoint == nullptr)
        return ax_Fail(NAME_GET, 1, "NULL output");
    *pbFound = 0;
    AX_ELEMENT* pzAttr = nullptr;
    if (st_FirstRefAttr(pzFace, &pzAttr) != 0)
        return ax_Fail(NAME_GET, 1, "ax_GetElmRelatedAttribute");
    if (pzAttr == nullptr)
        return 0;
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(NAME_GET, 11, "ax_GetAttrDataLen");
    // st_StorePoint writes exactly one record, so another count means the attribute does not have
    // the expected layout.
    if (nData != 1)
        return ax_Fail(NAME_GET, 12, "no data");
    char acText[AX_ATTR_RECORD_LENGTH + 1];
    if (ax_CopyAttrData(pzAttr, 0, acText) != 0)
        return ax_Fail(NAME_GET, 15, "ax_CopyAttrData");
    double ad[3];
    {
        const st_CLocale zLocale;
        if (std::sscanf(acText, "%lf%lf%lf", &ad[0], &ad[1], &ad[2]) != 3)
            return ax_Fail(NAME_GET, 15, "sscanf");
    }
    for (int k = 0; k < 3; ++k)
        adPoint[k] = ad[k];
    *pbFound = 1;
    return 0;
}

// Replaces a point but never adds a first one: a face with no such attribute is left as it is and
// 0 is returned. A face whose create status is 3 keeps its present point.
int st_Update(AX_ELEMENT* pzFace)
{
    int iStatus = 0;
    if (ax_GetFaceCreateStatus(pzFace, &iStatus) != 0)
        return ax_Fail(NAME_UPDATE, 1, "ax_GetFaceCreateStatus");
    if (iStatus == AX_FACE_CREATE_STATUS_KEEP)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFirstElement(pzFace, AX_LIST_FACE_ATU, &pzFirst) != 0)
        return ax_Fail(NAME_UPDATE, 2, "ax_GetFirstElement");
    for (AX_ELEMENT* pzAtu = pzFirst; pzAtu != nullptr;) {
        AX_ELEMENT* pzAttr = nullptr;
        int iType = 0;
        if (ax_GetAtuAttribute(pzAtu, &pzAttr) != 0 || pzAttr == nullptr)
            return ax_Fail(NAME_UPDATE, 10, "ax_GetAtuAttribute");
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(NAME_UPDATE, 11, "ax_GetAttrType");
        if (iType == AX_ATTR_FACE_REFERENCE_POINT) {
            // The link has to go before the new point is made, because creation returns -1 while
            // the face still has one.
            if (ax_delatu(pzAtu) != 0)
                return ax_Fail(NAME_UPDATE, 10, "ax_delatu");
            int nUse = 0;
            if (ax_GetAttrAllElements(pzAttr, &nUse, nullptr) != 0)
                return ax_Fail(NAME_UPDATE, 10, "ax_GetAttrAllElements");
            // An attribute can be attached to several elements, so it is deleted only once nothing
            // uses it any more.
            if (nUse == 0 && ax_delatr(&pzAttr) != 0)
                return ax_Fail(NAME_UPDATE, 10, "ax_delatr");
            if (ax_CreateRefPntOnFaceInfo(pzFace) != 0)
                return ax_Fail(NAME_UPDATE, 12, "ax_CreateRefPntOnFaceInfo");
            // Returning here also matters for the walk, as pzAtu has been deleted and its
            // successor can no longer be asked for.
            return 0;
        }
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetAtuNextInElement(pzAtu, &pzNext) != 0)
            return ax_Fail(NAME_UPDATE, 13, "ax_GetAtuNextInElement");
        // The list may be a ring, so coming back to the first entry ends the walk just as null
        // does.
        pzAtu = pzNext == pzFirst ? nullptr : pzNext;
    }
    return 0;
}

// The source must be attached to exactly one element, and that element must be a face, since the
// point is read through the face and not from the attribute directly.
int st_Copy(AX_ELEMENT* pzSource, int iMode, const double adMatrix[12], AX_ELEMENT* pzTargetBody, AX_ELEMENT** ppzNew)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (pzSource == nullptr || ax_GetAttrAllElements(pzSource, &n, &apz) != 0)
        return ax_Fail(NAME_COPY, 11, "ax_GetAttrAllElements");
    AX_ELEMENT* pzFace = (n == 1 && apz != nullptr) ? apz[0] : nullptr;
    // Freed before the count is tested, so that the refusals below cannot leak the array.
    void* pv = apz;
    ax_free(&pv);
    if (n != 1)
        return ax_Fail(NAME_COPY, 12, "invalid related element number");
    char cType = 0;
    if (ax_GetElementType(pzFace, &cType) != 0 || cType != AX_TYPE_FACE)
        return ax_Fail(NAME_COPY, 13, "invalid related element type");
    int bFound = 0;
    double ad[3];
    if (ax_GetRefPntOnFaceInfo(pzFace, &bFound, ad) != 0)
        return ax_Fail(NAME_COPY, 14, "ax_GetRefPntOnFaceInfo");
    if (bFound == 0)
        return ax_Fail(NAME_COPY, 15, "No refpnt");
    double adPoint[3] = {ad[0], ad[1], ad[2]};
    // Any other mode copies the point unchanged and does not look at the matrix.
    if (iMode == 1) {
        if (adMatrix == nullptr)
            return ax_Fail(NAME_COPY, 14, "NULL pointer");
        // Three rows of four, with the shift in the fourth column. With unit rows and adMatrix[3]
        // = 10, the point (1, 2, 3) becomes (11, 2, 3). Each row needs all three old coordinates,
        // so the result goes to a separate array.
        for (int r = 0; r < 3; ++r)
            adPoint[r] = adMatrix[4 * r] * ad[0] + adMatrix[4 * r + 1] * ad[1] + adMatrix[4 * r + 2] * ad[2] +
                         adMatrix[4 * r + 3];
    }
    if (pzTargetBody == nullptr)
        return ax_Fail(NAME_COPY, 22, "NULL pointer");
    return st_StorePoint(NAME_COPY, pzTargetBody, pzFace, adPoint, ppzNew);
}

} // namespace

int ax_CreateRefPntOnFaceInfo(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME_CREATE, 99, [&] { return st_Create(pzFace); });
}

int ax_GetRefPntOnFaceInfo(AX_ELEMENT* pzFace, int* pbFound, double adPoint[3])
{
    return KXU_GUARD_RC(NAME_GET, 99, [&] { return st_Get(pzFace, pbFound, adPoint); });
}

int ax_UpdateRefPntOnFaceInfo(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC(NAME_UPDATE, 99, [&] { return st_Update(pzFace); });
}

int ax_CopyRefPntOnFaceInfo(AX_ELEMENT* pzSource, int iMode, const double adMatrix[12], AX_ELEMENT* pzTargetBody,
                            AX_ELEMENT** ppzNew)
{
    return KXU_GUARD_RC(NAME_COPY, 99, [&] { return st_Copy(pzSource, iMode, adMatrix, pzTargetBody, ppzNew); });
}
