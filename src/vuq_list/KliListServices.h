// The few kernel services that the list layer calls, behind one name each so
// that the layer does not depend on where they live.
#ifndef KLI_LIST_SERVICES_H
#define KLI_LIST_SERVICES_H

#include "vuq_list/KliListInterface.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>

// The element's 32-bit id; 1 for a null element (*piId unchanged).
int kliGetIdx(AX_ELEMENT* pElement, int* piId);
// The element's type code; 1 null element, 2 null output.
int kliGetElementType(AX_ELEMENT* pElement, char* pcType);

// Polls the user interrupt: the callback's answer, when one is installed,
// becomes the interrupt status; returns the status.
int kliCheckInterrupt();
int kliGetInterruptStatus();
void kliSetInterruptStatus(int iStatus);
// 2 once the processing time limit has run out.
int kliCheckTimeLimit();
// The progress channels: the sub-range report and the plain report.
void kliShowProgressInRange(int iPercent);
void kliShowProgress(int iPercent);
// The trace line of an element at kind 0, level 5: stage 1 "(start)", 2
// "( end )".
void kliTraceElement(int iStage, AX_ELEMENT* pElement);
// The same from a description taken earlier (ax_TraceElementName), for a
// line written after a visitor that may have deleted the element.
std::string kliTraceElementName(AX_ELEMENT* pElement);
void kliTraceElementNamed(int iStage, const std::string& strName);

// The element of that type and id among a body's elements; non-zero when
// there is none.
int kliSearchElementByIdInBody(AX_ELEMENT* pBody, char cElementType, int iId, AX_ELEMENT** ppElement);

// The object behind the handle of an object-model element (B-rep elements,
// attributes, assembly instances: the handle is the object's header), as a
// counted reference; null for null.
mox::KxmObjectPtr kliObjectOfHandle(AX_ELEMENT* pElement);
// The handle of an object; null for null.
AX_ELEMENT* kliHandleOfObject(const mox::KxmObjectPtr& pzObject);
// The edge of a vertex-edge use (ax_GetVxeEdge); 1 null use, 2 null
// output, 3 not a vertex-edge use, each with a record. *ppEdge is null when
// the use has no edge.
int kliGetVxeEdge(AX_ELEMENT* pVxe, AX_ELEMENT** ppEdge);
// The connection number of a vertex-edge use (ax_GetVxeConnection); codes
// as above.
int kliGetVxeConnection(AX_ELEMENT* pVxe, int* piConnection);
// True when a comp rep scope holds the element directly.
bool kliIsHeldByOwnerScope(AX_ELEMENT* pElement);

#endif
