/*
 * Records which elements of a body duplicate each other, and reads those records back. Pair
 * setters make a fresh record for two elements. Group setters first look up the record each
 * element already carries and replace the old ones with a single merged record. Both kinds start
 * from the common body and build through the same creation step, which cleans up after a failed
 * attachment. The getters check the record's type before they read its elements.
 */
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The body both elements lie in. 0; 1 the look-up failed or the bodies
// differ; 2 there is none.
int st_CommonBody(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, _AX_BODY** ppzBody)
{
    AX_ELEMENT* apz[2] = {pzA, pzB};
    *ppzBody = nullptr;
    const int iRc = ax_GetElementCommonBody(2, apz, ppzBody);
    // Positive results and -2 mean the look-up failed or the bodies differ; other negative
    // results, such as -1, mean there is no common body and give 2, as does a null body after
    // success.
    if (iRc > 0 || iRc == -2)
        return ax_Fail(acName, 1, "ax_GetElementCommonBody");
    if (iRc < 0 || *ppzBody == nullptr)
        return ax_Fail(acName, 2, "No Common Body");
    return 0;
}

// Tells the two failures apart without fixing a code, since callers report them differently: 3 and
// 4 for pairs and surface groups, 31 and 32 for face groups.
enum StNewRecord { ST_RECORD_MADE, ST_RECORD_NOT_CREATED, ST_RECORD_NOT_ATTACHED };

// A new record of the check in the body, attached to the elements in
// order; one that cannot be attached to all of them is deleted again.
StNewRecord st_NewRecord(_AX_BODY* pzBody, int32_t iCheck, const std::vector<AX_ELEMENT*>& vpz,
                         AX_ELEMENT** ppzAttr)
{
    *ppzAttr = nullptr;
    int iMaxId = 0;
    // An unreadable maximum does not stop the creation here; numbering then starts from 0 and the
    // record asks for id 1.
    if (ax_MaxAttrIdBody(pzBody, &iMaxId) != 0)
        iMaxId = 0;
    if (ax_CreateAttribute(iMaxId + 1, iCheck, pzBody, ppzAttr) != 0 || *ppzAttr == nullptr)
        return ST_RECORD_NOT_CREATED;
    for (AX_ELEMENT* pz : vpz) {
        const int iRc = ax_AttachAttribute(pz, *ppzAttr);
        // An element that already has the record counts as attached, so this answer does not undo
        // the work.
        if (iRc != 0 && iRc != AX_ATTACH_ALREADY) {
            ax_delatr(ppzAttr);
            *ppzAttr = nullptr;
            return ST_RECORD_NOT_ATTACHED;
        }
    }
    return ST_RECORD_MADE;
}

// Does not look for earlier records, so setting the same pair twice makes two. The order of the
// elements matters: pzA is attached first, and the face getter hands the elements back by
// position.
int st_SetPair(const char* acName, int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = st_CommonBody(acName, pzA, pzB, &pzBody))
        return iRc;
    AX_ELEMENT* pzAttr = nullptr;
    switch (st_NewRecord(pzBody, iCheck, {pzA, pzB}, &pzAttr)) {
    case ST_RECORD_NOT_CREATED:
        return ax_Fail(acName, 3, "ax_CreateAttribute");
    case ST_RECORD_NOT_ATTACHED:
        return ax_Fail(acName, 4, "ax_AttachAttribute");
    case ST_RECORD_MADE:
        break;
    }
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// The codes of one group setter; iAlready 0: a pair already grouped is
// answered with its record.
struct StGroupCodes {
    int32_t iCheck;
    // Element type used to pick the members out of an old record when groups are merged.
    char cKind;
    int iQuery, iDuplicated, iAlready, iMembers, iAlloc, iDelete, iCreate, iAttach;
};

// Here iAlready is 0, so repeating a known pair succeeds and hands out the existing record.
const StGroupCodes g_zSurfaceGroup = {AX_CHECK_SURFACES_DUPLICATE_EXACTLY, AX_TYPE_TSUR, 11, 12, 0, 13, 13, 14, 3, 4};
// Here iAlready is 13, so repeating a known pair is reported as an error and the record is not
// handed out.
const StGroupCodes g_zFaceGroup = {AX_CHECK_FACES_DUPLICATE_EXACTLY, AX_TYPE_FACE, 11, 12, 13, 21, 23, 22, 31, 32};

// Joins two elements into one group. If A is in a record with C, and B in a record with D, the new
// record lists A, C, B, D (given that attachment order) and both old ones are deleted. If only B
// has a record, the result is A, B, D.
int st_SetGroup(const char* acName, const StGroupCodes& z, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = st_CommonBody(acName, pzA, pzB, &pzBody))
        return iRc;

    // The one record of the check each element carries, if any.
    AX_ELEMENT* apzOld[2] = {nullptr, nullptr};
    AX_ELEMENT* apzElement[2] = {pzA, pzB};
    for (int i = 0; i < 2; ++i) {
        int bHas = 0, nRecord = 0;
        KutAxBlock<AX_ELEMENT*> zRecord;
        if (ck_GetElementError(apzElement[i], z.iCheck, &bHas, &nRecord, zRecord.Out()) != 0)
            return ax_Fail(acName, z.iQuery, "ck_GetElementError");
        // With two records of the check on one element it would be unclear which group to extend,
        // so nothing is changed.
        if (nRecord > 1)
            return ax_Fail(acName, z.iDuplicated, "Attribute is duplicated");
        if (nRecord == 1)
            apzOld[i] = zRecord[0];
    }
    // The null test matters: two elements without records also compare equal, and they still need
    // their first record.
    if (apzOld[0] != nullptr && apzOld[0] == apzOld[1]) {
        if (z.iAlready != 0)
            return ax_Fail(acName, z.iAlready, "Attribute is already created.");
        if (ppzAttr != nullptr)
            *ppzAttr = apzOld[0];
        return 0;
    }

    // The first element's group, then the second's, each member once.
    std::vector<AX_ELEMENT*> vpzMember;
    for (int i = 0; i < 2; ++i) {
        if (apzOld[i] == nullptr) {
            // An element without a group stands for itself; the search keeps it from being listed
            // twice when pzA and pzB are the same.
            if (std::find(vpzMember.begin(), vpzMember.end(), apzElement[i]) == vpzMember.end())
                vpzMember.push_back(apzElement[i]);
            continue;
        }
        int nMember = 0;
        KutAxBlock<AX_ELEMENT*> zMember;
        if (ax_GetAttrRelatedElementType(apzOld[i], z.cKind, &nMember, zMember.Out()) != 0 ||
            (nMember > 0 && zMember.Get() == nullptr))
            return ax_Fail(acName, z.iMembers, "ax_GetAttrRelatedElementType");
        // Members keep the order of their old record, and one already taken from the first group
        // is skipped.
        for (int k = 0; k < nMember; ++k)
            if (std::find(vpzMember.begin(), vpzMember.end(), zMember[static_cast<size_t>(k)]) == vpzMember.end())
                vpzMember.push_back(zMember[static_cast<size_t>(k)]);
    }

    AX_ELEMENT* pzAttr = nullptr;
    // The merged record is built while the old ones still exist, so a failure here leaves both
    // groups intact. Deleting first would lose them.
    switch (st_NewRecord(pzBody, z.iCheck, vpzMember, &pzAttr)) {
    case ST_RECORD_NOT_CREATED:
        return ax_Fail(acName, z.iCreate, "ax_CreateAttribute");
    case ST_RECORD_NOT_ATTACHED:
        return ax_Fail(acName, z.iAttach, "ax_AttachAttribute");
    case ST_RECORD_MADE:
        break;
    }
    // The merged record stands for both groups now.
    for (AX_ELEMENT* pzOld : apzOld)
        if (pzOld != nullptr && ax_delatr(&pzOld) != 0)
            return ax_Fail(acName, z.iDelete, "ax_delatr");
    if (ppzAttr != nullptr)
        *ppzAttr = pzAttr;
    return 0;
}

// Reads the elements of a record whose type must be iCheck. The count is required and is 0 after
// any later failure; papz may be null when only the count is wanted.
int st_GetAll(const char* acName, int32_t iCheck, AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papz)
{
    if (pn == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pn = 0;
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != iCheck)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    // Without papz no array is requested, so a null block is an error only when the caller wants
    // the elements and there are some.
    if (ax_GetAttrAllElements(pzAttr, &n, papz != nullptr ? zRelated.Out() : nullptr) != 0 ||
        (papz != nullptr && n > 0 && zRelated.Get() == nullptr))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    *pn = n;
    // Detaching passes the array to the caller, who has to free it; otherwise the block would keep
    // it.
    if (papz != nullptr)
        *papz = zRelated.Detach();
    return 0;
}

} // namespace

int ck_SetErrorSurfacesDuplicate(AX_ELEMENT* pzTSur1, AX_ELEMENT* pzTSur2, AX_ELEMENT** ppzAttr)
{
    return st_SetPair("ck_SetErrorSurfacesDuplicate", AX_CHECK_SURFACES_DUPLICATE, pzTSur1, pzTSur2, ppzAttr);
}

int ck_SetErrorFacesDuplicate(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzAttr)
{
    return st_SetPair("ck_SetErrorFacesDuplicate", AX_CHECK_FACES_DUPLICATE, pzFace1, pzFace2, ppzAttr);
}

int ck_SetErrorSurfacesDuplicateExactly(AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, AX_ELEMENT** ppzAttr)
{
    return st_SetGroup("ck_SetErrorSurfacesDuplicateExactly", g_zSurfaceGroup, pzTSurA, pzTSurB, ppzAttr);
}

int ck_SetErrorFacesDuplicateExactly(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzAttr)
{
    return st_SetGroup("ck_SetErrorFacesDuplicateExactly", g_zFaceGroup, pzFaceA, pzFaceB, ppzAttr);
}

int ck_GetErrorInfoSurfacesDuplicate(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface)
{
    return st_GetAll("ck_GetErrorInfoSurfacesDuplicate", AX_CHECK_SURFACES_DUPLICATE, pzAttr, pnSurface,
                     papzSurface);
}

int ck_GetErrorInfoSurfacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnSurface, AX_ELEMENT*** papzSurface)
{
    return st_GetAll("ck_GetErrorInfoSurfacesDuplicateExactly", AX_CHECK_SURFACES_DUPLICATE_EXACTLY, pzAttr,
                     pnSurface, papzSurface);
}

int ck_GetErrorInfoFacesDuplicateExactly(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return st_GetAll("ck_GetErrorInfoFacesDuplicateExactly", AX_CHECK_FACES_DUPLICATE_EXACTLY, pzAttr, pnFace,
                     papzFace);
}

// Unlike the other getters, this one insists on exactly two elements and hands them out singly, in
// attachment order. Both outputs are cleared first, so they are null after any failure.
int ck_GetErrorInfoFacesDuplicate(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace1, AX_ELEMENT** ppzFace2)
{
    static const char* const acName = "ck_GetErrorInfoFacesDuplicate";
    if (ppzFace1 != nullptr)
        *ppzFace1 = nullptr;
    if (ppzFace2 != nullptr)
        *ppzFace2 = nullptr;
    int iType = 0;
    if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != AX_CHECK_FACES_DUPLICATE)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    // With no output wanted, the call is a pure type check and the number of elements is not
    // tested.
    if (ppzFace1 == nullptr && ppzFace2 == nullptr)
        return 0;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zRelated;
    if (ax_GetAttrAllElements(pzAttr, &n, zRelated.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    // A wrong count shares code 21 with a failed read; only the message differs. It also guards
    // the fixed indices 0 and 1 below.
    if (n != 2 || zRelated.Get() == nullptr)
        return ax_Fail(acName, 21, "invalid num of related elements");
    if (ppzFace1 != nullptr)
        *ppzFace1 = zRelated[0];
    if (ppzFace2 != nullptr)
        *ppzFace2 = zRelated[1];
    return 0;
}
