// Filling of bridge faces as a local modification: the faces along both
// sides are filled on twins and the result is merged back with the
// neighbours.
#ifndef KSP_FILL_BRIDGE_FACE_ALL_H
#define KSP_FILL_BRIDGE_FACE_ALL_H

#include "vuq_simplify/face_merge/KspLocalModificationWithResultMergence.h"

#include <vector>

class KspFillBridgeFaceAll : public KspLocalModificationWithResultMergence {
public:
    // The arguments of sp_FillBridgeFaceAll; the array is copied (null
    // counts as empty).
    KspFillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption);
    ~KspFillBridgeFaceAll() override;

    // Fills new bridge faces made from the stored ones with their edges
    // mapped to the twins; the stored ones stay as they are. A bridge face
    // with a side without edges ends the run without filling. Throws on
    // failure with the failed step's name.
    void ModifyGeometry() override;

private:
    double m_dAngle;
    double m_dDegenerateTol;
    std::vector<AX_ELEMENT*> m_vpzBridgeFace;
    int m_fSweptFallback;
    int m_fStitchG1;
    int m_fFillFree;
    int m_iFreeFillOption;
};

#endif
