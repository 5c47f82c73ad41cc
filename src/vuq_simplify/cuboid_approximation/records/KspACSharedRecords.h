// Records the steps of the cuboid approximation exchange: sample points of
// S-face planes, their six classes, the dividing data of faces, and the
// accumulators used as the operation of a left fold.
#ifndef KSP_AC_SHARED_RECORDS_H
#define KSP_AC_SHARED_RECORDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace vuq {

struct ST_SAMPLE_POINT {
    double m_adPnt[3];
    double m_adNormal[3];
    double m_dWeight;
};

// One class of sample points: the six classes are always in the order
// (+x, -x, +y, -y, +z, -z).
struct ST_PLANE_CALC_DATA {
    std::vector<ST_SAMPLE_POINT> m_vecPoint;
    double m_dValue = 0.0;
    int32_t m_eAxis = 0;
    int32_t m_iSign = 1;
    // Centre x, y, z, then half extents along x, y, z.
    double m_adBox[6] = {0, 0, 0, 0, 0, 0};
};

enum : int { ST_PLANE_CALC_CLASS_COUNT = 6 };
// Axis and sign of class i: i / 2, and +1 for even i, -1 for odd i.
inline int32_t st_PlaneCalcClassAxis(int i) { return i / 2; }
inline int32_t st_PlaneCalcClassSign(int i) { return i % 2 == 0 ? 1 : -1; }

// Where one face is to be divided.
struct ST_DIV_DATA {
    uint8_t m_bFlag = 0;
    int32_t m_nFaceId = 0;
    // 0 for u, 1 for v: the direction along which a fillet face runs.
    int32_t m_eNonFilletDir = 0;
    std::vector<double> m_adDivParam;
    std::vector<double> m_adDivParam2;
};

// dSum plus the length of the ST-edge under the current calculation
// tolerances; a length that cannot be read is logged and adds nothing.
double st_AddSTEdgeLength(double dSum, AX_ELEMENT* pzSTEdge);
// dSum plus the lengths of the S-loop's ST-edges; ST-edges that cannot be
// read are logged and leave dSum as it was.
double st_AddSLoopLength(double dSum, AX_ELEMENT* pzSLoop);
// dSum plus the weight of the point.
double st_AddSamplePointWeight(double dSum, const ST_SAMPLE_POINT& zPoint);

} // namespace vuq

#endif
