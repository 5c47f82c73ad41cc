// The comparison setting that the caller of a model comparison hands to the
// comparison log: what was compared and which sections to write.
#ifndef AX_RKD_LOG_SETTING_H
#define AX_RKD_LOG_SETTING_H

#include <cstdint>

// Comparison modes that change what the log writes.
enum : int32_t {
    AX_RKD_MODE_1 = 1,
    AX_RKD_MODE_2 = 2,
    AX_RKD_MODE_UDF = 10,          // user attributes; no layer/visible counts
    AX_RKD_MODE_CAD_ID_FACE = 11,
    AX_RKD_MODE_IGNORABLE = 12
};

struct AX_RKD_LOG_SETTING {
    int32_t bWriteCadId;         // related edges and faces carry CAD ids
    int32_t iCompareMode;        // AX_RKD_MODE_*
    int32_t bWriteNoCorre;       // list and count elements without correspondence
    int32_t nMaxTriangle;        // most triangles per difference group and side
    int32_t nMaxLine;            // most polyline segments
    int32_t nMaxPoint;           // most points
    int32_t bContDiff;           // continuity section
    int32_t bFaceDiff;           // face distances
    int32_t bEdgeDiff;           // edge distances (source side)
    int32_t bVertexDiff;         // vertex distances
    int32_t bFaceGeomComparison; // comparison by face geometry
    int32_t bTwoSidedEdgeDiff;   // target-side edge distances too
    int32_t bPolygonDiff;        // polygon differences
    int32_t bAssembly;           // assembly pairs
    int32_t bAttrDiff;           // attribute differences
    int32_t bPmiDiff;            // PMI differences
    int32_t bCameraDiff;         // camera differences
};

// Modes 1 and 2 leave out the edge-distance, unique-face, failed-body, PMI
// and tree-geometry lines.
inline bool ax_IsRkdMode1Or2(const AX_RKD_LOG_SETTING& z)
{
    return z.iCompareMode == AX_RKD_MODE_1 || z.iCompareMode == AX_RKD_MODE_2;
}

#endif
