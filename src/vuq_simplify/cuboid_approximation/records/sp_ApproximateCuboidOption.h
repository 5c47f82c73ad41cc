// The options record of the cuboid approximation: filled by the caller of
// the driver (or by the option preparation) and read by every step.
#ifndef SP_APPROXIMATE_CUBOID_OPTION_H
#define SP_APPROXIMATE_CUBOID_OPTION_H

#include <cstdint>

// Plain record owned by the caller and passed by pointer. The field order
// is the record's layout; the names of the general fields say where the
// prepared options put which value.
struct SP_APPROXIMATE_CUBOID_OPTION {
    // Deviation tolerance; must be greater than 0 for a general body.
    double m_dTolDeviation;
    // The size, at least 0.5; twice it is the merge distance of
    // neighbouring 2D boxes and the default plane thickness.
    double m_dTolGap;
    // The size before clamping: the first face-size limit of the salvage of
    // remaining free-edge loops.
    double m_dParamA;
    // Fillets are recognised and handled.
    uint8_t m_bHandleFillet;
    // Fillet recognition: the radius tolerance, a radius limit (written by
    // the initial fillet check) and an angle tolerance in degrees.
    double m_dFilletParam1;
    double m_dFilletParam2;
    double m_dFilletParam3;
    // Decimal places to which coordinates and plane positions are rounded;
    // 0 or less means no rounding.
    int32_t m_nTrimmedPlaneOption;
    // The minimum step: the merge value of the 2D boxes and the spacing of
    // S-faces around small features.
    double m_dParamB;
    // Only align (repair) plane positions of the input body, build nothing.
    uint8_t m_bAlignOnly;
    // Selects the sheet-metal driver.
    uint8_t m_bSheetMetal;
    // The size is taken as the second fillet value when the options are
    // prepared; no step reads it.
    uint8_t m_bSizeAsFilletParam2;
    // Sheet metal: remove hemming first.
    uint8_t m_bRemoveHemming;
    // Sheet metal: keep the original small gaps between planes.
    uint8_t m_bKeepSmallGap;
    // The gap to keep.
    double m_dParamC;
    // The sliver-face and the degenerate-face tolerance of the hemming
    // detection.
    double m_dHemmingParam1;
    double m_dHemmingParam2;
    // Sliver width of the movable S-loop check; the check runs only when it
    // is greater than 0.
    double m_dSliverFaceWidth;
    // Where a plane point is placed: mode 1 or 2.
    uint32_t m_nParamD;
};

#endif
