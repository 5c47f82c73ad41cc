/*
 * Carries the work shared by the annotation getters and setters: turning a handle into its
 * attribute, building the property key, and reading, writing or removing what is stored there. A
 * typical call checks its arguments, passes the handle through Attribute, gets its key from
 * IndexedKey and then makes a typed property call; failures are thrown inside and become return
 * codes at the guard around the body. Warnings live beside the value under "<key>/$wrn/<origin>",
 * and getters that run OnGetterInvoked mark them read unless the attribute carries the lock key.
 * Ordered lists are kept as a count plus one relation per entry, and their functions keep those
 * two in step. Absence is mostly reported by *pbOK being 0 with an OK return, so callers have to
 * test both.
 */
#include "vuq_element/annotation/KelAnnotationCore.h"

#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace kelann {

namespace {

const char* const s_acLockKey = "$ann/warning-lock";
const char* const s_acKindKey = "$ann/typeof";
// The origins the getter hook walks through; WarningOriginText must know them all, because the
// hook puts its text into the key without a check.
const int32_t s_aeOrigin[] = {KEL_ANN_WARNING_WRITER, KEL_ANN_WARNING_KERNEL, KEL_ANN_WARNING_READER};

// The name to log under: the caller's, or the helper's own for "".
const char* st_NameOr(const char* acName, const char* acOwn)
{
    // Accepts a null name as well as an empty one, so callers may pass either to be logged under
    // the helper's own name.
    return acName != nullptr && acName[0] != '\0' ? acName : acOwn;
}

// Whether the text is a decimal index component of the pad width: exactly
// iPad digits for a padded stem, a canonical decimal below 2^31 otherwise.
bool st_IsIndexComponent(const std::string& str, int32_t iPad)
{
    // An empty component comes from a doubled or trailing slash and is not an index; the loop
    // below would let it pass.
    if (str.empty())
        return false;
    for (char c : str)
        if (c < '0' || c > '9')
            return false;
    // With pad 3, "007" passes while "7" and "0007" do not, matching what IndexedKey writes.
    if (2 <= iPad && iPad <= 5)
        return static_cast<int32_t>(str.size()) == iPad;
    // Without padding "0" and "12" pass but "07" does not, so an index has just one spelling. The
    // limit of ten digits also keeps std::stoll from overflowing; a value such as 2147483648 still
    // gets that far and is turned down by the comparison below.
    if (str.size() > 10 || (str.size() > 1 && str[0] == '0'))
        return false;
    return std::stoll(str) <= INT32_MAX;
}

// Splits what follows "<base>/" into its "/"-separated components.
std::vector<std::string> st_Components(const std::string& strRest)
{
    // The result has at least one component: "3/1" gives "3" and "1", "3/" gives "3" and an empty
    // one, and an empty text gives a single empty one. Empty components are kept so that the
    // caller's count and index checks see them.
    std::vector<std::string> v;
    std::string::size_type nFrom = 0;
    for (;;) {
        const std::string::size_type nSlash = strRest.find('/', nFrom);
        v.push_back(strRest.substr(nFrom, nSlash == std::string::npos ? std::string::npos : nSlash - nFrom));
        if (nSlash == std::string::npos)
            return v;
        nFrom = nSlash + 1;
    }
}

// Every key the attribute holds a value or master relations under.
std::set<std::string> st_AllKeys(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    // The set merges the two sources, so a key that holds both a value and relations is listed
    // once.
    std::set<std::string> setKeys;
    mox::KxmPropertyKeySet setStored;
    pzAttr->CollectAllStoredPropertyKey(&setStored);
    for (const mox::KxmPropertyKey& key : setStored)
        setKeys.insert(key.GetText());
    pzAttr->CollectAllMasterListKey(setKeys);
    return setKeys;
}

// The entries of an ordered list that the attribute relates: index to key,
// for every key "<base>/$<i>" with a canonical i.
std::map<int32_t, std::string> st_OrderedEntryKeys(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strBase)
{
    // Being a map, it hands the entries out in numeric order, where the key set would put "$10"
    // before "$2". Callers rely on this to stop at the first index past the count.
    std::map<int32_t, std::string> mapEntries;
    std::set<std::string> setKeys;
    pzAttr->CollectAllMasterListKey(setKeys);
    // Has to agree with the text of GetArrayElementKey, under which SetOrderedMultiElem writes the
    // entries; otherwise they would not be found again.
    const std::string strPrefix = strBase + "/$";
    for (const std::string& strKey : setKeys) {
        if (strKey.compare(0, strPrefix.size(), strPrefix) != 0)
            continue;
        const std::string strIndex = strKey.substr(strPrefix.size());
        if (!st_IsIndexComponent(strIndex, -1))
            continue;
        // Two keys cannot compete for one index here, since spellings with leading zeros were
        // dropped above.
        mapEntries.emplace(static_cast<int32_t>(std::stoll(strIndex)), strKey);
    }
    return mapEntries;
}

// Holder of a block from ax_calloc, freed unless handed out.
struct st_Block {
    void* pv = nullptr;
    ~st_Block() { ax_free(&pv); }
    // Gives up ownership: the pointer is cleared first, so the destructor no longer holds the
    // block the caller now owns.
    void* Release()
    {
        void* p = pv;
        pv = nullptr;
        return p;
    }
};

} // namespace

// ---- Handle cast ----

KxmSmartPtr<KxmAttribute> Attribute(_AX_ATTRIBUTE* pzAn)
{
    // The single gate from handle to attribute. It throws for a null handle, a handle without an
    // attribute and a deleted attribute, so callers may use the result without a null check, and
    // some leave the null test of pzAn to it.
    KxmSmartPtr<KxmAttribute> pzAttr;
    if (pzAn == nullptr || ax_GetAttrQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pzAn), &pzAttr) != 0 ||
        pzAttr.IsNull() || pzAttr->IsDeletedObject())
        KXU_THROW("pzAn");
    return pzAttr;
}

_AX_ATTRIBUTE* Handle(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pzAttr));
}

// Yields a null pointer both for a null element and for an element that is not an attribute;
// callers treat the two alike and skip them.
KxmSmartPtr<KxmAttribute> AsAttribute(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmSmartPtr<KxmAttribute> pzAttr;
    if (!pzElement.IsNull())
        pzElement.DynamicCast(pzAttr);
    return pzAttr;
}

// ---- Failures ----

void FailCheck(const char* acCheck, const char* acFile, int iLine)
{
    throw KxuRuntimeError(acCheck, acFile, iLine);
}

void FailStep(const char* acStep, const char* acFile, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acStep, acFile, iLine);
}

// ---- Keys ----

int32_t IndexBound(int32_t iPad)
{
    // Outside the pad widths 2 to 5 the index counts as unpadded, and INT32_MAX stands for having
    // no bound. Pad 3 gives 1000, so 999 is the last index that fits.
    if (iPad < 2 || iPad > 5)
        return INT32_MAX;
    int32_t n = 1;
    for (int32_t k = 0; k < iPad; ++k)
        n *= 10;
    return n;
}

bool IsIndexInRange(int32_t i, int32_t iPad)
{
    // An unpadded index has no upper bound.
    return 0 <= i && (IndexBound(iPad) == INT32_MAX || i < IndexBound(iPad));
}

std::string IndexedKey(const char* acBase, int32_t i, int32_t j, int32_t iPad)
{
    // Appends up to two indices to the base. Base "a" with i 7, j 2 and pad 3 gives "a/007/002";
    // without padding it gives "a/7/2". A negative i returns the bare base and ignores j. The pad
    // is a minimum width, so 1000 with pad 3 would come out as "/1000", which removal by index
    // does not recognise; IsIndexInRange tells beforehand whether an index fits.
    std::string strKey = acBase;
    if (i < 0)
        return strKey;
    const bool bPadded = 2 <= iPad && iPad <= 5;
    std::string strPart;
    if (bPadded)
        mog_sprintf(strPart, "/%0*" PRId32, static_cast<int>(iPad), i);
    else
        mog_sprintf(strPart, "/%" PRId32, i);
    strKey += strPart;
    if (j < 0)
        return strKey;
    if (bPadded)
        mog_sprintf(strPart, "/%0*" PRId32, static_cast<int>(iPad), j);
    else
        mog_sprintf(strPart, "/%" PRId32, j);
    return strKey + strPart;
}

const char* WarningOriginText(int32_t eFrom)
{
    switch (eFrom) {
    case KEL_ANN_WARNING_WRITER:
        return "writer";
    case KEL_ANN_WARNING_KERNEL:
        return "kernel";
    case KEL_ANN_WARNING_READER:
        return "reader";
    // The empty text marks an unknown origin; WarningKey tests for it and fails.
    default:
        return "";
    }
}

std::string WarningKey(const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom)
{
    return KXU_GUARD("st_GetWarningKeyString", [&] {
        const char* acOrigin = WarningOriginText(eFrom);
        // Without this test an unknown origin would produce a key ending in "/$wrn/", shared by
        // all bad values.
        if (acOrigin[0] == '\0')
            KEL_ANN_FAIL_STEP("st_GetWarningKeyString::eFrom Invalid");
        return IndexedKey(acBase, i, j, iPad) + "/$wrn/" + acOrigin;
    });
}

// ---- Warning records and the hook ----

bool IsWarningLocked(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    // The presence of the key is the lock. Its value and type do not matter, so storing 0 there
    // locks as well, and unlocking means removing the key.
    return pzAttr->OnGetPropertyTypeForVuqInternalUse(s_acLockKey) != mox::KXM_PROPTYPE_UNKNOWN;
}

// Marks the warnings of a key that was just read as read. It changes a status just where one
// exists and is unread, so reading a value creates no warning records and leaves other statuses
// alone. On a locked attribute it does nothing.
void OnGetterInvoked(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey)
{
    KXU_GUARD("st_OnGetterInvoked", [&] {
        if (IsWarningLocked(pzAttr))
            return;
        for (int32_t eFrom : s_aeOrigin) {
            const std::string strStat = strKey + "/$wrn/" + WarningOriginText(eFrom) + "/stat";
            int32_t iStat = 0;
            if (pzAttr->GetIntegerProperty(strStat.c_str(), &iStat) && iStat == KEL_ANN_WARNING_UNREAD)
                pzAttr->SetIntegerProperty(strStat.c_str(), KEL_ANN_WARNING_READ);
        }
    });
}

// Fetches a warning record without changing its status. Either output may be null if the caller
// does not want it, and that part is then not looked up. Unlike the value getters, a wanted part
// that is missing is a failure and not a quiet *pbOK of 0.
int WarningGet(_AX_ATTRIBUTE* pzAn, const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom,
               int32_t* piStat, char** ppcMsg, int32_t* pbOK)
{
    return KXU_GUARD_RC("st_WarningGetterImpl", KEL_ANN_RC_EXCEPTION, [&] {
        const std::string strKey = WarningKey(acBase, i, j, iPad, eFrom);
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        KEL_ANN_CHECK(pbOK != nullptr, "pbOK");
        *pbOK = 0;
        if (piStat != nullptr && !pzAttr->GetIntegerProperty((strKey + "/stat").c_str(), piStat))
            KEL_ANN_FAIL_STEP("GetIntegerProperty");
        if (ppcMsg != nullptr) {
            std::string strMsg;
            if (!pzAttr->GetTextProperty((strKey + "/msg").c_str(), &strMsg))
                KEL_ANN_FAIL_STEP("GetTextProperty");
            // The message is copied into a block of its own, which the caller has to free. *ppcMsg
            // is assigned after the copy succeeded, so on failure it keeps its old value.
            char* pc = CopyText(strMsg);
            if (pc == nullptr)
                KEL_ANN_FAIL_STEP("ax_calloc");
            *ppcMsg = pc;
        }
        *pbOK = 1;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Writes status and message together so that WarningGet, which fails on a missing part, can read
// the record back.
int WarningSet(_AX_ATTRIBUTE* pzAn, const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom,
               int32_t iStat, const char* pcMsg)
{
    return KXU_GUARD_RC("st_WarningSetterImpl", KEL_ANN_RC_EXCEPTION, [&] {
        const std::string strKey = WarningKey(acBase, i, j, iPad, eFrom);
        KEL_ANN_CHECK(pcMsg != nullptr, "pcMsg");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        // A locked attribute drops the warning and still returns OK, so the caller cannot tell
        // from the result whether it was stored. The origin, message and handle are checked before
        // that, lock or no lock.
        if (IsWarningLocked(pzAttr))
            return static_cast<int>(KEL_ANN_RC_OK);
        pzAttr->SetIntegerProperty((strKey + "/stat").c_str(), iStat);
        pzAttr->SetTextProperty((strKey + "/msg").c_str(), pcMsg);
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// ---- Typed helpers ----

char* CopyText(const std::string& str)
{
    void* pv = nullptr;
    // One byte more than the text, so that the copy below can take the terminator along. An empty
    // string therefore still gets a block, and null means the allocation failed.
    if (ax_calloc(str.size() + 1, 1, &pv) != 0 || pv == nullptr)
        return nullptr;
    std::memcpy(pv, str.c_str(), str.size() + 1);
    return static_cast<char*>(pv);
}

// Reads an array of doubles and accepts it just when the stored type word equals uTypeWord. It
// does not run the getter hook; a caller that wants warnings marked read has to do so itself.
int GetterFRY(_AX_ATTRIBUTE* pzAn, const std::string& strKey, uint32_t uTypeWord, double** ppdValue,
              int32_t* pnLength, int32_t* pbOK)
{
    return KXU_GUARD_RC("st_GetterImpl_FRY", KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAn && ppdValue && pnLength && pbOK, "pzAn && ppdValue && pnLength && pbOK");
        *pbOK = 0;
        *pnLength = 0;
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        double* pd = nullptr;
        int32_t n = 0;
        mox::KxmEnumPropertyType eType;
        if (!pzAttr->GetFloatingPointArrayProperty(strKey.c_str(), &pd, &n, &eType))
            return static_cast<int>(KEL_ANN_RC_OK);
        // Owns the array from here on, so the return for a wrong type or an empty array frees it.
        st_Block zBlock;
        zBlock.pv = pd;
        // A mismatch is reported as not found. A 3D array read with the 2D word gives OK with
        // *pbOK 0, not an error.
        if (eType.GetValue() != uTypeWord || n <= 0)
            return static_cast<int>(KEL_ANN_RC_OK);
        *ppdValue = static_cast<double*>(zBlock.Release());
        *pnLength = n;
        *pbOK = 1;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Stores the values together with their type word, which GetterFRY later has to be given again. A
// length of 0 is allowed and overwrites the key, but such an array reads back as not found.
int SetterFRY(_AX_ATTRIBUTE* pzAn, const std::string& strKey, const double* pdValue, int32_t nValue,
              uint32_t uTypeWord)
{
    return KXU_GUARD_RC("st_SetterImpl_FRY", KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAn && pdValue, "pzAn && pdValue");
        KEL_ANN_CHECK(nValue >= 0, "nValue >= 0");
        const mox::KxmEnumPropertyType eType(uTypeWord);
        Attribute(pzAn)->SetFloatingPointArrayProperty(strKey.c_str(), pdValue, nValue, &eType);
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// The stored matrix goes straight into adValue, so the caller must supply room for a whole
// transformation. The getter hook is not run here.
int GetterMTX(_AX_ATTRIBUTE* pzAn, const std::string& strKey, double* adValue, int32_t* pbOK)
{
    return KXU_GUARD_RC("st_GetterImpl_MTX", KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAn && adValue && pbOK, "pzAn && adValue && pbOK");
        *pbOK = 0;
        if (Attribute(pzAn)->GetTransformationProperty(strKey.c_str(), adValue))
            *pbOK = 1;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int SetterMTX(_AX_ATTRIBUTE* pzAn, const std::string& strKey, const double* adValue)
{
    return KXU_GUARD_RC("st_SetterImpl_MTX", KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAn && adValue, "pzAn && adValue");
        Attribute(pzAn)->SetTransformationProperty(strKey.c_str(), adValue);
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Hands out a copy of the stored polygon set, which the caller owns and may change without
// touching the model. A missing set is OK with *pbOK 0, whereas a value of another type under the
// key is a failure, stricter than in GetterFRY.
int GetterPLGN(const char* acName, _AX_ATTRIBUTE* pzAn, const std::string& strKey,
               mox::KxmDefaultPolygonSet** ppzPolygonSet, int32_t* pbOK)
{
    const char* acLog = st_NameOr(acName, "st_GetterImpl_PLGN(const char*, _AX_ATTRIBUTE*, const char*, "
                                          "KxmDefaultPolygonSet**, long*)");
    return KXU_GUARD_RC(acLog, KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(ppzPolygonSet != 0 && pbOK != 0, "ppzPolygonSet != 0 && pbOK != 0");
        *pbOK = 0;
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        mox::KxmPropertyValue zValue;
        if (!pzAttr->GetProperty(mox::KxmPropertyKey(strKey.c_str()), &zValue))
            return static_cast<int>(KEL_ANN_RC_OK);
        if (zValue.GetPropertyMajorType() != mox::KXM_PROPTYPE_POLYGON_SET)
            KXU_THROW("GetPropertyMajorType() == KXM_PROPTYPE_POLYGON_SET");
        const mox::KxmDefaultPolygonSet* pzStored = zValue.GetDefaultPolygonSet();
        if (pzStored == nullptr)
            return static_cast<int>(KEL_ANN_RC_OK);
        // The copy stays in the unique_ptr while the hook runs, so it is freed if the hook throws;
        // the outputs are set last.
        std::unique_ptr<mox::KxmDefaultPolygonSet> pzClone(pzStored->CreateClone());
        OnGetterInvoked(pzAttr, strKey);
        *ppzPolygonSet = pzClone.release();
        *pbOK = 1;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int SetterPLGN(const char* acName, _AX_ATTRIBUTE* pzAn, const std::string& strKey,
               const mox::KxmDefaultPolygonSet* pzPolygonSet)
{
    const char* acLog =
        st_NameOr(acName, "st_SetterImpl_PLGN(const char*, _AX_ATTRIBUTE*, const char*, KxmDefaultPolygonSet*)");
    return KXU_GUARD_RC(acLog, KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzPolygonSet != 0, "pzPolygonSet != 0");
        Attribute(pzAn)->SetProperty(mox::KxmPropertyKey(strKey.c_str()), mox::KxmPropertyValue(pzPolygonSet));
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Takes the attribute instead of a handle and does not throw by itself: a failed removal is
// reported under the caller's name.
int RemoveKey(const char* acName, const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey)
{
    const int iRc = q3_RemoveElementProperty(pzAttr.Get(), strKey.c_str());
    if (iRc != 0)
        return KEL_ANN_REPORT(acName, iRc, "q3_RemoveElementProperty", KEL_ANN_RC_INVALID);
    return static_cast<int>(KEL_ANN_RC_OK);
}

// Removes the bare base key and the keys that have exactly nIndex index components after it. With
// nIndex 1 this takes "<base>/0" and "<base>/12" but leaves the count "<base>/n", whose component
// is no number, and warning keys such as "<base>/0/$wrn/reader/stat", which have more components.
int RemoveIndexedEntries(const char* acName, const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acBase,
                         int32_t nIndex, int32_t iPad, bool* pbRemoved)
{
    *pbRemoved = false;
    const std::string strPrefix = std::string(acBase) + "/";
    // The keys are gathered first and removed afterwards, so the decision rests on one state of
    // the attribute.
    std::vector<std::string> vstrRemove;
    for (const std::string& strKey : st_AllKeys(pzAttr)) {
        if (strKey == acBase) {
            vstrRemove.push_back(strKey);
            continue;
        }
        if (strKey.compare(0, strPrefix.size(), strPrefix) != 0)
            continue;
        const std::vector<std::string> vPart = st_Components(strKey.substr(strPrefix.size()));
        if (static_cast<int32_t>(vPart.size()) != nIndex)
            continue;
        bool bIndexed = true;
        for (const std::string& str : vPart)
            bIndexed = bIndexed && st_IsIndexComponent(str, iPad);
        if (bIndexed)
            vstrRemove.push_back(strKey);
    }
    for (const std::string& strKey : vstrRemove) {
        // Stops at the first failure. Keys removed before it stay removed, and *pbRemoved may then
        // be true together with an error code.
        const int iRc = RemoveKey(acName, pzAttr, strKey);
        if (iRc != 0)
            return iRc;
        *pbRemoved = true;
    }
    return static_cast<int>(KEL_ANN_RC_OK);
}

// ---- Kinds ----

bool ReadKind(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piKind)
{
    // False means that no kind is stored; *piKind should then not be used.
    return pzAttr->GetIntegerProperty(s_acKindKey, piKind);
}

bool KindMatches(int32_t iKind, int32_t iRequired)
{
    if (iRequired == KEL_AN_ANY)
        return true;
    // Relies on the numbering of the kinds: composites must stay at or above
    // KEL_AN_FIRST_COMPOSITE.
    if (iRequired == KEL_AN_ANY_COMPOSITE)
        return iKind >= KEL_AN_FIRST_COMPOSITE;
    return iKind == iRequired;
}

// Checks that the handle is an annotation of the required kind and reports a refusal under the
// caller's name. pbYES may be null. If given, it says whether the handle is an annotation at all,
// so it can be 1 even though the call is refused for the wrong kind.
int CheckAnnotationKind(const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iRequired, int32_t* pbYES)
{
    KelAnType eKind = KEL_AN_ANY;
    int32_t bYesOwn = 0;
    int32_t& bYes = pbYES != nullptr ? *pbYES : bYesOwn;
    const int iRc = q3_IsAnnotation(pzAn, &eKind, &bYes);
    if (iRc != 0)
        return KEL_ANN_REPORT(acName, iRc, "q3_IsAnnotation", KEL_ANN_RC_IS_ANNOTATION);
    if (bYes == 0 || !KindMatches(eKind, iRequired))
        return KEL_ANN_REPORT(acName, -1, "Invalid arguments.", KEL_ANN_RC_INVALID);
    return static_cast<int>(KEL_ANN_RC_OK);
}

// The quiet counterpart of CheckAnnotationKind: 0 means the kind fits, 1 that it is no annotation
// and 2 that it is an annotation of another kind. A failure inside gives the exception code, so
// callers compare with 0.
int VerifyAnnotationType(_AX_ATTRIBUTE* pzAn, int32_t iRequired)
{
    return KXU_GUARD_RC("st_VerifyAnnotationType", KEL_ANN_RC_EXCEPTION, [&] {
        KelAnType eKind = KEL_AN_ANY;
        int32_t bYes = 0;
        if (q3_IsAnnotation(pzAn, &eKind, &bYes) != 0)
            KEL_ANN_FAIL_STEP("q3_IsAnnotation");
        if (bYes == 0)
            return 1;
        return KindMatches(eKind, iRequired) ? 0 : 2;
    });
}

// ---- Relations ----

KxmSmartPtr<KxmElement> FirstRelated(const KxmSmartPtr<KxmAttribute>& pzAttr, const std::string& strKey)
{
    // Looks at the first relation and no further. If that one is no annotation, a later one that
    // is will not be found through this function.
    std::vector<KxmSmartPtr<KxmElement>> vpz;
    if (!pzAttr->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vpz) || vpz.empty())
        return KxmSmartPtr<KxmElement>();
    return vpz.front();
}

// Collects the related attributes of a key as an array the caller owns. With no relations it
// returns without touching the outputs, so callers have to preset *pbOK and *piNum.
void GetRelatedElementForMLM(_AX_ATTRIBUTE* pzAn, const std::string& strKey, _AX_ATTRIBUTE*** pppzWanted,
                             int32_t* piNum, int32_t* pbOK)
{
    KXU_GUARD("st_GetRelatedElementForMLM", [&] {
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAn);
        std::vector<KxmSmartPtr<KxmElement>> vpz;
        if (!pzAttr->GetElementPropertyAsElement(strKey.c_str(), nullptr, &vpz) || vpz.empty())
            return;
        // Sized for all relations, since the number of attributes among them is not known yet.
        // Elements that are not attributes are skipped and the handles packed to the front: three
        // relations with a face in the middle give n = 2. The holder frees the slots if a later
        // step throws or n stays 0.
        KutAutoPtr<_AX_ATTRIBUTE*> zSlots(vpz.size());
        int32_t n = 0;
        for (const KxmSmartPtr<KxmElement>& pz : vpz) {
            const KxmSmartPtr<KxmAttribute> pzRelated = AsAttribute(pz);
            if (!pzRelated.IsNull())
                zSlots[n++] = Handle(pzRelated);
        }
        OnGetterInvoked(pzAttr, strKey);
        *pbOK = n > 0 ? 1 : 0;
        *piNum = n;
        if (n > 0)
            *pppzWanted = zSlots.Detach();
    });
}

void CheckHandleList(_AX_ATTRIBUTE* const* ppzElm, int32_t iNum, const char* acCheck)
{
    // Applies the same test as Attribute, but the failure carries the caller's own text. A count
    // of 0 passes without looking at the list.
    for (int32_t k = 0; k < iNum; ++k) {
        KxmSmartPtr<KxmAttribute> pz;
        if (ppzElm[k] == nullptr || ax_GetAttrQox3Attribute(reinterpret_cast<AX_ELEMENT*>(ppzElm[k]), &pz) != 0 ||
            pz.IsNull() || pz->IsDeletedObject())
            KEL_ANN_FAIL_STEP(acCheck);
    }
}

// ---- Ordered element lists ----

int GetOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase,
                        _AX_ATTRIBUTE*** pppzElem, int32_t* pnElem, int32_t* pbOK)
{
    // Reads an ordered list in index order. A missing count means no list and gives *pbOK 0, while
    // a stored count of 0 is an empty list and gives *pbOK 1. The getter hook is not run here.
    const char* acLog = st_NameOr(acName, "st_GetOrderedMultiElem");
    return KXU_GUARD_RC(acLog, KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAnn && pnElem && pbOK, "pzAnn && pnElem && pbOK");
        *pbOK = 0;
        *pnElem = 0;
        if (VerifyAnnotationType(pzAnn, iRequired) != 0)
            KEL_ANN_FAIL_STEP("st_VerifyAnnotationType");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAnn);
        const mox::KxmPropertyKey zBase(acBase);
        int32_t nStored = 0;
        if (!pzAttr->GetIntegerProperty(zBase.GetArraySizeKey(), &nStored))
            return static_cast<int>(KEL_ANN_RC_OK);
        KEL_ANN_CHECK(nStored >= 0, "nStored >= 0");
        // The entries that exist decide the walk and the array: a stored
        // count never sizes more than the relations held.
        std::vector<_AX_ATTRIBUTE*> vpzEntry;
        for (const auto& zEntry : st_OrderedEntryKeys(pzAttr, acBase)) {
            // The map is sorted, so the rest lies beyond the count as well. With a count of 3 and
            // entries 0, 2 and 5, entries 0 and 2 are returned and *pnElem is 2; gaps are closed,
            // so a position in the result need not equal the stored index.
            if (zEntry.first >= nStored)
                break;
            const KxmSmartPtr<KxmAttribute> pzRelated = AsAttribute(FirstRelated(pzAttr, zEntry.second));
            if (!pzRelated.IsNull())
                vpzEntry.push_back(Handle(pzRelated));
        }
        // Passing null for the array asks for the number of elements alone.
        if (pppzElem != nullptr) {
            KutAutoPtr<_AX_ATTRIBUTE*> zSlots(vpzEntry.size());
            for (size_t k = 0; k < vpzEntry.size(); ++k)
                zSlots[k] = vpzEntry[k];
            *pppzElem = zSlots.Detach();
        }
        *pnElem = static_cast<int32_t>(vpzEntry.size());
        *pbOK = 1;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int SetOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase,
                        _AX_ATTRIBUTE* const* apzElem, int32_t nElem)
{
    // Replaces the whole list. Once the checks are passed, the count is written, then the entries,
    // then leftovers of a longer old list are removed. A failure among these writes is not rolled
    // back. An empty list still needs a non-null apzElem.
    const char* acLog = st_NameOr(acName, "st_SetOrderedMultiElem");
    return KXU_GUARD_RC(acLog, KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAnn && apzElem, "pzAnn && apzElem");
        KEL_ANN_CHECK(nElem >= 0, "nElem >= 0");
        if (VerifyAnnotationType(pzAnn, iRequired) != 0)
            KEL_ANN_FAIL_STEP("st_VerifyAnnotationType");
        // Every entry is checked before the first write.
        CheckHandleList(apzElem, nElem, "apzElem[i]");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAnn);
        const mox::KxmPropertyKey zBase(acBase);
        pzAttr->SetIntegerProperty(zBase.GetArraySizeKey(), nElem);
        for (int32_t i = 0; i < nElem; ++i) {
            const std::string strEntry = zBase.GetArrayElementKey(static_cast<uint64_t>(i)).GetText();
            // InsertElementProperty adds to what a key holds. Without this removal the old
            // relation would stay first, and FirstRelated would go on returning it.
            if (q3_RemoveElementProperty(pzAttr.Get(), strEntry.c_str()) != 0)
                KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
            pzAttr->InsertElementProperty(strEntry.c_str(), KxmSmartPtr<KxmElement>(Attribute(apzElem[i])));
        }
        // Entries beyond the new count go, whatever the old count said.
        for (const auto& zEntry : st_OrderedEntryKeys(pzAttr, acBase))
            if (zEntry.first >= nElem && q3_RemoveElementProperty(pzAttr.Get(), zEntry.second.c_str()) != 0)
                KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int RemoveOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase)
{
    const char* acLog = st_NameOr(acName, "st_RemoveOrderedMultiElem");
    return KXU_GUARD_RC(acLog, KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzAnn != 0, "pzAnn != 0");
        if (VerifyAnnotationType(pzAnn, iRequired) != 0)
            KEL_ANN_FAIL_STEP("st_VerifyAnnotationType");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzAnn);
        const mox::KxmPropertyKey zBase(acBase);
        int32_t nStored = 0;
        // Without a count there is no list as far as these functions go, so removing it again is
        // OK and does nothing.
        if (!pzAttr->GetIntegerProperty(zBase.GetArraySizeKey(), &nStored))
            return static_cast<int>(KEL_ANN_RC_OK);
        for (const auto& zEntry : st_OrderedEntryKeys(pzAttr, acBase))
            if (q3_RemoveElementProperty(pzAttr.Get(), zEntry.second.c_str()) != 0)
                KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        // The count goes last. If removing an entry fails, the count is still there, and a
        // repeated call gets past the early return above and can finish the work.
        if (q3_RemoveElementProperty(pzAttr.Get(), zBase.GetArraySizeKey().GetText().c_str()) != 0)
            KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// ---- Label elements ----

int GetBalloonElemLabelElement3(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                                mox::KxmElement** ppzElement, int32_t* pbOK)
{
    // Returns the first related element as a bare pointer, with no reference added for the caller,
    // so it must not be released. If nothing is related, *ppzElement keeps its value and *pbOK is
    // 0.
    return KXU_GUARD_RC(st_NameOr(acName, "st_GetBalloonElemLabelElement3"), KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzBalloon && ppzElement && pbOK, "pzBalloon && ppzElement && pbOK");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzBalloon);
        *pbOK = 0;
        const KxmSmartPtr<KxmElement> pz = FirstRelated(pzAttr, acKey);
        if (!pz.IsNull()) {
            *ppzElement = pz.Get();
            *pbOK = 1;
        }
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int GetBalloonElemLabelElement(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                               AX_ELEMENT** pupElement, int32_t* pbOK)
{
    // Wraps GetBalloonElemLabelElement3 and converts the element it finds to the AX_ELEMENT form.
    // Unlike that function it resets the output pointer first, so not found comes with null.
    return KXU_GUARD_RC(st_NameOr(acName, "st_GetBalloonElemLabelElement"), KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzBalloon && pupElement && pbOK, "pzBalloon && pupElement && pbOK");
        *pupElement = nullptr;
        *pbOK = 0;
        mox::KxmElement* pzElement = nullptr;
        int32_t bFound = 0;
        if (GetBalloonElemLabelElement3("st_GetBalloonElemLabelElement3", pzBalloon, acKey, &pzElement, &bFound) !=
            0)
            KEL_ANN_FAIL_STEP("st_GetBalloonElemLabelElement3");
        if (bFound == 0)
            return static_cast<int>(KEL_ANN_RC_OK);
        *pupElement = vuq::KacElementCast::GetQox2PointerForAttrUse(KxmSmartPtr<KxmElement>(pzElement));
        *pbOK = *pupElement != nullptr ? 1 : 0;
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int SetBalloonElemLabelElement3(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                                mox::KxmElement* pzElement)
{
    // Replaces the label element. The old relation is removed in either case, so passing null for
    // pzElement simply clears the label.
    return KXU_GUARD_RC(st_NameOr(acName, "st_SetBalloonElemLabelElement3"), KEL_ANN_RC_EXCEPTION, [&] {
        KEL_ANN_CHECK(pzBalloon, "pzBalloon");
        const KxmSmartPtr<KxmAttribute> pzAttr = Attribute(pzBalloon);
        if (q3_RemoveElementProperty(pzAttr.Get(), acKey) != 0)
            KEL_ANN_FAIL_STEP("q3_RemoveElementProperty");
        if (pzElement != nullptr)
            pzAttr->InsertElementProperty(acKey, KxmSmartPtr<KxmElement>(pzElement));
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

int SetBalloonElemLabelElement(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                               AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC(st_NameOr(acName, "st_SetBalloonElemLabelElement"), KEL_ANN_RC_EXCEPTION, [&] {
        KxmSmartPtr<KxmElement> pz;
        // A null element skips the conversion and leaves pz null, which the call below takes as
        // the request to clear.
        if (pzElement != nullptr)
            pz = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        if (SetBalloonElemLabelElement3("st_SetBalloonElemLabelElement3", pzBalloon, acKey, pz.Get()) != 0)
            KEL_ANN_FAIL_STEP("st_SetBalloonElemLabelElement3");
        return static_cast<int>(KEL_ANN_RC_OK);
    });
}

// Makes sure that a stored count covers iIndex and never lowers it. With a count of 2, index 1
// changes nothing and index 4 raises the count to 5. On failure the result says which half failed,
// *pacFailed names the accessor and *piCallee holds its code, so the caller can log them; on
// success *pacFailed is not written.
int RaiseCountToCover(_AX_ATTRIBUTE* pzAn, const CountAccessors& zCount, int32_t iIndex, const char** pacFailed,
                      int* piCallee)
{
    int32_t nStored = 0;
    int32_t bStored = 0;
    *piCallee = zCount.pfnGet(pzAn, &nStored, &bStored);
    if (*piCallee != 0) {
        *pacFailed = zCount.acGet;
        return COUNT_NOT_READ;
    }
    // A count that was never stored is written even for index 0, which makes it 1.
    if (bStored != 0 && iIndex < nStored)
        return 0;
    *piCallee = zCount.pfnSet(pzAn, iIndex + 1);
    if (*piCallee != 0) {
        *pacFailed = zCount.acSet;
        return COUNT_NOT_RAISED;
    }
    return 0;
}

} // namespace kelann
