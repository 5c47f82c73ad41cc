// The options of the quick hole feature check, filled by the caller and
// handed in by pointer. The record crosses the kernel interface, so its
// layout (doubles, one-byte bools, natural alignment) is fixed below.
#ifndef QF_CHECK_OPTION_H
#define QF_CHECK_OPTION_H

#include <cstddef>

// One feature kind: whether its recogniser runs and the largest diameter
// of its holes in model units.
struct QF_FEATURE_CHECK {
    bool bCheck;
    double dMaxDiameter;
};

struct QF_CHECK_OPTION {
    double dTol;      // distance tolerance
    double dAngleTol; // angle tolerance in degrees
    double dFilletRadius;
    bool bRebuildSbrep;
    bool bCheckFillet;
    QF_FEATURE_CHECK zWireCut;
    QF_FEATURE_CHECK zEPinHole;
    QF_FEATURE_CHECK zBoltHole;
    QF_FEATURE_CHECK zCoolingHole;
};

static_assert(sizeof(bool) == 1, "the record's flags are one byte");
static_assert(offsetof(QF_FEATURE_CHECK, bCheck) == 0 && offsetof(QF_FEATURE_CHECK, dMaxDiameter) == 8 &&
                  sizeof(QF_FEATURE_CHECK) == 16,
              "QF_FEATURE_CHECK layout");
static_assert(offsetof(QF_CHECK_OPTION, dTol) == 0 && offsetof(QF_CHECK_OPTION, dAngleTol) == 8 &&
                  offsetof(QF_CHECK_OPTION, dFilletRadius) == 16 && offsetof(QF_CHECK_OPTION, bRebuildSbrep) == 24 &&
                  offsetof(QF_CHECK_OPTION, bCheckFillet) == 25 && offsetof(QF_CHECK_OPTION, zWireCut) == 32 &&
                  offsetof(QF_CHECK_OPTION, zEPinHole) == 48 && offsetof(QF_CHECK_OPTION, zBoltHole) == 64 &&
                  offsetof(QF_CHECK_OPTION, zCoolingHole) == 80 && sizeof(QF_CHECK_OPTION) == 96,
              "QF_CHECK_OPTION layout");

#endif
