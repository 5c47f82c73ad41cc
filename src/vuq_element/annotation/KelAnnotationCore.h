// The machinery that every annotation accessor shares: the handle cast,
// result codes, keys with indices, warning records, the getter-invoked
// hook, the typed read and write helpers of each value kind and the
// relation helpers. Shared by the KelAnnotation*.cpp files and the
// kinematics accessors; not part of the exported interface.
//
// Helpers that return a result code catch and log under their own name
// (or under the caller name they take) and return 99; helpers without a
// result log and throw.
#ifndef KEL_ANNOTATION_CORE_H
#define KEL_ANNOTATION_CORE_H

#include "vuq_element/annotation/KelAnnotationTypes.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>

namespace mox {
class KxmAttribute;
class KxmDefaultPolygonSet;
class KxmElement;
} // namespace mox

namespace kelann {

// ---- Handle cast ----
// The attribute of an annotation handle, one reference for the caller. A
// null handle, or one that designates no live attribute, throws "pzAn".
mox::KxmSmartPtr<mox::KxmAttribute> Attribute(_AX_ATTRIBUTE* pzAn);
// The handle of an attribute (its object header); null for null.
_AX_ATTRIBUTE* Handle(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);
// The attribute an element is, or null.
mox::KxmSmartPtr<mox::KxmAttribute> AsAttribute(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);

// ---- Failures ----
// A failed argument check: KxuRuntimeError with the checked expression.
[[noreturn]] void FailCheck(const char* acCheck, const char* acFile, int iLine);
// A failed step: KxuRuntimeErrorWithMsg naming it.
[[noreturn]] void FailStep(const char* acStep, const char* acFile, int iLine);
#define KEL_ANN_CHECK(cond, text)                                                                            \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            kelann::FailCheck((text), __FILE__, __LINE__);                                                   \
    } while (0)
#define KEL_ANN_FAIL_STEP(text) kelann::FailStep((text), __FILE__, __LINE__)
// Logs (name, code, text) with ax_ErrorPush and gives the result.
#define KEL_ANN_REPORT(name, code, text, result)                                                             \
    (ax_ErrorPush((name), static_cast<int32_t>(code), (text), __FILE__, __LINE__), static_cast<int>(result))

// ---- Keys ----
// 10 to the power of the pad width (2..5); no bound (INT32_MAX) otherwise.
int32_t IndexBound(int32_t iPad);
// 0 <= i < IndexBound(iPad).
bool IsIndexInRange(int32_t i, int32_t iPad);
// The base key with i (and j) appended, each zero-padded to iPad digits
// when 2 <= iPad <= 5, else in plain decimal; i < 0 gives the base key,
// j < 0 one index.
std::string IndexedKey(const char* acBase, int32_t i, int32_t j, int32_t iPad);
// The key text of a warning origin: "writer", "kernel", "reader"; the empty
// text for any other code.
const char* WarningOriginText(int32_t eFrom);
// The indexed key, "/$wrn/" and the origin text; throws
// "st_GetWarningKeyString::eFrom Invalid" for another origin.
std::string WarningKey(const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom);

// ---- Warning records and the hook ----
// Whether the annotation carries "$ann/warning-lock".
bool IsWarningLocked(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);
// Marks the unread warnings (status 1) of the full key as read (2), unless
// the annotation is locked. Throws on failure.
void OnGetterInvoked(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey);
// The warning record of one property and origin. piStat and ppcMsg may be
// null. A missing part that is asked for is a failure (99); found is 1 on
// every 0 result. The message is a new block for ax_free.
int WarningGet(_AX_ATTRIBUTE* pzAn, const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom,
               int32_t* piStat, char** ppcMsg, int32_t* pbOK);
// Writes status and message, unless the annotation is locked. A null
// message is refused (99).
int WarningSet(_AX_ATTRIBUTE* pzAn, const char* acBase, int32_t i, int32_t j, int32_t iPad, int32_t eFrom,
               int32_t iStat, const char* pcMsg);

// ---- Typed helpers ----
// A new block with the text and its terminator; null when the allocation
// failed.
char* CopyText(const std::string& str);
// Double arrays: a stored array of another type word, or an empty one,
// reads as absent (found 0, length 0). No hook.
int GetterFRY(_AX_ATTRIBUTE* pzAn, const std::string& strKey, uint32_t uTypeWord, double** ppdValue,
              int32_t* pnLength, int32_t* pbOK);
int SetterFRY(_AX_ATTRIBUTE* pzAn, const std::string& strKey, const double* pdValue, int32_t nValue,
              uint32_t uTypeWord);
// Transformations: 16 doubles. No hook.
int GetterMTX(_AX_ATTRIBUTE* pzAn, const std::string& strKey, double* adValue, int32_t* pbOK);
int SetterMTX(_AX_ATTRIBUTE* pzAn, const std::string& strKey, const double* adValue);
// Polygon sets: the reader gets a new clone; the property keeps its own.
// The getter calls the hook. acName "" logs under the helper's name.
int GetterPLGN(const char* acName, _AX_ATTRIBUTE* pzAn, const std::string& strKey,
               mox::KxmDefaultPolygonSet** ppzPolygonSet, int32_t* pbOK);
int SetterPLGN(const char* acName, _AX_ATTRIBUTE* pzAn, const std::string& strKey,
               const mox::KxmDefaultPolygonSet* pzPolygonSet);
// Removes what the key holds (value or relations); 10 when the removal
// failed, logged under acName.
int RemoveKey(const char* acName, const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, const std::string& strKey);
// Removes every entry of an indexed stem: the keys made of the base key and
// nIndex index components of the stem's pad width (any decimal when it has
// none), and whatever the base key itself holds. Warning records and other
// keys below the base stay. *pbRemoved tells whether anything was removed.
// 10 when a removal failed (logged under acName).
int RemoveIndexedEntries(const char* acName, const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, const char* acBase,
                         int32_t nIndex, int32_t iPad, bool* pbRemoved);

// ---- Kinds ----
// The annotation's kind: false when the attribute carries no "$ann/typeof".
bool ReadKind(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr, int32_t* piKind);
// Whether a kind meets a required kind: KEL_AN_ANY_COMPOSITE accepts every
// composite, KEL_AN_ANY every kind, otherwise the one code.
bool KindMatches(int32_t iKind, int32_t iRequired);
// The kind check of the kind-checking accessors: 0 when pzAn is an
// annotation of the required kind; 9 when q3_IsAnnotation failed; 10 when
// it is no annotation or of another kind (both logged under acName). A
// getter passes its found flag, which keeps what q3_IsAnnotation wrote.
int CheckAnnotationKind(const char* acName, _AX_ATTRIBUTE* pzAn, int32_t iRequired, int32_t* pbYES = nullptr);
// 0 of the required kind; 1 no annotation; 2 another kind; 99 failure.
int VerifyAnnotationType(_AX_ATTRIBUTE* pzAn, int32_t iRequired);

// ---- Relations ----
// The first element related under the key, null when none.
mox::KxmSmartPtr<mox::KxmElement> FirstRelated(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr,
                                               const std::string& strKey);
// The annotations related under the key, as handles in a new array (only
// the related attributes, in stored order); found 1 when at least one was
// stored, and the hook called. Outputs untouched when the key relates
// nothing. Throws.
void GetRelatedElementForMLM(_AX_ATTRIBUTE* pzAn, const std::string& strKey, _AX_ATTRIBUTE*** pppzWanted,
                             int32_t* piNum, int32_t* pbOK);
// Every handle of the list designates a live attribute, else throws the
// check text; nothing is written before the whole list passed.
void CheckHandleList(_AX_ATTRIBUTE* const* ppzElm, int32_t iNum, const char* acCheck);

// ---- Ordered element lists ("<base>/$n", "<base>/$<i>") ----
int GetOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase,
                        _AX_ATTRIBUTE*** pppzElem, int32_t* pnElem, int32_t* pbOK);
int SetOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase,
                        _AX_ATTRIBUTE* const* apzElem, int32_t nElem);
int RemoveOrderedMultiElem(const char* acName, int32_t iRequired, _AX_ATTRIBUTE* pzAnn, const char* acBase);

// ---- Label elements (balloons) ----
int GetBalloonElemLabelElement3(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                                mox::KxmElement** ppzElement, int32_t* pbOK);
int GetBalloonElemLabelElement(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                               AX_ELEMENT** pupElement, int32_t* pbOK);
int SetBalloonElemLabelElement3(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                                mox::KxmElement* pzElement);
int SetBalloonElemLabelElement(const char* acName, _AX_ATTRIBUTE* pzBalloon, const char* acKey,
                               AX_ELEMENT* pzElement);

// An indexed stem's count kept up by its setter: raised to iIndex + 1
// unless it is above iIndex already, never lowered. 0; 1 the count could
// not be read, 2 not raised (*pacFailed names that accessor, *piCallee
// holds its code).
struct CountAccessors {
    int (*pfnGet)(_AX_ATTRIBUTE*, int32_t*, int32_t*);
    const char* acGet;
    int (*pfnSet)(_AX_ATTRIBUTE*, int32_t);
    const char* acSet;
};
enum : int { COUNT_NOT_READ = 1, COUNT_NOT_RAISED = 2 };
int RaiseCountToCover(_AX_ATTRIBUTE* pzAn, const CountAccessors& zCount, int32_t iIndex, const char** pacFailed,
                      int* piCallee);

} // namespace kelann

#endif
