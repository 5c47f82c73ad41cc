// For-all iteration: call a visitor for every element of a list. The walks
// go through one step function that applies the error mode, the progress
// range, the user interrupt and the processing time limit, and that makes
// each body of the model's body list current while its visitor runs.
//
// Error mode: 0 a visitor's non-zero code is reported and the walk goes on;
// 2 positive codes are reported and the walk goes on, a negative code ends
// it; any other value: a non-zero code ends the walk. A walk returns 0, the
// code that ended it, or 99 for an interrupt, a time-out, a missing list
// interface or an exception.
//
// Live walks read the next element after the visitor returns, so their
// visitors must leave their element in the list; visitors that remove, move
// or delete elements use the table walks. The table walks of list types 0,
// 2, 8, 9, 10, 12 and 14 re-check each entry before they visit it.
#ifndef AX_DO_FOR_ALL_H
#define AX_DO_FOR_ALL_H

#include "vuq_list/KliListInterface.h"

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

typedef int (*AX_LIST_VISITOR)(AX_ELEMENT* pElement);
// The context (a tolerance record, as a rule) comes first.
typedef int (*AX_LIST_VISITOR_WITH_TOL)(void* pContext, AX_ELEMENT* pElement);

// Live ring. The "PB" forms take the progress range (from, to) last; the
// others pass -1, -1 (none). Progress is active when 0 <= from < to.
int ax_DoForAll(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom, int iTo);
int ax_DoForAllWithData(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                        int64_t lUserData);
int ax_DoForAllWithDataPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                          int64_t lUserData, int iFrom, int iTo);
int ax_DoForAllWithTol(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                       int iErrorMode);
int ax_DoForAllWithTolPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                         int iErrorMode, int iFrom, int iTo);
// The model's bodies (list 31) whose load flag is 1.
int ax_DoForAllLoadedBodyInModel(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllLoadedBodyInModelPB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom,
                                   int iTo);
int ax_DoForAllLoadedBodyInModelWithData(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                         int64_t lUserData);
int ax_DoForAllLoadedBodyInModelWithDataPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode,
                                           int64_t lUserData, int iFrom, int iTo);
int ax_DoForAllLoadedBodyInModelWithTol(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                                        int iErrorMode);
int ax_DoForAllLoadedBodyInModelWithTolPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor, void* pContext,
                                          int iErrorMode, int iFrom, int iTo);

// Snapshot table (entries are visited even when an earlier visitor removed
// or deleted them, except for the re-checked list types above).
int ax_DoForAllByTable(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllByTablePB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom,
                         int iTo);
int ax_DoForAllWithDataByTable(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                               int iErrorMode, int64_t lUserData);
int ax_DoForAllWithDataByTablePB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                 int iErrorMode, int64_t lUserData, int iFrom, int iTo);
int ax_DoForAllLoadedBodyInModelByTable(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllLoadedBodyInModelByTablePB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode, int iFrom,
                                          int iTo);
int ax_DoForAllLoadedBodyInModelWithDataByTable(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                int iErrorMode, int64_t lUserData);
int ax_DoForAllLoadedBodyInModelWithDataByTablePB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                  int iErrorMode, int64_t lUserData, int iFrom, int iTo);

// Snapshot table, every entry found again by its id before it is visited
// (deleted or moved entries are skipped).
int ax_DoForAllByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR pfVisitor, int iErrorMode,
                              int iFrom, int iTo);
int ax_DoForAllWithDataByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                    int iErrorMode, int64_t lUserData);
int ax_DoForAllWithDataByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                      int iErrorMode, int64_t lUserData, int iFrom, int iTo);
int ax_DoForAllWithTolByTableCheck(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                   void* pContext, int iErrorMode);
int ax_DoForAllWithTolByTableCheckPB(AX_ELEMENT* pParent, int iListType, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                     void* pContext, int iErrorMode, int iFrom, int iTo);
int ax_DoForAllLoadedBodyInModelByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode);
int ax_DoForAllLoadedBodyInModelByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR pfVisitor, int iErrorMode,
                                               int iFrom, int iTo);
int ax_DoForAllLoadedBodyInModelWithDataByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                     int iErrorMode, int64_t lUserData);
int ax_DoForAllLoadedBodyInModelWithDataByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_DATA pfVisitor,
                                                       int iErrorMode, int64_t lUserData, int iFrom, int iTo);
int ax_DoForAllLoadedBodyInModelWithTolByTableCheck(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                                    void* pContext, int iErrorMode);
int ax_DoForAllLoadedBodyInModelWithTolByTableCheckPB(_AX_MODEL* pzModel, AX_LIST_VISITOR_WITH_TOL pfVisitor,
                                                      void* pContext, int iErrorMode, int iFrom, int iTo);

// From start through end (once round the ring when end is not met); with
// iStop non-zero a visitor's code ends the walk.
int ax_DoForRange(AX_ELEMENT* pStart, AX_ELEMENT* pEnd, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor, int iStop,
                  int64_t lUserData);

// One step of every walk of every list implementation: iIndex is the
// element's position (from 0), nCount the number of elements, iProgress 1
// when the range is active. 0 to go on, else the walk's result.
int ax_ProcessOneElementInList(AX_ELEMENT* pElement, int iListType, int iLoadedOnly,
                               AX_LIST_VISITOR_WITH_DATA pfVisitor, int iErrorMode, int64_t lUserData, int iProgress,
                               int iFrom, int iTo, int iIndex, int nCount);

// Report step iIndex of nCount within (from, to) on the sub-range (plain)
// progress channel and poll the user interrupt: 99 (interrupt status 2)
// when one was requested, else 0.
int ax_UpdateProgressOfList(int iIndex, int nCount, int iFrom, int iTo);
// The name the mesh layer's long builds use: ax_UpdateProgressOfList.
int ax_UpdateProgress(int iIndex, int nCount, int iFrom, int iTo);
int ax_ShowProgressOfList(int iIndex, int nCount, int iFrom, int iTo);

// The trace depth: while positive, the steps trace each element; a visitor
// runs with the depth lowered by one.
int ax_GetListTraceDepth(int* piDepth);
int ax_SetListTraceDepth(int iDepth);

#endif
