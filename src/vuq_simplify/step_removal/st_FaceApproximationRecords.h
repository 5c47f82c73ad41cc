// Records of the approximation of faces by one simple face: sample points,
// approximating faces, face groups and separating-edge groups.
#ifndef ST_FACE_APPROXIMATION_RECORDS_H
#define ST_FACE_APPROXIMATION_RECORDS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// What a sample point stands for.
enum ST_SAMPLE_KIND : int {
    ST_SAMPLE_IN_FACE = 0,
    ST_SAMPLE_ON_OUTER_EDGE = 1,
    ST_SAMPLE_ON_OTHER_EDGE = 2,
    ST_SAMPLE_OUTSIDE = 3,
};

using ST_VEC3 = std::array<double, 3>;

struct ST_SAMPLE_POINT {
    int iKind = ST_SAMPLE_IN_FACE;
    ST_VEC3 adPoint{};
    // Unit, pointing out of the body; may be replaced by a plane normal.
    ST_VEC3 adNormal{};
    // The normal as first computed; never changed.
    ST_VEC3 adRefNormal{};
    bool bPlaneNormal = false;
    AX_ELEMENT* pzFace = nullptr;
    // The uv curve of an edge point on its face; null otherwise.
    AX_ELEMENT* pzUvc = nullptr;
    // The boundary loop within its connected group; -1 when not an edge
    // point of the regular sampling.
    int iLoopTag = -1;
};
using ST_SAMPLE_POINTS = std::vector<ST_SAMPLE_POINT>;

// x, y, z of a point on the fitted surface and its (u, v).
using ST_INSIDE_POINT = std::array<double, 5>;

struct ST_APX_FACE {
    AX_ELEMENT* pzFace = nullptr;
    int32_t iStoredId = 0;
    std::vector<ST_INSIDE_POINT> vInside;
};
using ST_APX_FACES = std::vector<ST_APX_FACE>;

struct ST_FACE_GROUP {
    std::vector<AX_ELEMENT*> vpzFace;
    // Indices into the separating-edge groups, in creation order.
    std::vector<size_t> viEdgeGroup;
};

struct ST_SEPARATING_EDGE_GROUP {
    std::vector<AX_ELEMENT*> vpzEdge;
    // A is the group of the first edge's first face.
    size_t iGroupA = 0;
    size_t iGroupB = 0;
    double dLength = 0.0;
};

// A face to the indices of its sample points, in list order.
using ST_FACE_POINTS = std::multimap<AX_ELEMENT*, size_t, KelCompareIdElementPtr>;
// One (u, v) per sample point a fit received, in its order.
using ST_UV_PAIRS = std::vector<std::array<double, 2>>;
// Rows X, Y, Z.
using ST_FRAME = std::array<double, 9>;

#endif
