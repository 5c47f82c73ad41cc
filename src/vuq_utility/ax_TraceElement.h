// The processing trace: lines that report the start and end of work on
// elements, handed to the host. The kernel's walks and checks trace at kind 0
// and level 5.
#ifndef AX_TRACE_ELEMENT_H
#define AX_TRACE_ELEMENT_H

#include <string>

namespace mox {
struct KxmQox2ElementHeadInfo;
}

// Bytes an element description may take, the NUL included.
#define AX_ELEMENT_NAME_SIZE 256

typedef void (*AX_TRACE_CALLBACK)(int iKind, int iLevel, const char* acText);
// Writes a description of the element into acText (AX_ELEMENT_NAME_SIZE bytes).
typedef void (*AX_ELEMENT_NAME_CALLBACK)(mox::KxmQox2ElementHeadInfo* pElement, char* acText);

// Both return the previous callback; null removes it.
AX_TRACE_CALLBACK ax_SetTraceCallback(AX_TRACE_CALLBACK pfCallback);
AX_ELEMENT_NAME_CALLBACK ax_SetElementNameCallback(AX_ELEMENT_NAME_CALLBACK pfCallback);

// Hands the line to the trace callback, when one is set.
void ax_ShowTraceLine(int iKind, int iLevel, const char* acText);

// Stage 1 "(start) ", stage 2 "( end ) ", else eight blanks, then the
// descriptions joined by " - ". Nothing without an element-name callback.
void ax_TraceElement(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA);
void ax_TraceElementPair(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA,
                         mox::KxmQox2ElementHeadInfo* pB);
void ax_TraceElementTriple(int iKind, int iLevel, int iStage, mox::KxmQox2ElementHeadInfo* pA,
                           mox::KxmQox2ElementHeadInfo* pB, mox::KxmQox2ElementHeadInfo* pC);

// The description of an element as the lines above give it, taken while
// the element exists (empty without an element-name callback), and its
// line at a later stage, when the element may be gone.
std::string ax_TraceElementName(mox::KxmQox2ElementHeadInfo* pElement);
void ax_TraceElementNamed(int iKind, int iLevel, int iStage, const std::string& strName);

#endif
