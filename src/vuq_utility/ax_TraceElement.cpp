/*
 * Builds trace lines from element descriptions and passes them to the host through two callbacks
 * kept as file-level state. The element functions collect their arguments into an array for Trace,
 * which asks the name callback for each description and sends the joined line through
 * ax_ShowTraceLine. When an element may vanish before its end line, the caller takes its name
 * first and passes the text later.
 */
#include "vuq_utility/ax_TraceElement.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <string>
#include <utility>

namespace {

AX_TRACE_CALLBACK s_pfTrace = nullptr;
AX_ELEMENT_NAME_CALLBACK s_pfElementName = nullptr;

// Requires a name callback to be set; both callers test for it first.
std::string Describe(mox::KxmQox2ElementHeadInfo* pElement)
{
    // Zeroed, so a callback that writes nothing yields an empty description.
    char acText[AX_ELEMENT_NAME_SIZE] = {};
    {
        KxuTempRollbackLocale zUser;
        s_pfElementName(pElement, acText);
    }
    // A description that filled the buffer is still ended here.
    acText[AX_ELEMENT_NAME_SIZE - 1] = '\0';
    return acText;
}

const char* StagePrefix(int iStage)
{
    // The three prefixes are all eight characters wide, which keeps the descriptions aligned.
    return iStage == 1 ? "(start) " : iStage == 2 ? "( end ) " : "        ";
}

void Trace(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* const* apElement, int nElement)
{
    // Only the name callback is tested here. With no trace callback the line is still built, then
    // dropped in ax_ShowTraceLine.
    if (s_pfElementName == nullptr)
        return;
    // Tracing must never stop the work it reports on.
    KXU_GUARD_RC("ax_TraceElement", 99, [&] {
        std::string strLine = StagePrefix(iStage);
        for (int i = 0; i < nElement; ++i) {
            if (i > 0)
                strLine += " - ";
            strLine += Describe(apElement[i]);
        }
        ax_ShowTraceLine(iKind, iLevel, strLine.c_str());
        return 0;
    });
}

} // namespace

AX_TRACE_CALLBACK ax_SetTraceCallback(AX_TRACE_CALLBACK pfCallback)
{
    // Handing back the old pointer lets a caller restore it later.
    return std::exchange(s_pfTrace, pfCallback);
}

AX_ELEMENT_NAME_CALLBACK ax_SetElementNameCallback(AX_ELEMENT_NAME_CALLBACK pfCallback)
{
    return std::exchange(s_pfElementName, pfCallback);
}

void ax_ShowTraceLine(int iKind, int iLevel, const char* acText)
{
    if (s_pfTrace == nullptr)
        return;
    KxuTempRollbackLocale zUser;
    s_pfTrace(iKind, iLevel, acText);
}

void ax_TraceElement(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA)
{
    mox::KxmQox2ElementHeadInfo* const ap[1] = {pA};
    Trace(iKind, iLevel, iStage, ap, 1);
}

void ax_TraceElementPair(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA,
                         mox::KxmQox2ElementHeadInfo* pB)
{
    mox::KxmQox2ElementHeadInfo* const ap[2] = {pA, pB};
    Trace(iKind, iLevel, iStage, ap, 2);
}

void ax_TraceElementTriple(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA,
                           mox::KxmQox2ElementHeadInfo* pB, mox::KxmQox2ElementHeadInfo* pC)
{
    mox::KxmQox2ElementHeadInfo* const ap[3] = {pA, pB, pC};
    Trace(iKind, iLevel, iStage, ap, 3);
}

std::string ax_TraceElementName(mox::KxmQox2ElementHeadInfo* pElement)
{
    if (s_pfElementName == nullptr)
        return std::string();
    // Declared outside the guard, so if the description fails the function still returns an empty
    // string.
    std::string strName;
    KXU_GUARD_RC("ax_TraceElementName", 99, [&] {
        strName = Describe(pElement);
        return 0;
    });
    return strName;
}

void ax_TraceElementNamed(int iKind, int iLevel, int iStage, const std::string& strName)
{
    // The name callback is not called here; testing it silences this line under the same condition
    // as the other element lines.
    if (s_pfElementName == nullptr)
        return;
    KXU_GUARD_RC("ax_TraceElement", 99, [&] {
        ax_ShowTraceLine(iKind, iLevel, (StagePrefix(iStage) + strName).c_str());
        return 0;
    });
}
