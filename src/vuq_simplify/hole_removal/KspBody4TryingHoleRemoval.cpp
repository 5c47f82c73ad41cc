/*
 * Takes a hole trial's surrounding faces from KelBody4Trial directly, past any override in
 * KspBody4TryingFeatureRemoval, and its tests from the hole-removal check flags.
 */
#include "vuq_simplify/hole_removal/KspBody4TryingHoleRemoval.h"

#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

KspBody4TryingHoleRemoval::~KspBody4TryingHoleRemoval() = default;

int KspBody4TryingHoleRemoval::GetSurroundingFaces(FaceSet* out)
{
    return KelBody4Trial::GetSurroundingFaces(out);
}

int KspBody4TryingHoleRemoval::GetCheckMask()
{
    return sp_GetCheckFlags4HoleRemoval();
}
