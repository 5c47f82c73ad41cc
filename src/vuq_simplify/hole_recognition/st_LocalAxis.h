// The local axis system of a hole: an origin and three axes, the third the
// hole axis; twelve doubles in this order. The height of a point is its
// distance from the origin along the third axis.
#ifndef ST_LOCAL_AXIS_H
#define ST_LOCAL_AXIS_H

struct ST_LOCAL_AXIS {
    double m_adOrigin[3];
    double m_adAxisX[3];
    double m_adAxisY[3];
    double m_adAxisZ[3];
};

static_assert(sizeof(ST_LOCAL_AXIS) == 12 * sizeof(double), "an axis record is twelve doubles");

#endif
