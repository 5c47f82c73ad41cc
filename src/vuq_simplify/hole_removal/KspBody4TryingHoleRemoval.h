// The trial work body of one hole: the feature-removal trial whose tests
// are chosen by the check flags of the hole removal, and whose surrounding
// faces are the plain ones (every face connected to a target face), since
// a hole's fill never reaches past its neighbours.
#ifndef KSP_BODY_4_TRYING_HOLE_REMOVAL_H
#define KSP_BODY_4_TRYING_HOLE_REMOVAL_H

#include "vuq_simplify/framework/KspBody4TryingFeatureRemoval.h"

class KspBody4TryingHoleRemoval : public KspBody4TryingFeatureRemoval {
public:
    KspBody4TryingHoleRemoval() = default;
    ~KspBody4TryingHoleRemoval() override;

    // KelBody4Trial's form: faces sharing a vertex with a target face.
    int GetSurroundingFaces(FaceSet* out) override;
    // The check flags of the hole removal.
    int GetCheckMask() override;
};

#endif
