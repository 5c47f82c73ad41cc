/*
 * Writes one compared value as two elements, first the source side and then the target side. Most
 * writers only supply a small function that turns a result into attributes; st_WritePair runs it
 * for both sides and writes the elements. An attribute list left empty means that the side has no
 * value, and it also selects which of the two failure codes is returned. st_WriteText2Diff has its
 * own loop because its key is written in any case.
 */
#include "vuq_file/log/comparison/st_WriteTextDiff.h"

#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Fills the attributes of one side; an empty list writes the element bare.
using st_AttrMaker = void (*)(const KRK_COMP_ATTR_RESULT& z, RkdAttrList& azAttr);

// azResult must hold two entries, source at 0 and target at 1, in step with aacTag. The codes are
// parameters because st_WritePlaneDiff numbers its failures differently from the other writers.
int st_WritePair(const char* acName, const char* acSourceTag, const char* acTargetTag,
                 const KRK_COMP_ATTR_RESULT azResult[2], st_AttrMaker pfnMake, int iCodeBare, int iCodeFull)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const char* aacTag[2] = {acSourceTag, acTargetTag};
        for (int i = 0; i < 2; ++i) {
            const KRK_COMP_ATTR_RESULT& z = azResult[i];
            // The check runs per side inside the loop, so a target without type is noticed only
            // after the source element has been written.
            KXU_ASSERT(KRK_ATTR_RESULT_TYPE_INVALID != z.m_eType);
            RkdAttrList azAttr;
            pfnMake(z, azAttr);
            const int iRc = st_RkdWriteElement(aacTag[i], azAttr);
            // The code tells which form failed, not which side: a list without attributes gives
            // iCodeBare, otherwise iCodeFull.
            if (iRc != 0)
                return ax_Fail(acName, azAttr.empty() ? iCodeBare : iCodeFull, "ax_LogOpenTag");
        }
        return 0;
    });
}

} // namespace

int st_WriteTextDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WriteTextDiff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            // A valid but empty text is written as an empty "value", which differs
                            // from a side without value, where the attribute is missing. The
                            // lambda captures nothing, as it must to convert to the plain function
                            // pointer st_AttrMaker.
                            if (z.m_bValid)
                                a.emplace_back("value", z.m_strText);
                        },
                        10, 20);
}

int st_WriteText2Diff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return KXU_GUARD_RC("st_WriteText2Diff", static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        const char* aacTag[2] = {acSourceTag, acTargetTag};
        for (int i = 0; i < 2; ++i) {
            const KRK_COMP_ATTR_RESULT& z = azResult[i];
            KXU_ASSERT(KRK_ATTR_RESULT_TYPE_INVALID != z.m_eType);
            // The key does not depend on m_bValid, so the list has one or two entries and is not
            // empty at any time. That is why the size, and not emptiness, picks the failure code
            // below: 1 gives 10 and 2 gives 20.
            RkdAttrList azAttr{{"key", z.m_strText}};
            if (z.m_bValid2)
                azAttr.emplace_back("value", z.m_strText2);
            if (st_RkdWriteElement(aacTag[i], azAttr) != 0)
                return ax_Fail("st_WriteText2Diff", azAttr.size() == 1 ? 10 : 20, "ax_LogOpenTag");
        }
        return 0;
    });
}

int st_WriteIntDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WriteIntDiff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            if (z.m_bValid)
                                a.emplace_back("value", RkdFmtLd(z.m_iValue));
                        },
                        10, 20);
}

int st_WriteIntTextDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WriteIntTextDiff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            // One valid flag is enough and both attributes are then written
                            // together. With only m_bValid2 set and m_iValue 4, the element has
                            // row="4" next to the text.
                            if (z.m_bValid || z.m_bValid2) {
                                a.emplace_back("row", RkdFmtLd(z.m_iValue));
                                a.emplace_back("value", z.m_strText);
                            }
                        },
                        10, 20);
}

int st_WriteFloatDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WriteFloatDiff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            // Only real 0 is used; the log shows it with six decimals, so 0.25
                            // becomes "0.250000".
                            if (z.m_bValid)
                                a.emplace_back("value", RkdFmtLf(z.m_adValue[0]));
                        },
                        10, 20);
}

int st_WriteFloat3Diff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WriteFloat3Diff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            // One flag covers the three coordinates, so they are written together
                            // or not at all.
                            if (z.m_bValid) {
                                a.emplace_back("x", RkdFmtLf(z.m_adValue[0]));
                                a.emplace_back("y", RkdFmtLf(z.m_adValue[1]));
                                a.emplace_back("z", RkdFmtLf(z.m_adValue[2]));
                            }
                        },
                        10, 20);
}

int st_WritePlaneDiff(const char* acSourceTag, const char* acTargetTag, const KRK_COMP_ATTR_RESULT azResult[2])
{
    return st_WritePair("st_WritePlaneDiff", acSourceTag, acTargetTag, azResult,
                        [](const KRK_COMP_ATTR_RESULT& z, RkdAttrList& a) {
                            if (z.m_bValid) {
                                // The three vectors lie one after another in m_adValue, so the
                                // offsets 0, 3 and 6 select them and at least nine reals are
                                // needed. Each triple becomes one attribute with its numbers in a
                                // single string.
                                a.emplace_back("o", RkdFmtLfList(z.m_adValue, 3));
                                a.emplace_back("u", RkdFmtLfList(z.m_adValue + 3, 3));
                                a.emplace_back("v", RkdFmtLfList(z.m_adValue + 6, 3));
                            }
                        },
                        20, 30);
}
