// Checks and collections over S-faces and S-edges used by the plane
// placing and dividing steps: degenerate S-faces to ignore, S-faces whose
// normal lies near a 45-degree diagonal, clustering of dividing positions
// and the chain of S-edges of one step face.
#ifndef KSP_AC_SFACE_CHECKS_H
#define KSP_AC_SFACE_CHECKS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"

#include <cstdint>
#include <set>
#include <vector>

// Examines the ST-edge's S-face once (visited set): a faceless S-face whose
// bordering edges are shorter in sum than dMinLength joins the ignored set.
// 0; 99.
int st_CheckSFace2BeIgnored(AX_ELEMENT* pzSTEdge, double dMinLength, std::set<AX_ELEMENT*>* psetIgnored,
                            std::set<AX_ELEMENT*>* psetVisited);

// Lists an S-face whose original normal lies near the bisector of two axes
// in pair list 2 w + variant (w the weakest axis), or near the diagonal of
// all three in one of four diagonal lists. 0; -1 the normal's component
// along the S-face's own axis is below tol; 99.
int st_CheckSFaceAmbiguousNormal(AX_ELEMENT* pzSFace, std::vector<AX_ELEMENT*> avPair[6],
                                 std::vector<AX_ELEMENT*> avDiagonal[4]);

// Appends to *pvResult the means of the runs of values that stay within
// dDistance of their first value and of their running mean. 0.
int st_ClusterDividingParam(std::set<double> setValue, double dDistance, std::vector<double>* pvResult);

// Collects from pzSEdge on, S-vertex by S-vertex, the S-edges of one step
// face: each between two S-faces of the normal axis other than the pair,
// with a face in the approximated body whose normal's primary direction is
// eFaceDir; a vertex of the stop set ends a branch. 0; 99.
int st_CollectConsequtiveSEdge4StepFace(_AX_BODY* pzBody, AX_ELEMENT* pzSEdge, AX_ELEMENT* pzFromSVertex,
                                        AX_ELEMENT* const apzSFacePair[2], int eNormalAxis, int eFaceDir,
                                        ST_ELEMENT_ID_SET* psetChain, ST_ELEMENT_ID_SET* psetCollected,
                                        const std::set<int32_t>& setStopVertex);

namespace vuq {

// Tangents of 43 and 47 degrees: a pair ratio strictly between them is
// ambiguous.
constexpr double ST_AMBIGUOUS_RATIO_MIN = 0.9325150861376617;
constexpr double ST_AMBIGUOUS_RATIO_MAX = 1.0723687100246826;

// Where st_CheckSFaceAmbiguousNormal lists a normal n of an S-face of axis
// eAxis, w the weakest axis of n: iRc -1 below tol, else 0 with the pair
// list (0..5) or the diagonal list (0..3) it goes to, -1 for none.
struct ST_AMBIGUOUS_NORMAL_PLACE {
    int m_iRc = 0;
    int m_iPairList = -1;
    int m_iDiagonalList = -1;
};
ST_AMBIGUOUS_NORMAL_PLACE st_PlaceAmbiguousNormal(int eAxis, const double adNormal[3], int w, double dTol);

} // namespace vuq

#endif
