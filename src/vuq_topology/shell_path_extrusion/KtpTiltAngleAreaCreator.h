// The area creator whose value at a mesh point is the tilt angle of the
// point's normal against separator directions, in degrees: 90 along a
// direction, 0 across it, -90 against it; with several directions the
// largest (of the absolute angles with the absolute flag). A point is good
// when its value exceeds the threshold angle.
#ifndef KTP_TILT_ANGLE_AREA_CREATOR_H
#define KTP_TILT_ANGLE_AREA_CREATOR_H

#include "vuq_topology/shell_path_extrusion/KtpAreaCreator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vuq {

class KtpTiltAngleAreaCreator : public KtpAreaCreator {
public:
    // The directions are kept as given, not normalised.
    KtpTiltAngleAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1, const double* adSeparatorDir,
                            double dThresholdAngleDeg, bool bAbsolute);
    KtpTiltAngleAreaCreator(AX_ELEMENT* pzFace, double dMeshTol0, double dMeshTol1, int32_t nSeparatorDir,
                            const double (*aadSeparatorDir)[3], double dThresholdAngleDeg, bool bAbsolute);
    ~KtpTiltAngleAreaCreator() override;

    bool IsGoodVtx(int iVtx) override;
    // Once per calculation: nothing while the values are calculated.
    void CalcValueAll() override;
    // Where the value interpolated linearly between the two points equals
    // the threshold; "Divided by zero" when their values are equal within
    // model tolerance 1.
    void GetPassingUv(int iVtx0, int iVtx1, double adPassingUv[2]) override;

    // 90 - the angle between the vectors in degrees.
    static double CalcTiltAngleDeg(double dTolZero, const double adNormal[3], const double adDirection[3]);
    // The largest tilt angle over the directions; none fails.
    double CalcTiltAngleDegAtPoint(double dTolZero, const double adNormal[3]) const;
    // Stores and returns the value of one mesh point.
    double CalcValue(int iVtx);

    // The point of the smallest (largest) value, the lowest index on a tie,
    // as the values stand; each output may be null. The UV and position
    // are the reported point's. Without points: index 0, value 90 (-90).
    void GetMinValueInfo(int* piVtx, double* pdValue, double adUv[2], double adPos[3]) const;
    void GetMaxValueInfo(int* piVtx, double* pdValue, double adUv[2], double adPos[3]) const;

private:
    void GetExtremeInfo(const char* acName, bool bMax, int* piVtx, double* pdValue, double adUv[2],
                        double adPos[3]) const;
    void SizeValues();

    std::vector<double> m_vdValue;
    std::vector<std::array<double, 3>> m_vSeparatorDir;
    double m_dThresholdAngleDeg;
    bool m_bAbsolute;
};

} // namespace vuq

#endif
