// Seam infos: one record per seam piece of a face, kept in a doubly linked
// list for the length of one seam creation. Records and lists are plain
// heap blocks (calloc/free) owned by their list; a record owns its curve.
#ifndef SM_SEAM_INFO_H
#define SM_SEAM_INFO_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// Boundary flags that a seam edge's two UV curves get in the new loops.
enum SmSeamBoundaryFlag {
    SM_BOUNDARY_V_ISO_FORWARD = 11,
    SM_BOUNDARY_V_ISO_BACKWARD = 12,
    SM_BOUNDARY_U_ISO_BACKWARD = 13,
    SM_BOUNDARY_U_ISO_FORWARD = 14,
};

// Which end of a linked seam meets a point.
enum SmSeamLinkKind { SM_LINK_NONE = 0, SM_LINK_START = 1, SM_LINK_END = 2 };

typedef struct SM_SEAM_INFO {
    NW_CURVE* pzCurve;  // owned
    double adStartPoint[3];
    double adEndPoint[3];
    struct SM_SEAM_INFO* pzEndLink;
    struct SM_SEAM_INFO* pzStartLink;
    int iEndLinkKind;    // SmSeamLinkKind
    int iStartLinkKind;  // SmSeamLinkKind
    struct SM_SEAM_INFO* pzNext;
    struct SM_SEAM_INFO* pzPrev;
    int iFinishFlag;  // loop tracing: 0 none, 1 and 2 the directions traced, 3 both
    AX_ELEMENT* pzStartVertex;
    AX_ELEMENT* pzEndVertex;
    AX_ELEMENT* pzStartEdge;
    AX_ELEMENT* pzEndEdge;
    int iStartEdgeDirection;
    int iEndEdgeDirection;
    double dStartParam;  // -1.0 until known
    double dEndParam;    // -1.0 until known
    AX_ELEMENT* pzStartLoop;
    AX_ELEMENT* pzEndLoop;
    AX_ELEMENT* pzSeamEdge;
    double dLength;
    int iForwardBoundaryFlag;   // SmSeamBoundaryFlag, -1 until set
    int iBackwardBoundaryFlag;  // SmSeamBoundaryFlag, -1 until set
} SM_SEAM_INFO;

typedef struct SM_SEAM_INFO_LIST {
    int nCount;
    SM_SEAM_INFO* pzFirst;
    SM_SEAM_INFO* pzLast;
} SM_SEAM_INFO_LIST;

// 0; 10 null ppzInfo; 20 *ppzInfo not null; 30 no memory.
int sm_AllocSeamInfo(SM_SEAM_INFO** ppzInfo);
int sm_AllocSeamInfoList(SM_SEAM_INFO_LIST** ppzList);
// 0; 10 a null argument.
int sm_AppendSeamInfo(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO* pzInfo);
// Moves every record of pzOther to the end of pzList; pzOther is left empty.
int sm_AppendSeamInfoList(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO_LIST* pzOther);
// Unlinks pzInfo; hands it out through ppzOut when given, else frees it.
// 0; 10 a null argument; 20 pzInfo is not in the list; 30 freeing failed.
int sm_PullSeamInfo(SM_SEAM_INFO_LIST* pzList, SM_SEAM_INFO* pzInfo, SM_SEAM_INFO** ppzOut);
// Frees every record (and its curve) and the list, clears *ppzList; a null
// list is no error. 0; 100 a record's curve could not be freed.
int freeSeamInfoList(SM_SEAM_INFO_LIST** ppzList);

#endif
