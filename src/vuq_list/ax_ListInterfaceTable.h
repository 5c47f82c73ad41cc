// The two process-wide tables of the list layer: the list interface of each
// list type and the element check function of each list type. Until kernel
// initialisation fills them every list function fails for want of an
// interface.
#ifndef AX_LIST_INTERFACE_TABLE_H
#define AX_LIST_INTERFACE_TABLE_H

#include "vuq_list/KliListInterface.h"
#include "vuq_list/KliListType.h"

#include <cstdint>

// 0 with the interface of the type; 1 when none is registered or the type is
// outside 0 .. 41. Logs nothing.
int ax_GetListInterface(int iListType, vuq::KliListInterface** ppInterface);
// Stores the interface under the type (ppOld, when given, first receives the
// one that was there); 1 and nothing stored for a type outside 0 .. 41.
int ax_SetListInterface(int iListType, vuq::KliListInterface* pInterface, vuq::KliListInterface** ppOld);

// 0 with the check function; 1 null output, 2 type outside 0 .. 41, 3 no
// check function for the type. Failures are logged.
int ax_GetFncCheckIndex(int iListType, AX_LIST_CHECK_FUNC* ppfCheck);
// Copies the first nCount entries of the array into the check table; 1 for
// 43 or more entries (or a null array), the table unchanged.
int ax_SetAllFncCheckIndex(int nCount, const AX_LIST_CHECK_FUNC* apfCheck);

// The interface objects make themselves known here when they are built
// (before main), one call per list type, for example beside the singleton:
//     const int s_iKnown = KliRegisterListInterface(4, &s_zFaceLoopList);
// The type is the one their GetListType answers. 1 for a type outside
// 0 .. 41 or a null interface, 2 when another interface is already known for
// the type (the first one stays); 0.
int KliRegisterListInterface(int32_t iListType, vuq::KliListInterface* pInterface);
// Builds the tables during kernel initialisation: both cleared, every known
// interface registered under its GetListType, the check functions of types
// 0 to 38 installed. 0, or the logged code of the failing step.
int st_InitializeVuqList();

#endif
