/*
 * Writes and reads the duplicate records for the thin per-check entry points. A setter fetches the
 * layout row of its check, clears the output, finds the body common to both elements and hands
 * row, body and elements to st_SetErrorRecordInBody. The group setter first looks up the records
 * the elements already carry, so that it can merge them. A getter checks the record type, loads
 * the related elements and fills its outputs from the reader at the end. Setters and getters run
 * inside KXU_GUARD_RC with 99 as the fallback code.
 */
#include "vuq_check/framework/records/duplicates/st_DuplicateRecords.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace {

// The codes of one group setter that its row does not hold; iAlready 0:
// a pair already grouped is answered with its record. The member list is a
// vector: a failed allocation throws and ends as 99.
struct StGroupCodes {
    int32_t iCheck;
    // Return codes by step: looking up an element's record, finding more than one, finding the
    // pair already grouped, reading a group's members, deleting an old record.
    int iQuery, iDuplicated, iAlready, iMembers, iDelete;
};

// The same number differs in meaning between rows: 13 is a pair already grouped for faces and
// shells, but a failed member read for surfaces and curves.
const StGroupCodes g_azGroup[] = {
    {AX_CHECK_SURFACES_DUPLICATE_EXACTLY, 11, 12, 0, 13, 14},
    {AX_CHECK_FACES_DUPLICATE_EXACTLY, 11, 12, 13, 21, 22},
    {AX_CHECK_SHELLS_DUPLICATE_EXACTLY, 11, 12, 13, 21, 22},
    {AX_CHECK_CURVES_DUPLICATE_EXACTLY, 11, 12, 0, 13, 14},
};

// Gives nullptr for a check without a row, which st_SetDuplicateGroup turns into 99.
const StGroupCodes* st_GroupCodes(int32_t iCheck)
{
    for (const StGroupCodes& z : g_azGroup)
        if (z.iCheck == iCheck)
            return &z;
    return nullptr;
}

} // namespace

// The caller supplies both codes because the numbering differs: the pair and group setters pass 1
// and 2, while the overlap setter passes 3 and 4, having used 1 and 2 for its own input checks.
int st_DuplicateCommonBody(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int iLookup, int iNone,
                           AX_ELEMENT** ppzBody)
{
    AX_ELEMENT* apz[2] = {pzA, pzB};
    _AX_BODY* pzBody = nullptr;
    *ppzBody = nullptr;
    const int iRc = ax_GetElementCommonBody(2, apz, &pzBody);
    // A positive result or -2 counts as a failed look-up. Any other negative result, or 0 with a
    // null body, counts as no common body.
    if (iRc > 0 || iRc == -2)
        return ax_Fail(acName, iLookup, "ax_GetElementCommonBody");
    if (iRc < 0 || pzBody == nullptr)
        return ax_Fail(acName, iNone, "No Common Body");
    *ppzBody = reinterpret_cast<AX_ELEMENT*>(pzBody);
    return 0;
}

// The null in place of values marks a record that carries only its two elements, in the order
// given.
int st_SetDuplicatePair(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    return KXU_GUARD_RC(zRow.acSetter, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzBody = nullptr;
        if (const int iRc = st_DuplicateCommonBody(zRow.acSetter, pzA, pzB, 1, 2, &pzBody))
            return iRc;
        return st_SetErrorRecordInBody(zRow, pzBody, {pzA, pzB}, nullptr, ppzAttr);
    });
}

// Works in three phases: find the old records, collect their members, then write the new record
// and delete the old ones. If A is grouped as {A, C} and B as {B, D}, the result is one record {A,
// C, B, D}; if B has no record it is {A, C, B}, and if neither has one it is {A, B}.
int st_SetDuplicateGroup(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        const StGroupCodes* pz = st_GroupCodes(iCheck);
        if (pz == nullptr)
            return ax_Fail(acName, 99, "no record layout");
        const StGroupCodes& z = *pz;
        AX_ELEMENT* pzBody = nullptr;
        if (const int iRc = st_DuplicateCommonBody(acName, pzA, pzB, 1, 2, &pzBody))
            return iRc;

        // The one record of the check each element carries, if any.
        AX_ELEMENT* apzOld[2] = {nullptr, nullptr};
        AX_ELEMENT* apzElement[2] = {pzA, pzB};
        // Both elements are queried before anything is changed. Each may carry at most one record
        // of this check, as otherwise it would be unclear which group to merge.
        for (int i = 0; i < 2; ++i) {
            int bHas = 0, nRecord = 0;
            KutAxBlock<AX_ELEMENT*> zRecord;
            if (ck_GetElementError(apzElement[i], iCheck, &bHas, &nRecord, zRecord.Out()) != 0)
                return ax_Fail(acName, z.iQuery, "ck_GetElementError");
            if (nRecord > 1)
                return ax_Fail(acName, z.iDuplicated, "Attribute is duplicated");
            if (nRecord == 1)
                apzOld[i] = zRecord[0];
        }
        // A pair known already changes nothing: the surface and curve
        // setters hand the record out, the face and shell setters refuse.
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
                // An element without a record contributes itself. The search keeps it from being
                // listed twice, for example when the first element's group already contains it.
                if (std::find(vpzMember.begin(), vpzMember.end(), apzElement[i]) == vpzMember.end())
                    vpzMember.push_back(apzElement[i]);
                continue;
            }
            int nMember = 0;
            KutAxBlock<AX_ELEMENT*> zMember;
            // Only related elements of the type in the row's first group are fetched. A null array
            // is an error only when the count is positive.
            if (ax_GetAttrRelatedElementType(apzOld[i], static_cast<char>(zRow.aGroup[0].iType), &nMember,
                                             zMember.Out()) != 0 ||
                (nMember > 0 && zMember.Get() == nullptr))
                return ax_Fail(acName, z.iMembers, "ax_GetAttrRelatedElementType");
            for (int k = 0; k < nMember; ++k)
                if (std::find(vpzMember.begin(), vpzMember.end(), zMember[static_cast<size_t>(k)]) ==
                    vpzMember.end())
                    vpzMember.push_back(zMember[static_cast<size_t>(k)]);
        }

        // The new record is held in a local, so ppzAttr stays null until the old records are
        // deleted as well. The members had to be read before this point, since deletion removes
        // the records that list them.
        AX_ELEMENT* pzAttr = nullptr;
        if (const int iRc = st_SetErrorRecordInBody(zRow, pzBody, vpzMember, nullptr, &pzAttr))
            return iRc;
        // The merged record stands for both groups now.
        for (AX_ELEMENT* pzOld : apzOld)
            if (pzOld != nullptr && ax_delatr(&pzOld) != 0)
                return ax_Fail(acName, z.iDelete, "ax_delatr");
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

// On failure *pn is 0 and *papzElement is left untouched, so the array may be used only after a
// return of 0.
int st_GetDuplicateMembers(int32_t iCheck, AX_ELEMENT* pzAttr, int* pn, AX_ELEMENT*** papzElement)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pn == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pn = 0;
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.CheckType(iCheck, 11, 12))
            return iRc;
        if (const int iRc = zReader.ReadElements(21))
            return iRc;
        const int n = zReader.ElementCount();
        // The array is filled while zOut holds it, and Detach then passes it to the caller, who
        // owns it from there on.
        if (papzElement != nullptr) {
            KutAxBlock<AX_ELEMENT*> zOut;
            if (n > 0) {
                void* pv = nullptr;
                if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                    return ax_Fail(acName, 21, "ax_calloc");
                *zOut.Out() = static_cast<AX_ELEMENT**>(pv);
                for (int i = 0; i < n; ++i)
                    zOut[static_cast<size_t>(i)] = zReader.Element(i);
            }
            *papzElement = zOut.Detach();
        }
        *pn = n;
        return 0;
    });
}

int st_SetDuplicateOverlap(int32_t iCheck, AX_ELEMENT* pzA, AX_ELEMENT* pzB, double d1, double d2,
                           AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        // These input checks come before the body look-up, so a null or repeated element is
        // reported as 1 or 2 and not as a body problem.
        if (pzA == nullptr || pzB == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        if (pzA == pzB)
            return ax_Fail(acName, 2,
                           iCheck == AX_CHECK_FACES_DUPLICATE_PARTLY ? "input faces are the same"
                                                                     : "input surfaces are the same");
        AX_ELEMENT* pzBody = nullptr;
        if (const int iRc = st_DuplicateCommonBody(acName, pzA, pzB, 3, 4, &pzBody))
            return iRc;
        const double ad[2] = {d1, d2};
        // The values are passed by address, d1 in slot 0 and d2 in slot 1; st_GetDuplicateOverlap
        // reads them back in the same order.
        CkRecordValues zIn;
        zIn.apvList[0] = &ad[0];
        zIn.apvList[1] = &ad[1];
        return st_SetErrorRecordInBody(zRow, pzBody, {pzA, pzB}, &zIn, ppzAttr);
    });
}

// All four outputs are required. Once they pass that check they are cleared, and they are set only
// after every read has succeeded, so a later failure leaves null elements and 0.0 values.
int st_GetDuplicateOverlap(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzA, AX_ELEMENT** ppzB, double* pd1,
                           double* pd2)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzA == nullptr || ppzB == nullptr || pd1 == nullptr || pd2 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzA = *ppzB = nullptr;
        *pd1 = *pd2 = 0.0;
        CkRecordReader zReader(acName, pzAttr);
        // The codes for a wrong type, a failed read and a wrong count come from the row here,
        // unlike the fixed 11, 12 and 21 in st_GetDuplicateMembers.
        if (const int iRc = zReader.CheckType(iCheck, zRow.iTypeRead, zRow.iType))
            return iRc;
        if (const int iRc = zReader.ReadElements(zRow.iRelRead))
            return iRc;
        if (zReader.ElementCount() != 2)
            return ax_Fail(acName, zRow.iRelCount,
                           iCheck == AX_CHECK_FACES_DUPLICATE_PARTLY ? "illegal face number"
                                                                     : "illegal number of surface");
        double ad[2] = {0.0, 0.0};
        // The reals are read into the local array through these addresses, which keeps partly read
        // values away from the caller.
        CkRecordOutputs zOut;
        zOut.apvList[0] = &ad[0];
        zOut.apvList[1] = &ad[1];
        if (const int iRc = st_ReadRecordValues(zRow, zReader, &zOut))
            return iRc;
        *ppzA = zReader.Element(0);
        *ppzB = zReader.Element(1);
        *pd1 = ad[0];
        *pd2 = ad[1];
        return 0;
    });
}
