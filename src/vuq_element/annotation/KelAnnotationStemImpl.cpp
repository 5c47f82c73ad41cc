/*
 * Reads, writes and removes annotation properties under keys that a StemRow describes. An accessor
 * body runs inside the guard under the exported name, checks its pointers and the indices the row
 * takes, turns the handle into an attribute, builds the key and then touches the property. The
 * scalar, triple and text-setting accessors share the frames st_Getter and st_Setter, while those
 * that allocate, check kinds or lean on a core helper write the same steps out. A getter reports
 * an absent value by a cleared found flag together with a success code, so callers need both. The
 * warning functions only forward and add no guard of their own.
 */
#include "vuq_element/annotation/KelAnnotationStemImpl.h"

#include "vuq_element/annotation/KelAnnotationCore.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace kelann {

namespace {

// Typed as int, so that lambdas returning both this and an int code from a helper deduce one
// return type.
const int s_iOk = KEL_ANN_RC_OK;
const int s_iFail = KEL_ANN_RC_EXCEPTION;

// A handed-out block, freed unless released to the caller.
struct st_Held {
    // The owned block, or null once Release has given it away.
    void* pv;
    ~st_Held() { ax_free(&pv); }
    void* Release()
    {
        // The member is nulled before the pointer leaves, so the destructor can no longer reach a
        // block that now belongs to the caller.
        void* p = pv;
        pv = nullptr;
        return p;
    }
};

// The indices a row takes, each within its bound.
bool st_IndicesOk(const StemRow& z, int32_t i, int32_t j)
{
    // A component the row does not take is not looked at: with nIndex 1, j may be -1 or anything
    // else, and with nIndex 0 both may.
    if (z.nIndex >= 1 && !IsIndexInRange(i, z.iPad))
        return false;
    return z.nIndex < 2 || IsIndexInRange(j, z.iPad);
}

std::string st_Key(const StemRow& z, int32_t i, int32_t j)
{
    // -1 tells IndexedKey that a component is absent, so a stray j never reaches the key of a
    // one-index row. With nIndex 1, iPad 5 and i 12 the key ends in "/00012".
    return IndexedKey(z.acKey, z.nIndex >= 1 ? i : -1, z.nIndex >= 2 ? j : -1, z.iPad);
}

// The getter frame: the check, the cast and the cleared found flag; the
// body reads under the key and says whether it found the property, after
// which the hook runs.
template <class F>
int st_Getter(const StemRow& z, const char* acName, bool bArgs, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j,
              int32_t* pbOK, F&& fnRead)
{
    // The caller works out bArgs before the guard starts, which is fine because it only compares
    // pointers with null.
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // This must come before anything is written through pbOK, which may itself be null. A
        // refused call therefore leaves the caller's found flag as it was.
        KEL_ANN_CHECK(bArgs && st_IndicesOk(z, i, j), z.acGetCheck);
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        *pbOK = 0;
        const std::string strKey = st_Key(z, i, j);
        // A false result is no error: the call still returns s_iOk, with *pbOK left at 0.
        if (fnRead(pzAttr, strKey)) {
            *pbOK = 1;
            // Runs only for a property that was found, with the full indexed key, so that a
            // warning kept for one entry is not mixed up with that of another.
            OnGetterInvoked(pzAttr, strKey);
        }
        return s_iOk;
    });
}

// The setter frame has no found flag and ignores whatever fnWrite returns, so past the check a
// write can fail the call only by throwing.
template <class F>
int st_Setter(const StemRow& z, const char* acName, bool bArgs, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j,
              F&& fnWrite)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(bArgs && st_IndicesOk(z, i, j), z.acSetCheck);
        fnWrite(Attribute(pzAn), st_Key(z, i, j));
        return s_iOk;
    });
}

} // namespace

int Get_INT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t* pVal, int32_t i, int32_t j,
            int32_t* pbOK)
{
    return st_Getter(z, acName, pzAn && pVal && pbOK, pzAn, i, j, pbOK,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         // Read into a local first, so that *pVal keeps its old content when the
                         // property is absent.
                         int32_t iValue = 0;
                         if (!pzAttr->GetIntegerProperty(strKey.c_str(), &iValue))
                             return false;
                         *pVal = iValue;
                         return true;
                     });
}

int Set_INT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iValue, int32_t i, int32_t j)
{
    return st_Setter(z, acName, pzAn != nullptr, pzAn, i, j,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         pzAttr->SetIntegerProperty(strKey.c_str(), iValue);
                     });
}

int Get_DBL(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* pVal, int32_t i, int32_t j,
            int32_t* pbOK)
{
    return st_Getter(z, acName, pzAn && pVal && pbOK, pzAn, i, j, pbOK,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         // The property call gets pVal itself, without the local copy that Get_INT
                         // uses, so callers should read *pVal only when *pbOK is 1.
                         return pzAttr->GetFloatingPointProperty(strKey.c_str(), pVal);
                     });
}

int Set_DBL(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double dValue, int32_t i, int32_t j)
{
    return st_Setter(z, acName, pzAn != nullptr, pzAn, i, j,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         pzAttr->SetFloatingPointProperty(strKey.c_str(), dValue);
                     });
}

int Get_P3(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* pVal, int32_t i, int32_t j,
           int32_t* pbOK)
{
    return st_Getter(z, acName, pzAn && pVal && pbOK, pzAn, i, j, pbOK,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         // pVal must have room for three doubles. The row's type word plays no
                         // part in reading.
                         return pzAttr->GetFloatingPoint3Property(strKey.c_str(), pVal);
                     });
}

int Set_P3(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t i, int32_t j)
{
    return st_Setter(z, acName, pzAn && pdValue, pzAn, i, j,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         // The type word is what sets the P3, P3C and P3V rows apart: they share
                         // this function and store with 0x4, 0x10004 or 0x20004.
                         pzAttr->SetFloatingPoint3Property(strKey.c_str(), pdValue, mox::KxmEnumPropertyType(z.uTypeWord));
                     });
}

// Written out instead of using st_Getter, because the hook has to run between the allocation and
// the hand-over, and because a failed allocation has its own return code.
int Get_TEXT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, char** ppcText, int32_t* pnLength, int32_t i,
             int32_t j, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppcText && pnLength && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        *pbOK = 0;
        *pnLength = 0;
        const std::string strKey = st_Key(z, i, j);
        std::string strText;
        // When the property is absent, *ppcText is not written, while the flag and the length are
        // already 0.
        if (!pzAttr->GetTextProperty(strKey.c_str(), &strText))
            return s_iOk;
        // From here the copy is freed on each way out, also when the hook throws, until Release.
        // The length handed out does not count a terminator: "first text" gives 10. An empty text
        // is still a found value, with length 0 and the flag at 1.
        st_Held zText{CopyText(strText)};
        if (zText.pv == nullptr)
            return KEL_ANN_REPORT(acName, 2, "ax_calloc", KEL_ANN_RC_ALLOC);
        // Held until the hook passed: a failed hook hands nothing out.
        OnGetterInvoked(pzAttr, strKey);
        *ppcText = static_cast<char*>(zText.Release());
        *pnLength = static_cast<int32_t>(strText.size());
        *pbOK = 1;
        return s_iOk;
    });
}

int Set_TEXT(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const char* pVal, int32_t i, int32_t j)
{
    return st_Setter(z, acName, pzAn && pVal, pzAn, i, j,
                     [&](const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey) {
                         pzAttr->SetTextProperty(strKey.c_str(), pVal);
                     });
}

int Get_FRY(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double** ppdValue, int32_t* pnLength,
            int32_t i, int32_t j, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppdValue && pnLength && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        *pbOK = 0;
        *pnLength = 0;
        const std::string strKey = st_Key(z, i, j);
        // GetterFRY fills locals, so the caller's outputs show a value only after the hook has
        // passed.
        double* pd = nullptr;
        int32_t n = 0;
        int32_t bFound = 0;
        const int iRc = GetterFRY(pzAn, strKey, z.uTypeWord, &pd, &n, &bFound);
        // An error and an absent array leave by the same way. For an absent one iRc is 0, and the
        // flag and length cleared above tell the caller so.
        if (iRc != 0 || bFound == 0)
            return iRc;
        // GetterFRY has handed over the array, so it needs an owner before the hook, which could
        // throw and leak it.
        st_Held zArray{pd};
        OnGetterInvoked(Attribute(pzAn), strKey);
        *ppdValue = static_cast<double*>(zArray.Release());
        *pnLength = n;
        *pbOK = 1;
        return s_iOk;
    });
}

int Set_FRY(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* pdValue, int32_t nValue,
            int32_t i, int32_t j)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // Only the pointers and the indices are checked here; nValue goes on to SetterFRY as it
        // came.
        KEL_ANN_CHECK(pzAn && pdValue && st_IndicesOk(z, i, j), z.acSetCheck);
        return SetterFRY(pzAn, st_Key(z, i, j), pdValue, nValue, z.uTypeWord);
    });
}

int Get_MTX(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, double* adValue, int32_t i, int32_t j,
            int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && adValue && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        const std::string strKey = st_Key(z, i, j);
        // GetterMTX gets the caller's pbOK directly and nothing is cleared here first, so the flag
        // after the call is whatever GetterMTX made of it.
        const int iRc = GetterMTX(pzAn, strKey, adValue, pbOK);
        // Both conditions are needed: a return of 0 alone may also mean that there is no matrix,
        // and then there is no read to tell the hook about.
        if (iRc == 0 && *pbOK == 1)
            OnGetterInvoked(Attribute(pzAn), strKey);
        return iRc;
    });
}

int Set_MTX(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const double* adValue, int32_t i, int32_t j)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && adValue && st_IndicesOk(z, i, j), z.acSetCheck);
        return SetterMTX(pzAn, st_Key(z, i, j), adValue);
    });
}

int Get_PLGN(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, mox::KxmDefaultPolygonSet** ppzPolygonSet,
             int32_t i, int32_t j, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // pzAn is not part of this check, and the check text of the shape leaves it out too. It
        // goes to GetterPLGN together with the accessor's name. The hook is not called from here.
        KEL_ANN_CHECK(ppzPolygonSet && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        return GetterPLGN(acName, pzAn, st_Key(z, i, j), ppzPolygonSet, pbOK);
    });
}

int Set_PLGN(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, const mox::KxmDefaultPolygonSet* pzPolygonSet,
             int32_t i, int32_t j)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzPolygonSet && st_IndicesOk(z, i, j), z.acSetCheck);
        return SetterPLGN(acName, pzAn, st_Key(z, i, j), pzPolygonSet);
    });
}

int Get_ELEM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE** ppzWanted, int32_t i,
             int32_t j, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && ppzWanted && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        // The kind check writes to pbOK as well. On a mismatch the call returns with that value,
        // so an annotation of the wrong kind can leave the flag at 1 beside a nonzero code.
        const int iRc = CheckAnnotationKind(acName, pzAn, z.iKind, pbOK);
        if (iRc != 0)
            return iRc;
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        *pbOK = 0;
        const std::string strKey = st_Key(z, i, j);
        // Only the first relation under the key counts, which is why Set_ELEM removes the old one
        // before it inserts. A null result is treated as an absent value.
        const KxmSmartPtr<KxmAttribute> pzRelated = AsAttribute(FirstRelated(pzAttr, strKey));
        if (pzRelated.IsNull())
            return s_iOk;
        *ppzWanted = Handle(pzRelated);
        *pbOK = 1;
        OnGetterInvoked(pzAttr, strKey);
        return s_iOk;
    });
}

int Set_ELEM(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* pzElm, int32_t i, int32_t j)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pzElm && st_IndicesOk(z, i, j), z.acSetCheck);
        const KxmSmartPtr<KxmAttribute> pzElement = Attribute(pzElm);
        const int iRc = CheckAnnotationKind(acName, pzAn, z.iKind);
        if (iRc != 0)
            return iRc;
        int32_t iElemKind = 0;
        // An element without a kind is quietly passed over: the call succeeds, nothing is related,
        // and a reference set earlier stays.
        if (!ReadKind(pzElement, &iElemKind))
            return s_iOk;
        if (!KindMatches(iElemKind, z.iElemKind))
            return KEL_ANN_REPORT(acName, -1, "Invalid arguments.", KEL_ANN_RC_WRONG_ELEMENT);
        // The new reference replaces the old one, so that the getter, which
        // takes the first relation, returns what was set last.
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        const std::string strKey = st_Key(z, i, j);
        // Removal waits until both kinds have been accepted, so a refused element does not cost
        // the annotation its present reference.
        const int iRemoved = RemoveKey(acName, pzAttr, strKey);
        if (iRemoved != 0)
            return iRemoved;
        pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(pzElement));
        return s_iOk;
    });
}

int Get_ELEMS(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE*** pppzWanted, int32_t* piNum,
              int32_t i, int32_t j, int32_t* pbOK)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        KEL_ANN_CHECK(pzAn && pppzWanted && piNum && pbOK && st_IndicesOk(z, i, j), z.acGetCheck);
        // The outputs are cleared after this check and not before, since the check itself sets the
        // found flag.
        const int iRc = CheckAnnotationKind(acName, pzAn, z.iKind, pbOK);
        if (iRc != 0)
            return iRc;
        *piNum = 0;
        *pbOK = 0;
        GetRelatedElementForMLM(pzAn, st_Key(z, i, j), pppzWanted, piNum, pbOK);
        return s_iOk;
    });
}

int Set_ELEMS(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn, _AX_ATTRIBUTE* const* ppzElm, int32_t iNum,
              int32_t i, int32_t j)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // An empty list is refused, so this setter cannot be used to clear a list; Remove does
        // that.
        KEL_ANN_CHECK(pzAn && ppzElm && iNum > 0 && st_IndicesOk(z, i, j), z.acSetCheck);
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        const int iRc = CheckAnnotationKind(acName, pzAn, z.iKind);
        if (iRc != 0)
            return iRc;
        // Every entry is checked before the first relation is made.
        CheckHandleList(ppzElm, iNum, "ppzElm[i]");
        const std::string strKey = st_Key(z, i, j);
        // Entries are added to those already under the key and nothing is removed first, unlike in
        // Set_ELEM.
        for (int32_t k = 0; k < iNum; ++k)
            pzAttr->InsertElementProperty(strKey.c_str(), KxmSmartPtr<KxmElement>(Attribute(ppzElm[k])));
        return s_iOk;
    });
}

int Remove(const StemRow& z, const char* acName, _AX_ATTRIBUTE* pzAn)
{
    return KXU_GUARD_RC(acName, s_iFail, [&] {
        // The text is spelled out because the row's check texts name value arguments that this
        // function does not have.
        KEL_ANN_CHECK(pzAn, "pzAn");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        if (z.nIndex == 0)
            return RemoveKey(acName, pzAttr, z.acKey);
        // RemoveIndexedEntries wants somewhere to say whether it removed anything. The answer is
        // dropped, so removing from a stem without entries is not told apart from a real removal.
        bool bRemoved = false;
        return RemoveIndexedEntries(acName, pzAttr, z.acKey, z.nIndex, z.iPad, &bRemoved);
    });
}

int GetWarning(const StemRow& z, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j, int32_t eFrom, int32_t* piStat,
               char** ppcMsg, int32_t* pbOK)
{
    // The absent components become -1 exactly as in st_Key, so that the record is looked up beside
    // the property it belongs to.
    return WarningGet(pzAn, z.acKey, z.nIndex >= 1 ? i : -1, z.nIndex >= 2 ? j : -1, z.iPad, eFrom, piStat, ppcMsg,
                      pbOK);
}

int SetWarning(const StemRow& z, _AX_ATTRIBUTE* pzAn, int32_t i, int32_t j, int32_t eFrom, int32_t iStat,
               const char* pcMsg)
{
    return WarningSet(pzAn, z.acKey, z.nIndex >= 1 ? i : -1, z.nIndex >= 2 ? j : -1, z.iPad, eFrom, iStat, pcMsg);
}

} // namespace kelann
