// The geometric distance differences of the comparison log: the vertices,
// edges and faces of one model that lie apart from the other model, each
// with its distance, the point where it was measured and the kernel
// elements involved, then their number.
#ifndef ST_WRITE_GEOM_DIFF_ALL_H
#define ST_WRITE_GEOM_DIFF_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/AX_RKD_LOG_SETTING.h"

// A distance that was not measured.
constexpr double AX_RKD_NO_DISTANCE = 1e30;

// One "DiffVertex" per attribute, then "DiffVertexNum". 0; 10 reading an
// attribute; 16 "DiffVertex"; 17 the vertex's point; 18 the local point;
// 21 "VuqEntity"; 30 closing tag; 40 "DiffVertexNum"; 99.
int st_WriteVertexDiffAll(int nAttr, AX_ELEMENT* const* apzAttr);
// One "DiffEdge" per distinct edge, with its attribute of the greatest
// distance (the first of equal ones). The local point is a target point
// with bTargetSide. With bWriteCount "DiffEdgeNum" counts this call's
// edges plus *pnCarried; without, *pnCarried is set to this call's count.
// 0; 13 reading an attribute; 15 "DiffEdge"; 16 the curve; 17 the point on
// it; 21 "VuqEntity"; 18 the local point; 30 closing tag; 40
// "DiffEdgeNum"; 99.
int st_WriteEdgeDiffAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting, int bTargetSide,
                        int bWriteCount, int* pnCarried);
// One "DiffFace" per distinct face (in the CAD-id face mode one per sample
// of every attribute of the face), then "DiffFaceNum". 0; 13 reading an
// attribute; 15 "DiffFace"; 16 the surface; 17 the surface point; 21
// "VuqEntity"; 18, 19 the source and target point; 30 closing tag; 40
// "DiffFaceNum"; 99.
int st_WriteFaceDiffAll(int nAttr, AX_ELEMENT* const* apzAttr, const AX_RKD_LOG_SETTING& zSetting);

// The closed "VuqEntity" naming one kernel element. 0; 21 the element's
// body; 15 the element; 99.
int st_WriteRelatedVertex(AX_ELEMENT* pzVertex);
int st_WriteRelatedEdge(AX_ELEMENT* pzEdge, double dParam, const AX_RKD_LOG_SETTING& zSetting);
int st_WriteRelatedFace(AX_ELEMENT* pzFace, const double adUv[2], const AX_RKD_LOG_SETTING& zSetting);

#endif
