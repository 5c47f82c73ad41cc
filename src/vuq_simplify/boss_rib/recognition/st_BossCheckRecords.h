// The records one boss recognition run hands to each of its steps: the
// tolerances of the run, the options, the measurements of one candidate.
// Surface groups, element sets and steps are in st_BossRecognitionData.h.
#ifndef ST_BOSS_CHECK_RECORDS_H
#define ST_BOSS_CHECK_RECORDS_H

#include "vuq_simplify/boss_rib/recognition/st_BossRecognitionData.h"

#include <cstdint>

namespace vuq_private_sp_CheckBoss_cpp {

// Degrees per radian, as the recognition converts its angles.
inline constexpr double ST_DEG_PER_RAD = 57.29577951308232;

// The tolerances of the current model that a run reads once: the three
// calculation tolerances of ax_GetTol, model tolerance 0 (distance) and
// model tolerance 3 (angle, degrees).
struct st_BossCheckTolerances {
    double m_adTol[3] = {0.0, 0.0, 0.0};
    double m_dDistTol = 0.0;
    double m_dAngleTol = 0.0;
};
// Reads them from the current model; raises with "ax_GetTol" or
// "ax_GetTolByIndex" when the model gives none.
st_BossCheckTolerances st_ReadBossCheckTolerances();

// The options of one run.
struct st_BossCheckOption {
    // The diameters and topology mode from the entry; the rest from the
    // settings of the simplification. bCheckTopology is iTopologyArg == 1.
    st_BossCheckOption(double dMinDiameter, double dMaxDiameter, int iTopologyMode, int iTopologyArg);

    double m_dGapAngleDeg;   // largest angular gap of the side faces, degrees
    double m_dMinDiameter;   // smallest root diameter accepted
    double m_dMaxDiameter;   // largest root diameter accepted
    double m_dFilletLength;  // length for the fillet tests and over-fillet collectors
    double m_dChamferLength; // largest slant length of a chamfer group
    double m_dTaperLimit;    // largest taper angle, radians
    double m_dHeightRatio;   // smallest (distance tolerance + height) / root diameter
    int m_iTopologyMode;     // 1 skips the topology check; non-zero removes joined holes, 2 rejects the boss
    int m_iHoleMode;         // 1 only with hole faces, 2 only without, else both
    uint8_t m_bUseHighestRoot;
    uint8_t m_bExtendWithConnectedFaces; // 1 here; the entry stores its own flag
    uint8_t m_bCheckTopology;
    uint8_t m_bTorusGroups;
    uint8_t m_bLowestRootFlag;
    uint8_t m_bStrictTopCheck;
};

// The measurements of one candidate; zeroed before each candidate.
struct st_MeasuredParams {
    double m_dHeight = 0.0;           // axial distance root to top
    double m_dRootDiameter = 0.0;
    double m_dTopDiameter = 0.0;
    double m_dTopAreaHalfWidth = 0.0; // top's outer radius less the hole's radius at the top
    double m_dTaperAngle = 0.0;       // radians
    double m_dHoleDepth = 0.0;        // from the top; 0 without hole
    double m_dHoleRootDiameter = 0.0; // hole wall at the top height; 0 without hole
    double m_adAxisOrigin[3] = {0.0, 0.0, 0.0};
    double m_adAxisDirection[3] = {0.0, 0.0, 0.0}; // the top on its positive side
    double m_dTopCoord = 0.0;         // along the direction from the origin

    void Clear() { *this = st_MeasuredParams(); }
};

} // namespace vuq_private_sp_CheckBoss_cpp

#endif
