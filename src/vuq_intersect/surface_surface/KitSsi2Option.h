// The option block of the second-generation surface-surface intersection:
// the tolerances every step receives, taken once when the intersection
// starts. A plain value, copied freely.
#ifndef KIT_SSI2_OPTION_H
#define KIT_SSI2_OPTION_H

namespace vuq {

class KitSsi2Option {
public:
    // Copies adTolIn and dTol and reads the current model's angle tolerance
    // (degrees, tolerance index 3); without a current model the one a model
    // starts with (3 degrees). Throws KxuRuntimeError when the model's
    // cannot be read ("ax_GetTolByIndex"), when the angle is below
    // adTolIn[1] ("m_dTolAngleDeg >= adTolIn[1]"), or when it is not
    // strictly between 0 and 90 degrees, where its tangent means nothing.
    KitSsi2Option(const double adTolIn[3], double dTol);

    // The tolerance triple of the entry point, in order.
    double m_adTol[3];
    // Largest admitted distance of a curve from both surfaces; the matching
    // distance of points.
    double m_dTol;
    double m_dTolAngleDeg;
    double m_dTanTolAngle;
};

} // namespace vuq

#endif
